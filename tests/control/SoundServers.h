// A private desktop sound server for a test: PulseAudio, or PipeWire with its PulseAudio server
// and WirePlumber, each with its own runtime folder, session bus and sockets inside the test's
// temporary folder. One null sink, "vesk", is the default sink and its monitor the default
// source: what the program plays comes back as what it captures. A silent low-latency stream
// keeps playing into the sink, or the idle monitor delivers capture in bursts; without it (as a
// user has it) the program's stream is alone on the sink. ALSA's default PCM becomes the pulse
// plug-in. Beside it, a recorder of the sink's monitor and a watcher of the streams the server
// makes.
#pragma once

#include <signal.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AlsaConfig.h"
#include "NetworkTestSupport.h"
#include "TestSupport.h"

namespace vesktest {

enum class SoundServerKind { PulseAudio, PipeWire };

struct SoundServerOptions {
    // A silent stream at 10 ms latency beside the program's, which holds the sink at low latency.
    bool keepAlive = true;
    // PipeWire: the smallest graph cycle in frames (0: PipeWire's own); inside virtual machines
    // PipeWire raises it to 1024.
    int minQuantum = 0;
    // PipeWire: the largest graph cycle a node may ask for, in frames (0: PipeWire's own, 8192).
    int quantumLimit = 0;
    // PulseAudio: a sine source ("vesksine", 440 Hz) is the default source instead of the sink's
    // monitor, as on a desktop set up with one for testing: the program then captures the
    // sine, and its playback is heard only on the monitor.
    bool sineSource = false;
};

class PrivateSoundServer {
public:
    explicit PrivateSoundServer(SoundServerKind kind, SoundServerOptions options = SoundServerOptions())
        : kind_(kind), options_(options) {}
    ~PrivateSoundServer() {
        alsa_.reset();
        // The last started first: clients before their servers.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->stop(SIGTERM, 3000);
    }
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    const char* name() const { return kind_ == SoundServerKind::PulseAudio ? "PulseAudio" : "PipeWire"; }
    // Why start() failed, for the skip message.
    const std::string& failure() const { return failure_; }

