/*
 * Runs outside programs and measures the audio that comes back from them. Shell commands go
 * through runCommand, which the temporary folders, the program lookup and the ffmpeg helpers build
 * on, while ChildProcess forks directly so that it can signal and reap a long-running peer.
 * Samples usually flow from a generator or decoder through a channel extractor, which scales them
 * to full scale 1.0, into the level, spectrum or tone measurements. Ports are found by binding and
 * releasing them, so a caller should use one soon.
 */
#include "TestSupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vesktest {

TempDir::TempDir() {
    const char* base = getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/vesktest.XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    // mkdtemp rewrites the X characters in place, hence the writable copy. On failure the path
    // stays empty, and the destructor then removes nothing.
    if (mkdtemp(buf.data()) != nullptr) path_ = buf.data();
}

TempDir::~TempDir() {
    // Setting VESK_KEEP_TEMP to any value, even an empty one, leaves the folder behind for
    // inspection.
    if (!path_.empty() && getenv("VESK_KEEP_TEMP") == nullptr) runCommand("rm -rf '" + path_ + "'");
}

// Spends the bytes left between base and name on folders, each costing its name plus one slash.
// With 202 bytes left, a 200-byte name would strand a single byte, so the first takes 199 and the
// second 1, which comes out exactly. With only 1 byte left there is no solution and the result is
// empty; with 0 the file sits directly in base.
std::string longPath(const std::string& base, size_t bytes, const std::string& name) {
    const size_t tail = name.size() + 1;
    if (bytes < base.size() + tail) return std::string();
    std::string folder = base;
    size_t left = bytes - base.size() - tail;  // taken by "/" and a folder name, again and again
    char letter = 'a';
    while (left > 0) {
        size_t n = std::min<size_t>(left - 1, 200);
        if (left - 1 - n == 1) --n;  // never leave one byte: a folder needs a name
        if (n == 0) return std::string();
        folder += "/" + std::string(n, letter);
        letter = letter == 'z' ? 'a' : char(letter + 1);
        left -= n + 1;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? std::string() : folder + "/" + name;
}

int runCommand(const std::string& command, std::string* output) {
    std::string full = command + " 2>&1";
    FILE* pipe = popen(full.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buf[4096];
    size_t n;
    // Reading to the end before pclose keeps a talkative command from blocking on a full pipe, so
    // the output is drained even when the caller does not want it.
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) {
        if (output != nullptr) output->append(buf, n);
    }
    int status = pclose(pipe);
    if (status == -1) return -1;
    // Death by a signal is reported as shells do it, 128 plus the signal number: SIGKILL (9) gives
    // 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool haveProgram(const std::string& name) {
    return runCommand("command -v '" + name + "' >/dev/null") == 0;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) stop(SIGKILL, 2000);
}

// The inherited environment with `extra` ("NAME=value") added or replacing the same names.
static std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        // Comparing the name together with its "=" keeps PATH from being replaced by an entry for
        // PATH_EXTRA.
        for (const auto& x : extra) replaced = replaced || x.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

bool ChildProcess::start(const std::vector<std::string>& argv, const std::string& logPath,
                         const std::vector<std::string>& environment) {
    // One object holds one child at a time; it can start another once wait or stop has reaped the
    // first.
    if (argv.empty() || pid_ > 0) return false;
    // Everything the child needs is built before the fork: a forked copy of a threaded process
    // should only make async-signal-safe calls.
    std::vector<char*> args;
    // These pointers refer to the strings of argv and env, which must stay unchanged until the
    // fork has copied them.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const std::vector<std::string> env = ChildEnvironment(environment);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const char* log = logPath.empty() ? "/dev/null" : logPath.c_str();
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // The child leads its own process group, so stop can also reach the processes it starts in
        // turn.
        setpgid(0, 0);
        int fd = open(log, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        int in = open("/dev/null", O_RDONLY);
        if (in >= 0) dup2(in, 0);
        execvpe(args[0], args.data(), envp.data());
        // _exit skips the exit handlers and stream buffers copied from the parent. 127 is what a
        // shell reports for a command not found, so a failed exec shows up in wait, not in the
        // result of start.
        _exit(127);
    }
    pid_ = pid;
    status_ = -1;
    return true;
}

