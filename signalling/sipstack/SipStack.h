// The SIP user-agent stack the call agent drives: one context per agent, a stack thread that
// runs once a transport listens, an event queue, registrations with digest authentication,
// calls, subscriptions and out-of-dialog requests. Messages are oSIP2 messages, so callers
// add headers and bodies with oSIP2's own setters. The calls are shaped like the classic
// eXosip2 5.0 interface so that the agent reads like any eXosip-based user agent.
//
// Ownership: a message handed to a *_send_* call belongs to the stack from then on, also when
// sending fails. Events come from eXosip_event_wait and are released with eXosip_event_free.
// A context comes from eXosip_malloc, is started by eXosip_init, stopped by eXosip_quit and
// released with osip_free (or eXosip_free, which also quits it).
#pragma once

// oSIP2's transaction header uses time_t and struct timeval without including their headers.
// clang-format off
#include <sys/time.h>
#include <time.h>
#include <osip2/osip.h>
#include <osip2/osip_dialog.h>
#include <osipparser2/osip_message.h>
#include <osipparser2/osip_parser.h>
#include <osipparser2/sdp_message.h>
// clang-format on

struct eXosip_t;

// Event types; the numbers are part of the interface (the agent passes them on as results).
typedef enum eXosip_event_type {
    EXOSIP_REGISTRATION_SUCCESS = 0,
    EXOSIP_REGISTRATION_FAILURE = 1,
    EXOSIP_CALL_INVITE = 2,
    EXOSIP_CALL_REINVITE = 3,
    EXOSIP_CALL_NOANSWER = 4,
    EXOSIP_CALL_PROCEEDING = 5,
    EXOSIP_CALL_RINGING = 6,
    EXOSIP_CALL_ANSWERED = 7,
    EXOSIP_CALL_REDIRECTED = 8,
    EXOSIP_CALL_REQUESTFAILURE = 9,
    EXOSIP_CALL_SERVERFAILURE = 10,
    EXOSIP_CALL_GLOBALFAILURE = 11,
    EXOSIP_CALL_ACK = 12,
    EXOSIP_CALL_CANCELLED = 13,
    EXOSIP_CALL_MESSAGE_NEW = 14,
    EXOSIP_CALL_MESSAGE_PROCEEDING = 15,
    EXOSIP_CALL_MESSAGE_ANSWERED = 16,
    EXOSIP_CALL_MESSAGE_REDIRECTED = 17,
    EXOSIP_CALL_MESSAGE_REQUESTFAILURE = 18,
    EXOSIP_CALL_MESSAGE_SERVERFAILURE = 19,
    EXOSIP_CALL_MESSAGE_GLOBALFAILURE = 20,
    EXOSIP_CALL_CLOSED = 21,
    EXOSIP_CALL_RELEASED = 22,
    EXOSIP_MESSAGE_NEW = 23,
    EXOSIP_MESSAGE_PROCEEDING = 24,
    EXOSIP_MESSAGE_ANSWERED = 25,
    EXOSIP_MESSAGE_REDIRECTED = 26,
    EXOSIP_MESSAGE_REQUESTFAILURE = 27,
    EXOSIP_MESSAGE_SERVERFAILURE = 28,
    EXOSIP_MESSAGE_GLOBALFAILURE = 29,
    EXOSIP_SUBSCRIPTION_NOANSWER = 30,
    EXOSIP_SUBSCRIPTION_PROCEEDING = 31,
    EXOSIP_SUBSCRIPTION_ANSWERED = 32,
    EXOSIP_SUBSCRIPTION_REDIRECTED = 33,
    EXOSIP_SUBSCRIPTION_REQUESTFAILURE = 34,
    EXOSIP_SUBSCRIPTION_SERVERFAILURE = 35,
    EXOSIP_SUBSCRIPTION_GLOBALFAILURE = 36,
    EXOSIP_SUBSCRIPTION_NOTIFY = 37,
    EXOSIP_IN_SUBSCRIPTION_NEW = 38,
    EXOSIP_NOTIFICATION_NOANSWER = 39,
    EXOSIP_NOTIFICATION_PROCEEDING = 40,
    EXOSIP_NOTIFICATION_ANSWERED = 41,
    EXOSIP_NOTIFICATION_REDIRECTED = 42,
    EXOSIP_NOTIFICATION_REQUESTFAILURE = 43,
    EXOSIP_NOTIFICATION_SERVERFAILURE = 44,
    EXOSIP_NOTIFICATION_GLOBALFAILURE = 45,
    EXOSIP_EVENT_COUNT = 46
} eXosip_event_type_t;

