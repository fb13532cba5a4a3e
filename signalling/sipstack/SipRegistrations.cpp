// Registrations: the first REGISTER, refreshes before expiry, un-registration, the events of
// their answers and the CRLF keep-alives towards the registrar.
#include <cstring>

#include "SipCore.h"
#include "SipUtil.h"

namespace sipstack {

namespace {

// The lifetime the registrar granted: our contact's expires parameter, else the Expires header.
int grantedExpires(osip_message_t* resp, int requested) {
    int granted = headerInt(resp, "expires", requested);
    if (osip_list_size(&resp->contacts) == 1) {
        auto* c = static_cast<osip_contact_t*>(osip_list_get(&resp->contacts, 0));
        osip_generic_param_t* p = nullptr;
        if (c && osip_contact_param_get_byname(c, const_cast<char*>("expires"), &p) == 0 && p && p->gvalue) {
            granted = atoi(p->gvalue);
        }
    }
    return granted;
}

}  // namespace

int SipCore::registerBuildInitial(const char* from, const char* proxy, const char* contact, int expires,
                                  osip_message_t** reg) {
    if (!reg || !from || !proxy || !*from || !*proxy || expires < 0) return OSIP_BADPARAMETER;
    if (strpbrk(proxy, "\r\n") || (contact && strpbrk(contact, "\r\n"))) return OSIP_BADPARAMETER;
    *reg = nullptr;
    osip_message_t* m = nullptr;
    int rc = buildRequest(&m, "REGISTER", from, from, nullptr);
    if (rc != 0) return rc;
    osip_uri_t* uri = nullptr;
    if (osip_uri_init(&uri) != 0 || osip_uri_parse(uri, proxy) != 0 || !uri->host) {
        if (uri) osip_uri_free(uri);
        osip_message_free(m);
        return OSIP_BADPARAMETER;
    }
    osip_uri_free(m->req_uri);
    m->req_uri = uri;
    Peer dest;
    if (!requestDestination(m, dest)) dest.addr.ss_family = static_cast<sa_family_t>(family_);
    renewVia(m, dest);
    if (contact && *contact)
        osip_message_set_contact(m, contact);
    else
        addContactIfMissing(m, dest, m->from->url->username);
    osip_message_set_expires(m, std::to_string(expires).c_str());
    Registration* r = new Registration;
    r->rid = newId();
    r->expires = expires;
    r->cseq = 0;
    osip_message_clone(m, &r->tmpl);
    regs_[r->rid] = r;
    *reg = m;
    return r->rid;
}

int SipCore::registerBuild(int rid, int expires, osip_message_t** reg) {
    if (!reg) return OSIP_BADPARAMETER;
    *reg = nullptr;
    auto it = regs_.find(rid);
    if (it == regs_.end() || !it->second->tmpl) return OSIP_NOTFOUND;
    Registration* r = it->second;
    osip_message_t* m = nullptr;
    if (osip_message_clone(r->tmpl, &m) != 0) return OSIP_NOMEM;
    removeHeaders(m, "expires");
    if (expires >= 0) r->expires = expires;
    osip_message_set_expires(m, std::to_string(r->expires).c_str());
    // Credentials are answered afresh for every transaction.
    removeCredentials(m);
    osip_message_force_update(m);
    *reg = m;
    return OSIP_SUCCESS;
}

int SipCore::registerSend(int rid, osip_message_t* reg) {
    auto it = regs_.find(rid);
    if (it == regs_.end()) {
        if (reg) osip_message_free(reg);
        return OSIP_NOTFOUND;
    }
    Registration* r = it->second;
    if (!reg) {
        int rc = registerBuild(rid, -1, &reg);
        if (rc != 0) return rc;
    }
    if (!MSG_IS_REGISTER(reg)) {
        osip_message_free(reg);
        return OSIP_BADPARAMETER;
    }
    // A REGISTER still under way is superseded: its answer no longer counts.
    if (Tx* old = findTx(r->pendingTid)) old->owner = 0;
    r->cseq += 1;
    if (reg->cseq && reg->cseq->number) {
        osip_free(reg->cseq->number);
        reg->cseq->number = osip_strdup(std::to_string(r->cseq).c_str());
    }
    r->expires = headerInt(reg, "expires", r->expires);
    Peer dest;
    r->hasDest = requestDestination(reg, dest);
    if (r->hasDest)
        r->dest = dest;
    else
        dest.addr.ss_family = static_cast<sa_family_t>(family_);
    renewVia(reg, dest);
    if (r->tmpl) osip_message_free(r->tmpl);
    r->tmpl = nullptr;
    osip_message_clone(reg, &r->tmpl);
    r->refreshAtMs = 0;
    r->pendingTid = nextId_;
    int tid = startClientTx(reg, TxKind::Register, rid, 0);
    if (tid < 0) return OSIP_UNDEFINED_ERROR;
    if (regs_.count(rid) && findTx(tid)) r->pendingTid = tid;
    return OSIP_SUCCESS;
}

int SipCore::registerRemove(int rid) {
    auto it = regs_.find(rid);
    if (it == regs_.end()) return OSIP_NOTFOUND;
    if (Tx* old = findTx(it->second->pendingTid)) old->owner = 0;
    if (it->second->tmpl) osip_message_free(it->second->tmpl);
    delete it->second;
    regs_.erase(it);
    return OSIP_SUCCESS;
}

void SipCore::onRegisterResponse(Tx* tx, osip_message_t* resp) {
    auto it = regs_.find(tx->owner);
    if (it == regs_.end()) return;
    Registration* r = it->second;
    int status = resp ? resp->status_code : 0;
    if (resp && status < 200) return;
    if (r->pendingTid == tx->tid) r->pendingTid = 0;
    if (resp && status < 300) {
        int granted = grantedExpires(resp, r->expires);
        r->registered = r->expires > 0 && granted > 0;
        // Refresh a tenth of the lifetime early (at least a second), like a careful UA does.
        int64_t lifeMs = static_cast<int64_t>(granted) * 1000;
        int64_t margin = lifeMs / 10 < 1000 ? 1000 : lifeMs / 10;
        r->refreshAtMs = r->registered ? nowMs() + (lifeMs > margin ? lifeMs - margin : lifeMs / 2) : 0;
        eXosip_event_t* ev = newEvent(EXOSIP_REGISTRATION_SUCCESS, nullptr);
        ev->rid = r->rid;
        ev->tid = tx->tid;
        osip_message_clone(resp, &ev->response);
        emit(ev);
        return;
    }
    if (resp && status == 423) {
        // Interval too brief: take the registrar's minimum and try again at once.
        int minimum = headerInt(resp, "min-expires", 0);
        if (minimum > r->expires && tx->authTries < 2) {
            osip_message_t* m = nullptr;
            if (registerBuild(r->rid, minimum, &m) == 0) registerSend(r->rid, m);
        }
    }
    eXosip_event_t* ev = newEvent(EXOSIP_REGISTRATION_FAILURE, nullptr);
    ev->rid = r->rid;
    ev->tid = tx->tid;
    if (resp) osip_message_clone(resp, &ev->response);
    if ((status == 401 || status == 407) && retryWithCredentials(tx, resp)) {
        emit(ev);  // reported, and answered with credentials already
        return;
    }
    r->registered = false;
    r->refreshAtMs = 0;
    emit(ev);
}

void SipCore::refreshRegistration(Registration* r) {
    r->refreshAtMs = 0;
    osip_message_t* m = nullptr;
    if (registerBuild(r->rid, -1, &m) == 0) registerSend(r->rid, m);
}

void SipCore::onResponse(Tx* tx, osip_message_t* resp) {
    switch (tx->kind) {
        case TxKind::Register:
            onRegisterResponse(tx, resp);
            break;
        case TxKind::Invite:
            onInviteResponse(tx, resp);
            break;
        case TxKind::CallRequest:
            onCallRequestResponse(tx, resp);
            break;
        case TxKind::Subscribe:
            onSubscribeResponse(tx, resp);
            break;
        case TxKind::Notify:
            onNotifyResponse(tx, resp);
            break;
        case TxKind::Message:
            onMessageResponse(tx, resp);
            break;
        case TxKind::Cancel:
        case TxKind::Server:
            break;
    }
}

void SipCore::periodic() {
    int64_t now = nowMs();
    for (auto& it : regs_) {
        Registration* r = it.second;
        if (r->refreshAtMs && now >= r->refreshAtMs && !findTx(r->pendingTid)) refreshRegistration(r);
    }
    for (auto& it : subs_) {
        Subscription* s = it.second;
        if (s->refreshAtMs && now >= s->refreshAtMs && !findTx(s->pendingTid)) refreshSubscription(s);
    }
    for (auto& it : dialogs_) {
        Dialog* d = it.second;
        if (d->pending2xx.empty() || now < d->next2xxMs) continue;
        if (now >= d->giveUp2xxMs) {
            // No ACK ever came: the call cannot be trusted, end it (RFC 3261 13.3.1.4).
            d->pending2xx.clear();
            Call* c = findCall(d->owner);
            if (c) sendBye(c);
            continue;
        }
        if (!tcp_) sendRaw(d->pending2xx, d->pending2xxPeer);
        d->interval2xxMs = d->interval2xxMs * 2 > 4000 ? 4000 : d->interval2xxMs * 2;
        d->next2xxMs = now + d->interval2xxMs;
    }
    if (keepAliveMs > 0 && !tcp_ && now - lastKeepAliveMs_ >= keepAliveMs) {
        lastKeepAliveMs_ = now;
        for (auto& it : regs_) {
            if (it.second->registered && it.second->hasDest) sendRaw("\r\n\r\n", it.second->dest);
        }
    }
    closeIdleConnections();
    for (auto it = calls_.begin(); it != calls_.end();) {
        Call* c = it->second;
        if (c->released && now >= c->removeAtMs) {
            freeDialog(c->did);
            if (c->invite) osip_message_free(c->invite);
            delete c;
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sipstack
