// Presence: the watched-contact list, SUBSCRIBE and NOTIFY of the agent, and the PIDF
// documents it writes and reads.
#include "subscriptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include <string>

#include "nacip.h"
#include "naciptext.h"

namespace {

// Finds needle in the first length bytes of body (which need not be terminated).
const char* FindIn(const char* body, size_t length, const char* needle, size_t from = 0)
{
    size_t n = strlen(needle);
    for (size_t i = from; i + n <= length; ++i)
        if (memcmp(body + i, needle, n) == 0)
            return body + i;
    return nullptr;
}

void AppendXmlEscaped(std::string& out, const char* text)
{
    for (const char* p = text; *p != 0; ++p) {
        switch (*p) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += *p; break;
        }
    }
}

}  // namespace

int PidfPresenceState(const char* body, size_t length)
{
    if (body == nullptr)
        return 10;
    // A closed tuple is offline, whatever activity a person element adds to it.
    const char* closed = FindIn(body, length, "<basic>closed</basic>");
    if (closed != nullptr)
        return 0;
    char name[64] = "";
    size_t n = 0;
    const char* start = nullptr;
    const char* stops = "/>";
    const char* acts = FindIn(body, length, "<rpid:activities>");
    if (acts != nullptr) {
        const char* el = FindIn(body, length, "<rpid:", static_cast<size_t>(acts - body) + 17);
        if (el != nullptr)
            start = el + 6;
    } else {
        const char* basic = FindIn(body, length, "<basic>");
        if (basic != nullptr) {
            start = basic + 7;
            stops = "</";
        }
    }
    if (start != nullptr) {
        const char* end = body + length;
        while (start < end && (*start == ' ' || *start == '\t' || *start == '\r' || *start == '\n'))
            ++start;
        while (start + n < end && n + 1 < sizeof name && strchr(stops, start[n]) == nullptr && start[n] != 0 &&
               start[n] != ' ' && start[n] != '\t' && start[n] != '\r' && start[n] != '\n')
            ++n;
        memcpy(name, start, n);
        name[n] = 0;
    }
    static const struct {
        const char* name;
        int state;
    } kStates[] = {{"busy", 2},         {"open", 1},       {"closed", 0}, {"away", 4},
                   {"on-the-phone", 5}, {"in-transit", 3}, {"meal", 6},   {"lunch", 6}};
    for (const auto& s : kStates)
        if (strcasecmp(name, s.name) == 0)
            return s.state;
    return 10;
}

int BuildPidfDocument(char* out, size_t size, const char* entity, PresenceStatus state)
{
    if (out == nullptr || size == 0)
        return -1;
    out[0] = 0;
    std::string uri;
    AppendXmlEscaped(uri, entity != nullptr ? entity : "");
    std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<presence xmlns=\"urn:ietf:params:xml:ns:pidf\" "
        "xmlns:dm=\"urn:ietf:params:xml:ns:pidf:data-model\" xmlns:rpid=\"urn:ietf:params:xml:ns:pidf:rpid\" "
        "entity=\"" +
        uri + "\">\n";
    const char* activity = nullptr;
    switch (state) {
    case PRESENCE_AVAILABLE: break;
    case PRESENCE_BUSY:
    case PRESENCE_BUSY_2: activity = "busy"; break;
    case PRESENCE_IN_TRANSIT: activity = "in-transit"; break;
    case PRESENCE_AWAY:
    case PRESENCE_AWAY_2: activity = "away"; break;
    case PRESENCE_ON_THE_PHONE: activity = "on-the-phone"; break;
    case PRESENCE_MEAL: activity = "meal"; break;
    default:
        doc += "<tuple id=\"sg89ae\">\n<status><basic>closed</basic></status>\n<dm:person id=\"sg89aep\">"
               "<rpid:activities><rpid:permanent-absence/></rpid:activities>\n</dm:person>\n</tuple>\n"
               "</presence>\n";
        if (doc.size() >= size)
            return -1;
        memcpy(out, doc.c_str(), doc.size() + 1);
        return static_cast<int>(doc.size());
    }
    bool meal = state == PRESENCE_MEAL;
    doc += meal ? "<tuple id=\"7777\">\n" : "<tuple id=\"sg89ae\">\n";
    doc += "<status><basic>open</basic></status>\n<contact priority=\"0.8\">" + uri + "</contact>\n</tuple>\n";
    if (activity != nullptr) {
        doc += meal ? "<dm:person id=\"78787878\">\n" : "<dm:person id=\"sg89aep\">\n";
        doc += std::string("<rpid:activities><rpid:") + activity + "/></rpid:activities>\n";
        if (meal)
            doc += "<rpid:note>Out to lunch</rpid:note>\n";
        doc += "</dm:person>\n";
    }
    doc += "</presence>";
    if (doc.size() >= size)
        return -1;
    memcpy(out, doc.c_str(), doc.size() + 1);
    return static_cast<int>(doc.size());
}

