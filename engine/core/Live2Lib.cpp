// The engine core: life cycle of the engine's parts, option storage and the forwarding of calls
// to the part that serves them. A part that does not exist answers with its neutral result.
#include "Live2Lib.h"
#include "LivePlay.h"

#include "LiveMic.h"
#include "LiveUDP.h"
#include "StationFormat.h"
#include "audiothreads.h"
#include "nacip.h"
#include "signalling/ShoutLib.h"

#include <chrono>
#include <thread>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <cstdint>


namespace {

// Options that the core keeps so that parts created later receive them.
bool OptionIsKept(int option)
{
    switch (option) {
    case OPT_ANSWER_MODE:
    case OPT_MONITOR_DELAY:
    case OPT_IGNORED_10:
    case OPT_SSRC_FILTER:
    case OPT_LATENCY_WINDOW:
    case OPT_CALL_LAST_CALLER:
        return false;
    default:
        return option >= 0 && option < OPT_COUNT;
    }
}

constexpr int kMaxSendDelay = 131071;

int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int32_t* NewSampleBuffer()
{
    return new int32_t[kCoreBufferSamples]();
}

} // namespace

int32_t dBToInt(double db)
{
    if (!(db >= -99.0))   // also catches NaN
        return 0;
    double v = std::pow(10.0, db / 20.0) * kUnityLevel;
    // A level far above unity cannot be represented; hold it at the largest value.
    if (v >= 2147483647.0)
        return 2147483647;
    return static_cast<int32_t>(v);
}

int TakeOwnProtocolPacket(const unsigned char* data, int length, OwnProtocolPeer* peer)
{
    if (data == nullptr || length < 12 || peer == nullptr)
        return -1;
    switch (data[1]) {
    case 0x60: {                    // identity: the far end names itself
        peer->identified = true;
        if (length == 12 || data[12] == 0) {
            uint32_t ssrc = (uint32_t(data[8]) << 24) | (uint32_t(data[9]) << 16) |
                            (uint32_t(data[10]) << 8) | uint32_t(data[11]);
            snprintf(peer->name, sizeof peer->name, "%u", ssrc);
        } else {
            int n = length - 12;
            if (n > kFarNameSize - 1)
                n = kFarNameSize - 1;
            const unsigned char* text = data + 12;
            const void* end = memchr(text, 0, static_cast<size_t>(n));
            if (end != nullptr)
                n = static_cast<int>(static_cast<const unsigned char*>(end) - text);
            memcpy(peer->name, text, static_cast<size_t>(n));
            peer->name[n] = 0;
        }
        return OWN_PACKET_IDENTITY;
    }
    case 0x61:                      // keep-alive: the far end is there, nothing to store
        return OWN_PACKET_IDENTITY;
    case 0x16:
        return OWN_PACKET_STOP;
    default:
        peer->sending = true;
        return OWN_PACKET_AUDIO;
    }
}

// ---------------------------------------------------------------------------------------------
// Construction and life cycle
// ---------------------------------------------------------------------------------------------

live2lib::live2lib()
{
    monitorRing = NewSampleBuffer();
    returnRing = NewSampleBuffer();
    inputRecord = NewSampleBuffer();
    outputRecord = NewSampleBuffer();
    playerBuffer = NewSampleBuffer();
    playerConvBuffer = NewSampleBuffer();
    decoderWork = NewSampleBuffer();
    arrangedBuffer = NewSampleBuffer();
    recordScratch = NewSampleBuffer();
    sendDelayLine = new int32_t[kSendDelaySamples]();
    micMeters = new MeterSet();
    udpMeters = new MeterSet();
    encoderThread = new Threads();
    options[OPT_SIP_DNS_CACHE] = 1;
    options[OPT_REINVITE_ANSWER] = 1;
    options[OPT_LINK_REPORT] = 1;
}