    // Starts the server, its sinks and the tone; then this process's ALSA default is the pulse
    // plug-in in front of it.
    bool start() {
        const std::string missing = MissingProgram();
        if (!missing.empty()) return Fail(missing + " is not installed");
        for (const char* d : {"run", "home", "home/.config"}) runCommand("mkdir -p " + dir_.file(d));
        const std::string conf = dir_.file("client.conf");
        const std::string text = "autospawn = no\n";
        writeFile(conf, text.data(), text.size());
        env_ = {"env",
                "XDG_RUNTIME_DIR=" + dir_.file("run"),
                "HOME=" + dir_.file("home"),
                "XDG_CONFIG_HOME=" + dir_.file("home/.config"),
                "PULSE_SERVER=" + server(),
                "PULSE_CLIENTCONFIG=" + conf,
                "DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir_.file("run/bus")};
        if (!(kind_ == SoundServerKind::PulseAudio ? StartPulseAudio() : StartPipeWire())) return false;
        if (!WaitForSource()) return Fail("the null sink did not appear");
        if (options_.keepAlive && !StartKeepAlive()) return Fail("the keep-alive stream did not start");
        // As on a desktop: the plug-in with the server's default sink and source. (The system's
        // own configuration makes the same choice whenever a server answers.) The server is
        // named in the configuration, not in this process's environment, which its threads read.
        const std::string at = " server \"" + server() + "\" }\n";
        alsa_ = std::make_unique<AlsaConfig>(
            dir_.file("asound.conf"), "pcm.!default { type pulse" + at + "ctl.!default { type pulse" + at);
        return true;
    }

    std::string server() const {
        return "unix:" +
               dir_.file(kind_ == SoundServerKind::PulseAudio ? "run/pulse.sock" : "run/pulse/native");
    }

    // A pactl command against this server; its exit status.
    int Pactl(const std::string& args, std::string* output = nullptr) const {
        return Run("pactl " + args, output);
    }

    // A shell command in this server's environment; its exit status.
    int Run(const std::string& command, std::string* output = nullptr) const {
        std::string cmd;
        for (size_t i = 1; i < env_.size(); i++) cmd += "'" + env_[i] + "' ";
        return runCommand("env " + cmd + command, output);
    }

    // A client of this server (parec, pactl subscribe), run and stopped by the caller.
    std::unique_ptr<ChildProcess> Client(const std::vector<std::string>& argv, const std::string& log) const {
        std::vector<std::string> full = env_;
        full.insert(full.end(), argv.begin(), argv.end());
        auto child = std::make_unique<ChildProcess>();
        if (!child->start(full, dir_.file(log))) return nullptr;
        return child;
    }
    std::string file(const std::string& name) const { return dir_.file(name); }

private:
    SoundServerKind kind_;
    SoundServerOptions options_;
    TempDir dir_;
    std::vector<std::string> env_;
    std::vector<std::unique_ptr<ChildProcess>> children_;
    std::unique_ptr<AlsaConfig> alsa_;
    std::string failure_;

    bool Fail(const std::string& why) {
        failure_ = std::string(name()) + ": " + why;
        return false;
    }

    std::string MissingProgram() const {
        std::vector<std::string> need = {"pactl", "pacat"};
        if (kind_ == SoundServerKind::PulseAudio)
            need.push_back("pulseaudio");
        else
            need.insert(need.end(), {"pipewire", "pipewire-pulse", "wireplumber", "dbus-daemon"});
        for (const std::string& p : need)
            if (!haveProgram(p)) return p;
        if (runCommand("ls /usr/lib/*/alsa-lib/libasound_module_pcm_pulse.so") != 0)
            return "ALSA's pulse plug-in (libasound2-plugins)";
        return std::string();
    }

    bool Spawn(const std::vector<std::string>& argv, const std::string& log) {
        std::vector<std::string> full = env_;
        full.insert(full.end(), argv.begin(), argv.end());
        children_.push_back(std::make_unique<ChildProcess>());
        return children_.back()->start(full, dir_.file(log));
    }

    // Until the server answers, or the time is up.
    bool WaitForServer() {
        return WaitFor([this] { return Pactl("info") == 0; }, 15000);
    }

    bool StartPulseAudio() {
        const std::string pa = dir_.file("default.pa");
        std::string script =
            "load-module module-native-protocol-unix auth-anonymous=1 socket=" + dir_.file("run/pulse.sock") +
            "\nload-module " + SinkArgs() + "\n";
        if (options_.sineSource) script += "load-module module-sine-source source_name=vesksine rate=48000\n";
        for (const std::string& line : DefaultArgs()) script += line + "\n";
        if (options_.sineSource) script += "set-default-source vesksine\n";
        writeFile(pa, script.data(), script.size());
        // As root it only warns; the exit on idle is switched off, since the test's own streams
        // come and go.
        if (!Spawn({"pulseaudio", "-n", "-F", pa, "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                    "--use-pid-file=no", "--log-target=stderr"},
                   "pulseaudio.log"))
            return Fail("pulseaudio could not be run");
        if (!WaitForServer())
            return Fail("pulseaudio did not answer (see " + dir_.file("pulseaudio.log") + ")");
        return true;
    }

    bool StartPipeWire() {
        // WirePlumber ends without a session bus; each server gets a private one.
        if (!Spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                    "--address=unix:path=" + dir_.file("run/bus")},
                   "dbus.log"))
            return Fail("dbus-daemon could not be run");
        if (!WaitFor([this] { return access(dir_.file("run/bus").c_str(), F_OK) == 0; }, 10000))
            return Fail("the session bus did not start");
        if (options_.minQuantum > 0 || options_.quantumLimit > 0) {
            // PipeWire reads drop-ins from its configuration folder under XDG_CONFIG_HOME; the
            // limit also goes to pipewire-pulse, whose streams size their buffers by its own.
            std::string text = "context.properties = {\n";
            if (options_.minQuantum > 0)
                text += "    default.clock.min-quantum = " + std::to_string(options_.minQuantum) + "\n";
            if (options_.quantumLimit > 0)
                text += "    default.clock.quantum-limit = " + std::to_string(options_.quantumLimit) + "\n";
            text += "}\n";
            std::vector<std::string> configs = {"pipewire"};
            if (options_.quantumLimit > 0) configs.push_back("pipewire-pulse");
            for (const std::string& config : configs) {
                const std::string folder = dir_.file("home/.config/pipewire/" + config + ".conf.d");
                runCommand("mkdir -p " + folder);
                if (!writeFile(folder + "/quantum.conf", text.data(), text.size()))
                    return Fail("the quantum could not be set");
            }
        }
        if (!Spawn({"pipewire"}, "pipewire.log") || !Spawn({"wireplumber"}, "wireplumber.log") ||
            !Spawn({"pipewire-pulse"}, "pipewire-pulse.log"))
            return Fail("pipewire could not be run");
        if (!WaitForServer())
            return Fail("pipewire-pulse did not answer (see " + dir_.file("pipewire-pulse.log") + ")");
        if (Pactl("load-module " + SinkArgs()) != 0) return Fail("the null sink could not be made");
        if (!WaitForSource()) return Fail("the null sink did not appear");
        // pipewire-pulse keeps the defaults in metadata that WirePlumber makes once it has
        // started, which on a busy machine may come after the sink: until then setting one fails.
        for (const std::string& line : DefaultArgs())
            if (!WaitFor([&] { return Pactl(line) == 0; }, 15000))
                return Fail("the default sink or source could not be set");
        return true;
    }

