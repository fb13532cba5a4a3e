// The SIP agent's set-up: accounts and domains from the set-up record, the stack's options and
// listening transport, the contact address with the STUN NAT check, the call target and
// registration.
#include "nacip.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "StunClient.h"
#include "naciptext.h"

namespace {

const char kDefaultUserAgent[] = "VeskLive/Mar 15 2023";
const char kRegisterAllow[] = "INVITE, OPTIONS, ACK, BYE, CANCEL, INFO, NOTIFY, MESSSAGE, UPDATE";

// Reads the decimal port after a colon; 0 when it is not a port.
int PortAfter(const char* text)
{
    char* end = nullptr;
    long v = strtol(text, &end, 10);
    return end != text && v > 0 && v < 65536 ? static_cast<int>(v) : 0;
}

// Cuts "[v6]:port" or "host:port" in place; returns the port (0 when none) and whether the
// text was a bracketed IPv6 address.
int CutPort(char* text, bool* ipv6)
{
    *ipv6 = false;
    if (text[0] == '[') {
        char* close = strchr(text + 1, ']');
        if (close == nullptr)
            return 0;
        *ipv6 = true;
        int port = close[1] == ':' ? PortAfter(close + 2) : 0;
        size_t len = static_cast<size_t>(close - text - 1);
        memmove(text, text + 1, len);
        text[len] = 0;
        return port;
    }
    char* colon = strrchr(text, ':');
    if (colon == nullptr)
        return 0;
    int port = PortAfter(colon + 1);
    *colon = 0;
    return port;
}

}  // namespace

int isipv4addr(const char* text)
{
    if (text == nullptr)
        return 0;
    int dots = 0;
    for (const char* p = text; *p != 0; ++p) {
        if (*p == '.') {
            if (++dots > 3)
                return 0;
        } else if (!isdigit(static_cast<unsigned char>(*p))) {
            return 0;
        }
    }
    return dots == 3 ? 1 : 0;
}

int is_public_address(const char* text)
{
    if (text == nullptr)
        return 1;
    if (strncmp(text, "192.168", 7) == 0 || strncmp(text, "169.254", 7) == 0 || strncmp(text, "10.", 3) == 0)
        return 0;
    if (strncmp(text, "172.", 4) == 0) {
        int second = atoi(text + 4);
        const char* dot = strchr(text + 4, '.');
        if (dot != nullptr && second >= 16 && second <= 31)
            return 0;
    }
    return 1;
}

NACIP::NACIP(initlive* s)
    : setup(s), accountCount(0), accounts(nullptr), extraIdentities(nullptr), sipPort(5060), callId(-1),
      dialogId(-1), transactionId(-1), inCall(0), ringing(false), started(0), registrationState(0),
      contactNames(nullptr), ownPresence(PRESENCE_OFFLINE), subscriptionLifetime(300), family(AF_INET),
      optTransport(IPPROTO_UDP), optSecure(0), optIpv6(0), opt2(0), answerMode(2), optDscp(0), optDns(0),
      optSessionExpires(0), optDnsCache(1), optReinvite(1), optClearmode(0), callBackLastCaller(0),
      registrationLifetime(600), fidFlag(false), ctx(nullptr), natChecked(0), portGiven(0),
      payloadTypeInUse(-1), remoteRedundantCount(0), sipMapped(false)
{
    userAgent[0] = sipDomain[0] = sipServerUser[0] = stunServer[0] = 0;
    fromText[0] = callTarget[0] = sdp[0] = 0;
    contactAddress[0] = bindAddress4[0] = bindAddress6[0] = 0;
    lastRemoteName[0] = lastRemoteUser[0] = quotedDisplayName[0] = remoteAddress[0] = 0;
    memset(localPorts, 0, sizeof localPorts);
    memset(remotePorts, 0, sizeof remotePorts);
    memset(farMedia, 0, sizeof farMedia);
    farMedia[0].payloadType = -1;
    farSendMedia[0].payloadType = -1;
    memset(&sendFormat, 0, sizeof sendFormat);
    memset(&receiveFormat, 0, sizeof receiveFormat);
    sendFormat.payloadType = receiveFormat.payloadType = -1;
    for (auto& p : jitterProfiles)
        p[0] = -1, p[1] = p[2] = 0;
    SetUpAccounts();
}

