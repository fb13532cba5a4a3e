#include "jmad.h"

#include <mad.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

struct MPDecState {
    mad_stream stream;
    mad_frame frame;
    mad_synth synth;
};

unsigned char mpdecinbuf[kMPDecInputSize];
int mp2framenrbyte = 0;
int mp2bitratehz = 0;

namespace {

// Layer II header forms: MPEG-1 (0xFC/0xFD) and MPEG-2 half rate (0xF4/0xF5) in byte 1.
bool isLayer2(const unsigned char* h) {
    if (h[0] != 0xFF) return false;
    const int b1 = h[1] & 0xFE;
    if (b1 != 0xFC && b1 != 0xF4) return false;
    if ((h[2] & 0x0C) == 0x0C) return false;  // reserved sample rate
    if ((h[2] >> 4) == 15) return false;      // forbidden bitrate index
    return true;
}

int rateOf(const unsigned char* h) {
    static const int mpeg1[3] = {44100, 48000, 32000};
    static const int half[3] = {22050, 24000, 16000};
    const int code = (h[2] >> 2) & 3;
    return (h[1] & 0x08) ? mpeg1[code] : half[code];
}

void jmad_header_init(mad_header* header, const MPDecoder& d) {
    std::memset(header, 0, sizeof(*header));
    header->layer = MAD_LAYER_II;
    header->mode = static_cast<mad_mode>(d.stereoMode);
    header->mode_extension = d.modeExtension;
    header->emphasis = static_cast<mad_emphasis>(d.emphasis);
    header->bitrate = (unsigned long)d.bitrateHz;
    header->samplerate = (unsigned int)d.sampleRate;
    if (d.crc) header->flags |= MAD_FLAG_PROTECTION;
    if (d.sampleRate < 32000) header->flags |= MAD_FLAG_LSF_EXT;
    mad_timer_set(&header->duration, 0, 24, 1000);
}

void jmad_frame_init(mad_frame* frame) {
    std::memset(frame, 0, sizeof(*frame));
    mad_frame_init(frame);
}

// libmad's 28-bit fraction rounded to 16 bits; damaged frames can bring values near the
// limits of the type, so the rounding is done in 64 bits.
int16_t toShort(mad_fixed_t value) {
    int64_t v = (int64_t)value + 4096;
    if (v < -0x10000000) v = -0x10000000;
    if (v > 0x0FFFFFFF) v = 0x0FFFFFFF;
    return (int16_t)(v >> 13);
}

// Refuses a second thread instead of letting two run inside one decoder.
class Inside {
public:
    explicit Inside(std::atomic<bool>& flag) : flag_(flag), entered_(!flag.exchange(true, std::memory_order_acquire)) {}
    ~Inside() {
        if (entered_) flag_.store(false, std::memory_order_release);
    }
    bool entered() const { return entered_; }

private:
    std::atomic<bool>& flag_;
    bool entered_;
};

}  // namespace

MPDecoder::MPDecoder(unsigned char* buffer)
    : buf_(buffer ? buffer : new unsigned char[kMPDecInputSize]()), ownBuffer_(buffer == nullptr),
      state_(new MPDecState()) {}

MPDecoder::~MPDecoder() {
    Exit();
    delete state_;
    if (ownBuffer_) delete[] buf_;
}

bool MPDecoder::headerOk(const unsigned char* h) const { return isLayer2(h); }

int MPDecoder::GetMfb() {
    const unsigned char* h = buf_;
    if (!isLayer2(h)) return frameBytes;
    stereoMode = (~(h[3] >> 6)) & 3;
    modeExtension = (h[3] >> 4) & 3;
    emphasis = h[3] & 3;
    crc = (h[1] & 1) == 0;
    sampleRate = rateOf(h);
    frameBytes = (int)(((long long)bitrateHz * 1152 / sampleRate) >> 3) + ((h[2] & 2) ? 1 : 0);
    return frameBytes;
}

int MPDecoder::Init(const unsigned char* header) {
    Inside guard(inside_);
    if (!guard.entered()) {
        busy_.fetch_add(1, std::memory_order_relaxed);
        return -1;
    }
    if (initialised_) return 1;
    if (!header || !isLayer2(header) || bitrateHz <= 0) {
        rejected_.fetch_add(1, std::memory_order_relaxed);
        return -1;
    }
    std::memcpy(buf_, header, 4);
    if (GetMfb() <= (crc ? 6 : 4) || frameBytes > kMPDecMaxFrame) {
        rejected_.fetch_add(1, std::memory_order_relaxed);
        return -1;
    }
    mad_stream_init(&state_->stream);
    jmad_frame_init(&state_->frame);
    mad_synth_init(&state_->synth);
    mad_stream_options(&state_->stream, MAD_OPTION_IGNORECRC);
    mad_stream_buffer(&state_->stream, buf_, (unsigned long)frameBytes + 5);
    initialised_ = true;
    return 0;
}

int MPDecoder::Decode(short* out) {
    Inside guard(inside_);
    if (!guard.entered()) {
        busy_.fetch_add(1, std::memory_order_relaxed);
        return -1;
    }
    return decodeLocked(out);
}

