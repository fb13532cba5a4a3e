// The connection record, shared by the connection core and the frame sender.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shout_dict.h"
#include "shout_net.h"

// One block of a byte queue.
struct shout_buf {
    unsigned char data[4096];
    uint32_t len;     // bytes used
    uint32_t pos;     // bytes already taken from the front
    shout_buf* prev;
    shout_buf* next;
};

struct shout_queue {
    shout_buf* head;
    shout_buf* tail;
    size_t len;       // bytes waiting
};

struct shout_t {
    char* host;
    int port;
    char* password;
    unsigned protocol;
    unsigned format;
    util_dict audio_info;
    char* useragent;
    char* mount;
    char* name;
    char* url;
    char* genre;
    char* description;
    char* dumpfile;
    char* user;
    int public_;
    int socket;
    unsigned state;
    int nonblocking;
    void* format_data;
    int (*send)(shout_t* self, const unsigned char* data, size_t length);
    void (*close)(shout_t* self);
    shout_queue rqueue;
    shout_queue wqueue;
    uint64_t starttime;   // ms of the first send, 0 before it
    uint64_t senttime;    // us of media sent
    int error;
    size_t queue_limit;
    std::vector<SockAddress> addresses;   // resolved server addresses, tried in order
    size_t address_index;
    // The first line of the server's answer to the last login (cleaned for showing), or empty.
    char response_line[SHOUT_RESPONSE_LINE_SIZE];
};

enum {
    SHOUT_STATE_UNCONNECTED = 0,
    SHOUT_STATE_CONNECT_PENDING = 1,
    SHOUT_STATE_REQ_PENDING = 2,
    SHOUT_STATE_RESP_PENDING = 3,
    SHOUT_STATE_CONNECTED = 4,
};
