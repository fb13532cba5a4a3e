// Subscriptions (RFC 6665): our SUBSCRIBE with its refreshes, and the NOTIFY requests we send
// to a watcher that subscribed to us.
#include <cstring>

#include "SipCore.h"
#include "SipUtil.h"

namespace sipstack {

namespace {

eXosip_event_type_t subscribeAnswerType(int status) {
    if (status < 200) return EXOSIP_SUBSCRIPTION_PROCEEDING;
    if (status < 300) return EXOSIP_SUBSCRIPTION_ANSWERED;
    if (status < 400) return EXOSIP_SUBSCRIPTION_REDIRECTED;
    if (status < 500) return EXOSIP_SUBSCRIPTION_REQUESTFAILURE;
    if (status < 600) return EXOSIP_SUBSCRIPTION_SERVERFAILURE;
    return EXOSIP_SUBSCRIPTION_GLOBALFAILURE;
}

eXosip_event_type_t notifyAnswerType(int status) {
    if (status < 200) return EXOSIP_NOTIFICATION_PROCEEDING;
    if (status < 300) return EXOSIP_NOTIFICATION_ANSWERED;
    if (status < 400) return EXOSIP_NOTIFICATION_REDIRECTED;
    if (status < 500) return EXOSIP_NOTIFICATION_REQUESTFAILURE;
    if (status < 600) return EXOSIP_NOTIFICATION_SERVERFAILURE;
    return EXOSIP_NOTIFICATION_GLOBALFAILURE;
}

}  // namespace

int SipCore::subscribeBuildInitial(osip_message_t** sub, const char* to, const char* from, const char* route,
                                   const char* event, int expires) {
    if (!event || !*event || strpbrk(event, "\r\n") || expires < 0) return OSIP_BADPARAMETER;
    int rc = buildRequest(sub, "SUBSCRIBE", to, from, route);
    if (rc != 0) return rc;
    osip_message_set_header(*sub, "Event", event);
    osip_message_set_expires(*sub, std::to_string(expires).c_str());
    Peer dest;
    if (!requestDestination(*sub, dest)) dest.addr.ss_family = static_cast<sa_family_t>(family_);
    addContactIfMissing(*sub, dest, (*sub)->from->url->username);
    return OSIP_SUCCESS;
}

int SipCore::subscribeSendInitial(osip_message_t* sub) {
    if (!sub || !MSG_IS_SUBSCRIBE(sub) || !sub->call_id || !sub->call_id->number) {
        if (sub) osip_message_free(sub);
        return OSIP_BADPARAMETER;
    }
    Peer dest;
    if (requestDestination(sub, dest)) renewVia(sub, dest);  // the caller may have added a Route
    Subscription* s = new Subscription;
    s->sid = newId();
    s->event = headerValue(sub, "event");
    s->expires = headerInt(sub, "expires", 600);
    s->callId = sub->call_id->number;
    s->localTag = tagOf(sub->from);
    osip_message_clone(sub, &s->tmpl);
    subs_[s->sid] = s;
    int tid = startClientTx(sub, TxKind::Subscribe, s->sid, 0);
    if (tid < 0) return OSIP_UNDEFINED_ERROR;
    if (findTx(tid)) s->pendingTid = tid;
    return s->sid;
}

void SipCore::onSubscribeResponse(Tx* tx, osip_message_t* resp) {
    auto it = subs_.find(tx->owner);
    if (it == subs_.end()) return;
    Subscription* s = it->second;
    int status = resp ? resp->status_code : 0;
    if (resp && status >= 200 && s->pendingTid == tx->tid) s->pendingTid = 0;
    if (!resp) s->pendingTid = 0;
    Dialog* dlg = findDialog(s->did);
    if (resp && status >= 200 && status < 300) {
        if (!dlg) {
            osip_dialog_t* d = nullptr;
            if (osip_dialog_init_as_uac(&d, resp) == 0) {
                dlg = newDialog(DialogKind::Subscription, s->sid);
                dlg->d = d;
                dlg->callId = s->callId;
                s->did = dlg->did;
            }
        } else if (dlg->d && dlg->d->remote_contact_uri == nullptr) {
            osip_dialog_update_route_set_as_uac(dlg->d, resp);
        }
        int granted = headerInt(resp, "expires", s->expires);
        if (granted > 0) {
            int64_t lifeMs = static_cast<int64_t>(granted) * 1000;
            int64_t margin = lifeMs / 10 < 1000 ? 1000 : lifeMs / 10;
            s->refreshAtMs = nowMs() + (lifeMs > margin ? lifeMs - margin : lifeMs / 2);
        } else {
            s->refreshAtMs = 0;
        }
    } else if (resp && (status == 401 || status == 407) && retryWithCredentials(tx, resp)) {
        // reported below, answered already
    } else if (!resp || status >= 300) {
        s->refreshAtMs = 0;
    }
    eXosip_event_t* ev = newEvent(resp ? subscribeAnswerType(status) : EXOSIP_SUBSCRIPTION_NOANSWER, nullptr);
    ev->tid = tx->tid;
    ev->sid = s->sid;
    ev->did = s->did;
    if (resp) osip_message_clone(resp, &ev->response);
    emit(ev);
}

int SipCore::subscribeBuildRefresh(int did, osip_message_t** sub) {
    if (!sub) return OSIP_BADPARAMETER;
    *sub = nullptr;
    Dialog* dlg = findDialog(did);
    if (!dlg) {
        auto it = subs_.find(did);  // a subscription id works too
        if (it != subs_.end()) dlg = findDialog(it->second->did);
    }
    if (!dlg || dlg->kind != DialogKind::Subscription || !dlg->d) return OSIP_NOTFOUND;
    auto it = subs_.find(dlg->owner);
    if (it == subs_.end()) return OSIP_NOTFOUND;
    osip_message_t* m = buildInDialog(*dlg, "SUBSCRIBE");
    if (!m) return OSIP_NOMEM;
    osip_message_set_header(m, "Event", it->second->event.c_str());
    osip_message_set_expires(m, std::to_string(it->second->expires).c_str());
    *sub = m;
    return OSIP_SUCCESS;
}

int SipCore::subscribeSendRefresh(int did, osip_message_t* sub) {
    Dialog* dlg = findDialog(did);
    if (!dlg) {
        auto it = subs_.find(did);
        if (it != subs_.end()) dlg = findDialog(it->second->did);
    }
    if (!sub || !dlg || dlg->kind != DialogKind::Subscription) {
        if (sub) osip_message_free(sub);
        return OSIP_NOTFOUND;
    }
    auto it = subs_.find(dlg->owner);
    if (it == subs_.end()) {
        osip_message_free(sub);
        return OSIP_NOTFOUND;
    }
    // A caller that adds its own Expires or Event header means that one.
    keepLastHeader(sub, "expires");
    keepLastHeader(sub, "event");
    Subscription* s = it->second;
    s->expires = headerInt(sub, "expires", s->expires);
    s->refreshAtMs = 0;
    int tid = startClientTx(sub, TxKind::Subscribe, s->sid, dlg->did);
    if (tid < 0) return OSIP_UNDEFINED_ERROR;
    if (findTx(tid)) s->pendingTid = tid;
    return OSIP_SUCCESS;
}

void SipCore::refreshSubscription(Subscription* s) {
    s->refreshAtMs = 0;
    osip_message_t* m = nullptr;
    if (s->did && subscribeBuildRefresh(s->did, &m) == 0) subscribeSendRefresh(s->did, m);
}

int SipCore::subscribeRemove(int did) {
    int sid = 0;
    Dialog* dlg = findDialog(did);
    if (dlg && dlg->kind == DialogKind::Subscription)
        sid = dlg->owner;
    else if (subs_.count(did))
        sid = did;
    auto it = subs_.find(sid);
    if (it == subs_.end()) return OSIP_NOTFOUND;
    Subscription* s = it->second;
    if (Tx* tx = findTx(s->pendingTid)) tx->owner = 0;
    freeDialog(s->did);
    if (s->tmpl) osip_message_free(s->tmpl);
    delete s;
    subs_.erase(it);
    return OSIP_SUCCESS;
}

int SipCore::inSubscriptionBuildNotify(int did, int state, int reason, osip_message_t** notify) {
    if (!notify) return OSIP_BADPARAMETER;
    *notify = nullptr;
    Dialog* dlg = findDialog(did);
    if (!dlg || dlg->kind != DialogKind::InSubscription || !dlg->d) return OSIP_NOTFOUND;
    osip_message_t* m = buildInDialog(*dlg, "NOTIFY");
    if (!m) return OSIP_NOMEM;
    if (!dlg->event.empty()) osip_message_set_header(m, "Event", dlg->event.c_str());
    static const char* const reasons[] = {"deactivated", "probation", "rejected",
                                          "timeout",     "giveup",    "noresource"};
    std::string value;
    if (state == EXOSIP_SUBCRSTATE_PENDING)
        value = "pending;expires=" + std::to_string(dlg->expires);
    else if (state == EXOSIP_SUBCRSTATE_TERMINATED)
        value = std::string("terminated;reason=") + reasons[reason >= 0 && reason < 6 ? reason : 0];
    else
        value = "active;expires=" + std::to_string(dlg->expires);
    osip_message_set_header(m, "Subscription-State", value.c_str());
    *notify = m;
    return OSIP_SUCCESS;
}

int SipCore::inSubscriptionSendRequest(int did, osip_message_t* request) {
    Dialog* dlg = findDialog(did);
    if (!request || !dlg || dlg->kind != DialogKind::InSubscription) {
        if (request) osip_message_free(request);
        return OSIP_NOTFOUND;
    }
    if (!MSG_IS_NOTIFY(request)) keepLastHeader(request, "expires");
    int tid = startClientTx(request, TxKind::Notify, dlg->owner, did);
    return tid < 0 ? OSIP_UNDEFINED_ERROR : tid;
}

void SipCore::onNotifyResponse(Tx* tx, osip_message_t* resp) {
    int status = resp ? resp->status_code : 0;
    if (resp && (status == 401 || status == 407) && retryWithCredentials(tx, resp)) return;
    eXosip_event_t* ev = newEvent(resp ? notifyAnswerType(status) : EXOSIP_NOTIFICATION_NOANSWER, nullptr);
    ev->tid = tx->tid;
    ev->nid = tx->owner;
    ev->did = tx->did;
    if (resp) osip_message_clone(resp, &ev->response);
    emit(ev);
}

int SipCore::inSubscriptionRemove(int did) {
    Dialog* dlg = findDialog(did);
    if (!dlg || dlg->kind != DialogKind::InSubscription) return OSIP_NOTFOUND;
    auto it = insubs_.find(dlg->owner);
    if (it != insubs_.end()) {
        delete it->second;
        insubs_.erase(it);
    }
    freeDialog(did);
    return OSIP_SUCCESS;
}

}  // namespace sipstack
