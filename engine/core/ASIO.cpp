// The engine core's input path, run once per audio period on the audio thread: channel
// arrangement, processing, the local monitor ring, time limits, tones, the send delay, the
// framing into encoder frames and their hand-off to the encoder thread, and the input record
// tap. Nothing here allocates, locks or waits.
#include <cmath>
#include <cstring>

#include "Live2Lib.h"
#include "LiveMic.h"
#include "LivePlay.h"
#include "LiveUDP.h"
#include "audiothreads.h"
#include "Limiter.h"
#include "helpers.h"

namespace {

constexpr int32_t kClipClampLimit = INT32_MAX;
constexpr int kToneStart = 8000;
constexpr int kToneStartY = 500;
constexpr int kAlertHz = 480;
constexpr int kMaxRate = 384000;
constexpr uint64_t kTonePending = uint64_t(1) << 63;

// Row and column frequencies of keys 1 to 12.
const int kDtmfRow[kDtmfKeys] = {697, 697, 697, 770, 770, 770, 852, 852, 852, 941, 941, 941};
const int kDtmfColumn[kDtmfKeys] = {1209, 1336, 1477, 1209, 1336, 1477, 1209, 1336, 1477, 1209, 1336, 1477};

inline int32_t Saturate(int64_t v) {
    if (v > kClipClampLimit) return kClipClampLimit;
    if (v < -kClipClampLimit - 1) return -kClipClampLimit - 1;
    return int32_t(v);
}

// Counters of frames grow by one period at a time and stop at the largest value.
inline int32_t GrowCounter(int32_t counter, int frames) {
    int64_t v = int64_t(counter) + frames;
    return v > INT32_MAX ? INT32_MAX : int32_t(v);
}

inline int32_t FramesOf(int64_t ms, int rate) {
    int64_t v = ms * rate / 1000;
    return v < 0 ? 0 : v > INT32_MAX ? INT32_MAX : int32_t(v);
}

inline bool ChannelCountValid(int n) { return n >= 1 && n <= kMaxChannels; }

}  // namespace

int32_t ToneStep(double hz, int rate) {
    if (rate <= 0) return 0;
    return int32_t(std::trunc(2.0 * M_PI * hz * 65536.0 / rate));
}

bool live2lib::InputSetupValid() const {
    return setup != nullptr && ChannelCountValid(setup->channels) && ChannelCountValid(setup->inputChannels) &&
           ChannelCountValid(setup->outputChannels) && setup->inputRate > 0 && setup->inputRate <= kMaxRate &&
           setup->outputRate > 0 && setup->outputRate <= kMaxRate;
}

RecordBuffer* live2lib::ASIOAudioIn(int* samples, int frames, bool sendingNow, int withClip) {
    sending = sendingNow;
    if (newStream.load(std::memory_order_relaxed) && newStream.exchange(false, std::memory_order_acquire))
        StartNewStream();
    recordBuffer = RecordBuffer{0, inputRecord, setup != nullptr ? setup->channels : 0, 0};
    // A period that the buffers cannot hold is left alone.
    if (samples == nullptr || frames < 1 || frames > kCoreBufferFrames || !InputSetupValid()) return &recordBuffer;

    RunTimeLimits(frames, sendingNow);
    UpdateLinkFigures();
    ArrangeChannels(samples, frames);
    if (encoder != nullptr) {
        if (setup->channels <= 2) encoder->PreProcess(arrangedBuffer, frames, arrangedBuffer);
        else encoder->MChnPreProcess(arrangedBuffer, frames, arrangedBuffer);
    }
    WriteMonitor(frames);
    MixPlayerIntoInput(frames, withClip);
    CalcMicLevel(arrangedBuffer, frames);
    if (sendingNow) {
        DelayAudio(arrangedBuffer, frames);
        AddDTMF(arrangedBuffer, frames, 0, setup->channels, 32768, 32768);
        ReceiveAudio(arrangedBuffer, frames);
    }
    FillRecordBuffer(samples, frames);
    return &recordBuffer;
}

