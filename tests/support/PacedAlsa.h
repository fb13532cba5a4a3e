// A paced virtual sound device for tests: writes an ALSA configuration that defines the
// PCM "vesk_paced" over the test plug-in and points this process's ALSA at it.
#pragma once

#include <string>

#include "AlsaConfig.h"
#include "TestSupport.h"

namespace vesktest {

struct PacedAlsaOptions {
    double frequency = 1000.0;  // capture sine, Hz
    double levelDb = -6.0;      // capture level, dBFS
    long failAfterMs = 0;       // > 0: the device fails with -ENODEV after this time
    int failStream = 0;         // which side fails: 0 both, 1 capture only, 2 playback only
    bool greedy = false;        // playback takes everything at once, as ALSA's "null" does
    long stallAfterMs = 0;      // > 0: playback stops taking audio after this time, without an error
    long stallForMs = 0;        // > 0: and goes on after this long (0: never)
    int channelsMax = 8;
    int rate = 0;              // 0: the standard rates 16000..192000, else only this one
    double channelStepHz = 0;  // channel c captures frequency + c * channelStepHz
    bool s16Only = false;      // offer S16_LE alone
    int burstMs = 0;           // > 0: capture arrives in blocks of this length, as from a sound
                               // server whose source hands out audio in blocks
    // What ALSA's "default" PCM becomes for the test: empty leaves it alone, "paced" makes it
    // this paced device, any other PCM name puts a "plug" PCM over that PCM.
    std::string defaultPcm;
    // Non-empty: ALSA's "default" is an "asym" PCM that captures from this paced device and plays
    // to the PCM of that name (put behind a "plug"), such as "null", which takes everything at once.
    std::string asymPlayback;
};

class PacedAlsa {
public:
    explicit PacedAlsa(const PacedAlsaOptions& options = PacedAlsaOptions());
    // The PCM name to open for capture and playback.
    static const char* pcmName() { return "vesk_paced"; }
    // Everything written to playback, as interleaved signed 32-bit samples.
    std::string playbackFile() const { return dir_.file("playback.raw"); }
    std::string configFile() const { return dir_.file("asound.conf"); }
    // With `greedy`: a line per write, the microseconds since the stream started and the frames
    // written so far.
    std::string timelineFile() const { return dir_.file("timeline.txt"); }

private:
    TempDir dir_;
    AlsaConfig config_;
};

}  // namespace vesktest
