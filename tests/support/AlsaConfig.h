// A per-test ALSA configuration: the system configuration followed by a file of the test's
// own, in force for this process until the object goes away. The environment is set once, before
// main(); the objects change only the file it names (see AlsaConfig.cpp).
#pragma once

#include <string>

namespace vesktest {

class AlsaConfig {
public:
    // Writes `text` to `path` and puts it in force for this process's ALSA.
    AlsaConfig(const std::string& path, const std::string& text);
    ~AlsaConfig();
    AlsaConfig(const AlsaConfig&) = delete;
    AlsaConfig& operator=(const AlsaConfig&) = delete;

private:
    std::string previous_;  // the configuration in force before, back in force afterwards
};

}  // namespace vesktest