void live2lib::InitProcessing(InputEQ eq, double left, double right, OutputProcessing out) {
    outputProcessing = out;
    if (encoder != nullptr) encoder->InitPreProcessing(eq, left, right);
}

void live2lib::SetInputGain(double left, double right) {
    if (encoder != nullptr) encoder->SetInputGain(left, right);
}

// Device channels (D) into the encoder's layout (E).
void live2lib::ArrangeChannels(const int* in, int frames) {
    const int d = setup->inputChannels, e = setup->channels;
    int* out = arrangedBuffer;
    const size_t n = size_t(frames);
    if (d == e) {
        std::memcpy(out, in, sizeof(int) * n * size_t(e));
    } else if (d < e) {
        std::memset(out, 0, sizeof(int) * n * size_t(e));
        for (size_t f = 0; f < n; ++f) {
            if (d == 1) {
                out[f * e] = in[f];
                out[f * e + 1] = in[f];
            } else {
                for (int c = 0; c < d; ++c) out[f * e + c] = in[f * d + c];
            }
        }
    } else if (e == 1 && d == 2) {
        ChannelProcess(const_cast<int*>(in), frames, out);
    } else {
        for (size_t f = 0; f < n; ++f) {
            for (int c = 0; c < e; ++c) out[f * e + c] = in[f * d + c];
        }
    }
}

void live2lib::ChannelProcess(int* in, int frames, int* out) {
    if (encoder != nullptr) {
        encoder->StereoToMono(in, frames, out);
        return;
    }
    for (int f = 0; f < frames; ++f) out[f] = in[2 * f];
}

void live2lib::WriteMonitor(int frames) {
    const int e = setup->channels;
    if (monitorWrite < 0) monitorWrite = (monitorRead + monitorDelay) % kCoreBufferFrames;
    int done = 0;
    while (done < frames) {
        int chunk = std::min(frames - done, kCoreBufferFrames - monitorWrite);
        std::memcpy(monitorRing + size_t(monitorWrite) * e, arrangedBuffer + size_t(done) * e,
                    sizeof(int32_t) * size_t(chunk) * e);
        done += chunk;
        monitorWrite = (monitorWrite + chunk) % kCoreBufferFrames;
    }
}

// The sent audio runs through a delay line. The delay is kept to whole frames, so the channels
// never change places, and short enough that the line still holds the delayed samples.
void live2lib::DelayAudio(int* samples, int frames) {
    const int e = setup->channels;
    const int n = frames * e;
    int delay = options[OPT_SEND_DELAY];
    if (delay > kSendDelaySamples - n) delay = kSendDelaySamples - n;
    delay -= delay % e;
    if (delay <= 0 || n > kSendDelaySamples) return;
    const int start = sendDelayWrite;
    for (int i = 0; i < n; ++i) sendDelayLine[(start + i) % kSendDelaySamples] = samples[i];
    sendDelayWrite = (start + n) % kSendDelaySamples;
    int from = (start - delay + kSendDelaySamples) % kSendDelaySamples;
    for (int i = 0; i < n; ++i) samples[i] = sendDelayLine[(from + i) % kSendDelaySamples];
}

// A stream that starts after a stop begins with a frame of its own audio only, and the delay
// line gives silence until its own audio comes out of it.
void live2lib::StartNewStream() {
    framingFill = 0;
    std::memset(sendDelayLine, 0, sizeof(int32_t) * kSendDelaySamples);
    sendDelayWrite = 0;
}

