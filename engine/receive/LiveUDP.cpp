// The receiver's packet store, packet order, jitter and latency control and receive state.
#include "LiveUDP.h"

#include <time.h>

#include <cstdlib>
#include <cstring>

#include "codecs/jmad.h"

namespace {

constexpr int32_t kKeyFree = 0;
constexpr int32_t kKeyFiller = -2;
constexpr int32_t kKeyBusy = -3;     // claimed by a reader or by the writer while overwriting
constexpr int kShowMs = 500;
constexpr int kMaxInterArrival = 20000;

// A stored packet or filler: anything but free and busy.
inline bool Held(int32_t key) { return key != kKeyFree && key != kKeyBusy; }

// b - a under 16-bit sequence arithmetic, as -32768..32767.
inline int SeqDiff(int b, int a)
{
    return static_cast<int16_t>(static_cast<uint16_t>(b - a));
}

// "a is older than b" by the store's rule: b - a is -32767..-1 or at least 32769, on keys.
inline bool KeyOlder(int candidate, int choice)
{
    int d = candidate - choice;
    return (d >= -32767 && d <= -1) || d >= 32769;
}

int64_t SystemMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

inline uint16_t Be16(const unsigned char* p) { return uint16_t((p[0] << 8) | p[1]); }

} // namespace

int64_t (*const liveudp::kSystemClock)() = SystemMs;

void liveudp::SetClock(int64_t (*clock)())
{
    clock_ = clock != nullptr ? clock : kSystemClock;
    originBase_ = clock_();
    haveArrival_ = false;
}

bool ReceiverTakesRtp(int protocol)
{
    return protocol == PROTO_RTP || (protocol >= PROTO_SIP && protocol <= PROTO_SC_SIP);
}

liveudp::liveudp(initlive* setup, int)
    : setup_(setup),
      protocol_(setup != nullptr ? setup->protocol : PROTO_RTP),
      outputRate_(setup != nullptr && setup->outputRate > 0 ? setup->outputRate : 48000),
      outputChannels_(setup != nullptr && setup->outputChannels > 0 ? setup->outputChannels : 2),
      src_(new srcconvinst()),
      resampleIn_(new int32_t[kResampleSamples]()),
      decoded_(new int32_t[kDecodeSamples]()),
      converted_(new int32_t[kDecodeSamples]()),
      conceal_(new int32_t[kDecodeSamples]()),
      pcm16_(new int16_t[kDecodeSamples]())
{
    if (outputChannels_ > 8)
        outputChannels_ = 8;
    originBase_ = clock_();
    ResetWriterState();
    ResetDecodeState();
    ClearStoreAndHistory();
    SetError(RX_NOTHING);
    if (setup_ != nullptr)
        __atomic_store_n(&setup_->streamState, 0, __ATOMIC_RELAXED);
}

liveudp::~liveudp()
{
    // The owner's record may already be gone when the engine goes: it is not written now.
    setup_ = nullptr;
    AllMPDecExit();
}

// ---------------------------------------------------------------------------------------------
// Shared fields of the set-up record: written here, read by the owner's thread.
// ---------------------------------------------------------------------------------------------

void liveudp::StoreField(int32_t* field, int32_t value)
{
    __atomic_store_n(field, value, __ATOMIC_RELAXED);
}

int32_t liveudp::LoadField(const int32_t* field) const
{
    return __atomic_load_n(field, __ATOMIC_RELAXED);
}

int32_t liveudp::NowMs()
{
    return static_cast<int32_t>(clock_() - originBase_);
}

// ---------------------------------------------------------------------------------------------
// Resets
// ---------------------------------------------------------------------------------------------