NACIP::~NACIP()
{
    if (ctx != nullptr)
        eXosip_free(ctx);  // quits a started stack
    ctx = nullptr;
    for (int i = 0; i < accountCount; ++i)
        free(accounts[i].identityText);
    delete[] accounts;
    SetSubscriptionNames(nullptr, nullptr);
}

void NACIP::SetUpAccounts()
{
    if (setup == nullptr)
        return;
    int extra = setup->extraIdentityCount > 0 && setup->extraIdentities != nullptr ? setup->extraIdentityCount : 0;
    accountCount = extra + 1;
    accounts = new NacipAccount[accountCount]();
    extraIdentities = setup->extraIdentities;
    for (int i = 1; i < accountCount; ++i) {
        NacipAccount& a = accounts[i];
        const char* text = extraIdentities[i - 1] != nullptr ? extraIdentities[i - 1] : "";
        a.identityText = strdup(text);
        // identity name, server, display name, user, password
        char* fields[5] = {};
        char* p = a.identityText;
        for (int f = 0; f < 5 && p != nullptr; ++f) {
            fields[f] = p;
            char* comma = f < 4 ? strchr(p, ',') : nullptr;
            if (comma != nullptr)
                *comma = 0;
            p = comma != nullptr ? comma + 1 : nullptr;
        }
        static char empty[1] = "";
        a.server = fields[1] != nullptr ? fields[1] : empty;
        a.identityUser = fields[3] != nullptr ? fields[3] : empty;
        a.identityPassword = fields[4] != nullptr ? fields[4] : empty;
    }

    if (setup->localAddress != nullptr && memcmp(setup->localAddress, "0.0.0.0", 8) != 0)
        CopyText(bindAddress4, sizeof bindAddress4, setup->localAddress);
    CopyText(contactAddress, sizeof contactAddress, bindAddress4);
    if (setup->localAddress6 != nullptr)
        CopyText(bindAddress6, sizeof bindAddress6, setup->localAddress6);

    const char* name = setup->displayName != nullptr && setup->displayName[0] != 0 ? setup->displayName
                       : setup->stationNameText != nullptr && setup->stationNameText[0] != 0 ? setup->stationNameText
                                                                                              : nullptr;
    if (name != nullptr)
        QuoteDisplayName(quotedDisplayName, sizeof quotedDisplayName, name);

    ctx = eXosip_malloc();
    if (ctx == nullptr)
        NacipTrace("Can not allocate ctx");
    localPorts[0] = 5004;

    char server[256] = "";
    if (setup->server != nullptr)
        CopyText(server, sizeof server, setup->server);
    if (server[0] == 0) {
        NacipTrace("Please setup\nserver first.");
        return;
    }
    BuildAccountTexts();

    for (int i = 1; i < accountCount; ++i) {
        NacipAccount& a = accounts[i];
        CopyText(a.user, sizeof a.user, a.identityUser);
        char* at = strchr(a.user, '@');
        if (at != nullptr) {
            *at = 0;
            CopyText(a.domain, sizeof a.domain, at + 1);
        }
        // The server field's port belongs to this account only.
        bool ipv6 = false;
        a.port = CutPort(a.server, &ipv6);
        if (a.domain[0] == 0)
            CopyText(a.domain, sizeof a.domain, a.server);
        CopyText(a.password, sizeof a.password, a.identityPassword);
    }

    if (setup->stunServer != nullptr && setup->protocol != PROTO_SC_SIP)
        CopyText(stunServer, sizeof stunServer, setup->stunServer);

    if (setup->userAgent != nullptr)
        CopyText(userAgent, sizeof userAgent, setup->userAgent);
    else
        CopyText(userAgent, sizeof userAgent, kDefaultUserAgent);
    for (char* c = userAgent; *c != 0; ++c)
        if (*c == ',')
            *c = '.';
    NacipTrace("Nacip made");
}

