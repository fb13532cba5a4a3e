// The public calls: each takes the context lock (recursive, so a caller that holds it through
// eXosip_lock may call in) and hands over to the core.
#include <cstring>

#include "SipCore.h"

using sipstack::SipCore;

namespace {

std::shared_ptr<SipCore> coreOf(eXosip_t* ctx) {
    return ctx && ctx->core ? *ctx->core : std::shared_ptr<SipCore>();
}

// Runs fn under the context lock; fallback when the context is not initialised.
template <typename Fn, typename R>
R locked(eXosip_t* ctx, R fallback, Fn fn) {
    std::shared_ptr<SipCore> core = coreOf(ctx);
    if (!core) return fallback;
    std::lock_guard<std::recursive_mutex> guard(core->lock);
    return fn(*core);
}

void freeIfGiven(osip_message_t* msg) {
    if (msg) osip_message_free(msg);
}

}  // namespace

eXosip_t* eXosip_malloc(void) {
    auto* ctx = static_cast<eXosip_t*>(osip_malloc(sizeof(eXosip_t)));
    if (ctx) std::memset(ctx, 0, sizeof *ctx);
    return ctx;
}

int eXosip_init(eXosip_t* ctx) {
    if (!ctx) return OSIP_BADPARAMETER;
    if (ctx->core) eXosip_quit(ctx);
    auto core = std::make_shared<SipCore>();
    core->self = core;
    ctx->core = new std::shared_ptr<SipCore>(core);
    return OSIP_SUCCESS;
}

void eXosip_quit(eXosip_t* ctx) {
    if (!ctx || !ctx->core) return;
    std::shared_ptr<SipCore> core = *ctx->core;
    delete ctx->core;
    ctx->core = nullptr;
    if (core) core->stop();
}

void eXosip_free(eXosip_t* ctx) {
    if (!ctx) return;
    eXosip_quit(ctx);
    osip_free(ctx);
}

int eXosip_set_option(eXosip_t* ctx, int option, const void* value) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) {
        if (!value && option != EXOSIP_OPT_SET_DEFAULT_CONTACT_DISPLAYNAME) return OSIP_BADPARAMETER;
        int v = option == EXOSIP_OPT_SET_DEFAULT_CONTACT_DISPLAYNAME ? 0 : *static_cast<const int*>(value);
        switch (option) {
            case EXOSIP_OPT_UDP_KEEP_ALIVE:
                c.keepAliveMs = v > 0 ? v : 0;
                break;
            case EXOSIP_OPT_ENABLE_IPV6:
                c.ipv6 = v;
                break;
            case EXOSIP_OPT_SET_DSCP:
                c.dscp = v;
                break;
            case EXOSIP_OPT_SET_DEFAULT_CONTACT_DISPLAYNAME: {
                const char* name = static_cast<const char*>(value);
                // A display name ends up in a header: no line breaks, bounded length.
                if (name && (strpbrk(name, "\r\n") || strlen(name) > 255)) return OSIP_BADPARAMETER;
                c.contactDisplayName = name ? name : "";
                break;
            }
            case EXOSIP_OPT_UDP_LEARN_PORT:
            case EXOSIP_OPT_ENABLE_DNS_CACHE:
            case EXOSIP_OPT_DNS_CAPABILITIES:
            case EXOSIP_OPT_ENABLE_OUTBOUND:
            case EXOSIP_OPT_FORCE_CONNECTIONREUSE:
            case EXOSIP_OPT_SET_TLS_VERIFY_CERTIFICATE:
            case EXOSIP_OPT_ENABLE_REUSE_TCP_PORT:
                break;  // accepted; the stack resolves with the system resolver and reuses connections
            default:
                return OSIP_BADPARAMETER;
        }
        return OSIP_SUCCESS;
    });
}

void eXosip_set_user_agent(eXosip_t* ctx, const char* userAgent) {
    locked(ctx, 0, [&](SipCore& c) {
        if (userAgent && !strpbrk(userAgent, "\r\n") && strlen(userAgent) < 256) c.userAgent = userAgent;
        return 0;
    });
}