live2lib::~live2lib()
{
    Exit();
    StopEncoderThread();
    delete encoderThread;
    delete[] arrangedBuffer;
    delete[] recordScratch;
    delete[] sendDelayLine;
    delete micMeters;
    delete udpMeters;
    delete[] monitorRing;
    delete[] returnRing;
    delete[] inputRecord;
    delete[] outputRecord;
    delete[] playerBuffer;
    delete[] playerConvBuffer;
    delete[] decoderWork;
}

int live2lib::Init(initlive* s)
{
    if (s == nullptr)
        return -1;
    setup = s;
    sending = false;
    setup->stateBits = 1;
    statusText[0] = 0;
    setup->statusText = statusText;

    CopyStation();
    // Channel counts and rates that the buffers cannot hold never reach them.
    if (!InputSetupValid()) {
        Exit();
        return -1;
    }

    DestroyReceiver();
    CreateReceiver();

    // A running encoder thread must leave the encoder side before it is rebuilt.
    StopEncoderThread();
    CreateOrExitEncoder();
    DestroyPlayer();
    DestroyStreamer();
    DestroySipAgent();

    HandEncoderOptions();
    SetUpEncoder();
    StartEncoderThread();

    AllocateFraming();
    ClearSampleBuffers(false);
    ResetRings();
    monitorDelay = setup->monitorDelayed != 0 ? setup->inputRate / 200 : 0;

    ResetInputMeters();
    ResetReturnMeters();
    ResetLevels();

    if (IsStreamingProtocol(setup->protocol))
        CreateStreamer();
    if (IsSipProtocol(setup->protocol)) {
        CreateSipAgent();
        HandSipOptions();
    }
    setup->stateBits = 1;
    return 0;
}

int live2lib::ReInit()
{
    if (setup == nullptr)
        return -1;
    StopEncoderThread();
    DestroyPlayer();
    DestroyStreamer();
    CreateOrExitEncoder();
    ClearSampleBuffers(true);
    HandEncoderOptions();
    setup->stateBits = 1;
    receiveTimeoutCounter = 0;
    framingFill = 0;
    SetUpEncoder();
    StartEncoderThread();
    AllocateFraming();
    if (IsStreamingProtocol(setup->protocol))
        CreateStreamer();
    ResetRings();
    ResetInputMeters();
    ResetReturnMeters();
    ReinitReceiverPayload();
    if (sipAgent != nullptr)
        return RebuildSipCallTarget();
    return 0;
}

int live2lib::RestartEncoder()
{
    if (setup == nullptr)
        return -1;
    StopEncoderThread();
    CreateOrExitEncoder();
    memset(monitorRing, 0, sizeof(int32_t) * kCoreBufferSamples);
    memset(inputRecord, 0, sizeof(int32_t) * kCoreBufferSamples);
    memset(outputRecord, 0, sizeof(int32_t) * kCoreBufferSamples);
    memset(playerBuffer, 0, sizeof(int32_t) * kCoreBufferSamples);
    memset(decoderWork, 0, sizeof(int32_t) * kCoreBufferSamples);
    framingFill = 0;
    HandEncoderOptions();
    SetUpEncoder();
    receiveTimeoutCounter = 0;
    AllocateFraming();
    ResetInputMeters();
    StartEncoderThread();
    if (sipAgent != nullptr)
        RebuildSipCallTarget();
    return 0;
}

int live2lib::RestartDecoder()
{
    if (setup == nullptr)
        return -1;
    setup->stateBits = 1;
    ReinitReceiverPayload();
    ResetReturnMeters();
    receiveTimeoutCounter = 0;
    return 0;
}

void live2lib::Exit()
{
    delete[] framingBuffer;
    framingBuffer = nullptr;
    framingSamples = 0;
    framingFill = 0;
    DestroyPlayer();
    DestroyReceiver();
    StopEncoderThread();
    DestroyEncoder();
    DestroyStreamer();
    DestroySipAgent();
}