// One event. request/response/ack are copies owned by the event. Ids that do not apply are 0;
// every id the stack hands out is positive and unique across kinds, so a transaction id can
// never be mistaken for a dialog id.
typedef struct eXosip_event {
    eXosip_event_type_t type;
    char textinfo[256];
    void* external_reference;
    osip_message_t* request;
    osip_message_t* response;
    osip_message_t* ack;
    int tid;
    int did;
    int rid;
    int cid;
    int sid;
    int nid;
    int ss_status;     // Subscription-State of a NOTIFY (EXOSIP_SUBCRSTATE_*)
    int ss_reason;     // reason of a terminated subscription (DEACTIVATED ...)
    void* stack_link;  // the stack's own link back to its context; not for callers
} eXosip_event_t;

// Options for eXosip_set_option; the value points to an int unless stated.
enum {
    EXOSIP_OPT_UDP_KEEP_ALIVE = 1,  // ms between CRLF keep-alives to registrars, 0 off
    EXOSIP_OPT_UDP_LEARN_PORT = 2,
    EXOSIP_OPT_ENABLE_DNS_CACHE = 3,
    EXOSIP_OPT_ENABLE_IPV6 = 4,
    EXOSIP_OPT_DNS_CAPABILITIES = 5,
    EXOSIP_OPT_SET_DSCP = 6,
    EXOSIP_OPT_ENABLE_OUTBOUND = 7,
    EXOSIP_OPT_SET_DEFAULT_CONTACT_DISPLAYNAME = 8,  // value: const char*
    EXOSIP_OPT_FORCE_CONNECTIONREUSE = 9,
    EXOSIP_OPT_SET_TLS_VERIFY_CERTIFICATE = 10,
    EXOSIP_OPT_ENABLE_REUSE_TCP_PORT = 11,
};

// Subscription-State values and reasons.
enum {
    EXOSIP_SUBCRSTATE_UNKNOWN = 0,
    EXOSIP_SUBCRSTATE_PENDING = 1,
    EXOSIP_SUBCRSTATE_ACTIVE = 2,
    EXOSIP_SUBCRSTATE_TERMINATED = 3,
};
enum {
    DEACTIVATED = 0,
    PROBATION = 1,
    REJECTED = 2,
    TIMEOUT = 3,
    GIVEUP = 4,
    NORESOURCE = 5,
};

// Context life cycle and transport.
struct eXosip_t* eXosip_malloc(void);
int eXosip_init(struct eXosip_t* ctx);
void eXosip_quit(struct eXosip_t* ctx);
void eXosip_free(struct eXosip_t* ctx);  // quits when needed, then releases the context
int eXosip_set_option(struct eXosip_t* ctx, int option, const void* value);
void eXosip_set_user_agent(struct eXosip_t* ctx, const char* userAgent);
void eXosip_masquerade_contact(struct eXosip_t* ctx, const char* publicAddress, int port);
// transport: IPPROTO_UDP or IPPROTO_TCP; family AF_INET or AF_INET6; secure transports are
// not provided and fail. port 0 lets the system choose. Starts the stack thread.
int eXosip_listen_addr(struct eXosip_t* ctx, int transport, const char* addr, int port, int family,
                       int secure);
// The port the context listens on (after eXosip_listen_addr), -1 when none.
int eXosip_get_listen_port(struct eXosip_t* ctx);
int eXosip_guess_localip(struct eXosip_t* ctx, int family, char* address, int size);
int eXosip_lock(struct eXosip_t* ctx);
int eXosip_unlock(struct eXosip_t* ctx);

// Events.
eXosip_event_t* eXosip_event_wait(struct eXosip_t* ctx, int tv_s, int tv_ms);
void eXosip_event_free(eXosip_event_t* event);
void eXosip_automatic_action(struct eXosip_t* ctx);
int eXosip_default_action(struct eXosip_t* ctx, eXosip_event_t* event);

// Credentials used to answer digest challenges (realm null: any realm).
int eXosip_add_authentication_info(struct eXosip_t* ctx, const char* username, const char* userid,
                                   const char* passwd, const char* ha1, const char* realm);
int eXosip_clear_authentication_info(struct eXosip_t* ctx);

