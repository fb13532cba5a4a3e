// One audio format of a SIP call's SDP as the SIP agent reads it (rtpmap and fmtp values).
// The receiver reads the agent's receive-format record to decode a negotiated stream.
#pragma once

#include <cstdint>

struct SdpMedia {
    int32_t payloadType;        // -1 ends a list; -2 marks the format this end offered
    int32_t rate;
    int32_t channels;
    char name[32];              // rtpmap encoding name
    char constantDuration[32];  // AAC frame length: "1024", "512", "480", "2048"
    char config[32];            // AAC AudioSpecificConfig in hexadecimal
    char bitrate[32];
    char mode[32];
    char channelOrder[256];
};
static_assert(sizeof(SdpMedia) == 428, "media record layout");
