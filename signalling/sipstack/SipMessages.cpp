// Building requests and answers: Via, Contact, tags, Call-ID and the in-dialog headers.
#include <arpa/inet.h>

#include <cstring>

#include "SipCore.h"
#include "SipUtil.h"

namespace sipstack {

namespace {

std::string hostForUri(const std::string& ip) {
    return ip.find(':') != std::string::npos ? "[" + ip + "]" : ip;
}

void setTag(osip_from_t* header, const std::string& tag) {
    if (!header) return;
    for (int i = 0; i < osip_list_size(&header->gen_params);) {
        auto* p = static_cast<osip_generic_param_t*>(osip_list_get(&header->gen_params, i));
        if (p && p->gname && strcasecmp(p->gname, "tag") == 0) {
            osip_list_remove(&header->gen_params, i);
            osip_generic_param_free(p);
        } else {
            ++i;
        }
    }
    if (!tag.empty()) osip_from_set_tag(header, osip_strdup(tag.c_str()));
}

// Texts that go into headers may not carry line breaks or NULs of their own: a station text
// from outside must not be able to add headers to our requests.
bool unsafeText(const char* text) {
    return text && strpbrk(text, "\r\n") != nullptr;
}

bool uriHasLr(osip_uri_t* url) {
    osip_uri_param_t* lr = nullptr;
    return url && osip_uri_uparam_get_byname(url, const_cast<char*>("lr"), &lr) == 0 && lr;
}

}  // namespace

std::string SipCore::newTag() {
    return randomToken(8);
}

std::string SipCore::newBranch() {
    return "z9hG4bK" + randomToken(10);
}

bool SipCore::requestDestination(osip_message_t* request, Peer& out) {
    osip_uri_t* target = request->req_uri;
    osip_route_t* route = nullptr;
    if (osip_message_get_route(request, 0, &route) >= 0 && route && route->url) target = route->url;
    (void)uriHasLr;
    if (!target || !target->host) return false;
    int port = target->port ? atoi(target->port) : 5060;
    return resolve(target->host, port, out);
}

std::string SipCore::viaFor(const Peer& dest) {
    std::string ip = bindAddr_;
    if (ip.empty()) {
        std::string saved = masqueradeHost;
        masqueradeHost.clear();
        ip = localIpFor(dest);
        masqueradeHost = saved;
    }
    return "SIP/2.0/" + transportName() + " " + hostForUri(ip) + ":" + std::to_string(port_) +
           ";rport;branch=" + newBranch();
}

std::string SipCore::contactFor(const Peer& dest, const char* user) {
    std::string host = localIpFor(dest);
    int port = masqueradePort > 0 ? masqueradePort : port_;
    std::string c;
    if (!contactDisplayName.empty()) c = contactDisplayName + " ";
    c += "<sip:";
    if (user && *user) c += std::string(user) + "@";
    c += hostForUri(host) + ":" + std::to_string(port);
    if (tcp_) c += ";transport=tcp";
    c += ">";
    return c;
}

void SipCore::renewVia(osip_message_t* request, const Peer& dest) {
    while (osip_list_size(&request->vias) > 0) {
        auto* via = static_cast<osip_via_t*>(osip_list_get(&request->vias, 0));
        osip_list_remove(&request->vias, 0);
        osip_via_free(via);
    }
    osip_message_set_via(request, viaFor(dest).c_str());
    osip_message_force_update(request);
}

void SipCore::addContactIfMissing(osip_message_t* msg, const Peer& dest, const char* user) {
    if (osip_list_size(&msg->contacts) > 0) return;
    osip_message_set_contact(msg, contactFor(dest, user).c_str());
}

int SipCore::buildRequest(osip_message_t** out, const char* method, const char* to, const char* from,
                          const char* route) {
    if (!out) return OSIP_BADPARAMETER;
    *out = nullptr;
    if (!to || !from || !*to || !*from || unsafeText(to) || unsafeText(from) || unsafeText(route))
        return OSIP_BADPARAMETER;
    osip_message_t* m = nullptr;
    if (osip_message_init(&m) != 0) return OSIP_NOMEM;
    osip_message_set_method(m, osip_strdup(method));
    osip_message_set_version(m, osip_strdup("SIP/2.0"));
    osip_message_set_status_code(m, 0);
    if (osip_message_set_to(m, to) != 0 || !m->to || !m->to->url || !m->to->url->host ||
        osip_message_set_from(m, from) != 0 || !m->from || !m->from->url || !m->from->url->host) {
        osip_message_free(m);
        return OSIP_BADPARAMETER;
    }
    setTag(m->to, "");
    setTag(m->from, newTag());
    osip_uri_t* uri = nullptr;
    if (osip_uri_clone(m->to->url, &uri) != 0) {
        osip_message_free(m);
        return OSIP_BADPARAMETER;
    }
    osip_message_set_uri(m, uri);
    if (route && *route && osip_message_set_route(m, route) != 0) {
        osip_message_free(m);
        return OSIP_BADPARAMETER;
    }
    osip_message_set_call_id(m, randomToken(12).c_str());
    osip_message_set_cseq(m, (std::string(strcmp(method, "INVITE") == 0 ? "20 " : "1 ") + method).c_str());
    osip_message_set_max_forwards(m, "70");
    Peer dest;
    if (!requestDestination(m, dest)) {
        // Unresolvable now; the Via names the any-route address and sending fails later.
        dest = Peer();
        dest.addr.ss_family = static_cast<sa_family_t>(family_);
    }
    osip_message_set_via(m, viaFor(dest).c_str());
    if (!userAgent.empty()) osip_message_set_user_agent(m, userAgent.c_str());
    *out = m;
    return OSIP_SUCCESS;
}

osip_message_t* SipCore::buildResponse(osip_message_t* req, int status, const std::string& localTag) {
    osip_message_t* r = nullptr;
    if (!req || osip_message_init(&r) != 0) return nullptr;
    osip_message_set_status_code(r, status);
    const char* reason = osip_message_get_reason(status);
    osip_message_set_reason_phrase(r, osip_strdup(reason ? reason : "Unknown"));
    osip_message_set_version(r, osip_strdup("SIP/2.0"));
    osip_list_clone(&req->vias, &r->vias, reinterpret_cast<int (*)(void*, void**)>(&osip_via_clone));
    osip_from_clone(req->from, &r->from);
    osip_to_clone(req->to, &r->to);
    if (status > 100 && tagOf(r->to).empty() && !localTag.empty()) setTag(r->to, localTag);
    osip_call_id_clone(req->call_id, &r->call_id);
    osip_cseq_clone(req->cseq, &r->cseq);
    if (!userAgent.empty()) osip_message_set_user_agent(r, userAgent.c_str());
    bool dialogForming = MSG_IS_INVITE(req) || MSG_IS_SUBSCRIBE(req);
    if (dialogForming && status > 100 && status < 300) {
        osip_list_clone(&req->record_routes, &r->record_routes,
                        reinterpret_cast<int (*)(void*, void**)>(&osip_record_route_clone));
    }
    if (status == 405 || (MSG_IS_OPTIONS(req) && status == 200)) {
        osip_message_set_allow(r,
                               "INVITE, ACK, BYE, CANCEL, OPTIONS, INFO, UPDATE, NOTIFY, SUBSCRIBE, MESSAGE");
    }
    if (MSG_IS_OPTIONS(req) && status == 200) osip_message_set_accept(r, "application/sdp");
    return r;
}

osip_message_t* SipCore::buildInDialog(Dialog& dlg, const char* method) {
    osip_dialog_t* d = dlg.d;
    if (!d || !d->remote_uri || !d->local_uri || !d->call_id) return nullptr;
    osip_message_t* m = nullptr;
    if (osip_message_init(&m) != 0) return nullptr;
    osip_message_set_method(m, osip_strdup(method));
    osip_message_set_version(m, osip_strdup("SIP/2.0"));
    osip_message_set_status_code(m, 0);
    osip_uri_t* uri = nullptr;
    osip_uri_t* target =
        d->remote_contact_uri && d->remote_contact_uri->url ? d->remote_contact_uri->url : d->remote_uri->url;
    if (!target || osip_uri_clone(target, &uri) != 0) {
        osip_message_free(m);
        return nullptr;
    }
    osip_message_set_uri(m, uri);
    osip_to_clone(d->remote_uri, &m->to);
    setTag(m->to, d->remote_tag ? d->remote_tag : "");
    osip_from_clone(d->local_uri, &m->from);
    setTag(m->from, d->local_tag ? d->local_tag : "");
    osip_message_set_call_id(m, d->call_id);
    int cseq = d->local_cseq;
    if (strcmp(method, "ACK") != 0 && strcmp(method, "CANCEL") != 0) cseq = ++d->local_cseq;
    osip_message_set_cseq(m, (std::to_string(cseq) + " " + method).c_str());
    for (int i = 0; i < osip_list_size(&d->route_set); ++i) {
        auto* rr = static_cast<osip_route_t*>(osip_list_get(&d->route_set, i));
        osip_route_t* copy = nullptr;
        if (rr && osip_route_clone(rr, &copy) == 0) osip_list_add(&m->routes, copy, -1);
    }
    osip_message_set_max_forwards(m, "70");
    Peer dest;
    if (!requestDestination(m, dest)) dest.addr.ss_family = static_cast<sa_family_t>(family_);
    osip_message_set_via(m, viaFor(dest).c_str());
    if (!userAgent.empty()) osip_message_set_user_agent(m, userAgent.c_str());
    if (strcmp(method, "INVITE") == 0 || strcmp(method, "SUBSCRIBE") == 0 || strcmp(method, "NOTIFY") == 0 ||
        strcmp(method, "UPDATE") == 0 || strcmp(method, "REFER") == 0) {
        const char* user = d->local_uri->url ? d->local_uri->url->username : nullptr;
        addContactIfMissing(m, dest, user);
    }
    return m;
}

// The ACK of a failure answer belongs to the INVITE's transaction (RFC 3261 17.1.1.3): the
// INVITE's Request-URI, Call-ID, From, CSeq number, top Via and Route, the answer's To, and
// Max-Forwards like every request. oSIP2 builds it without Max-Forwards, which strict peers
// answer with 400 while they keep repeating their failure answer.
void SipCore::completeFailureAck(osip_transaction_t* tr, osip_message_t* ack) {
    osip_message_t* invite = tr ? tr->orig_request : nullptr;
    if (!invite || !invite->req_uri || !invite->cseq || !invite->cseq->number) return;
    osip_uri_t* uri = nullptr;
    if (osip_uri_clone(invite->req_uri, &uri) == 0) {
        osip_uri_free(ack->req_uri);
        ack->req_uri = uri;
    }
    osip_from_t* from = nullptr;
    if (invite->from && osip_from_clone(invite->from, &from) == 0) {
        osip_from_free(ack->from);
        ack->from = from;
    }
    osip_call_id_t* callId = nullptr;
    if (invite->call_id && osip_call_id_clone(invite->call_id, &callId) == 0) {
        osip_call_id_free(ack->call_id);
        ack->call_id = callId;
    }
    osip_to_t* to = nullptr;
    if (tr->last_response && tr->last_response->to && osip_to_clone(tr->last_response->to, &to) == 0) {
        osip_to_free(ack->to);
        ack->to = to;
    }
    osip_cseq_free(ack->cseq);
    ack->cseq = nullptr;
    osip_message_set_cseq(ack, (std::string(invite->cseq->number) + " ACK").c_str());
    osip_list_special_free(&ack->vias, reinterpret_cast<void (*)(void*)>(&osip_via_free));
    osip_via_t* topVia = nullptr;
    auto* inviteVia = static_cast<osip_via_t*>(osip_list_get(&invite->vias, 0));
    if (inviteVia && osip_via_clone(inviteVia, &topVia) == 0) osip_list_add(&ack->vias, topVia, 0);
    osip_list_special_free(&ack->routes, reinterpret_cast<void (*)(void*)>(&osip_route_free));
    osip_list_clone(&invite->routes, &ack->routes,
                    reinterpret_cast<int (*)(void*, void**)>(&osip_route_clone));
    osip_header_t* maxForwards = nullptr;
    if (osip_message_get_max_forwards(ack, 0, &maxForwards) < 0 || !maxForwards)
        osip_message_set_max_forwards(ack, "70");
    osip_message_force_update(ack);
}

}  // namespace sipstack