// Polls every 10 ms, since waitpid has no timeout. The first poll comes before the deadline check,
// so a timeout of 0 is a single non-blocking look. Once the child is reaped, pid_ is cleared so
// that a reused process id is never signalled, and later calls return the stored status.
int ChildProcess::wait(int timeoutMs) {
    if (pid_ <= 0) return status_;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            pid_ = -1;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        if (std::chrono::steady_clock::now() >= end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int ChildProcess::stop(int sig, int timeoutMs) {
    if (pid_ <= 0) return status_;
    // The group may not exist yet if the child has not reached setpgid, so the child is signalled
    // directly as well.
    kill(-pid_, sig);
    kill(pid_, sig);
    int r = wait(timeoutMs);
    // A child that outlasts the timeout is killed, and the status returned is then usually 137
    // rather than -1.
    if (r < 0 && pid_ > 0) {
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        r = wait(2000);
    }
    return r;
}

bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    // Asking also reaps a child that has ended; its status stays available through wait.
    return wait(0) < 0 && pid_ > 0;
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    saved_[0] = r.rlim_cur;
    saved_[1] = r.rlim_max;
    // The signal is ignored before the limit drops, because its default action would end the
    // process at the first oversized write.
    handler_ = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes: an unprivileged process could not raise a lowered hard limit
    // again.
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
}

FileSizeLimit::~FileSizeLimit() {
    const rlimit r{saved_[0], saved_[1]};
    // The reverse order of the constructor: the limit is lifted before the old signal handling
    // returns.
    setrlimit(RLIMIT_FSIZE, &r);
    signal(SIGXFSZ, handler_);
}

static int freePort(int type) {
    int fd = socket(AF_INET, type, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free one, which getsockname then reads back. Closing the
    // socket frees it again, so another process could take it before the caller does. A failure
    // gives -1.
    a.sin_port = 0;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        socklen_t len = sizeof a;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) port = ntohs(a.sin_port);
    }
    close(fd);
    return port;
}

int freeUdpPort() { return freePort(SOCK_DGRAM); }

int freeUdpPortPair() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int port = freeUdpPort();
        // 65535 has no next port, and a failed search gives -1; both just use up one of the 100
        // attempts.
        if (port <= 0 || port >= 65535) continue;
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        if (fd < 0) return 0;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port + 1));
        const bool nextFree = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (nextFree) return port;
    }
    return 0;
}
int freeTcpPort() { return freePort(SOCK_STREAM); }

bool waitForTcpPort(int port, int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        // Each attempt takes a fresh socket, since the state of one whose connect failed is
        // unspecified.
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (ok) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::vector<double> channelOf(const std::vector<int16_t>& interleaved, int channels, int channel) {
    std::vector<double> out;
    if (channels <= 0 || channel < 0 || channel >= channels) return out;
    out.reserve(interleaved.size() / channels);
    // Dividing by 32768 maps -32768 to exactly -1.0, while 32767 lands just below 1.0.
    for (size_t i = channel; i < interleaved.size(); i += channels) out.push_back(interleaved[i] / 32768.0);
    return out;
}

// The root of two makes up for a sine's RMS being 0.707 of its peak; a full-scale square wave
// therefore reads about +3 dB. Empty or silent input gives -200 instead of minus infinity.
double rmsDbfs(const std::vector<double>& s) {
    if (s.empty()) return -200.0;
    double acc = 0;
    for (double v : s) acc += v * v;
    double rms = std::sqrt(acc / s.size());
    // Full-scale sine reads 0 dBFS.
    return rms > 0 ? 20.0 * std::log10(rms * std::sqrt(2.0)) : -200.0;
}

// Power spectrum of a Hann-windowed block through a plain radix-2 FFT.
static std::vector<double> powerSpectrum(const std::vector<double>& s, size_t* nOut) {
    // The block is the largest power of two that fits, at most 262144, and samples after it are
    // ignored: 48000 samples give n = 32768. Callers pass at least 64, which also keeps n - 1
    // above zero in the window.
    size_t n = 1;
    while (n * 2 <= s.size() && n < (1u << 18)) n *= 2;
    *nOut = n;
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < n; ++i) {
        double w = 0.5 - 0.5 * std::cos(2 * M_PI * i / (n - 1));
        a[i] = s[i] * w;
    }
    // Puts the samples in bit-reversed order, with j counting as i does but from the top bit down.
    // Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of half the length, so after the last one a holds
    // the whole spectrum.
    for (size_t len = 2; len <= n; len <<= 1) {
        double ang = -2 * M_PI / len;
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t j = 0; j < len / 2; ++j) {
                auto u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                w *= wl;
            }
        }
    }
    // Real input has a mirrored spectrum, so the lower half is enough. The values are not scaled;
    // only their ratios mean something.
    std::vector<double> p(n / 2);
    for (size_t i = 0; i < n / 2; ++i) p[i] = std::norm(a[i]);
    return p;
}

