// Helpers shared by the tests: temporary folders, child processes (outside peers),
// free ports, and measurements of decoded audio (tone frequency, level).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace vesktest {

// Waits until a condition holds, for up to timeoutMs (generous: a loaded machine only takes
// longer); true when it held.
template <typename Condition>
bool waitUntil(Condition holds, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A private temporary folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A path of exactly `bytes` bytes that ends in "/" + `name`: `base` and below it as many
// folders (names of at most 200 bytes, all made) as it takes, like a station's productions on a
// network share. Empty when no such path can be made.
std::string longPath(const std::string& base, size_t bytes, const std::string& name);

// Runs a shell command, returns its exit status (-1 when it could not run);
// stdout and stderr together land in *output when given.
int runCommand(const std::string& command, std::string* output = nullptr);
// True when an executable of that name is on the PATH.
bool haveProgram(const std::string& name);

// A child process (an outside peer such as ffmpeg or icecast2), killed on destruction.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // argv[0] is looked up on the PATH; output goes to logPath (or /dev/null when empty).
    // `environment` ("NAME=value") adds to or replaces the child's inherited variables: the way
    // to hand a child a variable, since setenv in a process whose threads run is unsafe.
    bool start(const std::vector<std::string>& argv, const std::string& logPath = "",
               const std::vector<std::string>& environment = {});
    // Sends a signal and waits up to timeoutMs for the exit; returns the exit status or -1.
    int stop(int signal = 15, int timeoutMs = 3000);
    // Waits up to timeoutMs for the child to end by itself; returns its status or -1.
    int wait(int timeoutMs);
    bool running();
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    int status_ = -1;
};

// While it lives, no file of this process may grow beyond `bytes` (RLIMIT_FSIZE): a write past
// the limit is cut short, as on a full disk, instead of raising SIGXFSZ. For tests of what a
// short write does; nothing else of the process should write large files meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long saved_[2];
    void (*handler_)(int);
};

// A port on 127.0.0.1 that was free a moment ago (UDP or TCP).
int freeUdpPort();
// A free UDP port whose next port is free too (an RTP receiver binds both); 0 if none was found.
int freeUdpPortPair();
int freeTcpPort();
// Waits until something accepts TCP connections on 127.0.0.1:port.
bool waitForTcpPort(int port, int timeoutMs);

// Audio measurements on interleaved 16-bit samples of one channel taken by stride.
std::vector<double> channelOf(const std::vector<int16_t>& interleaved, int channels, int channel);
double rmsDbfs(const std::vector<double>& samples);
// Frequency of the strongest sine component, refined by parabolic interpolation.
double dominantFrequency(const std::vector<double>& samples, int rate);
// Ratio in dB of the power at `frequency` (+-2 bins) against everything else.
double snrDb(const std::vector<double>& samples, int rate, double frequency);

// Channel `channel` of interleaved 32-bit samples, scaled so that full scale is 1.0.
std::vector<double> channelOf32(const std::vector<int32_t>& interleaved, int channels, int channel);
// Amplitude (full scale 1.0 for normalised input) of the component at `hz`, measured with a
// Blackman-Harris window, so tones further than a few bins away leak in below -92 dB.
double toneAmplitude(const std::vector<double>& samples, int rate, double hz);
// The median of toneAmplitude over consecutive blocks of `blockSamples`: a real-time stream's
// few concealed or late periods do not move it.
double medianToneAmplitude(const std::vector<double>& samples, int rate, double hz, size_t blockSamples);

// Synthetic signals: interleaved 16-bit, the same tone on every channel unless toneHz differs.
std::vector<int16_t> sine16(int rate, int channels, double seconds, double hz, double dbfs);
std::vector<int32_t> sine32(int rate, int channels, double seconds, double hz, double dbfs);

// Raw file helpers.
bool writeFile(const std::string& path, const void* data, size_t size);
std::vector<uint8_t> readFile(const std::string& path);
// Writes a 16-bit PCM WAV file.
bool writeWav16(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels);
// Decodes any file ffmpeg understands into interleaved 16-bit samples at the given rate and
// channel count; returns false when ffmpeg failed. Extra input options (e.g. "-protocol_whitelist ...")
// go before -i.
bool ffmpegDecode(const std::string& input, int rate, int channels, std::vector<int16_t>* out,
                  const std::string& inputOptions = "", std::string* log = nullptr);
// Runs ffmpeg on one input file into one output file with the given options before each
// (e.g. "-f s16le -ar 8000 -ac 1" and "-c:a pcm_alaw -f alaw"); false when ffmpeg failed.
bool ffmpegConvert(const std::string& inputOptions, const std::string& input,
                   const std::string& outputOptions, const std::string& output, std::string* log = nullptr);

// Encoded packets of the first audio stream of a media file, read with libavformat
// (e.g. Ogg Opus, MP4 AAC): each packet's bytes, the stream's codec configuration
// (extradata), rate and channel count. False when the file could not be read.
struct MediaPackets {
    std::vector<std::vector<uint8_t>> packets;
    std::vector<uint8_t> extradata;
    int rate = 0;
    int channels = 0;
};
bool demuxAudioPackets(const std::string& path, MediaPackets* out);
// Writes packets of one audio stream into a container with libavformat ("ogg", "adts",
// "mp4"...), each packet lasting `frameSamples` at `rate`. `codec` is an FFmpeg codec
// name ("opus", "aac"); `extradata` the codec configuration the container needs.
bool muxAudioPackets(const std::string& path, const std::string& format, const std::string& codec,
                     int rate, int channels, const std::vector<uint8_t>& extradata,
                     const std::vector<std::vector<uint8_t>>& packets, int frameSamples);

// ffmpeg input options for a tone generated by ffmpeg itself: the same sine on every
// channel at `dbfs` (the measure of rmsDbfs), e.g. "-f lavfi -i 'aevalsrc=...'".
std::string ffmpegToneInput(int rate, int channels, double hz, double seconds, double dbfs);

// Waits until some process has bound UDP port `port` on 127.0.0.1 or the any-address
// (read from /proc/net/udp); for peers that receive RTP.
bool waitForUdpPort(int port, int timeoutMs);
// True while some socket of this machine is bound to the UDP port.
bool udpPortBound(int port);
// Sends one datagram to 127.0.0.1:port from a throw-away socket.
bool sendUdp(int port, const void* data, size_t size);

// Upper-case hexadecimal text of bytes.
std::string hexText(const uint8_t* data, size_t size);

}  // namespace vesktest
