// A baresip instance for the SIP tests: configuration written into its own folder, SIP on
// 127.0.0.1 at a free port, driven through its ctrl_tcp module, stopped on destruction.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace siptest {

struct Baresip {
    vesktest::TempDir dir;
    vesktest::ChildProcess proc;
    int sipPort = 0;
    int ctrlPort = 0;
    // Set before start: the account's codec list and further modules (e.g. "opus.so").
    std::string codecs = "G722";
    std::vector<std::string> modules;
    // Set before start: the account line's parameters after the address (answer mode ...).
    std::string accountParams = ";regint=0;answermode=auto";
    // Set before start: "host:port" of a registrar; the account is then `user`'s there.
    std::string registrar;
    std::string user = "carol";
    // Set before start: the format of the tone file baresip sends (it must match the codec's).
    int toneRate = 16000;
    int toneChannels = 1;
    double toneHz = 440;
    // Set before start: further configuration lines (e.g. "snd_path DIR").
    std::string extraConfig;
    // Set before start: the length of the tone it sends; at its end baresip hangs up.
    double toneSeconds = 2.0;
    // Set before start: the codec modules loaded; the fewer, the fewer formats it offers.
    std::string codecModules = "module g711.so\nmodule g722.so\n";

    // contacts: lines for baresip's contacts file; presence loads its presence module. A port
    // taken by a parallel test in the meantime makes baresip exit: then it tries other ports.
    bool start(const std::string& contacts = "", bool presence = false) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (startOnce(contacts, presence)) return true;
            proc.stop(9, 1000);
        }
        return false;
    }

    bool startOnce(const std::string& contacts, bool presence) {
        sipPort = vesktest::freeUdpPort();
        ctrlPort = vesktest::freeTcpPort();
        // A 16 kHz mono source matches G.722, so baresip's audio starts without resampling.
        vesktest::writeWav16(dir.file("tone.wav"),
                             vesktest::sine16(toneRate, toneChannels, toneSeconds, toneHz, -12), toneRate,
                             toneChannels);
        std::ofstream(dir.file("config"))
            << "poll_method epoll\n"
            << "sip_listen 127.0.0.1:" << sipPort << "\n"
            << "net_interface 127.0.0.1\n"
            << "audio_player aubridge,nowhere\naudio_alert aubridge,nowhere\naudio_source "
            << "aufile," << dir.file("tone.wav") << "\n"
            << "rtp_ports 30000-30999\n"
            << "module_path /usr/lib/baresip/modules\n"
            << codecModules << "module aufile.so\nmodule aubridge.so\n"
            << moduleLines() << "module_app account.so\nmodule_app menu.so\nmodule_app ctrl_tcp.so\n"
            << (contacts.empty() ? "" : "module_app contact.so\n")
            << (presence ? "module_app presence.so\n" : "") << "ctrl_tcp_listen 127.0.0.1:" << ctrlPort
            << "\n"
            << extraConfig;
        std::ofstream(dir.file("contacts")) << contacts;
        std::ofstream(dir.file("accounts"))
            << (registrar.empty() ? "<sip:b@127.0.0.1:" + std::to_string(sipPort) + ">"
                                  : "<sip:" + user + "@" + registrar + ">")
            << accountParams << ";audio_codecs=" << codecs << "\n";
        if (!proc.start({"baresip", "-f", dir.path(), "-s"}, dir.file("baresip.log"))) return false;
        return vesktest::waitForTcpPort(ctrlPort, 5000);
    }

    std::string moduleLines() const {
        std::string lines;
        for (const std::string& m : modules) lines += "module " + m + "\n";
        return lines;
    }

    // Sends one command through ctrl_tcp (netstring JSON) and returns its answer.
    std::string command(const std::string& cmd, const std::string& params = "") {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(ctrlPort));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string reply;
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            std::string json = "{\"command\":\"" + cmd + "\",\"params\":\"" + params + "\",\"token\":\"t\"}";
            std::string net = std::to_string(json.size()) + ":" + json + ",";
            ssize_t ignored = send(fd, net.data(), net.size(), MSG_NOSIGNAL);
            (void)ignored;
            pollfd p{fd, POLLIN, 0};
            char buf[4096];
            if (poll(&p, 1, 2000) == 1) {
                ssize_t n = recv(fd, buf, sizeof buf, 0);
                if (n > 0) reply.assign(buf, static_cast<size_t>(n));
            }
        }
        close(fd);
        return reply;
    }

    // From its SIP trace (started with -s): the PUBLISH requests it sent (a retransmission
    // counts once) and how many of them have their final answer, matched by Call-ID and CSeq.
    // The trace shows an answer before baresip acts on it, within the same turn of its loop, so
    // a command sent once the answer shows is handled after it.
    struct Publishes {
        int sent = 0;
        int answered = 0;
    };
    Publishes publishes() const {
        std::istringstream in(log());
        std::set<std::string> sent, answered;
        std::string line, callId;
        int message = 0;  // 1: a PUBLISH request, 2: a final answer, 0: anything else
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string first, second, third;
            words >> first >> second >> third;
            if (first == "PUBLISH") {
                message = 1;
                callId.clear();
            } else if (first == "SIP/2.0") {
                message = std::atoi(second.c_str()) >= 200 ? 2 : 0;
                callId.clear();
            } else if (message != 0 && first == "Call-ID:") {
                callId = second;
            } else if (message != 0 && first == "CSeq:") {
                if (third == "PUBLISH") (message == 1 ? sent : answered).insert(callId + " " + second);
                message = 0;
            }
        }
        Publishes p;
        p.sent = static_cast<int>(sent.size());
        for (const std::string& key : sent) p.answered += answered.count(key) != 0 ? 1 : 0;
        return p;
    }

    // True when it has sent `count` publications and each has its final answer.
    bool publishedAndAnswered(int count) const {
        const Publishes p = publishes();
        return p.sent == count && p.answered == count;
    }

    std::string log() const {
        std::ifstream in(dir.file("baresip.log"));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

}  // namespace siptest
