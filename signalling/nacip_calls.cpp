// The agent's calls: INVITE with the offer, the answer to a ringing call, decline, re-INVITE,
// hang-up and the complete disconnect (hang-up, un-registration, stack stopped).
#include <cstdio>
#include <cstring>

#include "nacip.h"
#include "naciptext.h"

namespace {

const char kAllow[] = "INVITE, ACK, BYE, OPTIONS, CANCEL, INFO, UPDATE, REFER, NOTIFY, MESSAGE";
const char kSubject[] = "This is a N/ACIP call";
constexpr int kOfferNotWhole = -2;  // Invite(): the offer did not fit its buffer, nothing was sent

}  // namespace

int NACIP::Connect(char**)
{
    if (Init() != 0)
        return -1;
    NacipAccount& a0 = accounts[0];
    if (a0.registerMessage != nullptr)
        return Invite() == kOfferNotWhole ? -1 : 0;
    if (a0.user[0] != 0) {
        if (StartRegistration() != 0)
            return -1;
        if (a0.registerMessage != nullptr)
            return 0;
    }
    return Invite() == kOfferNotWhole ? -1 : 0;
}

int NACIP::Invite()
{
    fidFlag = false;
    eXosip_lock(ctx);
    CopyText(lastRemoteName, sizeof lastRemoteName, callTarget);
    CopyText(lastRemoteUser, sizeof lastRemoteUser, strncmp(callTarget, "sip:", 4) == 0 ? callTarget + 4 : callTarget);
    osip_message_t* invite = nullptr;
    if (eXosip_call_build_initial_invite(ctx, &invite, callTarget, fromText, nullptr, kSubject) != 0 ||
        invite == nullptr) {
        eXosip_unlock(ctx);
        return -1;
    }
    payloadTypeInUse = -1;
    ownDirection = kMediaSends | kMediaReceives;  // our offer goes both ways
    lastDirection = 3;
    splitOffer = false;
    NewSession();
    if (!GetSDP(sdp, true)) {
        // No INVITE goes out with a cut offer; the call fails instead.
        osip_message_free(invite);
        eXosip_unlock(ctx);
        return kOfferNotWhole;
    }
    osip_message_set_body(invite, sdp, strlen(sdp));
    osip_message_set_content_type(invite, "application/sdp");
    osip_message_set_allow(invite, kAllow);
    if (optSessionExpires != 0) {
        char value[16];
        snprintf(value, sizeof value, "%d", optSessionExpires);
        osip_message_set_supported(invite, "timer");
        osip_message_set_header(invite, "Session-Expires", value);
    }
    if (accounts[0].route[0] != 0)
        osip_message_set_route(invite, accounts[0].route);
    callId = eXosip_call_send_initial_invite(ctx, invite);
    dialogId = -1;
    inCall = 1;
    eXosip_unlock(ctx);
    return 0;
}

int NACIP::sendReInvite()
{
    eXosip_lock(ctx);
    fidFlag = false;
    osip_message_t* request = nullptr;
    int rc = eXosip_call_build_request(ctx, dialogId, "INVITE", &request);
    if (rc != 0 || request == nullptr) {
        eXosip_unlock(ctx);
        return rc != 0 ? rc : -1;
    }
    // An offer that changes nothing keeps its version; one that cannot be built whole is not sent.
    if (RebuildSdp(true) < 0) {
        osip_message_free(request);
        eXosip_unlock(ctx);
        return -1;
    }
    osip_message_set_body(request, sdp, strlen(sdp));
    osip_message_set_content_type(request, "application/sdp");
    rc = eXosip_call_send_request(ctx, dialogId, request);
    eXosip_unlock(ctx);
    return rc < 0 ? rc : 0;
}

int* NACIP::TakeCall(char** remoteMediaText)
{
    if (remoteMediaText != nullptr)
        *remoteMediaText = remoteAddress;
    if (SendCallAnswer200Ok() != 0)
        return nullptr;
    return remotePorts;
}

int NACIP::SendCallAnswer200Ok()
{
    if (ctx == nullptr)
        return -1;
    eXosip_lock(ctx);
    osip_message_t* answer = nullptr;
    int rc = eXosip_call_build_answer(ctx, transactionId, 200, &answer);
    if (rc != 0 || answer == nullptr) {
        eXosip_call_send_answer(ctx, transactionId, 400, nullptr);
        eXosip_unlock(ctx);
        return rc != 0 ? rc : -1;
    }
    if (!GetSDP(sdp, false)) {
        // An answer is never sent cut: the offer is refused as one it cannot answer.
        osip_message_free(answer);
        eXosip_call_send_answer(ctx, transactionId, 488, nullptr);
        eXosip_unlock(ctx);
        inCall = 0;
        ringing = false;
        dialogId = -1;
        transactionId = -1;
        return -1;
    }
    SetSdpBody(answer, true, true);
    rc = eXosip_call_send_answer(ctx, transactionId, 200, answer);
    eXosip_unlock(ctx);
    return rc;
}

void NACIP::CallDecline()
{
    if (ctx == nullptr)
        return;
    eXosip_lock(ctx);
    AnswerCallRequest(transactionId, 603, nullptr);
    eXosip_unlock(ctx);
    inCall = 0;
    ringing = false;
    dialogId = -1;
    transactionId = -1;
}

