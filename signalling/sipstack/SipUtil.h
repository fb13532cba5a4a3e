// Small read-only helpers over oSIP2 messages used across the stack.
#pragma once

#include <osipparser2/osip_message.h>
#include <osipparser2/osip_parser.h>
#include <osipparser2/sdp_message.h>

#include <string>

namespace sipstack {

// The tag parameter of a From or To header, empty when none.
std::string tagOf(osip_from_t* header);
// The value of the first header of that name (case-insensitive), empty when none.
std::string headerValue(osip_message_t* msg, const char* name);
// The whole message as text, empty when it cannot be written.
std::string messageText(osip_message_t* msg);
// The first body as text when the content type is application/sdp, else empty.
std::string sdpBody(osip_message_t* msg);
// A decimal header value, or fallback when missing or not a number.
int headerInt(osip_message_t* msg, const char* name, int fallback);
// Removes every header of that name but the last one.
void keepLastHeader(osip_message_t* msg, const char* name);
// Removes every header of that name.
void removeHeaders(osip_message_t* msg, const char* name);
// Removes every Authorization and Proxy-Authorization header.
void removeCredentials(osip_message_t* msg);
// CSeq number of a message, 0 when unreadable.
int cseqNumber(osip_message_t* msg);
// A parsed copy of an SDP text (null when empty or unparsable). Every line end is made CR LF
// and the buffer padded first: oSIP2's SDP parser reads past the end of a text whose last line
// is a short m= line ended by a lone LF or CR, and overran fuzzed media lines.
sdp_message_t* parseSdpText(const std::string& text);
// Takes the next message off the front of a SIP-over-TCP stream: leading CR LF keep-alives are
// dropped (*ping when they held a double CRLF, which wants a CRLF back), then a whole message
// framed by its Content-Length goes into *msg. 1 taken, 0 incomplete, -1 broken (a message or
// body beyond maxMessage, a negative length): the connection is then closed.
int takeTcpMessage(std::string& in, size_t maxMessage, std::string* msg, bool* ping);
// A random token of hex digits.
std::string randomToken(int bytes);

}  // namespace sipstack
