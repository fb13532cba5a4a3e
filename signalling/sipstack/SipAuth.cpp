// Digest authentication (RFC 2617 as used by RFC 3261): answering a 401/407 challenge once by
// sending the request again with credentials.
#include <openssl/evp.h>

#include <cstring>

#include "SipCore.h"
#include "SipUtil.h"

namespace sipstack {

namespace {

std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr) != 1) return std::string();
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string unquote(const char* s) {
    if (!s) return std::string();
    std::string v = s;
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

// A quoted-string value may not carry a bare quote or line break (header injection).
bool safeQuoted(const std::string& v) {
    return v.find_first_of("\"\r\n\\") == std::string::npos;
}

}  // namespace

// Builds the Authorization (or Proxy-Authorization) value for one challenge; empty when the
// challenge cannot be answered (no credentials, unsupported algorithm or bad values).
static std::string digestAnswer(const std::vector<Credential>& creds, osip_www_authenticate_t* ch,
                                const char* method, const std::string& uri, const std::string& fromUser) {
    if (!ch || !ch->auth_type || strcasecmp(ch->auth_type, "Digest") != 0) return std::string();
    std::string realm = unquote(ch->realm);
    std::string nonce = unquote(ch->nonce);
    std::string algorithm = unquote(ch->algorithm);
    if (nonce.empty() || (!algorithm.empty() && strcasecmp(algorithm.c_str(), "MD5") != 0))
        return std::string();
    // With several accounts, the credentials of the request's own user win; a realm given
    // with the credentials must match the challenge's.
    const Credential* cred = nullptr;
    int best = -1;
    for (const Credential& c : creds) {
        if (!c.realm.empty() && c.realm != realm) continue;
        int score = (c.user == fromUser || c.userid == fromUser ? 2 : 0) + (c.realm.empty() ? 0 : 1);
        if (score > best) {
            best = score;
            cred = &c;
        }
    }
    if (!cred || !safeQuoted(realm) || !safeQuoted(nonce) || !safeQuoted(cred->userid) || !safeQuoted(uri))
        return std::string();
    std::string ha1 =
        !cred->ha1.empty() ? cred->ha1 : md5Hex(cred->userid + ":" + realm + ":" + cred->password);
    std::string ha2 = md5Hex(std::string(method) + ":" + uri);
    std::string qops = unquote(ch->qop_options);
    bool qopAuth = false;
    for (size_t start = 0; start <= qops.size();) {
        size_t comma = qops.find(',', start);
        if (comma == std::string::npos) comma = qops.size();
        std::string token = qops.substr(start, comma - start);
        while (!token.empty() && token.front() == ' ') token.erase(0, 1);
        while (!token.empty() && token.back() == ' ') token.pop_back();
        if (token == "auth") qopAuth = true;
        start = comma + 1;
    }
    std::string out = "Digest username=\"" + cred->userid + "\", realm=\"" + realm + "\", nonce=\"" + nonce +
                      "\", uri=\"" + uri + "\"";
    if (qopAuth) {
        std::string cnonce = randomToken(8);
        std::string nc = "00000001";
        out += ", response=\"" + md5Hex(ha1 + ":" + nonce + ":" + nc + ":" + cnonce + ":auth:" + ha2) + "\"";
        out += ", cnonce=\"" + cnonce + "\", nc=" + nc + ", qop=auth";
    } else {
        out += ", response=\"" + md5Hex(ha1 + ":" + nonce + ":" + ha2) + "\"";
    }
    out += ", algorithm=MD5";
    std::string opaque = unquote(ch->opaque);
    if (!opaque.empty() && safeQuoted(opaque)) out += ", opaque=\"" + opaque + "\"";
    return out;
}