// Domains, the SIP port and account 0's user and password.
void NACIP::BuildAccountTexts()
{
    char server[256] = "";
    CopyText(server, sizeof server, setup->server);
    NacipAccount& a0 = accounts[0];
    if (setup->sipServer != nullptr && setup->sipServer[0] != 0) {
        char text[512] = "";
        CopyText(text, sizeof text, setup->sipServer);
        char* at = strchr(text, '@');
        if (at != nullptr) {
            *at = 0;
            CopyText(sipServerUser, sizeof sipServerUser, text);
            CopyText(sipDomain, sizeof sipDomain, at + 1);
        } else {
            CopyText(sipDomain, sizeof sipDomain, text);
        }
    }
    CopyText(a0.domain, sizeof a0.domain, sipDomain);
    GetSipPort(sipDomain);

    if (setup->user != nullptr && setup->user[0] != 0) {
        CopyText(a0.user, sizeof a0.user, setup->user);
        char* at = strchr(a0.user, '@');
        if (at != nullptr) {
            *at = 0;
            CopyText(a0.domain, sizeof a0.domain, at + 1);
        }
        if (a0.domain[0] == 0) {
            const char* sat = strchr(server, '@');
            if (sat != nullptr)
                CopyText(a0.domain, sizeof a0.domain, sat + 1);
        }
        if (a0.domain[0] != 0)
            GetSipPort(a0.domain);
    } else {
        a0.user[0] = 0;
        const char* sat = strchr(server, '@');
        CopyText(a0.domain, sizeof a0.domain, sat != nullptr ? sat + 1 : server);
        GetSipPort(a0.domain);
    }
    if (sipDomain[0] == 0)
        CopyText(sipDomain, sizeof sipDomain, a0.domain);
    if (setup->password != nullptr)
        CopyText(a0.password, sizeof a0.password, setup->password);
}

void NACIP::GetSipPort(char* text)
{
    if (text == nullptr)
        return;
    bool ipv6 = false;
    char copy[512];
    CopyText(copy, sizeof copy, text);
    int port = CutPort(copy, &ipv6);
    if (text[0] == '[' && strchr(text + 1, ']') == nullptr)
        return;  // an unclosed bracket changes nothing
    if (ipv6)
        family = AF_INET6;
    if (port > 0) {
        sipPort = port;
        portGiven = 1;
    }
    strcpy(text, copy);
    if (!ipv6 && isipv4addr(text))
        family = AF_INET;
}

void NACIP::setOption(LibOption option, int value)
{
    switch (option) {
    case OPT_SIP_TRANSPORT:
        if (value >= 0 && value <= 3) {
            optTransport = value == 1 || value == 2 ? IPPROTO_TCP : IPPROTO_UDP;
            optSecure = value >= 2 ? 1 : 0;
        }
        break;
    case OPT_IPV6:
        optIpv6 = value;
        if (value != 0)
            family = AF_INET6;
        break;
    case OPT_SIP_2: opt2 = value; break;
    case OPT_ANSWER_MODE: answerMode = value; break;
    case OPT_SIP_DSCP: optDscp = value; break;
    case OPT_SIP_DNS_SRV: optDns = value; break;
    case OPT_SESSION_EXPIRES: optSessionExpires = value; break;
    case OPT_SIP_DNS_CACHE: optDnsCache = value; break;
    case OPT_REINVITE_ANSWER: optReinvite = value; break;
    case OPT_CLEAR_MODE: optClearmode = value; break;
    case OPT_CALL_LAST_CALLER: callBackLastCaller = value != 0 ? 1 : 0; break;
    default: break;
    }
}

