// A registrar's digest challenge (401 WWW-Authenticate or 407 Proxy-Authenticate, the value
// from the input: realm, nonce, opaque, algorithm, the qop list) answered by the stack with
// credentials: header parse, the choice of qop and the digest built from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../signalling/SipTestHelpers.h"
#include "SipStack.h"

namespace {

// The newest datagram waiting at the registrar's socket (older ones dropped), empty when none.
std::string newest(const siptest::RawUdp& registrar) {
    std::string last;
    for (std::string m; !(m = registrar.receive(0)).empty();) last = m;
    return last;
}

std::string headerLine(const std::string& msg, const char* name) {
    size_t at = msg.find(std::string("\r\n") + name + ":");
    if (at == std::string::npos) return std::string();
    return msg.substr(at + 2, msg.find("\r\n", at + 2) - at - 2) + "\r\n";
}

// A fresh context per input: nothing outlives the run, so the per-input leak check stays
// cheap and no transaction of an earlier input answers for this one.
eXosip_t* newContext() {
    eXosip_t* ctx = eXosip_malloc();
    eXosip_init(ctx);
    eXosip_listen_addr(ctx, IPPROTO_UDP, "127.0.0.1", 0, AF_INET, 0);
    eXosip_add_authentication_info(ctx, "alice", "alice", "secret", nullptr, nullptr);
    eXosip_add_authentication_info(ctx, "bob", "bob-id", "", nullptr, "studio");
    return ctx;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8000) return 0;
    static siptest::RawUdp registrar;  // the stack sends its REGISTER here
    eXosip_t* ctx = newContext();
    newest(registrar);
    osip_message_t* reg = nullptr;
    std::string proxy = "sip:127.0.0.1:" + std::to_string(registrar.port);
    int rid = eXosip_register_build_initial_register(ctx, "<sip:alice@127.0.0.1>", proxy.c_str(), nullptr, 60,
                                                     &reg);
    if (rid <= 0 || !reg) {
        eXosip_free(ctx);
        return 0;
    }
    if (eXosip_register_send_register(ctx, rid, reg) == 0) {
        std::string sent = newest(registrar);
        std::string to = headerLine(sent, "To");
        if (to.size() > 2) to.insert(to.size() - 2, ";tag=reg1");
        const bool proxyChallenge = data[0] & 1;
        std::string answer =
            std::string("SIP/2.0 ") +
            (proxyChallenge ? "407 Proxy Authentication Required" : "401 Unauthorized") + "\r\n" +
            headerLine(sent, "Via") + headerLine(sent, "From") + to + headerLine(sent, "Call-ID") +
            headerLine(sent, "CSeq") + (proxyChallenge ? "Proxy-Authenticate: " : "WWW-Authenticate: ") +
            std::string(reinterpret_cast<const char*>(data) + 1, size - 1) + "\r\nContent-Length: 0\r\n\r\n";
        eXosip_receive_datagram(ctx, answer.data(), static_cast<int>(answer.size()));
    }
    while (eXosip_event_t* ev = eXosip_event_wait(ctx, 0, 0)) eXosip_event_free(ev);
    eXosip_register_remove(ctx, rid);
    eXosip_free(ctx);
    return 0;
}
