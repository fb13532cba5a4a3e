#include "AlsaConfig.h"

#include <alsa/asoundlib.h>

#include <cstdlib>
#include <fstream>

namespace vesktest {

AlsaConfig::AlsaConfig(const std::string& path, const std::string& text) {
    {
        std::ofstream f(path);
        f << text;
    }
    const char* old = getenv("ALSA_CONFIG_PATH");
    if (old != nullptr) {
        hadPrevious_ = true;
        previous_ = old;
    }
    // The system configuration first, so "null", "plug", "pulse" and "default" stay defined.
    const std::string search = "/usr/share/alsa/alsa.conf:" + path;
    setenv("ALSA_CONFIG_PATH", search.c_str(), 1);
    snd_config_update_free_global();
}

AlsaConfig::~AlsaConfig() {
    if (hadPrevious_)
        setenv("ALSA_CONFIG_PATH", previous_.c_str(), 1);
    else
        unsetenv("ALSA_CONFIG_PATH");
    snd_config_update_free_global();
}

}  // namespace vesktest