double dominantFrequency(const std::vector<double>& s, int rate) {
    if (s.size() < 64 || rate <= 0) return 0.0;
    size_t n;
    auto p = powerSpectrum(s, &n);
    // The search starts at bin 1 so that a constant offset does not win.
    size_t best = 1;
    for (size_t i = 1; i < p.size(); ++i)
        if (p[i] > p[best]) best = i;
    double delta = 0;
    if (best > 0 && best + 1 < p.size()) {
        // Fits a parabola through the logarithms of the peak and its neighbours; its top lies
        // delta bins from the peak. For l = -2, c = 0, r = -1, den is -3 and delta about +0.17,
        // towards the stronger right side. The tiny addend avoids the logarithm of zero.
        double l = std::log(p[best - 1] + 1e-30), c = std::log(p[best] + 1e-30), r = std::log(p[best + 1] + 1e-30);
        double den = l - 2 * c + r;
        if (den != 0) delta = 0.5 * (l - r) / den;
    }
    return (best + delta) * rate / static_cast<double>(n);
}

double snrDb(const std::vector<double>& s, int rate, double frequency) {
    if (s.size() < 64 || rate <= 0) return 0.0;
    size_t n;
    auto p = powerSpectrum(s, &n);
    long bin = std::lround(frequency * n / rate);
    double sig = 0, noise = 0;
    for (long i = 1; i < static_cast<long>(p.size()); ++i) {
        // The window spreads a tone over several bins, so three on each side count as signal. For
        // 1000 Hz at rate 48000 with n = 32768, bin is 683 and bins 680 to 686 are signal.
        // Harmonics count as noise; bin 0 is left out.
        if (std::labs(i - bin) <= 3)
            sig += p[i];
        else
            noise += p[i];
    }
    if (noise <= 0) return 200.0;
    return 10.0 * std::log10(sig / noise);
}

std::vector<double> channelOf32(const std::vector<int32_t>& interleaved, int channels, int channel) {
    std::vector<double> out;
    if (channels < 1 || channel < 0 || channel >= channels) return out;
    out.reserve(interleaved.size() / channels);
    // The divisor is 2 to the power 31, so the most negative sample becomes exactly -1.0.
    for (size_t i = channel; i < interleaved.size(); i += channels) out.push_back(interleaved[i] / 2147483648.0);
    return out;
}

// Correlates the windowed samples with a cosine and a sine at hz, which need not fall on an FFT
// bin. hypot joins the two parts, so the tone's phase does not matter. Dividing by wsum removes
// the window's gain, and the factor 2 restores the half of a real sine that lies at the negative
// frequency.
double toneAmplitude(const std::vector<double>& s, int rate, double hz) {
    if (s.size() < 2 || rate <= 0) return 0.0;
    double re = 0, im = 0, wsum = 0;
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        double t = 2 * M_PI * i / (n - 1);
        double w = 0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
        double ph = 2 * M_PI * hz * i / rate;
        re += w * s[i] * std::cos(ph);
        im += w * s[i] * std::sin(ph);
        wsum += w;
    }
    return 2 * std::hypot(re, im) / wsum;
}

std::vector<int16_t> sine16(int rate, int channels, double seconds, double hz, double dbfs) {
    size_t frames = static_cast<size_t>(rate * seconds);
    std::vector<int16_t> out(frames * channels);
    // dbfs sets the peak: 0 gives 32767 and -6 about 16422. It must not be above 0, or the rounded
    // value may not fit 16 bits.
    double amp = 32767.0 * std::pow(10.0, dbfs / 20.0);
    for (size_t i = 0; i < frames; ++i) {
        auto v = static_cast<int16_t>(std::lround(amp * std::sin(2 * M_PI * hz * i / rate)));
        for (int c = 0; c < channels; ++c) out[i * channels + c] = v;
    }
    return out;
}

