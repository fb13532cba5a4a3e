// The agent's event loop: one stack event per poll, the answers sent for it, the far end's SDP
// read into the media records and the codec chosen from it.
#include <strings.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "StationFormat.h"
#include "nacip.h"
#include "naciptext.h"

namespace {

const char kAllow[] = "INVITE, ACK, BYE, OPTIONS, CANCEL, INFO, UPDATE, REFER, NOTIFY, MESSAGE";

int BitrateText(const char* text, int fallback)
{
    char copy[33];
    CopyText(copy, sizeof copy, text);
    long v = strtol(copy, nullptr, 10);
    return copy[0] != 0 && v > 0 && v < 100000000 ? static_cast<int>(v) : fallback;
}

// The SDP text after its origin line, which differs between two builds of the same description.
const char* AfterOrigin(const char* sdp) {
    const char* o = strstr(sdp, "\r\no=");
    const char* end = o != nullptr ? strstr(o + 2, "\r\n") : nullptr;
    return end != nullptr ? end : sdp;
}

bool HasSdp(osip_message_t* msg)
{
    osip_body_t* body = nullptr;
    return msg != nullptr && osip_message_get_body(msg, 0, &body) >= 0 && body != nullptr && body->length > 0;
}

}  // namespace

int NACIP::GetStatus(char* displayName, char* eventText, char* callerUser)
{
    if (started == 0)
        return -1;
    int result = 0;
    int status = -1;
    if (eventText != nullptr)
        result = TestEvent(&status, 0, eventText);
    else
        status = -1;
    if (displayName != nullptr)
        CopyText(displayName, 256, lastRemoteName);
    if (callerUser != nullptr)
        CopyText(callerUser, 256, lastRemoteUser);
    return static_cast<int>((static_cast<uint32_t>(status) & 0xFFFFu) << 16 | (static_cast<uint32_t>(result) & 0xFFFFu));
}

bool NACIP::IsCurrentDialog(eXosip_event_t* ev) const
{
    return ev->did > 0 && ev->did == dialogId;
}

void NACIP::SetSdpBody(osip_message_t* msg, bool allow, bool supported)
{
    osip_message_set_body(msg, sdp, strlen(sdp));
    if (allow)
        osip_message_set_allow(msg, kAllow);
    if (supported && optSessionExpires != 0)
        osip_message_set_supported(msg, "timer");
    osip_message_set_content_type(msg, "application/sdp");
}

// Answers a request inside or outside a call; body (optional) is our last SDP.
void NACIP::AnswerCallRequest(int tid, int status, const char* body)
{
    osip_message_t* answer = nullptr;
    if (eXosip_call_build_answer(ctx, tid, status, &answer) != 0 || answer == nullptr) {
        eXosip_call_send_answer(ctx, tid, status, nullptr);
        return;
    }
    if (body != nullptr && body[0] != 0) {
        osip_message_set_body(answer, body, strlen(body));
        osip_message_set_content_type(answer, "application/sdp");
    }
    eXosip_call_send_answer(ctx, tid, status, answer);
}

