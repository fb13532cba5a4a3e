// The event queue between the stack thread and the caller, and the answers the stack gives
// itself when the caller leaves a request unanswered.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "SipCore.h"
#include "SipUtil.h"

namespace sipstack {

namespace {

// The queue holds at most this many events; the oldest go first when nobody polls.
constexpr size_t kMaxQueuedEvents = 512;

const char* eventName(eXosip_event_type_t type) {
    static const char* const names[EXOSIP_EVENT_COUNT] = {"Registration succeeded",
                                                          "Registration failed",
                                                          "New call",
                                                          "Call modified",
                                                          "No answer",
                                                          "Call proceeding",
                                                          "Ringing",
                                                          "Call answered",
                                                          "Call redirected",
                                                          "Call request failed",
                                                          "Call server failure",
                                                          "Call global failure",
                                                          "ACK received",
                                                          "Call cancelled",
                                                          "Request within call",
                                                          "Request within call proceeding",
                                                          "Request within call answered",
                                                          "Request within call redirected",
                                                          "Request within call failed",
                                                          "Request within call server failure",
                                                          "Request within call global failure",
                                                          "Call closed",
                                                          "Call released",
                                                          "New request",
                                                          "Request proceeding",
                                                          "Request answered",
                                                          "Request redirected",
                                                          "Request failed",
                                                          "Request server failure",
                                                          "Request global failure",
                                                          "Subscription not answered",
                                                          "Subscription proceeding",
                                                          "Subscription answered",
                                                          "Subscription redirected",
                                                          "Subscription failed",
                                                          "Subscription server failure",
                                                          "Subscription global failure",
                                                          "Notification received",
                                                          "New subscription",
                                                          "Notification not answered",
                                                          "Notification proceeding",
                                                          "Notification answered",
                                                          "Notification redirected",
                                                          "Notification failed",
                                                          "Notification server failure",
                                                          "Notification global failure"};
    return type >= 0 && type < EXOSIP_EVENT_COUNT ? names[type] : "Unknown event";
}

}  // namespace

eXosip_event_t* SipCore::newEvent(eXosip_event_type_t type, const char* text) {
    auto* ev = static_cast<eXosip_event_t*>(osip_malloc(sizeof(eXosip_event_t)));
    if (!ev) return nullptr;
    std::memset(ev, 0, sizeof *ev);
    ev->type = type;
    snprintf(ev->textinfo, sizeof ev->textinfo, "%s", text ? text : eventName(type));
    return ev;
}

void SipCore::emit(eXosip_event_t* ev) {
    if (!ev) return;
    if (ev->textinfo[0] && (ev->response || ev->request)) {
        osip_message_t* m = ev->response ? ev->response : ev->request;
        if (m->status_code > 0 && std::strchr(ev->textinfo, '(') == nullptr) {
            size_t len = std::strlen(ev->textinfo);
            snprintf(ev->textinfo + len, sizeof ev->textinfo - len, " (%d %s)", m->status_code,
                     m->reason_phrase ? m->reason_phrase : "");
        }
    }
    ev->stack_link = new std::weak_ptr<SipCore>(self);
    eXosip_event_t* dropped = nullptr;
    {
        std::lock_guard<std::mutex> g(eventMutex_);
        if (events_.size() >= kMaxQueuedEvents) {
            dropped = events_.front();
            events_.pop_front();
        }
        events_.push_back(ev);
    }
    eventCv_.notify_one();
    if (dropped) eXosip_event_free(dropped);  // its request is answered by the fallback
}

void SipCore::emitCallEvent(eXosip_event_type_t type, int tid, int did, int cid, osip_message_t* response,
                            osip_message_t* request) {
    eXosip_event_t* ev = newEvent(type, nullptr);
    if (!ev) return;
    ev->tid = tid;
    ev->did = did;
    ev->cid = cid;
    if (response) osip_message_clone(response, &ev->response);
    if (request) osip_message_clone(request, &ev->request);
    emit(ev);
}

eXosip_event_t* SipCore::waitEvent(int ms) {
    std::unique_lock<std::mutex> g(eventMutex_);
    if (events_.empty() && ms > 0) {
        eventCv_.wait_for(g, std::chrono::milliseconds(ms), [this] { return !events_.empty(); });
    }
    if (events_.empty()) return nullptr;
    eXosip_event_t* ev = events_.front();
    events_.pop_front();
    return ev;
}

// A request the caller freed without answering gets an answer here, so that no peer waits in
// vain: OPTIONS (a capability query) and NOTIFY get 200, SUBSCRIBE 489, anything else 501.
void SipCore::fallbackAnswer(eXosip_event_t* ev) {
    if (!ev || !ev->tid) return;
    if (ev->type != EXOSIP_MESSAGE_NEW && ev->type != EXOSIP_CALL_MESSAGE_NEW &&
        ev->type != EXOSIP_IN_SUBSCRIPTION_NEW)
        return;
    Tx* tx = findTx(ev->tid);
    if (!tx || tx->kind != TxKind::Server || tx->finalSent || tx->method == "INVITE") return;
    int status = 501;
    if (tx->method == "OPTIONS" || tx->method == "NOTIFY")
        status = 200;
    else if (tx->method == "SUBSCRIBE")
        status = 489;
    sendAnswer(ev->tid, status, nullptr);
}

void SipCore::automaticAction() {
    // Refreshes run on the stack thread; running them here too only brings due ones forward.
    periodic();
    runOsip();
}

int SipCore::defaultAction(eXosip_event_t* ev) {
    if (!ev || !ev->response) return OSIP_BADPARAMETER;
    int status = ev->response->status_code;
    if (status != 401 && status != 407) return OSIP_WRONG_STATE;
    // Challenges are answered as they arrive (one retry per challenge); a challenge that
    // reaches the caller either has been answered already or cannot be answered.
    Tx* tx = findTx(ev->tid);
    if (tx && !tx->finalSeen) return OSIP_SUCCESS;
    return tx && tx->authTries == 0
               ? (retryWithCredentials(tx, ev->response) ? OSIP_SUCCESS : OSIP_UNDEFINED_ERROR)
               : OSIP_SUCCESS;
}

}  // namespace sipstack