    static std::string SinkArgs() { return "module-null-sink sink_name=vesk rate=48000 channels=2"; }

    static std::vector<std::string> DefaultArgs() {
        return {"set-default-sink vesk", "set-default-source vesk.monitor"};
    }

    bool WaitForSource() {
        return WaitFor(
            [this] {
                std::string out;
                return Pactl("list short sources", &out) == 0 &&
                       out.find("vesk.monitor") != std::string::npos;
            },
            15000);
    }

    bool StartKeepAlive() {
        if (!Spawn({"sh", "-c", "exec pacat --latency-msec=10 -d vesk </dev/zero"}, "keepalive.log"))
            return false;
        // Playing once the sink input shows up.
        return WaitFor(
            [this] {
                std::string out;
                return Pactl("list short sink-inputs", &out) == 0 && out.find('\t') != std::string::npos;
            },
            10000);
    }
};

// A plain recorder of the sink's monitor, as raw 48 kHz stereo in `path`, once the server shows it
// recording; null when it did not start.
// `how` starts parec and asks the server for that much at a time (empty: parec's own, up to two
// seconds).
inline std::unique_ptr<ChildProcess> RecordMonitor(PrivateSoundServer& server, const std::string& path,
                                                   const std::string& how = "parec") {
    std::unique_ptr<ChildProcess> recorder = server.Client(
        {"sh", "-c",
         "exec " + how + " -d vesk.monitor --rate=48000 --channels=2 --format=s16le --raw > '" + path + "'"},
        "parec.log");
    const auto recording = [&] {
        std::string out;
        return server.Pactl("list short source-outputs", &out) == 0 && out.find('\t') != std::string::npos;
    };
    const bool started = recorder != nullptr && WaitFor(recording, 10000);
    if (!started) ADD_FAILURE() << "parec did not start";
    return started ? std::move(recorder) : nullptr;
}

// How many objects of a facility ("sink-input", "client") a `pactl subscribe` log saw made.
inline int CountNew(const std::string& subscribeLog, const std::string& facility) {
    const std::vector<uint8_t> raw = readFile(subscribeLog);
    const std::string text(raw.begin(), raw.end());
    const std::string event = "Event 'new' on " + facility + " #";
    int n = 0;
    for (size_t at = text.find(event); at != std::string::npos; at = text.find(event, at + 1)) n++;
    return n;
}

// `pactl subscribe` into `log` in the server's folder, once it listens; null when it did not
// start. On a busy machine the subscriber may connect after the program's stream has been made,
// and would then not count it: it listens once it reports another client (each pactl run is one).
inline std::unique_ptr<ChildProcess> WatchServer(PrivateSoundServer& server, const std::string& log) {
    std::unique_ptr<ChildProcess> events = server.Client({"stdbuf", "-oL", "pactl", "subscribe"}, log);
    const bool listening = events != nullptr && WaitFor(
                                                    [&] {
                                                        server.Pactl("info");
                                                        return CountNew(server.file(log), "client") > 0;
                                                    },
                                                    20000);
    if (!listening) ADD_FAILURE() << "pactl subscribe did not start";
    return listening ? std::move(events) : nullptr;
}

}  // namespace vesktest
