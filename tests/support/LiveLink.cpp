#include "LiveLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>

#include "Live2Lib.h"
#include "capabilities.h"

namespace vesktest {

namespace {

constexpr int kPeriod = 256;

int BindLoopback(int* port) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return -1;
    int size = 1 << 20;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    *port = ntohs(a.sin_port);
    return fd;
}

// Sleeps until an absolute point of the monotonic clock.
void SleepUntil(const timespec& t) {
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
    }
}

void Advance(timespec* t, long ns) {
    t->tv_nsec += ns;
    while (t->tv_nsec >= 1000000000L) {
        t->tv_nsec -= 1000000000L;
        ++t->tv_sec;
    }
}

// The sending engine's datagrams go to one port: the send function has no context.
std::atomic<int> gSendFd{-1};
std::atomic<int> gSendPort{0};
std::atomic<int> gSent{0};

int SendDatagram(const unsigned char* data, int length) {
    gSent.fetch_add(1);
    sendTo(gSendFd.load(), gSendPort.load(), data, size_t(length));
    return length;
}

int64_t Ns(const timespec& t) { return int64_t(t.tv_sec) * 1000000000LL + t.tv_nsec; }

}  // namespace

int64_t monotonicNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return Ns(t);
}

void fillEngineSetup(initlive* s, int protocol, int encoderType, int channels, int outputChannels,
                     int minLatencyMs, int maxLatencyMs) {
    s->protocol = protocol;
    s->encoderType = encoderType;
    s->inputRate = s->outputRate = 48000;
    s->inputChannels = s->channels = channels;
    s->outputChannels = outputChannels;
    s->networkRate = 48000;
    s->monitorDelayed = 20;
    s->variantCode = 37;
    s->meterAttackMs = 1;
    s->meterReleaseMs = 300;
    s->latency = uint32_t(minLatencyMs) | (uint32_t(maxLatencyMs) << 16);
    s->user = "";
    s->password = "";
}