void liveudp::ResetWriterState()
{
    arrivalCounter_ = 0;
    haveArrival_ = false;
    lastArrival_ = 0;
    lastSequence_ = 0;
    lastInterArrival_ = 0;
    haveInterArrival_ = false;
    jitterAverage_ = 0;
    jitterPeak_.set(-1);
    peakTime_ = 0;
    decreaseTime_ = 0;
    sequenceErrors_.set(0);
    watchedKey_ = -1;
    duplicatesRunning_ = 0;
    duplicatesLast_.set(0);
    duplicateCountdown_ = 0;
    farFigure0_.set(-1);
    farFigure1_.set(0);
    farByte_.set(0);
    fillerRequest_.store(0, std::memory_order_relaxed);
}

void liveudp::ResetDecodeState()
{
    uint32_t word = setup_ != nullptr ? setup_->latency : 0;
    minLatency_.set(int32_t(word & 0xFFFF));
    maxLatency_.set(int16_t(word >> 16));
    dynLatency_.set(0);
    buflatency_.set(3);
    womlatency_.set(3);
    packetsPerSecond_.set(20);
    averageScnt_.set(1024);
    iLatency_.set(50);
    receivePath_.set(-1);
    latencyCounter_.set(0);
    buffersInUse_.set(0);
    held_.set(0);
    misses_.set(0);
    lost_.set(0);
    starting_.store(true);
    warned_.store(false);
    payloadPending_.store(true);
    alarm_.store(false);
    detectedType_.set(-1);
    streamChannels_.set(1);
    streamRate_.set(48000);
    streamBitrateKbit_ = 0;
    concealFrames_ = 1024;
    concealChannels_ = 1;
    concealedLast_ = false;
    std::memset(conceal_.get(), 0, sizeof(int32_t) * kDecodeSamples);
    resampleFill_ = 0;
    srcActive_ = false;
    lastPayloadType_ = -1;
}

void liveudp::ClearStoreAndHistory()
{
    for (Slot& s : slots_) {
        int32_t k = s.key.load(std::memory_order_acquire);
        while (Held(k) && !s.key.compare_exchange_weak(k, kKeyFree, std::memory_order_acq_rel))
            ;
    }
    std::memset(history_, 0, sizeof history_);
}

void liveudp::ResetReceiver(int)
{
    ClearStoreAndHistory();
}

void liveudp::ReInitPayload()
{
    // The owner's thread may wait here; the audio thread and the worker never do.
    while (!TryDecodeToken())
        ;
    AllMPDecExit();
    ResetDecodeState();
    ClearStoreAndHistory();
    pool_.InitWavBuf();
    pool_.GetWavBuf(nullptr);
    writerReset_.store(true, std::memory_order_release);
    if (setup_ != nullptr)
        StoreField(&setup_->stateBits, 0);
    shown_.store(false);
    SetError(RX_NOTHING);
    ReleaseDecodeToken();
}

// ---------------------------------------------------------------------------------------------
// Datagrams (datagram worker)
// ---------------------------------------------------------------------------------------------

int liveudp::ReceiveUDP(const unsigned char* data, int length)
{
    if (data == nullptr || length < 12)
        return RECV_SHORT;
    if (writerReset_.exchange(false, std::memory_order_acquire))
        ResetWriterState();
    if (length >= kSlotBytes) {
        malformed_.add(1);
        return RECV_TOO_LONG;
    }
    TakeFillerRequests();

    if (!ReceiverTakesRtp(protocol_)) {
        // No RTP header: the arrival order is the packet order.
        int key = arrivalCounter_ + 1;
        arrivalCounter_ = (arrivalCounter_ + 1) % 65535;
        if (length > kWorkBytes) {
            malformed_.add(1);
            return RECV_TOO_LONG;
        }
        StoreSlot(data, length, key, -1);
        if (starting_.load() || warned_.load())
            WomDoneMsg();
        return 0;
    }

    Parsed p;
    int r = CheckNewRTP(data, length, &p);
    if (r != 0) {
        // A malformed datagram is dropped; the packets already stored stay.
        malformed_.add(1);
        return r;
    }
    if (!SettledPayloadType(p.payloadType)) {
        strayPayloads_.add(1);
        return RECV_PAYLOAD_TYPE;
    }
    int key = p.sequence + 1;
    bool duplicate = IsDuplicate(key);
    if (duplicate) {
        CountDuplicate(key);
    } else {
        if (--duplicateCountdown_ <= 0) {
            watchedKey_ = key;
            duplicatesLast_.set(duplicatesRunning_);
            duplicatesRunning_ = 0;
            duplicateCountdown_ = duplicatesLast_.get() * packetsPerSecond_.get() * 2;
        }
        StoreSlot(data + p.offset, p.size, key, p.payloadType);
    }
    if (setup_ != nullptr) {
        uint32_t ssrc;
        std::memcpy(&ssrc, data + 8, 4);
        __atomic_store_n(&setup_->farSsrc, ssrc, __ATOMIC_RELAXED);
    }
    if (!duplicate && (starting_.load() || warned_.load()))
        WomDoneMsg();
    if (p.size == 0)
        return RECV_VERSION_OR_EMPTY;
    if (!duplicate)
        CheckJitter(p.sequence);
    return 0;
}

