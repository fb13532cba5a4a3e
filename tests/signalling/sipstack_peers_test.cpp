// The SIP stack against outside implementations on loopback: sipsak asks for OPTIONS, kamailio
// is the registrar with digest authentication.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

#include "KamailioPeer.h"
#include "SipTestHelpers.h"
#include "TestSupport.h"

using namespace siptest;
using vesktest::ChildProcess;
using vesktest::TempDir;

namespace {

// sipsak cuts five-digit ports, so its target listens on a port below 10000.
int listenLowPort(eXosip_t* ctx, int transport) {
    for (int i = 0; i < 200; ++i) {
        int port = 6000 + static_cast<int>((getpid() * 7 + i * 13) % 3900);
        if (eXosip_listen_addr(ctx, transport, "127.0.0.1", port, AF_INET, 0) == 0) return port;
    }
    return -1;
}

// Answers every OPTIONS with 200 on its own thread, as the call agent's event loop does.
class OptionsAnswerer {
public:
    explicit OptionsAnswerer(eXosip_t* ctx) : ctx_(ctx), thread_([this] { run(); }) {}
    ~OptionsAnswerer() {
        stop_ = true;
        thread_.join();
    }
    int answered() const { return answered_; }

private:
    void run() {
        while (!stop_) {
            eXosip_event_t* ev = eXosip_event_wait(ctx_, 0, 50);
            if (!ev) continue;
            if (ev->type == EXOSIP_MESSAGE_NEW && ev->request && MSG_IS_OPTIONS(ev->request)) {
                eXosip_lock(ctx_);
                if (eXosip_options_send_answer(ctx_, ev->tid, 200, nullptr) == 0) ++answered_;
                eXosip_unlock(ctx_);
            }
            eXosip_event_free(ev);
        }
    }
    eXosip_t* ctx_;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::thread thread_;
};

TEST(SipStackPeers, SipsakOptionsGets200) {
    if (!vesktest::haveProgram("sipsak")) GTEST_SKIP() << "sipsak missing";
    for (int transport : {IPPROTO_UDP, IPPROTO_TCP}) {
        SCOPED_TRACE(transport == IPPROTO_UDP ? "udp" : "tcp");
        eXosip_t* ctx = eXosip_malloc();
        ASSERT_EQ(0, eXosip_init(ctx));
        int port = listenLowPort(ctx, transport);
        ASSERT_GT(port, 0);
        {
            OptionsAnswerer answerer(ctx);
            std::string out;
            std::string cmd = "sipsak -vv -Z 50 -H 127.0.0.1 --local-ip 127.0.0.1 -s sip:probe@127.0.0.1:" +
                              std::to_string(port) + (transport == IPPROTO_TCP ? " --transport tcp" : "") +
                              " 2>&1";
            int rc = vesktest::runCommand(cmd, &out);
            EXPECT_EQ(0, rc) << out;
            EXPECT_NE(std::string::npos, out.find("200 OK")) << out;
            EXPECT_GE(answerer.answered(), 1);
        }
        eXosip_free(ctx);
    }
}

// A kamailio registrar with fixed passwords: alice is challenged with qop=auth, carol without.
// An INVITE is challenged by the proxy (alice's password) and then refused with 486.
std::string kamailioConfig(int port) {
    return KamailioPeer::routeConfig(port, "modparam(\"registrar\", \"default_expires\", 60)\n",
           "  if (!mf_process_maxfwd_header(\"10\")) { sl_send_reply(\"483\", \"Too Many Hops\"); exit; }\n"
           "  if (is_method(\"REGISTER\")) {\n"
           "    xlog(\"L_INFO\", \"REGISTER from $fU expires $hdr(Expires) auth $au\\n\");\n"
           "    if ($fU == \"alice\") {\n"
           "      if (!pv_www_authenticate(\"$td\", \"alice-secret\", \"0\")) { www_challenge(\"$td\", "
           "\"1\"); exit; }\n"
           "    } else if ($fU == \"carol\") {\n"
           "      if (!pv_www_authenticate(\"$td\", \"carol-secret\", \"0\")) { www_challenge(\"$td\", "
           "\"0\"); exit; }\n"
           "    } else { sl_send_reply(\"404\", \"Not Found\"); exit; }\n"
           "    if (!save(\"location\")) { sl_reply_error(); }\n"
           "    exit;\n"
           "  }\n"
           "  if (is_method(\"INVITE\")) {\n"
           "    if (!pv_proxy_authenticate(\"$fd\", \"alice-secret\", \"0\")) { proxy_challenge(\"$fd\", "
           "\"1\"); exit; }\n"
           "    sl_send_reply(\"486\", \"Busy Here After Authentication\");\n"
           "    exit;\n"
           "  }\n"
           "  sl_send_reply(\"404\", \"Not Found\");\n");
}

using Kamailio = KamailioPeer;

// Registers user with password through the registrar; returns the registration id.
int startRegistration(eXosip_t* ctx, int port, const char* user, const char* password, int expires) {
    std::string from = std::string("\"Test\" <sip:") + user + "@127.0.0.1:" + std::to_string(port) + ">";
    std::string proxy = "sip:127.0.0.1:" + std::to_string(port);
    eXosip_lock(ctx);
    eXosip_clear_authentication_info(ctx);
    eXosip_add_authentication_info(ctx, user, user, password, nullptr, nullptr);
    osip_message_t* reg = nullptr;
    int rid =
        eXosip_register_build_initial_register(ctx, from.c_str(), proxy.c_str(), nullptr, expires, &reg);
    if (rid > 0) {
        osip_message_set_route(reg, ("<sip:127.0.0.1:" + std::to_string(port) + ";lr>").c_str());
        osip_message_set_allow(reg, "INVITE, OPTIONS, ACK, BYE, CANCEL");
        if (eXosip_register_send_register(ctx, rid, reg) != 0) rid = -1;
    }
    eXosip_unlock(ctx);
    return rid;
}

TEST(SipStackPeers, KamailioDigestRegistrationRefreshAndRemoval) {
    if (!vesktest::haveProgram("kamailio")) GTEST_SKIP() << "kamailio missing";
    Kamailio k;
    ASSERT_TRUE(k.start(kamailioConfig)) << k.log();
    struct Case {
        const char* user;
        int transport;
    } cases[] = {{"alice", IPPROTO_UDP}, {"carol", IPPROTO_TCP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        Stack s(c.transport);
        ASSERT_GT(s.port, 0);
        int rid = startRegistration(s.ctx, k.port, c.user, std::string(c.user).append("-secret").c_str(), 3);
        ASSERT_GT(rid, 0);
        std::vector<int> seen;
        eXosip_event_t* ok = waitFor(s.ctx, EXOSIP_REGISTRATION_SUCCESS, 5000, &seen);
        ASSERT_NE(nullptr, ok) << k.log();
        EXPECT_EQ(rid, ok->rid);
        EXPECT_EQ(200, ok->response->status_code);
        eXosip_event_free(ok);
        // The challenge was reported once and answered by the stack.
        EXPECT_EQ(1, std::count(seen.begin(), seen.end(), EXOSIP_REGISTRATION_FAILURE));
        // A 3 s lifetime is refreshed before it runs out, with a new challenge answered.
        eXosip_event_t* refreshed = waitFor(s.ctx, EXOSIP_REGISTRATION_SUCCESS, 5000);
        ASSERT_NE(nullptr, refreshed) << k.log();
        eXosip_event_free(refreshed);
        // Un-registration: lifetime 0, confirmed by a success event for the same id.
        eXosip_lock(s.ctx);
        osip_message_t* unreg = nullptr;
        ASSERT_EQ(0, eXosip_register_build_register(s.ctx, rid, 0, &unreg));
        ASSERT_EQ(0, eXosip_register_send_register(s.ctx, rid, unreg));
        eXosip_unlock(s.ctx);
        eXosip_event_t* gone = waitFor(s.ctx, EXOSIP_REGISTRATION_SUCCESS, 5000);
        ASSERT_NE(nullptr, gone) << k.log();
        EXPECT_EQ(rid, gone->rid);
        eXosip_event_free(gone);
        // No refresh follows an un-registration.
        EXPECT_EQ(nullptr, waitFor(s.ctx, EXOSIP_REGISTRATION_SUCCESS, 3000));
    }
    std::string log = k.log();
    EXPECT_NE(std::string::npos, log.find("REGISTER from alice expires 0")) << log;
}

TEST(SipStackPeers, KamailioWrongPasswordAndUnknownUserFail) {
    if (!vesktest::haveProgram("kamailio")) GTEST_SKIP() << "kamailio missing";
    Kamailio k;
    ASSERT_TRUE(k.start(kamailioConfig)) << k.log();
    struct Case {
        const char* user;
        const char* password;
        int status;
        int failures;  // failure events before the stack gives up
    } cases[] = {{"alice", "wrong", 401, 2}, {"carol", "", 401, 2}, {"nobody", "x", 404, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        Stack s;
        int rid = startRegistration(s.ctx, k.port, c.user, c.password, 60);
        ASSERT_GT(rid, 0);
        int failures = 0;
        int lastStatus = 0;
        for (;;) {
            eXosip_event_t* ev = waitFor(s.ctx, EXOSIP_REGISTRATION_FAILURE, 1500);
            if (!ev) break;
            ++failures;
            lastStatus = ev->response ? ev->response->status_code : -1;
            eXosip_event_free(ev);
        }
        EXPECT_EQ(c.failures, failures);
        EXPECT_EQ(c.status, lastStatus);
    }
}

TEST(SipStackPeers, KamailioTwoAccountsOfOneContextUseTheirOwnPasswords) {
    if (!vesktest::haveProgram("kamailio")) GTEST_SKIP() << "kamailio missing";
    Kamailio k;
    ASSERT_TRUE(k.start(kamailioConfig)) << k.log();
    Stack s;
    // Credentials without a realm, one set per account, as the call agent adds them.
    eXosip_add_authentication_info(s.ctx, "alice", "alice", "alice-secret", nullptr, nullptr);
    eXosip_add_authentication_info(s.ctx, "carol", "carol", "carol-secret", nullptr, nullptr);
    std::vector<int> rids;
    for (const char* user : {"alice", "carol"}) {
        std::string from = std::string("<sip:") + user + "@127.0.0.1:" + std::to_string(k.port) + ">";
        osip_message_t* reg = nullptr;
        int rid = eXosip_register_build_initial_register(
            s.ctx, from.c_str(), ("sip:127.0.0.1:" + std::to_string(k.port)).c_str(), nullptr, 60, &reg);
        ASSERT_GT(rid, 0);
        ASSERT_EQ(0, eXosip_register_send_register(s.ctx, rid, reg));
        rids.push_back(rid);
    }
    std::vector<int> ok;
    for (int i = 0; i < 2; ++i) {
        eXosip_event_t* ev = waitFor(s.ctx, EXOSIP_REGISTRATION_SUCCESS, 5000);
        ASSERT_NE(nullptr, ev) << k.log();
        ok.push_back(ev->rid);
        eXosip_event_free(ev);
    }
    std::sort(ok.begin(), ok.end());
    EXPECT_EQ(rids, ok);
}

TEST(SipStackPeers, KamailioProxyChallengeOfAnInviteIsAnsweredOnce) {
    if (!vesktest::haveProgram("kamailio")) GTEST_SKIP() << "kamailio missing";
    Kamailio k;
    ASSERT_TRUE(k.start(kamailioConfig)) << k.log();
    struct Case {
        const char* password;
        std::vector<int> statuses;  // the failure answers the application sees, in order
    } cases[] = {{"alice-secret", {407, 486}}, {"wrong", {407, 407}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        Stack s;
        eXosip_add_authentication_info(s.ctx, "alice", "alice", c.password, nullptr, nullptr);
        osip_message_t* invite = nullptr;
        std::string to = "sip:bob@127.0.0.1:" + std::to_string(k.port);
        std::string from = "<sip:alice@127.0.0.1:" + std::to_string(k.port) + ">";
        ASSERT_EQ(
            0, eXosip_call_build_initial_invite(s.ctx, &invite, to.c_str(), from.c_str(), nullptr, nullptr));
        ASSERT_GT(eXosip_call_send_initial_invite(s.ctx, invite), 0);
        std::vector<int> statuses;
        for (;;) {
            eXosip_event_t* ev = waitFor(s.ctx, EXOSIP_CALL_REQUESTFAILURE, 1500);
            if (!ev) break;
            statuses.push_back(ev->response ? ev->response->status_code : -1);
            eXosip_event_free(ev);
        }
        EXPECT_EQ(c.statuses, statuses) << k.log();
    }
}

}  // namespace