// The station's fields go into the set-up record, then the lower bounds apply.
void live2lib::CopyStation()
{
    StationProfile* p = setup->profile;
    if (p != nullptr) {
        setup->qos = p->QOS;
        setup->framesPerPacket = p->Frames;
        setup->farEncoderType = p->ReqCodec;
        setup->farChannels = p->ReqChannels;
        setup->farBitrate = p->ReqBitrate;
        setup->farRate = p->ReqSampleRate;
        setup->protocol = p->Protocol;
        setup->server = p->Server;
        TakeStationFormat(setup);
        if (strncasecmp(p->User, "Default user", sizeof p->User) != 0) {
            setup->password = p->Password;
            setup->user = p->User;
            if (setup->sipServer != nullptr)
                setup->sipServer[0] = 0;
            setup->displayName = nullptr;
        }
        setup->mount = p->Mount;
        setup->description = p->Description;
        setup->streamTitle = p->StreamTitle[0] != 0 ? p->StreamTitle : p->name;
        setup->mayahBitrate = p->CompBitrate;
        setup->mayahCodec = p->CompCodec;
        setup->mayahMode = p->CompMode;
        setup->stunServer = p->StunServer;
        setup->stationSdp = p->SdpExtra;
    }
    setup->farEncoderType = -1;
    if (setup->networkRate < 1)
        setup->networkRate = 48000;
    if (setup->channels < 1)
        setup->channels = 1;
    if (setup->bitrate < 1)
        setup->bitrate = 64000;
}

void live2lib::ClearSampleBuffers(bool keepPlayerConversion)
{
    int32_t* buffers[] = {monitorRing, returnRing, inputRecord, outputRecord,
                          playerBuffer, playerConvBuffer, decoderWork};
    for (int32_t* b : buffers) {
        if (keepPlayerConversion && b == playerConvBuffer)
            continue;
        memset(b, 0, sizeof(int32_t) * kCoreBufferSamples);
    }
}

void live2lib::ResetRings()
{
    monitorWrite = -1;
    monitorRead = 0;
    returnWrite = -1;
    returnRead = 0;
    returnLowWater = setup != nullptr ? setup->inputRate / 10 : 0;
    for (WavBuf*& w : decodedQueue)
        w = nullptr;
    decodedWrite = 0;
    decodedRead = 0;
    decodedOffset = 0;
}

// One encoder frame of every channel, twice over, so a period may complete a frame and start the next.
void live2lib::AllocateFraming()
{
    delete[] framingBuffer;
    framingBuffer = nullptr;
    framingSamples = 0;
    framingFill = 0;
    int64_t n = int64_t(setup->frameSize) * setup->channels * 2;
    if (setup->frameSize > 0 && n > 0 && n <= kCoreBufferSamples * 8) {
        framingSamples = static_cast<int>(n);
        framingBuffer = new int32_t[framingSamples]();
    }
}

void live2lib::ResetLevels()
{
    returnLevel[0] = returnLevel[1] = kUnityLevel;
    recordLevel[0] = recordLevel[1] = kUnityLevel;
    playLevel[0] = playLevel[1] = kUnityLevel;
    cueLevel = kUnityLevel;
    playSolo = true;
    talkbackCounter = -1;
    talkbackLimit = -1;
    receiveTimeoutCounter = 0;
}

// ---------------------------------------------------------------------------------------------
// Options
// ---------------------------------------------------------------------------------------------