void NACIP::ApplyStackOptions()
{
    int v = optIpv6 != 0 ? 2 : 0;
    eXosip_set_option(ctx, EXOSIP_OPT_ENABLE_IPV6, &v);
    started = 1;
    family = optIpv6 != 0 ? AF_INET6 : AF_INET;
    eXosip_set_user_agent(ctx, userAgent);
    v = 1;
    eXosip_set_option(ctx, EXOSIP_OPT_ENABLE_OUTBOUND, &v);
    eXosip_set_option(ctx, EXOSIP_OPT_ENABLE_DNS_CACHE, &optDnsCache);
    v = 75000;
    eXosip_set_option(ctx, EXOSIP_OPT_UDP_KEEP_ALIVE, &v);
    v = optDns != 0 ? 2 : 0;
    eXosip_set_option(ctx, EXOSIP_OPT_DNS_CAPABILITIES, &v);
    v = 0;
    eXosip_set_option(ctx, EXOSIP_OPT_UDP_LEARN_PORT, &v);
    if (optDscp != 0)
        eXosip_set_option(ctx, EXOSIP_OPT_SET_DSCP, &optDscp);
    if (quotedDisplayName[0] != 0)
        eXosip_set_option(ctx, EXOSIP_OPT_SET_DEFAULT_CONTACT_DISPLAYNAME, quotedDisplayName);
    if (optSessionExpires != 0) {
        v = 1;
        eXosip_set_option(ctx, EXOSIP_OPT_FORCE_CONNECTIONREUSE, &v);
    }
}

int NACIP::Init()
{
    callBackLastCaller = 0;
    inCall = 0;
    ringing = false;
    memset(remotePorts, 0, sizeof remotePorts);
    if (started != 0)
        return 0;
    if (ctx == nullptr || setup == nullptr || !UriPartsSafe())
        return -1;
    lastRemoteName[0] = lastRemoteUser[0] = 0;
    CopyText(remoteAddress, sizeof remoteAddress, sipDomain);
    for (int i = 0; i < accountCount; ++i)
        accounts[i].registerMessage = nullptr;
    NacipTrace("nacip connect");
    if (eXosip_init(ctx) != 0) {
        NacipTrace("Can not initialize exosip");
        return -1;
    }
    ApplyStackOptions();

    NacipAccount& a0 = accounts[0];
    if (a0.user[0] == 0) {
        if (isipv4addr(sipDomain))
            family = AF_INET;
        CheckIP(family);
    }
    // Built whole (never cut into a broken header): both parts are bounded well below the field.
    snprintf(fromText, sizeof fromText, "%s<sip:%s>", quotedDisplayName, contactAddress);
    NacipTrace("from: %s", fromText);

    snprintf(a0.from, sizeof a0.from, "%s<sip:%s@%s>", quotedDisplayName, a0.user, a0.domain);
    bool sameDomain = strcasecmp(a0.domain, sipDomain) == 0;
    if (portGiven != 0) {
        snprintf(a0.route, sizeof a0.route, "<sip:%s:%d;lr>", sipDomain, sipPort);
        if (sameDomain)
            snprintf(a0.registrar, sizeof a0.registrar, "sip:%s:%d", sipDomain, sipPort);
    } else {
        snprintf(a0.route, sizeof a0.route, "<sip:%s;lr>", sipDomain);
        if (sameDomain)
            snprintf(a0.registrar, sizeof a0.registrar, "sip:%s", sipDomain);
    }
    if (!sameDomain)
        snprintf(a0.registrar, sizeof a0.registrar, "sip:%s", a0.domain);
    CopyText(a0.authUser, sizeof a0.authUser, !sameDomain && sipServerUser[0] != 0 ? sipServerUser : a0.user);
    initCallUserData();
    for (int i = 1; i < accountCount; ++i)
        BuildExtraAccount(accounts[i]);
    NacipTrace("nacip inited");
    int v = 0;
    eXosip_set_option(ctx, EXOSIP_OPT_SET_TLS_VERIFY_CERTIFICATE, &v);
    if (Listen() != 0) {
        eXosip_quit(ctx);
        started = 0;
        return -1;
    }
    Masquerade();
    callId = dialogId = transactionId = -1;
    return 0;
}

// Texts that become part of SIP URIs and headers: a line break or a delimiter in them would
// let a station's settings write headers of their own, so such a station does not start.
bool NACIP::UriPartsSafe() const
{
    auto safe = [](const char* t) { return t == nullptr || (HeaderSafe(t) && strpbrk(t, "<>\" ") == nullptr); };
    for (int i = 0; i < accountCount; ++i)
        if (!safe(accounts[i].user) || !safe(accounts[i].domain) || !safe(accounts[i].server))
            return false;
    return safe(sipDomain) && safe(setup->server) && HeaderSafe(userAgent) && safe(contactAddress);
}

