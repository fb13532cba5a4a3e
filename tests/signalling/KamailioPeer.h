// A kamailio instance for the SIP tests: its configuration (or just its routing script, with
// "@PORT@" standing for its port) comes from the test and lies in its own folder; it listens
// on 127.0.0.1 at a free port and is stopped on destruction.
#pragma once

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "TestSupport.h"

namespace siptest {

struct KamailioPeer {
    vesktest::TempDir dir;
    vesktest::ChildProcess proc;
    int port = 0;

    // config: the whole configuration for a port. A port taken by a parallel test in the
    // meantime makes kamailio exit: then it tries other ports.
    bool start(const std::function<std::string(int port)>& config) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (startOnce(config)) return true;
            proc.stop(9, 1000);
        }
        return false;
    }

    // modules: extra loadmodule lines; route: the request_route block's inside.
    bool start(const std::string& modules, const std::string& route) {
        return start([&](int p) { return routeConfig(p, modules, route); });
    }

    bool startOnce(const std::function<std::string(int port)>& config) {
        port = vesktest::freeUdpPort();
        std::ofstream(dir.file("kamailio.cfg")) << config(port);
        if (!proc.start({"kamailio", "-DD", "-E", "-f", dir.file("kamailio.cfg"), "-Y", dir.path(), "-P",
                         dir.file("kamailio.pid"), "-w", dir.path()},
                        dir.file("kamailio.log")))
            return false;
        return vesktest::waitForTcpPort(port, 5000);
    }

    // A registrar/proxy configuration: UDP and TCP on 127.0.0.1:port, no database.
    static std::string routeConfig(int port, const std::string& modules, const std::string& route) {
        std::string p = std::to_string(port);
        std::string body = route;
        for (size_t at = body.find("@PORT@"); at != std::string::npos; at = body.find("@PORT@"))
            body.replace(at, 6, p);
        return "#!KAMAILIO\ndebug=2\nlog_stderror=yes\nchildren=1\ntcp_children=1\nlisten=udp:127.0.0.1:" + p +
               "\nlisten=tcp:127.0.0.1:" + p + "\nalias=\"127.0.0.1:" + p +
               "\"\nmpath=\"/usr/lib/x86_64-linux-gnu/kamailio/modules/\"\n"
               "loadmodule \"tm.so\"\nloadmodule \"sl.so\"\nloadmodule \"rr.so\"\nloadmodule \"pv.so\"\n"
               "loadmodule \"maxfwd.so\"\nloadmodule \"textops.so\"\nloadmodule \"siputils.so\"\n"
               "loadmodule \"xlog.so\"\nloadmodule \"usrloc.so\"\nloadmodule \"registrar.so\"\n"
               "loadmodule \"auth.so\"\n" +
               modules + "modparam(\"usrloc\", \"db_mode\", 0)\nmodparam(\"registrar\", \"min_expires\", 1)\n" +
               "request_route {\n" + body + "}\n";
    }

    std::string log() const {
        std::ifstream in(dir.file("kamailio.log"));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

}  // namespace siptest
