// A call to linphone (linphonec in pipe mode, its own HOME and configuration, bound to
// 127.0.0.1) offering a codec it does not have: linphone refuses with 488, the stack
// acknowledges once with an ACK that carries every mandatory header, and linphone neither
// rejects the ACK (400) nor repeats its 488. The exchange is captured with dumpcap and read
// back through tshark's SIP dissector.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "NacipTestSupport.h"
#include "TestSupport.h"

using namespace siptest;
using namespace vesktest;

namespace {

std::string Text(const std::string& path) {
    std::vector<uint8_t> bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

struct SipLine {
    std::string method, status, maxForwards, cseq, via, to;
};

// The SIP messages of a capture as tshark's dissector reads them, in order.
std::vector<SipLine> Dissect(const std::string& pcap, std::string* raw) {
    runCommand("tshark -r " + pcap +
                   " -Y sip -T fields -E separator=/t -E occurrence=f -e sip.Method -e sip.Status-Code "
                   "-e sip.Max-Forwards -e sip.CSeq -e sip.Via -e sip.To 2>&1",
               raw);
    std::vector<SipLine> lines;
    std::stringstream in(*raw);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t')) f.push_back(field);
        f.resize(6);
        if (f[0].empty() && f[1].empty()) continue;
        lines.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    return lines;
}

TEST(NacipLinphone, RefusedCodecGetsOne488AndOneAck) {
    if (!haveProgram("linphonec") || !haveProgram("dumpcap") || !haveProgram("tshark"))
        GTEST_SKIP() << "linphone-cli and tshark are needed (scripts/deps.sh test)";
    if (geteuid() != 0)
        GTEST_SKIP() << "capturing on the loopback interface needs root";
    TempDir dir;
    const int port = freeUdpPort();
    const std::string home = dir.file("home");
    runCommand("mkdir -p " + home + "/.local/share/linphone " + home + "/.config");
    std::ofstream(home + "/linphonerc")
        << "[sip]\nsip_port=" << port
        << "\nsip_tcp_port=-1\nsip_tls_port=-1\nbind_address=127.0.0.1\nipv6=0\n"
           "guess_hostname=0\ncontact=sip:lp@127.0.0.1:"
        << port << "\n[rtp]\naudio_rtp_port=" << freeUdpPort() << "\n";

    ChildProcess capture;
    const std::string pcap = dir.file("sip.pcapng");
    ASSERT_TRUE(
        capture.start({"dumpcap", "-q", "-i", "lo", "-f", "udp port " + std::to_string(port), "-w", pcap},
                      dir.file("dumpcap.log")));
    ASSERT_TRUE(WaitUntil(
        [&] { return Text(dir.file("dumpcap.log")).find("Capturing on") != std::string::npos; }, 30000))
        << Text(dir.file("dumpcap.log"));

    ChildProcess linphone;
    // Its own HOME through its own environment: this process's threads read the environment.
    ASSERT_TRUE(linphone.start(
        {"linphonec", "--pipe", "-a", "-c", home + "/linphonerc", "-d", "4", "-l", dir.file("linphone.log")},
        dir.file("linphone.out"), {"HOME=" + home}));
    ASSERT_TRUE(waitForUdpPort(port, 30000)) << Text(dir.file("linphone.log")).substr(0, 4000);

    // Layer II on payload type 14: linphone has no decoder for it.
    AgentSetup s("127.0.0.1:" + std::to_string(port));
    s.rec.encoderType = ENC_MP2;
    s.rec.bitrate = 128000;
    s.rec.channels = 2;
    NACIP agent(s.bind());
    ASSERT_EQ(0, agent.Connect(nullptr));
    EXPECT_EQ(488, pollFor(agent, 9, 15000));
    // linphone would repeat its 488 after half a second, then every second, if the ACK were
    // missing or refused; four seconds of quiet show it took the ACK.
    pollFor(agent, -2, 4000);
    capture.stop(SIGINT, 10000);
    linphone.stop(SIGTERM, 5000);

    std::string raw;
    std::vector<SipLine> lines = Dissect(pcap, &raw);
    int invites = 0, refusals = 0, acks = 0, badRequests = 0;
    SipLine ack, refusal;
    for (const SipLine& l : lines) {
        invites += l.method == "INVITE";
        if (l.status == "488") {
            ++refusals;
            refusal = l;
        }
        if (l.method == "ACK") {
            ++acks;
            ack = l;
        }
        badRequests += l.status == "400";
    }
    EXPECT_EQ(1, invites) << raw;
    EXPECT_EQ(1, refusals) << raw;
    EXPECT_EQ(1, acks) << raw;
    EXPECT_EQ(0, badRequests) << raw;
    EXPECT_EQ("70", ack.maxForwards) << raw;
    EXPECT_NE(std::string::npos, ack.cseq.find("ACK")) << raw;
    EXPECT_EQ(refusal.cseq.substr(0, refusal.cseq.find(' ')), ack.cseq.substr(0, ack.cseq.find(' '))) << raw;
    EXPECT_EQ(refusal.to, ack.to) << raw;
    EXPECT_FALSE(ack.via.empty()) << raw;
}

}  // namespace
