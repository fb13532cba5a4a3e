// The far end's SDP as the SIP agent reads it: the stack's parse (oSIP2), then the agent's reader of the
// audio medium (rtpmap, fmtp, jitter profiles, groups) for an offer and for an answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "SipUtil.h"
#include "nacip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The same path as a far end's body: the stack's parse, then the agent's reader.
    sdp_message_t* sdp = sipstack::parseSdpText(std::string(reinterpret_cast<const char*>(data), size));
    if (sdp == nullptr)
        return 0;
    RemoteAudio audio;
    ReadRemoteAudio(sdp, false, &audio);
    ReadRemoteAudio(sdp, true, &audio);
    sdp_message_free(sdp);
    return 0;
}
