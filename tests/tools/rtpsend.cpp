// rtpsend: sends a WAV file through the engine's encoder side as a station would: every frame is
// encoded with the station's codec and the engine's datagrams (RTP, bare UDP or the own
// protocol) go to a host and port, paced in real time. For interop tests with outside receivers.
#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "StationOptions.h"

namespace {

int sock = -1;
long long datagrams = 0;

int SendToPeer(const unsigned char* data, int length)
{
    if (send(sock, data, size_t(length), 0) == length)
        ++datagrams;
    return length;
}

uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// PCM WAV (16, 24 or 32 bits) into left-justified 32-bit interleaved samples.
bool ReadWav(const std::string& path, std::vector<int32_t>* samples, int* rate, int* channels, std::string* error)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) {
        *error = "cannot open " + path;
        return false;
    }
    std::vector<uint8_t> d;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0 && d.size() < (size_t(1) << 30))
        d.insert(d.end(), buf, buf + n);
    fclose(f);
    if (d.size() < 12 || memcmp(d.data(), "RIFF", 4) != 0 || memcmp(d.data() + 8, "WAVE", 4) != 0) {
        *error = "not a WAV file";
        return false;
    }
    int bits = 0, format = 0;
    *rate = *channels = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        uint32_t size = Le32(&d[at + 4]);
        size_t body = at + 8;
        size_t have = d.size() - body < size ? d.size() - body : size;
        if (memcmp(&d[at], "fmt ", 4) == 0 && have >= 16) {
            format = d[body] | d[body + 1] << 8;
            *channels = d[body + 2] | d[body + 3] << 8;
            *rate = int(Le32(&d[body + 4]));
            bits = d[body + 14] | d[body + 15] << 8;
        } else if (memcmp(&d[at], "data", 4) == 0) {
            if ((format != 1 && format != 0xFFFE) || (bits != 16 && bits != 24 && bits != 32) ||
                *channels < 1 || *channels > 8 || *rate < 1) {
                *error = "only PCM WAV files of 16, 24 or 32 bits and 1 to 8 channels";
                return false;
            }
            int width = bits / 8;
            size_t count = have / size_t(width);
            samples->resize(count);
            for (size_t i = 0; i < count; ++i) {
                const uint8_t* s = &d[body + i * size_t(width)];
                uint32_t v = 0;
                for (int b = 0; b < width; ++b)
                    v |= uint32_t(s[b]) << (32 - 8 * width + 8 * b);
                (*samples)[i] = int32_t(v);
            }
            return true;
        }
        at = body + size + (size & 1);
        if (size > d.size())
            break;
    }
    *error = "no data chunk";
    return false;
}

bool OpenSocket(const std::string& host, int port, std::string* error)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* res = nullptr;
    std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &res) != 0 || res == nullptr) {
        *error = "cannot resolve " + host;
        return false;
    }
    sock = socket(res->ai_family, SOCK_DGRAM, 0);
    bool ok = sock >= 0 && connect(sock, res->ai_addr, res->ai_addrlen) == 0;
    freeaddrinfo(res);
    if (!ok)
        *error = "cannot open a socket to " + host;
    return ok;
}

void SleepUntil(const timespec& start, double seconds)
{
    timespec t = start;
    long long ns = (long long)(seconds * 1e9) + t.tv_nsec;
    t.tv_sec += time_t(ns / 1000000000LL);
    t.tv_nsec = long(ns % 1000000000LL);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
}

void Usage()
{
    printf("usage: rtpsend --wav FILE --port N [--host 127.0.0.1] [station options] [--fast] [--tail-ms MS]\n\n"
           "Encodes FILE with the station's codec and sends the engine's datagrams to host:port in\n"
           "real time. The stream rate is --rate; the WAV's own rate is the input rate, converted\n"
           "by the engine when it differs. The WAV's channels are matched to --channels (extra\n"
           "channels dropped, missing ones copied from the last). After the file, --tail-ms of\n"
           "silence flushes the codec's delay [300]. --fast sends without pacing.\n\n%s"
           "\nExit status: 0 sent, 1 bad arguments or file, 2 the engine refused the station.\n",
           stationopts::StationHelp());
}

}  // namespace

int main(int argc, char** argv)
{
    if (stationopts::WantsHelp(argc, argv)) {
        Usage();
        return 0;
    }
    stationopts::Options o;
    std::string error;
    if (!stationopts::Parse(argc, argv, &o, &error) || o.wav.empty() || o.port == 0) {
        fprintf(stderr, "rtpsend: %s\n", error.empty() ? "--wav and --port are needed (see --help)" : error.c_str());
        return 1;
    }
    std::vector<int32_t> wav;
    int wavRate = 0, wavChannels = 0;
    if (!ReadWav(o.wav, &wav, &wavRate, &wavChannels, &error)) {
        fprintf(stderr, "rtpsend: %s\n", error.c_str());
        return 1;
    }
    if (!OpenSocket(o.host, o.port, &error)) {
        fprintf(stderr, "rtpsend: %s\n", error.c_str());
        return 1;
    }
    o.inputRate = wavRate;
    stationopts::Station st;
    if (st.Open(o, SendToPeer) != 0) {
        fprintf(stderr, "rtpsend: the engine refused the station: %s\n", st.status);
        return 2;
    }
    const int ch = o.channels;
    const int frameSize = st.setup.frameSize;
    const long long wavFrames = (long long)wav.size() / wavChannels;
    const long long total = wavFrames + (long long)(o.tailMs * wavRate / 1000.0);
    std::vector<int> frame(size_t(frameSize) * ch + 64);
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    long long at = 0, frames = 0;
    while (at < total) {
        for (int i = 0; i < frameSize; ++i, ++at)
            for (int c = 0; c < ch; ++c) {
                int src = c < wavChannels ? c : wavChannels - 1;
                frame[size_t(i) * ch + c] = at < wavFrames ? wav[size_t(at) * wavChannels + src] : 0;
            }
        st.mic->ReceiveAudio(frame.data());
        ++frames;
        if (!o.fast)
            SleepUntil(start, double(frames) * frameSize / wavRate);
    }
    fprintf(stderr, "rtpsend: %lld frames of %d samples, %lld datagrams to %s:%d\n", frames, frameSize,
            datagrams, o.host.c_str(), o.port);
    close(sock);
    return 0;
}