int NACIP::TestEvent(int* status, int waitMs, char* text)
{
    if (ctx == nullptr)
        return -1;
    eXosip_event_t* ev = eXosip_event_wait(ctx, 0, waitMs);
    eXosip_lock(ctx);
    subs.checkToNotify();
    eXosip_automatic_action(ctx);
    eXosip_unlock(ctx);
    if (ev == nullptr)
        return -1;
    if (text != nullptr)
        CopyText(text, 256, ev->textinfo);
    if (ev->response != nullptr && status != nullptr)
        *status = ev->response->status_code;
    int result = ev->type;
    eXosip_lock(ctx);
    switch (ev->type) {
    case EXOSIP_REGISTRATION_SUCCESS:
        result = OnRegistrationSuccess(ev);
        break;
    case EXOSIP_REGISTRATION_FAILURE:
        if (status != nullptr && *status == 404)
            registrationState = 0;
        break;
    case EXOSIP_CALL_INVITE:
        result = OnIncomingInvite(ev, status);
        break;
    case EXOSIP_CALL_REINVITE:
        result = OnReInvite(ev, status);
        break;
    case EXOSIP_CALL_ANSWERED:
        result = OnAnswered(ev, status);
        break;
    case EXOSIP_CALL_ACK:
        if (dialogId < 0 && ev->did > 0) {
            dialogId = ev->did;
        } else if (IsCurrentDialog(ev)) {
            inCall = 1;
            ringing = false;
        } else {
            result = -1;
        }
        break;
    case EXOSIP_CALL_CANCELLED:
        // The far end gave up a ringing call: a new call may ring.
        if (ringing && (ev->tid == transactionId || IsCurrentDialog(ev)))
            ForgetIncoming();
        break;
    case EXOSIP_CALL_MESSAGE_NEW:
        result = OnRequest(ev, true);
        break;
    case EXOSIP_MESSAGE_NEW:
        result = OnRequest(ev, false);
        break;
    case EXOSIP_CALL_CLOSED:
    case EXOSIP_CALL_RELEASED:
        if (IsCurrentDialog(ev) || (ringing && ev->tid == transactionId)) {
            inCall = 0;
            ringing = false;
        } else {
            result = -1;
        }
        break;
    case EXOSIP_SUBSCRIPTION_ANSWERED:
    case EXOSIP_SUBSCRIPTION_NOTIFY:
    case EXOSIP_IN_SUBSCRIPTION_NEW:
    case EXOSIP_SUBSCRIPTION_REQUESTFAILURE:
    case EXOSIP_SUBSCRIPTION_GLOBALFAILURE:
        result = OnPresenceEvent(ev);
        break;
    default:
        break;
    }
    eXosip_unlock(ctx);
    eXosip_event_free(ev);
    return result;
}

int NACIP::OnRegistrationSuccess(eXosip_event_t* ev)
{
    if (registrationState == 2)
        return 0;
    int viaFamily = family;
    osip_via_t* via = nullptr;
    if (ev->response != nullptr && osip_message_get_via(ev->response, 0, &via) >= 0 && via != nullptr &&
        via->host != nullptr)
        viaFamily = isipv4addr(via->host) ? 2 : 10;
    // The NAT check waits for the STUN server (seconds when it is silent): the stack keeps
    // answering and repeating its messages meanwhile.
    eXosip_unlock(ctx);
    CheckIP(viaFamily == 2 ? AF_INET : AF_INET6);
    eXosip_lock(ctx);
    SendOutSubscriptionRequests();
    registrationState = 2;
    return 0;
}

void NACIP::ForgetIncoming()
{
    ringing = false;
    if (inCall == 0) {
        dialogId = -1;
        transactionId = -1;
    }
}

void NACIP::TakeCaller(osip_message_t* invite)
{
    osip_from_t* from = invite != nullptr ? osip_message_get_from(invite) : nullptr;
    const char* user = from != nullptr && from->url != nullptr ? from->url->username : nullptr;
    if (user != nullptr)
        CopyText(lastRemoteUser, sizeof lastRemoteUser, user);
    // The name as the caller's user reads it, without the quotes of the header.
    UnquoteDisplayName(lastRemoteName, sizeof lastRemoteName, from != nullptr ? from->displayname : nullptr);
    if (lastRemoteName[0] == 0)
        CopyText(lastRemoteName, sizeof lastRemoteName, user != nullptr ? user : "Unknown");
}

int NACIP::OnIncomingInvite(eXosip_event_t* ev, int* status)
{
    // A call in progress, or one already ringing, stays untouched: the newcomer hears busy.
    if (inCall != 0 || ringing) {
        AnswerCallRequest(ev->tid, 486, nullptr);
        return -1;
    }
    // No call runs: the offer is judged and answered from the station's own format, not from
    // the one the last call may have taken over from its caller.
    TakeStationFormat(setup);
    sdp_message_t* remote = eXosip_get_remote_sdp(ctx, ev->did);
    RemoteAudio audio;
    int rc = ReadRemoteAudio(remote, false, &audio);
    if (remote != nullptr)
        sdp_message_free(remote);
    const bool sending = rc == 0 && (audio.split || SendsOfferedFormat(audio.direction));
    if (rc != 0 || !OfferUsable(audio, sending)) {
        // Without an offer, without audio, with audio that cannot carry sound, or offering only
        // codecs this build cannot send there is nothing to answer with: refuse it instead of
        // leaving the caller ringing for ever, or ringing into a call that sends nothing.
        RefuseOffer(ev, rc, rc == 0 ? &audio : nullptr, sending);
        if (status != nullptr)
            *status = 488;
        return 9;
    }
    transactionId = ev->tid;
    dialogId = ev->did;
    callId = ev->cid;  // the current call, so that a disconnect waits for its BYE's answer
    ringing = true;
    AnswerCallRequest(ev->tid, 180, nullptr);
    TakeCaller(ev->request);
    memcpy(jitterProfiles, audio.jitterProfiles, sizeof jitterProfiles);
    TakeOfferLayout(audio);
    ApplyRemote(audio, false);
    payloadTypeInUse = -1;  // a new call: nothing is left of the last one's payload type
    NewSession();
    ChooseMediaForOffer();
    return 2;
}

