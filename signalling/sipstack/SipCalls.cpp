// Calls we place and the requests we send within calls: INVITE, ACK, re-INVITE, BYE, CANCEL,
// and the events their answers raise.
#include <cstring>
#include <vector>

#include "SipCore.h"
#include "SipUtil.h"

namespace sipstack {

namespace {

eXosip_event_type_t inCallAnswerType(int status) {
    if (status < 200) return EXOSIP_CALL_MESSAGE_PROCEEDING;
    if (status < 300) return EXOSIP_CALL_MESSAGE_ANSWERED;
    if (status < 400) return EXOSIP_CALL_MESSAGE_REDIRECTED;
    if (status < 500) return EXOSIP_CALL_MESSAGE_REQUESTFAILURE;
    if (status < 600) return EXOSIP_CALL_MESSAGE_SERVERFAILURE;
    return EXOSIP_CALL_MESSAGE_GLOBALFAILURE;
}

eXosip_event_type_t inviteFailureType(int status) {
    if (status < 400) return EXOSIP_CALL_REDIRECTED;
    if (status < 500) return EXOSIP_CALL_REQUESTFAILURE;
    if (status < 600) return EXOSIP_CALL_SERVERFAILURE;
    return EXOSIP_CALL_GLOBALFAILURE;
}

}  // namespace

int SipCore::callBuildInitialInvite(osip_message_t** invite, const char* to, const char* from,
                                    const char* route, const char* subject) {
    if (subject && strpbrk(subject, "\r\n")) return OSIP_BADPARAMETER;
    int rc = buildRequest(invite, "INVITE", to, from, route);
    if (rc != 0) return rc;
    if (subject && *subject) osip_message_set_subject(*invite, subject);
    Peer dest;
    if (!requestDestination(*invite, dest)) dest.addr.ss_family = static_cast<sa_family_t>(family_);
    addContactIfMissing(*invite, dest, (*invite)->from->url->username);
    return OSIP_SUCCESS;
}

int SipCore::callSendInitialInvite(osip_message_t* invite) {
    if (!invite || !MSG_IS_INVITE(invite) || !invite->call_id || !invite->from || !invite->cseq) {
        if (invite) osip_message_free(invite);
        return OSIP_BADPARAMETER;
    }
    Peer dest;
    if (requestDestination(invite, dest)) renewVia(invite, dest);  // the caller may have added a Route
    Call* c = new Call;
    c->cid = newId();
    c->uac = true;
    osip_message_clone(invite, &c->invite);
    calls_[c->cid] = c;
    c->inviteTid = nextId_;  // the id the transaction is about to get, for answers during start
    int tid = startClientTx(invite, TxKind::Invite, c->cid, 0);
    if (tid < 0) {
        releaseCall(c, 0);
        return OSIP_UNDEFINED_ERROR;
    }
    c->inviteTid = tid;
    return c->cid;
}

// A final answer to our INVITE; tx is null for a time-out or a transport failure.
void SipCore::onInviteResponse(Tx* tx, osip_message_t* resp) {
    Call* c = findCall(tx->owner);
    if (!c || c->released) return;
    Dialog* dlg = findDialog(c->did);
    int status = resp ? resp->status_code : 0;
    if (tx->reinvite) {
        if (!dlg) return;
        if (status >= 200 && status < 300) {
            std::string sdp = sdpBody(resp);
            if (!sdp.empty()) dlg->remoteSdp = sdp;
            dlg->lastInviteCseq = cseqNumber(resp);
            dlg->lastAck.clear();
            emitCallEvent(EXOSIP_CALL_ANSWERED, tx->tid, dlg->did, c->cid, resp, nullptr);
            return;
        }
        if (status == 401 || status == 407) {
            if (retryWithCredentials(tx, resp)) return;
        }
        emitCallEvent(resp ? inCallAnswerType(status) : EXOSIP_CALL_MESSAGE_REQUESTFAILURE, tx->tid, dlg->did,
                      c->cid, resp, nullptr);
        // A re-INVITE that times out or meets 481 means the dialog is gone (RFC 3261 12.2.1.2).
        if (!resp || status == 408 || status == 481) sendBye(c);
        return;
    }
    if (resp && status < 200) {
        c->got1xx = true;
        if (!tagOf(resp->to).empty()) {
            if (!dlg) {
                osip_dialog_t* d = nullptr;
                if (osip_dialog_init_as_uac(&d, resp) == 0) {
                    dlg = newDialog(DialogKind::Call, c->cid);
                    dlg->d = d;
                    dlg->callId = resp->call_id->number;
                    c->did = dlg->did;
                }
            }
        }
        if (c->cancelPending) {
            sendCancel(c);
            return;
        }
        emitCallEvent(status == 100 ? EXOSIP_CALL_PROCEEDING : EXOSIP_CALL_RINGING, tx->tid, c->did, c->cid,
                      resp, nullptr);
        return;
    }
    c->finalSeen = true;
    if (resp && status < 300) {
        // The 2xx decides the dialog (a forked early dialog is replaced).
        if (dlg && dlg->d && osip_dialog_match_as_uac(dlg->d, resp) != 0) {
            osip_dialog_free(dlg->d);
            dlg->d = nullptr;
        }
        if (!dlg) {
            dlg = newDialog(DialogKind::Call, c->cid);
            dlg->callId = resp->call_id->number;
            c->did = dlg->did;
        }
        if (!dlg->d) {
            osip_dialog_t* d = nullptr;
            if (osip_dialog_init_as_uac(&d, resp) != 0) return;
            dlg->d = d;
        } else {
            osip_dialog_update_route_set_as_uac(dlg->d, resp);
            osip_dialog_update_tag_as_uac(dlg->d, resp);
        }
        osip_dialog_set_state(dlg->d, DIALOG_CONFIRMED);
        dlg->d->local_cseq = cseqNumber(resp);
        dlg->lastInviteCseq = cseqNumber(resp);
        std::string sdp = sdpBody(resp);
        if (!sdp.empty()) dlg->remoteSdp = sdp;
        if (c->invite) dlg->localSdp = sdpBody(c->invite);
        c->confirmed = true;
        if (c->cancelPending) {
            ackAndHangUp(c);
            return;
        }
        emitCallEvent(EXOSIP_CALL_ANSWERED, tx->tid, dlg->did, c->cid, resp, nullptr);
        return;
    }
    if ((status == 401 || status == 407) && !c->cancelPending && retryWithCredentials(tx, resp)) {
        c->finalSeen = false;
        emitCallEvent(EXOSIP_CALL_REQUESTFAILURE, tx->tid, c->did, c->cid, resp, nullptr);
        return;
    }
    emitCallEvent(resp ? inviteFailureType(status) : EXOSIP_CALL_NOANSWER, tx->tid, c->did, c->cid, resp,
                  nullptr);
    releaseCall(c, tx->tid);
}

void SipCore::onCallRequestResponse(Tx* tx, osip_message_t* resp) {
    Call* c = findCall(tx->owner);
    int status = resp ? resp->status_code : 0;
    if (resp && (status == 401 || status == 407) && retryWithCredentials(tx, resp)) {
        emitCallEvent(EXOSIP_CALL_MESSAGE_REQUESTFAILURE, tx->tid, tx->did, tx->owner, resp, nullptr);
        return;
    }
    emitCallEvent(resp ? inCallAnswerType(status) : EXOSIP_CALL_MESSAGE_REQUESTFAILURE, tx->tid, tx->did,
                  tx->owner, resp, nullptr);
    if (c && (status >= 200 || !resp)) {
        if (tx->method == "BYE")
            releaseCall(c, tx->tid);
        else if (!resp || status == 408 || status == 481)
            sendBye(c);
    }
}

void SipCore::onStray2xx(osip_message_t* resp) {
    Dialog* dlg = matchDialogAsUac(resp);
    if (!dlg || dlg->kind != DialogKind::Call) return;
    if (!dlg->lastAck.empty() && dlg->lastAckCseq == cseqNumber(resp)) {
        sendRaw(dlg->lastAck, dlg->lastAckPeer);
        return;
    }
    // Every 2xx must be acknowledged: when the application let the first one pass without an
    // ACK (or hung up meanwhile), the stack acknowledges the repetition itself.
    if (cseqNumber(resp) != dlg->lastInviteCseq) return;
    osip_message_t* ack = nullptr;
    if (callBuildAck(dlg->did, &ack) == 0) callSendAck(dlg->did, ack);
}

void SipCore::ackAndHangUp(Call* c) {
    osip_message_t* ack = nullptr;
    if (callBuildAck(c->did, &ack) == 0) callSendAck(c->did, ack);
    sendBye(c);
}

int SipCore::callBuildAck(int id, osip_message_t** ack) {
    if (!ack) return OSIP_BADPARAMETER;
    *ack = nullptr;
    Dialog* dlg = findDialog(id);
    if (!dlg) {
        auto it = txs_.find(id);
        Tx* tx = it == txs_.end() ? nullptr : it->second;
        if (tx && (tx->kind == TxKind::Invite)) {
            Call* c = findCall(tx->owner);
            if (c) dlg = findDialog(tx->did ? tx->did : c->did);
        }
        if (!dlg) {
            for (auto& c : calls_) {
                if (c.second->inviteTid == id) dlg = findDialog(c.second->did);
            }
        }
    }
    if (!dlg || dlg->kind != DialogKind::Call || !dlg->d) return OSIP_NOTFOUND;
    osip_message_t* m = buildInDialog(*dlg, "ACK");
    if (!m) return OSIP_NOMEM;
    if (m->cseq) {
        osip_free(m->cseq->number);
        m->cseq->number = osip_strdup(std::to_string(dlg->lastInviteCseq).c_str());
        osip_message_force_update(m);
    }
    *ack = m;
    return OSIP_SUCCESS;
}

int SipCore::callSendAck(int id, osip_message_t* ack) {
    if (!ack) {
        int rc = callBuildAck(id, &ack);
        if (rc != 0) return rc;
    }
    Dialog* dlg = findDialog(id);
    if (!dlg) {
        Call* found = nullptr;
        for (auto& c : calls_) {
            if (c.second->inviteTid == id) found = c.second;
        }
        if (!found) {
            auto it = txs_.find(id);
            if (it != txs_.end()) found = findCall(it->second->owner);
        }
        if (found) dlg = findDialog(found->did);
    }
    Peer dest;
    if (!requestDestination(ack, dest)) {
        osip_message_free(ack);
        return OSIP_UNDEFINED_ERROR;
    }
    std::string text = messageText(ack);
    int cseq = cseqNumber(ack);
    osip_message_free(ack);
    if (text.empty()) return OSIP_UNDEFINED_ERROR;
    int rc = sendRaw(text, dest);
    if (dlg) {
        dlg->lastAck = text;
        dlg->lastAckCseq = cseq;
        dlg->lastAckPeer = dest;
    }
    return rc == 0 ? OSIP_SUCCESS : OSIP_UNDEFINED_ERROR;
}

int SipCore::callBuildRequest(int did, const char* method, osip_message_t** request) {
    if (!request || !method || !*method) return OSIP_BADPARAMETER;
    *request = nullptr;
    Dialog* dlg = findDialog(did);
    if (!dlg || dlg->kind != DialogKind::Call || !dlg->d) return OSIP_NOTFOUND;
    Call* c = findCall(dlg->owner);
    if (!c || c->released) return OSIP_NOTFOUND;
    if (strcmp(method, "ACK") == 0 || strcmp(method, "CANCEL") == 0) return OSIP_BADPARAMETER;
    osip_message_t* m = buildInDialog(*dlg, method);
    if (!m) return OSIP_NOMEM;
    *request = m;
    return OSIP_SUCCESS;
}

int SipCore::callSendRequest(int did, osip_message_t* request) {
    Dialog* dlg = findDialog(did);
    Call* c = dlg ? findCall(dlg->owner) : nullptr;
    if (!request || !dlg || !c || c->released || !MSG_IS_REQUEST(request)) {
        if (request) osip_message_free(request);
        return OSIP_NOTFOUND;
    }
    bool invite = MSG_IS_INVITE(request);
    if (invite) {
        for (auto& t : txs_) {
            Tx* o = t.second;
            if (!o->dead && o->did == did && o->method == "INVITE" &&
                ((o->kind == TxKind::Invite && !o->finalSeen) ||
                 (o->kind == TxKind::Server && !o->finalSent))) {
                osip_message_free(request);
                return OSIP_WRONG_STATE;  // one INVITE at a time per dialog
            }
        }
        std::string sdp = sdpBody(request);
        if (!sdp.empty()) dlg->localSdp = sdp;
    }
    if (MSG_IS_BYE(request)) c->byeSent = true;
    int tid = startClientTx(request, invite ? TxKind::Invite : TxKind::CallRequest, c->cid, did, 0, invite);
    return tid < 0 ? OSIP_UNDEFINED_ERROR : tid;
}

void SipCore::sendCancel(Call* c) {
    c->cancelPending = true;
    if (!c->invite || c->finalSeen) return;
    if (!c->got1xx) return;  // a CANCEL goes out only after a provisional answer (RFC 3261 9.1)
    osip_message_t* cancel = nullptr;
    if (osip_message_init(&cancel) != 0) return;
    Tx* inv = findTx(c->inviteTid);
    osip_message_t* invite = inv && inv->tr && inv->tr->orig_request ? inv->tr->orig_request : c->invite;
    osip_message_set_method(cancel, osip_strdup("CANCEL"));
    osip_message_set_version(cancel, osip_strdup("SIP/2.0"));
    osip_message_set_status_code(cancel, 0);
    osip_uri_t* uri = nullptr;
    osip_uri_clone(invite->req_uri, &uri);
    osip_message_set_uri(cancel, uri);
    osip_to_clone(invite->to, &cancel->to);
    osip_from_clone(invite->from, &cancel->from);
    osip_call_id_clone(invite->call_id, &cancel->call_id);
    osip_message_set_cseq(cancel, (std::string(invite->cseq->number) + " CANCEL").c_str());
    osip_list_clone(&invite->vias, &cancel->vias, reinterpret_cast<int (*)(void*, void**)>(&osip_via_clone));
    osip_list_clone(&invite->routes, &cancel->routes,
                    reinterpret_cast<int (*)(void*, void**)>(&osip_route_clone));
    osip_message_set_max_forwards(cancel, "70");
    if (!userAgent.empty()) osip_message_set_user_agent(cancel, userAgent.c_str());
    c->got1xx = false;  // one CANCEL only
    startClientTx(cancel, TxKind::Cancel, c->cid, c->did);
}

void SipCore::sendBye(Call* c) {
    if (c->byeSent || c->released) return;
    Dialog* dlg = findDialog(c->did);
    if (!dlg || !dlg->d) {
        releaseCall(c, 0);
        return;
    }
    osip_message_t* bye = buildInDialog(*dlg, "BYE");
    if (!bye) return;
    c->byeSent = true;
    dlg->pending2xx.clear();
    startClientTx(bye, TxKind::CallRequest, c->cid, c->did);
}

void SipCore::releaseCall(Call* c, int tid) {
    if (!c || c->released) return;
    c->released = true;
    c->removeAtMs = nowMs() + 32000;  // kept a while for late ACKs and repeated answers
    emitCallEvent(EXOSIP_CALL_RELEASED, tid, c->did, c->cid, nullptr, nullptr);
}

int SipCore::callTerminate(int cid, int did) {
    // The dialog names the call first: a caller may still hold the id of an earlier call that
    // the stack keeps for late messages, and that one must not stand in for the live dialog.
    Call* c = nullptr;
    if (did > 0) {
        Dialog* dlg = findDialog(did);
        if (dlg && dlg->kind == DialogKind::Call) c = findCall(dlg->owner);
    }
    if (!c || c->released) {
        Call* byId = findCall(cid);
        if (byId) c = byId;
    }
    if (!c || c->released || c->byeSent) return OSIP_NOTFOUND;
    if (c->uac) {
        if (!c->finalSeen) {
            sendCancel(c);
            return OSIP_SUCCESS;
        }
        if (!c->confirmed) return OSIP_WRONG_STATE;
        sendBye(c);
        return OSIP_SUCCESS;
    }
    Tx* inv = findTx(c->inviteTid);
    if (inv && !inv->finalSent && !c->confirmed) {
        sendAnswer(inv->tid, 603, nullptr);
        return OSIP_SUCCESS;
    }
    Dialog* dlg = findDialog(c->did);
    if (dlg && !dlg->ackSeen && !dlg->pending2xx.empty()) {
        dlg->byeAfterAck = true;  // a callee may not hang up before the ACK arrived
        return OSIP_SUCCESS;
    }
    sendBye(c);
    return OSIP_SUCCESS;
}

namespace {

// A parsed copy of an SDP text, null when there is none or it does not parse. oSIP2's SDP
// parser reads past the end of the text on some malformed lines (a fuzzed media line did it):
// it gets a copy without inner NULs that ends in CRLF, with zero bytes to spare behind.
sdp_message_t* parsedSdp(const std::string& text) {
    return parseSdpText(text);
}

}  // namespace

sdp_message_t* SipCore::remoteSdp(int did) {
    Dialog* dlg = findDialog(did);
    return dlg ? parsedSdp(dlg->remoteSdp) : nullptr;
}

sdp_message_t* SipCore::localSdp(int did) {
    Dialog* dlg = findDialog(did);
    return dlg ? parsedSdp(dlg->localSdp) : nullptr;
}

int SipCore::optionsBuildRequest(osip_message_t** options, const char* to, const char* from,
                                 const char* route) {
    return buildRequest(options, "OPTIONS", to, from, route);
}

int SipCore::messageSendRequest(osip_message_t* request) {
    if (!request || !MSG_IS_REQUEST(request)) {
        if (request) osip_message_free(request);
        return OSIP_BADPARAMETER;
    }
    int tid = startClientTx(request, TxKind::Message, 0, 0);
    return tid < 0 ? OSIP_UNDEFINED_ERROR : tid;
}

void SipCore::onMessageResponse(Tx* tx, osip_message_t* resp) {
    int status = resp ? resp->status_code : 0;
    eXosip_event_type_t type = EXOSIP_MESSAGE_REQUESTFAILURE;
    if (resp) {
        if (status < 200)
            type = EXOSIP_MESSAGE_PROCEEDING;
        else if (status < 300)
            type = EXOSIP_MESSAGE_ANSWERED;
        else if (status < 400)
            type = EXOSIP_MESSAGE_REDIRECTED;
        else if (status < 500)
            type = EXOSIP_MESSAGE_REQUESTFAILURE;
        else if (status < 600)
            type = EXOSIP_MESSAGE_SERVERFAILURE;
        else
            type = EXOSIP_MESSAGE_GLOBALFAILURE;
    }
    if (resp && (status == 401 || status == 407) && retryWithCredentials(tx, resp)) return;
    emitCallEvent(type, tx->tid, 0, 0, resp, nullptr);
}

}  // namespace sipstack
