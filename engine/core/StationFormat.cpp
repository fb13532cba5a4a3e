/*
 * Copies a station's encoder settings into the set-up record, substituting defaults for a bitrate,
 * channel count or sample rate below 1.
 */
#include "StationFormat.h"

#include "LiveLib.h"
#include "StationProfile.h"

void TakeStationFormat(initlive* setup) {
    if (setup == nullptr || setup->profile == nullptr) return;
    const StationProfile& p = *setup->profile;
    setup->encoderType = p.Encoder;
    setup->bitrate = p.Bitrate >= 1 ? p.Bitrate : 64000;
    setup->channels = p.Mode >= 1 ? p.Mode : 1;
    setup->networkRate = p.SampleRate >= 1 ? p.SampleRate : 48000;
    setup->ptime = p.ptime;
    setup->opusCbr = p.OpusCbr;
    // ExtraJitter 100 with DynamicJitter 2 packs to 0x00020064.
    setup->latency = StationLatencyWord(p);
}
