// Calls between the SIP stack and baresip (auto-answer) on loopback, in both directions, with
// a re-INVITE from either side, hang-up from either side, and the
// SDP bodies compared with what the other side logged.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "BaresipPeer.h"
#include "SipTestHelpers.h"
#include "TestSupport.h"

using namespace siptest;
using vesktest::ChildProcess;
using vesktest::TempDir;

namespace {

std::string ourSdp(const std::string& sessionId) {
    return "v=0\r\no=vesk " + sessionId +
           " 0 IN IP4 127.0.0.1\r\ns=VeskTest\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
           "m=audio 31900 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=ptime:20\r\na=sendrecv\r\n";
}

void setSdp(osip_message_t* msg, const std::string& sdp) {
    osip_message_set_body(msg, sdp.data(), sdp.size());
    osip_message_set_content_type(msg, "application/sdp");
}

// True when every line of the body appears in the other side's log.
bool bodyLogged(const std::string& body, const std::string& log) {
    size_t start = 0;
    int lines = 0;
    while (start < body.size()) {
        size_t end = body.find("\r\n", start);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(start, end - start);
        if (!line.empty()) {
            if (log.find(line) == std::string::npos) return false;
            ++lines;
        }
        start = end + 2;
    }
    return lines >= 4;
}

struct CallCase {
    const char* name;
    bool weCall;
    bool weReinvite;
    bool weHangUp;
};

class StackWithBaresip : public ::testing::TestWithParam<CallCase> {};

TEST_P(StackWithBaresip, CallAnsweredReinvitedAndHungUp) {
    if (!vesktest::haveProgram("baresip")) GTEST_SKIP() << "baresip missing";
    const CallCase& c = GetParam();
    Baresip peer;
    ASSERT_TRUE(peer.start()) << peer.log();
    Stack s;
    ASSERT_GT(s.port, 0);
    std::string session = std::to_string(100000 + getpid() % 800000);
    std::string offer = ourSdp(session);
    int did = 0, cid = 0;

    if (c.weCall) {
        osip_message_t* invite = nullptr;
        std::string to = "sip:b@127.0.0.1:" + std::to_string(peer.sipPort);
        ASSERT_EQ(0, eXosip_call_build_initial_invite(s.ctx, &invite, to.c_str(), s.uri("alice").c_str(),
                                                      nullptr, "This is a test call"));
        setSdp(invite, offer);
        cid = eXosip_call_send_initial_invite(s.ctx, invite);
        ASSERT_GT(cid, 0);
        eXosip_event_t* answered = waitFor(s.ctx, EXOSIP_CALL_ANSWERED, 8000);
        ASSERT_NE(nullptr, answered) << peer.log();
        did = answered->did;
        std::string answer = bodyOf(answered->response);
        EXPECT_NE(std::string::npos, answer.find("G722/8000")) << answer;
        osip_message_t* ack = nullptr;
        ASSERT_EQ(0, eXosip_call_build_ack(s.ctx, answered->tid, &ack));
        ASSERT_EQ(0, eXosip_call_send_ack(s.ctx, did, ack));
        eXosip_event_free(answered);
        EXPECT_TRUE(bodyLogged(answer, peer.log())) << answer;
    } else {
        peer.command("dial", s.uri("alice"));
        eXosip_event_t* in = waitFor(s.ctx, EXOSIP_CALL_INVITE, 8000);
        ASSERT_NE(nullptr, in) << peer.log();
        did = in->did;
        cid = in->cid;
        std::string theirOffer = bodyOf(in->request);
        EXPECT_NE(std::string::npos, theirOffer.find("m=audio")) << theirOffer;
        EXPECT_TRUE(bodyLogged(theirOffer, peer.log())) << theirOffer;
        sdp_message_t* remote = eXosip_get_remote_sdp(s.ctx, did);
        ASSERT_NE(nullptr, remote);
        EXPECT_NE(nullptr, eXosip_get_audio_media(remote));
        sdp_message_free(remote);
        int tid = in->tid;
        eXosip_event_free(in);
        EXPECT_EQ(0, eXosip_call_send_answer(s.ctx, tid, 180, nullptr));
        osip_message_t* ok = nullptr;
        ASSERT_EQ(0, eXosip_call_build_answer(s.ctx, tid, 200, &ok));
        setSdp(ok, offer);
        ASSERT_EQ(0, eXosip_call_send_answer(s.ctx, tid, 200, ok));
        eXosip_event_t* ack = waitFor(s.ctx, EXOSIP_CALL_ACK, 8000);
        ASSERT_NE(nullptr, ack) << peer.log();
        eXosip_event_free(ack);
    }
    // Our SDP arrived unchanged at the far end.
    EXPECT_TRUE(bodyLogged(offer, peer.log())) << peer.log();

    if (c.weReinvite) {
        osip_message_t* re = nullptr;
        ASSERT_EQ(0, eXosip_call_build_request(s.ctx, did, "INVITE", &re));
        std::string second = ourSdp(session);
        second.replace(second.find(" 0 IN IP4"), 9, " 1 IN IP4");
        setSdp(re, second);
        ASSERT_GT(eXosip_call_send_request(s.ctx, did, re), 0);
        eXosip_event_t* ok = waitFor(s.ctx, EXOSIP_CALL_ANSWERED, 8000);
        ASSERT_NE(nullptr, ok) << peer.log();
        EXPECT_EQ(did, ok->did);
        osip_message_t* ack = nullptr;
        ASSERT_EQ(0, eXosip_call_build_ack(s.ctx, ok->did, &ack));
        ASSERT_EQ(0, eXosip_call_send_ack(s.ctx, ok->did, ack));
        eXosip_event_free(ok);
    } else {
        peer.command("hold");
        eXosip_event_t* re = waitFor(s.ctx, EXOSIP_CALL_REINVITE, 8000);
        ASSERT_NE(nullptr, re) << peer.log();
        EXPECT_EQ(did, re->did);
        osip_message_t* ok = nullptr;
        ASSERT_EQ(0, eXosip_call_build_answer(s.ctx, re->tid, 200, &ok));
        setSdp(ok, offer);
        ASSERT_EQ(0, eXosip_call_send_answer(s.ctx, re->tid, 200, ok));
        eXosip_event_free(re);
        eXosip_event_t* ack = waitFor(s.ctx, EXOSIP_CALL_ACK, 8000);
        ASSERT_NE(nullptr, ack) << peer.log();
        eXosip_event_free(ack);
    }

    if (c.weHangUp) {
        ASSERT_EQ(0, eXosip_call_terminate(s.ctx, cid, did));
        eXosip_event_t* byeOk = waitFor(s.ctx, EXOSIP_CALL_MESSAGE_ANSWERED, 8000);
        ASSERT_NE(nullptr, byeOk) << peer.log();
        EXPECT_EQ(200, byeOk->response->status_code);
        eXosip_event_free(byeOk);
    } else {
        peer.command("hangup");
        eXosip_event_t* closed = waitFor(s.ctx, EXOSIP_CALL_CLOSED, 8000);
        ASSERT_NE(nullptr, closed) << peer.log();
        EXPECT_EQ(did, closed->did);
        eXosip_event_free(closed);
    }
    eXosip_event_t* released = waitFor(s.ctx, EXOSIP_CALL_RELEASED, 5000);
    ASSERT_NE(nullptr, released);
    eXosip_event_free(released);
    peer.command("quit");
    peer.proc.wait(2000);
}

INSTANTIATE_TEST_SUITE_P(Calls, StackWithBaresip,
                         ::testing::Values(CallCase{"WeCallWeReinviteWeHangUp", true, true, true},
                                           CallCase{"WeCallTheyReinviteTheyHangUp", true, false, false},
                                           CallCase{"TheyCallWeReinviteTheyHangUp", false, true, false},
                                           CallCase{"TheyCallTheyReinviteWeHangUp", false, false, true}),
                         [](const ::testing::TestParamInfo<CallCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