bool sendTo(int fd, int port, const void* data, size_t size) {
    if (fd < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    return sendto(fd, data, size, 0, reinterpret_cast<sockaddr*>(&a), sizeof a) == static_cast<ssize_t>(size);
}

std::vector<uint8_t> rtpPacket(int payloadType, int sequence, uint32_t timestamp, uint32_t ssrc,
                               const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> p(12);
    p[0] = 0x80;
    p[1] = uint8_t(payloadType & 0x7F);
    p[2] = uint8_t(sequence >> 8);
    p[3] = uint8_t(sequence);
    for (int i = 0; i < 4; ++i) {
        p[4 + i] = uint8_t(timestamp >> (24 - 8 * i));
        p[8 + i] = uint8_t(ssrc >> (24 - 8 * i));
    }
    p.insert(p.end(), payload.begin(), payload.end());
    return p;
}

// ---------------------------------------------------------------------------------------------

ReceivingEngine::ReceivingEngine(const Config& config) : config_(config) {
    fillEngineSetup(&setup, config.protocol, ENC_NO_ENCODING, config.outputChannels, config.outputChannels,
                    config.minLatencyMs, config.maxLatencyMs);
    setup.outputRate = config.outputRate;
    lib.Init(&setup);
}

ReceivingEngine::~ReceivingEngine() { stop(); }

bool ReceivingEngine::start() {
    // Room for a minute of output, so the audio loop does not copy it while it runs.
    output_.reserve(size_t(config_.outputRate) * 60 * size_t(config_.outputChannels));
    fd_ = BindLoopback(&port_);
    if (fd_ < 0) return false;
    running_ = true;
    worker_ = std::thread(&ReceivingEngine::Worker, this);
    audio_ = std::thread(&ReceivingEngine::Audio, this);
    return true;
}

void ReceivingEngine::stop() {
    if (!running_.exchange(false)) return;
    if (worker_.joinable()) worker_.join();
    if (audio_.joinable()) audio_.join();
    close(fd_);
    fd_ = -1;
}

// Every 10 ms: whatever arrived goes to the engine in arrival order.
void ReceivingEngine::Worker() {
    std::vector<unsigned char> buf(65536);
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    while (running_) {
        for (;;) {
            ssize_t n = recv(fd_, buf.data(), buf.size(), MSG_DONTWAIT);
            if (n < 0) break;
            lib.ReceiveUDP(buf.data(), int(n));
            NoteArrival(buf.data(), n);
        }
        Advance(&next, 10000000L);
        SleepUntil(next);
    }
}

void ReceivingEngine::NoteArrival(const unsigned char* data, long n) {
    if (n < 12) return;
    const int sequence = (data[2] << 8) | data[3];
    const uint32_t timestamp =
        (uint32_t(data[4]) << 24) | (uint32_t(data[5]) << 16) | (uint32_t(data[6]) << 8) | data[7];
    if (!haveArrival_.load()) {
        highestSequence_ = sequence;
        firstTimestamp_ = highestTimestamp_ = timestamp;
        arrivedTicks_.store(0);
        arrivedSpan_.store(1);
        haveArrival_.store(true);
        return;
    }
    // Unwrapped: a packet ahead of the highest so far (by less than half the sequence space)
    // extends the span; late, swapped or repeated ones do not.
    const int ahead = int16_t(uint16_t(sequence - highestSequence_));
    if (ahead <= 0) return;
    highestSequence_ = sequence;
    arrivedSpan_.fetch_add(ahead);
    // The newest packet's timestamp is where it starts; its length is taken to be the step from
    // the packet before, so that what arrived is counted to its end.
    const int32_t forward = int32_t(timestamp - highestTimestamp_);
    const int64_t step = forward > 0 ? forward / ahead : 0;
    highestTimestamp_ = timestamp;
    arrivedTicks_.store(int64_t(uint32_t(timestamp - firstTimestamp_)) + step);
}

// When playout follows arrivals, waits until the stream has arrived beyond the period about to
// be played (counted from the first arrival), or the engine stops.
void ReceivingEngine::WaitForArrivals(int64_t* framesSinceFirst) {
    const double framesPerPacket = followFramesPerPacket_.load();
    const int clock = followClock_.load();
    if ((framesPerPacket <= 0.0 && clock <= 0) || !haveArrival_.load()) return;
    const auto arrived = [&] {
        if (clock > 0) return double(arrivedTicks_.load()) * config_.outputRate / clock;
        return double(arrivedSpan_.load()) * framesPerPacket;
    };
    while (running_ && double(*framesSinceFirst + kPeriod) > arrived())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    *framesSinceFirst += kPeriod;
}

void ReceivingEngine::Audio() {
    const int ch = config_.outputChannels;
    std::vector<int32_t> period(size_t(kPeriod) * ch);
    const long ns = long(1e9 * kPeriod / config_.outputRate);
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    startNs_.store(Ns(next));
    int64_t framesSinceFirst = 0;
    while (running_) {
        WaitForArrivals(&framesSinceFirst);
        lib.ASIOAudioOut(period.data(), kPeriod);
        {
            std::lock_guard<std::mutex> g(outputLock_);
            output_.insert(output_.end(), period.begin(), period.end());
        }
        Advance(&next, ns);
        SleepUntil(next);
    }
}

std::vector<int32_t> ReceivingEngine::output() {
    std::lock_guard<std::mutex> g(outputLock_);
    return output_;
}

void ReceivingEngine::clearOutput() {
    std::lock_guard<std::mutex> g(outputLock_);
    outputBase_ += int64_t(output_.size()) / config_.outputChannels;
    output_.clear();
}

std::vector<int32_t> ReceivingEngine::outputAfter(size_t frames) {
    std::lock_guard<std::mutex> g(outputLock_);
    const size_t from = std::min(frames * size_t(config_.outputChannels), output_.size());
    return std::vector<int32_t>(output_.begin() + long(from), output_.end());
}

int64_t ReceivingEngine::outputBaseFrame() {
    std::lock_guard<std::mutex> g(outputLock_);
    return outputBase_;
}

ConnectionQuality ReceivingEngine::quality() {
    ConnectionQuality send{}, receive{};
    lib.GetConnectionQuality(&send, &receive);
    return receive;
}

// ---------------------------------------------------------------------------------------------

SendingEngine::SendingEngine(const Config& config, int port) : config_(config) {
    fillEngineSetup(&setup, config.protocol, config.encoderType, config.channels, config.channels, 60, 200);
    setup.networkRate = config.networkRate;
    setup.framesPerPacket = uint8_t(config.framesPerPacket);
    int bitrate = config.bitrate;
    if (bitrate == 0) {
        int list[kMaxEncoderBitrates + 1] = {};
        int n = GetEncoderBitrates(list, config.encoderType, config.channels, config.networkRate);
        bitrate = n > 0 ? list[n / 2] : 64000;
    }
    setup.bitrate = bitrate;
    setup.sendDatagram = SendDatagram;
    int unused = 0;
    int fd = BindLoopback(&unused);
    gSendFd.store(fd);
    gSendPort.store(port);
    gSent.store(0);
    lib.Init(&setup);
}

SendingEngine::~SendingEngine() {
    stop();
    lib.Exit();
    int fd = gSendFd.exchange(-1);
    if (fd >= 0) close(fd);
}

bool SendingEngine::start() {
    if (setup.frameSize <= 0) return false;
    running_ = true;
    audio_ = std::thread(&SendingEngine::Audio, this);
    return true;
}

void SendingEngine::stop() {
    if (!running_.exchange(false)) return;
    if (audio_.joinable()) audio_.join();
}

int SendingEngine::sent() const {
    return gSent.load();
}

void SendingEngine::Audio() {
    const int ch = config_.channels;
    std::vector<int32_t> period(size_t(kPeriod) * ch);
    const double amp = std::pow(10.0, config_.toneDbfs / 20.0) * 2147483647.0;
    const double step = 2.0 * M_PI * config_.toneHz / 48000.0;
    int64_t n = 0;
    const long ns = long(1e9 * kPeriod / 48000);
    const int64_t cycle = config_.burstCycleFrames;
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    startNs_.store(Ns(next));
    while (running_) {
        for (int i = 0; i < kPeriod; ++i, ++n) {
            const int64_t k = cycle > 0 ? n % cycle : n;
            const bool on = cycle <= 0 || k < config_.burstFrames;
            const int32_t v = on ? int32_t(std::lround(amp * std::sin(step * double(k)))) : 0;
            for (int c = 0; c < ch; ++c) period[size_t(i) * ch + c] = v;
        }
        lib.ASIOAudioIn(period.data(), kPeriod, true);
        Advance(&next, ns);
        SleepUntil(next);
    }
}

// ---------------------------------------------------------------------------------------------

ImpairmentRelay::ImpairmentRelay(std::function<RelayAction(int)> script) : script_(std::move(script)) {}

ImpairmentRelay::~ImpairmentRelay() { stop(); }

bool ImpairmentRelay::start(int target) {
    target_ = target;
    in_ = BindLoopback(&port_);
    int unused = 0;
    out_ = BindLoopback(&unused);
    if (in_ < 0 || out_ < 0) return false;
    running_ = true;
    thread_ = std::thread(&ImpairmentRelay::Run, this);
    return true;
}

void ImpairmentRelay::stop() {
    if (!running_.exchange(false)) return;
    if (thread_.joinable()) thread_.join();
    close(in_);
    close(out_);
}

void ImpairmentRelay::Run() {
    using Clock = std::chrono::steady_clock;
    struct Held {
        Clock::time_point due;
        std::vector<uint8_t> bytes;
    };
    std::deque<Held> delayed;
    std::vector<uint8_t> swapHeld;
    std::vector<uint8_t> buf(65536);
    int index = 0;
    while (running_) {
        pollfd p{in_, POLLIN, 0};
        poll(&p, 1, 1);
        for (;;) {
            ssize_t n = recv(in_, buf.data(), buf.size(), MSG_DONTWAIT);
            if (n < 0) break;
            std::vector<uint8_t> bytes(buf.begin(), buf.begin() + n);
            RelayAction a = script_(index++);
            received_.fetch_add(1);
            if (a.drop) {
                dropped_.fetch_add(1);
                continue;
            }
            if (a.swapWithNext && swapHeld.empty()) {
                swapHeld = bytes;
                swapped_.fetch_add(1);
                continue;
            }
            if (a.delayMs > 0) {
                delayed.push_back({Clock::now() + std::chrono::milliseconds(a.delayMs), bytes});
            } else {
                sendTo(out_, target_, bytes.data(), bytes.size());
                if (a.duplicate) {
                    duplicated_.fetch_add(1);
                    sendTo(out_, target_, bytes.data(), bytes.size());
                }
            }
            if (!swapHeld.empty() && !a.swapWithNext) {
                sendTo(out_, target_, swapHeld.data(), swapHeld.size());
                swapHeld.clear();
            }
        }
        const auto now = Clock::now();
        for (auto it = delayed.begin(); it != delayed.end();) {
            if (it->due <= now) {
                sendTo(out_, target_, it->bytes.data(), it->bytes.size());
                it = delayed.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace vesktest
