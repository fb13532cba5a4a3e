// The engine core's input path, run once per audio period on the audio thread: channel
// arrangement, processing, the local monitor ring, time limits, tones, the send delay, the
// framing into encoder frames and their hand-off to the encoder thread, and the input record
// tap. Nothing here allocates, locks or waits.
#include <cmath>
#include <cstring>

#include "Live2Lib.h"
#include "LiveMic.h"
#include "audiothreads.h"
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

RecordBuffer* live2lib::ASIOAudioIn(int* samples, int frames, bool sendingNow) {
    sending = sendingNow;
    recordBuffer = RecordBuffer{0, inputRecord, setup != nullptr ? setup->channels : 0, 0};
    // A period that the buffers cannot hold is left alone.
    if (samples == nullptr || frames < 1 || frames > kCoreBufferFrames || !InputSetupValid()) return &recordBuffer;

    RunTimeLimits(frames, sendingNow);
    ArrangeChannels(samples, frames);
    if (encoder != nullptr) {
        if (setup->channels <= 2) encoder->PreProcess(arrangedBuffer, frames, arrangedBuffer);
        else encoder->MChnPreProcess(arrangedBuffer, frames, arrangedBuffer);
    }
    WriteMonitor(frames);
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
    if (encoderThreadRunning) {
        encoderThread->push(frame, setup->frameSize * setup->channels);  // dropped when not running
    } else if (encoder != nullptr) {
        encoder->ReceiveAudio(frame);
    }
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
    const int state = setup->stateBits & 7;
    const int64_t rate = setup->outputRate;
    if (state == 1) {
        t = GrowCounter(t, frames);
        if (options[OPT_RECEIVE_TIMEOUT] != 0 && t > options[OPT_RECEIVE_TIMEOUT] * rate) receiveTimedOut = true;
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
            int done = 0;
            while (done < frames) {
                int chunk = std::min(frames - done, kCoreBufferFrames - returnRead);
                CopyAudio(ret + size_t(done) * e, e, returnRing + size_t(returnRead) * o, o, chunk);
                done += chunk;
                returnRead = (returnRead + chunk) % kCoreBufferFrames;
            }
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