// Whether a call can take an offer: a usable medium and, where the call sends (on the line the
// far end receives on, for an offer that splits its directions), a format this build can send.
bool NACIP::OfferUsable(const RemoteAudio& offer, bool sending) const {
    if (!offer.split) return UsableMedium(offer, -1, sending, setup->encoderType);
    return UsableMedium(offer, -1, false, setup->encoderType) &&
           UsableFormats(offer.sendMedia, -1, true, setup->encoderType);
}

// A new call's origin line: an id of its own (RFC 4566 suggests a time stamp; the random part
// keeps two calls in one second apart) and version 0.
void NACIP::NewSession() {
    static std::atomic<unsigned> counter{0};
    const unsigned long seconds = static_cast<unsigned long>(time(nullptr));
    sessionId = (seconds << 8) ^ (static_cast<unsigned long>(clock()) & 0xFFFFul) ^ counter.fetch_add(1);
    sessionId &= 0x7FFFFFFFFFFFul;
    sessionVersion = 0;
}

// Builds the SDP again after a change of the call, into the agent's buffer with the version
// raised by one when it differs from the last one sent beyond its origin line: 1 then, 0 when
// it is the same, -1 when it cannot be built whole (the buffer keeps the last one).
int NACIP::RebuildSdp(bool offer) {
    std::vector<char> built(sizeof sdp);  // the SIP agent runs on the poll thread, not the audio one
    char* fresh = built.data();
    ++sessionVersion;
    if (!GetSDP(fresh, offer)) {
        --sessionVersion;
        return -1;
    }
    if (strcmp(AfterOrigin(fresh), AfterOrigin(sdp)) == 0) {
        --sessionVersion;
        return 0;
    }
    memcpy(sdp, fresh, sizeof sdp);
    return 1;
}

// Whether the answer to an offer makes the own stream take the chosen format: always when the
// far end only receives (we may send only a format it offered), with the symmetric answer mode
// (2) when it goes both ways; never when clear mode carries the own codec.
bool NACIP::SendsOfferedFormat(int direction) const {
    if (optClearmode != 0) return false;
    return direction == 2 || (direction == 3 && SymmetricChoice());
}

// The engine hands the receive format to the receiver after each offer and answer: a re-INVITE
// that keeps it leaves the record as it is.
void NACIP::TakeReceiveFormat(const SdpMedia& format) {
    if (memcmp(&receiveFormat, &format, sizeof format) != 0) receiveFormat = format;
}

// The m= lines and the direction of an offer, which the answer follows; the formats of the line
// we send on when it splits its directions.
void NACIP::TakeOfferLayout(const RemoteAudio& offer) {
    memcpy(offerLines, offer.lines, sizeof offerLines);
    offerLineCount = offer.lineCount;
    lastDirection = offer.direction;
    splitOffer = offer.split;
    memcpy(farSendMedia, offer.split ? offer.sendMedia : offer.media, sizeof farSendMedia);
}

int NACIP::OfferedAudioLines() const {
    int n = 0;
    for (int i = 0; i < offerLineCount; ++i)
        if (strcasecmp(offerLines[i].media, "audio") == 0) ++n;
    return offerLineCount > 0 ? n : 1;
}

// Whether a call both ways sends in the format it receives, chosen from the offer: always in
// the symmetric answer mode (2), and in mode 0 where its two-line answer cannot stand for the
// offer (more than one audio line: redundant streams, or lines the answer refuses).
bool NACIP::SymmetricChoice() const {
    return answerMode == 2 || (answerMode == 0 && OfferedAudioLines() > 1);
}

