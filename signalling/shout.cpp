/*
 * Streams audio to a source server: it logs in over HTTP, x-audiocast or ICY, then writes stream
 * bytes through an outgoing queue, and sends metadata over a separate connection. Settings are
 * accepted only while the handle is unconnected. shout_open drives connect_step through
 * connecting, sending the login and reading the answer; in non-blocking mode the caller carries
 * this on by calling shout_get_connected. Once connected, shout_send passes data to the send
 * handler in the handle, and shout_send_raw writes or queues bytes. State, last error and both
 * queues live in shout_t, and shout_close resets them for another shout_open.
 */
#include "shout.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "mp3.h"
#include "shout_base64.h"
#include "shout_http.h"
#include "shout_private.h"
#include "shout_timing.h"

namespace {

// Bounds of the blocking paths: a blocking-mode login and the separate metadata connection
// must not hang the caller on a server that stopped answering.
const int kBlockingTimeoutMs = 10000;
const int kMetadataTimeoutMs = 2000;
// A login answer is a few header lines; a server that sends more is not a source server.
const size_t kMaxResponseBytes = 64 * 1024;
// Used in the x-audiocast and ICY logins when no stream address is set.
const char kDefaultUrl[] = "https://vesk-kordanel.example/";

std::atomic<int> g_initialised{0};

// ----- texts ----------------------------------------------------------------------------

// Texts that end up inside a request line may not break the line structure.
bool text_is_safe(const char* text)
{
    // Bytes are compared as unsigned so that UTF-8 text passes. The text must not be null;
    // set_text and shout_set_audio_info test for that before calling.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p < 0x20 || *p == 0x7F) return false;
    return true;
}

// Allocates with malloc because set_text and shout_free release the text fields with free. The
// text must not be null; a null result means memory ran out.
char* copy_text(const char* text)
{
    size_t n = strlen(text) + 1;
    char* copy = static_cast<char*>(malloc(n));
    if (copy != nullptr) memcpy(copy, text, n);
    return copy;
}

// Common path of the text setters. They pass a null field only together with a null self, so the
// self test has to come first. requestText is false for the host alone, which is used for
// connecting and is not written into a request.
int set_text(shout_t* self, char** field, const char* value, bool requestText)
{
    if (self == nullptr) return SHOUTERR_INSANE;
    if (self->state != SHOUT_STATE_UNCONNECTED) return self->error = SHOUTERR_CONNECTED;
    if (value == nullptr || (requestText && !text_is_safe(value))) return self->error = SHOUTERR_INSANE;
    // The copy is made before the old text is freed. A failed allocation therefore keeps the old
    // value, and a caller may pass in the very pointer that the matching getter returned.
    char* copy = copy_text(value);
    if (copy == nullptr) return self->error = SHOUTERR_MALLOC;
    free(*field);
    *field = copy;
    return self->error = SHOUTERR_SUCCESS;
}

// Success leaves self->error untouched; the calling setter writes it once the value is stored or
// refused.
int settable(shout_t* self)
{
    if (self == nullptr) return SHOUTERR_INSANE;
    if (self->state != SHOUT_STATE_UNCONNECTED) return self->error = SHOUTERR_CONNECTED;
    return SHOUTERR_SUCCESS;
}

// Stores a numeric setting while unconnected; a value above `most` gives `tooBig`.
template <typename Field>
int set_number(shout_t* self, Field shout_t::*field, unsigned value, unsigned most, int tooBig)
{
    int rc = settable(self);
    if (rc != SHOUTERR_SUCCESS) return rc;
    // The bound is inclusive and a refused value leaves the field as it was: with most at 1, the
    // values 0 and 1 are stored and 2 gives tooBig.
    if (value > most) return self->error = tooBig;
    self->*field = static_cast<Field>(value);
    return self->error = SHOUTERR_SUCCESS;
}

// ----- queues ---------------------------------------------------------------------------

void queue_free(shout_queue* queue)
{
    // Frees the buffers but not the queue struct, which is part of the handle. With head, tail and
    // len reset, queue_data can fill it again.
    shout_buf* buf = queue->head;
    while (buf != nullptr) {
        shout_buf* next = buf->next;
        free(buf);
        buf = next;
    }
    queue->head = queue->tail = nullptr;
    queue->len = 0;
}

// Copies data to the end of the queue, filling the last buffer before adding another. With 100
// bytes of room left and 130 to add, the first pass copies 100 and the second puts 30 into a fresh
// buffer. The caller may reuse its memory afterwards.
int queue_data(shout_queue* queue, const unsigned char* data, size_t length)
{
    while (length > 0) {
        shout_buf* tail = queue->tail;
        if (tail == nullptr || tail->len == sizeof tail->data) {
            // The zeroed memory gives pos, len and next their starting values, so the new buffer
            // is empty and ends the list.
            shout_buf* fresh = static_cast<shout_buf*>(calloc(1, sizeof(shout_buf)));
            if (fresh == nullptr) return SHOUTERR_MALLOC;
            fresh->prev = tail;
            if (tail != nullptr)
                tail->next = fresh;
            else
                queue->head = fresh;
            queue->tail = fresh;
            tail = fresh;
        }
        size_t room = sizeof tail->data - tail->len;
        size_t take = length < room ? length : room;
        memcpy(tail->data + tail->len, data, take);
        tail->len += static_cast<uint32_t>(take);
        // queue->len counts the bytes still waiting: it grows here, shrinks in send_queue, and is
        // what shout_send_raw holds against queue_limit.
        queue->len += take;
        data += take;
        length -= take;
    }
    return SHOUTERR_SUCCESS;
}

int queue_text(shout_queue* queue, const std::string& text)
{
    return queue_data(queue, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// Collects the bytes from each buffer's pos onwards into one string and leaves the queue
// unchanged.
std::string queue_join(const shout_queue* queue)
{
    std::string out;
    out.reserve(queue->len);
    for (const shout_buf* buf = queue->head; buf != nullptr; buf = buf->next)
        out.append(reinterpret_cast<const char*>(buf->data + buf->pos), buf->len - buf->pos);
    return out;
}

// ----- socket writes --------------------------------------------------------------------

// Writes while the socket takes bytes: the length when all went, the bytes written when the
// socket would block (error -10), or a negative result on a socket error (error -4).
ssize_t try_write(shout_t* self, const unsigned char* data, size_t length)
{
    size_t written = 0;
    while (written < length) {
        ssize_t n = sock_write(self->socket, data + written, length - written);
        if (n < 0) {
            // A signal interrupted the call before it wrote anything, so the same range is tried
            // again.
            if (errno == EINTR) continue;
            if (sock_recoverable(errno)) {
                self->error = SHOUTERR_BUSY;
                // The caller must keep the rest: when 300 of 1000 bytes went out, 300 is returned
                // and the last 700 are still to be sent or queued.
                return static_cast<ssize_t>(written);
            }
            self->error = SHOUTERR_SOCKET;
            return n;
        }
        written += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(length);
}

// Sends from the head and frees a buffer only when its last byte is out. When the socket is full,
// pos marks the first unsent byte and the next call goes on from there. An empty queue counts as
// success.
int send_queue(shout_t* self)
{
    shout_queue* queue = &self->wqueue;
    while (queue->head != nullptr) {
        shout_buf* buf = queue->head;
        ssize_t n = try_write(self, buf->data + buf->pos, buf->len - buf->pos);
        if (n < 0) return self->error;
        buf->pos += static_cast<uint32_t>(n);
        queue->len -= static_cast<size_t>(n);
        // A short count means try_write met a full socket and has already set self->error to busy.
        // The buffer stays at the head, since bytes must leave in the order they were queued.
        if (buf->pos < buf->len) return SHOUTERR_BUSY;
        queue->head = buf->next;
        if (queue->head != nullptr)
            queue->head->prev = nullptr;
        else
            queue->tail = nullptr;
        free(buf);
    }
    return self->error = SHOUTERR_SUCCESS;
}

// ----- login requests -------------------------------------------------------------------

const char* content_type(unsigned format)
{
    switch (format) {
    case SHOUT_FORMAT_OGG: return "application/ogg";
    case SHOUT_FORMAT_MPEG: return "audio/mpeg";
    case SHOUT_FORMAT_AAC: return "audio/aacp";
    // request_http leaves out the Content-Type line on null; a caller that needs a text has to
    // test the format first.
    default: return nullptr;
    }
}

// Only null selects the fallback; an empty text that was set on purpose stays empty.
std::string or_default(const char* text, const char* fallback)
{
    return text != nullptr ? text : fallback;
}

// Joins user and password with a colon before encoding, so source and pw become source:pw. Both
// must be non-null, because a std::string cannot be built from null; the callers test them.
std::string basic_authorization(const shout_t* self)
{
    std::string credentials = std::string(self->user) + ":" + self->password;
    return "Authorization: Basic " + base64_encode(credentials) + "\r\n";
}

// Builds the HTTP login. The mount must be set, which shout_open sees to. Lines end in CR LF and
// an empty line closes the headers. Most unset fields simply lose their line, while the name gets
// a fallback.
int request_http(shout_t* self, std::string* out)
{
    std::string& r = *out;
    r = "SOURCE " + std::string(self->mount) + " HTTP/1.0\r\n";
    if (self->password != nullptr) {
        if (self->user == nullptr) return SHOUTERR_MALLOC;
        r += basic_authorization(self);
    }
    if (self->useragent != nullptr) r += "User-Agent: " + std::string(self->useragent) + "\r\n";
    if (const char* type = content_type(self->format)) r += "Content-Type: " + std::string(type) + "\r\n";
    r += "ice-name: " + or_default(self->name, "no name") + "\r\n";
    r += "ice-public: " + std::to_string(self->public_) + "\r\n";
    if (self->url != nullptr) r += "ice-url: " + std::string(self->url) + "\r\n";
    if (self->genre != nullptr) r += "ice-genre: " + std::string(self->genre) + "\r\n";
    if (!self->audio_info.entries.empty())
        r += "ice-audio-info: " + util_dict_urlencode(&self->audio_info, ';') + "\r\n";
    if (self->description != nullptr) r += "ice-description: " + std::string(self->description) + "\r\n";
    r += "\r\n";
    return SHOUTERR_SUCCESS;
}

// Builds the x-audiocast login, whose lines end in a bare LF. Unset fields are sent with fallback
// values, except the dump file, whose line is left out. The password and mount must not be null.
std::string request_xaudiocast(const shout_t* self)
{
    // An entry that was not set comes back as null, and or_default then writes a bitrate of 0.
    const char* bitrate = util_dict_get(&self->audio_info, "bitrate");
    // The password travels inside the request line: encoded, it cannot split it.
    std::string r = "SOURCE " + util_url_encode(self->password) + " " + self->mount + "\n";
    r += "x-audiocast-name: " + or_default(self->name, "unnamed") + "\n";
    r += "x-audiocast-url: " + or_default(self->url, kDefaultUrl) + "\n";
    r += "x-audiocast-genre: " + or_default(self->genre, "icecast") + "\n";
    r += "x-audiocast-bitrate: " + or_default(bitrate, "0") + "\n";
    r += "x-audiocast-public: " + std::to_string(self->public_) + "\n";
    r += "x-audiocast-description: " +
         or_default(self->description, "Broadcasting with the icecast streaming media server!") + "\n";
    if (self->dumpfile != nullptr) r += "x-audiocast-dumpfile: " + std::string(self->dumpfile) + "\n";
    r += "\n";
    return r;
}

// Builds the ICY login. The password is the whole first line and goes out unencoded, so it depends
// on shout_set_password refusing control characters, which would split the line. The mount is not
// part of this login.
std::string request_icy(const shout_t* self)
{
    const char* bitrate = util_dict_get(&self->audio_info, "bitrate");
    std::string r = std::string(self->password) + "\n";
    r += "icy-name:" + or_default(self->name, "unnamed") + "\n";
    r += "icy-url:" + or_default(self->url, kDefaultUrl) + "\n";
    r += "icy-irc:\nicy-aim:\nicy-icq:\n";
    r += "icy-pub:" + std::to_string(self->public_) + "\n";
    r += "icy-genre:" + or_default(self->genre, "icecast") + "\n";
    r += "icy-br:" + or_default(bitrate, "0") + "\n";
    // content_type returns null for other formats, and a std::string must not be built from null,
    // so the format is tested before the call.
    if (self->format == SHOUT_FORMAT_MPEG || self->format == SHOUT_FORMAT_AAC)
        r += "content-type:" + std::string(content_type(self->format)) + "\n";
    r += "\n";
    return r;
}

// Only queues the login for the chosen protocol; step_request_pending does the sending. This lets
// a request that the socket takes in pieces continue across calls.
int create_request(shout_t* self)
{
    std::string request;
    switch (self->protocol) {
    case SHOUT_PROTOCOL_HTTP: {
        int rc = request_http(self, &request);
        if (rc != SHOUTERR_SUCCESS) return rc;
        break;
    }
    case SHOUT_PROTOCOL_XAUDIOCAST: request = request_xaudiocast(self); break;
    case SHOUT_PROTOCOL_ICY: request = request_icy(self); break;
    default: return SHOUTERR_UNSUPPORTED;
    }
    return queue_text(&self->wqueue, request);
}

// ----- login response -------------------------------------------------------------------

// Reads once: 0 with *complete telling whether the header block has ended, -10 when the socket
// has nothing yet, -4 on an error or end of stream, -5 without memory.
int read_response(shout_t* self, bool* complete)
{
    unsigned char buf[1024];
    *complete = false;
    ssize_t n = sock_read(self->socket, buf, sizeof buf);
    if (n < 0) return sock_recoverable(errno) ? SHOUTERR_BUSY : SHOUTERR_SOCKET;
    if (n == 0) return SHOUTERR_SOCKET;
    if (queue_data(&self->rqueue, buf, static_cast<size_t>(n)) != 0) return SHOUTERR_MALLOC;
    // The end of the headers can be split between two reads, so the test runs on everything
    // collected so far and not on the newest piece alone.
    std::string joined = queue_join(&self->rqueue);
    *complete = http_headers_complete(joined.data(), joined.size());
    // The limit applies only to an answer whose headers have not ended. The status line is saved
    // first, so that shout_get_response_line can still show what the server said.
    if (!*complete && joined.size() > kMaxResponseBytes) {
        http_status_line(joined.data(), joined.size(), self->response_line, sizeof self->response_line);
        return SHOUTERR_NOLOGIN;
    }
    return SHOUTERR_SUCCESS;
}

// Decides whether the login was accepted, once read_response has seen the end of the headers. It
// empties rqueue before judging, and stores the status line for refused logins as well as accepted
// ones.
int check_response(shout_t* self)
{
    std::string response = queue_join(&self->rqueue);
    queue_free(&self->rqueue);
    http_status_line(response.data(), response.size(), self->response_line, sizeof self->response_line);
    switch (self->protocol) {
    case SHOUT_PROTOCOL_XAUDIOCAST:
    case SHOUT_PROTOCOL_ICY:
        // These protocols are judged by the letters OK anywhere in the collected answer, in
        // capitals; no status number is parsed.
        return response.find("OK") != std::string::npos ? SHOUTERR_SUCCESS : SHOUTERR_NOLOGIN;
    case SHOUT_PROTOCOL_HTTP: {
        int status = http_parse_status(response.data(), response.size());
        return (status >= 200 && status <= 299) ? SHOUTERR_SUCCESS : SHOUTERR_NOLOGIN;
    }
    default: return SHOUTERR_UNSUPPORTED;
    }
}

// ----- connection steps -----------------------------------------------------------------

// Starts a non-blocking connect to the next resolved address that accepts one; 0 or -1.
int start_next_address(shout_t* self)
{
    // address_index stays on the address being tried, so step_connect_pending must advance it
    // before asking for another. Addresses whose connect fails at once are skipped here.
    while (self->address_index < self->addresses.size()) {
        self->socket = sock_connect_nonblocking(self->addresses[self->address_index]);
        if (self->socket >= 0) return 0;
        self->address_index++;
    }
    return -1;
}

int step_unconnected(shout_t* self)
{
    // An ICY login goes to the port after the configured one: with port 8000 it connects to 8001.
    int port = self->port + (self->protocol == SHOUT_PROTOCOL_ICY ? 1 : 0);
    if (self->nonblocking) {
        self->address_index = 0;
        if (sock_resolve(self->host, port, &self->addresses) < 0 || start_next_address(self) < 0)
            return SHOUTERR_NOCONNECT;
        // The connect has only been started, so the request is not built yet; step_connect_pending
        // does that once the socket is connected. The blocking path below already has its
        // connection and skips that state.
        self->state = SHOUT_STATE_CONNECT_PENDING;
        return SHOUTERR_SUCCESS;
    }
    self->socket = sock_connect_timed(self->host, port, kBlockingTimeoutMs);
    if (self->socket < 0) return SHOUTERR_NOCONNECT;
    int rc = create_request(self);
    if (rc != SHOUTERR_SUCCESS) return rc;
    self->state = SHOUT_STATE_REQ_PENDING;
    return SHOUTERR_SUCCESS;
}

int step_connect_pending(shout_t* self)
{
    int connected = sock_connected(self->socket);
    if (connected == 0) return SHOUTERR_BUSY;
    if (connected < 0) {
        // This address refused; a host with several addresses gets its next one tried.
        sock_close(self->socket);
        self->socket = -1;
        self->address_index++;
        // Busy means that another attempt is under way: the state stays at connect pending and the
        // next call polls the new socket. With two addresses, a refusal by the first gives busy
        // and one by the second, with none left, gives a socket error.
        return start_next_address(self) == 0 ? SHOUTERR_BUSY : SHOUTERR_SOCKET;
    }
    int rc = create_request(self);
    if (rc != SHOUTERR_SUCCESS) return rc;
    self->state = SHOUT_STATE_REQ_PENDING;
    return SHOUTERR_SUCCESS;
}

// wqueue holds the login request at this stage. A partly sent request stays queued, and the state
// moves on only when its last byte is out.
int step_request_pending(shout_t* self)
{
    int rc = send_queue(self);
    // A blocking socket only reports "busy" when its time-out ran out.
    if (rc == SHOUTERR_BUSY && !self->nonblocking) rc = SHOUTERR_SOCKET;
    if (rc != SHOUTERR_SUCCESS) return rc;
    self->state = SHOUT_STATE_RESP_PENDING;
    return SHOUTERR_SUCCESS;
}

// Puts the handle back to unconnected, so shout_open can be called again without shout_close. At
// this stage the login request has left wqueue and check_response has emptied rqueue.
void drop_socket(shout_t* self)
{
    sock_close(self->socket);
    self->socket = -1;
    self->state = SHOUT_STATE_UNCONNECTED;
}

// Reads the answer and finishes the login. Blocking mode loops until the headers are complete;
// non-blocking mode does one read for each call and returns busy while more is expected.
int step_response_pending(shout_t* self)
{
    bool complete = false;
    do {
        int rc = read_response(self, &complete);
        if (rc == SHOUTERR_BUSY && !self->nonblocking) rc = SHOUTERR_SOCKET;
        if (rc != SHOUTERR_SUCCESS) return rc;
        if (!complete && self->nonblocking) return SHOUTERR_BUSY;
    } while (!complete);
    int rc = check_response(self);
    if (rc != SHOUTERR_SUCCESS) return rc;
    // shout_open_mp3 is called for MPEG and AAC alone. With another format the connection is
    // dropped here, after the server has accepted the login.
    if (self->format != SHOUT_FORMAT_MPEG && self->format != SHOUT_FORMAT_AAC) {
        drop_socket(self);
        return SHOUTERR_INSANE;
    }
    rc = shout_open_mp3(self);
    if (rc != SHOUTERR_SUCCESS) {
        drop_socket(self);
        return rc;
    }
    // Set only after shout_open_mp3 has succeeded, because shout_send calls self->send without a
    // null test as soon as the handle is in this state.
    self->state = SHOUT_STATE_CONNECTED;
    return SHOUTERR_SUCCESS;
}

// One step of the connection from its current state; in non-blocking mode it stops where it
// would block and returns -10.
int connect_step(shout_t* self)
{
    // A step that succeeds moves the state on, so a blocking login runs through in one call. When
    // a later step fails, the state stays where it was unless drop_socket reset it; shout_close is
    // then needed before shout_open will start over.
    for (;;) {
        int rc;
        switch (self->state) {
        case SHOUT_STATE_UNCONNECTED: rc = step_unconnected(self); break;
        case SHOUT_STATE_CONNECT_PENDING: rc = step_connect_pending(self); break;
        case SHOUT_STATE_REQ_PENDING: rc = step_request_pending(self); break;
        case SHOUT_STATE_RESP_PENDING: rc = step_response_pending(self); break;
        default: return SHOUTERR_SUCCESS;
        }
        if (rc != SHOUTERR_SUCCESS) return rc;
    }
}

bool write_all(int sock, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = sock_write(sock, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A result of zero counts as failure too, otherwise the loop could repeat without making
        // progress.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// ----- life cycle -----------------------------------------------------------------------

void shout_init() { g_initialised = 1; }   // the socket layer needs no set-up on this platform

void shout_shutdown() { g_initialised = 0; }

// Creates an unconnected handle with defaults for host, port, user, agent, protocol and format.
// The password has no default and must be set before shout_open. The code takes no lock, so calls
// on one handle must not overlap.
shout_t* shout_new()
{
    shout_t* self = new (std::nothrow) shout_t();
    if (self == nullptr) return nullptr;
    self->socket = -1;
    self->port = 8000;
    self->protocol = SHOUT_PROTOCOL_HTTP;
    self->format = SHOUT_FORMAT_MPEG;
    self->queue_limit = SHOUT_DEFAULT_QUEUE_LIMIT;
    self->host = copy_text("localhost");
    self->user = copy_text("source");
    self->useragent = copy_text("libshout/");
    // shout_free copes with a partly built handle, since free accepts the null left by a failed
    // copy.
    if (self->host == nullptr || self->user == nullptr || self->useragent == nullptr) {
        shout_free(self);
        return nullptr;
    }
    return self;
}

void shout_free(shout_t* self)
{
    if (self == nullptr) return;
    // Closing comes first, because the close handler and the queues need the handle intact.
    if (self->state != SHOUT_STATE_UNCONNECTED) shout_close(self);
    char* texts[] = {self->host, self->password, self->useragent, self->mount, self->name, self->url,
                     self->genre, self->description, self->dumpfile, self->user};
    for (char* text : texts) free(text);
    delete self;
}

// ----- settings -------------------------------------------------------------------------

int shout_set_host(shout_t* self, const char* host) { return set_text(self, self ? &self->host : nullptr, host, false); }
int shout_set_password(shout_t* self, const char* password) { return set_text(self, self ? &self->password : nullptr, password, true); }
int shout_set_name(shout_t* self, const char* name) { return set_text(self, self ? &self->name : nullptr, name, true); }
int shout_set_url(shout_t* self, const char* url) { return set_text(self, self ? &self->url : nullptr, url, true); }
int shout_set_genre(shout_t* self, const char* genre) { return set_text(self, self ? &self->genre : nullptr, genre, true); }
int shout_set_agent(shout_t* self, const char* agent) { return set_text(self, self ? &self->useragent : nullptr, agent, true); }
int shout_set_user(shout_t* self, const char* user) { return set_text(self, self ? &self->user : nullptr, user, true); }
int shout_set_description(shout_t* self, const char* description) { return set_text(self, self ? &self->description : nullptr, description, true); }
int shout_set_dumpfile(shout_t* self, const char* dumpfile) { return set_text(self, self ? &self->dumpfile : nullptr, dumpfile, true); }

// Stores the mount with a leading slash. A null mount or one with a space is passed on as null, so
// that set_text chooses the error: connected if the handle is in use, otherwise insane.
int shout_set_mount(shout_t* self, const char* mount)
{
    if (self == nullptr) return SHOUTERR_INSANE;
    // The mount is the URI of a request line: a space would end it early.
    if (mount == nullptr || strchr(mount, ' ') != nullptr) return set_text(self, &self->mount, nullptr, true);
    // A mount of live becomes /live, and an empty one becomes /, which is how shout_open fills in
    // a mount that was not set.
    std::string full = mount[0] == '/' ? std::string(mount) : "/" + std::string(mount);
    return set_text(self, &self->mount, full.c_str(), true);
}

int shout_set_audio_info(shout_t* self, const char* key, const char* value)
{
    int rc = settable(self);
    if (rc != SHOUTERR_SUCCESS) return rc;
    // Keys and values end up in login headers, so control characters are refused in both. A null
    // value skips the text test and is handed to util_dict_set.
    if (key == nullptr || !text_is_safe(key) || (value != nullptr && !text_is_safe(value)))
        return self->error = SHOUTERR_INSANE;
    return self->error = util_dict_set(&self->audio_info, key, value) == 0 ? SHOUTERR_SUCCESS : SHOUTERR_MALLOC;
}

int shout_set_port(shout_t* self, unsigned short port)
{
    // The bound cannot be exceeded by an unsigned short. Port 0 is stored here and refused later
    // by shout_open.
    return set_number(self, &shout_t::port, port, 65535, SHOUTERR_INSANE);
}

int shout_set_protocol(shout_t* self, unsigned int protocol)
{
    return set_number(self, &shout_t::protocol, protocol, SHOUT_PROTOCOL_ICY, SHOUTERR_UNSUPPORTED);
}

int shout_set_format(shout_t* self, unsigned int format)
{
    // The bound of ~0u lets each number through; whether a format can be used is decided in
    // shout_open and step_response_pending.
    return set_number(self, &shout_t::format, format, ~0u, SHOUTERR_INSANE);
}

int shout_set_public(shout_t* self, unsigned int isPublic)
{
    return set_number(self, &shout_t::public_, isPublic, 1, SHOUTERR_INSANE);
}

int shout_set_nonblocking(shout_t* self, unsigned int nonblocking)
{
    return set_number(self, &shout_t::nonblocking, nonblocking, 1, SHOUTERR_INSANE);
}

int shout_set_queue_limit(shout_t* self, size_t bytes)
{
    int rc = settable(self);
    if (rc != SHOUTERR_SUCCESS) return rc;
    // The limit may not be smaller than the data area of one queue buffer.
    if (bytes < sizeof(shout_buf::data)) return self->error = SHOUTERR_INSANE;
    self->queue_limit = bytes;
    return self->error = SHOUTERR_SUCCESS;
}

// The text getters return the handle's own memory, not a copy. The pointer is good until the
// matching setter stores a new value or shout_free runs, and the caller must not free it.
const char* shout_get_host(shout_t* self) { return self ? self->host : nullptr; }
unsigned short shout_get_port(shout_t* self) { return self ? static_cast<unsigned short>(self->port) : 0; }
const char* shout_get_password(shout_t* self) { return self ? self->password : nullptr; }
const char* shout_get_mount(shout_t* self) { return self ? self->mount : nullptr; }
const char* shout_get_name(shout_t* self) { return self ? self->name : nullptr; }
const char* shout_get_url(shout_t* self) { return self ? self->url : nullptr; }
const char* shout_get_genre(shout_t* self) { return self ? self->genre : nullptr; }
const char* shout_get_agent(shout_t* self) { return self ? self->useragent : nullptr; }
const char* shout_get_user(shout_t* self) { return self ? self->user : nullptr; }
const char* shout_get_description(shout_t* self) { return self ? self->description : nullptr; }
const char* shout_get_dumpfile(shout_t* self) { return self ? self->dumpfile : nullptr; }
const char* shout_get_audio_info(shout_t* self, const char* key) { return self ? util_dict_get(&self->audio_info, key) : nullptr; }
unsigned int shout_get_public(shout_t* self) { return self ? static_cast<unsigned>(self->public_) : 0; }
unsigned int shout_get_format(shout_t* self) { return self ? self->format : 0; }
unsigned int shout_get_protocol(shout_t* self) { return self ? self->protocol : 0; }
unsigned int shout_get_nonblocking(shout_t* self) { return self ? static_cast<unsigned>(self->nonblocking) : 0; }
int shout_get_errno(shout_t* self) { return self ? self->error : SHOUTERR_INSANE; }
uint64_t shout_get_senttime(shout_t* self) { return self ? self->senttime : 0; }

const char* shout_get_response_line(shout_t* self) {
    return self != nullptr ? self->response_line : "";
}

// Describes the last stored error with fixed texts that need no freeing. Some early returns, such
// as shout_open on a handle already in use, hand back a code without storing it, so this text can
// then describe an older call.
const char* shout_get_error(shout_t* self)
{
    if (self == nullptr) return "Invalid shout_t";
    switch (self->error) {
    case SHOUTERR_SUCCESS: return "No error";
    case SHOUTERR_INSANE: return "Nonsensical arguments";
    case SHOUTERR_NOCONNECT: return "Couldn't connect";
    case SHOUTERR_NOLOGIN: return "Login failed";
    case SHOUTERR_SOCKET: return "Socket error";
    case SHOUTERR_MALLOC: return "Out of memory";
    case SHOUTERR_CONNECTED: return "Cannot set parameter while connected";
    case SHOUTERR_UNCONNECTED: return "Not connected";
    case SHOUTERR_UNSUPPORTED: return "This libshout doesn't support the requested option";
    case SHOUTERR_BUSY: return "Socket is busy";
    default: return "Unknown error";
    }
}

// ----- connecting -----------------------------------------------------------------------

int shout_open(shout_t* self)
{
    if (self == nullptr) return SHOUTERR_INSANE;
    if (self->state != SHOUT_STATE_UNCONNECTED) return SHOUTERR_CONNECTED;
    // Host and port have defaults, so in practice this catches a missing password or a port set to
    // 0.
    if (self->host == nullptr || self->password == nullptr || self->port == 0)
        return self->error = SHOUTERR_INSANE;
    if (self->mount == nullptr) {
        int rc = shout_set_mount(self, "");
        if (rc != SHOUTERR_SUCCESS) return rc;
    }
    // Only the HTTP login is allowed for Ogg; the other two protocols are refused before a
    // connection is made.
    if (self->format == SHOUT_FORMAT_OGG && self->protocol != SHOUT_PROTOCOL_HTTP)
        return self->error = SHOUTERR_UNSUPPORTED;
    // Clears the line of an earlier attempt, so that a connect failure does not show an old server
    // answer.
    self->response_line[0] = 0;
    // In non-blocking mode the usual result is busy, with the connect under way; the caller then
    // repeats shout_get_connected until it returns something else.
    return self->error = connect_step(self);
}

// Reports the state and, while a login is pending, also advances it. SHOUTERR_CONNECTED is the
// good result here, even though self->error then holds success.
int shout_get_connected(shout_t* self)
{
    if (self == nullptr) return SHOUTERR_INSANE;
    if (self->state == SHOUT_STATE_CONNECTED) return SHOUTERR_CONNECTED;
    if (self->state == SHOUT_STATE_UNCONNECTED) return SHOUTERR_UNCONNECTED;
    int rc = connect_step(self);
    self->error = rc;
    return rc == SHOUTERR_SUCCESS ? SHOUTERR_CONNECTED : rc;
}

// Ends the connection from whichever state it has reached, a pending login included. Settings are
// kept, so the handle can be opened again, while bytes still in the queues are discarded.
int shout_close(shout_t* self)
{
    if (self == nullptr) return SHOUTERR_INSANE;
    if (self->state == SHOUT_STATE_UNCONNECTED) return SHOUTERR_UNCONNECTED;
    // The close handler runs while the socket is still open, and only for a login that was
    // completed.
    if (self->state == SHOUT_STATE_CONNECTED && self->close != nullptr) self->close(self);
    self->send = nullptr;
    self->close = nullptr;
    sock_close(self->socket);
    self->socket = -1;
    self->state = SHOUT_STATE_UNCONNECTED;
    self->starttime = 0;
    self->senttime = 0;
    queue_free(&self->rqueue);
    queue_free(&self->wqueue);
    self->addresses.clear();
    return self->error = SHOUTERR_SUCCESS;
}

int shout_peer_gone(shout_t* self)
{
    // A handle that is not connected also counts as gone.
    if (self == nullptr || self->state != SHOUT_STATE_CONNECTED) return 1;
    return sock_peer_gone(self->socket);
}

// ----- sending --------------------------------------------------------------------------

int shout_send(shout_t* self, const unsigned char* data, size_t length)
{
    if (self == nullptr) return SHOUTERR_INSANE;
    if (self->state != SHOUT_STATE_CONNECTED) return self->error = SHOUTERR_UNCONNECTED;
    // The stream clock starts with the first send after connecting, and shout_delay measures from
    // here. shout_close sets it back to 0.
    if (self->starttime == 0) self->starttime = timing_get_time();
    // A call without data only pushes out the backlog, and returns busy if some of it remains.
    if (data == nullptr || length == 0) return send_queue(self);
    return self->send(self, data, length);
}

// Writes directly when nothing is waiting and otherwise queues behind the backlog, so bytes keep
// their order. Returns the number of bytes taken over, sent or queued, or a negative error code.
ssize_t shout_send_raw(shout_t* self, const unsigned char* data, size_t length)
{
    if (self == nullptr) return SHOUTERR_INSANE;
    if (self->state != SHOUT_STATE_CONNECTED) return SHOUTERR_UNCONNECTED;
    self->error = SHOUTERR_SUCCESS;
    if (data == nullptr) length = 0;
    // Before a backlog grows past its limit, whatever the socket takes now goes first.
    if (length > 0 && self->wqueue.len > 0 && self->wqueue.len + length > self->queue_limit) {
        // With a limit of 10000, 6000 bytes waiting and 5000 new ones, the sum of 11000 triggers
        // this flush. If the socket takes 2000, the new data fits at 9000; if it takes 500, the
        // sum is still 10500 and the call ends as busy.
        int rc = send_queue(self);
        // Busy is not an error here: what is left in the queue is measured against the limit
        // below.
        if (rc != SHOUTERR_SUCCESS && rc != SHOUTERR_BUSY) return rc;
    }
    if (self->wqueue.len == 0 && length > 0) {
        ssize_t n = try_write(self, data, length);
        if (n < 0) return self->error;
        if (static_cast<size_t>(n) == length) return static_cast<ssize_t>(length);
        data += n;
        length -= static_cast<size_t>(n);
        if (length > self->queue_limit) return self->error = SHOUTERR_BUSY;
        self->error = queue_data(&self->wqueue, data, length);
        // length was reduced by n above, so the sum is the original count: of 1000 bytes, 300
        // written and 700 queued return 1000.
        return self->error != SHOUTERR_SUCCESS ? self->error : static_cast<ssize_t>(length + n);
    }
    // None of the new data has been taken at this point, so the caller can repeat the same call
    // later.
    if (self->wqueue.len + length > self->queue_limit) return self->error = SHOUTERR_BUSY;
    self->error = queue_data(&self->wqueue, data, length);
    if (self->error != SHOUTERR_SUCCESS) return self->error;
    if (self->wqueue.len > 0) {
        int rc = send_queue(self);
        // Busy is returned only to a call without data. New data is already in the queue and
        // counts as accepted, even if the socket takes nothing now.
        if ((rc != SHOUTERR_SUCCESS && rc != SHOUTERR_BUSY) || (rc != SHOUTERR_SUCCESS && length == 0)) return rc;
    }
    return static_cast<ssize_t>(length);
}

ssize_t shout_queuelen(shout_t* self)
{
    return self ? static_cast<ssize_t>(self->wqueue.len) : -1;
}

// Tells how far the sent audio is ahead of the clock; a negative result means the sender is late.
// Before the first send it is 0.
int shout_delay(shout_t* self)
{
    if (self == nullptr || self->starttime == 0) return 0;
    // senttime is divided by 1000 to match the clock's unit. With a start of 5000 and a senttime
    // of 2000000, the data is due at 7000, so at 6400 the delay is 600. Signed arithmetic allows a
    // late sender to give a negative value.
    int64_t due = static_cast<int64_t>(self->starttime + self->senttime / 1000);
    return static_cast<int>(due - static_cast<int64_t>(timing_get_time()));
}

void shout_sync(shout_t* self)
{
    int delay = shout_delay(self);
    // A late sender does not wait, which lets it catch up.
    if (delay > 0) timing_sleep(static_cast<uint64_t>(delay));
}

// ----- metadata -------------------------------------------------------------------------

shout_metadata_t* shout_metadata_new() { return new (std::nothrow) util_dict(); }

void shout_metadata_free(shout_metadata_t* meta) { delete meta; }

int shout_metadata_add(shout_metadata_t* meta, const char* key, const char* value)
{
    if (meta == nullptr || key == nullptr) return SHOUTERR_INSANE;
    return util_dict_set(meta, key, value) == 0 ? SHOUTERR_SUCCESS : SHOUTERR_MALLOC;
}

// Sends one metadata update as a GET request in the form the protocol expects. It needs host,
// password and mount but no open stream, and leaves self->error, the state and the queues alone.
int shout_set_metadata(shout_t* self, shout_metadata_t* meta)
{
    if (self == nullptr || meta == nullptr) return SHOUTERR_INSANE;
    if (self->host == nullptr || self->password == nullptr || self->mount == nullptr) return SHOUTERR_INSANE;
    std::string fields = util_dict_urlencode(meta, '&');
    std::string agent = or_default(self->useragent, "");
    // Password and mount become query values, so they are encoded to keep characters such as &
    // from ending the value early.
    std::string pass = util_url_encode(self->password);
    std::string mount = util_url_encode(self->mount);
    std::string request;
    switch (self->protocol) {
    case SHOUT_PROTOCOL_ICY:
        request = "GET /admin.cgi?mode=updinfo&pass=" + pass + "&" + fields + " HTTP/1.0\r\nUser-Agent: " +
                  agent + " (Mozilla compatible)\r\n\r\n";
        break;
    case SHOUT_PROTOCOL_XAUDIOCAST:
        request = "GET /admin.cgi?mode=updinfo&pass=" + pass + "&mount=" + mount + "&" + fields +
                  " HTTP/1.0\r\nUser-Agent: " + agent + "\r\n\r\n";
        break;
    case SHOUT_PROTOCOL_HTTP:
        request = "GET /admin/metadata?mode=updinfo&mount=" + mount + "&" + fields + " HTTP/1.0\r\nUser-Agent: " +
                  agent + "\r\n" + (self->user != nullptr ? basic_authorization(self) : std::string()) + "\r\n";
        break;
    default: return SHOUTERR_UNSUPPORTED;
    }
    // A connection of its own, to the configured port (not the ICY port plus one).
    int sock = sock_connect_timed(self->host, self->port, kMetadataTimeoutMs);
    if (sock < 0) return SHOUTERR_NOCONNECT;
    // The answer is not read, so success means that the request was written, not that the server
    // accepted the update.
    bool written = write_all(sock, request);
    sock_close(sock);
    return written ? SHOUTERR_SUCCESS : SHOUTERR_SOCKET;
}

int shout_version(int* major, int* minor, int* patch)
{
    if (major != nullptr) *major = 1;
    if (minor != nullptr) *minor = 0;
    if (patch != nullptr) *patch = 0;
    return 1;
}