void live2lib::setOption(LibOption option, int value)
{
    int o = static_cast<int>(option);
    if (o < 0 || o >= OPT_COUNT)
        return;
    if (o == OPT_SEND_DELAY && (value < 1 || value > kMaxSendDelay))
        value = 0;
    if (OptionIsKept(o))
        options[o] = value;
    switch (o) {
    case OPT_MONITOR_DELAY:
        if (setup != nullptr) {
            int64_t frames = int64_t(value) * setup->inputRate / 1000;
            // The delay can never reach past the monitor ring.
            if (frames < 0)
                frames = 0;
            if (frames > kCoreBufferFrames - 1)
                frames = kCoreBufferFrames - 1;
            monitorDelay = static_cast<int>(frames);
        }
        break;
    case OPT_OPUS_FLAGS:
    case OPT_TIME_DIVERSITY:
    case OPT_RECORDING:
        if (encoder != nullptr)
            encoder->setOption(option, value);
        break;
    case OPT_LINK_REPORT:
        if (encoder != nullptr)
            encoder->setOption(OPT_LINK_REPORT, EncoderLinkReport());
        break;
    case OPT_CLEAR_MODE:
        if (encoder != nullptr)
            encoder->setOption(OPT_LINK_REPORT, EncoderLinkReport());
        // The receiver decodes a SIP call's transparent media by the negotiated format.
        if (sipAgent != nullptr && receiver != nullptr)
            receiver->SetNegotiatedMedia(sipAgent->ReceiveFormat(), value);
        if (sipAgent != nullptr)
            sipAgent->setOption(option, value);
        break;
    // The owner sets the SIP options right after Init, when the agent already exists: it
    // must see them before it starts its stack at the first registration or call.
    case OPT_SIP_TRANSPORT:
    case OPT_IPV6:
    case OPT_SIP_2:
    case OPT_ANSWER_MODE:
    case OPT_SIP_DSCP:
    case OPT_SIP_DNS_SRV:
    case OPT_SESSION_EXPIRES:
    case OPT_SIP_DNS_CACHE:
    case OPT_REINVITE_ANSWER:
    case OPT_CALL_LAST_CALLER:
        if (sipAgent != nullptr)
            sipAgent->setOption(option, value);
        break;
    case OPT_SSRC_FILTER:
        if (receiver != nullptr)
            ssrcFilter = value;
        break;
    case OPT_LATENCY_WINDOW:
        if (receiver != nullptr)
            receiver->setOption(option, value);
        break;
    default:
        break;
    }
}

int live2lib::Option(int option) const
{
    return option >= 0 && option < OPT_COUNT ? options[option] : 0;
}

int live2lib::EncoderLinkReport() const
{
    return options[OPT_CLEAR_MODE] != 0 ? 0 : options[OPT_LINK_REPORT];
}

void live2lib::HandEncoderOptions()
{
    if (encoder == nullptr)
        return;
    encoder->setOption(OPT_RECORDING, options[OPT_RECORDING]);
    encoder->setOption(OPT_OPUS_FLAGS, options[OPT_OPUS_FLAGS]);
    encoder->setOption(OPT_LINK_REPORT, EncoderLinkReport());
    encoder->setOption(OPT_TIME_DIVERSITY, options[OPT_TIME_DIVERSITY]);
}

void live2lib::HandSipOptions()
{
    // The SIP agent receives options 0, 1, 2, 5, 6, 7, 11, 12 and 19, then the answer mode:
    // 2 (symmetric) without a station or with a non-zero station answer mode, else 0.
    if (sipAgent == nullptr)
        return;
    static const LibOption kSipOptions[] = {OPT_SIP_TRANSPORT,  OPT_IPV6,          OPT_SIP_2,
                                            OPT_SIP_DSCP,       OPT_SIP_DNS_SRV,   OPT_SESSION_EXPIRES,
                                            OPT_SIP_DNS_CACHE,  OPT_REINVITE_ANSWER, OPT_CLEAR_MODE};
    for (LibOption o : kSipOptions)
        sipAgent->setOption(o, options[o]);
    StationProfile* p = setup->profile;
    sipAgent->setOption(OPT_ANSWER_MODE, p == nullptr || p->AnswerMode != 0 ? 2 : 0);
}

// ---------------------------------------------------------------------------------------------
// Parts. Each is created and destroyed only here; an absent part stays null.
// ---------------------------------------------------------------------------------------------

void live2lib::CreateReceiver()
{
    ssrcFilter = 0;
    farPeer = OwnProtocolPeer{};
    receiver = new liveudp(setup, 0);
}

