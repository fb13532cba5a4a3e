// Every kind of request the stack builds, caught raw at a far end on loopback: the headers
// RFC 3261 8.1.1 makes mandatory, the ACK of a failure answer built as 17.1.1.3 says, the
// CSeq of both ACK kinds, and a registration refreshed on the lifetime the registrar granted.
#include <gtest/gtest.h>
#include <strings.h>

#include <map>
#include <string>
#include <vector>

#include "SipTestHelpers.h"

using namespace siptest;

namespace {

std::string firstLine(const std::string& msg) {
    return msg.substr(0, msg.find("\r\n"));
}

std::string requestUri(const std::string& msg) {
    std::string line = firstLine(msg);
    size_t a = line.find(' ');
    size_t b = line.rfind(' ');
    return a == std::string::npos || b <= a ? std::string() : line.substr(a + 1, b - a - 1);
}

std::string cseqNumber(const std::string& msg) {
    std::string c = rawHeader(msg, "CSeq");
    return c.substr(0, c.find(' '));
}

// An answer to a raw request from the far end: its Via, From, Call-ID and CSeq, our To tag.
std::string answer(const std::string& req, const std::string& status, const std::string& extra = "") {
    std::string to = rawHeader(req, "To");
    if (to.find(";tag=") == std::string::npos) to += ";tag=far9";
    return "SIP/2.0 " + status + "\r\nVia: " + rawHeader(req, "Via") + "\r\nFrom: " + rawHeader(req, "From") +
           "\r\nTo: " + to + "\r\nCall-ID: " + rawHeader(req, "Call-ID") +
           "\r\nCSeq: " + rawHeader(req, "CSeq") + "\r\n" + extra + "Content-Length: 0\r\n\r\n";
}

// The checks of RFC 3261 8.1.1 on one raw request of the given method.
void expectMandatoryHeaders(const std::string& kind, const std::string& method, const std::string& msg) {
    SCOPED_TRACE(kind + "\n" + msg);
    ASSERT_FALSE(msg.empty()) << "never sent";
    EXPECT_EQ(method + " ", msg.substr(0, method.size() + 1));
    EXPECT_EQ(0u, requestUri(msg).find("sip:"));
    EXPECT_NE(std::string::npos, firstLine(msg).find(" SIP/2.0"));
    EXPECT_FALSE(rawHeader(msg, "To").empty());
    EXPECT_NE(std::string::npos, rawHeader(msg, "From").find(";tag="));
    EXPECT_FALSE(rawHeader(msg, "Call-ID").empty());
    std::string cseq = rawHeader(msg, "CSeq");
    EXPECT_EQ(method, cseq.substr(cseq.find(' ') + 1));
    EXPECT_GT(std::stoul(cseqNumber(msg)), 0u);
    EXPECT_EQ("70", rawHeader(msg, "Max-Forwards"));
    std::string via = rawHeader(msg, "Via");
    EXPECT_EQ(0u, via.find("SIP/2.0/UDP "));
    EXPECT_NE(std::string::npos, via.find(";branch=z9hG4bK"));
    // Requests that set up a dialog or change its target name where to reach us (8.1.1.8).
    if (method == "INVITE" || method == "SUBSCRIBE" || method == "NOTIFY" || method == "UPDATE")
        EXPECT_FALSE(rawHeader(msg, "Contact").empty());
}

// A call from the stack to the raw far end through an outbound proxy route; the INVITE as it
// arrived (the route points at the far end itself, which stands for the proxy).
std::string placeCall(Stack& s, RawUdp& far, int* cid) {
    osip_message_t* invite = nullptr;
    std::string to = "sip:bob@127.0.0.1:" + std::to_string(far.port);
    std::string route = "<sip:127.0.0.1:" + std::to_string(far.port) + ";lr>";
    if (eXosip_call_build_initial_invite(s.ctx, &invite, to.c_str(), s.uri("alice").c_str(), route.c_str(),
                                         nullptr) != 0)
        return std::string();
    *cid = eXosip_call_send_initial_invite(s.ctx, invite);
    return *cid > 0 ? far.receiveStarting("INVITE ", 3000) : std::string();
}

// The request of one method sent within the answered call (did), answered 200 by the far end.
std::string inCall(Stack& s, RawUdp& far, int did, const char* method) {
    osip_message_t* req = nullptr;
    if (eXosip_call_build_request(s.ctx, did, method, &req) != 0 || !req) return std::string();
    if (eXosip_call_send_request(s.ctx, did, req) < 0) return std::string();
    std::string got = far.receiveStarting(std::string(method) + " ", 3000);
    if (!got.empty()) far.sendTo(s.port, answer(got, "200 OK"));
    return got;
}

TEST(SipStackHeaders, EveryRequestKindCarriesTheMandatoryHeaders) {
    Stack s;
    ASSERT_GT(s.port, 0);
    RawUdp far;
    std::string farUri = "sip:bob@127.0.0.1:" + std::to_string(far.port);
    std::map<std::string, std::string> sent;  // kind -> raw request

    // REGISTER.
    osip_message_t* reg = nullptr;
    std::string registrar = "sip:127.0.0.1:" + std::to_string(far.port);
    int rid = eXosip_register_build_initial_register(s.ctx, "<sip:alice@127.0.0.1>", registrar.c_str(),
                                                     nullptr, 60, &reg);
    ASSERT_GT(rid, 0);
    ASSERT_EQ(0, eXosip_register_send_register(s.ctx, rid, reg));
    sent["REGISTER"] = far.receiveStarting("REGISTER ", 3000);
    far.sendTo(s.port, answer(sent["REGISTER"], "200 OK", "Expires: 60\r\n"));

    // OPTIONS outside a call.
    osip_message_t* options = nullptr;
    ASSERT_EQ(0,
              eXosip_options_build_request(s.ctx, &options, farUri.c_str(), s.uri("alice").c_str(), nullptr));
    ASSERT_GE(eXosip_options_send_request(s.ctx, options), 0);
    sent["OPTIONS"] = far.receiveStarting("OPTIONS ", 3000);
    far.sendTo(s.port, answer(sent["OPTIONS"], "200 OK"));

    // A call answered 200: INVITE, its ACK, requests within it, BYE.
    int cid = 0;
    std::string invite = placeCall(s, far, &cid);
    sent["INVITE"] = invite;
    ASSERT_FALSE(invite.empty());
    far.sendTo(s.port, answer(invite, "200 OK", "Contact: <" + farUri + ">\r\n"));
    eXosip_event_t* answered = waitFor(s.ctx, EXOSIP_CALL_ANSWERED, 3000);
    ASSERT_NE(nullptr, answered);
    int did = answered->did;
    osip_message_t* ack = nullptr;
    ASSERT_EQ(0, eXosip_call_build_ack(s.ctx, answered->did, &ack));
    ASSERT_EQ(0, eXosip_call_send_ack(s.ctx, answered->did, ack));
    eXosip_event_free(answered);
    sent["ACK for 2xx"] = far.receiveStarting("ACK ", 3000);
    for (const char* method : {"UPDATE", "INFO", "OPTIONS"})
        sent[std::string(method) + " in a call"] = inCall(s, far, did, method);
    ASSERT_EQ(0, eXosip_call_terminate(s.ctx, cid, did));
    sent["BYE"] = far.receiveStarting("BYE ", 3000);
    far.sendTo(s.port, answer(sent["BYE"], "200 OK"));

    // A call that rings, is given up (CANCEL) and ends in 487, acknowledged in its transaction.
    int cid2 = 0;
    std::string invite2 = placeCall(s, far, &cid2);
    ASSERT_FALSE(invite2.empty());
    far.sendTo(s.port, answer(invite2, "180 Ringing"));
    eXosip_event_t* ringing = waitFor(s.ctx, EXOSIP_CALL_RINGING, 3000);
    ASSERT_NE(nullptr, ringing);
    eXosip_event_free(ringing);
    ASSERT_EQ(0, eXosip_call_terminate(s.ctx, cid2, 0));
    sent["CANCEL"] = far.receiveStarting("CANCEL ", 3000);
    far.sendTo(s.port, answer(sent["CANCEL"], "200 OK"));
    std::string refused = answer(invite2, "487 Request Terminated");
    far.sendTo(s.port, refused);
    sent["ACK for non-2xx"] = far.receiveStarting("ACK ", 3000);

    // SUBSCRIBE, and a NOTIFY of a subscription the far end made to us.
    osip_message_t* sub = nullptr;
    ASSERT_EQ(0, eXosip_subscription_build_initial_subscribe(
                     s.ctx, &sub, farUri.c_str(), s.uri("alice").c_str(), nullptr, "presence", 300));
    ASSERT_GT(eXosip_subscription_send_initial_request(s.ctx, sub), 0);
    sent["SUBSCRIBE"] = far.receiveStarting("SUBSCRIBE ", 3000);
    far.sendTo(s.port, answer(sent["SUBSCRIBE"], "200 OK", "Expires: 300\r\nContact: <" + farUri + ">\r\n"));
    std::string me = std::to_string(far.port);
    far.sendTo(s.port,
               "SUBSCRIBE " + s.uri("alice") + " SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" + me +
                   ";branch=z9hG4bKsub77\r\nMax-Forwards: 70\r\nFrom: <" + farUri +
                   ">;tag=w1\r\nTo: <sip:alice@127.0.0.1>\r\nCall-ID: watch77\r\nCSeq: 1 SUBSCRIBE\r\n"
                   "Contact: <" +
                   farUri + ">\r\nEvent: presence\r\nExpires: 300\r\nContent-Length: 0\r\n\r\n");
    eXosip_event_t* in = waitFor(s.ctx, EXOSIP_IN_SUBSCRIPTION_NEW, 3000);
    ASSERT_NE(nullptr, in);
    int nid = in->did;
    ASSERT_EQ(0, eXosip_insubscription_send_answer(s.ctx, in->tid, 200, nullptr));
    eXosip_event_free(in);
    osip_message_t* notify = nullptr;
    ASSERT_EQ(0,
              eXosip_insubscription_build_notify(s.ctx, nid, EXOSIP_SUBCRSTATE_ACTIVE, DEACTIVATED, &notify));
    ASSERT_GT(eXosip_insubscription_send_request(s.ctx, nid, notify), 0);
    sent["NOTIFY"] = far.receiveStarting("NOTIFY ", 3000);

    for (const auto& kv : sent) {
        std::string method = kv.first.substr(0, kv.first.find(' '));
        expectMandatoryHeaders(kv.first, method, kv.second);
    }

    // Both ACK kinds take the INVITE's CSeq number.
    EXPECT_EQ(cseqNumber(invite), cseqNumber(sent["ACK for 2xx"]));
    EXPECT_EQ(cseqNumber(invite2), cseqNumber(sent["ACK for non-2xx"]));
    // The ACK of the failure answer: the INVITE's Request-URI, Call-ID, From, top Via and Route,
    // the answer's To.
    const std::string& failAck = sent["ACK for non-2xx"];
    EXPECT_EQ(requestUri(invite2), requestUri(failAck));
    for (const char* h : {"Call-ID", "From", "Via", "Route"})
        EXPECT_EQ(rawHeader(invite2, h), rawHeader(failAck, h)) << h;
    EXPECT_FALSE(rawHeader(failAck, "Route").empty());
    EXPECT_EQ(rawHeader(refused, "To"), rawHeader(failAck, "To"));
    // The far end repeats its 487 (our ACK was lost, as far as it knows): the same ACK again.
    far.sendTo(s.port, refused);
    EXPECT_EQ(failAck, far.receiveStarting("ACK ", 3000));
}

TEST(SipStackHeaders, RegistrarGrantingLessIsRefreshedOnTheGrantedLifetime) {
    struct Case {
        const char* name;
        std::string grant;  // header lines of the 200
    } cases[] = {
        {"Expires header", "Expires: 3\r\n"},
        {"contact parameter", "Contact: %CONTACT%;expires=3\r\nExpires: 3600\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stack s;
        RawUdp registrar;
        std::string proxy = "sip:127.0.0.1:" + std::to_string(registrar.port);
        osip_message_t* reg = nullptr;
        int rid = eXosip_register_build_initial_register(s.ctx, "<sip:alice@127.0.0.1>", proxy.c_str(),
                                                         nullptr, 3600, &reg);
        ASSERT_GT(rid, 0);
        ASSERT_EQ(0, eXosip_register_send_register(s.ctx, rid, reg));
        std::string first = registrar.receiveStarting("REGISTER ", 3000);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ("3600", rawHeader(first, "Expires"));
        std::string grant = c.grant;
        size_t at = grant.find("%CONTACT%");
        if (at != std::string::npos) grant.replace(at, 9, rawHeader(first, "Contact"));
        registrar.sendTo(s.port, answer(first, "200 OK", grant));
        eXosip_event_t* ok = waitFor(s.ctx, EXOSIP_REGISTRATION_SUCCESS, 3000);
        ASSERT_NE(nullptr, ok);
        eXosip_event_free(ok);
        // Granted 3 s: the refresh comes within seconds (on the asked hour it would not).
        std::string refresh = registrar.receiveStarting("REGISTER ", 20000);
        ASSERT_FALSE(refresh.empty()) << "no refresh on the granted lifetime";
        EXPECT_EQ(rawHeader(first, "Call-ID"), rawHeader(refresh, "Call-ID"));
        EXPECT_LT(std::stoul(cseqNumber(first)), std::stoul(cseqNumber(refresh)));
    }
}

}  // namespace
