#include "PacedAlsa.h"

#include <sstream>

namespace vesktest {

namespace {

std::string ConfigText(const PacedAlsaOptions& o, const std::string& playbackFile, const std::string& timeline,
                       const char* pcmName) {
    std::ostringstream body;
    body << " {\n  type veskpaced\n"
         << "  frequency " << o.frequency << "\n  level " << o.levelDb << "\n"
         << "  fail_after_ms " << o.failAfterMs << "\n  channels_max " << o.channelsMax << "\n"
         << "  rate " << o.rate << "\n  channel_step " << o.channelStepHz << "\n"
         << "  s16_only " << (o.s16Only ? 1 : 0) << "\n  burst_ms " << o.burstMs << "\n  fail_stream "
         << o.failStream << "\n  greedy " << (o.greedy ? 1 : 0) << "\n  stall_after_ms " << o.stallAfterMs
         << "\n  stall_for_ms " << o.stallForMs << "\n  timeline \"" << timeline
         << "\"\n  file \"" << playbackFile << "\"\n}\n";
    std::ostringstream f;
    f << "pcm_type.veskpaced { lib \"" << VESK_ALSA_PLUGIN << "\" }\n"
      << "pcm." << pcmName << body.str();
    if (!o.asymPlayback.empty())
        f << "pcm.!default {\n  type asym\n  capture.pcm \"" << pcmName << "\"\n  playback.pcm {\n    type plug\n"
          << "    slave.pcm \"" << o.asymPlayback << "\"\n  }\n}\n";
    else if (o.defaultPcm == "paced")
        f << "pcm.!default" << body.str();
    else if (!o.defaultPcm.empty())
        f << "pcm.!default {\n  type plug\n  slave.pcm \"" << o.defaultPcm << "\"\n}\n";
    return f.str();
}

}  // namespace

PacedAlsa::PacedAlsa(const PacedAlsaOptions& o)
    : config_(configFile(), ConfigText(o, playbackFile(), timelineFile(), pcmName())) {}

}  // namespace vesktest