void live2lib::DestroyReceiver()
{
    delete receiver;
    receiver = nullptr;
    for (WavBuf*& w : decodedQueue)
        w = nullptr;
    decodedWrite = decodedRead = decodedOffset = 0;
}

void live2lib::ReinitReceiverPayload()
{
    // The output side lets go of the buffers it holds: they belong to the receiver's pool.
    for (WavBuf*& w : decodedQueue)
        w = nullptr;
    decodedWrite = decodedRead = decodedOffset = 0;
    if (receiver != nullptr) {
        receiver->ReInitPayload();
        ssrcFilter = 0;
    }
}
void live2lib::CreateOrExitEncoder()
{
    if (encoder == nullptr)
        encoder = new livemic();
    else
        encoder->Exit();
}

// The encoder side fixes frameSize; the input side starts from silence.
void live2lib::SetUpEncoder()
{
    linkReceive = ConnectionQuality{};
    linkSend = ConnectionQuality{};
    linkSend.jitterPercent = -1;
    if (encoder != nullptr) {
        encoder->Init(setup);
        encoder->SetLinkFigures(&linkReceive, &linkSend);
    }
    memset(sendDelayLine, 0, sizeof(int32_t) * kSendDelaySamples);
    sendDelayWrite = 0;
    tone = ToneState{};
    toneRequest.store(0, std::memory_order_relaxed);
    alertCounter = 0;
}

void live2lib::DestroyEncoder()
{
    if (encoder != nullptr)
        encoder->Exit();
    delete encoder;
    encoder = nullptr;
}
void live2lib::DestroyPlayer()
{
    playing = false;
    delete player.exchange(nullptr);
}
// The encoder side hands each encoded frame of a streaming station to the client.
static int SendToStreamer(void* context, const unsigned char* data, int length)
{
    static_cast<shoutlib*>(context)->ShoutSend(const_cast<unsigned char*>(data), length);
    return length;
}

void live2lib::CreateStreamer()
{
    if (streamer == nullptr)
        streamer = new shoutlib(setup);
    if (encoder != nullptr)
        encoder->SetStreamSink(&SendToStreamer, streamer);
}

// The encoder thread is stopped by every caller before this runs, so no frame is on its way
// into the client while it goes.
void live2lib::DestroyStreamer()
{
    if (streamer == nullptr)
        return;
    if (encoder != nullptr)
        encoder->SetStreamSink(nullptr, nullptr);
    streamer->ShoutStop();
    delete streamer;
    streamer = nullptr;
}

void live2lib::CreateSipAgent()
{
    if (sipAgent == nullptr)
        sipAgent = new NACIP(setup);
    if (receiver != nullptr)
        receiver->SetNegotiatedMedia(sipAgent->ReceiveFormat(), options[OPT_CLEAR_MODE]);
}

void live2lib::DestroySipAgent()
{
    if (sipAgent == nullptr)
        return;
    if (receiver != nullptr)
        receiver->SetNegotiatedMedia(nullptr, 0);
    delete sipAgent;
    sipAgent = nullptr;
}

int live2lib::RebuildSipCallTarget()
{
    return sipAgent->initCallUserData();
}
void live2lib::StartEncoderThread()
{
    encoderThreadUsed.store(encoderThread->init(encoder, setup), std::memory_order_release);
}

// Joins the thread: nothing encodes on the encoder side while it is rebuilt or destroyed.
void live2lib::StopEncoderThread()
{
    if (encoderThread != nullptr)
        encoderThread->stop();
    encoderThreadUsed.store(false, std::memory_order_release);
}

// ---------------------------------------------------------------------------------------------
// Datagrams
// ---------------------------------------------------------------------------------------------

int live2lib::ReceiveUDP(unsigned char* data, int length)
{
    if (receiver == nullptr || data == nullptr || length < 12 || setup == nullptr)
        return -1;
    if (ssrcFilter != 0 && memcmp(data + 8, &setup->farSsrc, 4) != 0)
        return 5;
    if (setup->protocol == PROTO_VESK) {
        int r = TakeOwnProtocolPacket(data, length, &farPeer);
        if (r != OWN_PACKET_AUDIO)
            return r;
    }
    return receiver->ReceiveUDP(data, length);
}

