// Level meters of the input and the return feed (members of live2lib) and the meter scale.
#include "Levels.h"

#include <cmath>
#include <cstdint>

#include "Live2Lib.h"
#include "LiveMic.h"

namespace {

// Entries are meter positions that grow as the level falls: 0 is full scale and kMeterSilence is
// the cap. CalcVUPix picks the table.
struct VuTables {
    uint8_t big[512];    // over the top 15 bits of a level, 64 values per entry
    uint8_t small[256];  // the smallest levels one by one
};

// The scale spends 2 steps per dB down to -30 dB and 0.4 steps per dB below; both branches give 60
// at -30 dB, so there is no jump. Entry 0 is set apart in each table because log10(0) has no
// finite value to convert.
VuTables BuildVuTables() {
    VuTables t{};
    t.big[0] = kMeterSilence;
    t.small[0] = kMeterSilence;
    for (int i = 1; i < 512; ++i) {
        // For example, i = 256 is about -6 dB, giving position 12; i = 511 gives 0.
        double d = 20.0 * std::log10(i / 511.0);
        double pos = d >= -30.0 ? -2.0 * d : 48.0 - 0.4 * d;
        int p = static_cast<int>(pos + 0.5);
        t.big[i] = static_cast<uint8_t>(p > kMeterSilence ? kMeterSilence : p);
    }
    for (int i = 1; i < 256; ++i) {
        // Here 0 dB means level 255, which lies about 42 dB below full scale, hence the offset.
        // Before the cap, small[255] and big[4], the entry for level 256, both come to 65, so the
        // tables join.
        double d = 20.0 * std::log10(i / 255.0);
        int p = static_cast<int>(48.0 - (d - 42.0) * 0.4 + 0.5);
        t.small[i] = static_cast<uint8_t>(p > kMeterSilence ? kMeterSilence : p);
    }
    return t;
}

// Built while the program loads, so no audio or GUI thread ever waits for it.
const VuTables kVu = BuildVuTables();

// Setting fresh makes the next Measure start each reader's maximum from zero. The time constants
// and the hold length stay as they are.
void ResetMeters(MeterSet* m) {
    for (MeterChannel& c : m->ch) {
        c.envelope.store(0, std::memory_order_relaxed);
        c.hold.store(0, std::memory_order_relaxed);
        c.holdCountdown.store(0, std::memory_order_relaxed);
        for (int k = 0; k < kMeterReaders; ++k) {
            c.value[k].store(0, std::memory_order_relaxed);
            c.fresh[k].store(true, std::memory_order_relaxed);
        }
    }
}

// Turns milliseconds into divisors counted in frames: 10 ms at 48000 gives 481. The added 1 and
// the clamp keep a divisor from reaching zero, and the 64-bit product cannot overflow. With a
// positive rate holdFrames is left for the caller to set.
void SetTimeConstants(MeterSet* m, int attackMs, int releaseMs, int rate, int zeroRelease) {
    if (rate <= 0) {
        m->attack.store(1, std::memory_order_relaxed);
        m->release.store(zeroRelease, std::memory_order_relaxed);
        m->holdFrames.store(48000, std::memory_order_relaxed);
        return;
    }
    int64_t a = int64_t(attackMs) * rate / 1000 + 1;
    int64_t r = int64_t(releaseMs) * rate / 1000 + 1;
    m->attack.store(static_cast<int32_t>(a < 1 ? 1 : a), std::memory_order_relaxed);
    m->release.store(static_cast<int32_t>(r < 1 ? 1 : r), std::memory_order_relaxed);
}

// Follows each channel with an envelope that carries over from block to block, then folds the
// block's highest envelope value into the readers' maxima and the peak hold. Samples are
// interleaved, so the index steps by the full channel count even when fewer channels are metered.
void Measure(MeterSet* m, const int* samples, int frames, int channels) {
    if (samples == nullptr || frames < 1 || channels < 1) return;
    const MeterDivider attack(static_cast<uint32_t>(m->attack.load(std::memory_order_relaxed)));
    const MeterDivider release(static_cast<uint32_t>(m->release.load(std::memory_order_relaxed)));
    const int n = channels < kMeterChannels ? channels : kMeterChannels;
    for (int c = 0; c < n; ++c) {
        MeterChannel& mc = m->ch[c];
        // Magnitudes are capped at INT32_MAX: the magnitude of INT32_MIN would make a full-scale
        // envelope that reads back as a negative level, i.e. as silence.
        uint32_t e = static_cast<uint32_t>(mc.envelope.load(std::memory_order_relaxed));
        uint32_t peak = 0;
        for (int i = 0; i < frames; ++i) {
            const int32_t x = samples[size_t(i) * channels + c];
            const uint32_t a = x < 0 ? (x == INT32_MIN ? uint32_t(INT32_MAX) : 0u - static_cast<uint32_t>(x))
                                     : static_cast<uint32_t>(x);
            // A rise depends on the distance to the sample, a fall on the envelope alone, so it
            // decays towards zero whatever the sample is.
            if (a > e)
                e += attack(a - e);
            else
                e -= release(e);
            if (e > peak) peak = e;
        }
        mc.envelope.store(static_cast<int32_t>(e), std::memory_order_relaxed);
        const int32_t top = static_cast<int32_t>(peak);
        for (int k = 0; k < kMeterReaders; ++k) {
            // A reader that has fetched its value since the last block starts again from 0;
            // otherwise the maximum keeps growing, so a slow reader misses no peak between its
            // calls.
            int32_t v = mc.fresh[k].exchange(false, std::memory_order_relaxed)
                            ? 0
                            : mc.value[k].load(std::memory_order_relaxed);
            mc.value[k].store(v > top ? v : top, std::memory_order_relaxed);
        }
        int32_t hold = mc.hold.load(std::memory_order_relaxed);
        int32_t countdown = mc.holdCountdown.load(std::memory_order_relaxed);
        // With holdFrames 48000 and blocks of 480, a peak stays through 100 blocks; the next one
        // takes the countdown below zero and the hold drops to that block's peak.
        if (top > hold) {
            hold = top;
            countdown = m->holdFrames.load(std::memory_order_relaxed);
        }
        countdown -= frames;
        if (countdown < 0) hold = top;
        mc.hold.store(hold, std::memory_order_relaxed);
        mc.holdCountdown.store(countdown, std::memory_order_relaxed);
    }
}

// Both arrays, where given, need kMeterChannels entries. Reading restarts the maximum of this
// reader only, even when levels is null; the hold is shared and reading leaves it alone. The shift
// by 16 brings an envelope into the 0 to 32767 range of CalcVUPix.
void Read(MeterSet* m, int* peaks, int* levels, int reader) {
    if (reader < 0 || reader >= kMeterReaders) reader = 0;
    for (int c = 0; c < kMeterChannels; ++c) {
        MeterChannel& mc = m->ch[c];
        if (levels != nullptr) levels[c] = CalcVUPix(mc.value[reader].load(std::memory_order_relaxed) >> 16);
        mc.fresh[reader].store(true, std::memory_order_relaxed);
        if (peaks != nullptr) peaks[c] = CalcVUPix(mc.hold.load(std::memory_order_relaxed) >> 16);
    }
}

}  // namespace

