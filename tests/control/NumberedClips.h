// Clips whose every frame carries its own number, and what a recording of a sound server's
// monitor shows of one: which frames were heard, in which order, and the silences between them.
// A sound server mixing a stream alone at full volume passes its samples through unchanged, so
// every frame heard names the clip frame it came from.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "WavFiles.h"

namespace vesktest {

constexpr int kNumberedClipRate = 48000;

// The left channel holds the number modulo 200, the right the number / 200 modulo 200, each in
// steps of 150 around zero and never zero, so that silence stays apart and the number survives
// the server's mixing at full volume. The numbers start again every 40000 frames.
constexpr int kNumberStep = 150;
constexpr int kNumberOffset = 14925;
constexpr int kNumberWrap = 200 * 200;

// A 48 kHz stereo 16-bit clip of `frames` numbered frames.
inline void WriteNumberedClip(const std::string& path, int frames) {
    std::vector<int16_t> samples(size_t(frames) * 2);
    for (int f = 0; f < frames; f++) {
        samples[size_t(f) * 2] = int16_t(f % 200 * kNumberStep - kNumberOffset);
        samples[size_t(f) * 2 + 1] = int16_t(f / 200 % 200 * kNumberStep - kNumberOffset);
    }
    RiffBuilder().fmt(1, 2, kNumberedClipRate, 16).data16(samples).write(path);
}

// The digit a sample carries, or -1 when it carries none.
inline int Digit(int16_t v) {
    const int x = v + kNumberOffset;
    return x >= 0 && x % kNumberStep == 0 && x / kNumberStep < 200 ? x / kNumberStep : -1;
}

// One clip as a recording of the monitor (raw 48 kHz stereo s16) holds it. Numbers are unwrapped
// by taking, of the numbers a frame may stand for, the one nearest to the frame after the last.
struct HeardClip {
    int64_t first = -1, last = -1;      // the first and the last clip frame heard
    int64_t firstAt = -1, lastAt = -1;  // where in the recording they were, in frames from `from`
    int64_t found = 0;                  // frames of the clip heard
    int64_t missing = 0;                // clip frames skipped by forward jumps
    int64_t jumps = 0;                  // steps from one frame heard to the next that are not +1
    int64_t back = 0;                   // of them, steps back or in place: frames heard again
    int64_t garbled = 0;                // frames that are neither silence nor a number
    int64_t gaps = 0;                   // silences over gapFrames between the first and the last frame
    int64_t longestGap = 0;             // the longest silence between them, in frames
    int64_t trailingSilence = 0;        // silent frames after the last frame heard
    std::string firstJump;              // where the first jump was, for the report

    // Every frame of a clip of `frames` heard once, in order, with no silence over gapFrames.
    bool Whole(int64_t frames) const {
        return first == 0 && last == frames - 1 && found == frames && jumps == 0 && garbled == 0 && gaps == 0;
    }
    std::string Describe(int64_t frames) const {
        char text[400];
        snprintf(
            text, sizeof text,
            "frames %lld to %lld of %lld heard, %lld found, %lld jumps (%lld back, %lld frames skipped), "
            "%lld silences over the limit (longest %.1f ms), %lld garbled",
            static_cast<long long>(first), static_cast<long long>(last), static_cast<long long>(frames),
            static_cast<long long>(found), static_cast<long long>(jumps), static_cast<long long>(back),
            static_cast<long long>(missing), static_cast<long long>(gaps),
            longestGap * 1000.0 / kNumberedClipRate, static_cast<long long>(garbled));
        return firstJump.empty() ? text : text + ("; first jump " + firstJump);
    }
};

// The clip in the recording at `path` from frame `from` on.
inline HeardClip ReadHeardClip(const std::string& path, int64_t gapFrames, int64_t from = 0) {
    const std::vector<uint8_t> raw = readFile(path);
    HeardClip h;
    for (size_t f = size_t(from) * 4; f + 4 <= raw.size(); f += 4) {
        int16_t left, right;
        memcpy(&left, raw.data() + f, 2);
        memcpy(&right, raw.data() + f + 2, 2);
        if (left == 0 && right == 0) {
            h.trailingSilence++;
            continue;
        }
        const int low = Digit(left), high = Digit(right);
        if (low < 0 || high < 0) {
            h.garbled++;
            continue;
        }
        int64_t number = high * 200 + low;
        if (h.last >= 0) {
            const int64_t next = h.last + 1;
            int64_t step = (number - next) % kNumberWrap;
            if (step < 0) step += kNumberWrap;
            if (step >= kNumberWrap / 2) step -= kNumberWrap;
            number = next + step;
            if (step != 0) {
                h.jumps++;
                if (step < 0) h.back++;
                if (step > 0) h.missing += step;
                if (h.firstJump.empty())
                    h.firstJump = std::to_string(h.last) + " -> " + std::to_string(number) +
                                  " at recorded frame " + std::to_string(int64_t(f / 4) - from);
            }
            if (h.trailingSilence > gapFrames) h.gaps++;
            if (h.trailingSilence > h.longestGap) h.longestGap = h.trailingSilence;
        } else {
            h.first = number;
            h.firstAt = int64_t(f / 4) - from;
        }
        h.trailingSilence = 0;
        h.last = number;
        h.lastAt = int64_t(f / 4) - from;
        h.found++;
    }
    return h;
}

}  // namespace vesktest