void live2lib::UpdateLinkFigures()
{
    if (receiver == nullptr)
        return;
    ConnectionQuality send = {}, receive = {};
    send.jitterPercent = -1;
    receiver->Quality(&send, &receive);
    __atomic_store_n(&linkReceive.jitterPercent, receive.jitterPercent, __ATOMIC_RELAXED);
    __atomic_store_n(&linkReceive.missingPackets, receive.missingPackets, __ATOMIC_RELAXED);
    __atomic_store_n(&linkSend.jitterPercent, send.jitterPercent, __ATOMIC_RELAXED);
}

int live2lib::ReceiveUDPV(unsigned char* data, int length)
{
    int64_t now = NowMs();
    if (rateStartMs < 0)
        rateStartMs = now;
    if (length > 0)
        rateBytes += length;
    if (now - rateStartMs >= 1000) {
        if (setup != nullptr)
            setup->receiveRateKbit = static_cast<int32_t>(rateBytes / 125);
        rateBytes = 0;
        rateStartMs = now;
    }
    return ReceiveUDP(data, length);
}

int live2lib::GetCurrentJitterBuffer()
{
    if (receiver != nullptr)
        return receiver->LatencyWord();
    return setup != nullptr ? static_cast<int>(setup->latency) : 0;
}

int live2lib::KeepAlive(int mode)
{
    return encoder != nullptr && setup != nullptr ? encoder->SendKeepAlive(mode) : -1;
}

// ---------------------------------------------------------------------------------------------
// Levels and processing
// ---------------------------------------------------------------------------------------------

void live2lib::SetCUELevel(double db)
{
    cueLevel = db < -199.0 ? -1 : dBToInt(db);
}

void live2lib::SetReturnLevel(double left, double right)
{
    returnLevel[0] = dBToInt(left);
    returnLevel[1] = dBToInt(right);
}

void live2lib::SetRecordLevel(double left, double right)
{
    recordLevel[0] = dBToInt(left);
    recordLevel[1] = dBToInt(right);
}

void live2lib::SetPlayLevel(double left, double right, bool solo)
{
    playLevel[0] = dBToInt(left);
    playLevel[1] = dBToInt(right);
    playSolo = solo;
}

void live2lib::SetTalkback(int state)
{
    if (encoder != nullptr)
        encoder->SetTalkback(state);
    if (state < 0) {
        talkbackCounter = -1;
        talkbackLimit = -1;
    } else if (state > 0) {
        talkbackCounter = 0;
        talkbackLimit = 1;
    } else {
        int64_t minMs = setup != nullptr ? (setup->latency & 0xFFFF) : 0;
        int64_t rate = setup != nullptr ? setup->outputRate : 0;
        talkbackCounter = 1;
        talkbackLimit = static_cast<int32_t>((minMs + 250) * rate / 1000);
    }
}

void live2lib::GetConnectionQuality(ConnectionQuality* send, ConnectionQuality* receive)
{
    if (send != nullptr) {
        send->jitterPercent = -1;
        send->sequenceErrors = 0;
        send->missingPackets = DroppedSendFrames();
    }
    if (receiver == nullptr) {
        if (receive != nullptr) {
            receive->jitterPercent = -1;
            receive->sequenceErrors = 0;
        }
        return;
    }
    // The far end's link report is not shown for a station that sends nothing.
    bool sendsNothing = setup != nullptr && setup->encoderType == ENC_NO_ENCODING;
    receiver->Quality(sendsNothing ? nullptr : send, receive);
    if (send != nullptr)
        send->missingPackets = DroppedSendFrames();
}

// Frames of this connection that the encoder queue had no room for.
int32_t live2lib::DroppedSendFrames() const
{
    const uint32_t n = encoderThread->lostFrames() - droppedSendBase;
    return n > uint32_t(INT32_MAX) ? INT32_MAX : int32_t(n);
}