// Cuts the audio into encoder frames of frameSize x channels samples.
int live2lib::ReceiveAudio(int* samples, int frames) {
    if (samples == nullptr || frames < 1 || framingBuffer == nullptr || setup == nullptr) return 0;
    const int frame = setup->frameSize * setup->channels;
    if (frame <= 0 || frame > framingSamples) return 0;
    if (framingFill > frame) framingFill = 0;
    int left = frames * setup->channels;
    const int* src = samples;
    while (left > 0) {
        int chunk = std::min(left, frame - framingFill);
        std::memcpy(framingBuffer + framingFill, src, sizeof(int32_t) * size_t(chunk));
        framingFill += chunk;
        src += chunk;
        left -= chunk;
        if (framingFill == frame) {
            ReceiveAudioInThread(framingBuffer);
            framingFill = 0;
        }
    }
    return 0;
}

void live2lib::ReceiveAudioInThread(int* frame) {
    if (encoderThreadUsed.load(std::memory_order_acquire)) {
        encoderThread->push(frame, setup->frameSize * setup->channels);  // dropped when not running
        return;
    }
    if (encoder == nullptr || encoderClaimed.exchange(true, std::memory_order_acquire))
        return;  // the owner's thread is sending the stop packets: this frame is dropped
    encoder->ReceiveAudio(frame);
    encoderClaimed.store(false, std::memory_order_release);
}

// ---------------------------------------------------------------------------------------------
// Tones and time limits
// ---------------------------------------------------------------------------------------------

void live2lib::StartDTMFTone(int key, int ms) {
    uint64_t request = kTonePending | (uint64_t(uint32_t(key) & 0x7FFFFFFF) << 32) | uint32_t(ms < 0 ? 0 : ms);
    toneRequest.store(request, std::memory_order_release);
}

// The owner's thread only asks; the audio thread starts the tone between two periods.
void live2lib::TakeToneRequest() {
    uint64_t r = toneRequest.exchange(0, std::memory_order_acq_rel);
    if ((r & kTonePending) == 0 || setup == nullptr) return;
    const int key = int((r >> 32) & 0x7FFFFFFF);
    const int ms = int(uint32_t(r));
    const int rate = setup->inputRate;
    if (key >= 1 && key <= kDtmfKeys) {
        tone.send[0].k = tone.local[0].k = ToneStep(kDtmfRow[key - 1], rate);
        tone.send[1].k = tone.local[1].k = ToneStep(kDtmfColumn[key - 1], rate);
    }
    tone.sendRemaining = FramesOf(ms, rate);
    tone.localRemaining = FramesOf(ms, rate);
    tone.localSilentTail = 0;
    for (int i = 0; i < 2; ++i) {
        tone.send[i].x = tone.local[i].x = kToneStart;
        tone.send[i].y = tone.local[i].y = kToneStartY;
        if (tone.local[i].k == 0) tone.local[i].x = 0;
    }
}

void live2lib::AlertTone(int ms, int silentMs) {
    if (setup == nullptr) return;
    const int rate = setup->inputRate;
    tone.local[0] = ToneOscillator{kToneStart, kToneStartY, ToneStep(kAlertHz, rate)};
    tone.local[1] = ToneOscillator{0, kToneStartY, 0};
    tone.localRemaining = FramesOf(ms, rate);
    tone.localSilentTail = FramesOf(silentMs, rate);
}

