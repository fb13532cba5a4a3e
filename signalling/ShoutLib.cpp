#include "ShoutLib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shout_timing.h"

namespace {

const int kDefaultPort = 8000;
const int kConnectPolls = 40;
const int kPollSleepMs = 50;
const int kTestFileRead = 1600;
// Encoder type 2, the plain AAC entry of the codec table.
const int kEncAac = 2;

// Copies a text of the set-up record into its own buffer; null stays null.
const char* keep_text(char* buffer, const char* text)
{
    if (text == nullptr) return nullptr;
    strcpy_qrn(buffer, text, 256);
    return buffer;
}

// A decimal port from 1 to 65535 and nothing else.
int parse_port(const char* text)
{
    if (text == nullptr || *text == 0) return -1;
    long value = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return -1;
        value = value * 10 + (*p - '0');
        if (value > 65535) return -1;
    }
    return value >= 1 ? static_cast<int>(value) : -1;
}

}  // namespace

shoutlib::shoutlib(initlive* record)
    : connected(0), connection(nullptr), metadata(nullptr), sendersInside(0), lostCode(0)
{
    memset(&setup, 0, sizeof setup);
    serverText[0] = userText[0] = passwordText[0] = mountText[0] = descriptionText[0] = titleText[0] = 0;
    answerText[0] = 0;
    if (record == nullptr) return;
    setup = *record;
    setup.server = keep_text(serverText, record->server);
    setup.user = keep_text(userText, record->user);
    setup.password = keep_text(passwordText, record->password);
    setup.mount = keep_text(mountText, record->mount);
    setup.description = keep_text(descriptionText, record->description);
    setup.streamTitle = keep_text(titleText, record->streamTitle);
}

shoutlib::~shoutlib() { ShoutStop(); }

int shoutlib::ParseServer(const char* text, std::string* host, int* port)
{
    std::string s = text != nullptr ? text : "";
    *port = kDefaultPort;
    if (!s.empty() && s[0] == '[') {
        size_t close = s.find(']');
        if (close == std::string::npos) {
            *host = s;
            return 0;
        }
        *host = s.substr(1, close - 1);
        if (close + 1 < s.size() && s[close + 1] == ':') {
            *port = parse_port(s.c_str() + close + 2);
            return *port > 0 ? 0 : -1;
        }
        return 0;
    }
    size_t colon = s.rfind(':');
    if (colon == std::string::npos) {
        *host = s;
        return 0;
    }
    *host = s.substr(0, colon);
    *port = parse_port(s.c_str() + colon + 1);
    return *port > 0 ? 0 : -1;
}

int shoutlib::StreamFormat(int encoderType)
{
    switch (encoderType) {
    case ENC_MP2:
    case ENC_MP2_DM:
        return SHOUT_FORMAT_MPEG;
    case kEncAac:
    case ENC_AAC_HE:
    case ENC_AAC_HEV2:
    case ENC_AAC_LC:
        return SHOUT_FORMAT_AAC;
    default:
        // Everything else has no self-delimiting frames a server or listener could follow.
        return -1;
    }
}

int shoutlib::Configure(const std::string& host, int port, int format)
{
    if (shout_set_host(connection, host.c_str()) != SHOUTERR_SUCCESS) return 1;
    if (shout_set_protocol(connection, static_cast<unsigned>(setup.protocol)) != SHOUTERR_SUCCESS) return 1;
    if (shout_set_port(connection, static_cast<unsigned short>(port)) != SHOUTERR_SUCCESS) {
        printf("Error setting port: %s\n", shout_get_error(connection));
        return 1;
    }
    if (shout_set_password(connection, setup.password) != SHOUTERR_SUCCESS) {
        printf("Error setting password: %s\n", shout_get_error(connection));
        return 1;
    }
    if (shout_set_mount(connection, setup.mount != nullptr ? setup.mount : "") != SHOUTERR_SUCCESS) return 1;
    const char* user = (setup.user != nullptr && *setup.user) ? setup.user : "source";
    if (shout_set_user(connection, user) != SHOUTERR_SUCCESS) return 1;
    if (setup.description != nullptr && shout_set_name(connection, setup.description) != SHOUTERR_SUCCESS) return 1;
    if (shout_set_format(connection, static_cast<unsigned>(format)) != SHOUTERR_SUCCESS) return 1;
    std::string kbits = std::to_string(setup.bitrate / 1000);
    if (shout_set_audio_info(connection, "bitrate", kbits.c_str()) != SHOUTERR_SUCCESS) return 1;
    if (shout_set_nonblocking(connection, 1) != SHOUTERR_SUCCESS) return 1;
    // A server that stops reading must not make the backlog, and the delay, grow without end.
    long bytesPerSecond = setup.bitrate > 0 ? setup.bitrate / 8 : 64000 / 8;
    size_t limit = static_cast<size_t>(bytesPerSecond) * kBacklogSeconds;
    if (limit < 16384) limit = 16384;
    if (shout_set_queue_limit(connection, limit) != SHOUTERR_SUCCESS) return 1;
    shout_set_url(connection, kStationUrl);
    shout_set_genre(connection, "Live Radio");
    return 0;
}