std::vector<int32_t> sine32(int rate, int channels, double seconds, double hz, double dbfs) {
    size_t frames = static_cast<size_t>(rate * seconds);
    std::vector<int32_t> out(frames * channels);
    double amp = 2147483647.0 * std::pow(10.0, dbfs / 20.0);
    for (size_t i = 0; i < frames; ++i) {
        // A double holds every 32-bit integer exactly, so full scale rounds to 2147483647 and
        // still fits.
        auto v = static_cast<int32_t>(std::llround(amp * std::sin(2 * M_PI * hz * i / rate)));
        for (int c = 0; c < channels; ++c) out[i * channels + c] = v;
    }
    return out;
}

bool writeFile(const std::string& path, const void* data, size_t size) {
    std::ofstream f(path, std::ios::binary);
    f.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(f);
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // A file that cannot be opened gives an empty result, just as an empty file does.
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

static void put32(std::vector<uint8_t>& v, uint32_t x) {
    // Lowest byte first, as WAV requires, whatever the byte order of the machine: 0x01020304 is
    // stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
static void put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

bool writeWav16(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels) {
    std::vector<uint8_t> h;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    h.insert(h.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count. One
    // second of mono at 48000 Hz has 96000 data bytes and a size of 96036.
    put32(h, 36 + dataBytes);
    h.insert(h.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(h, 16);
    // Format 1 is plain PCM. The fields after it are channels, frame rate, bytes per second, bytes
    // per frame and bits per sample, and must agree with each other.
    put16(h, 1);
    put16(h, static_cast<uint16_t>(channels));
    put32(h, static_cast<uint32_t>(rate));
    put32(h, static_cast<uint32_t>(rate * channels * 2));
    put16(h, static_cast<uint16_t>(channels * 2));
    put16(h, 16);
    h.insert(h.end(), {'d', 'a', 't', 'a'});
    put32(h, dataBytes);
    for (int16_t s : samples) put16(h, static_cast<uint16_t>(s));
    return writeFile(path, h.data(), h.size());
}

bool ffmpegDecode(const std::string& input, int rate, int channels, std::vector<int16_t>* out,
                  const std::string& inputOptions, std::string* log) {
    TempDir dir;
    std::string raw = dir.file("out.raw");
    // inputOptions stays unquoted so that the shell splits it into several arguments. The input
    // path is put in single quotes and so must not contain one.
    std::string cmd = "ffmpeg -nostdin -hide_banner -v error -y " + inputOptions + " -i '" + input +
                      "' -f s16le -acodec pcm_s16le -ar " + std::to_string(rate) + " -ac " +
                      std::to_string(channels) + " '" + raw + "'";
    std::string output;
    int rc = runCommand(cmd, &output);
    if (log != nullptr) *log = output;
    // The log is filled before this check, so it explains a failure too; out is left as it was.
    if (rc != 0) return false;
    auto bytes = readFile(raw);
    out->resize(bytes.size() / 2);
    // The raw s16le bytes are copied as they are, which relies on a little-endian machine. An
    // empty decode skips the copy, as data() may then be null.
    if (!bytes.empty()) memcpy(out->data(), bytes.data(), out->size() * 2);
    return true;
}

bool ffmpegConvert(const std::string& inputOptions, const std::string& input,
                   const std::string& outputOptions, const std::string& output, std::string* log) {
    std::string cmd = "ffmpeg -nostdin -hide_banner -v error -y " + inputOptions + " -i '" + input + "' " +
                      outputOptions + " '" + output + "'";
    std::string text;
    int rc = runCommand(cmd, &text);
    if (log != nullptr) *log = text;
    return rc == 0;
}

double medianToneAmplitude(const std::vector<double>& samples, int rate, double hz, size_t blockSamples) {
    std::vector<double> levels;
    // A last block that is not full is dropped, and a block size of 0 yields no blocks and so 0.0.
    for (size_t at = 0; blockSamples > 0 && at + blockSamples <= samples.size(); at += blockSamples)
        levels.push_back(toneAmplitude(std::vector<double>(samples.begin() + at, samples.begin() + at + blockSamples), rate, hz));
    if (levels.empty()) return 0.0;
    // Only the middle element has to be in place, so a full sort is not needed. With an even count
    // this is the upper of the two middle values: of 4 blocks, the third smallest.
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    return levels[levels.size() / 2];
}

}  // namespace vesktest
