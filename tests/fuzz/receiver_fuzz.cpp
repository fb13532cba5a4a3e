// Arbitrary datagrams into the receive path: header checks, extensions, the packet store,
// payload detection, every decoder, concealment, rate conversion and the output mixer.
// Input: one selector byte (which engine: RTP, SIP with a negotiated format, bare UDP, own
// protocol), then datagrams, each preceded by a two-byte length. For SIP the next bytes also
// shape the negotiated format, any rate and channel count included.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "LiveUDP.h"

namespace {

const char* const kNames[] = {"mpeg4-generic", "MPA", "OPUS", "L16", "L24", "ULCC", "ULCC24", "ULCCS", "G722", "PCMA"};
const char* const kDurations[] = {"1024", "2048", "512", "480", ""};

struct Engine {
    livelib lib;
    initlive setup{};
    SdpMedia media{};
    explicit Engine(int protocol, int outputChannels, int encoderType) {
        setup.protocol = protocol;
        setup.encoderType = encoderType;
        setup.inputRate = 48000;
        setup.outputRate = 48000;
        setup.inputChannels = 2;
        setup.outputChannels = outputChannels;
        setup.channels = 2;
        setup.networkRate = 48000;
        setup.monitorDelayed = 20;
        setup.latency = 20 | (100u << 16);
        setup.user = setup.password = "";
        lib.Init(&setup);
    }
};

Engine* EngineFor(int selector) {
    static Engine* engines[4] = {};
    const int i = selector & 3;
    if (engines[i] == nullptr) {
        const int protocols[4] = {PROTO_RTP, PROTO_SIP, PROTO_UDP, PROTO_VESK};
        engines[i] = new Engine(protocols[i], i == 1 ? 1 : 2, i == 2 ? ENC_G722 : ENC_NO_ENCODING);
    }
    return engines[i];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Engine* e = EngineFor(data[0]);
    if ((data[0] & 3) == 1 && size >= 4) {
        // The negotiated format comes from the input too, config text included.
        SdpMedia& m = e->media;
        std::memset(&m, 0, sizeof m);
        m.payloadType = (data[1] & 1) ? -2 : 96;
        m.rate = (data[1] & 2) ? 44100 : 48000;
        m.channels = 1 + (data[2] & 7);
        std::strcpy(m.name, kNames[data[2] % 10]);
        std::strcpy(m.constantDuration, kDurations[data[3] % 5]);
        size_t n = data[3] & 31;
        for (size_t i = 0; i < n && i < sizeof m.config - 1 && 4 + i < size; ++i) m.config[i] = char(data[4 + i]);
        if (data[1] & 4) std::strcpy(m.channelOrder, "SMPTE");
        if ((data[1] & 16) && size >= 9) {
            // Any rate and channel count a far end's SDP may name.
            int32_t rate;
            std::memcpy(&rate, data + 4, sizeof rate);
            m.rate = rate;
            m.channels = int8_t(data[8]);
        }
        e->lib.Core()->receiver->SetNegotiatedMedia(&m, (data[1] & 8) ? 1 : 0);
    }
    size_t at = 1;
    std::vector<int32_t> out(256 * 2);
    while (at + 2 <= size) {
        size_t n = (size_t(data[at]) << 8 | data[at + 1]) & 0x0FFF;
        at += 2;
        if (n > size - at) n = size - at;
        // An exact-size copy, so any read past the datagram is caught.
        std::vector<unsigned char> packet(data + at, data + at + n);
        e->lib.ReceiveUDP(packet.empty() ? nullptr : packet.data(), int(packet.size()));
        e->lib.ASIOAudioOut(out.data(), 256);
        at += n;
    }
    for (int i = 0; i < 4; ++i) e->lib.ASIOAudioOut(out.data(), 256);
    return 0;
}
