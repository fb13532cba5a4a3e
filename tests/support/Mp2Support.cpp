#include "Mp2Support.h"

#include <twolame.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "TestSupport.h"
#include "jmad.h"
#include "LiveLib.h"
#include "jmain.h"

namespace vesktest {

namespace {
std::vector<uint8_t>* ourOutput = nullptr;
void collect() {
    if (ourOutput) ourOutput->insert(ourOutput->end(), mpegSendBuf, mpegSendBuf + mpegSendNRB);
}
}  // namespace

Layer2Setting layer2Setting(int rate, int bitrate) {
    static const int high[14] = {32000,  48000,  56000,  64000,  80000,  96000,  112000,
                                 128000, 160000, 192000, 224000, 256000, 320000, 384000};
    static const int low[14] = {8000,  16000, 24000,  32000,  40000,  48000,  56000,
                                64000, 80000, 96000, 112000, 128000, 144000, 160000};
    Layer2Setting s{};
    if (rate >= 32000)
        s.rateIndex = rate == 44100 ? 0 : rate == 32000 ? 2 : 1;
    else
        s.rateIndex = rate == 22050 ? 3 : rate == 16000 ? 5 : 4;
    const int* table = rate >= 32000 ? high : low;
    int i = 0;
    while (i < 13 && table[i] < bitrate) ++i;
    s.bitrateIndexMinus1 = i;
    s.streamBitrate = table[i];
    return s;
}

bool encodeOurs(const std::vector<int16_t>& pcm, int rate, int bitrate, int channels, std::vector<uint8_t>* out) {
    const Layer2Setting s = layer2Setting(rate, bitrate);
    out->clear();
    ourOutput = out;
    if (MPegInit(collect, s.rateIndex, s.bitrateIndexMinus1, channels == 2 ? 1 : 0) != 0) {
        ourOutput = nullptr;
        return false;
    }
    const size_t frames = pcm.size() / (size_t)channels;
    bool ok = true;
    for (size_t start = 0; start < frames && ok; start += 1152) {
        for (int i = 0; i < 1152; ++i)
            for (int ch = 0; ch < channels; ++ch) {
                const size_t at = (start + (size_t)i) * (size_t)channels + (size_t)ch;
                mpegCVinBuffers[ch][i] = start + (size_t)i < frames ? pcm[at] : 0;
            }
        ok = MPegConvert() >= 0;
    }
    MPegExit();
    ourOutput = nullptr;
    return ok;
}

bool encodeTwolame(const std::vector<int16_t>& pcm, int rate, int kbps, int channels, bool jointStereo,
                   std::vector<uint8_t>* out) {
    twolame_options* opts = twolame_init();
    if (!opts) return false;
    twolame_set_num_channels(opts, channels);
    twolame_set_in_samplerate(opts, rate);
    twolame_set_out_samplerate(opts, rate);
    twolame_set_bitrate(opts, kbps);
    twolame_set_mode(opts, channels == 1 ? TWOLAME_MONO : jointStereo ? TWOLAME_JOINT_STEREO : TWOLAME_STEREO);
    if (twolame_init_params(opts) != 0) {
        twolame_close(&opts);
        return false;
    }
    out->clear();
    std::vector<unsigned char> buf(pcm.size() * 2 + 16384);
    const int frames = (int)(pcm.size() / (size_t)channels);
    std::vector<short> copy(pcm.begin(), pcm.end());
    int n = twolame_encode_buffer_interleaved(opts, copy.data(), frames, buf.data(), (int)buf.size());
    if (n >= 0) out->insert(out->end(), buf.begin(), buf.begin() + n);
    int m = n >= 0 ? twolame_encode_flush(opts, buf.data(), (int)buf.size()) : -1;
    if (m > 0) out->insert(out->end(), buf.begin(), buf.begin() + m);
    twolame_close(&opts);
    return n >= 0 && m >= 0;
}

bool encodeFfmpeg(const std::vector<int16_t>& pcm, int rate, int kbps, int channels, std::vector<uint8_t>* out) {
    TempDir dir;
    const std::string in = dir.file("in.raw"), mp2 = dir.file("out.mp2");
    if (!writeFile(in, pcm.data(), pcm.size() * 2)) return false;
    const std::string cmd = "ffmpeg -nostdin -hide_banner -v error -y -f s16le -ar " + std::to_string(rate) +
                            " -ac " + std::to_string(channels) + " -i '" + in + "' -c:a mp2 -b:a " +
                            std::to_string(kbps) + "k -f mp2 '" + mp2 + "'";
    if (runCommand(cmd) != 0) return false;
    *out = readFile(mp2);
    return !out->empty();
}

namespace {
// Bitrate (bit/s) and sample rate of an MPEG audio header; false when it is not one.
bool mpegHeader(const uint8_t* h, int* bitrate, int* rate, int* layer) {
    static const int l2[2][15] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                  {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384}};
    static const int l3[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int l1[15] = {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448};
    static const int rates[2][3] = {{22050, 24000, 16000}, {44100, 48000, 32000}};
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return false;
    const bool mpeg1 = (h[1] & 0x18) == 0x18, half = (h[1] & 0x18) == 0x10;
    *layer = 4 - ((h[1] >> 1) & 3);
    const int idx = h[2] >> 4, rc = (h[2] >> 2) & 3;
    if ((!mpeg1 && !half) || *layer == 4 || idx == 0 || idx == 15 || rc == 3) return false;
    *rate = rates[mpeg1 ? 1 : 0][rc];
    const int kbps = !mpeg1 ? l2[0][idx] : *layer == 2 ? l2[1][idx] : *layer == 3 ? l3[idx] : l1[idx];
    *bitrate = kbps * 1000;
    return true;
}
}  // namespace

int mpegFrameLength(const uint8_t* h) {
    int bitrate, rate, layer;
    if (!mpegHeader(h, &bitrate, &rate, &layer)) return 0;
    const int pad = (h[2] >> 1) & 1;
    if (layer == 1) return (12 * bitrate / rate + pad) * 4;
    if (layer == 3 && !(h[1] & 0x08)) return 72 * bitrate / rate + pad;
    return 144 * bitrate / rate + pad;
}

bool decodeOurs(const std::vector<uint8_t>& stream, std::vector<int16_t>* out, int* channels, int* rate,
                int* refusedFrames) {
    out->clear();
    int bitrate = 0, layer = 0;
    if (stream.size() < 4 || !mpegHeader(stream.data(), &bitrate, rate, &layer)) return false;
    MPDecoder dec;
    dec.bitrateHz = bitrate;
    if (dec.Init(stream.data()) != 0) return false;
    *channels = dec.stereoMode == 0 ? 1 : 2;
    int refused = 0;
    short pcm[1152 * 2];
    size_t pos = 0;
    while (pos + 4 <= stream.size()) {
        const int len = mpegFrameLength(stream.data() + pos);
        if (len <= 0 || pos + (size_t)len > stream.size()) break;
        // Each frame's bitrate comes from its own header, as a receiver learns it.
        int frameRate = 0;
        mpegHeader(stream.data() + pos, &dec.bitrateHz, &frameRate, &layer);
        std::memset(dec.input(), 0, kMPDecInputSize);
        std::memcpy(dec.input(), stream.data() + pos, (size_t)len);
        const size_t tail = std::min<size_t>(4, stream.size() - pos - (size_t)len);
        std::memcpy(dec.input() + len, stream.data() + pos + len, tail);
        if (dec.Decode(pcm) < 0)
            ++refused;
        else
            out->insert(out->end(), pcm, pcm + 1152 * *channels);
        pos += (size_t)len;
    }
    if (refusedFrames) *refusedFrames = refused;
    dec.Exit();
    return true;
}

bool mpg123DecodesCleanly(const std::string& path, std::string* log) {
    std::string out;
    const int status = runCommand("mpg123 -t '" + path + "'", &out);
    if (log) *log = out;
    std::string lower(out);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    // mpg123 resynchronises silently and only says so: every complaint is a failure here.
    for (const char* word : {"note:", "warning", "error", "illegal", "skipped", "bad "})
        if (lower.find(word) != std::string::npos) return false;
    return status == 0 && lower.find("finished") != std::string::npos;
}

bool probeStream(const std::string& path, StreamFacts* facts) {
    std::string text;
    if (runCommand("ffprobe -v error -select_streams a:0 -show_entries stream=codec_name,sample_rate,channels,bit_rate "
                   "-of default=noprint_wrappers=1 '" + path + "'",
                   &text) != 0)
        return false;
    auto value = [&](const std::string& key) -> std::string {
        const size_t at = text.find(key + "=");
        if (at == std::string::npos) return "";
        const size_t end = text.find('\n', at);
        return text.substr(at + key.size() + 1, end == std::string::npos ? std::string::npos : end - at - key.size() - 1);
    };
    facts->codec = value("codec_name");
    facts->sampleRate = atoi(value("sample_rate").c_str());
    facts->channels = atoi(value("channels").c_str());
    facts->bitRate = atol(value("bit_rate").c_str());
    return !facts->codec.empty();
}

double alignedSnrDb(const std::vector<double>& ref, const std::vector<double>& test, int maxDelay, int skip,
                    int* delay) {
    const size_t usable = std::min(ref.size(), test.size() > (size_t)maxDelay ? test.size() - (size_t)maxDelay : 0);
    if (usable <= (size_t)skip + 64) return -100.0;
    double bestErr = -1, signal = 0;
    int bestDelay = 0;
    for (size_t i = (size_t)skip; i < usable; ++i) signal += ref[i] * ref[i];
    for (int d = 0; d <= maxDelay; ++d) {
        double err = 0;
        for (size_t i = (size_t)skip; i < usable && (bestErr < 0 || err < bestErr); ++i) {
            const double e = ref[i] - test[i + (size_t)d];
            err += e * e;
        }
        if (bestErr < 0 || err < bestErr) {
            bestErr = err;
            bestDelay = d;
        }
    }
    if (delay) *delay = bestDelay;
    if (bestErr <= 0) return 200.0;
    return 10.0 * std::log10(signal / bestErr);
}

void liveMp2Station(initlive* s, char* status, int (*send)(const unsigned char*, int))
{
    memset(s, 0, sizeof *s);
    s->encoderType = ENC_MP2;
    s->channels = 2;
    s->networkRate = s->inputRate = s->outputRate = 48000;
    s->inputChannels = s->outputChannels = 2;
    s->protocol = PROTO_RTP;
    s->bitrate = 128000;
    s->statusText = status;
    s->sendDatagram = send;
    s->user = "";
    s->password = "";
}

}  // namespace vesktest