void NACIP::BuildExtraAccount(NacipAccount& a)
{
    int port = a.port;
    snprintf(a.from, sizeof a.from, "%s<sip:%s@%s>", quotedDisplayName, a.user, a.domain);
    if (strcasecmp(a.domain, a.server) == 0 && port > 0)
        snprintf(a.registrar, sizeof a.registrar, "sip:%s:%d", a.server, port);
    else if (strcasecmp(a.domain, a.server) == 0)
        snprintf(a.registrar, sizeof a.registrar, "sip:%s", a.server);
    else
        snprintf(a.registrar, sizeof a.registrar, "sip:%s", a.domain);
    if (port > 0)
        snprintf(a.route, sizeof a.route, "<sip:%s:%d;lr>", a.server, port);
    else
        snprintf(a.route, sizeof a.route, "<sip:%s;lr>", a.server);
    CopyText(a.authUser, sizeof a.authUser, a.user);
}

int NACIP::Listen()
{
    const char* address = nullptr;
    if (bindAddress6[0] != 0 && family == AF_INET6)
        address = bindAddress6;
    else if (bindAddress4[0] != 0)
        address = bindAddress4;
    else
        address = family == AF_INET6 ? "::" : "0.0.0.0";
    return eXosip_listen_addr(ctx, optTransport, address, 0, family, optSecure) == 0 ? 0 : -1;
}

// The contact announces the port the stack really listens on: the far end's SIP port belongs
// to the far end, and a port we do not own would send its requests to nobody.
void NACIP::Masquerade()
{
    if (accounts[0].user[0] != 0 && !sipMapped)
        return;  // registered mode: the stack's own contact is right
    int port = ListenPort();
    if (port > 0 && contactAddress[0] != 0)
        eXosip_masquerade_contact(ctx, contactAddress, port);
}

void NACIP::CheckIP(int checkFamily)
{
    if (natChecked != 0)
        return;
    natChecked = 1;
    localPorts[0] = setup->localMedia[0] != 0 ? setup->localMedia[0] : 5004;
    localPorts[1] = 0;
    if (bindAddress4[0] != 0 && !(checkFamily == AF_INET6 && bindAddress6[0] != 0))
        CopyText(contactAddress, sizeof contactAddress, bindAddress4);
    else if (bindAddress6[0] != 0)
        CopyText(contactAddress, sizeof contactAddress, checkFamily == AF_INET6 ? bindAddress6 : bindAddress4);
    else if (ctx != nullptr)
        eXosip_guess_localip(ctx, checkFamily, contactAddress, sizeof contactAddress);

    bool checked = false;
    if (checkFamily == AF_INET && stunServer[0] != 0 && localPorts[0] != 0) {
        checked = ClassifyNat(localPorts[0], true) >= 0;
    }
    if (!checked) {
        for (int i = 0; i < kNacipPorts; ++i)
            localPorts[i] = setup->localMedia[i];
        if (localPorts[0] == 0)
            localPorts[0] = 5004;
    }
    if (setup->sipPort != 0 && stunServer[0] != 0)
        ClassifyNat(setup->sipPort, false);
}