// Checks the header without touching the store: version, CSRC list, extension (read after the
// CSRC list, and only when it fits), padding and the RFC 2250 header of payload type 14.
int liveudp::CheckNewRTP(const unsigned char* d, int length, Parsed* out)
{
    if ((d[0] >> 6) != 2)
        return RECV_VERSION_OR_EMPTY;
    int size = length;
    if (d[0] & 0x20) {
        int pad = d[length - 1];
        if (pad == 0 || pad > length - 12)
            return RECV_HEADER;
        size -= pad;
    }
    int payloadType = d[1] & 0x7F;
    int header = 12 + 4 * (d[0] & 0x0F);
    if (header > size)
        return RECV_HEADER;
    if (d[0] & 0x10) {
        if (header + 4 > size)
            return RECV_HEADER;
        int words = Be16(d + header + 2);
        if (header + 4 + 4 * words > size)
            return RECV_HEADER;
        ReadExtension(d + header, words);
        header += 4 * (words + 1);
    }
    if (payloadType == 14)
        header += 4;
    if (size < header)
        return RECV_HEADER;
    if (size - header > kWorkBytes)
        return RECV_TOO_LONG;
    out->offset = header;
    out->size = size - header;
    out->payloadType = payloadType;
    out->sequence = Be16(d + 2);
    return 0;
}

// The extensions of our own that the receiver reads; `words` of data follow the 4-byte head.
void liveudp::ReadExtension(const unsigned char* ext, int words)
{
    const unsigned char* x = ext + 4;
    const int bytes = 4 * words;
    if (ext[0] == 'V' && ext[1] == 'S' && bytes >= 4) {
        farFigure0_.set(Be16(x + 2));
        farFigure1_.set(Be16(x));
    } else if (ext[0] == 'V' && ext[1] == 'F' && setup_ != nullptr) {
        int n = bytes < 8 ? bytes : 8;
        for (int i = 0; i < n; ++i)
            __atomic_store_n(&setup_->flagsIn[i], x[i], __ATOMIC_RELAXED);
    } else if (ext[0] == 'V' && ext[1] == 'P' && bytes >= 1) {
        // The recording state travels in the sender's "VP" form: byte 0.
        farByte_.set(x[0]);
    } else if (ext[0] == 'V' && ext[1] == 'R' && bytes >= 4) {
        farByte_.set(x[3]);
    } else if (ext[0] == 'P' && ext[1] == 'X' && bytes >= 8) {
        farFigure0_.set(Be16(x + 6));
        farFigure1_.set(Be16(x + 4));
    }
}

bool liveudp::IsDuplicate(int key)
{
    for (const Slot& s : slots_)
        if (s.key.load(std::memory_order_relaxed) == key)
            return true;
    return false;
}

void liveudp::CountDuplicate(int key)
{
    if (key == watchedKey_)
        ++duplicatesRunning_;
}

