// Requests that arrive: new calls, requests within dialogs, CANCEL, ACK, NOTIFY, SUBSCRIBE and
// everything else, and the answers to them.
#include <cstring>

#include "SipCore.h"
#include "SipUtil.h"

namespace sipstack {

namespace {

// Option tags a peer may require of us.
bool supportedOptionTag(const std::string& tag) {
    return tag == "timer" || tag.empty();
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    size_t b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The option tags of every Require header that we do not support, comma separated.
std::string unsupportedRequires(osip_message_t* req) {
    std::string out;
    osip_header_t* h = nullptr;
    for (int pos = 0; (pos = osip_message_header_get_byname(req, "require", pos, &h)) >= 0; ++pos) {
        if (!h || !h->hvalue) continue;
        std::string v = h->hvalue;
        size_t start = 0;
        while (start <= v.size()) {
            size_t comma = v.find(',', start);
            if (comma == std::string::npos) comma = v.size();
            std::string tag = trim(v.substr(start, comma - start));
            if (!supportedOptionTag(tag)) out += (out.empty() ? "" : ", ") + tag;
            start = comma + 1;
        }
    }
    return out;
}

std::string branchOf(osip_message_t* msg) {
    osip_via_t* via = static_cast<osip_via_t*>(osip_list_get(&msg->vias, 0));
    osip_generic_param_t* b = nullptr;
    if (!via || osip_via_param_get_byname(via, const_cast<char*>("branch"), &b) != 0 || !b || !b->gvalue)
        return std::string();
    return b->gvalue;
}

}  // namespace

Dialog* SipCore::findDialog(int did) {
    auto it = dialogs_.find(did);
    return it == dialogs_.end() ? nullptr : it->second;
}

Call* SipCore::findCall(int cid) {
    auto it = calls_.find(cid);
    return it == calls_.end() ? nullptr : it->second;
}

Dialog* SipCore::newDialog(DialogKind kind, int owner) {
    Dialog* d = new Dialog;
    d->did = newId();
    d->kind = kind;
    d->owner = owner;
    dialogs_[d->did] = d;
    return d;
}

void SipCore::freeDialog(int did) {
    Dialog* d = findDialog(did);
    if (!d) return;
    if (d->d) osip_dialog_free(d->d);
    dialogs_.erase(did);
    delete d;
}

// oSIP's dialog matching compares tag values with strcmp: a "tag" parameter without a value
// ("From: <sip:a@b>;tag") would be read as a null string. Such a message matches no dialog.
static bool TagsHaveValues(osip_message_t* message) {
    for (osip_from_t* party : {message->from, message->to}) {
        if (!party) continue;
        osip_generic_param_t* tag = nullptr;
        if (osip_from_get_tag(party, &tag) == 0 && tag && !tag->gvalue) return false;
    }
    return message->call_id && message->call_id->number;
}

Dialog* SipCore::matchDialogAsUas(osip_message_t* request) {
    if (!TagsHaveValues(request)) return nullptr;
    for (auto& it : dialogs_) {
        Dialog* d = it.second;
        if (d->d && osip_dialog_match_as_uas(d->d, request) == 0) return d;
    }
    return nullptr;
}

Dialog* SipCore::matchDialogAsUac(osip_message_t* response) {
    if (!TagsHaveValues(response)) return nullptr;
    for (auto& it : dialogs_) {
        Dialog* d = it.second;
        if (d->d && osip_dialog_match_as_uac(d->d, response) == 0) return d;
    }
    return nullptr;
}

void SipCore::answerDirect(Tx* tx, int status, const char* extraName, const char* extraValue) {
    osip_message_t* answer = nullptr;
    if (buildAnswer(tx->tid, status, &answer) != 0 || !answer) return;
    if (extraName && extraValue) osip_message_set_header(answer, extraName, extraValue);
    sendAnswer(tx->tid, status, answer);
}

void SipCore::onRequest(Tx* tx, osip_message_t* req) {
    const char* scheme = req->req_uri->scheme;
    if (strcasecmp(scheme, "sip") != 0 && strcasecmp(scheme, "sips") != 0 && strcasecmp(scheme, "tel") != 0) {
        answerDirect(tx, 416);
        return;
    }
    if (!MSG_IS_CANCEL(req)) {
        std::string unsupported = unsupportedRequires(req);
        if (!unsupported.empty()) {
            answerDirect(tx, 420, "Unsupported", unsupported.c_str());
            return;
        }
    }
    if (!tagOf(req->to).empty()) {
        onInDialogRequest(tx, req);
        return;
    }
    if (MSG_IS_INVITE(req)) {
        onNewInvite(tx, req);
    } else if (MSG_IS_CANCEL(req)) {
        onCancel(tx, req);
    } else if (MSG_IS_BYE(req) || MSG_IS_NOTIFY(req)) {
        answerDirect(tx, 481);
    } else if (MSG_IS_SUBSCRIBE(req)) {
        InSubscription* s = new InSubscription;
        s->nid = newId();
        Dialog* dlg = newDialog(DialogKind::InSubscription, s->nid);
        dlg->localTag = newTag();
        dlg->callId = req->call_id->number;
        dlg->event = headerValue(req, "event");
        dlg->expires = headerInt(req, "expires", 600);
        s->did = dlg->did;
        insubs_[s->nid] = s;
        tx->owner = s->nid;
        tx->did = dlg->did;
        emitSubscriptionRequest(tx->tid, dlg->did, s->nid, req);
    } else {
        emitCallEvent(EXOSIP_MESSAGE_NEW, tx->tid, 0, 0, nullptr, req);
    }
}

void SipCore::emitSubscriptionRequest(int tid, int did, int nid, osip_message_t* req) {
    eXosip_event_t* ev = newEvent(EXOSIP_IN_SUBSCRIPTION_NEW, nullptr);
    if (!ev) return;
    ev->tid = tid;
    ev->nid = nid;
    ev->did = did;
    osip_message_clone(req, &ev->request);
    emit(ev);
}

void SipCore::onNewInvite(Tx* tx, osip_message_t* req) {
    osip_body_t* body = nullptr;
    if (osip_message_get_body(req, 0, &body) >= 0 && body && body->length > 0 && sdpBody(req).empty()) {
        answerDirect(tx, 415, "Accept", "application/sdp");
        return;
    }
    answerDirect(tx, 100);
    Call* c = new Call;
    c->cid = newId();
    c->uac = false;
    c->inviteTid = tx->tid;
    calls_[c->cid] = c;
    Dialog* dlg = newDialog(DialogKind::Call, c->cid);
    dlg->localTag = newTag();
    dlg->callId = req->call_id->number;
    dlg->remoteSdp = sdpBody(req);
    dlg->lastInviteCseq = cseqNumber(req);
    c->did = dlg->did;
    tx->owner = c->cid;
    tx->did = dlg->did;
    emitCallEvent(EXOSIP_CALL_INVITE, tx->tid, dlg->did, c->cid, nullptr, req);
}

void SipCore::onInDialogRequest(Tx* tx, osip_message_t* req) {
    Dialog* dlg = matchDialogAsUas(req);
    if (!dlg) {
        if (MSG_IS_NOTIFY(req))
            onNotify(tx, req, nullptr);
        else
            answerDirect(tx, 481);
        return;
    }
    int n = cseqNumber(req);
    if (dlg->d->remote_cseq > 0 && n <= dlg->d->remote_cseq) {
        answerDirect(tx, 500, "Retry-After", "1");  // out of order
        return;
    }
    dlg->d->remote_cseq = n;
    tx->did = dlg->did;
    tx->owner = dlg->owner;
    if (dlg->kind == DialogKind::Subscription) {
        if (MSG_IS_NOTIFY(req))
            onNotify(tx, req, dlg);
        else
            answerDirect(tx, 405);
        return;
    }
    if (dlg->kind == DialogKind::InSubscription) {
        if (!MSG_IS_SUBSCRIBE(req)) {
            answerDirect(tx, 405);
            return;
        }
        dlg->expires = headerInt(req, "expires", dlg->expires);
        emitSubscriptionRequest(tx->tid, dlg->did, dlg->owner, req);
        return;
    }
    Call* c = findCall(dlg->owner);
    if (!c || c->released) {
        answerDirect(tx, 481);
        return;
    }
    if (MSG_IS_INVITE(req)) {
        for (auto& t : txs_) {
            Tx* o = t.second;
            if (o != tx && !o->dead && o->did == dlg->did && o->method == "INVITE" && !o->finalSent &&
                (o->kind == TxKind::Server || !o->finalSeen)) {
                answerDirect(tx, o->kind == TxKind::Server ? 500 : 491, "Retry-After", "2");
                return;
            }
        }
        std::string sdp = sdpBody(req);
        if (!sdp.empty()) dlg->remoteSdp = sdp;
        osip_contact_t* contact = nullptr;
        if (osip_message_get_contact(req, 0, &contact) >= 0 && contact && contact->url) {
            osip_contact_t* copy = nullptr;
            if (osip_contact_clone(contact, &copy) == 0) {
                if (dlg->d->remote_contact_uri) osip_contact_free(dlg->d->remote_contact_uri);
                dlg->d->remote_contact_uri = copy;
            }
        }
        dlg->lastInviteCseq = n;
        emitCallEvent(EXOSIP_CALL_REINVITE, tx->tid, dlg->did, c->cid, nullptr, req);
        return;
    }
    if (MSG_IS_BYE(req)) {
        answerDirect(tx, 200);
        dlg->pending2xx.clear();
        // An INVITE of ours still waiting for its answer ends with the dialog.
        emitCallEvent(EXOSIP_CALL_CLOSED, tx->tid, dlg->did, c->cid, nullptr, req);
        releaseCall(c, tx->tid);
        return;
    }
    emitCallEvent(EXOSIP_CALL_MESSAGE_NEW, tx->tid, dlg->did, c->cid, nullptr, req);
}

void SipCore::onCancel(Tx* tx, osip_message_t* req) {
    std::string branch = branchOf(req);
    Tx* invite = nullptr;
    for (auto& t : txs_) {
        Tx* o = t.second;
        if (o->dead || o->kind != TxKind::Server || o->method != "INVITE" || o->finalSent || !o->tr) continue;
        osip_message_t* orig = o->tr->orig_request;
        if (orig && orig->call_id && orig->call_id->number &&
            strcmp(orig->call_id->number, req->call_id->number) == 0 && branchOf(orig) == branch) {
            invite = o;
            break;
        }
    }
    if (!invite) {
        answerDirect(tx, 481);
        return;
    }
    answerDirect(tx, 200);
    int inviteTid = invite->tid;
    int did = invite->did;
    Call* c = findCall(invite->owner);
    sendAnswer(inviteTid, 487, nullptr);
    emitCallEvent(EXOSIP_CALL_CANCELLED, inviteTid, did, c ? c->cid : 0, nullptr, req);
    if (c && !c->confirmed) releaseCall(c, inviteTid);
}

void SipCore::onNotify(Tx* tx, osip_message_t* req, Dialog* dlg) {
    Subscription* s = nullptr;
    if (dlg) {
        auto it = subs_.find(dlg->owner);
        if (it != subs_.end()) s = it->second;
    } else {
        // A NOTIFY may overtake the 2xx of its SUBSCRIBE: match it by Call-ID and our tag.
        std::string toTag = tagOf(req->to);
        for (auto& it : subs_) {
            if (it.second->did == 0 && it.second->callId == req->call_id->number &&
                it.second->localTag == toTag) {
                s = it.second;
                break;
            }
        }
        if (s) {
            osip_dialog_t* d = nullptr;
            if (osip_dialog_init_as_uac_with_remote_request(&d, req, cseqNumber(s->tmpl)) == 0 && d) {
                dlg = newDialog(DialogKind::Subscription, s->sid);
                dlg->d = d;
                dlg->callId = s->callId;
                d->remote_cseq = cseqNumber(req);
                s->did = dlg->did;
            }
        }
    }
    if (!s || !dlg) {
        answerDirect(tx, 481);
        return;
    }
    tx->did = dlg->did;
    tx->owner = s->sid;
    answerDirect(tx, 200);
    std::string state = headerValue(req, "subscription-state");
    int ss = EXOSIP_SUBCRSTATE_UNKNOWN;
    int reason = DEACTIVATED;
    if (strncasecmp(state.c_str(), "active", 6) == 0)
        ss = EXOSIP_SUBCRSTATE_ACTIVE;
    else if (strncasecmp(state.c_str(), "pending", 7) == 0)
        ss = EXOSIP_SUBCRSTATE_PENDING;
    else if (strncasecmp(state.c_str(), "terminated", 10) == 0)
        ss = EXOSIP_SUBCRSTATE_TERMINATED;
    static const char* const reasons[] = {"deactivated", "probation", "rejected",
                                          "timeout",     "giveup",    "noresource"};
    for (int i = 0; i < 6; ++i) {
        if (state.find(std::string("reason=") + reasons[i]) != std::string::npos) reason = i;
    }
    if (ss == EXOSIP_SUBCRSTATE_TERMINATED) s->refreshAtMs = 0;
    eXosip_event_t* ev = newEvent(EXOSIP_SUBSCRIPTION_NOTIFY, nullptr);
    ev->tid = tx->tid;
    ev->did = dlg->did;
    ev->sid = s->sid;
    ev->ss_status = ss;
    ev->ss_reason = reason;
    osip_message_clone(req, &ev->request);
    emit(ev);
}

void SipCore::onAck(osip_message_t* ack) {
    Dialog* dlg = matchDialogAsUas(ack);
    if (!dlg || dlg->kind != DialogKind::Call || dlg->ackSeen) return;
    if (dlg->lastInviteCseq && cseqNumber(ack) != dlg->lastInviteCseq) return;
    dlg->ackSeen = true;
    dlg->pending2xx.clear();
    std::string sdp = sdpBody(ack);
    if (!sdp.empty()) dlg->remoteSdp = sdp;
    Call* c = findCall(dlg->owner);
    if (!c) return;
    c->confirmed = true;
    emitCallEvent(EXOSIP_CALL_ACK, 0, dlg->did, c->cid, nullptr, ack);
    if (dlg->byeAfterAck) sendBye(c);
}

int SipCore::buildAnswer(int tid, int status, osip_message_t** answer) {
    if (!answer) return OSIP_BADPARAMETER;
    *answer = nullptr;
    Tx* tx = findTx(tid);
    if (!tx || tx->kind != TxKind::Server || !tx->tr || !tx->tr->orig_request) return OSIP_NOTFOUND;
    if (tx->finalSent) return OSIP_WRONG_STATE;
    if (status < 100 || status > 699) return OSIP_BADPARAMETER;
    osip_message_t* req = tx->tr->orig_request;
    Dialog* dlg = findDialog(tx->did);
    std::string tag;
    if (dlg) tag = dlg->d && dlg->d->local_tag ? dlg->d->local_tag : dlg->localTag;
    if (tag.empty()) tag = newTag();
    osip_message_t* r = buildResponse(req, status, tag);
    if (!r) return OSIP_NOMEM;
    bool forming = MSG_IS_INVITE(req) || MSG_IS_SUBSCRIBE(req);
    if (forming && status > 100 && status < 300) {
        addContactIfMissing(r, tx->peer,
                            req->req_uri && req->req_uri->username ? req->req_uri->username : nullptr);
    }
    if (MSG_IS_SUBSCRIBE(req) && status >= 200 && status < 300) {
        int expires = headerInt(req, "expires", 600);
        osip_message_set_expires(r, std::to_string(expires).c_str());
    }
    *answer = r;
    return OSIP_SUCCESS;
}

int SipCore::sendAnswer(int tid, int status, osip_message_t* answer) {
    Tx* tx = findTx(tid);
    if (!tx || tx->kind != TxKind::Server || !tx->tr || !tx->tr->orig_request || tx->finalSent) {
        if (answer) osip_message_free(answer);
        return tx ? OSIP_WRONG_STATE : OSIP_NOTFOUND;
    }
    if (!answer) {
        int rc = buildAnswer(tid, status, &answer);
        if (rc != 0) return rc;
    }
    status = answer->status_code;
    if (status < 100 || status > 699) {
        osip_message_free(answer);
        return OSIP_BADPARAMETER;
    }
    osip_message_t* req = tx->tr->orig_request;
    Dialog* dlg = findDialog(tx->did);
    bool forming = MSG_IS_INVITE(req) || MSG_IS_SUBSCRIBE(req);
    if (dlg && forming && status > 100 && status < 300) {
        if (tagOf(answer->to).empty()) {
            osip_to_set_tag(answer->to, osip_strdup(dlg->d && dlg->d->local_tag ? dlg->d->local_tag
                                                                                : dlg->localTag.c_str()));
        }
        if (!dlg->d) {
            osip_dialog_t* d = nullptr;
            if (osip_dialog_init_as_uas(&d, req, answer) == 0) dlg->d = d;
        }
        if (dlg->d && status >= 200) osip_dialog_set_state(dlg->d, DIALOG_CONFIRMED);
    }
    if (status >= 200) tx->finalSent = true;
    Call* c = dlg && dlg->kind == DialogKind::Call ? findCall(dlg->owner) : nullptr;
    if (c && MSG_IS_INVITE(req) && status >= 200 && status < 300) {
        dlg->pending2xx = messageText(answer);
        dlg->pending2xxCseq = cseqNumber(req);
        dlg->lastInviteCseq = cseqNumber(req);
        dlg->pending2xxPeer = tx->peer;
        dlg->interval2xxMs = 500;
        dlg->next2xxMs = nowMs() + 500;
        dlg->giveUp2xxMs = nowMs() + 32000;
        dlg->ackSeen = false;
        std::string sdp = sdpBody(answer);
        if (!sdp.empty()) dlg->localSdp = sdp;
        c->confirmed = true;
    }
    bool inviteFailed = c && MSG_IS_INVITE(req) && status >= 300 && !c->confirmed;
    // A refused new subscription leaves nothing behind (a flood of them must not pile up).
    bool subscriptionRefused = dlg && dlg->kind == DialogKind::InSubscription && !dlg->d && status >= 300;
    int refusedDid = subscriptionRefused ? dlg->did : 0;
    osip_event_t* evt = osip_new_outgoing_sipmessage(answer);
    evt->transactionid = tx->tr->transactionid;
    osip_transaction_add_event(tx->tr, evt);
    runOsip();  // may end the transaction: tx and req are gone after this
    if (inviteFailed) releaseCall(c, tid);
    if (refusedDid) inSubscriptionRemove(refusedDid);
    return OSIP_SUCCESS;
}

}  // namespace sipstack
