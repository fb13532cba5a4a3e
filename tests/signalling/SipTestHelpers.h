// Helpers shared by the SIP stack tests: a started context, waiting for an event of a type,
// and a raw UDP socket on 127.0.0.1 for hand-written messages.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "SipStack.h"

namespace siptest {

// A context listening on 127.0.0.1 at a free port, quit and freed on destruction.
struct Stack {
    eXosip_t* ctx = nullptr;
    int port = -1;
    std::string host = "127.0.0.1";
    explicit Stack(int transport = IPPROTO_UDP, int family = AF_INET) {
        ctx = eXosip_malloc();
        if (eXosip_init(ctx) != 0) return;
        eXosip_set_user_agent(ctx, "VeskTest/1.0");
        if (family == AF_INET6) {
            int on = 2;
            eXosip_set_option(ctx, EXOSIP_OPT_ENABLE_IPV6, &on);
            host = "[::1]";
        }
        const char* addr = family == AF_INET6 ? "::1" : "127.0.0.1";
        if (eXosip_listen_addr(ctx, transport, addr, 0, family, 0) == 0) port = eXosip_get_listen_port(ctx);
    }
    ~Stack() { eXosip_free(ctx); }
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;
    std::string uri(const char* user) const {
        return std::string("sip:") + user + "@" + host + ":" + std::to_string(port);
    }
};

// Waits up to ms for an event of the given type (and matching the filter); every other event
// is noted in *seen (when given) and released. The caller releases the returned event.
inline eXosip_event_t* waitFor(eXosip_t* ctx, int type, int ms, std::vector<int>* seen = nullptr,
                               const std::function<bool(eXosip_event_t*)>& filter = nullptr) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        eXosip_event_t* ev = eXosip_event_wait(ctx, 0, 50);
        eXosip_automatic_action(ctx);
        if (!ev) continue;
        if (ev->type == type && (!filter || filter(ev))) return ev;
        if (seen) seen->push_back(ev->type);
        eXosip_event_free(ev);
    }
    return nullptr;
}

// A UDP socket bound to 127.0.0.1 at a system-chosen port.
struct RawUdp {
    int fd = -1;
    int port = 0;
    RawUdp() {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~RawUdp() {
        if (fd >= 0) close(fd);
    }
    void sendTo(int toPort, const std::string& text) const {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(toPort));
        sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    // The next datagram within ms, empty on time-out; *fromPort (when given) gets its sender's port.
    std::string receive(int ms, int* fromPort = nullptr) const {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ms) != 1) return std::string();
        char buf[65536];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        ssize_t n = recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (fromPort != nullptr) *fromPort = ntohs(from.sin_port);
        return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
    }
    // The next datagram whose first line starts with prefix (others skipped), empty on time-out.
    std::string receiveStarting(const std::string& prefix, int ms) const {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            std::string m = receive(50);
            if (m.compare(0, prefix.size(), prefix) == 0) return m;
        }
        return std::string();
    }
};

// The value of a header of a raw message, name without the colon, matched without regard to
// case ("" when missing).
inline std::string rawHeader(const std::string& msg, const std::string& name) {
    size_t pos = 0;
    while ((pos = msg.find("\r\n", pos)) != std::string::npos) {
        pos += 2;
        if (strncasecmp(msg.c_str() + pos, (name + ":").c_str(), name.size() + 1) == 0) {
            size_t end = msg.find("\r\n", pos);
            std::string v = msg.substr(pos + name.size() + 1, end - pos - name.size() - 1);
            while (!v.empty() && v.front() == ' ') v.erase(0, 1);
            return v;
        }
    }
    return std::string();
}

// The value of the first header line of a raw message that starts with name (e.g. "Via:").
inline std::string HeaderLine(const std::string& msg, const std::string& name)
{
    size_t at = msg.find("\r\n" + name);
    if (at == std::string::npos)
        return std::string();
    size_t end = msg.find("\r\n", at + 2);
    return msg.substr(at + 2, end - at - 2);
}

// A raw answer to a raw request: its Via, From, Call-ID and CSeq, the To with a tag.
inline std::string RawAnswer(const std::string& req, const std::string& status, const std::string& extra,
                      const std::string& body = std::string())
{
    std::string to = HeaderLine(req, "To:");
    if (to.find(";tag=") == std::string::npos)
        to += ";tag=far1";
    std::string m = "SIP/2.0 " + status + "\r\n" + HeaderLine(req, "Via:") + "\r\n" + HeaderLine(req, "From:") +
                    "\r\n" + to + "\r\n" + HeaderLine(req, "Call-ID:") + "\r\n" + HeaderLine(req, "CSeq:") + "\r\n" +
                    extra;
    if (!body.empty())
        m += "Content-Type: application/sdp\r\n";
    return m + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

inline std::string bodyOf(osip_message_t* msg) {
    osip_body_t* body = nullptr;
    if (!msg || osip_message_get_body(msg, 0, &body) < 0 || !body || !body->body) return std::string();
    return std::string(body->body, body->length);
}

// A request from the raw far end (user "raw", tag r1) to an agent's port; cseq and method go
// together, toTag is the agent's tag within a dialog (empty outside one).
inline std::string RawRequest(const RawUdp& from, int toPort, const std::string& method, int cseq,
                              const std::string& callId, const std::string& toTag, const std::string& body) {
    std::string me = std::to_string(from.port);
    std::string m = method + " sip:b@127.0.0.1:" + std::to_string(toPort) +
                    " SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" + me + ";branch=z9hG4bK" + callId + method +
                    std::to_string(cseq) + "\r\nMax-Forwards: 70\r\nFrom: <sip:raw@127.0.0.1:" + me +
                    ">;tag=r1\r\nTo: <sip:b@127.0.0.1>" + (toTag.empty() ? "" : ";tag=" + toTag) +
                    "\r\nCall-ID: " + callId + "\r\nCSeq: " + std::to_string(cseq) + " " + method +
                    "\r\nContact: <sip:raw@127.0.0.1:" + me + ">\r\n";
    if (!body.empty()) m += "Content-Type: application/sdp\r\n";
    return m + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The tag of a header line of a raw message ("To:", "From:"), empty without one.
inline std::string TagOf(const std::string& msg, const std::string& name) {
    std::string line = HeaderLine(msg, name);
    size_t at = line.find(";tag=");
    return at == std::string::npos ? std::string()
                                   : line.substr(at + 5, line.find_first_of(";>", at + 5) - at - 5);
}

}  // namespace siptest