bool SipCore::retryWithCredentials(Tx* tx, osip_message_t* resp) {
    if (!tx || !resp || !tx->tr || !tx->tr->orig_request || credentials.empty()) return false;
    bool stale = false;
    for (int i = 0; i < osip_list_size(&resp->www_authenticates); ++i) {
        auto* ch = static_cast<osip_www_authenticate_t*>(osip_list_get(&resp->www_authenticates, i));
        if (ch && ch->stale && strcasecmp(unquote(ch->stale).c_str(), "true") == 0) stale = true;
    }
    // One retry per challenge: a second challenge means the credentials were refused, unless
    // the server only says that our nonce went stale.
    if (tx->authTries >= (stale ? 2 : 1)) return false;
    osip_message_t* req = nullptr;
    if (osip_message_clone(tx->tr->orig_request, &req) != 0) return false;
    removeCredentials(req);
    char* uriText = nullptr;
    if (osip_uri_to_str(req->req_uri, &uriText) != 0 || !uriText) {
        osip_message_free(req);
        return false;
    }
    std::string uri = uriText;
    osip_free(uriText);
    std::string fromUser =
        req->from && req->from->url && req->from->url->username ? req->from->url->username : "";
    int answered = 0;
    for (int i = 0; i < osip_list_size(&resp->www_authenticates); ++i) {
        auto* ch = static_cast<osip_www_authenticate_t*>(osip_list_get(&resp->www_authenticates, i));
        std::string value = digestAnswer(credentials, ch, req->sip_method, uri, fromUser);
        if (!value.empty() && osip_message_set_authorization(req, value.c_str()) == 0) ++answered;
    }
    for (int i = 0; i < osip_list_size(&resp->proxy_authenticates); ++i) {
        auto* ch = static_cast<osip_www_authenticate_t*>(osip_list_get(&resp->proxy_authenticates, i));
        std::string value = digestAnswer(credentials, ch, req->sip_method, uri, fromUser);
        if (!value.empty() && osip_message_set_proxy_authorization(req, value.c_str()) == 0) ++answered;
    }
    if (!answered) {
        osip_message_free(req);
        return false;
    }
    // The repeated request is a new transaction: new branch, next CSeq.
    int cseq = cseqNumber(req) + 1;
    Dialog* dlg = tx->did ? findDialog(tx->did) : nullptr;
    if (dlg && dlg->d && tx->kind != TxKind::Invite) cseq = ++dlg->d->local_cseq;
    if (dlg && dlg->d && tx->reinvite) cseq = ++dlg->d->local_cseq;
    Registration* reg = nullptr;
    if (tx->kind == TxKind::Register) {
        auto it = regs_.find(tx->owner);
        if (it == regs_.end()) {
            osip_message_free(req);
            return false;
        }
        reg = it->second;
        cseq = ++reg->cseq;
    }
    osip_free(req->cseq->number);
    req->cseq->number = osip_strdup(std::to_string(cseq).c_str());
    Peer dest;
    if (!requestDestination(req, dest)) dest.addr.ss_family = static_cast<sa_family_t>(family_);
    renewVia(req, dest);
    int tries = tx->authTries + 1;
    TxKind kind = tx->kind;
    int owner = tx->owner, did = tx->did;
    bool reinvite = tx->reinvite;
    osip_message_t* copy = nullptr;
    osip_message_clone(req, &copy);
    int next = startClientTx(req, kind, owner, did, tries, reinvite);
    if (next < 0) {
        if (copy) osip_message_free(copy);
        return false;
    }
    if (kind == TxKind::Invite && !reinvite) {
        Call* c = findCall(owner);
        if (c) {
            c->inviteTid = next;
            if (c->invite) osip_message_free(c->invite);
            c->invite = copy;
            copy = nullptr;
        }
    } else if (kind == TxKind::Register && reg) {
        reg->pendingTid = next;
    } else if (kind == TxKind::Subscribe) {
        auto it = subs_.find(owner);
        if (it != subs_.end()) it->second->pendingTid = next;
    }
    if (copy) osip_message_free(copy);
    return true;
}

}  // namespace sipstack
