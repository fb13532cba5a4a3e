// The source connection to an Icecast or SHOUTcast server: settings, the three source logins
// (Icecast 2 over HTTP, the older Icecast "x-audiocast" login, the SHOUTcast ICY login), a
// non-blocking connect and login state machine, a bounded write queue, metadata updates and
// error texts. C-style functions taking the connection first; results are the codes below.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

enum {
    SHOUTERR_SUCCESS = 0,
    SHOUTERR_INSANE = -1,        // nonsensical arguments
    SHOUTERR_NOCONNECT = -2,     // no connection
    SHOUTERR_NOLOGIN = -3,       // login refused
    SHOUTERR_SOCKET = -4,        // socket error
    SHOUTERR_MALLOC = -5,        // out of memory
    SHOUTERR_METADATA = -6,
    SHOUTERR_CONNECTED = -7,     // settings refused while connected; "connected" answer
    SHOUTERR_UNCONNECTED = -8,   // not connected
    SHOUTERR_UNSUPPORTED = -9,   // unsupported option
    SHOUTERR_BUSY = -10,         // would block: try again (or, from a send, the backlog is full)
};

enum { SHOUT_FORMAT_OGG = 0, SHOUT_FORMAT_MPEG = 1, SHOUT_FORMAT_AAC = 2 };
enum { SHOUT_PROTOCOL_HTTP = 0, SHOUT_PROTOCOL_XAUDIOCAST = 1, SHOUT_PROTOCOL_ICY = 2 };

// The write queue never holds more than this unless told otherwise (shout_set_queue_limit).
enum { SHOUT_DEFAULT_QUEUE_LIMIT = 256 * 1024 };
// Room for the first line of a login's answer, its terminating zero included.
enum { SHOUT_RESPONSE_LINE_SIZE = 128 };

struct shout_t;
struct util_dict;
typedef util_dict shout_metadata_t;

void shout_init();
void shout_shutdown();

shout_t* shout_new();
void shout_free(shout_t* self);

// Texts are copied. Texts that go into a request line (everything except the host) may not
// hold control characters (CR, LF, ...): those are refused with SHOUTERR_INSANE, as is a
// space in the mount.
int shout_set_host(shout_t* self, const char* host);
int shout_set_password(shout_t* self, const char* password);
int shout_set_mount(shout_t* self, const char* mount);   // "/" is put in front when missing
int shout_set_name(shout_t* self, const char* name);
int shout_set_url(shout_t* self, const char* url);
int shout_set_genre(shout_t* self, const char* genre);
int shout_set_agent(shout_t* self, const char* agent);
int shout_set_user(shout_t* self, const char* user);
int shout_set_description(shout_t* self, const char* description);
int shout_set_dumpfile(shout_t* self, const char* dumpfile);
int shout_set_audio_info(shout_t* self, const char* key, const char* value);
int shout_set_port(shout_t* self, unsigned short port);
int shout_set_protocol(shout_t* self, unsigned int protocol);
int shout_set_format(shout_t* self, unsigned int format);
int shout_set_public(shout_t* self, unsigned int isPublic);
int shout_set_nonblocking(shout_t* self, unsigned int nonblocking);
// Most bytes the write queue may hold (at least 4096); a send that would exceed it is refused
// with SHOUTERR_BUSY and its bytes are dropped, so the stream is broken from then on.
int shout_set_queue_limit(shout_t* self, size_t bytes);

const char* shout_get_host(shout_t* self);
unsigned short shout_get_port(shout_t* self);
const char* shout_get_password(shout_t* self);
const char* shout_get_mount(shout_t* self);
const char* shout_get_name(shout_t* self);
const char* shout_get_url(shout_t* self);
const char* shout_get_genre(shout_t* self);
const char* shout_get_agent(shout_t* self);
const char* shout_get_user(shout_t* self);
const char* shout_get_description(shout_t* self);
const char* shout_get_dumpfile(shout_t* self);
const char* shout_get_audio_info(shout_t* self, const char* key);
unsigned int shout_get_public(shout_t* self);
unsigned int shout_get_format(shout_t* self);
unsigned int shout_get_protocol(shout_t* self);
unsigned int shout_get_nonblocking(shout_t* self);
int shout_get_errno(shout_t* self);
const char* shout_get_error(shout_t* self);
// The first line of the server's answer to the last login ("HTTP/1.0 401 Unauthorized"), with
// control characters as blanks and cut at a whole UTF-8 character; empty before an answer came
// and for a null connection. It stays after shout_close, until the next shout_open.
const char* shout_get_response_line(shout_t* self);
// Microseconds of media sent so far (whole frames).
uint64_t shout_get_senttime(shout_t* self);

int shout_open(shout_t* self);
// -7 when connected; otherwise one more step of the login (-10 while it is under way).
int shout_get_connected(shout_t* self);
int shout_close(shout_t* self);

int shout_send(shout_t* self, const unsigned char* data, size_t length);
ssize_t shout_send_raw(shout_t* self, const unsigned char* data, size_t length);
ssize_t shout_queuelen(shout_t* self);
int shout_delay(shout_t* self);
void shout_sync(shout_t* self);
// 0 while the server keeps the connection, 1 when it closed or reset it (checked without
// waiting; anything the server sent is dropped). Safe beside a running send.
int shout_peer_gone(shout_t* self);

shout_metadata_t* shout_metadata_new();
void shout_metadata_free(shout_metadata_t* meta);
int shout_metadata_add(shout_metadata_t* meta, const char* key, const char* value);
int shout_set_metadata(shout_t* self, shout_metadata_t* meta);

int shout_version(int* major, int* minor, int* patch);
