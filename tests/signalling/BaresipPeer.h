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

#include "TestSupport.h"

namespace siptest {

struct Baresip {
    vesktest::TempDir dir;
    vesktest::ChildProcess proc;
    int sipPort = 0;
    int ctrlPort = 0;
    // "auto" answers at once, "manual" lets calls ring until answered or hung up by command.
    std::string answermode = "auto";
    // Records what it receives into dump-*-dec.wav in its folder, finished at hang-up.
    bool record = false;
    // Length of the 440 Hz tone it sends; at its end baresip hangs up.
    double toneSeconds = 2.0;
    // Codec modules loaded; the fewer, the fewer formats it offers.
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
        vesktest::writeWav16(dir.file("tone.wav"), vesktest::sine16(16000, 1, toneSeconds, 440, -12), 16000, 1);
        std::ofstream(dir.file("config"))
            << "poll_method epoll\n"
            << "sip_listen 127.0.0.1:" << sipPort << "\n"
            << "net_interface 127.0.0.1\n"
            << "audio_player aubridge,nowhere\naudio_alert aubridge,nowhere\naudio_source aufile,"
            << dir.file("tone.wav") << "\n"
            << "rtp_ports 30000-30999\n"
            << "module_path /usr/lib/baresip/modules\n"
            << codecModules << "module aufile.so\nmodule aubridge.so\n"
            << "module_app account.so\nmodule_app menu.so\nmodule_app ctrl_tcp.so\n"
            << (contacts.empty() ? "" : "module_app contact.so\n")
            << (presence ? "module_app presence.so\n" : "")
            << (record ? "module sndfile.so\nsnd_path " + dir.path() + "\n" : std::string())
            << "ctrl_tcp_listen 127.0.0.1:" << ctrlPort << "\n";
        std::ofstream(dir.file("contacts")) << contacts;
        std::ofstream(dir.file("accounts"))
            << "<sip:b@127.0.0.1:" << sipPort << ">;regint=0;answermode=" << answermode << ";audio_codecs=G722\n";
        if (!proc.start({"baresip", "-f", dir.path(), "-s"}, dir.file("baresip.log"))) return false;
        return vesktest::waitForTcpPort(ctrlPort, 5000);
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