// 488 for an offer the call cannot take, noted for the engine owner with the caller and why:
// too many m= lines; codecs none of which this build can send (named), or none it knows at all
// (named as the offer names them); else no audio the call can use.
void NACIP::RefuseOffer(eXosip_event_t* ev, int readResult, const RemoteAudio* offer, bool sending) {
    TakeCaller(ev->request);
    refusedCodecs[0] = 0;
    refusalReason = readResult == kSdpTooManyLines ? OfferRefusal::TooManyLines : OfferRefusal::NoAudio;
    if (offer != nullptr) {
        const SdpMedia* formats = offer->split ? offer->sendMedia : offer->media;
        SdpMedia list[kNacipMaxMedia + 1];
        memcpy(list, formats, sizeof list);
        if (sending && SuitableMediaIndex(list, true, setup->encoderType) < 0)
            OfferedCodecNames(formats, setup->encoderType, refusedCodecs, sizeof refusedCodecs);
        // Nothing known at all: the offer's own names, so that the user sees what it wanted.
        memcpy(list, offer->media, sizeof list);
        if (refusedCodecs[0] == 0 && SuitableMediaIndex(list, false, setup->encoderType) < 0)
            CopyText(refusedCodecs, sizeof refusedCodecs, offer->unknownCodecs);
        if (refusedCodecs[0] != 0) refusalReason = OfferRefusal::NotSendable;
    }
    offerRefused = true;
    AnswerCallRequest(ev->tid, 488, nullptr);
}

// Takes the far end's formats, address and ports; applies the offer-only values.
void NACIP::ApplyRemote(const RemoteAudio& remote, bool keepFid)
{
    memcpy(farMedia, remote.media, sizeof farMedia);
    CopyText(remoteAddress, sizeof remoteAddress, remote.address);
    memcpy(remotePorts, remote.ports, sizeof remotePorts);
    remoteRedundantCount = 0;
    while (remoteRedundantCount + 1 < kNacipPorts && remotePorts[remoteRedundantCount + 1] != 0)
        ++remoteRedundantCount;
    if (!keepFid)
        fidFlag = remote.fid;
    if (remote.opusCbr >= 0)
        setup->opusCbr = remote.opusCbr;
    if (remote.ptime > 0)
        setup->ptime = remote.ptime;
}

// The codec choice for an incoming offer, by the far end's direction and the answer mode.
void NACIP::ChooseMediaForOffer()
{
    for (int i = 0; i < kNacipJitterProfiles; ++i) {
        const int32_t* p = jitterProfiles[i];
        if (p[0] == 0) {
            setup->latency = static_cast<uint32_t>(p[1]);
            break;
        }
        if (p[0] == 1) {
            setup->latency = static_cast<uint32_t>(abs(p[2] - p[1])) << 16 | static_cast<uint32_t>(p[1] & 0xFFFF);
            break;
        }
    }
    const int direction = lastDirection;
    // We do what the far end leaves to us: it sends, we receive, and the reverse.
    ownDirection = ((direction & kMediaSends) != 0 ? kMediaReceives : 0) |
                   ((direction & kMediaReceives) != 0 ? kMediaSends : 0);
    if (splitOffer) {
        // Each line for itself: we receive what the far end sends on one, and send on the other
        // in one of its formats (the own stream takes it for the call).
        const int received = GetSuitableMedia(false);
        const int sent = SuitableMediaIndex(farSendMedia, true, setup->encoderType);
        if (received < 0 || sent < 0) return;  // refused before
        TakeReceiveFormat(farMedia[received]);
        sendFormat = farSendMedia[sent];
        if (optClearmode != 0)
            payloadTypeInUse = sendFormat.payloadType;
        else
            FillInitWithCodec();
        FillNetInputWithCodec();
        return;
    }
    int index = GetSuitableMedia(SendsOfferedFormat(direction));
    if (index < 0) return;  // refused before: the offer's formats were checked when it arrived
    if ((ownDirection & kMediaSends) == 0) {
        // Only receiving, or neither way: the answer names the format we would receive.
        TakeReceiveFormat(farMedia[index]);
        FillNetInputWithCodec();
    } else if (ownDirection == kMediaSends) {
        // Only sending: in a format the far end offered, whatever the answer mode.
        sendFormat = farMedia[index];
        TakeReceiveFormat(sendFormat);
        if (optClearmode != 0)
            payloadTypeInUse = sendFormat.payloadType;
        else
            FillInitWithCodec();
        FillNetInputWithCodec();
    } else if (optClearmode != 0) {
        sendFormat = farMedia[index];
        TakeReceiveFormat(sendFormat);
        payloadTypeInUse = sendFormat.payloadType;
        FillNetInputWithCodec();
    } else if (SymmetricChoice()) {
        sendFormat = farMedia[index];
        TakeReceiveFormat(sendFormat);
        FillInitWithCodec();
        FillNetInputWithCodec();
    } else if (answerMode == 0) {
        TakeReceiveFormat(farMedia[index]);
        FillNetInputWithCodec();
        payloadTypeInUse = -1;
    } else if (answerMode == 1) {
        FillNetInputWithCodec();
        payloadTypeInUse = -2;
        receiveFormat.payloadType = -2;
    }
}