// Fills the first free slot, or overwrites the oldest packet of a full store.
int liveudp::StoreSlot(const unsigned char* payload, int size, int key, int payloadType)
{
    int index = -1;
    for (int i = 0; i < kStoreSlots && index < 0; ++i)
        if (slots_[i].key.load(std::memory_order_acquire) == kKeyFree)
            index = i;
    if (index < 0) {
        for (int tries = 0; tries < 4 && index < 0; ++tries) {
            int oldest = GetOldestMsg();
            if (oldest < 0)
                oldest = 0;
            int32_t k = slots_[oldest].key.load(std::memory_order_acquire);
            if (Held(k) && slots_[oldest].key.compare_exchange_strong(k, kKeyBusy, std::memory_order_acq_rel))
                index = oldest;
        }
        if (index < 0)
            return -1;
    }
    Slot& s = slots_[index];
    if (size > 0)
        std::memcpy(s.data, payload, static_cast<size_t>(size < kSlotBytes ? size : kSlotBytes));
    s.size = size;
    s.payloadType = payloadType;
    s.arrivalMs = clock_();
    s.key.store(key, std::memory_order_release);
    return index;
}

void liveudp::AddFillers(int count)
{
    for (int i = 0; i < kStoreSlots && count > 0; ++i) {
        Slot& s = slots_[i];
        if (s.key.load(std::memory_order_acquire) == kKeyFree) {
            s.size = 0;
            s.key.store(kKeyFiller, std::memory_order_release);
            fillersAdded_.add(1);
            --count;
        }
    }
}

void liveudp::TakeFillerRequests()
{
    int n = fillerRequest_.exchange(0, std::memory_order_acq_rel);
    if (n > 0)
        AddFillers(n);
}

// Arrival jitter and the dynamic latency that follows it.
void liveudp::CheckJitter(int sequence)
{
    int32_t t = NowMs();
    if (t < 0) {
        originBase_ = clock_();
        t = 0;
    }
    // Whether a packet arrived before is a flag of its own: an arrival time of 0 is a real one
    // (a packet in the first millisecond after the origin), and taking it for "none yet" would
    // restart the measurement, and the count of sequence errors with it, on the next packet.
    if (!haveArrival_) {
        haveArrival_ = true;
        lastArrival_ = t;
        jitterPeak_.set(-1);
        jitterAverage_ = 0;
        lastInterArrival_ = 0;
        haveInterArrival_ = false;
        peakTime_ = decreaseTime_ = t;
        sequenceErrors_.set(0);
        lastSequence_ = sequence;
        return;
    }
    if (sequence == lastSequence_)
        return;
    if (sequence != ((lastSequence_ + 1) & 0xFFFF)) {
        sequenceErrors_.add(1);
        peakTime_ = t;
        lastArrival_ = t;
        lastSequence_ = sequence;
        return;
    }
    lastSequence_ = sequence;
    int32_t dt = lastArrival_ > t ? jitterAverage_ : t - lastArrival_;
    if (dt > kMaxInterArrival)
        dt = kMaxInterArrival;
    // The first interval has nothing to be compared with: taken as a change from 0, it would
    // count a whole packet interval as jitter on a perfectly steady stream.
    const int32_t diff = haveInterArrival_ ? std::abs(lastInterArrival_ - dt) : 0;
    lastInterArrival_ = dt;
    haveInterArrival_ = true;
    if (diff > jitterAverage_)
        jitterAverage_ = diff;
    else
        jitterAverage_ -= (jitterAverage_ - diff + 19) / 20;  // rounded up, so it settles on diff

    int32_t j;
    int32_t peak = jitterPeak_.get();
    if (peak < jitterAverage_) {
        jitterPeak_.set(jitterAverage_);
        peakTime_ = t;
        j = jitterAverage_;
    } else if (t - peakTime_ > 1000) {
        jitterPeak_.set(jitterAverage_);
        j = jitterAverage_;
    } else {
        j = peak;
    }
    int64_t target = int64_t(j - minLatency_.get()) * 256;
    int64_t dyn = dynLatency_.get();
    if (dyn < target) {
        dyn = target;
    } else if (t - decreaseTime_ > 1000) {
        decreaseTime_ = t;
        dyn -= (dyn + 255) / 256;
    }
    int64_t cap = int64_t(maxLatency_.get()) * 256;
    if (dyn > cap)
        dyn = cap;
    if (dyn < 0)
        dyn = 0;
    dynLatency_.set(static_cast<int32_t>(dyn));
    lastArrival_ = t;
}

