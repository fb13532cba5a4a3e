// A SIP station's engine owner on the paced sound device, with the call status codes it emits
// and the live screen's connection tick: shared by the tests that call through real and
// hand-played far ends.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "OnAirSupport.h"
#include "programwide.h"
#include "xplatform.h"

namespace vesktest {

struct Code {
    int code;
    QString text;
};

// A SIP station's owner on the paced device, its codes, and the live screen's tick.
struct SipStation {
    PacedAlsa dev;
    std::unique_ptr<CLiveLib> owner;
    std::vector<Code> codes;

    // server: the callee; registrar and user empty: direct mode. The station sends `encoder`
    // (G.722 at 48 kHz, mono, unless given) and answers in the format offered unless answerMode
    // is 0.
    SipStation(const std::string& server, const std::string& registrar, const std::string& user,
               const std::string& password, int rtpPort, int encoder = ENC_G722, int answerMode = 255,
               int rate = 48000, int channels = 1)
        : dev(OnAirDevice()) {
        GuiApp();
        platform.CallStatus(0, QString(), 34);
        owner = std::make_unique<CLiveLib>();
        ControlLiveLib = owner.get();  // the send function reaches the program's one owner
        owner->localIpv4Text = "127.0.0.1";
        owner->bindAddress4 = QHostAddress(QHostAddress::LocalHost);
        owner->rtpPorts = {rtpPort};
        owner->sipRegistrar = QByteArray::fromStdString(registrar);
        owner->SetDefaultUser(QString::fromStdString(user), QString::fromStdString(password), "Alice");
        StationProfile s = MakeStation(PROTO_SIP, encoder, rate, channels, "Default user");
        strcpy_qrn(s.Server, server.c_str(), sizeof s.Server);
        s.AnswerMode = static_cast<decltype(s.AnswerMode)>(answerMode);
        owner->NewProfile(&s);
        owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        QObject::connect(owner.get(), &CLiveLib::UpdateCall, [this](QString text, int code) {
            codes.push_back({code, text});
        });
    }
    ~SipStation() {
        owner->Mic(false);
        owner->Connect(false);
        owner.reset();
        platform.CallStatus(0, QString(), 34);
    }

    QString Connect() {
        // The live screen starts its connection timer before it connects.
        owner->InitTimer(100);
        return owner->Connect(true);
    }
    bool TickUntil(int ms, const std::function<bool()>& done) { return RunConnectionTicks(*owner, ms, done); }
    bool Has(int code) const {
        for (const Code& c : codes)
            if (c.code == code) return true;
        return false;
    }
    bool WaitCode(int code, int ms) {
        return TickUntil(ms, [&] { return Has(code); });
    }
    QString TextOf(int code) const {
        for (const Code& c : codes)
            if (c.code == code) return c.text;
        return QString();
    }
    std::string CodeList() const {
        std::string s;
        for (const Code& c : codes) s += std::to_string(c.code) + ":" + c.text.toStdString() + " ";
        return s;
    }
};

// The dominant frequency of seconds of the paced device's playback (interleaved 32-bit stereo).
inline double PlaybackFrequency(const PacedAlsa& dev, double lastSeconds) {
    const std::vector<uint8_t> raw = readFile(dev.playbackFile());
    std::vector<int32_t> samples(raw.size() / 4);
    memcpy(samples.data(), raw.data(), samples.size() * 4);
    const size_t want = static_cast<size_t>(lastSeconds * 48000) * 2;
    if (samples.size() < want) return 0;
    std::vector<int32_t> tail(samples.end() - static_cast<long>(want), samples.end());
    std::vector<double> left = channelOf32(tail, 2, 0);
    if (rmsDbfs(left) < -60) return 0;
    return dominantFrequency(left, 48000);
}

}  // namespace vesktest