int NACIP::OnReInvite(eXosip_event_t* ev, int* status)
{
    if (optReinvite == 0) {
        AnswerCallRequest(ev->tid, 603, nullptr);
        return -1;
    }
    sdp_message_t* remote = eXosip_get_remote_sdp(ctx, ev->did);
    RemoteAudio audio;
    bool offered = HasSdp(ev->request);
    int rc = ReadRemoteAudio(remote, false, &audio);
    if (remote != nullptr)
        sdp_message_free(remote);
    // An offer that would move the call to a format this build cannot send is refused like one
    // without audio: the call goes on in its format.
    if (rc == 0 && offered &&
        !(audio.split ? OfferUsable(audio, true)
                      : UsableMedium(audio, receiveFormat.payloadType, SendsOfferedFormat(audio.direction),
                                     setup->encoderType)))
        rc = -1;
    if (rc != 0 && offered) {
        AnswerCallRequest(ev->tid, 488, nullptr);
        if (status != nullptr)
            *status = 488;
        return -1;
    }
    if (rc == 0) {
        CopyText(remoteAddress, sizeof remoteAddress, audio.address);
        remotePorts[0] = audio.ports[0];
        remotePorts[1] = 0;
        if (offered && audio.media[0].payloadType >= 0 && !AnswerReOffer(audio)) {
            // Never a cut answer: the offer is refused as one the call cannot take.
            AnswerCallRequest(ev->tid, 488, nullptr);
            if (status != nullptr)
                *status = 488;
            return -1;
        }
    }
    osip_message_t* answer = nullptr;
    if (eXosip_call_build_answer(ctx, ev->tid, 200, &answer) != 0 || answer == nullptr) {
        eXosip_call_send_answer(ctx, ev->tid, 500, nullptr);
        return -1;
    }
    SetSdpBody(answer, true, true);
    eXosip_call_send_answer(ctx, ev->tid, 200, answer);
    return 3;
}

namespace {

// What the engine sends and receives with, besides the receive format: a new answer that
// changes any of it sets the encoder and the receiver up again.
std::array<int32_t, 10> FormatInUse(const initlive& s, int payloadType) {
    return {s.encoderType,    s.bitrate,    s.channels,    s.networkRate, s.frameSize,
            s.farEncoderType, s.farBitrate, s.farChannels, s.farRate,     payloadType};
}

}  // namespace

// A re-INVITE's offer follows the rules of the first: the call keeps its format where the offer
// still lists what it sends and receives, and chooses again where not, or where the direction
// turned; the answer mirrors the new offer's m= lines. The answer text stays the last one built
// when nothing in it changed, else its version goes up by one. The engine owner learns of a new
// format or direction; turning the direction alone (hold and resume) keeps the format. False
// when the answer cannot be built whole.
bool NACIP::AnswerReOffer(const RemoteAudio& offer)
{
    const std::array<int32_t, 10> before = FormatInUse(*setup, payloadTypeInUse);
    const SdpMedia received = receiveFormat;
    const int direction = ownDirection;
    const SdpMedia* sendList = offer.split ? offer.sendMedia : offer.media;
    auto lists = [](const SdpMedia* list, int payloadType) {
        for (int i = 0; i < kNacipMaxMedia && list[i].payloadType != -1; ++i)
            if (list[i].payloadType == payloadType) return true;
        return false;
    };
    const bool sends = offer.split || SendsOfferedFormat(offer.direction);
    const bool listed =
        lists(offer.media, receiveFormat.payloadType) && (!sends || lists(sendList, payloadTypeInUse));
    const bool turned = offer.direction != lastDirection || offer.split != splitOffer;
    const int sentType = payloadTypeInUse;
    if (!listed) {
        memcpy(jitterProfiles, offer.jitterProfiles, sizeof jitterProfiles);
        ApplyRemote(offer, false);
        remotePorts[1] = 0;
        payloadTypeInUse = -1;
    } else if (turned) {
        memcpy(farMedia, offer.media, sizeof farMedia);
        PreferFormat(farMedia, receiveFormat.payloadType);
    }
    TakeOfferLayout(offer);
    if (listed && turned) PreferFormat(farSendMedia, sentType);
    if (!listed || turned)
        ChooseMediaForOffer();
    const bool whole = RebuildSdp(false) >= 0;
    if (FormatInUse(*setup, payloadTypeInUse) != before ||
        memcmp(&received, &receiveFormat, sizeof received) != 0)
        codecChanged = true;
    if (ownDirection != direction)
        directionChanged = true;
    return whole;
}

