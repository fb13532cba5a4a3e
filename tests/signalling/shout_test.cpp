// The source connection and the streaming client against scripted TCP peers: login requests as
// they appear on the wire, answers and time-outs, refused texts and codecs, the bounded write
// queue, and streams that break. The tests against a real icecast2 are in shout_icecast_test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShoutLib.h"
#include "ShoutTestSupport.h"
#include "TestSupport.h"
#include "shout.h"
#include "shout_base64.h"
#include "shout_dict.h"
#include "shout_http.h"

namespace {

using shouttest::Clock;
using shouttest::ScriptedServer;
using shouttest::Station;
using shouttest::msSince;

const std::string kHttpOk = "HTTP/1.0 200 OK\r\n\r\n";
const std::string kIcyOk = "OK2\r\nicy-caps:11\r\n\r\n";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// ----- support functions ----------------------------------------------------------------

TEST(ShoutSupport, Base64MatchesTheStandardVectors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"source:hackme", "c291cmNlOmhhY2ttZQ=="},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, base64_encode(c.first)) << c.first;
    const unsigned char high[] = {0xFF, 0xFE, 0x00};
    EXPECT_EQ("//4A", base64_encode(high, 3));
}

TEST(ShoutSupport, UrlEncodingAndDictionary)
{
    EXPECT_EQ("p%40ss%20w%3Ard%2F%26%3D~-_.", util_url_encode("p@ss w:rd/&=~-_."));
    EXPECT_EQ("%C3%A9%0D%0A", util_url_encode("\xC3\xA9\r\n"));
    util_dict d;
    EXPECT_EQ(0, util_dict_set(&d, "song", "A & B"));
    EXPECT_EQ(0, util_dict_set(&d, "bitrate", "128"));
    EXPECT_EQ(0, util_dict_set(&d, "song", "C=D"));   // replaced, keeps its place
    EXPECT_EQ("song=C%3DD;bitrate=128", util_dict_urlencode(&d, ';'));
    EXPECT_EQ(0, util_dict_set(&d, "song", nullptr));
    EXPECT_EQ(nullptr, util_dict_get(&d, "song"));
    EXPECT_STREQ("128", util_dict_get(&d, "bitrate"));
    EXPECT_EQ(-1, util_dict_set(nullptr, "a", "b"));
    EXPECT_EQ(-1, util_dict_set(&d, nullptr, "b"));
}

TEST(ShoutSupport, HttpStatusLineAndEndOfHeaders)
{
    const std::pair<std::string, int> status[] = {
        {"HTTP/1.0 200 OK\r\n\r\n", 200},
        {"HTTP/1.1 401 Authentication Required\r\nServer: x\r\n\r\n", 401},
        {"HTTP/1.0 403 Forbidden\r\n", 403},
        {"HTTP/1.0 204\r\n", 204},
        {"HTTP/1.0 200", 200},
        {"HTTP/10.12 302 Found\n", 302},
        {"ICY 200 OK\r\n", -1},
        {"OK2\r\nicy-caps:11\r\n\r\n", -1},
        {"HTTP/1.0 20\r\n", -1},
        {"HTTP/1.0 2000 OK\r\n", -1},
        {"HTTP/1.0 099 Low\r\n", -1},
        {"HTTP/x.0 200 OK\r\n", -1},
        {"HTTP/1. 200 OK\r\n", -1},
        {"http/1.0 200 OK\r\n", -1},
        {"", -1},
        {std::string("HTTP/1.0 \0\0\0 OK", 16), -1},
    };
    for (const auto& c : status) EXPECT_EQ(c.second, http_parse_status(c.first.data(), c.first.size())) << c.first;
    EXPECT_EQ(-1, http_parse_status(nullptr, 20));

    const std::pair<std::string, bool> complete[] = {
        {"HTTP/1.0 200 OK\r\n\r\n", true}, {"OK2\n\n", true}, {"a\r\n\r\r\n", true},
        {"HTTP/1.0 200 OK\r\n", false}, {"HTTP/1.0 200 OK\r\n\r", false}, {"a\nb\n", false},
        {"", false}, {"\n\n", true}, {"x\r\n\r\nbody text", true},
    };
    for (const auto& c : complete) EXPECT_EQ(c.second, http_headers_complete(c.first.data(), c.first.size())) << c.first;
}