void NACIP::CallOff()
{
    if (started == 0)
        return;
    eXosip_lock(ctx);
    int rc = eXosip_call_terminate(ctx, callId, dialogId);
    eXosip_unlock(ctx);
    inCall = 0;
    ringing = false;
    if (rc != 0)
        return;
    dialogId = -1;
    for (int i = 0; i < 40; ++i) {
        eXosip_event_t* ev = TestEventNoAction();
        if (ev == nullptr)
            continue;
        RefuseWhileHangingUp(ev);
        bool done = ev->type == EXOSIP_CALL_MESSAGE_ANSWERED;
        int status = ev->response != nullptr ? ev->response->status_code : 0;
        if (ev->type == EXOSIP_CALL_MESSAGE_REQUESTFAILURE && (status == 401 || status == 407))
            eXosip_default_action(ctx, ev);
        eXosip_event_free(ev);
        if (done)
            break;
    }
}

// The waits of a hang-up take events that the event loop never sees: a call arriving then
// would hear nothing at all, so it is refused as busy (a re-INVITE is declined).
void NACIP::RefuseWhileHangingUp(eXosip_event_t* ev)
{
    if (ev->type != EXOSIP_CALL_INVITE && ev->type != EXOSIP_CALL_REINVITE)
        return;
    eXosip_lock(ctx);
    AnswerCallRequest(ev->tid, ev->type == EXOSIP_CALL_INVITE ? 486 : 603, nullptr);
    eXosip_unlock(ctx);
}

// REGISTER with lifetime 0 for every account that registered; -1 when one cannot be built.
int NACIP::SendUnregisterAll()
{
    for (int i = 0; i < accountCount; ++i) {
        NacipAccount& a = accounts[i];
        if (a.registerMessage == nullptr)
            continue;
        osip_message_t* reg = nullptr;
        if (eXosip_register_build_register(ctx, a.registrationId, 0, &reg) != 0 || reg == nullptr)
            return -1;
        eXosip_register_send_register(ctx, a.registrationId, reg);
    }
    registrationState = 0;
    return 0;
}

int NACIP::UnregisterUnderLock()
{
    eXosip_lock(ctx);
    int rc = SendUnregisterAll();
    eXosip_unlock(ctx);
    return rc;
}

int NACIP::ConnectOff()
{
    if (started == 0)
        return 0;
    eXosip_lock(ctx);
    subs.stopOutSubscriptions(this);
    int rc = eXosip_call_terminate(ctx, callId, dialogId);
    inCall = 0;
    ringing = false;
    int flags = 0;
    bool registered = accounts[0].registerMessage != nullptr;
    if (rc == 0 && callId >= 0) {
        eXosip_unlock(ctx);
        dialogId = -1;
        flags = 1 | (registered ? 2 : 0);
    } else {
        if (SendUnregisterAll() != 0) {
            eXosip_unlock(ctx);
            return -1;
        }
        eXosip_unlock(ctx);
        dialogId = -1;
        flags = registered ? 2 : 0;
    }
    for (int i = 0; i < 60 && flags != 0; ++i) {
        eXosip_event_t* ev = TestEventNoAction();
        if (ev == nullptr)
            continue;
        int status = ev->response != nullptr ? ev->response->status_code : 0;
        RefuseWhileHangingUp(ev);
        switch (ev->type) {
        case EXOSIP_REGISTRATION_SUCCESS:
        case EXOSIP_REGISTRATION_FAILURE: {  // a refused un-registration is over too
            bool any = false;
            for (int a = 0; a < accountCount; ++a) {
                if (accounts[a].registrationId == ev->rid)
                    accounts[a].registerMessage = nullptr;
                any = any || accounts[a].registerMessage != nullptr;
            }
            if (!any)
                flags &= ~2;
            break;
        }
        case EXOSIP_CALL_MESSAGE_REQUESTFAILURE:
            if (status == 401 || status == 407) {
                eXosip_default_action(ctx, ev);
                break;
            }
            [[fallthrough]];
        case EXOSIP_CALL_MESSAGE_ANSWERED:
        case EXOSIP_CALL_REQUESTFAILURE:
        case EXOSIP_CALL_MESSAGE_SERVERFAILURE:
        case EXOSIP_CALL_MESSAGE_GLOBALFAILURE:
            // The BYE (or the CANCEL) is over, whatever its answer: a far end that lost the
            // dialog must not keep us registered.
            if ((flags & 1) != 0 && UnregisterUnderLock() != 0) {
                eXosip_event_free(ev);
                return -1;
            }
            flags &= ~1;
            break;
        default:
            break;
        }
        eXosip_event_free(ev);
    }
    // The hang-up was never answered: the un-registration still goes out before the stack stops.
    if ((flags & 1) != 0)
        UnregisterUnderLock();
    eXosip_quit(ctx);
    started = 0;
    registrationState = 0;
    for (int i = 0; i < accountCount; ++i)
        accounts[i].registerMessage = nullptr;
    callId = -1;
    return 0;
}