// Moves the format with this payload type to the front of a far end's list, so that a new
// choice keeps the call's format where it still may.
void NACIP::PreferFormat(SdpMedia* list, int payloadType) {
    int i = -1;
    for (int k = 0; k < kNacipMaxMedia && list[k].payloadType != -1; ++k)
        if (list[k].payloadType == payloadType) i = k;
    if (i <= 0)
        return;
    const SdpMedia keep = list[i];
    memmove(&list[1], &list[0], sizeof list[0] * static_cast<size_t>(i));
    list[0] = keep;
}

int NACIP::OnAnswered(eXosip_event_t* ev, int* status)
{
    if (IsCurrentDialog(ev)) {
        osip_message_t* ack = nullptr;
        if (eXosip_call_build_ack(ctx, ev->did, &ack) == 0 && ack != nullptr) {
            SetSdpBody(ack, true, true);
            eXosip_call_send_ack(ctx, ev->did, ack);
        }
        return 7;
    }
    dialogId = ev->did;
    sdp_message_t* remote = eXosip_get_remote_sdp(ctx, ev->did);
    RemoteAudio audio;
    int rc = ReadRemoteAudio(remote, true, &audio);
    if (remote != nullptr)
        sdp_message_free(remote);
    if (rc != 0 || !UsableMedium(audio, -1)) {
        if (status != nullptr)
            *status = 400;
        // Acknowledge, then hang up: the call cannot carry audio.
        osip_message_t* ack = nullptr;
        if (eXosip_call_build_ack(ctx, ev->did, &ack) == 0 && ack != nullptr)
            eXosip_call_send_ack(ctx, ev->did, ack);
        eXosip_call_terminate(ctx, callId, ev->did);
        inCall = 0;
        dialogId = -1;
        return 9;
    }
    ApplyRemote(audio, true);
    const int index = GetSuitableMedia();
    if (index >= 0) receiveFormat = farMedia[index];
    FillNetInputWithCodec();
    // We send where the answer receives and receive where it sends (each on its own line when
    // it answers an offer that splits them); a line refused with port 0 carries nothing.
    ownDirection = ((audio.direction & kMediaSends) != 0 ? kMediaReceives : 0) |
                   ((audio.direction & kMediaReceives) != 0 ? kMediaSends : 0);
    if (strcmp(remoteAddress, "0.0.0.0") == 0)
        CopyText(remoteAddress, sizeof remoteAddress, sipDomain);
    osip_message_t* ack = nullptr;
    if (eXosip_call_build_ack(ctx, ev->did, &ack) == 0 && ack != nullptr)
        eXosip_call_send_ack(ctx, ev->did, ack);
    return 7;
}

// OPTIONS and UPDATE are answered 200 (an UPDATE carrying an offer gets our SDP back);
// every other request gets an answer too, so that no far end waits for one in vain.
int NACIP::OnRequest(eXosip_event_t* ev, bool inCallRequest)
{
    osip_message_t* req = ev->request;
    const char* method = req != nullptr && req->sip_method != nullptr ? req->sip_method : "";
    if (strcasecmp(method, "OPTIONS") == 0) {
        if (inCallRequest)
            AnswerCallRequest(ev->tid, 200, nullptr);
        else
            eXosip_options_send_answer(ctx, ev->tid, 200, nullptr);
    } else if (strcasecmp(method, "UPDATE") == 0) {
        AnswerCallRequest(ev->tid, 200, HasSdp(req) ? sdp : nullptr);
    } else if (strcasecmp(method, "NOTIFY") == 0 || strcasecmp(method, "INFO") == 0) {
        AnswerCallRequest(ev->tid, 200, nullptr);
    } else {
        AnswerCallRequest(ev->tid, 501, nullptr);
    }
    return ev->type;
}