// Direction 0 (send): the DTMF pair replaces half of the first channel pair, frame by frame.
// Direction 1 (local): the local tone at the given Q16 levels over the first channel pair.
void live2lib::AddDTMF(int* samples, int frames, int direction, int channels, int levelL, int levelR) {
    TakeToneRequest();
    if (samples == nullptr || frames < 1 || channels < 1) return;
    const size_t ch = size_t(channels);
    if (direction == 0) {
        ToneOscillator* o = tone.send;
        for (int f = 0; f < frames && tone.sendRemaining > 0; ++f, --tone.sendRemaining) {
            for (int i = 0; i < 2; ++i) {
                o[i].x += int32_t((int64_t(kToneStart - o[i].y) * o[i].k) >> 16);
                o[i].y += int32_t((int64_t(o[i].k) * o[i].x) >> 16);
            }
            int64_t t = (int64_t(o[0].x) + o[1].x) * 65536;
            for (size_t c = 0; c < std::min<size_t>(ch, 2); ++c) {
                int* s = samples + size_t(f) * ch + c;
                *s = Saturate(t + (*s >> 1));
            }
        }
        return;
    }
    const int64_t gl = std::min(std::max(levelL, 0), 65536), gr = std::min(std::max(levelR, 0), 65536);
    ToneOscillator* o = tone.local;
    for (int f = 0; f < frames && tone.localRemaining > 0; ++f, --tone.localRemaining) {
        if (tone.localRemaining <= tone.localSilentTail) continue;
        for (int i = 0; i < 2; ++i) {
            o[i].x -= int32_t((int64_t(o[i].y) * o[i].k) >> 16);
            o[i].y += int32_t((int64_t(o[i].k) * o[i].x) >> 16);
        }
        int64_t t = int64_t(o[0].x) + o[1].x;
        int* s = samples + size_t(f) * ch;
        s[0] = Saturate(t * gl + (s[0] >> 1));
        if (ch >= 2) s[1] = Saturate((s[1] >> 1) + t * gr);
    }
}

// Receive time-out (option 3) and alert time (option 20), counted in frames while sending.
void live2lib::RunTimeLimits(int frames, bool sendingNow) {
    int32_t& t = receiveTimeoutCounter;
    int32_t& a = alertCounter;
    if (!sendingNow) {
        t = 0;
        a = 0;
        return;
    }
    // The receiver writes the state from the datagram worker as well.
    const int state = __atomic_load_n(&setup->stateBits, __ATOMIC_RELAXED) & 7;
    const int64_t rate = setup->outputRate;
    if (state == 1) {
        t = GrowCounter(t, frames);
        if (options[OPT_RECEIVE_TIMEOUT] != 0 && t > options[OPT_RECEIVE_TIMEOUT] * rate && receiver != nullptr)
            receiver->SetError(RX_TIMEOUT);
        if (options[OPT_ALERT_TIME] != 0) a = t;
    } else {
        t = 0;
    }
    if (a == 0 || state == 0) {
        a = 0;
        return;
    }
    if (t == 0) a = GrowCounter(a, frames);
    if (options[OPT_ALERT_TIME] != 0 && a > options[OPT_ALERT_TIME] * rate && tone.localRemaining <= 0) {
        AlertTone(1000, 500);
    }
}

// ---------------------------------------------------------------------------------------------
// Input record tap
// ---------------------------------------------------------------------------------------------

namespace {

// Frames of return audio waiting in the return ring.
inline int RingAvailable(int write, int read) { return ((write - read) % kCoreBufferFrames + kCoreBufferFrames) % kCoreBufferFrames; }

// Reads `frames` frames from a ring of 16384 frames at *read (wrapping), converting channels.
void ReadRing(int* dst, int dstChannels, int32_t* ring, int ringChannels, int* read, int frames) {
    int done = 0;
    while (done < frames) {
        int chunk = std::min(frames - done, kCoreBufferFrames - *read);
        CopyAudio(dst + size_t(done) * dstChannels, dstChannels, ring + size_t(*read) * ringChannels, ringChannels, chunk);
        done += chunk;
        *read = (*read + chunk) % kCoreBufferFrames;
    }
}

}  // namespace

