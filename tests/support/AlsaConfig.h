// A per-test ALSA configuration: the system configuration followed by a file of the test's
// own, in force for this process until the object goes away.
#pragma once

#include <string>

namespace vesktest {

class AlsaConfig {
public:
    // Writes `text` to `path` and points this process's ALSA at it.
    AlsaConfig(const std::string& path, const std::string& text);
    ~AlsaConfig();
    AlsaConfig(const AlsaConfig&) = delete;
    AlsaConfig& operator=(const AlsaConfig&) = delete;

private:
    std::string previous_;
    bool hadPrevious_ = false;
};

}  // namespace vesktest
