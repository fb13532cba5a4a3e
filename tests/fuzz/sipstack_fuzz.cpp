// Feeds raw datagrams to the SIP stack's receive path (parser, transactions, dialogs and the
// answers the stack gives by itself); the application side takes and frees every event.
#include <cstddef>
#include <cstdint>

#include "FuzzSipContext.h"
#include "SipStack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 70000) return 0;
    eXosip_t* ctx = RecycledSipContext();
    eXosip_receive_datagram(ctx, reinterpret_cast<const char*>(data), static_cast<int>(size));
    while (eXosip_event_t* ev = eXosip_event_wait(ctx, 0, 0)) {
        // Answer what can be answered, as an application would, then release.
        if (ev->type == EXOSIP_CALL_INVITE) eXosip_call_send_answer(ctx, ev->tid, 200, nullptr);
        sdp_message_t* sdp = ev->did ? eXosip_get_remote_sdp(ctx, ev->did) : nullptr;
        if (sdp) {
            eXosip_get_audio_connection(sdp);
            eXosip_get_audio_media(sdp);
            sdp_message_free(sdp);
        }
        eXosip_event_free(ev);
    }
    return 0;
}