// Classifies the NAT through the STUN server and, behind a NAT, takes the mapped address
// (and for media the mapped port) from a binding test from localPort. -1 when the server
// does not parse, else the NAT class.
int NACIP::ClassifyNat(int localPort, bool rtp)
{
    StunAddress4 server{};
    if (!stunParseServerName(stunServer, &server))
        return -1;
    NacipTrace("Stunserver:%s ,Stun addr:0X%X , port:%d", stunServer, server.addr, server.port);
    NatType type = stunNatType(&server, false, nullptr, nullptr, 0, nullptr);
    if (type == StunTypeOpen) {
        NacipTrace("No Nat detected");
    } else if (type >= StunTypeConeNat && type <= StunTypeSymFirewall) {
        NacipTrace("Nat detected, masquerading");
        StunAddress4 source{static_cast<uint16_t>(localPort), 0};
        StunAddress4 mapped{}, changed{};
        if (stunTest(&server, 1, false, &source, &mapped, &changed) == 0) {
            snprintf(contactAddress, sizeof contactAddress, "%u.%u.%u.%u", (mapped.addr >> 24) & 255,
                     (mapped.addr >> 16) & 255, (mapped.addr >> 8) & 255, mapped.addr & 255);
            if (rtp) {
                localPorts[0] = mapped.port;
                localPorts[1] = 0;
            } else {
                sipMapped = true;
            }
            NacipTrace("mapped.addr is %s,mapped.port=%d", contactAddress, mapped.port);
        }
    } else {
        NacipTrace("Nat detection failure");
    }
    return type;
}

int NACIP::initCallUserData()
{
    char target[256] = "";
    if (setup != nullptr && setup->server != nullptr)
        CopyText(target, sizeof target, setup->server);
    if (callBackLastCaller != 0)
        CopyText(target, sizeof target, lastRemoteUser);
    if (target[0] == 0) {
        NacipTrace("Please setup\nserver first.");
        return 1;
    }
    // The last caller's name comes from outside: it becomes a Request-URI only when it cannot
    // break out of one.
    if (!HeaderSafe(target) || strpbrk(target, "<>\" ") != nullptr) {
        NacipTrace("Call target refused");
        return 1;
    }
    bool hasAt = strchr(target, '@') != nullptr;
    if (accounts != nullptr && accounts[0].user[0] != 0) {
        if (hasAt)
            snprintf(callTarget, sizeof callTarget, "sip:%s", target);
        else
            snprintf(callTarget, sizeof callTarget, "sip:%s@%s", target, sipDomain);
    } else if (hasAt) {
        snprintf(callTarget, sizeof callTarget, "sip:%s", target);
    } else {
        snprintf(callTarget, sizeof callTarget, "sip:anonymous@%s", target);
    }
    return 0;
}

int NACIP::Register()
{
    if (Init() != 0)
        return -1;
    NacipAccount& a0 = accounts[0];
    if (a0.registerMessage != nullptr) {
        UpdateRegister();
        return 0;
    }
    if (a0.user[0] == 0)
        return 0;
    return StartRegistration();
}

// The first registration speaks as account 0.
int NACIP::StartRegistration()
{
    CopyText(fromText, sizeof fromText, accounts[0].from);
    return intRegister() != 0 ? -1 : 0;
}

int NACIP::intRegister()
{
    NacipTrace("Int register");
    eXosip_lock(ctx);
    for (int i = 0; i < accountCount; ++i) {
        NacipAccount& a = accounts[i];
        a.registerMessage = nullptr;
        osip_message_t* reg = nullptr;
        a.registrationId =
            eXosip_register_build_initial_register(ctx, a.from, a.registrar, nullptr, registrationLifetime, &reg);
        NacipTrace("register build");
        if (a.registrationId < 0 || reg == nullptr) {
            NacipTrace("could not start registration");
            eXosip_unlock(ctx);
            return -1;
        }
        a.registerMessage = reg;
        if (a.route[0] != 0)
            osip_message_set_route(reg, a.route);
        eXosip_add_authentication_info(ctx, a.authUser, a.authUser, a.password, nullptr, nullptr);
        osip_message_set_allow(reg, kRegisterAllow);
        eXosip_register_send_register(ctx, a.registrationId, reg);
    }
    eXosip_unlock(ctx);
    registrationState = 1;
    return 0;
}

void NACIP::UpdateRegister()
{
    NacipAccount& a0 = accounts[0];
    eXosip_lock(ctx);
    osip_message_t* reg = nullptr;
    if (eXosip_register_build_register(ctx, a0.registrationId, registrationLifetime, &reg) == 0 && reg != nullptr)
        eXosip_register_send_register(ctx, a0.registrationId, reg);
    eXosip_unlock(ctx);
}

int NACIP::UnRegister()
{
    return 0;
}
