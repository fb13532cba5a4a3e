// What the playback device still holds, by the device's own count or by the loop's clock.
//
// A sound card or a sound server's plug-in counts what is queued, and the loop keeps that near
// its target. A device that takes everything at once (ALSA's "null", or an "asym" whose playback
// side is one) counts nothing as queued however much it is given: fed by its count alone, the
// loop would write as fast as the engine produces, a clip would race to its end and the loop
// would spin. A server's plug-in whose own thread has not run for a while (the audio thread busy
// with seconds of capture at once) counts what the server has played meanwhile as still queued:
// fed by that count, the server ran dry. So the loop also keeps its own count: what it wrote, less
// what the time that passed has played. The device's count stands wherever it lies between the
// clock's count and a buffer below it (a server's plug-in counts a cycle taken ahead of playing as
// free); beyond either, the clock's bound does. The clock plays a thousandth faster than the rate,
// more than any device's clock runs ahead of the system's, so that a real device that runs fast
// is never starved by it; a device paced by the clock alone gets that much more, and the clock
// takes up the device's count again at each write where that is a little higher (a device that
// runs slow).
//
// Plain integers, used by the audio thread alone.
#pragma once

#include <cstdint>

class PlaybackClock {
public:
    // A new run at `rate` on a device of `bufferFrames`: nothing queued.
    void Start(int rate, int bufferFrames);
    // What was queued is gone (the device was put right after running dry).
    void Restart() { anchorNs_ = 0; }
    // `frames` were handed to the device at `nowNs`, after which it counted `deviceFill` queued.
    void Wrote(int frames, int deviceFill, int64_t nowNs);
    // What is queued at `nowNs`, the device counting `deviceFill`.
    int Queued(int deviceFill, int64_t nowNs) const;

private:
    int64_t PlayedSinceAnchor(int64_t nowNs) const;
    int64_t ByClock(int64_t nowNs) const;

    // How far a device's count may lie above the clock's and still be taken as right: a device
    // slower than the clock over the longest time between two writes.
    static constexpr int64_t kStaleFrames = 64;

    int rate_ = 48000;
    int reach_ = 0;  // how far below the clock the device's count may lie and still stand
    // The clock's count: `anchorFill_` queued at `anchorNs_`, `writtenSince_` written since.
    int64_t anchorNs_ = 0;
    int64_t anchorFill_ = 0;
    int64_t writtenSince_ = 0;
};