// The record source (option 8) decides what the input record buffer holds.
void live2lib::FillRecordBuffer(const int* raw, int frames) {
    const int e = setup->channels;
    const int d = setup->inputChannels;
    const int o = setup->outputChannels;
    const int source = options[OPT_RECORD_SOURCE];
    int* dst = inputRecord;
    recordBuffer.frames = frames;
    recordBuffer.channels = e;
    if (source == 6) {
        std::memcpy(dst, raw, sizeof(int) * size_t(frames) * d);
        recordBuffer.channels = d;
        return;
    }
    if (source < 1 || source > 4) {
        std::memcpy(dst, arrangedBuffer, sizeof(int) * size_t(frames) * e);
        return;
    }
    // Return audio for this period, at the encoder's channel count, into the scratch area.
    int* ret = recordScratch;
    bool haveReturn = false;
    if (returnWrite >= 0) {
        int avail = RingAvailable(returnWrite, returnRead);
        if (avail - frames > returnLowWater * 3 / 2) {
            returnRead = (returnRead + returnLowWater / 2) % kCoreBufferFrames;
            avail -= returnLowWater / 2;
        }
        if (avail - frames >= returnLowWater / 2) {
            ReadRing(ret, e, returnRing, o, &returnRead, frames);
            haveReturn = true;
        }
    }
    const size_t n = size_t(frames) * e;
    switch (source) {
    case 2:
        if (haveReturn) std::memcpy(dst, ret, sizeof(int) * n);
        else std::memset(dst, 0, sizeof(int) * n);
        break;
    case 4:
        if (!haveReturn) std::memset(ret, 0, sizeof(int) * n);
        MixAudio2(dst, arrangedBuffer, e, ret, e, frames);
        recordBuffer.channels = 2;
        break;
    default:  // 1 and 3: return and sent audio together
        if (haveReturn) MixAudio(dst, ret, arrangedBuffer, e, frames);
        else for (size_t i = 0; i < n; ++i) dst[i] = arrangedBuffer[i] >> 1;
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Output side: local monitor, decoded return feed and player into the outputs
// ---------------------------------------------------------------------------------------------

namespace {

// One mixed sample: (a x gainA + b x gainB) >> 32 on the 24-bit scale, the envelope follows it,
// the limiter pulls it back above the threshold; the output is left-justified again.
inline int32_t MixSample(int64_t a, int64_t b, int64_t gainA, int64_t gainB, int32_t* envelope) {
    // Halves first: two products near 2^62 would overflow when added.
    int64_t s = ((a * gainA >> 1) + (b * gainB >> 1)) >> 31;
    int64_t m = s < 0 ? -s : s;
    int32_t e = *envelope;
    if (m > e) e = m > INT32_MAX ? INT32_MAX : int32_t(m);
    else e -= e >> 13;
    *envelope = e;
    return int32_t(uint32_t(LimitSample(s, e)) << 8);
}

}  // namespace

void live2lib::MixOutput(int* a, int* b, int* dst, int frames, int gainA, int gainB) {
    if (a == nullptr) { a = b; gainA = 0; }
    if (b == nullptr) { b = a; gainB = 0; }
    if (a == nullptr || dst == nullptr) return;
    for (int i = 0; i < frames; ++i) dst[i] = MixSample(a[i], b[i], gainA, gainB, &outputEnvelope);
}

void live2lib::StereoMixOutput(int* a, int* b, int* dst, int frames, int gainAL, int gainAR, int gainBL, int gainBR) {
    if (a == nullptr) { a = b; gainAL = gainAR = 0; }
    if (b == nullptr) { b = a; gainBL = gainBR = 0; }
    if (a == nullptr || dst == nullptr) return;
    for (int i = 0; i < frames; ++i) {
        int64_t l = ((int64_t(a[2 * i]) * gainAL >> 1) + (int64_t(b[2 * i]) * gainBL >> 1)) >> 31;
        int64_t r = ((int64_t(a[2 * i + 1]) * gainAR >> 1) + (int64_t(b[2 * i + 1]) * gainBR >> 1)) >> 31;
        // Linked on the louder channel, so the stereo image stays where it was.
        int64_t m = std::max(l < 0 ? -l : l, r < 0 ? -r : r);
        if (m > outputEnvelope) outputEnvelope = m > INT32_MAX ? INT32_MAX : int32_t(m);
        else outputEnvelope -= outputEnvelope >> 13;
        dst[2 * i] = int32_t(uint32_t(LimitSample(l, outputEnvelope)) << 8);
        dst[2 * i + 1] = int32_t(uint32_t(LimitSample(r, outputEnvelope)) << 8);
    }
}

void live2lib::MChnMixOutput(int* a, int* b, int* dst, int frames, int gainA, int gainB, int channels) {
    MixOutput(a, b, dst, frames * channels, gainA, gainB);
}

void live2lib::ApplyRecAudioLevel(int* dst, int* src, int frames, int gain) {
    for (int i = 0; i < frames; ++i) dst[i] = MixSample(src[i], 0, gain, 0, &recordEnvelope);
}

void live2lib::StereoApplyRecAudioLevel(int* dst, int* src, int frames, int gainL, int gainR) {
    for (int i = 0; i < frames; ++i) {
        int64_t l = (int64_t(src[2 * i]) * gainL) >> 32;
        int64_t r = (int64_t(src[2 * i + 1]) * gainR) >> 32;
        int64_t m = std::max(l < 0 ? -l : l, r < 0 ? -r : r);
        if (m > recordEnvelope) recordEnvelope = m > INT32_MAX ? INT32_MAX : int32_t(m);
        else recordEnvelope -= recordEnvelope >> 13;
        dst[2 * i] = int32_t(uint32_t(LimitSample(l, recordEnvelope)) << 8);
        dst[2 * i + 1] = int32_t(uint32_t(LimitSample(r, recordEnvelope)) << 8);
    }
}

// The clip player's audio for the outputs (the player's reader 0); 0 frames without a player.
int live2lib::PlayerAudio(int* dst, int frames, int channels) {
    liveplay* p = player.load(std::memory_order_acquire);
    if (p == nullptr) return 0;
    p->SetLead(clipLeadIn ? 1 : 0);
    return p->GetAudio(dst, frames, channels, 0);
}

// The clip player into what is sent (the player's reader 1): in solo mode it replaces the
// processed input, otherwise it is mixed in at the play levels. Without the clip its reader
// stays where it is, as the output side's reader did meanwhile; solo sends silence then. From
// the clip's last frame on, the input is the microphone's again: the silence the player runs on
// into while the clip's end is heard on the local device is not sent.
void live2lib::MixPlayerIntoInput(int frames, int withClip) {
    liveplay* p = player.load(std::memory_order_acquire);
    if (p == nullptr || !playing.load(std::memory_order_relaxed) || withClip == kClipNotYet) return;
    p->SetLead(clipLeadIn ? 1 : 0);
    const int e = setup->channels;
    if (withClip == kClipStandsStill) {
        if (playSolo.load(std::memory_order_relaxed))
            std::memset(arrangedBuffer, 0, sizeof(int) * size_t(frames) * size_t(e));
        return;
    }
    int clip = 0;
    if (p->GetAudio(playerBuffer, frames, e, 1, &clip) <= 0 || clip <= 0) return;
    if (playSolo.load(std::memory_order_relaxed)) {
        std::memcpy(arrangedBuffer, playerBuffer, sizeof(int) * size_t(clip) * size_t(e));
        return;
    }
    MixChannels(arrangedBuffer, playerBuffer, arrangedBuffer, frames, e, kUnityLevel, kUnityLevel,
                playLevel[0].load(std::memory_order_relaxed), playLevel[1].load(std::memory_order_relaxed));
}

int live2lib::SendMeAudio(WavBuf** list) {
    return receiver != nullptr ? receiver->SendAudio(list) : 0;
}

// The local monitor at the output's channel count; false (and silence) while it is not due.
bool live2lib::ReadMonitor(int* dst, int frames) {
    const int e = setup->channels, o = setup->outputChannels;
    if (monitorWrite < 0) return false;
    int avail = RingAvailable(monitorWrite, monitorRead);
    if (avail - frames > 8192) {
        monitorRead = ((monitorWrite - frames) % kCoreBufferFrames + kCoreBufferFrames) % kCoreBufferFrames;
        avail = frames;
    }
    if (avail - frames > monitorDelay * 3 / 2) {
        monitorRead = (monitorRead + monitorDelay / 2) % kCoreBufferFrames;
        avail -= monitorDelay / 2;
    }
    if (avail - frames < monitorDelay / 2 || avail < frames) return false;
    ReadRing(dst, o, monitorRing, e, &monitorRead, frames);
    return true;
}

void live2lib::MixPart(const int* monitor, const int* ret, int* dst, int frames, int gainML, int gainMR, int gainRL,
                       int gainRR) {
    MixChannels(monitor, ret, dst, frames, setup->outputChannels, gainML, gainMR, gainRL, gainRR);
}

void live2lib::MixChannels(const int* a, const int* b, int* dst, int frames, int channels, int gainAL, int gainAR,
                           int gainBL, int gainBR) {
    int* x = const_cast<int*>(a);
    int* y = const_cast<int*>(b);
    if (channels == 1) MixOutput(x, y, dst, frames, gainAL, gainBL);
    else if (channels == 2) StereoMixOutput(x, y, dst, frames, gainAL, gainAR, gainBL, gainBR);
    else MChnMixOutput(x, y, dst, frames, gainAL, gainBL, channels);
}

// Walks the decoded-buffer queue and fills the period; the raw return goes to the record buffer.
void live2lib::MixReturn(int* samples, int frames, const int* monitor, int gainML, int gainMR, int gainRL, int gainRR,
                         bool* usedUp) {
    const int o = setup->outputChannels;
    int done = 0;
    while (done < frames) {
        WavBuf* b = decodedQueue[decodedRead];
        if (b == nullptr) break;
        const int left = int(b->frameCount) - decodedOffset;
        const int n = std::min(frames - done, left);
        if (n > 0) {
            const int* src = b->samples + size_t(decodedOffset) * o;
            std::memcpy(outputRecord + size_t(done) * o, src, sizeof(int) * size_t(n) * o);
            MixPart(monitor + size_t(done) * o, src, samples + size_t(done) * o, n, gainML, gainMR, gainRL, gainRR);
            done += n;
            decodedOffset += n;
        }
        if (decodedOffset >= int(b->frameCount)) {
            b->state.store(0, std::memory_order_release);
            decodedQueue[decodedRead] = nullptr;
            decodedRead = (decodedRead + 1) % kDecodedQueueSize;
            decodedOffset = 0;
            *usedUp = true;
        }
    }
    if (done < frames) {
        const size_t rest = size_t(frames - done) * o;
        std::memset(outputRecord + size_t(done) * o, 0, sizeof(int) * rest);
        MixPart(monitor + size_t(done) * o, nullptr, samples + size_t(done) * o, frames - done, gainML, gainMR, 0, 0);
        receiver->SetError(RX_NOTHING);
    }
}

int* live2lib::ASIOAudioOut(int* samples, int frames) {
    if (receiver == nullptr || setup == nullptr) return outputRecord;
    if (samples == nullptr || frames < 1 || frames > kCoreBufferFrames || !InputSetupValid()) return outputRecord;
    const int o = setup->outputChannels;
    const size_t n = size_t(frames) * o;
    std::memset(samples, 0, sizeof(int) * n);

    int* monitor = decoderWork;
    if (!ReadMonitor(monitor, frames)) std::memset(monitor, 0, sizeof(int) * n);
    const bool playerRuns = player.load(std::memory_order_acquire) != nullptr && playing.load(std::memory_order_relaxed);
    const int32_t cue = cueLevel.load(std::memory_order_relaxed);
    const int32_t retL = returnLevel[0].load(std::memory_order_relaxed);
    const int32_t retR = returnLevel[1].load(std::memory_order_relaxed);
    int gainML = cue, gainMR = cue;
    if (cue == -1) {
        gainML = retL;
        gainMR = retR;
    }
    if (playerRuns) gainML = gainMR = 0;

    if (receiver->TakeAlarm()) ASIOGetAudio(0);

    // Talkback mutes the return until its counter reaches the limit ("off" is -1 = -1).
    int32_t counter = talkbackCounter.load(std::memory_order_relaxed);
    const int32_t limit = talkbackLimit.load(std::memory_order_relaxed);
    if (counter > 0 && counter < limit) {
        counter = int32_t(std::min<int64_t>(int64_t(counter) + frames, limit));
        talkbackCounter.store(counter, std::memory_order_relaxed);
    }
    const bool heard = counter == limit;
    const int gainRL = heard ? retL : 0, gainRR = heard ? retR : 0;

    bool usedUp = false;
    MixReturn(samples, frames, monitor, gainML, gainMR, gainRL, gainRR, &usedUp);

    if (playerRuns && PlayerAudio(playerBuffer, frames, o) > 0) {
        const int gl = int((int64_t(retL) * playLevel[0].load(std::memory_order_relaxed)) >> 24);
        const int gr = int((int64_t(retR) * playLevel[1].load(std::memory_order_relaxed)) >> 24);
        if (playSolo) MixPart(playerBuffer, nullptr, samples, frames, gl, gr, 0, 0);
        else MixPart(samples, playerBuffer, samples, frames, kUnityLevel, kUnityLevel, gl, gr);
    }
    if (outputProcessing != 0 && o == 2)
        for (int i = 0; i < frames; ++i) samples[2 * i] = samples[2 * i] == INT32_MIN ? INT32_MAX : -samples[2 * i];
    AddDTMF(samples, frames, 1, o, retL >> 8, retR >> 8);
    if (usedUp) ASIOGetAudio(frames);
    return outputRecord;
}

// Frames the queue will play before a buffer added now; `mixedFrames` of this period are
// already mixed, so the queue plays from the next period on.
int live2lib::FramesAhead(int mixedFrames) const {
    int ahead = mixedFrames;
    for (int i = decodedRead, offset = decodedOffset; decodedQueue[i] != nullptr; offset = 0) {
        ahead += int(decodedQueue[i]->frameCount) - offset;
        i = (i + 1) % kDecodedQueueSize;
        if (i == decodedRead) break;
    }
    return ahead;
}

// Takes the receiver's ready buffers into the queue and the return ring (with the meters).
int live2lib::ASIOGetAudio(int mixedFrames) {
    WavBuf* list[kDecodedQueueSize];
    receiver->SetOutputAhead(FramesAhead(mixedFrames));
    const int n = SendMeAudio(list);
    for (int i = 0; i < n; ++i) {
        WavBuf* b = list[i];
        if (b == nullptr) continue;
        const int next = (decodedWrite + 1) % kDecodedQueueSize;
        if (next == decodedRead && decodedQueue[decodedWrite] == nullptr) {
            // Never more than the queue holds: an extra buffer goes back unplayed.
            b->state.store(0, std::memory_order_release);
            continue;
        }
        decodedQueue[decodedWrite] = b;
        decodedWrite = next;
        WriteReturnRing(b);
    }
    return n;
}

void live2lib::WriteReturnRing(WavBuf* b) {
    const int o = setup->outputChannels;
    if (returnWrite < 0) returnWrite = (returnRead + returnLowWater) % kCoreBufferFrames;
    const bool scaled = options[OPT_RECORD_SOURCE] == 3;
    int done = 0;
    const int frames = std::min<int>(int(b->frameCount), kCoreBufferFrames);
    while (done < frames) {
        const int chunk = std::min(frames - done, kCoreBufferFrames - returnWrite);
        int* dst = returnRing + size_t(returnWrite) * o;
        int* src = b->samples + size_t(done) * o;
        if (scaled) {
            if (o == 2) StereoApplyRecAudioLevel(dst, src, chunk, recordLevel[0], recordLevel[1]);
            else ApplyRecAudioLevel(dst, src, chunk * o, recordLevel[0]);
            CalcUDPLevel(dst, chunk);
        } else {
            std::memcpy(dst, src, sizeof(int) * size_t(chunk) * o);
            CalcUDPLevel(src, chunk);
        }
        done += chunk;
        returnWrite = (returnWrite + chunk) % kCoreBufferFrames;
    }
}