int shoutlib::ShoutStart()
{
    // A client is started again only after a stop; a forgotten stop must not leak the old one.
    if (connection != nullptr) ShoutStop();
    connected = 0;
    lostCode = 0;
    answerText[0] = 0;
    shout_init();

    if (setup.server == nullptr || setup.server[0] == 0) return 1;   // "Please setup\nserver first."
    int format = StreamFormat(setup.encoderType);
    if (format < 0) {
        printf("Error: this codec cannot be streamed; choose MP2 or AAC-LC\n");
        return SHOUTERR_UNSUPPORTED - 10;
    }
    std::string host;
    int port = 0;
    if (ParseServer(setup.server, &host, &port) != 0) {
        printf("Error setting port: %s\n", "Nonsensical arguments");
        return 1;
    }
    connection = shout_new();
    if (connection == nullptr) return 1;
    if (Configure(host, port, format) != 0) return 1;

    int rc = shout_open(connection);
    if (rc == SHOUTERR_NOCONNECT) {
        ShoutStop();
        return -3;
    }
    if (rc != SHOUTERR_SUCCESS && rc != SHOUTERR_BUSY) {
        ShoutStop();
        return rc - 10;
    }
    for (int poll = 0; poll < kConnectPolls; ++poll) {
        rc = shout_get_connected(connection);
        if (rc == SHOUTERR_CONNECTED) {
            OnConnected();
            return 0;
        }
        if (rc < 0 && rc != SHOUTERR_BUSY) {
            ShoutStop();
            return rc - 10;
        }
        timing_sleep(kPollSleepMs);
    }
    ShoutStop();
    return -1;
}

void shoutlib::OnConnected()
{
    const char* title = setup.streamTitle != nullptr ? setup.streamTitle : "Vesk Live";
    metadata = shout_metadata_new();
    if (metadata != nullptr && shout_metadata_add(metadata, "song", title) == SHOUTERR_SUCCESS)
        shout_set_metadata(connection, metadata);
    connected = 1;
}

void shoutlib::ShoutStop()
{
    connected = 0;
    // A send in progress never blocks, so this wait is short; after it none can start.
    while (sendersInside.load() != 0) timing_sleep(1);
    if (connection == nullptr) return;
    if (metadata != nullptr) shout_metadata_free(metadata);
    metadata = nullptr;
    strcpy_qrn(answerText, shout_get_response_line(connection), sizeof answerText);
    shout_close(connection);
    shout_shutdown();
    shout_free(connection);
    connection = nullptr;
}

void shoutlib::MarkLost(int code)
{
    int none = 0;
    lostCode.compare_exchange_strong(none, code);
    connected = 0;
}

// Sends while holding off ShoutStop. Only the diagnostic stream passes delayMs: it receives how
// far the media sent so far runs ahead of the clock. Returns the connection's result, or
// SHOUTERR_UNCONNECTED.
int shoutlib::SendGuarded(const unsigned char* data, size_t length, int* delayMs)
{
    sendersInside.fetch_add(1);
    int rc = SHOUTERR_UNCONNECTED;
    if (connected.load()) {
        rc = shout_send(connection, data, length);
        if (rc != SHOUTERR_SUCCESS) {
            // Only the diagnostic stream prints; the encoder's thread does no I/O of that kind.
            if (delayMs != nullptr) printf("DEBUG: Send error: %s\n", shout_get_error(connection));
            MarkLost(rc == SHOUTERR_BUSY ? kLostBacklog : rc - 10);
        }
        if (delayMs != nullptr) *delayMs = shout_delay(connection);
    }
    sendersInside.fetch_sub(1);
    return rc;
}

void shoutlib::ShoutSend(unsigned char* data, int length)
{
    if (data == nullptr || length <= 0) return;
    SendGuarded(data, static_cast<size_t>(length), nullptr);
}

void shoutlib::SendShoutFile(unsigned char* data, unsigned int length)
{
    if (data == nullptr || length == 0) return;
    SendGuarded(data, length, nullptr);
}

void shoutlib::ShoutSetTitle(char* title)
{
    if (!connected.load() || metadata == nullptr || title == nullptr) return;
    char text[256];
    strcpy_qrn(text, title, sizeof text);
    if (shout_metadata_add(metadata, "song", text) == SHOUTERR_SUCCESS) shout_set_metadata(connection, metadata);
}

void shoutlib::ShoutSend()
{
    FILE* file = fopen(kTestFile, "rb");
    if (file == nullptr) return;
    unsigned char buffer[kTestFileRead];
    size_t got;
    while (connected.load() && (got = fread(buffer, 1, sizeof buffer, file)) > 0) {
        int delay = 0;
        if (SendGuarded(buffer, got, &delay) != SHOUTERR_SUCCESS) break;
        // Paced to the playing time of what went out, outside the guard so a stop never waits.
        if (delay > 0) timing_sleep(static_cast<uint64_t>(delay));
    }
    fclose(file);
}

int shoutlib::ShoutStatus()
{
    int lost = lostCode.load();
    if (lost != 0) return lost;
    if (!connected.load() || connection == nullptr) return 1;
    if (shout_peer_gone(connection)) {
        MarkLost(SHOUTERR_SOCKET - 10);
        return lostCode.load();
    }
    return 0;
}
