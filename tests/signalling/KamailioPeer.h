// A kamailio instance for the SIP tests: its configuration (or just its routing script, with
// "@PORT@" standing for its port) comes from the test and lies in its own folder; it listens
// on 127.0.0.1 at a free port (or at `fixedPort`) and is stopped on destruction. With
// `presenceServer` set it also keeps presence: PUBLISH and SUBSCRIBE are handled by its
// presence modules (tables in db_text files of its own folder) before the test's route runs.
#pragma once

#include <sys/stat.h>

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
    // Set before start: a port of its own (e.g. 5060 inside a private network namespace).
    int fixedPort = 0;
    // Set before start: also a presence server (needs the kamailio-presence-modules package).
    bool presenceServer = false;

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
        if (!presenceServer) return start([&](int p) { return routeConfig(p, modules, route); });
        if (!copyPresenceTables()) return false;
        return start(
            [&](int p) { return routeConfig(p, modules + presenceModules(), kPresenceRoute + route); });
    }

    // The registrar most SIP tests share; calls are relayed to registered users.
    bool startRegistrar() { return start("", kRegistrarRoute); }

    bool startOnce(const std::function<std::string(int port)>& config) {
        port = fixedPort != 0 ? fixedPort : vesktest::freeUdpPort();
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
        return "#!KAMAILIO\ndebug=2\nlog_stderror=yes\nchildren=1\ntcp_children=1\nlisten=udp:127.0.0.1:" +
               p + "\nlisten=tcp:127.0.0.1:" + p + "\nalias=\"127.0.0.1:" + p +
               "\"\nmpath=\"/usr/lib/x86_64-linux-gnu/kamailio/modules/\"\n"
               "loadmodule \"tm.so\"\nloadmodule \"sl.so\"\nloadmodule \"rr.so\"\nloadmodule \"pv.so\"\n"
               "loadmodule \"maxfwd.so\"\nloadmodule \"textops.so\"\nloadmodule \"siputils.so\"\n"
               "loadmodule \"xlog.so\"\nloadmodule \"usrloc.so\"\nloadmodule \"registrar.so\"\n"
               "loadmodule \"auth.so\"\n" +
               modules +
               "modparam(\"usrloc\", \"db_mode\", 0)\nmodparam(\"registrar\", \"min_expires\", 1)\n" +
               "request_route {\n" + body + "}\n";
    }

    // The presence modules with their tables in this instance's folder; any watcher is allowed.
    std::string presenceModules() const {
        const std::string db = "text://" + dir.file("db");
        return "loadmodule \"db_text.so\"\nloadmodule \"presence.so\"\nloadmodule \"presence_xml.so\"\n"
               "modparam(\"presence\", \"db_url\", \"" +
               db +
               "\")\nmodparam(\"presence\", \"subs_db_mode\", 0)\nmodparam(\"presence\", \"publ_cache\", 2)\n"
               "modparam(\"presence_xml\", \"db_url\", \"" +
               db + "\")\nmodparam(\"presence_xml\", \"force_active\", 1)\n";
    }

    // db_text needs each table's column line; the package ships them.
    bool copyPresenceTables() {
        static const char* const kTables[] = {"version", "presentity", "active_watchers", "watchers", "xcap"};
        if (mkdir(dir.file("db").c_str(), 0700) != 0) return false;
        for (const char* t : kTables) {
            std::ifstream in(std::string("/usr/share/kamailio/dbtext/kamailio/") + t);
            if (!in) return false;
            std::ofstream(dir.file("db/" + std::string(t))) << in.rdbuf();
        }
        return true;
    }

    std::string log() const {
        std::ifstream in(dir.file("kamailio.log"));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every PUBLISH and SUBSCRIBE is noted and goes to the presence modules inside a transaction:
    // a retransmission (the client's timer runs out first on a busy machine) then gets the first
    // answer again instead of making a second publication or subscription of its own.
    static constexpr const char* kPresenceRoute =
        "  if (is_method(\"PUBLISH|SUBSCRIBE\")) {\n"
        "    xlog(\"L_ERR\", \"$rm to $rU from $fU\\n\");\n"
        "    if (!t_newtran()) { sl_reply_error(); exit; }\n"
        "    if (is_method(\"PUBLISH\")) { handle_publish(); } else { handle_subscribe(); }\n"
        "    t_release();\n"
        "    exit;\n"
        "  }\n";

    // alice signs in with digest authentication (a wrong answer is refused with 403), the user
    // "nobody" is unknown (404), anyone else registers without a password; every REGISTER is noted
    // with its transport. Calls to busy, decline and offline are refused with 486, 603 and 480;
    // calls to a registered user are relayed to its contact.
    static constexpr const char* kRegistrarRoute =
        "  if (!mf_process_maxfwd_header(\"10\")) { sl_send_reply(\"483\", \"Too Many Hops\"); exit; }\n"
        "  if (is_method(\"ACK\")) { if (t_check_trans()) t_relay(); exit; }\n"
        "  if (is_method(\"CANCEL\")) { if (t_check_trans()) t_relay(); exit; }\n"
        "  if (is_method(\"REGISTER\")) {\n"
        "    xlog(\"L_ERR\", \"REGISTER from $fU over $pr\\n\");\n"
        "    if ($fU == \"nobody\") { sl_send_reply(\"404\", \"Not Found\"); exit; }\n"
        "    if ($fU == \"alice\" && !pv_www_authenticate(\"$td\", \"alice-secret\", \"0\")) {\n"
        "      if (is_present_hf(\"Authorization\")) { sl_send_reply(\"403\", \"Forbidden\"); exit; }\n"
        "      www_challenge(\"$td\", \"0\"); exit;\n"
        "    }\n"
        "    if (!save(\"location\")) { sl_reply_error(); }\n"
        "    exit;\n"
        "  }\n"
        "  if (is_method(\"INVITE\") && !has_totag()) {\n"
        "    if ($rU == \"busy\") { sl_send_reply(\"486\", \"Busy Here\"); exit; }\n"
        "    if ($rU == \"decline\") { sl_send_reply(\"603\", \"Decline\"); exit; }\n"
        "    if ($rU == \"offline\") { sl_send_reply(\"480\", \"Temporarily Unavailable\"); exit; }\n"
        "    if (!lookup(\"location\")) { sl_send_reply(\"404\", \"Not Found\"); exit; }\n"
        "    t_relay(); exit;\n"
        "  }\n"
        "  if (has_totag()) { t_relay(); exit; }\n"
        "  sl_send_reply(\"404\", \"Not Found\");\n";
};

}  // namespace siptest