// ---------------------------------------------------------------------------------------------
// Packet order (reader side)
// ---------------------------------------------------------------------------------------------

int liveudp::GetOldestMsg() const
{
    int choice = -1;
    int choiceKey = 0;
    for (int i = 0; i < kStoreSlots; ++i) {
        int32_t k = slots_[i].key.load(std::memory_order_acquire);
        if (k == kKeyFiller)
            return i;
        if (k <= 0)
            continue;
        if (choice < 0 || KeyOlder(k, choiceKey)) {
            choice = i;
            choiceKey = k;
        }
    }
    return choice;
}

int liveudp::StoredPackets() const
{
    int n = 0;
    for (const Slot& s : slots_)
        n += Held(s.key.load(std::memory_order_relaxed)) ? 1 : 0;
    return n;
}

int liveudp::RecMsg(unsigned char* buffer)
{
    deliveredArrivalMs_ = -1;
    for (;;) {
        int i = GetOldestMsg();
        if (i < 0)
            return 0;
        Slot& s = slots_[i];
        int32_t k = s.key.load(std::memory_order_acquire);
        if (!Held(k) || !s.key.compare_exchange_strong(k, kKeyBusy, std::memory_order_acq_rel))
            continue;   // the writer took it for a newer packet: look again
        if (k == kKeyFiller) {
            s.key.store(kKeyFree, std::memory_order_release);
            return -2;
        }
        int seq = (k - 1) & 0xFFFF;
        bool consecutive = true;
        for (int h = 1; h < kHistory; ++h)
            if (uint16_t(history_[h - 1] + 1) != history_[h])
                consecutive = false;
        int expected = (history_[0] + kHistory) & 0xFFFF;
        for (int h = 1; h < kHistory; ++h)
            history_[h - 1] = history_[h];
        if (consecutive && seq != expected) {
            history_[kHistory - 1] = uint16_t(expected);
            // Packets behind their turn are late: dropped.
            while (SeqDiff(seq, expected) < 0) {
                s.key.store(kKeyFree, std::memory_order_release);
                for (;;) {
                    i = GetOldestMsg();
                    if (i < 0)
                        return -1;
                    k = slots_[i].key.load(std::memory_order_acquire);
                    if (!Held(k) || !slots_[i].key.compare_exchange_strong(k, kKeyBusy, std::memory_order_acq_rel))
                        continue;
                    if (k != kKeyFiller)
                        break;
                    slots_[i].key.store(kKeyFree, std::memory_order_release);
                    return -2;
                }
                seq = (k - 1) & 0xFFFF;
            }
            if (seq != expected) {
                // Ahead of its turn: it stays, and the expected one counts as lost.
                slots_[i].key.store(k, std::memory_order_release);
                return -1;
            }
        } else {
            history_[kHistory - 1] = uint16_t(seq);
        }
        Slot& d = slots_[i];
        int size = d.size;
        if (buffer != nullptr && size > 0)
            std::memcpy(buffer, d.data, static_cast<size_t>(size < kWorkBytes ? size : kWorkBytes));
        lastPayloadType_ = d.payloadType;
        deliveredArrivalMs_ = d.arrivalMs;
        d.key.store(kKeyFree, std::memory_order_release);
        return size < kWorkBytes ? size : kWorkBytes;
    }
}

// ---------------------------------------------------------------------------------------------
// Decoding and hand-over
// ---------------------------------------------------------------------------------------------

bool liveudp::TryDecodeToken()
{
    return !decoding_.exchange(true, std::memory_order_acquire);
}

void liveudp::ReleaseDecodeToken()
{
    decoding_.store(false, std::memory_order_release);
}