// Registrations. build_initial_register returns the registration id (>0) or a negative error.
int eXosip_register_build_initial_register(struct eXosip_t* ctx, const char* from, const char* proxy,
                                           const char* contact, int expires, osip_message_t** reg);
int eXosip_register_build_register(struct eXosip_t* ctx, int rid, int expires, osip_message_t** reg);
int eXosip_register_send_register(struct eXosip_t* ctx, int rid, osip_message_t* reg);
int eXosip_register_remove(struct eXosip_t* ctx, int rid);

// Calls. send_initial_invite returns the call id (>0) or a negative error.
int eXosip_call_build_initial_invite(struct eXosip_t* ctx, osip_message_t** invite, const char* to,
                                     const char* from, const char* route, const char* subject);
int eXosip_call_send_initial_invite(struct eXosip_t* ctx, osip_message_t* invite);
int eXosip_call_build_answer(struct eXosip_t* ctx, int tid, int status, osip_message_t** answer);
int eXosip_call_send_answer(struct eXosip_t* ctx, int tid, int status, osip_message_t* answer);
// The ACK of a 2xx: id is the INVITE's transaction id or the dialog id.
int eXosip_call_build_ack(struct eXosip_t* ctx, int id, osip_message_t** ack);
int eXosip_call_send_ack(struct eXosip_t* ctx, int id, osip_message_t* ack);
int eXosip_call_build_request(struct eXosip_t* ctx, int did, const char* method, osip_message_t** request);
int eXosip_call_send_request(struct eXosip_t* ctx, int did, osip_message_t* request);
int eXosip_call_terminate(struct eXosip_t* ctx, int cid, int did);

// Out-of-dialog requests (OPTIONS, MESSAGE ...): answers to incoming ones, and new ones.
int eXosip_message_build_answer(struct eXosip_t* ctx, int tid, int status, osip_message_t** answer);
int eXosip_message_send_answer(struct eXosip_t* ctx, int tid, int status, osip_message_t* answer);
int eXosip_options_build_answer(struct eXosip_t* ctx, int tid, int status, osip_message_t** answer);
int eXosip_options_send_answer(struct eXosip_t* ctx, int tid, int status, osip_message_t* answer);
int eXosip_options_build_request(struct eXosip_t* ctx, osip_message_t** options, const char* to,
                                 const char* from, const char* route);
int eXosip_options_send_request(struct eXosip_t* ctx, osip_message_t* options);

// SDP of a dialog: a copy the caller frees with sdp_message_free; null when none arrived.
sdp_message_t* eXosip_get_remote_sdp(struct eXosip_t* ctx, int did);
sdp_message_t* eXosip_get_local_sdp(struct eXosip_t* ctx, int did);
// Pointers into the given SDP (not copies).
sdp_connection_t* eXosip_get_audio_connection(sdp_message_t* sdp);
sdp_media_t* eXosip_get_audio_media(sdp_message_t* sdp);

// Outgoing subscriptions. send_initial_request returns the subscription id (>0).
int eXosip_subscription_build_initial_subscribe(struct eXosip_t* ctx, osip_message_t** subscribe,
                                                const char* to, const char* from, const char* route,
                                                const char* event, int expires);
int eXosip_subscription_send_initial_request(struct eXosip_t* ctx, osip_message_t* subscribe);
int eXosip_subscription_build_refresh_request(struct eXosip_t* ctx, int did, osip_message_t** subscribe);
int eXosip_subscription_send_refresh_request(struct eXosip_t* ctx, int did, osip_message_t* subscribe);
int eXosip_subscription_remove(struct eXosip_t* ctx, int did);

// Incoming subscriptions: the answer to a SUBSCRIBE and NOTIFY requests in its dialog.
int eXosip_insubscription_build_answer(struct eXosip_t* ctx, int tid, int status, osip_message_t** answer);
int eXosip_insubscription_send_answer(struct eXosip_t* ctx, int tid, int status, osip_message_t* answer);
int eXosip_insubscription_build_notify(struct eXosip_t* ctx, int did, int subscriptionStatus,
                                       int subscriptionReason, osip_message_t** notify);
int eXosip_insubscription_send_request(struct eXosip_t* ctx, int did, osip_message_t* request);
int eXosip_insubscription_remove(struct eXosip_t* ctx, int did);

// Feeds one received datagram to the stack as if it came from 127.0.0.1:5060 over UDP
// (used by the robustness tests); returns 0 when it was taken up, -1 when dropped.
int eXosip_receive_datagram(struct eXosip_t* ctx, const char* data, int length);
