#include "RateConv.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numeric>

int src_table_ori[SRC_TABLE_SIZE];

namespace {

// Prototype shape: a sinc with a zero crossing about every 522.45 entries under a
// raised-cosine window that reaches zero just past both ends. These constants reproduce the
// reference rows of the table exactly (entry 3840 = 27658, 3099 = -5469, ...), which the
// converter tests check.
constexpr double kPeak = 27658.203008591852;
constexpr double kZeroSpacing = 522.4509732052206;
constexpr double kWindowHalf = 3840.7753320720585;
constexpr double kWindowA0 = 0.49977876238080876;
constexpr double kWindowA2 = 8.435354328268983e-05;
constexpr int kFirstNonZero = 102;
constexpr int kLastNonZero = 7578;

// Table entries per input frame when the lower of the two rates is this one; the filter's
// cutoff then sits at 0.459 x the lower rate, just under its Nyquist frequency.
constexpr double kEntriesPerFrameAtLowerRate = 480.0;
constexpr int64_t kUnity = int64_t(1) << 27;  // bank coefficients: sum of a branch = 1.0
constexpr int kAccLimit = (1 << 26) - 1;
// Reach at the largest ratio: 7680 entries / (480 / SRC_MAX_RATIO) entries per frame.
constexpr int kMaxTaps = 768;
static_assert(kMaxTaps * 480 / SRC_MAX_RATIO >= SRC_TABLE_SIZE - 1, "tap buffer too small");

double prototype(int i) {
    const double pi = 3.14159265358979323846;
    double d = SRC_TABLE_CENTRE - i;
    double x = pi * d / kZeroSpacing;
    double s = d == 0 ? 1.0 : std::sin(x) / x;
    double t = d / kWindowHalf;
    double w = kWindowA0 + (1.0 - kWindowA0 - kWindowA2) * std::cos(pi * t) + kWindowA2 * std::cos(2 * pi * t);
    return kPeak * s * w;
}

void fillPrototype() {
    for (int i = 0; i < SRC_TABLE_SIZE; ++i) {
        src_table_ori[i] = (i < kFirstNonZero || i > kLastNonZero) ? 0 : int(std::floor(prototype(i) + 0.5));
    }
}

// The prototype between two entries, linearly interpolated; 0 outside the table.
double prototypeAt(double x) {
    if (x < 0 || x >= SRC_TABLE_SIZE - 1) return 0.0;
    int i = int(x);
    double f = x - i;
    return src_table_ori[i] + (src_table_ori[i + 1] - src_table_ori[i]) * f;
}

// One branch of the bank: the taps for an output lying `frac` of a frame past the current
// input frame, scaled so that they sum to exactly 1.0 (2^27).
void buildBranch(int32_t* h, int taps, double frac, double entriesPerFrame) {
    double c[kMaxTaps];
    double sum = 0;
    for (int k = 0; k < taps; ++k) {
        c[k] = prototypeAt((1.0 - frac + k) * entriesPerFrame);
        sum += c[k];
    }
    int64_t total = 0;
    int largest = 0;
    for (int k = 0; k < taps; ++k) {
        h[k] = int32_t(std::llround(c[k] * double(kUnity) / sum));
        total += h[k];
        if (std::abs(h[k]) > std::abs(h[largest])) largest = k;
    }
    h[largest] += int32_t(kUnity - total);  // rounding residue onto the main tap: DC gain exactly 1
}

int setUp(srcconvinst* s, int inRate, int outRate) {
    if (s == nullptr) return -1;
    s->inRate = 0;  // unusable until the bank stands
    if (inRate < SRC_MIN_RATE || inRate > SRC_MAX_RATE || outRate < SRC_MIN_RATE || outRate > SRC_MAX_RATE) return -1;
    int lower = std::min(inRate, outRate), upper = std::max(inRate, outRate);
    if (upper > lower * SRC_MAX_RATIO) return -1;
    ConvertSRCTables();
    int g = std::gcd(inRate, outRate);
    int inStep = inRate / g, outStep = outRate / g;
    int larger = std::max(inStep, outStep);
    double entriesPerFrame = kEntriesPerFrameAtLowerRate * outStep / larger;
    // ceil((SRC_TABLE_SIZE - 1) / entriesPerFrame) without rounding trouble
    int64_t reachNum = int64_t(SRC_TABLE_SIZE - 1) * larger;
    int64_t reachDen = int64_t(kEntriesPerFrameAtLowerRate) * outStep;
    int taps = int((reachNum + reachDen - 1) / reachDen);
    if (taps > kMaxTaps) return -1;
    int phases = std::min(outStep, SRC_BANK_SIZE / taps);
    for (int q = 0; q < phases; ++q) {
        buildBranch(s->table + size_t(q) * taps, taps, double(q) / phases, entriesPerFrame);
    }
    s->phase = 0;
    s->inStep = inStep;
    s->outStep = outStep;
    s->phases = phases;
    s->taps = taps;
    s->outRate = outRate;
    s->inRate = inRate;
    return 0;
}

inline int32_t finish(int64_t acc) {
    int64_t v = acc >> 32;
    if (v > kAccLimit) v = kAccLimit;
    if (v < -kAccLimit) v = -kAccLimit;
    return int32_t(v * 32);
}

// Converts until `outFrames` frames are produced or the input at hand (`inFrames`, -1 for
// "as much as the caller promised") no longer covers the filter's reach. Returns the frames
// produced; *consumed gets the input frames consumed.
template <int CH>
__attribute__((always_inline)) inline int convert(const int* in, int* out, int outFrames, int inFrames, srcconvinst* s,
                                                  int channels, int* consumed) {
    const int ch = CH > 0 ? CH : channels;
    const int taps = s->taps;
    const int adv = s->inStep / s->outStep, rem = s->inStep % s->outStep;
    const bool exactBranches = s->phases == s->outStep;
    int phase = s->phase;
    int pos = 0;
    int n = 0;
    for (; n < outFrames; ++n) {
        if (inFrames >= 0 && inFrames - pos <= taps) break;
        int q = exactBranches ? phase : int(int64_t(phase) * s->phases / s->outStep);
        const int32_t* h = s->table + size_t(q) * taps;
        const int* x = in + size_t(pos) * ch;
        int64_t acc[CH > 0 ? CH : SRC_MAX_CHANNELS] = {};
        for (int k = 0; k < taps; ++k, x += ch) {
            for (int c = 0; c < ch; ++c) acc[c] += int64_t(h[k]) * x[c];
        }
        for (int c = 0; c < ch; ++c) out[size_t(n) * ch + c] = finish(acc[c]);
        pos += adv;
        phase += rem;
        if (phase >= s->outStep) {
            phase -= s->outStep;
            ++pos;
        }
    }
    s->phase = phase;
    *consumed = pos;
    return n;
}

// The kernel once for the baseline processor and once for processors with AVX2, where the
// compiler runs the 64-bit multiply-accumulates four at a time; the loader picks one. Not under
// ThreadSanitizer: its runtime is not ready when the loader runs the selection.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VESK_NO_CLONES 1
#endif
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(VESK_NO_CLONES) && !defined(__SANITIZE_THREAD__)
#define VESK_SRC_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VESK_SRC_CLONES
#endif

VESK_SRC_CLONES int convertMono(const int* in, int* out, int outFrames, int inFrames, srcconvinst* s, int* consumed) {
    return convert<1>(in, out, outFrames, inFrames, s, 1, consumed);
}

VESK_SRC_CLONES int convertStereo(const int* in, int* out, int outFrames, int inFrames, srcconvinst* s, int* consumed) {
    return convert<2>(in, out, outFrames, inFrames, s, 2, consumed);
}

VESK_SRC_CLONES int convertAny(const int* in, int* out, int outFrames, int inFrames, srcconvinst* s, int channels,
                               int* consumed) {
    return convert<0>(in, out, outFrames, inFrames, s, channels, consumed);
}

template <int CH>
int dispatch(const int* in, int* out, int outFrames, int inFrames, srcconvinst* s, int channels, int* consumed) {
    if (CH == 1) return convertMono(in, out, outFrames, inFrames, s, consumed);
    if (CH == 2) return convertStereo(in, out, outFrames, inFrames, s, consumed);
    return convertAny(in, out, outFrames, inFrames, s, channels, consumed);
}

bool usable(const srcconvinst* s, const int* in, const int* out, int frames, int channels) {
    return s != nullptr && s->inRate > 0 && in != nullptr && out != nullptr && frames >= 0 && channels >= 1 &&
           channels <= SRC_MAX_CHANNELS;
}

template <int CH>
int uni(const int* in, int* out, int outFrames, srcconvinst* s, int channels) {
    if (!usable(s, in, out, outFrames, channels)) return -1;
    int consumed = 0;
    dispatch<CH>(in, out, outFrames, -1, s, channels, &consumed);
    return consumed;
}

template <int CH>
int down(const int* in, int* out, int inFrames, int* outCount, srcconvinst* s, int channels) {
    if (outCount != nullptr) *outCount = 0;
    if (outCount == nullptr || !usable(s, in, out, inFrames, channels)) return -1;
    int consumed = 0;
    *outCount = dispatch<CH>(in, out, SRCOutputMax(s, inFrames), inFrames, s, channels, &consumed);
    return consumed;
}

}  // namespace