int liveudp::SendAudio(WavBuf** list)
{
    if (!TryDecodeToken()) {
        alarm_.store(true, std::memory_order_relaxed);   // ask again next period
        return 0;
    }
    SetError(RX_OK);
    int inUse = pool_.InUse();
    int stored = StoredPackets();
    int ahead = outputAhead_.exchange(-1, std::memory_order_relaxed);
    while (inUse < womlatency_.get() && stored > 0) {
        int f = pool_.FirstFree();
        if (f < 0)
            break;
        const int frames = pool_.PlayUdp(f, this);
        if (ahead >= 0 && frames > 0) {
            MeasureReceivePath(ahead, deliveredArrivalMs_);
            ahead += frames;
        }
        inUse = pool_.InUse();
        stored = StoredPackets();
    }
    buffersInUse_.set(inUse);
    held_.set(inUse + stored);
    int n = pool_.GetWavBuf(list);
    if (payloadPending_.load()) {
        ReleaseDecodeToken();
        return n;
    }
    const int pps = packetsPerSecond_.get();
    int d = stored - buflatency_.get();
    if (latencyCounter_.get() > 2 * pps) {
        SetError(RX_LATENCY);
        if (d > 0) {
            latencyCounter_.set(0);
            for (int i = 0; i < d; ++i)
                RecMsg(nullptr);
        } else if (d < 0) {
            latencyCounter_.set(0);
            fillerRequest_.fetch_add(-d, std::memory_order_acq_rel);
        }
    } else if (std::abs(d) > pps / 64 + 1) {
        latencyCounter_.add(n);
    } else {
        latencyCounter_.set(0);
    }
    if (inUse == 0) {
        ResetReceiver(1);
        starting_.store(true);
    } else if (inUse == 1) {
        warned_.store(true);
    }
    ReleaseDecodeToken();
    return n;
}

// Start-up fill and refills after a warning, run on the worker with each stored packet.
void liveudp::WomDoneMsg()
{
    if (!TryDecodeToken())
        return;
    const int wom = womlatency_.get();
    if (warned_.load() && !starting_.load()) {
        int added = 0;
        while (added < wom && StoredPackets() > 0) {
            int f = pool_.FirstFree();
            if (f < 0)
                break;
            pool_.PlayUdp(f, this);
            ++added;
        }
        warned_.store(false);
        ReleaseDecodeToken();
        AudioAlarm();
        return;
    }
    if (!starting_.load()) {
        ReleaseDecodeToken();
        return;
    }
    if (StoredPackets() < buflatency_.get()) {
        SetError(RX_LATENCY);
        ReleaseDecodeToken();
        return;
    }
    int f = pool_.FirstFree(wom);
    if (f >= 0) {
        int before = buflatency_.get();
        pool_.LoadUdp(f, this);
        if (buflatency_.get() < before) {
            for (int i = 0; i < kWavBufCount; ++i)
                pool_.LoadUnprepare(i);
            while (StoredPackets() > buflatency_.get()) {
                RecMsg(nullptr);
                SetError(RX_LATENCY);
            }
        }
    }
    const int womNow = womlatency_.get();
    int ready = 0;
    for (int i = 0; i < kWavBufCount; ++i)
        ready += pool_.Record(i).state.load(std::memory_order_acquire) == 1 ? 1 : 0;
    if (ready >= womNow) {
        for (int i = 0; i < kWavBufCount; ++i)
            if (pool_.Record(i).state.load(std::memory_order_acquire) == 1)
                pool_.PlayWriteUdp(i);
        starting_.store(false);
        warned_.store(false);
        payloadPending_.store(false);
        ReleaseDecodeToken();
        AudioAlarm();
        return;
    }
    ReleaseDecodeToken();
}

void liveudp::AudioAlarm()
{
    if (setup_ != nullptr && setup_->alarmCallback != nullptr)
        setup_->alarmCallback(this);
    else
        alarm_.store(true, std::memory_order_release);
}

bool liveudp::TakeAlarm()
{
    return alarm_.exchange(false, std::memory_order_acq_rel);
}