// The answer line a user is shown: the first line only, control characters as blanks, never
// longer than its room and never cut inside a UTF-8 character.
TEST(ShoutSupport, AnswerLineForTheUser) {
    const struct {
        const char* name;
        std::string answer;
        size_t room;
        std::string shown;
    } cases[] = {
        {"status line", "HTTP/1.0 401 Unauthorized\r\nServer: x\r\n\r\n", 128, "HTTP/1.0 401 Unauthorized"},
        {"line feed only", "Invalid password\nmore\n\n", 128, "Invalid password"},
        {"escape, bell, tab", "HTTP/1.0 403 \x1b[31mIn\x07use\there\r\n", 128,
         "HTTP/1.0 403  [31mIn use here"},
        {"DEL and a C1 control", "A\177B\302\205C", 128, "A B C"},
        {"blanks at both ends", "  \t HTTP/1.0 200 OK \x01\r\n", 128, "HTTP/1.0 200 OK"},
        {"capped", std::string(300, 'x'), 128, std::string(127, 'x')},
        {"capped before a character that does not fit", "ab\xe2\x82\xac", 5, "ab"},
        {"a character that fits exactly", "ab\xe2\x82\xac", 6, "ab\xe2\x82\xac"},
        {"broken UTF-8", "a\342\202b\377c\303\251", 128, "a b c\303\251"},
        {"a zero byte", std::string("ab\0cd", 5), 128, "ab cd"},
        {"empty", "", 128, ""},
        {"empty first line", "\r\nHTTP/1.0 200 OK\r\n", 128, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> out(c.room, '#');
        EXPECT_EQ(c.shown.size(), http_status_line(c.answer.data(), c.answer.size(), out.data(), out.size()));
        EXPECT_EQ(c.shown, std::string(out.data()));
    }
    char out[8] = "#######";
    EXPECT_EQ(0u, http_status_line(nullptr, 20, out, sizeof out));
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ(0u, http_status_line("abc", 3, out, 0));
}

// ----- settings -------------------------------------------------------------------------

TEST(ShoutSettings, RequestTextsWithControlCharactersAreRefused)
{
    typedef int (*Setter)(shout_t*, const char*);
    const std::pair<const char*, Setter> setters[] = {
        {"mount", shout_set_mount}, {"name", shout_set_name}, {"url", shout_set_url},
        {"genre", shout_set_genre}, {"agent", shout_set_agent}, {"user", shout_set_user},
        {"description", shout_set_description}, {"dumpfile", shout_set_dumpfile},
        {"password", shout_set_password},
    };
    const char* bad[] = {"a\r\nX-Injected: 1", "a\nb", "a\rb", "a\tb", "a\x1b[0m", "a\x7f"};
    for (const auto& s : setters) {
        SCOPED_TRACE(s.first);
        shout_t* c = shout_new();
        ASSERT_NE(nullptr, c);
        for (const char* text : bad) EXPECT_EQ(SHOUTERR_INSANE, s.second(c, text)) << text;
        EXPECT_EQ(SHOUTERR_SUCCESS, s.second(c, "Caf\xC3\xA9&\"radio\"!"));
        EXPECT_EQ(SHOUTERR_INSANE, s.second(c, nullptr));
        EXPECT_EQ(SHOUTERR_INSANE, s.second(nullptr, "x"));
        shout_free(c);
    }
    shout_t* c = shout_new();
    EXPECT_EQ(SHOUTERR_INSANE, shout_set_audio_info(c, "bitrate", "128\r\nX: y"));
    EXPECT_EQ(SHOUTERR_INSANE, shout_set_audio_info(c, "bit\nrate", "128"));
    EXPECT_EQ(SHOUTERR_INSANE, shout_set_mount(c, "/my mount"));
    // The host goes into no request line; the resolver judges it.
    EXPECT_EQ(SHOUTERR_SUCCESS, shout_set_host(c, "example.invalid"));
    shout_free(c);
}

TEST(ShoutSettings, DefaultsRangesAndMount)
{
    shout_t* c = shout_new();
    ASSERT_NE(nullptr, c);
    EXPECT_STREQ("localhost", shout_get_host(c));
    EXPECT_STREQ("source", shout_get_user(c));
    EXPECT_EQ(8000, shout_get_port(c));
    EXPECT_EQ(0u, shout_get_protocol(c));
    EXPECT_EQ(1u, shout_get_format(c));
    EXPECT_EQ(0u, shout_get_public(c));
    EXPECT_EQ(nullptr, shout_get_password(c));
    EXPECT_EQ(SHOUTERR_SUCCESS, shout_set_mount(c, "live"));
    EXPECT_STREQ("/live", shout_get_mount(c));
    EXPECT_EQ(SHOUTERR_SUCCESS, shout_set_mount(c, "/live"));
    EXPECT_STREQ("/live", shout_get_mount(c));
    EXPECT_EQ(SHOUTERR_UNSUPPORTED, shout_set_protocol(c, 3));
    EXPECT_EQ(SHOUTERR_INSANE, shout_set_public(c, 2));
    EXPECT_EQ(SHOUTERR_INSANE, shout_set_nonblocking(c, 2));
    EXPECT_EQ(SHOUTERR_INSANE, shout_set_queue_limit(c, 100));
    EXPECT_EQ(SHOUTERR_INSANE, shout_open(c));   // no password
    EXPECT_STREQ("Nonsensical arguments", shout_get_error(c));
    EXPECT_EQ(SHOUTERR_SUCCESS, shout_set_password(c, "x"));
    EXPECT_EQ(SHOUTERR_SUCCESS, shout_set_format(c, SHOUT_FORMAT_OGG));
    EXPECT_EQ(SHOUTERR_SUCCESS, shout_set_protocol(c, SHOUT_PROTOCOL_ICY));
    EXPECT_EQ(SHOUTERR_UNSUPPORTED, shout_open(c));
    EXPECT_EQ(SHOUTERR_UNCONNECTED, shout_send(c, reinterpret_cast<const unsigned char*>("x"), 1));
    EXPECT_EQ(SHOUTERR_UNCONNECTED, shout_close(c));
    EXPECT_STREQ("Invalid shout_t", shout_get_error(nullptr));
    EXPECT_EQ(SHOUTERR_INSANE, shout_get_connected(nullptr));
    EXPECT_EQ(-1, shout_queuelen(nullptr));
    shout_free(c);
}

// ----- logins on the wire ---------------------------------------------------------------

// Opens a non-blocking connection and polls it like the client does; returns the last result.
int connectPolled(shout_t* c)
{
    int rc = shout_open(c);
    for (int i = 0; i < 100 && (rc == SHOUTERR_BUSY || rc == SHOUTERR_SUCCESS); ++i) {
        rc = shout_get_connected(c);
        if (rc == SHOUTERR_CONNECTED) break;
        usleep(20000);
    }
    return rc;
}

shout_t* newConnection(int port, unsigned protocol, unsigned format, const char* password)
{
    shout_t* c = shout_new();
    shout_set_host(c, "127.0.0.1");
    shout_set_port(c, static_cast<unsigned short>(port));
    shout_set_protocol(c, protocol);
    shout_set_format(c, format);
    shout_set_password(c, password);
    shout_set_mount(c, "live");
    shout_set_nonblocking(c, 1);
    return c;
}

TEST(ShoutLogin, RequestsOfTheThreeProtocols)
{
    struct Case {
        const char* name;
        unsigned protocol;
        unsigned format;
        const char* password;
        std::string reply;
        std::vector<std::string> starts, has, lacks;
        std::string ends;
    } cases[] = {
        {"Icecast 2 HTTP, MPEG", SHOUT_PROTOCOL_HTTP, SHOUT_FORMAT_MPEG, "hackme", kHttpOk,
         {"SOURCE /live HTTP/1.0\r\n"},
         {"Authorization: Basic c291cmNlOmhhY2ttZQ==\r\n", "User-Agent: libshout/\r\n",
          "Content-Type: audio/mpeg\r\n", "ice-name: no name\r\n", "ice-public: 0\r\n",
          "ice-audio-info: bitrate=128\r\n"},
         {"ice-url", "ice-genre", "ice-description"}, "\r\n\r\n"},
        {"Icecast 2 HTTP, AAC", SHOUT_PROTOCOL_HTTP, SHOUT_FORMAT_AAC, "hackme", kHttpOk,
         {"SOURCE /live HTTP/1.0\r\n"}, {"Content-Type: audio/aacp\r\n"}, {"audio/mpeg"}, "\r\n\r\n"},
        {"x-audiocast, password encoded", SHOUT_PROTOCOL_XAUDIOCAST, SHOUT_FORMAT_MPEG, "p@ss w:rd", "OK\n\n",
         {"SOURCE p%40ss%20w%3Ard /live\n"},
         {"x-audiocast-name: unnamed\n", "x-audiocast-genre: icecast\n", "x-audiocast-bitrate: 128\n",
          "x-audiocast-public: 0\n",
          "x-audiocast-description: Broadcasting with the icecast streaming media server!\n"},
         {"p@ss", "\r"}, "\n\n"},
        {"SHOUTcast ICY, AAC", SHOUT_PROTOCOL_ICY, SHOUT_FORMAT_AAC, "hackme", kIcyOk,
         {"hackme\nicy-name:unnamed\n"},
         {"icy-irc:\nicy-aim:\nicy-icq:\n", "icy-pub:0\n", "icy-genre:icecast\n", "icy-br:128\n"},
         {"\r", "SOURCE"}, "content-type:audio/aacp\n\n"},
        {"SHOUTcast ICY, MPEG", SHOUT_PROTOCOL_ICY, SHOUT_FORMAT_MPEG, "hackme", kIcyOk,
         {"hackme\n"}, {}, {}, "content-type:audio/mpeg\n\n"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(c.reply, ScriptedServer::Read, c.protocol == SHOUT_PROTOCOL_ICY);
        shout_t* conn = newConnection(server.port(), c.protocol, c.format, c.password);
        shout_set_audio_info(conn, "bitrate", "128");
        ASSERT_EQ(SHOUTERR_CONNECTED, connectPolled(conn)) << shout_get_error(conn);
        // Settings are refused while connected.
        EXPECT_EQ(SHOUTERR_CONNECTED, shout_set_name(conn, "x"));
        std::string request = server.request();
        for (const auto& s : c.starts) EXPECT_EQ(0u, request.find(s)) << request;
        for (const auto& s : c.has) EXPECT_TRUE(contains(request, s)) << s << " in\n" << request;
        for (const auto& s : c.lacks) EXPECT_FALSE(contains(request, s)) << s << " in\n" << request;
        EXPECT_TRUE(endsWith(request, c.ends)) << request;
        EXPECT_EQ(SHOUTERR_SUCCESS, shout_close(conn));
        shout_free(conn);
    }
}

TEST(ShoutLogin, AnswersAndSilence)
{
    struct Case {
        const char* name;
        unsigned protocol;
        std::string reply;
        ScriptedServer::Mode mode;
        int expect;
        std::string line;  // the answer line kept for the user
    } cases[] = {
        {"HTTP 200", SHOUT_PROTOCOL_HTTP, kHttpOk, ScriptedServer::Read, SHOUTERR_CONNECTED,
         "HTTP/1.0 200 OK"},
        {"HTTP 200 in pieces of headers", SHOUT_PROTOCOL_HTTP, "HTTP/1.1 200 OK\r\nServer: x\r\nA: b\r\n\r\n",
         ScriptedServer::Read, SHOUTERR_CONNECTED, "HTTP/1.1 200 OK"},
        {"HTTP 401", SHOUT_PROTOCOL_HTTP, "HTTP/1.0 401 Unauthorized\r\n\r\n", ScriptedServer::Read,
         SHOUTERR_NOLOGIN, "HTTP/1.0 401 Unauthorized"},
        {"HTTP 403 with body", SHOUT_PROTOCOL_HTTP, "HTTP/1.0 403 Forbidden\r\n\r\nMountpoint in use\r\n",
         ScriptedServer::Read, SHOUTERR_NOLOGIN, "HTTP/1.0 403 Forbidden"},
        {"not HTTP", SHOUT_PROTOCOL_HTTP, "garbage\r\n\r\n", ScriptedServer::Read, SHOUTERR_NOLOGIN,
         "garbage"},
        {"control characters", SHOUT_PROTOCOL_HTTP, "HTTP/1.0 401 \x1b]0;x\x07No\r\n\r\n",
         ScriptedServer::Read, SHOUTERR_NOLOGIN, "HTTP/1.0 401  ]0;x No"},
        {"ICY OK2", SHOUT_PROTOCOL_ICY, kIcyOk, ScriptedServer::Read, SHOUTERR_CONNECTED, "OK2"},
        {"ICY refusal", SHOUT_PROTOCOL_ICY, "Invalid password\r\n\r\n", ScriptedServer::Read,
         SHOUTERR_NOLOGIN, "Invalid password"},
        {"closed without answer", SHOUT_PROTOCOL_HTTP, "", ScriptedServer::Close, SHOUTERR_SOCKET, ""},
        {"closed after half a line", SHOUT_PROTOCOL_HTTP, "HTTP/1.0 2", ScriptedServer::Close,
         SHOUTERR_SOCKET, ""},
        {"silent", SHOUT_PROTOCOL_HTTP, "", ScriptedServer::Read, SHOUTERR_BUSY, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(c.reply, c.mode, c.protocol == SHOUT_PROTOCOL_ICY);
        shout_t* conn = newConnection(server.port(), c.protocol, SHOUT_FORMAT_MPEG, "pw");
        EXPECT_EQ(c.expect, connectPolled(conn));
        shout_close(conn);
        EXPECT_EQ(c.line, shout_get_response_line(conn)) << "kept after the close";
        shout_free(conn);
    }
    EXPECT_STREQ("", shout_get_response_line(nullptr));
}

TEST(ShoutLogin, OggLogsInAndIsThenRefused)
{
    // No Ogg sender exists: the server is told application/ogg, and the connection then closes.
    ScriptedServer server(kHttpOk, ScriptedServer::Read);
    shout_t* conn = newConnection(server.port(), SHOUT_PROTOCOL_HTTP, SHOUT_FORMAT_OGG, "pw");
    EXPECT_EQ(SHOUTERR_INSANE, connectPolled(conn));
    EXPECT_TRUE(contains(server.request(), "Content-Type: application/ogg\r\n")) << server.request();
    EXPECT_EQ(SHOUTERR_UNCONNECTED, shout_get_connected(conn));
    shout_free(conn);
}

TEST(ShoutLogin, EndlessAnswerIsCutOff)
{
    // A peer that answers with header lines that never end does not make the client grow.
    std::string endless = "HTTP/1.0 200 OK\r\n";
    while (endless.size() < 200000) endless += "X-Filler: 0123456789012345678901234567890123456789\r\n";
    ScriptedServer server(endless, ScriptedServer::Read);
    shout_t* conn = newConnection(server.port(), SHOUT_PROTOCOL_HTTP, SHOUT_FORMAT_MPEG, "pw");
    EXPECT_EQ(SHOUTERR_NOLOGIN, connectPolled(conn));
    shout_free(conn);
}

// ----- the write queue ------------------------------------------------------------------

TEST(ShoutQueue, BacklogIsCappedAndStaysInOrder)
{
    ScriptedServer server(kHttpOk, ScriptedServer::Stall);
    shout_t* conn = newConnection(server.port(), SHOUT_PROTOCOL_HTTP, SHOUT_FORMAT_MPEG, "pw");
    const size_t limit = 64 * 1024;
    ASSERT_EQ(SHOUTERR_SUCCESS, shout_set_queue_limit(conn, limit));
    ASSERT_EQ(SHOUTERR_CONNECTED, connectPolled(conn));

    // Raw pieces of 10000 bytes carry a running counter, so order and gaps show at the far end.
    std::vector<uint8_t> sent;
    ssize_t rc = 0;
    int pieces = 0;
    for (; pieces < 5000; ++pieces) {
        std::vector<uint8_t> piece(10000);
        for (size_t i = 0; i < piece.size(); ++i) piece[i] = static_cast<uint8_t>((sent.size() + i) * 7 / 3);
        rc = shout_send_raw(conn, piece.data(), piece.size());
        ASSERT_LE(shout_queuelen(conn), static_cast<ssize_t>(limit));
        if (rc != static_cast<ssize_t>(piece.size())) break;
        sent.insert(sent.end(), piece.begin(), piece.end());
    }
    ASSERT_EQ(SHOUTERR_BUSY, rc) << "after " << pieces << " pieces";
    EXPECT_EQ(SHOUTERR_BUSY, shout_get_errno(conn));
    EXPECT_GT(shout_queuelen(conn), 0);

    // Once the server reads, flushing delivers exactly what was taken, in order.
    server.resume();
    auto start = Clock::now();
    while (shout_queuelen(conn) > 0 && msSince(start) < 10000) {
        int flush = shout_send(conn, nullptr, 0);
        ASSERT_TRUE(flush == SHOUTERR_SUCCESS || flush == SHOUTERR_BUSY) << flush;
        usleep(5000);
    }
    EXPECT_EQ(0, shout_queuelen(conn));
    ASSERT_TRUE(server.waitForBytes(sent.size(), 10000));
    EXPECT_TRUE(server.received() == sent);
    shout_close(conn);
    shout_free(conn);
}

// ----- the streaming client -------------------------------------------------------------

TEST(ShoutClient, ServerTextsGiveHostAndPort)
{
    struct Case {
        const char* text;
        int result;
        const char* host;
        int port;
    } cases[] = {
        {"192.0.2.7", 0, "192.0.2.7", 8000},
        {"192.0.2.7:8010", 0, "192.0.2.7", 8010},
        {"stream.example.org:80", 0, "stream.example.org", 80},
        {"[2001:db8::7]:8002", 0, "2001:db8::7", 8002},
        {"[::1]", 0, "::1", 8000},
        {"[::1", 0, "[::1", 8000},
        {":8000", 0, "", 8000},
        {"host:65535", 0, "host", 65535},
        {"host:0", -1, nullptr, 0},
        {"host:65536", -1, nullptr, 0},
        {"host:99999999999999999999", -1, nullptr, 0},
        {"host:80x", -1, nullptr, 0},
        {"host:", -1, nullptr, 0},
        {"[::1]:", -1, nullptr, 0},
        {"[::1]:-5", -1, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string host;
        int port = 0;
        ASSERT_EQ(c.result, shoutlib::ParseServer(c.text, &host, &port));
        if (c.result != 0) continue;
        EXPECT_EQ(c.host, host);
        EXPECT_EQ(c.port, port);
    }
}

TEST(ShoutClient, StationSetUpReachesTheLogin)
{
    struct Case {
        const char* name;
        int encoderType;
        int bitrate;
        const char* user;
        const char* description;
        std::vector<std::string> has;
    } cases[] = {
        {"MP2", ENC_MP2, 128000, nullptr, nullptr,
         {"Content-Type: audio/mpeg\r\n", "ice-audio-info: bitrate=128\r\n", "ice-name: no name\r\n",
          "Authorization: Basic c291cmNlOnB3\r\n", "ice-genre: Live Radio\r\n", "ice-url: https://"}},
        {"MP2 dual mono", ENC_MP2_DM, 256000, "", "Morning desk", {"Content-Type: audio/mpeg\r\n",
          "ice-audio-info: bitrate=256\r\n", "ice-name: Morning desk\r\n", "Authorization: Basic c291cmNlOnB3\r\n"}},
        {"AAC-LC", ENC_AAC_LC, 96000, "reporter", nullptr,
         {"Content-Type: audio/aacp\r\n", "ice-audio-info: bitrate=96\r\n",
          "Authorization: Basic cmVwb3J0ZXI6cHc=\r\n"}},
        {"AAC-HE", ENC_AAC_HE, 64000, nullptr, nullptr, {"Content-Type: audio/aacp\r\n"}},
        {"AAC-HEv2", ENC_AAC_HEV2, 48000, nullptr, nullptr, {"Content-Type: audio/aacp\r\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(kHttpOk, ScriptedServer::Read);
        Station station(PROTO_ICECAST, c.encoderType, "127.0.0.1:" + std::to_string(server.port()), "pw",
                        "live", c.bitrate);
        station.record.user = c.user;
        station.record.description = c.description;
        shoutlib client(station.get());
        ASSERT_EQ(0, client.ShoutStart());
        EXPECT_EQ(0, client.ShoutStatus());
        std::string request = server.request();
        EXPECT_EQ(0u, request.find("SOURCE /live HTTP/1.0\r\n")) << request;
        for (const auto& s : c.has) EXPECT_TRUE(contains(request, s)) << s << " in\n" << request;
        client.ShoutStop();
        EXPECT_EQ(1, client.ShoutStatus());
    }
}

TEST(ShoutClient, RefusedBeforeAnyConnection)
{
    struct Case {
        const char* name;
        int encoderType;
        const char* server;    // null: the scripted server's address
        const char* mount;
        const char* password;
        int expect;
    } cases[] = {
        {"G.722 cannot be streamed", ENC_G722, nullptr, "live", "pw", -19},
        {"Opus cannot be streamed", ENC_OPUS_AUDIO, nullptr, "live", "pw", -19},
        {"ULCC cannot be streamed", ENC_ULCC, nullptr, "live", "pw", -19},
        {"AAC-LD has no ADTS frames", ENC_AAC_LD, nullptr, "live", "pw", -19},
        {"L16 cannot be streamed", ENC_L16, nullptr, "live", "pw", -19},
        {"no encoding", ENC_NO_ENCODING, nullptr, "live", "pw", -19},
        {"empty server", ENC_MP2, "", "live", "pw", 1},
        {"bad port", ENC_MP2, "127.0.0.1:80000", "live", "pw", 1},
        {"mount with CR LF", ENC_MP2, nullptr, "live\r\nX-Injected: 1", "pw", 1},
        {"mount with space", ENC_MP2, nullptr, "my live", "pw", 1},
        {"password with LF", ENC_MP2, nullptr, "live", "pw\nicy-name:x", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(kHttpOk, ScriptedServer::Read);
        std::string address = c.server != nullptr ? c.server : "127.0.0.1:" + std::to_string(server.port());
        Station station(PROTO_ICECAST, c.encoderType, address, c.password, c.mount);
        shoutlib client(station.get());
        EXPECT_EQ(c.expect, client.ShoutStart());
        usleep(50000);
        EXPECT_EQ(0, server.connections());
        EXPECT_EQ(1, client.ShoutStatus());
    }
}

TEST(ShoutClient, FailuresWhileConnecting)
{
    // Nothing listens on a free port; a silent peer is polled 40 times (about 2 s) and given up.
    int idle = shouttest::freeServerPorts(1);
    ScriptedServer silent("", ScriptedServer::Read);
    ScriptedServer refusing("HTTP/1.0 401 Unauthorized\r\n\r\n", ScriptedServer::Read);
    struct Case {
        const char* name;
        int port;
        std::vector<int> expect;
        int minMs, maxMs;
    } cases[] = {
        {"nothing listens", idle, {-3, -14}, 0, 2500},
        {"password refused", refusing.port(), {-13}, 0, 1000},
        {"server never answers", silent.port(), {-1}, 1900, 3500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Station station(PROTO_ICECAST, ENC_MP2, "127.0.0.1:" + std::to_string(c.port), "pw");
        shoutlib client(station.get());
        auto start = Clock::now();
        int rc = client.ShoutStart();
        int64_t took = msSince(start);
        EXPECT_NE(c.expect.end(), std::find(c.expect.begin(), c.expect.end(), rc)) << rc;
        EXPECT_GE(took, c.minMs);
        EXPECT_LE(took, c.maxMs);
        EXPECT_EQ(1, client.ShoutStatus());
    }
}

// Frames of a 128 kbit/s 48 kHz MP2 stream (zero payload: the server does not decode them).
std::vector<uint8_t> mp2Frame() { return shouttest::frame(shouttest::mpegHeader(3, 2, 8, 1, 0), 384); }

TEST(ShoutClient, LostStreamsAreReported)
{
    struct Case {
        const char* name;
        ScriptedServer::Mode mode;
        bool keepSending;
        int expect;
    } cases[] = {
        {"server closes, frames keep coming", ScriptedServer::Close, true, -14},
        {"server closes while nothing is sent", ScriptedServer::Close, false, -14},
        {"server stops reading", ScriptedServer::Stall, true, shoutlib::kLostBacklog},
    };
    std::vector<uint8_t> f = mp2Frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(kHttpOk, c.mode);
        Station station(PROTO_ICECAST, ENC_MP2, "127.0.0.1:" + std::to_string(server.port()), "pw");
        shoutlib client(station.get());
        ASSERT_EQ(0, client.ShoutStart());
        int status = 0;
        auto start = Clock::now();
        long frames = 0;
        while (status == 0 && msSince(start) < 20000) {
            if (c.keepSending) {
                // Far faster than real time, as a stalled server would see a live encoder after a while.
                for (int i = 0; i < 50; ++i, ++frames) client.ShoutSend(f.data(), static_cast<int>(f.size()));
            }
            usleep(1000);
            status = client.ShoutStatus();
        }
        EXPECT_EQ(c.expect, status) << "after " << frames << " frames";
        // Once lost, frames are dropped and the status stays.
        client.ShoutSend(f.data(), static_cast<int>(f.size()));
        EXPECT_EQ(c.expect, client.ShoutStatus());
        client.ShoutStop();
        EXPECT_EQ(c.expect, client.ShoutStatus());
    }
}

TEST(ShoutClient, FramesReachTheServerOnlyWhileConnected)
{
    ScriptedServer server(kHttpOk, ScriptedServer::Read);
    Station station(PROTO_ICECAST, ENC_MP2, "127.0.0.1:" + std::to_string(server.port()), "pw");
    shoutlib client(station.get());
    std::vector<uint8_t> f = mp2Frame();
    client.ShoutSend(f.data(), static_cast<int>(f.size()));   // before the connection: dropped
    client.ShoutSend(nullptr, 10);
    client.ShoutSend(f.data(), -1);
    ASSERT_EQ(0, client.ShoutStart());
    std::vector<uint8_t> expect;
    for (int i = 0; i < 20; ++i) {
        // Odd cuts: the pacer joins them into whole frames again.
        client.ShoutSend(f.data(), 100);
        client.ShoutSend(f.data() + 100, static_cast<int>(f.size()) - 100);
        expect.insert(expect.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(server.waitForBytes(expect.size(), 5000));
    EXPECT_TRUE(server.received() == expect);
    client.ShoutStop();
    client.ShoutSend(f.data(), static_cast<int>(f.size()));   // after the stop: dropped
}

}  // namespace
