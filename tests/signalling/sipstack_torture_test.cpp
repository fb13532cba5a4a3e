// Hostile and odd messages in the manner of the SIP torture tests (RFC 4475), written for this
// stack: each is answered as listed or dropped, and the stack keeps answering afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "SipTestHelpers.h"

using namespace siptest;

namespace {

std::string fill(std::string text, int port, int me) {
    for (size_t p; (p = text.find("%PORT%")) != std::string::npos;) text.replace(p, 6, std::to_string(port));
    for (size_t p; (p = text.find("%ME%")) != std::string::npos;) text.replace(p, 4, std::to_string(me));
    return text;
}

std::string options(const std::string& callId, const std::string& extra = "", const std::string& uri = "") {
    return "OPTIONS " + (uri.empty() ? std::string("sip:x@127.0.0.1:%PORT%") : uri) +
           " SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bK" + callId +
           "\r\nFrom: <sip:a@127.0.0.1>;tag=77\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: " + callId +
           "\r\nCSeq: 1 OPTIONS\r\nMax-Forwards: 70\r\n" + extra + "Content-Length: 0\r\n\r\n";
}

struct Torture {
    std::string name;
    std::string message;
    std::string expect;  // the start of the first final answer; empty: no answer or any answer
};

std::vector<Torture> cases() {
    std::vector<Torture> t;
    t.push_back(
        {"folded lines, compact forms and odd spacing",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nv:  SIP / 2.0 / UDP 127.0.0.1:%ME%;branch=z9hG4bKws1\r\n"
         "f:   \"J \\\"Rosenberg\\\\\\\"\"   <sip:a@127.0.0.1>\r\n ;\r\n tag = 98asjd8\r\n"
         "t  :\r\n <sip:x@127.0.0.1>\r\ni: ws1\r\ncSeQ  :  0009\r\n  OPTIONS\r\nmAX-fORWARDS: 0068\r\n"
         "UnknownHeaderWithUnusualValue: ;;,,;;,;\r\nl: 0\r\n\r\n",
         "SIP/2.0 200"});
    t.push_back({"unknown method with an unusual token",
                 "!interesting-Method0123456789_*+`.%indeed'~ sip:x@127.0.0.1:%PORT% SIP/2.0\r\n"
                 "Via: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKmeth1\r\nFrom: <sip:a@127.0.0.1>;tag=1\r\n"
                 "To: <sip:x@127.0.0.1>\r\nCall-ID: meth1\r\nCSeq: 139122385 "
                 "!interesting-Method0123456789_*+`.%indeed'~\r\n"
                 "Max-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
                 "SIP/2.0 501"});
    t.push_back({"escaped characters in the user part",
                 options("esc1", "", "sip:sips%3Auser%40example.com@127.0.0.1:%PORT%"), "SIP/2.0 200"});
    t.push_back({"escaped NUL in the user part", options("esc2", "", "sip:null-%00-null@127.0.0.1:%PORT%"),
                 "SIP/2.0 200"});
    t.push_back({"very long header values and many Via headers",
                 options(
                     "long1", "X-Long: " + std::string(6000, 'a') + "\r\n" +
                                  [] {
                                      std::string v;
                                      for (int i = 0; i < 60; ++i)
                                          v += "Via: SIP/2.0/UDP 192.0.2." + std::to_string(i) +
                                               ";branch=z9hG4bKv" + std::to_string(i) + "\r\n";
                                      return v;
                                  }()),
                 "SIP/2.0 200"});
    t.push_back({"two requests in one datagram", options("dbl1") + options("dbl2"), "SIP/2.0 200"});
    t.push_back(
        {"INVITE with a multipart body",
         "INVITE sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKmp1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: mp1\r\nCSeq: 1 INVITE\r\n"
         "Contact: <sip:a@127.0.0.1:%ME%>\r\nMax-Forwards: 70\r\n"
         "Content-Type: multipart/mixed;boundary=unique-boundary-1\r\nContent-Length: 76\r\n\r\n"
         "--unique-boundary-1\r\nContent-Type: text/plain\r\n\r\nhi\r\n--unique-boundary-1--\r\n",
         "SIP/2.0 415"});
    t.push_back(
        {"Content-Length larger than the body",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKcl1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: cl1\r\nCSeq: 1 OPTIONS\r\n"
         "Max-Forwards: 70\r\nContent-Length: 9999\r\n\r\nshort",
         ""});
    t.push_back(
        {"negative Content-Length",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKcl2\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: cl2\r\nCSeq: 1 OPTIONS\r\n"
         "Max-Forwards: 70\r\nContent-Length: -999\r\n\r\n",
         ""});
    t.push_back(
        {"missing Call-ID, From and To",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKins1\r\n"
         "CSeq: 1 OPTIONS\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         ""});
    t.push_back({"unknown URI scheme", options("scheme1", "", "nobodyKnowsThisScheme:totallyopaquecontent"),
                 "SIP/2.0 416"});
    t.push_back(
        {"unknown scheme in To only",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKnov1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: isbn:2983792873\r\nCall-ID: nov1\r\nCSeq: 1 OPTIONS\r\n"
         "Max-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         ""});
    t.push_back(
        {"required extensions", options("bext1", "Require: newfeature1, newfeature2\r\n"), "SIP/2.0 420"});
    t.push_back(
        {"unknown protocol version",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/7.0\r\nVia: SIP/7.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKver1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: ver1\r\nCSeq: 1 OPTIONS\r\n"
         "Max-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         ""});
    t.push_back(
        {"CSeq method differs from the request",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKmis1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: mis1\r\nCSeq: 8 INVITE\r\n"
         "Max-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         "SIP/2.0 400"});
    t.push_back(
        {"CSeq number beyond 32 bits",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKbig1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: big1\r\n"
         "CSeq: 36893488147419103232 OPTIONS\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         "SIP/2.0 400"});
    t.push_back(
        {"response with a huge status code",
         "SIP/2.0 4294967301 better not break the receiver\r\nVia: SIP/2.0/UDP "
         "127.0.0.1:%PORT%;branch=z9hG4bKbc1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>;tag=2\r\nCall-ID: bc1\r\nCSeq: 1 OPTIONS\r\n"
         "Content-Length: 0\r\n\r\n",
         ""});
    t.push_back(
        {"response to nothing",
         "SIP/2.0 200 OK\r\nVia: SIP/2.0/UDP 127.0.0.1:%PORT%;branch=z9hG4bKnothing\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>;tag=2\r\nCall-ID: r1\r\nCSeq: 20 INVITE\r\n"
         "Content-Length: 0\r\n\r\n",
         ""});
    t.push_back(
        {"ACK to nothing",
         "ACK sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKack1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>;tag=5\r\nCall-ID: ack1\r\nCSeq: 1 ACK\r\n"
         "Max-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         ""});
    t.push_back(
        {"Request-URI in angle brackets",
         "OPTIONS <sip:x@127.0.0.1:%PORT%> SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKlt1\r\n"
         "From: <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: lt1\r\nCSeq: 1 OPTIONS\r\n"
         "Max-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         ""});
    t.push_back(
        {"unbalanced quotes in a display name",
         "OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKqb1\r\n"
         "From: \"Mr J. User <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: qb1\r\nCSeq: 1 "
         "OPTIONS\r\n"
         "Max-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         ""});
    t.push_back(
        {"Via without a branch",
         fill(options("nob1"), 0, 0).replace(fill(options("nob1"), 0, 0).find(";branch=z9hG4bKnob1"), 19, ""),
         "SIP/2.0 200"});
    t.push_back({"NUL bytes inside headers",
                 std::string("OPTIONS sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP "
                             "127.0.0.1:%ME%;branch=z9hG4bKnul1\r\nFrom: <sip:a@127.0.0.1>;t\0g=1\r\n"
                             "To: <sip:x@127.0.0.1>\r\nCall-ID: nul1\r\nCSeq: 1 OPTIONS\r\n\r\n",
                             180),
                 ""});
    t.push_back({"binary garbage", std::string("\x80\xff\x00\x01SIP/2.0\r\n\r\n\xfe\xfe", 16), ""});
    t.push_back({"only line breaks", "\r\n\r\n\r\n", ""});
    t.push_back({"huge Expires and Max-Forwards",
                 options("scal1", "Expires: 10000000000000000000000\r\nMax-Forwards: 300000000000\r\n"), ""});
    t.push_back(
        {"a header of 60000 bytes", options("huge1", "X-Huge: " + std::string(60000, 'z') + "\r\n"), ""});
    t.push_back(
        {"BYE with a To tag but no dialog and no From tag",
         "BYE sip:x@127.0.0.1:%PORT% SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:%ME%;branch=z9hG4bKbye9\r\n"
         "From: <sip:a@127.0.0.1>\r\nTo: <sip:x@127.0.0.1>;tag=3\r\nCall-ID: bye9\r\nCSeq: 1 BYE\r\n"
         "Max-Forwards: 70\r\nContent-Length: 0\r\n\r\n",
         "SIP/2.0 481"});
    return t;
}

// Sends text and returns the first final answer within ms, freeing the application's events
// (so requests the application does not answer get the stack's fallback).
// Late answers to earlier cases are skipped when callId is given.
std::string exchange(Stack& s, RawUdp& peer, const std::string& text, int ms,
                     const std::string& callId = "") {
    peer.sendTo(s.port, text);
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (eXosip_event_t* ev = eXosip_event_wait(s.ctx, 0, 10)) eXosip_event_free(ev);
        std::string m = peer.receive(20);
        if (!callId.empty() && m.find("Call-ID: " + callId + "\r\n") == std::string::npos) continue;
        if (m.compare(0, 8, "SIP/2.0 ") == 0 && m.compare(0, 9, "SIP/2.0 1") != 0) return m;
    }
    return std::string();
}

TEST(SipStackTorture, OddAndHostileMessagesAreAnsweredOrDropped) {
    Stack s;
    ASSERT_GT(s.port, 0);
    RawUdp peer;
    int n = 0;
    for (const Torture& c : cases()) {
        SCOPED_TRACE(c.name);
        std::string answer =
            exchange(s, peer, fill(c.message, s.port, peer.port), c.expect.empty() ? 150 : 2000);
        if (!c.expect.empty()) EXPECT_EQ(c.expect, answer.substr(0, c.expect.size())) << answer;
        // The stack is still there and still answers.
        std::string aliveId = "alive" + std::to_string(++n);
        std::string alive = exchange(s, peer, fill(options(aliveId), s.port, peer.port), 2000, aliveId);
        EXPECT_EQ("SIP/2.0 200", alive.substr(0, 11));
    }
}

TEST(SipStackTorture, ReceivePathSurvivesTruncationsOfAValidInvite) {
    const std::string invite =
        "INVITE sip:x@127.0.0.1:5060 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:5062;branch=z9hG4bKtr1\r\n"
        "From: \"A\" <sip:a@127.0.0.1>;tag=1\r\nTo: <sip:x@127.0.0.1>\r\nCall-ID: tr1\r\nCSeq: 1 INVITE\r\n"
        "Contact: <sip:a@127.0.0.1:5062>\r\nMax-Forwards: 70\r\nContent-Type: "
        "application/sdp\r\nContent-Length: 71\r\n\r\n"
        "v=0\r\no=a 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\nm=audio 1 RTP/AVP 0\r\n";
    eXosip_t* ctx = eXosip_malloc();
    ASSERT_EQ(0, eXosip_init(ctx));
    for (size_t len = 1; len <= invite.size(); len += 3) {
        eXosip_receive_datagram(ctx, invite.data(), static_cast<int>(len));
        while (eXosip_event_t* ev = eXosip_event_wait(ctx, 0, 0)) eXosip_event_free(ev);
    }
    EXPECT_EQ(0, eXosip_receive_datagram(ctx, invite.data(), static_cast<int>(invite.size())));
    eXosip_free(ctx);
}

}  // namespace