void eXosip_masquerade_contact(eXosip_t* ctx, const char* publicAddress, int port) {
    locked(ctx, 0, [&](SipCore& c) {
        bool ok = publicAddress && *publicAddress && strlen(publicAddress) < 128 &&
                  !strpbrk(publicAddress, "\r\n <>;\"");
        c.masqueradeHost = ok ? publicAddress : "";
        c.masqueradePort = port > 0 && port < 65536 ? port : 0;
        return 0;
    });
}

int eXosip_listen_addr(eXosip_t* ctx, int transport, const char* addr, int port, int family, int secure) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) {
        return c.listen(transport, addr, port, family, secure) == 0 ? OSIP_SUCCESS : OSIP_UNDEFINED_ERROR;
    });
}

int eXosip_get_listen_port(eXosip_t* ctx) {
    return locked(ctx, -1, [&](SipCore& c) { return c.listenPort(); });
}

int eXosip_guess_localip(eXosip_t* ctx, int family, char* address, int size) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) { return c.guessLocalIp(family, address, size); });
}

int eXosip_lock(eXosip_t* ctx) {
    std::shared_ptr<SipCore> core = coreOf(ctx);
    if (!core) return OSIP_BADPARAMETER;
    core->lock.lock();
    return OSIP_SUCCESS;
}

int eXosip_unlock(eXosip_t* ctx) {
    std::shared_ptr<SipCore> core = coreOf(ctx);
    if (!core) return OSIP_BADPARAMETER;
    core->lock.unlock();
    return OSIP_SUCCESS;
}

eXosip_event_t* eXosip_event_wait(eXosip_t* ctx, int tv_s, int tv_ms) {
    std::shared_ptr<SipCore> core = coreOf(ctx);
    if (!core) return nullptr;
    long ms = static_cast<long>(tv_s < 0 ? 0 : tv_s) * 1000 + (tv_ms < 0 ? 0 : tv_ms);
    if (ms > 3600000) ms = 3600000;
    return core->waitEvent(static_cast<int>(ms));
}

void eXosip_event_free(eXosip_event_t* event) {
    if (!event) return;
    if (event->stack_link) {
        auto* link = static_cast<std::weak_ptr<SipCore>*>(event->stack_link);
        if (std::shared_ptr<SipCore> core = link->lock()) {
            std::lock_guard<std::recursive_mutex> guard(core->lock);
            core->fallbackAnswer(event);
        }
        delete link;
    }
    freeIfGiven(event->request);
    freeIfGiven(event->response);
    freeIfGiven(event->ack);
    osip_free(event);
}

void eXosip_automatic_action(eXosip_t* ctx) {
    locked(ctx, 0, [&](SipCore& c) {
        c.automaticAction();
        return 0;
    });
}

int eXosip_default_action(eXosip_t* ctx, eXosip_event_t* event) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) { return c.defaultAction(event); });
}

int eXosip_add_authentication_info(eXosip_t* ctx, const char* username, const char* userid,
                                   const char* passwd, const char* ha1, const char* realm) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) {
        if (!username || !*username) return OSIP_BADPARAMETER;
        sipstack::Credential cred;
        cred.user = username;
        cred.userid = userid && *userid ? userid : username;
        cred.password = passwd ? passwd : "";
        cred.ha1 = ha1 ? ha1 : "";
        cred.realm = realm ? realm : "";
        for (sipstack::Credential& old : c.credentials) {
            if (old.user == cred.user && old.realm == cred.realm) {
                old = cred;
                return OSIP_SUCCESS;
            }
        }
        c.credentials.push_back(cred);
        return OSIP_SUCCESS;
    });
}

int eXosip_clear_authentication_info(eXosip_t* ctx) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) {
        c.credentials.clear();
        return OSIP_SUCCESS;
    });
}

int eXosip_register_build_initial_register(eXosip_t* ctx, const char* from, const char* proxy,
                                           const char* contact, int expires, osip_message_t** reg) {
    return locked(ctx, OSIP_BADPARAMETER,
                  [&](SipCore& c) { return c.registerBuildInitial(from, proxy, contact, expires, reg); });
}

int eXosip_register_build_register(eXosip_t* ctx, int rid, int expires, osip_message_t** reg) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) { return c.registerBuild(rid, expires, reg); });
}

