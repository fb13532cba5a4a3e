// Datagrams of the own protocol come from the network: the facade and the identity handling
// must answer every byte string without reading past it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy, so any read past the datagram is caught.
    std::vector<unsigned char> packet(data, data + size);
    OwnProtocolPeer peer{};
    int r = TakeOwnProtocolPacket(packet.data(), static_cast<int>(packet.size()), &peer);
    if (size < 12 && r != -1)
        __builtin_trap();
    if (strnlen(peer.name, sizeof peer.name) >= sizeof peer.name)
        __builtin_trap();

    static livelib* lib = nullptr;
    static initlive setup{};
    if (lib == nullptr) {
        lib = new livelib();
        setup.protocol = PROTO_VESK;
        setup.inputRate = 48000;
        setup.outputRate = 48000;
        lib->Init(&setup);
    }
    lib->ReceiveUDP(packet.data(), static_cast<int>(packet.size()));
    return 0;
}