int MPDecoder::decodeLocked(short* out) {
    if (!initialised_ || !out) return -1;
    int produced = -1;
    const int length = GetMfb();
    if (!isLayer2(buf_) || length <= (crc ? 6 : 4) || length > kMPDecMaxFrame) {
        // A Layer I or III frame would be misread as Layer II: refuse it.
        rejected_.fetch_add(1, std::memory_order_relaxed);
    } else {
        mad_stream& s = state_->stream;
        mad_frame& f = state_->frame;
        s.buffer = buf_;
        s.bufend = buf_ + length + 4;
        s.this_frame = buf_;
        s.next_frame = buf_ + length;
        s.error = MAD_ERROR_NONE;
        mad_bit_init(&s.ptr, buf_ + (crc ? 6 : 4));
        jmad_header_init(&f.header, *this);
        f.header.flags |= MAD_FLAG_INCOMPLETE;
        if (mad_frame_decode(&f, &s) != 0) {
            // Damaged frames give no samples rather than noise.
            errors_.fetch_add(1, std::memory_order_relaxed);
            lastError_.store((int)s.error, std::memory_order_relaxed);
        } else {
            mad_synth_frame(&state_->synth, &f);
            const mad_pcm& pcm = state_->synth.pcm;
            const int channels = pcm.channels == 2 ? 2 : 1;
            lastChannels = channels;
            for (int i = 0; i < pcm.length && i < 1152; ++i)
                for (int ch = 0; ch < channels; ++ch) out[i * channels + ch] = toShort(pcm.samples[ch][i]);
            frames_.fetch_add(1, std::memory_order_relaxed);
            produced = 0;
        }
    }
    // The next frame's header moves to the front whatever became of this frame.
    if (length > 0 && length <= kMPDecMaxFrame) std::memmove(buf_, buf_ + length, 4);
    const int next = GetMfb();
    return produced < 0 ? -1 : next;
}

void MPDecoder::Exit() {
    Inside guard(inside_);
    if (!guard.entered()) {
        busy_.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    if (initialised_) {
        mad_synth_finish(&state_->synth);
        mad_frame_finish(&state_->frame);
        mad_stream_finish(&state_->stream);
        initialised_ = false;
    }
}

MPDecCounts MPDecoder::counts() const {
    MPDecCounts c{};
    c.frames = frames_.load(std::memory_order_relaxed);
    c.errors = errors_.load(std::memory_order_relaxed);
    c.rejected = rejected_.load(std::memory_order_relaxed);
    c.busy = busy_.load(std::memory_order_relaxed);
    c.lastError = lastError_.load(std::memory_order_relaxed);
    return c;
}

void MPDecoder::ReportErrors(const char* name) {
    const MPDecCounts c = counts();
    if (c.errors == reported_.errors && c.rejected == reported_.rejected && c.busy == reported_.busy) return;
    jlog("%s: %u frames, %u decoding errors (last MAD error 0x%04x), %u refused headers, %u refused concurrent calls",
         name, c.frames, c.errors, (unsigned)c.lastError, c.rejected, c.busy);
    reported_ = c;
}

// The shared instance, built at program start so that no receive path ever constructs it.
namespace {
MPDecoder sharedDecoder(mpdecinbuf);
}

MPDecoder& MPDecShared() { return sharedDecoder; }

int MPDecInit(const unsigned char* header) {
    MPDecoder& d = MPDecShared();
    d.bitrateHz = mp2bitratehz;
    const int rc = d.Init(header);
    if (d.initialised()) mp2framenrbyte = d.frameBytes;
    return rc;
}

int DoMPDec(short* out) {
    MPDecoder& d = MPDecShared();
    d.bitrateHz = mp2bitratehz;
    d.frameBytes = mp2framenrbyte;
    const int rc = d.Decode(out);
    mp2framenrbyte = d.frameBytes;
    return rc;
}

void MPDecExit() { MPDecShared().Exit(); }

int GetMfb() {
    MPDecoder& d = MPDecShared();
    d.bitrateHz = mp2bitratehz;
    d.frameBytes = mp2framenrbyte;
    mp2framenrbyte = d.GetMfb();
    return mp2framenrbyte;
}

void MPDecReportErrors() { MPDecShared().ReportErrors("network decoder"); }

// ---- log ----

namespace {

constexpr long kLogCap = 256 * 1024;
constexpr int kLinesPerMinute = 10;

// Built on first use, so that a log setting made during static initialisation is safe.
struct LogState {
    std::mutex mutex;
    std::string folder;
    bool folderSet = false;
    time_t windowStart = 0;
    int linesInWindow = 0;
    unsigned suppressed = 0;
};

LogState& logState() {
    static LogState state;
    return state;
}

std::string defaultFolder() {
    const char* state = getenv("XDG_STATE_HOME");
    std::string base;
    if (state && *state == '/') {
        base = state;
    } else {
        const char* home = getenv("HOME");
        if (!home || *home != '/') return "";
        base = std::string(home) + "/.local/state";
    }
    return base + "/vesk-kordanel";
}

bool makeFolders(const std::string& path) {
    std::string part;
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            part = path.substr(0, i);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

}  // namespace

void MPDecSetLogFolder(const char* folder) {
    LogState& log = logState();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.folder = folder ? folder : "";
    log.folderSet = folder != nullptr;
    // A new log begins with a fresh allowance.
    log.linesInWindow = 0;
    log.suppressed = 0;
}

void jlog(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);

    LogState& log = logState();
    std::lock_guard<std::mutex> lock(log.mutex);
    const time_t now = time(nullptr);
    if (now - log.windowStart >= 60) {
        log.windowStart = now;
        log.linesInWindow = 0;
    }
    if (log.linesInWindow >= kLinesPerMinute) {
        ++log.suppressed;
        return;
    }
    const std::string folder = log.folderSet ? log.folder : defaultFolder();
    if (folder.empty() || !makeFolders(folder)) return;
    const std::string path = folder + "/mp2dec.txt";
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && st.st_size >= kLogCap) rename(path.c_str(), (path + ".1").c_str());
    FILE* f = fopen(path.c_str(), "a");
    if (!f) return;
    ++log.linesInWindow;
    if (log.suppressed) {
        fprintf(f, "(%u lines left out)\n", log.suppressed);
        log.suppressed = 0;
    }
    fprintf(f, "%s\n", text);
    fclose(f);
}