// ---------------------------------------------------------------------------------------------
// File player
// ---------------------------------------------------------------------------------------------

void live2lib::PlayInit(initplay play)
{
    liveplay* p = player.load(std::memory_order_acquire);
    if (p != nullptr) {
        p->Init(play, setup);
        // A running player goes straight on with the new list (a clip restarted while it
        // plays); otherwise it waits for PlayRun.
        if (!p->Running())
            playing = false;
        return;
    }
    playing = false;
    p = new liveplay();
    p->Init(play, setup);
    player.store(p, std::memory_order_release);
}

initplay* live2lib::PlayStatus()
{
    liveplay* p = player.load(std::memory_order_acquire);
    return p != nullptr ? p->Status() : nullptr;
}

void live2lib::PlayRun(bool run)
{
    liveplay* p = player.load(std::memory_order_acquire);
    if (p != nullptr)
        p->Run(run);
    playing = p != nullptr && run;
}

void live2lib::PlayAddBuf(WavBuf* buffer)
{
    liveplay* p = player.load(std::memory_order_acquire);
    if (p != nullptr)
        p->AddBuf(buffer);
}

int live2lib::PlayCheck(bool peek)
{
    liveplay* p = player.load(std::memory_order_acquire);
    return p != nullptr ? p->CheckBuffers(peek) : 0;
}

liveplay* live2lib::ReleasePlayer() {
    playing = false;
    return player.exchange(nullptr);
}

