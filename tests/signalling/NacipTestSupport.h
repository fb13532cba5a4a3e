// A set-up record for SIP agent tests: the texts it points at live in the same object.
#pragma once

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LiveLib.h"
#include "nacip.h"

namespace siptest {

struct AgentSetup {
    initlive rec{};
    std::string server, user, password, sipServerText, stun, display, station, agent, local;
    char sipServer[512] = {};
    char status[256] = {};
    std::vector<std::string> extras;
    std::vector<const char*> extraPointers;

    // A SIP station calling `target` directly (no user) with G.722 on RTP port 5004.
    explicit AgentSetup(const std::string& target = "127.0.0.1:5070") : server(target), local("127.0.0.1")
    {
        rec.protocol = PROTO_SIP;
        rec.encoderType = ENC_G722;
        rec.bitrate = 64000;
        rec.networkRate = 48000;
        rec.channels = 1;
        rec.frameSize = 960;
        rec.localMedia[0] = 5004;
        rec.farEncoderType = -1;
        rec.userAgent = "VeskTest/1.0";
        rec.statusText = status;
        bind();
    }

    // Points the record at the texts (call after changing them).
    initlive* bind()
    {
        rec.server = server.c_str();
        rec.user = user.empty() ? nullptr : user.c_str();
        rec.password = password.c_str();
        snprintf(sipServer, sizeof sipServer, "%s", sipServerText.c_str());
        rec.sipServer = sipServer;
        rec.stunServer = stun.empty() ? nullptr : stun.c_str();
        rec.displayName = display.empty() ? nullptr : display.c_str();
        rec.stationNameText = station.empty() ? nullptr : station.c_str();
        rec.localAddress = local.empty() ? nullptr : local.c_str();
        extraPointers.clear();
        for (const std::string& e : extras)
            extraPointers.push_back(e.c_str());
        rec.extraIdentityCount = static_cast<int32_t>(extras.size());
        rec.extraIdentities = extraPointers.empty() ? nullptr : extraPointers.data();
        return &rec;
    }
};

// The SIP status of a poll word (0xFFFF: none).
inline int statusOf(int word)
{
    return static_cast<int>((static_cast<uint32_t>(word) >> 16) & 0xFFFF);
}

// Polls agent until its event loop returns `want` in the low half (or ms pass); returns the
// SIP status of that poll (0xFFFF none), or -1 on time-out. Every other result is noted in
// *seen when given.
inline int pollFor(NACIP& agent, int want, int ms, std::vector<int>* seen = nullptr)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    char name[256], text[256], user[256];
    while (std::chrono::steady_clock::now() < end) {
        int r = agent.GetStatus(name, text, user);
        int event = r & 0xFFFF;
        if (event == want)
            return statusOf(r);
        if (event != 0xFFFF && seen != nullptr)
            seen->push_back(event);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

// Polls both agents in turn until `first` returns `want` (the other keeps answering); the
// result as for pollFor.
inline int pollBoth(NACIP& first, int want, NACIP& other, int ms, std::vector<int>* otherSeen = nullptr)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    char name[256], text[256], user[256];
    while (std::chrono::steady_clock::now() < end) {
        int r = first.GetStatus(name, text, user);
        if ((r & 0xFFFF) == want)
            return statusOf(r);
        int o = other.GetStatus(name, text, user);
        if ((o & 0xFFFF) != 0xFFFF && otherSeen != nullptr)
            otherSeen->push_back(o & 0xFFFF);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

}  // namespace siptest