int NACIP::GetSuitableMedia(bool sending) {
    return SuitableMediaIndex(farMedia, sending, setup->encoderType);
}

int NACIP::findsdpmedia(int payloadType)
{
    for (int i = 0; i < kNacipMaxMedia && farMedia[i].payloadType != -1; ++i)
        if (farMedia[i].payloadType == payloadType)
            return i;
    return -1;
}

void NACIP::FillNetInputWithCodec()
{
    const SdpMedia& r = receiveFormat;
    const char* n = r.name;
    const int type = MediumEncoderType(r, setup->encoderType);
    setup->farRate = r.rate;
    setup->farChannels = r.channels;
    if (type < 0) return;
    setup->farEncoderType = type;
    if (strcasecmp(n, "clearmode") == 0) {
        setup->farRate = type == ENC_G722                           ? 16000
                         : type == ENC_G711_A || type == ENC_G711_U ? 8000
                                                                    : setup->networkRate;
        setup->farChannels = setup->channels;
        setup->farBitrate = setup->bitrate;
    } else if (strcasecmp(n, "opus") == 0) {
        setup->farBitrate = BitrateText(r.bitrate, 64000);
    } else if (strcasecmp(n, "L16") == 0 || strcasecmp(n, "L24") == 0) {
        setup->farBitrate = r.channels * r.rate * (strcasecmp(n, "L16") == 0 ? 16 : 24);
    } else if (type == ENC_G722 || type == ENC_G711_A || type == ENC_G711_U) {
        setup->farRate = type == ENC_G722 ? 16000 : 8000;
        setup->farChannels = 1;
        setup->farBitrate = 64000;
    } else {
        // mpeg4-generic, the ULCC family and MPA: their bitrate text when there is one.
        setup->farBitrate = BitrateText(r.bitrate, setup->farBitrate);
    }
}

void NACIP::FillInitWithCodec()
{
    const SdpMedia& s = sendFormat;
    const char* n = s.name;
    const int type = MediumEncoderType(s, setup->encoderType);
    if (type < 0 || strcasecmp(n, "clearmode") == 0) return;
    setup->encoderType = type;
    // The answer names the far end's payload type for the format it takes over.
    payloadTypeInUse = s.payloadType;
    if (type == ENC_G722 || type == ENC_G711_A || type == ENC_G711_U) {
        setup->bitrate = 64000;
        setup->channels = 1;
        // The codec runs at its own rate on the wire; the engine feeds it at 48000, the one rate
        // its encoder takes (a rate left by the station or a call, 44100 say, would not open).
        setup->networkRate = 48000;
        return;
    }
    setup->channels = s.channels;
    setup->networkRate = s.rate;
    if (strcasecmp(n, "mpeg4-generic") == 0) {
        if (type != ENC_AAC_LC && type != ENC_AAC_HE && type != ENC_AAC_HEV2) {
            setup->frameSize = atoi(s.constantDuration);
            if (setup->statusText != nullptr) CopyText(setup->statusText, 32, s.config);
        }
        setup->bitrate = BitrateText(s.bitrate, setup->bitrate);
    } else if (strcasecmp(n, "opus") == 0) {
        setup->bitrate = BitrateText(s.bitrate, 64000);
    } else if (strcasecmp(n, "L16") == 0 || strcasecmp(n, "L24") == 0) {
        setup->bitrate = s.channels * s.rate * (strcasecmp(n, "L16") == 0 ? 16 : 24);
    } else if (strcasecmp(n, "MPA") == 0) {
        setup->bitrate = BitrateText(s.bitrate, setup->bitrate);
    } else {
        setup->bitrate = BitrateText(s.bitrate, 64000);  // the ULCC family
    }
}

eXosip_event_t* NACIP::TestEventNoAction()
{
    if (ctx == nullptr)
        return nullptr;
    eXosip_event_t* ev = eXosip_event_wait(ctx, 0, 50);
    eXosip_lock(ctx);
    eXosip_automatic_action(ctx);
    eXosip_unlock(ctx);
    return ev;
}