int ConvertSRCTables() {
    static std::once_flag once;
    std::call_once(once, fillPrototype);
    return 0;
}

int InitSRCUni(srcconvinst* inst, int inputRate, int outputRate) {
    if (setUp(inst, inputRate, outputRate) != 0) return -1;
    inst->holdFill = 0;
    std::memset(inst->hold, 0, sizeof inst->hold);
    return 0;
}

int InitSRCDown(srcconvinst* inst, int inputRate, int outputRate) { return setUp(inst, inputRate, outputRate); }

int DoSRCUni(const int* in, int* out, int outFrames, srcconvinst* inst) { return uni<1>(in, out, outFrames, inst, 1); }

int DoSRCUnis(const int* in, int* out, int outFrames, srcconvinst* inst) { return uni<2>(in, out, outFrames, inst, 2); }

int DoSRCUniMChn(const int* in, int* out, int outFrames, srcconvinst* inst, int channels) {
    return uni<0>(in, out, outFrames, inst, channels);
}

int DoSRCDownr(const int* in, int* out, int inFrames, int* outCount, srcconvinst* inst) {
    return down<1>(in, out, inFrames, outCount, inst, 1);
}

int DoSRCDownrs(const int* in, int* out, int inFrames, int* outCount, srcconvinst* inst) {
    return down<2>(in, out, inFrames, outCount, inst, 2);
}

int DoSRCDownrMchn(const int* in, int* out, int inFrames, int* outCount, srcconvinst* inst, int channels) {
    return down<0>(in, out, inFrames, outCount, inst, channels);
}

int SRCInputNeeded(const srcconvinst* inst, int outFrames) {
    if (inst == nullptr || inst->inRate <= 0 || outFrames < 0) return -1;
    if (outFrames == 0) return 0;
    int64_t lastPos = (int64_t(inst->phase) + int64_t(outFrames - 1) * inst->inStep) / inst->outStep;
    int64_t need = lastPos + inst->taps;
    return need > 0x7fffffff ? 0x7fffffff : int(need);
}

int SRCOutputMax(const srcconvinst* inst, int inFrames) {
    if (inst == nullptr || inst->inRate <= 0 || inFrames <= inst->taps) return 0;
    // outputs n = 0, 1, ... while floor((phase + n * inStep) / outStep) < inFrames - taps
    int64_t limit = int64_t(inFrames - inst->taps) * inst->outStep - 1 - inst->phase;
    if (limit < 0) return 0;
    int64_t n = limit / inst->inStep + 1;
    return n > 0x7fffffff ? 0x7fffffff : int(n);
}
