// A SIP-over-TCP byte stream, delivered in pieces of a size the input chooses: the stream
// framing (keep-alive CR LFs, Content-Length, oversize cut) and every framed message through
// the stack's receive path, as a connection's reader hands them on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSipContext.h"
#include "SipStack.h"
#include "SipUtil.h"

namespace {

void drain(eXosip_t* ctx) {
    while (eXosip_event_t* ev = eXosip_event_wait(ctx, 0, 0)) {
        if (ev->type == EXOSIP_CALL_INVITE) eXosip_call_send_answer(ctx, ev->tid, 180, nullptr);
        eXosip_event_free(ev);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 200000) return 0;
    const size_t piece = 1 + data[0];
    const size_t maxMessage = 65535;
    eXosip_t* ctx = RecycledSipContext();
    std::string in;
    for (size_t at = 1; at < size; at += piece) {
        in.append(reinterpret_cast<const char*>(data) + at, std::min(piece, size - at));
        if (in.size() > 2 * maxMessage) break;  // the reader closes such a connection
        std::string msg;
        bool ping = false;
        int taken;
        while ((taken = sipstack::takeTcpMessage(in, maxMessage, &msg, &ping)) == 1) {
            if (msg.size() > maxMessage) __builtin_trap();  // the framing must cut oversize
            eXosip_receive_datagram(ctx, msg.data(), static_cast<int>(msg.size()));
            drain(ctx);
        }
        if (taken < 0) break;
    }
    return 0;
}