int eXosip_register_send_register(eXosip_t* ctx, int rid, osip_message_t* reg) {
    int rc = locked(ctx, OSIP_BADPARAMETER - 1000, [&](SipCore& c) { return c.registerSend(rid, reg); });
    if (rc == OSIP_BADPARAMETER - 1000) {
        freeIfGiven(reg);
        rc = OSIP_BADPARAMETER;
    }
    return rc;
}

int eXosip_register_remove(eXosip_t* ctx, int rid) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) { return c.registerRemove(rid); });
}

int eXosip_call_build_initial_invite(eXosip_t* ctx, osip_message_t** invite, const char* to, const char* from,
                                     const char* route, const char* subject) {
    return locked(ctx, OSIP_BADPARAMETER,
                  [&](SipCore& c) { return c.callBuildInitialInvite(invite, to, from, route, subject); });
}

// The send calls own the message: without a context it is released here.
#define VESK_SEND_LOCKED(ctx, msg, expr)                           \
    do {                                                           \
        std::shared_ptr<SipCore> core_ = coreOf(ctx);              \
        if (!core_) {                                              \
            freeIfGiven(msg);                                      \
            return OSIP_BADPARAMETER;                              \
        }                                                          \
        std::lock_guard<std::recursive_mutex> guard_(core_->lock); \
        SipCore& c = *core_;                                       \
        return expr;                                               \
    } while (0)

int eXosip_call_send_initial_invite(eXosip_t* ctx, osip_message_t* invite) {
    VESK_SEND_LOCKED(ctx, invite, c.callSendInitialInvite(invite));
}

int eXosip_call_build_answer(eXosip_t* ctx, int tid, int status, osip_message_t** answer) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) { return c.buildAnswer(tid, status, answer); });
}

int eXosip_call_send_answer(eXosip_t* ctx, int tid, int status, osip_message_t* answer) {
    VESK_SEND_LOCKED(ctx, answer, c.sendAnswer(tid, status, answer));
}

int eXosip_call_build_ack(eXosip_t* ctx, int id, osip_message_t** ack) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) { return c.callBuildAck(id, ack); });
}

int eXosip_call_send_ack(eXosip_t* ctx, int id, osip_message_t* ack) {
    VESK_SEND_LOCKED(ctx, ack, c.callSendAck(id, ack));
}

int eXosip_call_build_request(eXosip_t* ctx, int did, const char* method, osip_message_t** request) {
    return locked(ctx, OSIP_BADPARAMETER,
                  [&](SipCore& c) { return c.callBuildRequest(did, method, request); });
}

int eXosip_call_send_request(eXosip_t* ctx, int did, osip_message_t* request) {
    VESK_SEND_LOCKED(ctx, request, c.callSendRequest(did, request));
}

int eXosip_call_terminate(eXosip_t* ctx, int cid, int did) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) { return c.callTerminate(cid, did); });
}

int eXosip_message_build_answer(eXosip_t* ctx, int tid, int status, osip_message_t** answer) {
    return eXosip_call_build_answer(ctx, tid, status, answer);
}

int eXosip_message_send_answer(eXosip_t* ctx, int tid, int status, osip_message_t* answer) {
    return eXosip_call_send_answer(ctx, tid, status, answer);
}

int eXosip_options_build_answer(eXosip_t* ctx, int tid, int status, osip_message_t** answer) {
    return eXosip_call_build_answer(ctx, tid, status, answer);
}

int eXosip_options_send_answer(eXosip_t* ctx, int tid, int status, osip_message_t* answer) {
    return eXosip_call_send_answer(ctx, tid, status, answer);
}

int eXosip_options_build_request(eXosip_t* ctx, osip_message_t** options, const char* to, const char* from,
                                 const char* route) {
    return locked(ctx, OSIP_BADPARAMETER,
                  [&](SipCore& c) { return c.optionsBuildRequest(options, to, from, route); });
}

int eXosip_options_send_request(eXosip_t* ctx, osip_message_t* options) {
    VESK_SEND_LOCKED(ctx, options, c.messageSendRequest(options));
}

