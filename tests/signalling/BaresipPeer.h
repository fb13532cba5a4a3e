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

    std::string log() const {
        std::ifstream in(dir.file("baresip.log"));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

}  // namespace siptest
