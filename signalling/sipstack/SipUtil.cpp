// Read-only helpers over oSIP2 messages.
#include "SipUtil.h"

#include <openssl/rand.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <random>

namespace sipstack {

std::string tagOf(osip_from_t* header) {
    if (!header) return std::string();
    osip_generic_param_t* tag = nullptr;
    char name[] = "tag";
    if (osip_generic_param_get_byname(&header->gen_params, name, &tag) != 0 || !tag || !tag->gvalue)
        return std::string();
    return tag->gvalue;
}

std::string headerValue(osip_message_t* msg, const char* name) {
    osip_header_t* h = nullptr;
    if (!msg || osip_message_header_get_byname(msg, name, 0, &h) < 0 || !h || !h->hvalue)
        return std::string();
    return h->hvalue;
}

std::string messageText(osip_message_t* msg) {
    char* buf = nullptr;
    size_t len = 0;
    if (!msg) return std::string();
    osip_message_force_update(msg);
    if (osip_message_to_str(msg, &buf, &len) != 0 || !buf) return std::string();
    std::string text(buf, len);
    osip_free(buf);
    return text;
}

std::string sdpBody(osip_message_t* msg) {
    if (!msg || !msg->content_type || !msg->content_type->type || !msg->content_type->subtype)
        return std::string();
    if (strcasecmp(msg->content_type->type, "application") != 0 ||
        strcasecmp(msg->content_type->subtype, "sdp") != 0)
        return std::string();
    osip_body_t* body = nullptr;
    if (osip_message_get_body(msg, 0, &body) < 0 || !body || !body->body) return std::string();
    return std::string(body->body, body->length);
}

int headerInt(osip_message_t* msg, const char* name, int fallback) {
    std::string v = headerValue(msg, name);
    if (v.empty()) return fallback;
    char* end = nullptr;
    long n = strtol(v.c_str(), &end, 10);
    if (end == v.c_str() || n < 0 || n > 0x7FFFFFFF) return fallback;
    return static_cast<int>(n);
}

static void removeHeadersKeeping(osip_message_t* msg, const char* name, bool keepLast) {
    int count = 0;
    for (int i = 0; i < osip_list_size(&msg->headers); ++i) {
        auto* h = static_cast<osip_header_t*>(osip_list_get(&msg->headers, i));
        if (h && h->hname && strcasecmp(h->hname, name) == 0) ++count;
    }
    int keep = keepLast && count > 0 ? 1 : 0;
    for (int i = 0; i < osip_list_size(&msg->headers) && count > keep;) {
        auto* h = static_cast<osip_header_t*>(osip_list_get(&msg->headers, i));
        if (h && h->hname && strcasecmp(h->hname, name) == 0) {
            osip_list_remove(&msg->headers, i);
            osip_header_free(h);
            --count;
        } else {
            ++i;
        }
    }
    osip_message_force_update(msg);
}

void keepLastHeader(osip_message_t* msg, const char* name) {
    removeHeadersKeeping(msg, name, true);
}

void removeHeaders(osip_message_t* msg, const char* name) {
    removeHeadersKeeping(msg, name, false);
}

void removeCredentials(osip_message_t* msg) {
    while (osip_list_size(&msg->authorizations) > 0) {
        auto* a = static_cast<osip_authorization_t*>(osip_list_get(&msg->authorizations, 0));
        osip_list_remove(&msg->authorizations, 0);
        osip_authorization_free(a);
    }
    while (osip_list_size(&msg->proxy_authorizations) > 0) {
        auto* a = static_cast<osip_proxy_authorization_t*>(osip_list_get(&msg->proxy_authorizations, 0));
        osip_list_remove(&msg->proxy_authorizations, 0);
        osip_proxy_authorization_free(a);
    }
    osip_message_force_update(msg);
}

int cseqNumber(osip_message_t* msg) {
    if (!msg || !msg->cseq || !msg->cseq->number) return 0;
    return atoi(msg->cseq->number);
}

std::string randomToken(int bytes) {
    unsigned char raw[32];
    if (bytes > 32) bytes = 32;
    if (RAND_bytes(raw, bytes) != 1) {
        static thread_local std::mt19937 gen{std::random_device{}()};
        for (int i = 0; i < bytes; ++i) raw[i] = static_cast<unsigned char>(gen());
    }
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += hex[raw[i] >> 4];
        out += hex[raw[i] & 15];
    }
    return out;
}

sdp_message_t* parseSdpText(const std::string& text) {
    std::string lines;
    lines.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\0') continue;
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines += "\r\n";
        } else {
            lines += c;
        }
    }
    if (lines.empty()) return nullptr;
    if (lines.size() < 2 || lines.compare(lines.size() - 2, 2, "\r\n") != 0) lines += "\r\n";
    // Padding behind the terminator keeps any further over-read of the parser inside the buffer.
    lines.append(16, '\0');
    sdp_message_t* sdp = nullptr;
    if (sdp_message_init(&sdp) != 0) return nullptr;
    if (sdp_message_parse(sdp, lines.c_str()) != 0) {
        sdp_message_free(sdp);
        return nullptr;
    }
    return sdp;
}

namespace {

// Length of the message at the start of a TCP stream: -1 when incomplete, -2 when broken.
long tcpMessageLength(const std::string& in, size_t maxMessage) {
    size_t end = in.find("\r\n\r\n");
    if (end == std::string::npos) return in.size() > maxMessage ? -2 : -1;
    long body = 0;
    size_t pos = 0;
    while (pos < end) {
        size_t eol = in.find("\r\n", pos);
        if (eol == std::string::npos || eol > end) eol = end;
        std::string line = in.substr(pos, eol - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
            if (strcasecmp(name.c_str(), "Content-Length") == 0 || strcasecmp(name.c_str(), "l") == 0) {
                char* stop = nullptr;
                long v = strtol(line.c_str() + colon + 1, &stop, 10);
                if (v < 0 || v > static_cast<long>(maxMessage)) return -2;
                body = v;
            }
        }
        pos = eol + 2;
    }
    long total = static_cast<long>(end) + 4 + body;
    if (total > static_cast<long>(maxMessage)) return -2;
    return static_cast<long>(in.size()) >= total ? total : -1;
}

}  // namespace

int takeTcpMessage(std::string& in, size_t maxMessage, std::string* msg, bool* ping) {
    size_t skip = 0;
    while (skip < in.size() && (in[skip] == '\r' || in[skip] == '\n')) ++skip;
    *ping = skip >= 4;  // a double CRLF is a keep-alive ping, answered with a single CRLF
    in.erase(0, skip);
    long total = tcpMessageLength(in, maxMessage);
    if (total == -2) return -1;
    if (total < 0) return 0;
    msg->assign(in, 0, static_cast<size_t>(total));
    in.erase(0, static_cast<size_t>(total));
    return 1;
}

}  // namespace sipstack