// ---------------------------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------------------------

subscriptions::subscriptions() : list(nullptr), count(0), owner(nullptr) {}

subscriptions::~subscriptions()
{
    delete[] list;
}

void subscriptions::init(int n, char** names, void* o)
{
    delete[] list;
    list = nullptr;
    count = 0;
    owner = o;
    if (n <= 0 || names == nullptr)
        return;
    list = new presence[n]();
    count = n;
    for (int i = 0; i < n; ++i)
        list[i].destination = names[i];
}

int subscriptions::checkToNotify()
{
    for (int i = 0; i < count; ++i) {
        if (list[i].notifyPending < 0) {
            list[i].notifyPending = 0;
            if (owner != nullptr)
                static_cast<NACIP*>(owner)->notify(&list[i]);
            return i;
        }
    }
    return -1;
}

void subscriptions::stopOutSubscriptions(void* agent)
{
    for (int i = 0; i < count; ++i) {
        if (list[i].subscriptionState == 2) {
            static_cast<NACIP*>(agent)->stopOutSubscription(&list[i]);
            list[i].subscriptionState = 0;
        }
    }
}

int subscriptions::removeOutSubscriptionRequest(int subscriptionId)
{
    for (int i = 0; i < count; ++i) {
        if (list[i].subscriptionId == subscriptionId) {
            list[i].subscriptionState = 0;
            return i;
        }
    }
    return -1;
}

int subscriptions::removeInSubscription(int notifyId)
{
    for (int i = 0; i < count; ++i) {
        if (list[i].notifyId == notifyId) {
            list[i].watcherActive = 0;
            list[i].subscriptionState = 0;
            list[i].presenceState = 10;
            return i;
        }
    }
    return -1;
}

void subscriptions::setOutSubscriptionState(eXosip_event_t* event)
{
    for (int i = 0; i < count; ++i) {
        if (event->sid > 0 && list[i].subscriptionId == event->sid) {
            list[i].subscriptionState = 2;
            list[i].subscriptionDialogId = event->did;
        }
    }
}

void subscriptions::setOutSubscriptionNotification(eXosip_event_t* event)
{
    presence* record = nullptr;
    for (int i = 0; i < count && record == nullptr; ++i)
        if (event->sid > 0 && list[i].subscriptionId == event->sid)
            record = &list[i];
    if (record == nullptr || event->request == nullptr)
        return;
    osip_content_type_t* type = osip_message_get_content_type(event->request);
    if (type == nullptr || type->type == nullptr || type->subtype == nullptr || strcmp(type->type, "application") != 0 ||
        strcmp(type->subtype, "pidf+xml") != 0)
        return;
    osip_body_t* body = nullptr;
    if (osip_message_get_body(event->request, 0, &body) < 0 || body == nullptr || body->body == nullptr)
        return;
    record->presenceState = PidfPresenceState(body->body, body->length);
    // A NOTIFY also tells that the subscription stands.
    if (record->subscriptionState == 1 && event->did > 0) {
        record->subscriptionState = 2;
        record->subscriptionDialogId = event->did;
    }
}