sdp_message_t* eXosip_get_remote_sdp(eXosip_t* ctx, int did) {
    return locked(ctx, static_cast<sdp_message_t*>(nullptr), [&](SipCore& c) { return c.remoteSdp(did); });
}

sdp_message_t* eXosip_get_local_sdp(eXosip_t* ctx, int did) {
    return locked(ctx, static_cast<sdp_message_t*>(nullptr), [&](SipCore& c) { return c.localSdp(did); });
}

sdp_media_t* eXosip_get_audio_media(sdp_message_t* sdp) {
    if (!sdp) return nullptr;
    for (int i = 0; i < osip_list_size(&sdp->m_medias); ++i) {
        auto* m = static_cast<sdp_media_t*>(osip_list_get(&sdp->m_medias, i));
        if (m && m->m_media && strcasecmp(m->m_media, "audio") == 0) return m;
    }
    return nullptr;
}

sdp_connection_t* eXosip_get_audio_connection(sdp_message_t* sdp) {
    sdp_media_t* audio = eXosip_get_audio_media(sdp);
    if (!audio) return nullptr;
    // The medium's own connection line wins over the session's.
    if (osip_list_size(&audio->c_connections) > 0) {
        auto* c = static_cast<sdp_connection_t*>(osip_list_get(&audio->c_connections, 0));
        if (c && c->c_addr) return c;
    }
    return sdp->c_connection && sdp->c_connection->c_addr ? sdp->c_connection : nullptr;
}

int eXosip_subscription_build_initial_subscribe(eXosip_t* ctx, osip_message_t** subscribe, const char* to,
                                                const char* from, const char* route, const char* event,
                                                int expires) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) {
        return c.subscribeBuildInitial(subscribe, to, from, route, event, expires);
    });
}

int eXosip_subscription_send_initial_request(eXosip_t* ctx, osip_message_t* subscribe) {
    VESK_SEND_LOCKED(ctx, subscribe, c.subscribeSendInitial(subscribe));
}

int eXosip_subscription_build_refresh_request(eXosip_t* ctx, int did, osip_message_t** subscribe) {
    return locked(ctx, OSIP_BADPARAMETER,
                  [&](SipCore& c) { return c.subscribeBuildRefresh(did, subscribe); });
}

int eXosip_subscription_send_refresh_request(eXosip_t* ctx, int did, osip_message_t* subscribe) {
    VESK_SEND_LOCKED(ctx, subscribe, c.subscribeSendRefresh(did, subscribe));
}

int eXosip_subscription_remove(eXosip_t* ctx, int did) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) { return c.subscribeRemove(did); });
}

int eXosip_insubscription_build_answer(eXosip_t* ctx, int tid, int status, osip_message_t** answer) {
    return eXosip_call_build_answer(ctx, tid, status, answer);
}

int eXosip_insubscription_send_answer(eXosip_t* ctx, int tid, int status, osip_message_t* answer) {
    return eXosip_call_send_answer(ctx, tid, status, answer);
}

int eXosip_insubscription_build_notify(eXosip_t* ctx, int did, int subscriptionStatus, int subscriptionReason,
                                       osip_message_t** notify) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) {
        return c.inSubscriptionBuildNotify(did, subscriptionStatus, subscriptionReason, notify);
    });
}

int eXosip_insubscription_send_request(eXosip_t* ctx, int did, osip_message_t* request) {
    VESK_SEND_LOCKED(ctx, request, c.inSubscriptionSendRequest(did, request));
}

int eXosip_insubscription_remove(eXosip_t* ctx, int did) {
    return locked(ctx, OSIP_BADPARAMETER, [&](SipCore& c) { return c.inSubscriptionRemove(did); });
}

int eXosip_receive_datagram(eXosip_t* ctx, const char* data, int length) {
    return locked(ctx, -1, [&](SipCore& c) {
        if (!data || length <= 0) return -1;
        sipstack::Peer from;
        auto* sin = reinterpret_cast<sockaddr_in*>(&from.addr);
        sin->sin_family = AF_INET;
        sin->sin_port = htons(5060);
        sin->sin_addr.s_addr = htonl(0x7F000001);
        from.len = sizeof(sockaddr_in);
        return c.receive(data, static_cast<size_t>(length), from);
    });
}
