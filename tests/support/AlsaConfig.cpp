#include "AlsaConfig.h"

#include <alsa/asoundlib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace vesktest {

namespace {

// The process's own ALSA configuration file. ALSA_CONFIG_PATH names it (after the system
// configuration, so "null", "plug", "pulse" and "default" stay defined) from before main(), when
// no thread of the process exists yet: tests then change the file, never the environment, which
// the threads of the program read. Empty, it leaves the system configuration alone in force.
class ProcessAlsaFile {
public:
    ProcessAlsaFile() : owner_(getpid()) {
        const char* tmp = getenv("TMPDIR");
        std::string name = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/vesk-alsa.XXXXXX";
        std::vector<char> folder(name.begin(), name.end());
        folder.push_back(0);
        if (mkdtemp(folder.data()) == nullptr) return;
        folder_ = folder.data();
        path_ = folder_ + "/asound.conf";
        std::ofstream(path_).flush();
        setenv("ALSA_CONFIG_PATH", ("/usr/share/alsa/alsa.conf:" + path_).c_str(), 1);
    }
    ~ProcessAlsaFile() {
        // A forked copy that ends with exit() leaves the file to its parent.
        if (folder_.empty() || getpid() != owner_) return;
        unlink(path_.c_str());
        rmdir(folder_.c_str());
    }
    const std::string& path() const { return path_; }

private:
    pid_t owner_;
    std::string folder_;
    std::string path_;
};

ProcessAlsaFile processFile;

std::string ReadText(const std::string& path) {
    std::ifstream f(path);
    std::stringstream text;
    text << f.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::trunc);
    f << text;
}

}  // namespace

AlsaConfig::AlsaConfig(const std::string& path, const std::string& text) {
    // The test's own copy, for people reading a kept temporary folder.
    WriteText(path, text);
    previous_ = ReadText(processFile.path());
    WriteText(processFile.path(), text);
    snd_config_update_free_global();
}

AlsaConfig::~AlsaConfig() {
    WriteText(processFile.path(), previous_);
    snd_config_update_free_global();
}

}  // namespace vesktest