int subscriptions::addInSubscriptionRequest(eXosip_event_t* event, int* index)
{
    if (count == 0 || event->request == nullptr)
        return -1;
    osip_from_t* from = osip_message_get_from(event->request);
    if (from == nullptr || from->url == nullptr || from->url->username == nullptr || from->url->host == nullptr)
        return -1;
    char watcher[256];
    int n = snprintf(watcher, sizeof watcher, "%s@%s", from->url->username, from->url->host);
    if (n < 0 || static_cast<size_t>(n) >= sizeof watcher)
        return -1;
    for (int i = 0; i < count; ++i) {
        presence& r = list[i];
        if (r.destination == nullptr || strcmp(r.destination, watcher) != 0)
            continue;
        if (index != nullptr)
            *index = i;
        r.notifyPending = -1;
        if (r.watcherActive != 0 && r.notifyId == event->nid)
            return -3;  // a refresh
        int result = r.watcherActive == 0 ? -2 : r.dialogId;
        r.callId = event->cid;
        r.dialogId = event->did;
        r.transactionId = event->tid;
        r.notifyId = event->nid;
        r.watcherActive = 1;
        return result;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// The agent's presence operations
// ---------------------------------------------------------------------------------------------

void NACIP::SetSubscriptionNames(char** names, char** /*other*/)
{
    if (contactNames != nullptr) {
        for (char** p = contactNames; *p != nullptr; ++p)
            free(*p);
        delete[] contactNames;
        contactNames = nullptr;
    }
    int n = 0;
    while (names != nullptr && names[n] != nullptr)
        ++n;
    if (names != nullptr) {
        contactNames = new char*[n + 1];
        for (int i = 0; i < n; ++i)
            contactNames[i] = strdup(names[i]);
        contactNames[n] = nullptr;
    }
    subs.init(n, contactNames, this);
}

int NACIP::getPresence(presence** out)
{
    if (out != nullptr)
        *out = subs.records();
    return subs.size();
}

void NACIP::setPresence(PresenceStatus state)
{
    ownPresence = state;
    for (int i = 0; i < subs.size(); ++i)
        subs.records()[i].notifyPending = -1;
}

void NACIP::SendOutSubscriptionRequests()
{
    if (subs.size() == 0 || ctx == nullptr)
        return;
    eXosip_lock(ctx);
    for (int i = 0; i < subs.size(); ++i) {
        presence& r = subs.records()[i];
        r.subscriptionState = 0;
        addOutSubscriptionRequest(i);
    }
    eXosip_unlock(ctx);
}

void NACIP::addOutSubscriptionRequest(int index)
{
    if (index < 0 || index >= subs.size() || ctx == nullptr)
        return;
    presence& r = subs.records()[index];
    eXosip_lock(ctx);
    if (r.subscriptionState == 0) {
        char to[256];
        snprintf(to, sizeof to, "sip:%.252s", r.destination != nullptr ? r.destination : "");
        osip_message_t* sub = nullptr;
        int rc = HeaderSafe(to) ? eXosip_subscription_build_initial_subscribe(ctx, &sub, to, fromText, nullptr,
                                                                              "presence", subscriptionLifetime)
                                : -1;
        if (rc == 0 && sub != nullptr) {
            osip_message_set_header(sub, "Accept", "application/pidf+xml");
            r.subscriptionId = eXosip_subscription_send_initial_request(ctx, sub);
        } else {
            r.subscriptionId = rc < 0 ? rc : -1;
        }
        r.subscriptionState = 1;
    } else if (r.subscriptionState == 1) {
        osip_message_t* sub = nullptr;
        if (eXosip_subscription_build_refresh_request(ctx, r.subscriptionDialogId, &sub) == 0 && sub != nullptr) {
            char expires[16];
            snprintf(expires, sizeof expires, "%d", subscriptionLifetime);
            osip_message_set_header(sub, "Accept", "application/pidf+xml");
            osip_message_set_expires(sub, expires);
            osip_message_set_header(sub, "Event", "presence");
            eXosip_subscription_send_refresh_request(ctx, r.subscriptionDialogId, sub);
        }
    }
    eXosip_unlock(ctx);
}

void NACIP::stopOutSubscription(presence* record)
{
    if (record == nullptr || ctx == nullptr)
        return;
    if (record->subscriptionState == 2) {
        osip_message_t* sub = nullptr;
        if (eXosip_subscription_build_refresh_request(ctx, record->subscriptionDialogId, &sub) == 0 &&
            sub != nullptr) {
            osip_message_set_expires(sub, "0");
            eXosip_subscription_send_refresh_request(ctx, record->subscriptionDialogId, sub);
        }
    } else if (record->subscriptionState == 1) {
        eXosip_subscription_remove(ctx, record->subscriptionDialogId);
        record->subscriptionState = 0;
    }
}

void NACIP::notify(presence* record)
{
    if (record == nullptr || ctx == nullptr || record->watcherActive == 0)
        return;
    osip_message_t* msg = nullptr;
    if (eXosip_insubscription_build_notify(ctx, record->dialogId, EXOSIP_SUBCRSTATE_ACTIVE, 0, &msg) != 0 ||
        msg == nullptr)
        return;
    add_presence_body(msg, ownPresence);
    // One Event header: the stack's NOTIFY of the subscription may carry it already.
    osip_header_t* event = nullptr;
    if (osip_message_header_get_byname(msg, "Event", 0, &event) < 0 || event == nullptr)
        osip_message_set_header(msg, "Event", "presence");
    eXosip_insubscription_send_request(ctx, record->dialogId, msg);
}

void NACIP::add_presence_body(osip_message_t* message, PresenceStatus state)
{
    osip_from_t* from = osip_message_get_from(message);
    char* uri = nullptr;
    if (from != nullptr && from->url != nullptr)
        osip_uri_to_str(from->url, &uri);
    // Room for any URI the stack accepts: the document is never cut.
    char doc[4096];
    int n = BuildPidfDocument(doc, sizeof doc, uri != nullptr ? uri : "", state);
    if (uri != nullptr)
        osip_free(uri);
    if (n <= 0)
        return;
    osip_message_set_body(message, doc, static_cast<size_t>(n));
    osip_message_set_content_type(message, "application/pidf+xml");
}

// Presence events of the event loop: answers to our SUBSCRIBE, NOTIFY with the contact's
// presence, and watchers subscribing to ours (accepted only for contacts of our list).
int NACIP::OnPresenceEvent(eXosip_event_t* ev)
{
    switch (ev->type) {
    case EXOSIP_SUBSCRIPTION_ANSWERED:
        subs.setOutSubscriptionState(ev);
        break;
    case EXOSIP_SUBSCRIPTION_NOTIFY:
        subs.setOutSubscriptionNotification(ev);
        if (ev->ss_status == EXOSIP_SUBCRSTATE_TERMINATED)
            subs.removeOutSubscriptionRequest(ev->sid);  // the contact ended our subscription
        break;
    case EXOSIP_SUBSCRIPTION_REQUESTFAILURE:
    case EXOSIP_SUBSCRIPTION_GLOBALFAILURE:
        subs.removeOutSubscriptionRequest(ev->sid);
        break;
    case EXOSIP_IN_SUBSCRIPTION_NEW: {
        int index = -1;
        int rc = subs.addInSubscriptionRequest(ev, &index);
        osip_message_t* answer = nullptr;
        int status = rc == -1 ? 403 : 200;
        if (eXosip_insubscription_build_answer(ctx, ev->tid, status, &answer) == 0 && answer != nullptr) {
            if (status == 200)
                osip_message_set_expires(answer, "300");
            eXosip_insubscription_send_answer(ctx, ev->tid, status, answer);
        } else {
            eXosip_insubscription_send_answer(ctx, ev->tid, status, nullptr);
        }
        osip_header_t* expires = nullptr;
        bool leaving = osip_message_get_expires(ev->request, 0, &expires) >= 0 && expires != nullptr &&
                       expires->hvalue != nullptr && strcmp(expires->hvalue, "0") == 0;
        if (leaving) {
            subs.removeInSubscription(ev->nid);  // an un-subscribe: the watcher is gone
            if (index >= 0)
                subs.records()[index].notifyPending = 0;
        } else if (rc != -1 && index >= 0) {
            subs.checkToNotify();  // a watcher hears our presence at once, not at the next change
        }
        break;
    }
    default:
        break;
    }
    return ev->type;
}