// ---------------------------------------------------------------------------------------------
// Receive state, options and figures
// ---------------------------------------------------------------------------------------------

void liveudp::SetError(int code)
{
    if (setup_ == nullptr)
        return;
    const int64_t now = clock_();
    int32_t bits = LoadField(&setup_->stateBits);
    int state = bits & 7;
    auto put = [&](int s) { StoreField(&setup_->stateBits, (bits & ~7) | s); };
    switch (code) {
    case RX_OK:
        if (shown_.load()) {
            if (now - raisedAt_.load() >= kShowMs) {
                put(RX_OK);
                shown_.store(false);
            }
        } else {
            put(RX_OK);
        }
        break;
    case RX_NOTHING:
        if (state == RX_TIMEOUT)
            break;
        put(RX_NOTHING);
        shown_.store(false);
        lossRunStart_.store(0);
        break;
    case RX_CONCEALED:
        if (shown_.load()) {
            int64_t start = lossRunStart_.load();
            if (start == 0) {
                start = now;
                lossRunStart_.store(now);
            }
            put(now - start <= kShowMs ? RX_CONCEALED : RX_LOSSES);
        } else {
            put(RX_CONCEALED);
        }
        raisedAt_.store(now);
        shown_.store(true);
        break;
    case RX_LATENCY:
        put(RX_LATENCY);
        raisedAt_.store(now);
        shown_.store(true);
        lossRunStart_.store(0);
        break;
    default:
        put(code & 7);
        shown_.store(false);
        lossRunStart_.store(0);
        break;
    }
}

void liveudp::setOption(LibOption option, int value)
{
    if (option != OPT_LATENCY_WINDOW)
        return;
    const int pps = packetsPerSecond_.get();
    latencyCounter_.set(2 * pps);
    int newMin = value & 0xFFFF;
    int oldMin = minLatency_.get();
    if (detectedType_.get() >= 0 && newMin > oldMin) {
        int64_t product = int64_t(newMin - oldMin) * pps;
        if (product >= 1000)
            fillerRequest_.fetch_add(static_cast<int32_t>(product / 1000), std::memory_order_acq_rel);
    }
    minLatency_.set(newMin);
    maxLatency_.set(int16_t(uint32_t(value) >> 16));
}

// Within a SIP call only the payload types the offer and answer settled carry its audio: a
// stray or hostile datagram from the far end's host with another type would otherwise reach
// the decoder and put noise on air. Plain RTP stations detect the payload from every packet.
bool liveudp::SettledPayloadType(int payloadType) const
{
    const SdpMedia* m = media_.load(std::memory_order_acquire);
    if (m == nullptr || !SipFamily())
        return true;
    int settled = __atomic_load_n(&m->payloadType, __ATOMIC_RELAXED);
    if (settled < 0)
        return true;  // the far end takes what we offered: the first stream detected settles it
    return payloadType == settled || payloadType == ownPayloadType_.load(std::memory_order_relaxed);
}

void liveudp::SetNegotiatedMedia(const SdpMedia* media, int clearMode) {
    while (!TryDecodeToken())
        ;
    if (media != nullptr) {
        // The datagram worker reads the payload type without the token: that field alone is
        // written atomically.
        negotiated_.rate = media->rate;
        negotiated_.channels = media->channels;
        memcpy(negotiated_.name, media->name, sizeof negotiated_.name);
        memcpy(negotiated_.constantDuration, media->constantDuration, sizeof negotiated_.constantDuration);
        memcpy(negotiated_.config, media->config, sizeof negotiated_.config);
        memcpy(negotiated_.bitrate, media->bitrate, sizeof negotiated_.bitrate);
        memcpy(negotiated_.mode, media->mode, sizeof negotiated_.mode);
        memcpy(negotiated_.channelOrder, media->channelOrder, sizeof negotiated_.channelOrder);
        __atomic_store_n(&negotiated_.payloadType, media->payloadType, __ATOMIC_RELAXED);
    }
    media_.store(media != nullptr ? &negotiated_ : nullptr, std::memory_order_release);
    clearMode_ = clearMode;
    ReleaseDecodeToken();
}