// Level 16384 reads big[256], which is 12. Levels below 256 use the fine table, since big would
// give them only four entries.
int CalcVUPix(int v) {
    if (v >= 32768) return 0;
    if (v < 0) v = 0;
    if (v < 256) return kVu.small[v];
    return kVu.big[v >> 6];
}

// Nothing is left to do here, as kVu is filled during static initialisation.
void InitVUTable() {}

// The gain is fixed point with 1 << 24 as unity, so 1 << 23 turns 1000 into 500. Each output
// depends only on the input at the same index, so in and out may be the same buffer.
void LevelAudio(int* in, int* out, int count, int gain) {
    for (int i = 0; in != nullptr && out != nullptr && i < count; ++i)
        out[i] = static_cast<int>((int64_t(in[i]) * gain) >> 24);
}

void live2lib::CalcMicLevel(int* samples, int frames) {
    if (setup != nullptr) Measure(micMeters, samples, frames, setup->channels);
}

void live2lib::CalcUDPLevel(int* samples, int frames) {
    if (setup != nullptr) Measure(udpMeters, samples, frames, setup->outputChannels);
}

// Bit 16 of a peak flags a held clip. Meter positions fit in 8 bits, so the flag never collides
// with them, but a caller must mask it off before using the position.
void live2lib::GetExtMicLevel(int* peaks, int* levels, int reader) {
    Read(micMeters, peaks, levels, reader);
    if (peaks == nullptr || encoder == nullptr) return;
    for (int c = 0; c < kMeterChannels; ++c)
        if (encoder->ClipHold(c) > 0) peaks[c] |= 0x10000;
}

void live2lib::GetExtUDPLevel(int* peaks, int* levels, int reader) {
    Read(udpMeters, peaks, levels, reader);
}

void live2lib::SetmicLevelTCs() {
    if (setup == nullptr) return;
    SetTimeConstants(micMeters, setup->meterAttackMs, setup->meterReleaseMs, setup->inputRate, 16000);
    // This has to follow SetTimeConstants, which writes its own hold length when the rate is not
    // positive. The hold lasts one second of input frames.
    micMeters->holdFrames.store(setup->inputRate > 0 ? setup->inputRate : 48000, std::memory_order_relaxed);
}

void live2lib::SetudpLevelTCs() {
    if (setup == nullptr) return;
    // Without output channels the rate counts as 0, which selects the fixed fallback constants.
    const int rate = setup->outputChannels > 0 ? setup->outputRate : 0;
    SetTimeConstants(udpMeters, setup->meterAttackMs, setup->meterReleaseMs, rate, 1000);
    udpMeters->holdFrames.store(setup->inputRate > 0 ? setup->inputRate : 48000, std::memory_order_relaxed);
}

void live2lib::resetmiclevels() {
    ResetMeters(micMeters);
}
void live2lib::resetudplevels() {
    ResetMeters(udpMeters);
}

// Without a setup the constants stay unchanged, but the levels are still cleared.
void live2lib::ResetInputMeters() {
    SetmicLevelTCs();
    resetmiclevels();
}

void live2lib::ResetReturnMeters() {
    SetudpLevelTCs();
    resetudplevels();
}
