#include "PacedAlsa.h"

#include <alsa/asoundlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vesktest {

PacedAlsa::PacedAlsa(const PacedAlsaOptions& o) {
    {
        std::ofstream f(configFile());
        std::ostringstream body;
        body << " {\n  type veskpaced\n"
             << "  frequency " << o.frequency << "\n  level " << o.levelDb << "\n"
             << "  fail_after_ms " << o.failAfterMs << "\n  channels_max " << o.channelsMax << "\n"
             << "  rate " << o.rate << "\n  channel_step " << o.channelStepHz << "\n"
             << "  s16_only " << (o.s16Only ? 1 : 0) << "\n  file \"" << playbackFile() << "\"\n}\n";
        f << "pcm_type.veskpaced { lib \"" << VESK_ALSA_PLUGIN << "\" }\n"
          << "pcm." << pcmName() << body.str();
        if (o.defaultPcm == "paced")
            f << "pcm.!default" << body.str();
        else if (!o.defaultPcm.empty())
            f << "pcm.!default {\n  type plug\n  slave.pcm \"" << o.defaultPcm << "\"\n}\n";
    }
    const char* old = getenv("ALSA_CONFIG_PATH");
    if (old != nullptr) {
        hadPrevious_ = true;
        previous_ = old;
    }
    // The system configuration first, so "null", "plug" and "default" stay defined.
    std::string path = "/usr/share/alsa/alsa.conf:" + configFile();
    setenv("ALSA_CONFIG_PATH", path.c_str(), 1);
    snd_config_update_free_global();
}

PacedAlsa::~PacedAlsa() {
    if (hadPrevious_)
        setenv("ALSA_CONFIG_PATH", previous_.c_str(), 1);
    else
        unsetenv("ALSA_CONFIG_PATH");
    snd_config_update_free_global();
}

}  // namespace vesktest
