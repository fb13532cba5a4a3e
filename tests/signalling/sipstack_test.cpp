// The SIP stack against itself and against hand-written messages on loopback: call set-up,
// re-INVITE, hang-up, CANCEL, unknown dialogs and requests nobody answers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "SipTestHelpers.h"
#include "TestSupport.h"

using namespace siptest;

namespace {

// A TCP port on 127.0.0.1 where nothing listens (bound a moment ago and closed).
int vesktest_closed_port() {
    return vesktest::freeTcpPort();
}

const char* kOfferSdp =
    "v=0\r\no=alice 1 0 IN IP4 127.0.0.1\r\ns=test\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
    "m=audio 5004 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendrecv\r\n";
const char* kAnswerSdp =
    "v=0\r\no=bob 2 0 IN IP4 127.0.0.1\r\ns=test\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
    "m=audio 6004 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendrecv\r\n";

void setSdp(osip_message_t* msg, const char* sdp) {
    osip_message_set_body(msg, sdp, strlen(sdp));
    osip_message_set_content_type(msg, "application/sdp");
}

// Places a call from a to b and brings it up to the ACK; returns the ids through the pointers.
void establish(Stack& a, Stack& b, int* aDid, int* aCid, int* bDid, int* bCid) {
    osip_message_t* invite = nullptr;
    ASSERT_EQ(0, eXosip_call_build_initial_invite(a.ctx, &invite, b.uri("bob").c_str(),
                                                  a.uri("alice").c_str(), nullptr, "test call"));
    setSdp(invite, kOfferSdp);
    eXosip_lock(a.ctx);
    *aCid = eXosip_call_send_initial_invite(a.ctx, invite);
    eXosip_unlock(a.ctx);
    ASSERT_GT(*aCid, 0);

    eXosip_event_t* in = waitFor(b.ctx, EXOSIP_CALL_INVITE, 3000);
    ASSERT_NE(nullptr, in);
    *bDid = in->did;
    *bCid = in->cid;
    EXPECT_EQ(kOfferSdp, bodyOf(in->request));
    sdp_message_t* remote = eXosip_get_remote_sdp(b.ctx, in->did);
    ASSERT_NE(nullptr, remote);
    ASSERT_NE(nullptr, eXosip_get_audio_media(remote));
    EXPECT_STREQ("5004", eXosip_get_audio_media(remote)->m_port);
    ASSERT_NE(nullptr, eXosip_get_audio_connection(remote));
    EXPECT_STREQ("127.0.0.1", eXosip_get_audio_connection(remote)->c_addr);
    sdp_message_free(remote);
    int tid = in->tid;
    eXosip_event_free(in);
    EXPECT_EQ(0, eXosip_call_send_answer(b.ctx, tid, 180, nullptr));
    osip_message_t* ok = nullptr;
    ASSERT_EQ(0, eXosip_call_build_answer(b.ctx, tid, 200, &ok));
    setSdp(ok, kAnswerSdp);
    ASSERT_EQ(0, eXosip_call_send_answer(b.ctx, tid, 200, ok));

    std::vector<int> seen;
    eXosip_event_t* answered = waitFor(a.ctx, EXOSIP_CALL_ANSWERED, 3000, &seen);
    ASSERT_NE(nullptr, answered);
    EXPECT_EQ(kAnswerSdp, bodyOf(answered->response));
    EXPECT_NE(std::find(seen.begin(), seen.end(), EXOSIP_CALL_RINGING), seen.end());
    *aDid = answered->did;
    osip_message_t* ack = nullptr;
    ASSERT_EQ(0, eXosip_call_build_ack(a.ctx, answered->tid, &ack));
    ASSERT_EQ(0, eXosip_call_send_ack(a.ctx, answered->did, ack));
    eXosip_event_free(answered);
    eXosip_event_t* acked = waitFor(b.ctx, EXOSIP_CALL_ACK, 3000);
    ASSERT_NE(nullptr, acked);
    EXPECT_EQ(*bDid, acked->did);
    eXosip_event_free(acked);
}

struct Transport {
    const char* name;
    int protocol;
    int family;
};

class SipStackCall : public ::testing::TestWithParam<Transport> {};

TEST_P(SipStackCall, SetUpReinviteAndHangUpFromEitherSide) {
    for (bool calleeHangsUp : {false, true}) {
        SCOPED_TRACE(calleeHangsUp ? "callee hangs up" : "caller hangs up");
        Stack a(GetParam().protocol, GetParam().family), b(GetParam().protocol, GetParam().family);
        ASSERT_GT(a.port, 0);
        ASSERT_GT(b.port, 0);
        int aDid = 0, aCid = 0, bDid = 0, bCid = 0;
        establish(a, b, &aDid, &aCid, &bDid, &bCid);
        if (HasFatalFailure()) return;

        // re-INVITE from the caller with a new offer.
        osip_message_t* re = nullptr;
        ASSERT_EQ(0, eXosip_call_build_request(a.ctx, aDid, "INVITE", &re));
        setSdp(re, kOfferSdp);
        ASSERT_GT(eXosip_call_send_request(a.ctx, aDid, re), 0);
        eXosip_event_t* reinv = waitFor(b.ctx, EXOSIP_CALL_REINVITE, 3000);
        ASSERT_NE(nullptr, reinv);
        EXPECT_EQ(bDid, reinv->did);
        osip_message_t* ok = nullptr;
        ASSERT_EQ(0, eXosip_call_build_answer(b.ctx, reinv->tid, 200, &ok));
        setSdp(ok, kAnswerSdp);
        ASSERT_EQ(0, eXosip_call_send_answer(b.ctx, reinv->tid, 200, ok));
        eXosip_event_free(reinv);
        eXosip_event_t* reok = waitFor(a.ctx, EXOSIP_CALL_ANSWERED, 3000);
        ASSERT_NE(nullptr, reok);
        EXPECT_EQ(aDid, reok->did);
        osip_message_t* ack = nullptr;
        ASSERT_EQ(0, eXosip_call_build_ack(a.ctx, reok->did, &ack));
        ASSERT_EQ(0, eXosip_call_send_ack(a.ctx, reok->did, ack));
        eXosip_event_free(reok);
        eXosip_event_t* reack = waitFor(b.ctx, EXOSIP_CALL_ACK, 3000);
        ASSERT_NE(nullptr, reack);
        eXosip_event_free(reack);

        // A request within the call from the callee, answered by the caller's application.
        osip_message_t* info = nullptr;
        ASSERT_EQ(0, eXosip_call_build_request(b.ctx, bDid, "INFO", &info));
        osip_message_set_body(info, "Signal=1", 8);
        osip_message_set_content_type(info, "application/dtmf-relay");
        ASSERT_GT(eXosip_call_send_request(b.ctx, bDid, info), 0);
        eXosip_event_t* infoIn = waitFor(a.ctx, EXOSIP_CALL_MESSAGE_NEW, 3000);
        ASSERT_NE(nullptr, infoIn);
        EXPECT_EQ(aDid, infoIn->did);
        EXPECT_EQ("Signal=1", bodyOf(infoIn->request));
        osip_message_t* infoOk = nullptr;
        ASSERT_EQ(0, eXosip_call_build_answer(a.ctx, infoIn->tid, 200, &infoOk));
        ASSERT_EQ(0, eXosip_call_send_answer(a.ctx, infoIn->tid, 200, infoOk));
        eXosip_event_free(infoIn);
        eXosip_event_t* infoDone = waitFor(b.ctx, EXOSIP_CALL_MESSAGE_ANSWERED, 3000);
        ASSERT_NE(nullptr, infoDone);
        EXPECT_EQ(200, infoDone->response->status_code);
        eXosip_event_free(infoDone);

        Stack& hanger = calleeHangsUp ? b : a;
        Stack& other = calleeHangsUp ? a : b;
        ASSERT_EQ(
            0, eXosip_call_terminate(hanger.ctx, calleeHangsUp ? bCid : aCid, calleeHangsUp ? bDid : aDid));
        eXosip_event_t* closed = waitFor(other.ctx, EXOSIP_CALL_CLOSED, 3000);
        ASSERT_NE(nullptr, closed);
        eXosip_event_free(closed);
        eXosip_event_t* byeOk = waitFor(hanger.ctx, EXOSIP_CALL_MESSAGE_ANSWERED, 3000);
        ASSERT_NE(nullptr, byeOk);
        EXPECT_EQ(200, byeOk->response->status_code);
        eXosip_event_free(byeOk);
        eXosip_event_t* released = waitFor(hanger.ctx, EXOSIP_CALL_RELEASED, 3000);
        ASSERT_NE(nullptr, released);
        eXosip_event_free(released);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transports, SipStackCall,
    ::testing::Values(Transport{"Udp4", IPPROTO_UDP, AF_INET}, Transport{"Tcp4", IPPROTO_TCP, AF_INET},
                      Transport{"Udp6", IPPROTO_UDP, AF_INET6}, Transport{"Tcp6", IPPROTO_TCP, AF_INET6}),
    [](const ::testing::TestParamInfo<Transport>& info) { return std::string(info.param.name); });

TEST(SipStack, TerminateOfUnansweredInviteCancelsIt) {
    Stack a, b;
    osip_message_t* invite = nullptr;
    ASSERT_EQ(0, eXosip_call_build_initial_invite(a.ctx, &invite, b.uri("bob").c_str(),
                                                  a.uri("alice").c_str(), nullptr, nullptr));
    setSdp(invite, kOfferSdp);
    int cid = eXosip_call_send_initial_invite(a.ctx, invite);
    ASSERT_GT(cid, 0);
    eXosip_event_t* in = waitFor(b.ctx, EXOSIP_CALL_INVITE, 3000);
    ASSERT_NE(nullptr, in);
    int tid = in->tid;
    eXosip_event_free(in);
    EXPECT_EQ(0, eXosip_call_send_answer(b.ctx, tid, 180, nullptr));
    eXosip_event_t* ringing = waitFor(a.ctx, EXOSIP_CALL_RINGING, 3000);
    ASSERT_NE(nullptr, ringing);
    eXosip_event_free(ringing);
    ASSERT_EQ(0, eXosip_call_terminate(a.ctx, cid, 0));
    eXosip_event_t* cancelled = waitFor(b.ctx, EXOSIP_CALL_CANCELLED, 3000);
    ASSERT_NE(nullptr, cancelled);
    eXosip_event_free(cancelled);
    eXosip_event_t* failed = waitFor(a.ctx, EXOSIP_CALL_REQUESTFAILURE, 3000);
    ASSERT_NE(nullptr, failed);
    EXPECT_EQ(487, failed->response->status_code);
    eXosip_event_free(failed);
    // The callee can no longer answer the cancelled INVITE.
    EXPECT_NE(0, eXosip_call_send_answer(b.ctx, tid, 200, nullptr));
}

TEST(SipStack, TerminateBeforeAnyAnswerCancelsOnceTheFirstProvisionalArrives) {
    Stack a, b;
    osip_message_t* invite = nullptr;
    ASSERT_EQ(0, eXosip_call_build_initial_invite(a.ctx, &invite, b.uri("bob").c_str(),
                                                  a.uri("alice").c_str(), nullptr, nullptr));
    eXosip_lock(a.ctx);  // terminate before the callee's 100 Trying can arrive
    int cid = eXosip_call_send_initial_invite(a.ctx, invite);
    ASSERT_GT(cid, 0);
    ASSERT_EQ(0, eXosip_call_terminate(a.ctx, cid, 0));
    eXosip_unlock(a.ctx);
    eXosip_event_t* cancelled = waitFor(b.ctx, EXOSIP_CALL_CANCELLED, 3000);
    ASSERT_NE(nullptr, cancelled);
    eXosip_event_free(cancelled);
    eXosip_event_t* released = waitFor(a.ctx, EXOSIP_CALL_RELEASED, 3000);
    ASSERT_NE(nullptr, released);
    EXPECT_EQ(cid, released->cid);
    eXosip_event_free(released);
}

TEST(SipStack, DeclinedCallReportsTheStatusAndReleases) {
    Stack a, b;
    osip_message_t* invite = nullptr;
    ASSERT_EQ(0, eXosip_call_build_initial_invite(a.ctx, &invite, b.uri("bob").c_str(),
                                                  a.uri("alice").c_str(), nullptr, nullptr));
    setSdp(invite, kOfferSdp);
    ASSERT_GT(eXosip_call_send_initial_invite(a.ctx, invite), 0);
    eXosip_event_t* in = waitFor(b.ctx, EXOSIP_CALL_INVITE, 3000);
    ASSERT_NE(nullptr, in);
    EXPECT_EQ(0, eXosip_call_send_answer(b.ctx, in->tid, 603, nullptr));
    eXosip_event_free(in);
    eXosip_event_t* failed = waitFor(a.ctx, EXOSIP_CALL_GLOBALFAILURE, 3000);
    ASSERT_NE(nullptr, failed);
    EXPECT_EQ(603, failed->response->status_code);
    eXosip_event_free(failed);
    eXosip_event_t* released = waitFor(a.ctx, EXOSIP_CALL_RELEASED, 3000);
    ASSERT_NE(nullptr, released);
    eXosip_event_free(released);
}

// Hand-written requests and the answer the stack must give.
struct RawCase {
    const char* name;
    const char* request;  // %PORT% is the stack's port, %ME% the raw socket's port
    const char* expectedStatus;
    bool answeredByApplication;
};

std::string fill(std::string text, int port, int me) {
    for (size_t p; (p = text.find("%PORT%")) != std::string::npos;) text.replace(p, 6, std::to_string(port));
    for (size_t p; (p = text.find("%ME%")) != std::string::npos;) text.replace(p, 4, std::to_string(me));
    return text;
}

TEST(SipStack, RequestsNobodyHandlesStillGetAnAnswer) {
    const RawCase cases[] = {
        {"BYE of an unknown dialog",
         "BYE sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKbye1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>;tag=2\r\nCall-ID: nodialog1\r\n"
         "CSeq: 2 BYE\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         "SIP/2.0 481", false},
        {"INFO in an unknown dialog",
         "INFO sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKinfo1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>;tag=9\r\nCall-ID: nodialog2\r\n"
         "CSeq: 5 INFO\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         "SIP/2.0 481", false},
        {"CANCEL without its INVITE",
         "CANCEL sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKcan1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: nodialog3\r\n"
         "CSeq: 1 CANCEL\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         "SIP/2.0 481", false},
        {"OPTIONS the application frees unanswered",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKopt1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: opt1\r\n"
         "CSeq: 1 OPTIONS\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         "SIP/2.0 200", true},
        {"MESSAGE the application frees unanswered",
         "MESSAGE sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKmsg1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: msg1\r\n"
         "CSeq: 1 MESSAGE\r\nMax-Forwards: 70\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nhi",
         "SIP/2.0 501", true},
        {"SUBSCRIBE the application frees unanswered",
         "SUBSCRIBE sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKsub1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: sub1\r\nEvent: presence\r\n"
         "CSeq: 1 SUBSCRIBE\r\nMax-Forwards: 70\r\nContact: <sip:a@127.0.0.1:%ME%>\r\nContent-Length: "
         "0\r\n\r\n",
         "SIP/2.0 489", true},
        {"unsupported URI scheme",
         "OPTIONS mailto:x@example.com SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKsch1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: sch1\r\n"
         "CSeq: 1 OPTIONS\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         "SIP/2.0 416", false},
        {"required extension we lack",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKreq1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: req1\r\nRequire: "
         "nothingsupportsthis\r\n"
         "CSeq: 1 OPTIONS\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         "SIP/2.0 420", false},
        {"INVITE with a body that is not SDP",
         "INVITE sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKinv1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: inv1\r\nContact: "
         "<sip:a@127.0.0.1:%ME%>\r\n"
         "CSeq: 1 INVITE\r\nMax-Forwards: 70\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\nabcd",
         "SIP/2.0 415", false},
    };
    Stack s;
    ASSERT_GT(s.port, 0);
    RawUdp peer;
    for (const RawCase& c : cases) {
        SCOPED_TRACE(c.name);
        peer.sendTo(s.port, fill(c.request, s.port, peer.port));
        if (c.answeredByApplication) {
            // The application takes the event and releases it without answering.
            eXosip_event_t* ev = nullptr;
            for (int i = 0; i < 40 && !ev; ++i) ev = eXosip_event_wait(s.ctx, 0, 50);
            ASSERT_NE(nullptr, ev);
            eXosip_event_free(ev);
        }
        std::string answer = peer.receiveStarting("SIP/2.0 ", 2000);
        while (answer.compare(0, 11, "SIP/2.0 100") == 0) answer = peer.receiveStarting("SIP/2.0 ", 2000);
        EXPECT_EQ(c.expectedStatus, answer.substr(0, 11)) << answer;
    }
}

TEST(SipStack, SecureTransportAndBadArgumentsFail) {
    eXosip_t* ctx = eXosip_malloc();
    ASSERT_EQ(0, eXosip_init(ctx));
    EXPECT_NE(0, eXosip_listen_addr(ctx, IPPROTO_TCP, "127.0.0.1", 0, AF_INET, 1));
    EXPECT_NE(0, eXosip_listen_addr(ctx, IPPROTO_UDP, "not an address", 0, AF_INET, 0));
    EXPECT_EQ(-1, eXosip_get_listen_port(ctx));
    osip_message_t* msg = nullptr;
    EXPECT_NE(0, eXosip_call_build_initial_invite(ctx, &msg, "", "sip:a@b", nullptr, nullptr));
    EXPECT_NE(0, eXosip_call_build_initial_invite(ctx, &msg, "<<<", "sip:a@b", nullptr, nullptr));
    // Texts from outside (a station's server text) cannot smuggle headers in.
    const char* injected = "sip:studio@192.0.2.1\r\nX-Injected: 1";
    EXPECT_NE(0, eXosip_call_build_initial_invite(ctx, &msg, injected, "sip:a@b", nullptr, nullptr));
    EXPECT_NE(0, eXosip_call_build_initial_invite(ctx, &msg, "sip:x@y", injected, nullptr, nullptr));
    EXPECT_NE(0, eXosip_call_build_initial_invite(ctx, &msg, "sip:x@y", "sip:a@b", injected, nullptr));
    EXPECT_NE(0, eXosip_call_build_initial_invite(ctx, &msg, "sip:x@y", "sip:a@b", nullptr, "a\nb: c"));
    EXPECT_GT(0, eXosip_register_build_initial_register(ctx, "sip:a@b", injected, nullptr, 60, &msg));
    EXPECT_NE(0, eXosip_subscription_build_initial_subscribe(ctx, &msg, injected, "sip:a@b", nullptr,
                                                             "presence", 60));
    EXPECT_NE(0, eXosip_subscription_build_initial_subscribe(ctx, &msg, "sip:x@y", "sip:a@b", nullptr,
                                                             "presence\r\nX: 1", 60));
    EXPECT_EQ(nullptr, msg);
    EXPECT_NE(0, eXosip_call_terminate(ctx, 12345, 678));
    EXPECT_NE(0, eXosip_call_send_answer(ctx, 999, 200, nullptr));
    EXPECT_EQ(nullptr, eXosip_get_remote_sdp(ctx, 42));
    char ip[64];
    EXPECT_EQ(0, eXosip_guess_localip(ctx, AF_INET, ip, sizeof ip));
    EXPECT_NE('\0', ip[0]);
    eXosip_free(ctx);
    // A started, listening context quit and then released with osip_free, as the agent does.
    eXosip_t* agent = eXosip_malloc();
    ASSERT_EQ(0, eXosip_init(agent));
    int zero = 0;
    EXPECT_EQ(0, eXosip_set_option(agent, EXOSIP_OPT_SET_TLS_VERIFY_CERTIFICATE, &zero));
    EXPECT_EQ(0, eXosip_listen_addr(agent, IPPROTO_UDP, "127.0.0.1", 0, AF_INET, 0));
    eXosip_quit(agent);
    osip_free(agent);
    // Calls on a context that was never started fail cleanly.
    eXosip_t* idle = eXosip_malloc();
    EXPECT_EQ(nullptr, eXosip_event_wait(idle, 0, 10));
    EXPECT_NE(0, eXosip_lock(idle));
    eXosip_free(idle);
}

}  // namespace

namespace {

// A response to a raw request: Via, From, To (with tag), Call-ID and CSeq copied.
std::string rawAnswer(const std::string& req, const std::string& status, const std::string& extra) {
    return "SIP/2.0 " + status + "\r\nVia: " + rawHeader(req, "Via") + "\r\nFrom: " + rawHeader(req, "From") +
           "\r\nTo: " + rawHeader(req, "To") + ";tag=rawtag\r\nCall-ID: " + rawHeader(req, "Call-ID") +
           "\r\nCSeq: " + rawHeader(req, "CSeq") + "\r\n" + extra + "Content-Length: 0\r\n\r\n";
}

// Places a call from the stack to the raw socket and returns the INVITE as it arrived.
std::string inviteRaw(Stack& s, RawUdp& far) {
    osip_message_t* invite = nullptr;
    std::string to = "sip:bob@127.0.0.1:" + std::to_string(far.port);
    if (eXosip_call_build_initial_invite(s.ctx, &invite, to.c_str(), s.uri("alice").c_str(), nullptr,
                                         nullptr) != 0)
        return std::string();
    if (eXosip_call_send_initial_invite(s.ctx, invite) <= 0) return std::string();
    return far.receiveStarting("INVITE ", 3000);
}

TEST(SipStackRaw, AckIsRepeatedForARepeated2xxAndContactIsMasqueraded) {
    Stack s;
    eXosip_masquerade_contact(s.ctx, "198.51.100.7", 5070);
    ASSERT_EQ(0, eXosip_set_option(s.ctx, EXOSIP_OPT_SET_DEFAULT_CONTACT_DISPLAYNAME, "\"Studio A\""));
    // A display name that would break the header is refused.
    EXPECT_NE(0, eXosip_set_option(s.ctx, EXOSIP_OPT_SET_DEFAULT_CONTACT_DISPLAYNAME, "x\r\nVia: evil"));
    RawUdp far;
    std::string inv = inviteRaw(s, far);
    ASSERT_FALSE(inv.empty());
    EXPECT_EQ("\"Studio A\" <sip:alice@198.51.100.7:5070>", rawHeader(inv, "Contact")) << inv;
    std::string ok =
        rawAnswer(inv, "200 OK", "Contact: <sip:bob@127.0.0.1:" + std::to_string(far.port) + ">\r\n");
    far.sendTo(s.port, ok);
    eXosip_event_t* answered = waitFor(s.ctx, EXOSIP_CALL_ANSWERED, 3000);
    ASSERT_NE(nullptr, answered);
    osip_message_t* ack = nullptr;
    ASSERT_EQ(0, eXosip_call_build_ack(s.ctx, answered->tid, &ack));
    ASSERT_EQ(0, eXosip_call_send_ack(s.ctx, answered->did, ack));
    eXosip_event_free(answered);
    std::string first = far.receiveStarting("ACK ", 2000);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(rawHeader(inv, "CSeq").substr(0, rawHeader(inv, "CSeq").find(' ')) + " ACK",
              rawHeader(first, "CSeq"));
    // The 2xx comes again (our ACK was lost, as far as the far end knows): the same ACK again.
    far.sendTo(s.port, ok);
    std::string again = far.receiveStarting("ACK ", 2000);
    EXPECT_EQ(first, again);
}

TEST(SipStackRaw, ARepeated2xxTheApplicationLeftUnacknowledgedIsAcknowledged) {
    Stack s;
    RawUdp far;
    std::string inv = inviteRaw(s, far);
    ASSERT_FALSE(inv.empty());
    std::string ok =
        rawAnswer(inv, "200 OK", "Contact: <sip:bob@127.0.0.1:" + std::to_string(far.port) + ">\r\n");
    far.sendTo(s.port, ok);
    eXosip_event_t* answered = waitFor(s.ctx, EXOSIP_CALL_ANSWERED, 3000);
    ASSERT_NE(nullptr, answered);
    eXosip_event_free(answered);  // no ACK from the application
    EXPECT_TRUE(far.receiveStarting("ACK ", 300).empty());
    far.sendTo(s.port, ok);
    std::string ack = far.receiveStarting("ACK ", 2000);
    ASSERT_FALSE(ack.empty());
    EXPECT_NE(std::string::npos, rawHeader(ack, "To").find("tag=rawtag"));
}

TEST(SipStackRaw, AFailureAnswerIsAcknowledgedInItsTransaction) {
    Stack s;
    RawUdp far;
    std::string inv = inviteRaw(s, far);
    ASSERT_FALSE(inv.empty());
    far.sendTo(s.port, rawAnswer(inv, "486 Busy Here", ""));
    std::string ack = far.receiveStarting("ACK ", 2000);
    ASSERT_FALSE(ack.empty());
    EXPECT_EQ(rawHeader(inv, "Via"), rawHeader(ack, "Via"));  // same branch: the INVITE's transaction
    EXPECT_NE(std::string::npos, rawHeader(ack, "To").find("tag=rawtag"));
    eXosip_event_t* failed = waitFor(s.ctx, EXOSIP_CALL_REQUESTFAILURE, 2000);
    ASSERT_NE(nullptr, failed);
    EXPECT_EQ(486, failed->response->status_code);
    eXosip_event_free(failed);
}

TEST(SipStackRaw, A2xxIsRepeatedUntilTheAckArrives) {
    Stack s;
    RawUdp far;
    std::string invite = fill(
        "INVITE sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKrtx1\r\n"
        "From: <sip:a@127.0.0.1>;tag=far1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: rtx1\r\nCSeq: 7 INVITE\r\n"
        "Contact: <sip:a@127.0.0.1:%ME%>\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
        s.port, far.port);
    far.sendTo(s.port, invite);
    EXPECT_FALSE(far.receiveStarting("SIP/2.0 100", 2000).empty());
    eXosip_event_t* in = waitFor(s.ctx, EXOSIP_CALL_INVITE, 3000);
    ASSERT_NE(nullptr, in);
    ASSERT_EQ(0, eXosip_call_send_answer(s.ctx, in->tid, 200, nullptr));
    eXosip_event_free(in);
    std::string ok1 = far.receiveStarting("SIP/2.0 200", 2000);
    ASSERT_FALSE(ok1.empty());
    std::string ok2 = far.receiveStarting("SIP/2.0 200", 2000);
    ASSERT_FALSE(ok2.empty()) << "no retransmission of the 2xx";
    EXPECT_EQ(rawHeader(ok1, "To"), rawHeader(ok2, "To"));
    std::string ack = fill(
        "ACK sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKrtx2\r\n"
        "From: <sip:a@127.0.0.1>;tag=far1\r\nTo: " +
            rawHeader(ok1, "To") +
            "\r\nCall-ID: rtx1\r\nCSeq: 7 ACK\r\n"
            "Max-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
        s.port, far.port);
    far.sendTo(s.port, ack);
    eXosip_event_t* acked = waitFor(s.ctx, EXOSIP_CALL_ACK, 2000);
    ASSERT_NE(nullptr, acked);
    eXosip_event_free(acked);
    EXPECT_TRUE(far.receiveStarting("SIP/2.0 200", 1500).empty()) << "2xx repeated after the ACK";
}

TEST(SipStackRaw, RegistrationToAClosedPortFailsWithoutAnswer) {
    Stack s(IPPROTO_TCP);
    int closedPort = vesktest_closed_port();
    std::string from = "<sip:alice@127.0.0.1>";
    std::string proxy = "sip:127.0.0.1:" + std::to_string(closedPort) + ";transport=tcp";
    osip_message_t* reg = nullptr;
    int rid = eXosip_register_build_initial_register(s.ctx, from.c_str(), proxy.c_str(), nullptr, 60, &reg);
    ASSERT_GT(rid, 0);
    ASSERT_EQ(0, eXosip_register_send_register(s.ctx, rid, reg));
    eXosip_event_t* failed = waitFor(s.ctx, EXOSIP_REGISTRATION_FAILURE, 5000);
    ASSERT_NE(nullptr, failed);
    EXPECT_EQ(rid, failed->rid);
    EXPECT_EQ(nullptr, failed->response);
    eXosip_event_free(failed);
}

}  // namespace

namespace {

TEST(SipStackRaw, RegisteredStackSendsCrlfKeepAlivesToItsRegistrar) {
    Stack s;
    int every = 100;
    ASSERT_EQ(0, eXosip_set_option(s.ctx, EXOSIP_OPT_UDP_KEEP_ALIVE, &every));
    RawUdp registrar;
    std::string proxy = "sip:127.0.0.1:" + std::to_string(registrar.port);
    osip_message_t* reg = nullptr;
    int rid = eXosip_register_build_initial_register(s.ctx, "<sip:alice@127.0.0.1>", proxy.c_str(), nullptr,
                                                     60, &reg);
    ASSERT_GT(rid, 0);
    ASSERT_EQ(0, eXosip_register_send_register(s.ctx, rid, reg));
    std::string req = registrar.receiveStarting("REGISTER ", 2000);
    ASSERT_FALSE(req.empty());
    EXPECT_EQ("60", rawHeader(req, "Expires"));
    // No keep-alive before the registration succeeded: only the REGISTER again, which a slow
    // machine may see retransmitted.
    const std::string early = registrar.receive(300);
    EXPECT_TRUE(early.empty() || early.rfind("REGISTER ", 0) == 0) << early;
    registrar.sendTo(s.port,
                     rawAnswer(req, "200 OK", "Contact: " + rawHeader(req, "Contact") + ";expires=60\r\n"));
    eXosip_event_t* ok = waitFor(s.ctx, EXOSIP_REGISTRATION_SUCCESS, 2000);
    ASSERT_NE(nullptr, ok);
    eXosip_event_free(ok);
    // A retransmission sent before the answer arrived may still be queued ahead of the first
    // keep-alive.
    std::string next;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
        next = registrar.receive(1000);
    } while (next.rfind("REGISTER ", 0) == 0 && std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ("\r\n\r\n", next);
}

}  // namespace

namespace {

TEST(SipStackRaw, IntervalTooBriefIsRetriedWithTheRegistrarsMinimum) {
    Stack s;
    RawUdp registrar;
    std::string proxy = "sip:127.0.0.1:" + std::to_string(registrar.port);
    osip_message_t* reg = nullptr;
    int rid = eXosip_register_build_initial_register(s.ctx, "<sip:alice@127.0.0.1>", proxy.c_str(), nullptr,
                                                     30, &reg);
    ASSERT_GT(rid, 0);
    ASSERT_EQ(0, eXosip_register_send_register(s.ctx, rid, reg));
    std::string first = registrar.receiveStarting("REGISTER ", 2000);
    ASSERT_FALSE(first.empty());
    registrar.sendTo(s.port, rawAnswer(first, "423 Interval Too Brief", "Min-Expires: 120\r\n"));
    std::string second = registrar.receiveStarting("REGISTER ", 2000);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ("120", rawHeader(second, "Expires"));
    EXPECT_EQ(rawHeader(first, "Call-ID"), rawHeader(second, "Call-ID"));
    EXPECT_NE(rawHeader(first, "CSeq"), rawHeader(second, "CSeq"));
}

}  // namespace

namespace {

// Reads from a TCP socket until `count` answers starting with prefix arrived or ms passed.
int countAnswers(int fd, const std::string& prefix, int count, int ms) {
    std::string in;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int found = 0;
    while (found < count && std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) != 1) continue;
        char buf[4096];
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        in.append(buf, static_cast<size_t>(n));
        found = 0;
        for (size_t pos = 0; (pos = in.find(prefix, pos)) != std::string::npos; pos += prefix.size()) ++found;
    }
    return found;
}

TEST(SipStackRaw, TcpStreamsAreFramedByContentLengthAndOversizeIsCut) {
    Stack s(IPPROTO_TCP);
    ASSERT_GT(s.port, 0);
    std::atomic<bool> stop{false};
    std::thread app([&] {  // answers OPTIONS, as the call agent does
        while (!stop) {
            eXosip_event_t* ev = eXosip_event_wait(s.ctx, 0, 20);
            if (!ev) continue;
            if (ev->type == EXOSIP_MESSAGE_NEW) eXosip_options_send_answer(s.ctx, ev->tid, 200, nullptr);
            eXosip_event_free(ev);
        }
    });
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(s.port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a));
    auto options = [](const std::string& id) {
        return "OPTIONS sip:x@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/TCP 127.0.0.1:9;branch=z9hG4bK" + id +
               "\r\nFrom: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: " + id +
               "\r\nCSeq: 1 OPTIONS\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\nbody";
    };
    // One message split in two writes, then a keep-alive and two messages in one write.
    std::string first = options("tcp1");
    send(fd, first.data(), 40, MSG_NOSIGNAL);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    send(fd, first.data() + 40, first.size() - 40, MSG_NOSIGNAL);
    std::string two = "\r\n\r\n" + options("tcp2") + options("tcp3");
    send(fd, two.data(), two.size(), MSG_NOSIGNAL);
    EXPECT_EQ(3, countAnswers(fd, "SIP/2.0 200", 3, 3000));
    // A header that never ends: the stack closes the connection instead of buffering forever.
    std::string endless = "OPTIONS sip:x@127.0.0.1 SIP/2.0\r\nX: " + std::string(150000, 'a');
    send(fd, endless.data(), endless.size(), MSG_NOSIGNAL);
    char buf[256];
    pollfd p{fd, POLLIN, 0};
    ssize_t n = -1;
    for (int i = 0; i < 40 && n != 0; ++i) {
        if (poll(&p, 1, 50) == 1) n = recv(fd, buf, sizeof buf, 0);
    }
    EXPECT_EQ(0, n) << "connection still open";
    close(fd);
    stop = true;
    app.join();
}

}  // namespace