// An engine whose set-up failed (no receiver) has no output side that would read the player.
// The player goes on at this engine's device rate, which may differ from the last one's.
bool live2lib::AdoptPlayer(liveplay* p) {
    DestroyPlayer();
    if (p == nullptr) return false;
    if (!CanPlay()) {
        delete p;
        return false;
    }
    p->SetDeviceRate(setup->inputRate);
    player.store(p, std::memory_order_release);
    playing = p->Running();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Calls and streams
// ---------------------------------------------------------------------------------------------

namespace {

// The encoder sends with the payload type that the offer or answer named (the dynamic types of
// AAC, Opus and clearmode are negotiated); the receiver takes it as settled too.
void HandSipPayloadType(livemic* encoder, liveudp* receiver, NACIP* agent)
{
    if (agent == nullptr)
        return;
    int pt = agent->PayloadTypeInUse() >= 0 ? agent->PayloadTypeInUse() : -1;
    if (encoder != nullptr)
        encoder->SetSipPayloadType(pt);
    if (receiver != nullptr)
        receiver->SetOwnPayloadType(pt);
}

}  // namespace

int live2lib::ConnectOn()
{
    if (setup == nullptr)
        return -1;
    // The dropped-frame figure counts from each connection's start.
    droppedSendBase = encoderThread->lostFrames();
    int p = setup->protocol;
    if (IsStreamingProtocol(p))
        return streamer != nullptr ? streamer->ShoutStart() : -1;
    if (IsSipProtocol(p)) {
        if (sipAgent == nullptr)
            return -1;
        int rc = sipAgent->Connect(nullptr);
        if (rc < 0)
            return rc;
        HandSipPayloadType(encoder, receiver, sipAgent);
        setup->sendAddress[0] = 0;
        return 0;
    }
    if (p == PROTO_SRT_SEND || p == PROTO_SRT_RECEIVE)
        return 0;
    setup->sendAddress[0] = -1;
    setup->sendAddress[1] = 0;
    return 0;
}

// The stream's end: the SIP agent hangs up, a streaming client stops, a plain stream sends its
// stop packets. Nothing of the stopped stream opens the next one (a connect again without a new
// set-up, the microphone still on): the codec and the rate conversion start afresh, and the
// audio thread empties its frame cutter and send delay line before its next period.
void live2lib::ConnectOff()
{
    if (setup == nullptr)
        return;
    if (IsSipProtocol(setup->protocol)) {
        if (sipAgent != nullptr)
            sipAgent->ConnectOff();
    } else if (setup->protocol != PROTO_SRT_SEND && setup->protocol != PROTO_SRT_RECEIVE) {
        if (streamer != nullptr) streamer->ShoutStop();
        if (encoder != nullptr)
            WithEncoderSide([this] {
                if (streamer == nullptr) encoder->SendRTPStopMsg();
                encoder->RestartCodec();
            });
    }
    newStream.store(true, std::memory_order_release);
}

// The stop packet follows the last audio packet and never shares the encoder side's counters
// with a frame still being encoded: whoever encodes hands the encoder side over first. The
// audio thread keeps running meanwhile and never waits.
template <class Work>
void live2lib::WithEncoderSide(Work work) {
    if (encoderThreadUsed.load(std::memory_order_acquire)) {
        // Joined: the encoder thread is done with its frame; the audio thread only queues, and
        // drops its frames until the thread runs again. A frame it was queueing while the
        // thread stopped belongs to the stopped thread: the thread started again drops it.
        encoderThread->stop();
        work();
        encoderThread->start();
        return;
    }
    while (encoderClaimed.exchange(true, std::memory_order_acquire))
        std::this_thread::yield();  // at most one frame's encoding on the audio thread
    work();
    encoderClaimed.store(false, std::memory_order_release);
}

int live2lib::Register()
{
    return sipAgent != nullptr ? sipAgent->Register() : -1;
}

int live2lib::GetStatus(char* name, char* text, char* user)
{
    if (name != nullptr)
        name[0] = 0;
    if (text != nullptr)
        text[0] = 0;
    if (user != nullptr)
        user[0] = 0;
    if (setup == nullptr || !IsSipProtocol(setup->protocol) || sipAgent == nullptr)
        return -1;
    int result = sipAgent->GetStatus(name, text, user);
    int event = result & 0xFFFF;
    if (event == 2 || event == 3 || event == 7) {
        HandSipPayloadType(encoder, receiver, sipAgent);
        HandReceiveFormat();
    }
    if (event == 7 || event == 3) {
        memcpy(setup->sendAddress, sipAgent->RemoteMediaPorts(), sizeof setup->sendAddress);
        setup->remoteMediaText = sipAgent->RemoteMediaAddress();
    }
    return result;
}

// The receiver decodes a SIP call by a copy of the agent's receive format, handed over after
// each answer or offer that may have changed it.
void live2lib::HandReceiveFormat() {
    if (receiver != nullptr && sipAgent != nullptr)
        receiver->SetNegotiatedMedia(sipAgent->ReceiveFormat(), options[OPT_CLEAR_MODE]);
}

int live2lib::TakeCall()
{
    if (sipAgent == nullptr)
        return -1;
    char* text = nullptr;
    int* ports = sipAgent->TakeCall(&text);
    if (ports == nullptr || ports[0] < 0)
        return -1;
    HandSipPayloadType(encoder, receiver, sipAgent);
    HandReceiveFormat();
    memcpy(setup->sendAddress, ports, sizeof setup->sendAddress);
    // An answered call sends to the caller's media address, as an answered outgoing one does.
    setup->remoteMediaText = text;
    return 0;
}

void live2lib::CallOff()
{
    if (sipAgent != nullptr)
        sipAgent->CallOff();
}

void live2lib::CallDecline()
{
    if (sipAgent != nullptr)
        sipAgent->CallDecline();
}

void live2lib::SetSubscriptionNames(char** names, char** second)
{
    if (sipAgent != nullptr)
        sipAgent->SetSubscriptionNames(names, second);
}

int live2lib::getPresence(presence** records)
{
    if (records != nullptr)
        *records = nullptr;
    return sipAgent != nullptr ? sipAgent->getPresence(records) : 0;
}

void live2lib::setPresence(PresenceStatus state)
{
    if (sipAgent != nullptr)
        sipAgent->setPresence(state);
}