// A packet decoded now plays after the frames the output side holds ahead of it; what it
// waited since it arrived is the receive path's true latency, jitter store and decode queue
// alike, however full they happen to run.
void liveudp::MeasureReceivePath(int aheadFrames, int64_t arrivalMs)
{
    if (arrivalMs < 0 || outputRate_ <= 0)
        return;
    // The rate converter plays what it held back of the previous packet first.
    const int rate = streamRate_.get();
    const int64_t heldUs = rate > 0 ? int64_t(convertHeldFrames_) * 1000000 / rate : 0;
    const int64_t waited = clock_() - arrivalMs + (int64_t(aheadFrames) * 1000000 / outputRate_ + heldUs) / 1000;
    const int32_t sample = int32_t((waited < 0 ? 0 : waited > 60000 ? 60000 : waited) * 256);
    const int32_t path = receivePath_.get();
    receivePath_.set(path < 0 ? sample : path + (sample - path) / 8);
}

namespace {

// What a sender of this system adds to a stream of this type beyond filling the packet, in
// microseconds: half the encoder thread's tick for the types it encodes (5 ms, 1 ms for linear
// audio; the others encode on the audio thread), and the coder pair's own delay where it is
// fixed: Layer II holds one frame for its look-ahead and its filter banks add 481 frames;
// G.722's band-split filters add 23 samples at 16 kHz.
int64_t SenderDelayUs(int type, int streamRate)
{
    switch (type) {
    case ENC_MP2:
    case ENC_MP2_DM:
        return 2500 + (streamRate > 0 ? int64_t(1152 + 481) * 1000000 / streamRate : 0);
    case ENC_G722:
        return 2500 + int64_t(23) * 1000000 / 16000;
    case ENC_L16:
    case ENC_L16_SURR:
    case ENC_L24:
    case ENC_L24_SURR:
        return 500;
    case ENC_ULCC:
    case ENC_ULCC24:
    case ENC_ULCC24_SURR:
    case ENC_ULCC_S:
    case ENC_AAC_HE:
    case ENC_AAC_HEV2:
        return 0;
    default:
        return 2500;
    }
}

}  // namespace

// The latency from the far end's input to this end's output: the measured receive path, the
// packet the far end filled before it could send it, and what its encoder adds. Until a
// packet was played, the figure the latency control steers to.
int liveudp::ReceiveFigureMs() const
{
    const int32_t path = receivePath_.get();
    if (path < 0 || outputRate_ <= 0)
        return iLatency_.get();
    const int64_t packetUs = int64_t(averageScnt_.get()) * 1000000 / outputRate_;
    const int64_t pathUs = int64_t(path) * 1000 / 256;
    return int((pathUs + packetUs + SenderDelayUs(detectedType_.get(), streamRate_.get()) + 500) / 1000);
}

int liveudp::LatencyWord() const
{
    return int((uint32_t(uint16_t(maxLatency_.get())) << 16) | uint32_t(uint16_t(minLatency_.get())));
}

void liveudp::Quality(ConnectionQuality* send, ConnectionQuality* receive) const
{
    if (send != nullptr) {
        send->jitterPercent = farFigure0_.get();
        send->sequenceErrors = farFigure1_.get();
    }
    if (receive != nullptr) {
        const int latency = iLatency_.get();
        int peak = jitterPeak_.get();
        receive->jitterPercent = latency != 0 ? 100 * (peak < 0 ? 0 : peak) / latency : 0;
        receive->sequenceErrors = sequenceErrors_.get();
        receive->bufferMs = ReceiveFigureMs();
        receive->duplicates = duplicatesLast_.get();
        receive->packetsPerSecond = packetsPerSecond_.get();
        receive->queued = held_.get();
        receive->missingPackets = lost_.get();
        receive->latencyMs = minLatency_.get() + dynLatency_.get() / 256;
        receive->farRecording = farByte_.get();
    }
}
