// Shared by the tests that run the engine owner on air against outside peers: the paced sound
// device they capture from (or one that never opens), the live screen's 100 ms connection tick,
// and what the device played.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "PacedAlsa.h"
#include "clivelib.h"

namespace vesktest {

// "default" becomes the paced device, capturing a 1000 Hz tone at -12 dBFS.
inline PacedAlsaOptions OnAirDevice()
{
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.frequency = 1000;
    o.levelDb = -12;
    return o;
}

// "default" becomes a plug over card 31, which no machine here has: the devices fail to open
// as they do on a machine without a sound card.
inline PacedAlsaOptions NoSoundCard() {
    PacedAlsaOptions o;
    o.defaultPcm = "hw:31";
    return o;
}

// Runs the connection tick every 100 ms, with the events in between, for up to ms or until
// `done` holds; answers `done` at the end (true without one).
inline bool RunConnectionTicks(CLiveLib& owner, int ms, const std::function<bool()>& done = nullptr)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        owner.ConnectionTimer();
        QCoreApplication::processEvents();
        if (done && done())
            return true;
        QThread::msleep(100);
    }
    return done ? done() : true;
}

// Frames of the device's playback from `from` on whose right channel (or `channel`) carries sound.
inline int AudibleFrames(const PacedAlsa& dev, size_t from, int channel = 1) {
    const std::vector<uint8_t> raw = readFile(dev.playbackFile());
    int n = 0;
    for (size_t i = from; i < raw.size() / 8; i++) {
        int32_t s[2];
        memcpy(s, raw.data() + i * 8, 8);
        if (std::abs(s[channel] >> 16) >= 500) n++;
    }
    return n;
}

}  // namespace vesktest
