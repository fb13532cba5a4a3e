// The SIP user agent for N/ACIP calls (EBU Tech 3326): registration, INVITE with SDP offer,
// answers, re-INVITE, hang-up and presence, driven over one SIP stack context. The engine core
// creates one agent per engine set-up and is its only caller; everything runs on the caller's
// thread except the stack's own transaction thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "LiveLib.h"
#include "SdpMedia.h"
#include "SipStack.h"
#include "subscriptions.h"

constexpr int kNacipMaxMedia = 10;        // far-end formats kept from one m=audio line
constexpr int kNacipPorts = 8;            // RTP port lists, ended by 0
constexpr int kNacipJitterProfiles = 32;
constexpr int kNacipOfferedLines = 16;    // m= lines an offer may have: the answer mirrors each
// The agent's SDP buffer (GetSDP's and GetAudioSDP's `out`): room for the widest offer or answer
// the agent can build from its fields (the arithmetic is in nacip_sdp.cpp).
constexpr size_t kNacipSdpSize = 24576;

// One m= line of the far end's offer, as the answer repeats it (RFC 3264: one line per offered
// line, in its order, a refused one with port 0; RFC 5888: its mid unchanged).
struct OfferedLine {
    char media[32];     // "audio", "video", ...
    char protocol[64];  // "RTP/AVP", ...
    char format[128];   // its first format, which a refused line names again
    char mid[128];      // its a=mid value, empty when it has none or when it is longer than the
                        // longest word the reader keeps of a line (the format's 127 characters)
    int port;           // as offered; 0 a line the offerer disabled
    int direction;      // the offerer's on this line (its own attribute, else the session's)
    int stream;         // 1 the audio line taken, k > 1 the k-th redundant stream, 0 refused
    int role;           // in an offer that splits its directions over two audio lines: what we
                        // do on this one (kMediaReceives or kMediaSends); 0 otherwise
};

// What each end does with the media of a call, as an offer's direction attribute says it for
// the offerer: bit 0 sends, bit 1 receives (3 both, the default; 0 inactive).
constexpr int kMediaSends = 1;
constexpr int kMediaReceives = 2;

// One account: the station's own identity (index 0) or an extra identity.
struct NacipAccount {
    int registrationId;
    osip_message_t* registerMessage;  // non-null once a registration was built (not owned)
    char from[4096];
    char registrar[4096];
    char route[4096];
    char authUser[4096];
    char user[256];
    char domain[256];
    char password[256];
    int port;                         // extra identity: the port of its server field, 0 none
    char* identityText;               // owned copy of an extra identity's text
    char* server;                     // pointers into identityText
    char* identityUser;
    char* identityPassword;
};

// What the far end's SDP says about its audio: the formats of the chosen m=audio line with
// their rtpmap/fmtp values, jitter-buffer profiles, direction and media ports.
struct RemoteAudio {
    SdpMedia media[kNacipMaxMedia + 1];   // ended by payload type -1
    int32_t jitterProfiles[kNacipJitterProfiles][3];  // kind (-1 none, 0 fixed, 1 auto), first, second
    int direction;                        // 1 send only, 2 receive only, 3 both, 0 inactive
    int ptime;                            // 0 when not given
    int opusCbr;                          // -1 when not given
    char address[256];                    // connection address of the audio
    int32_t ports[kNacipPorts];           // main port, then redundant streams, ended by 0
    bool fid;                             // the redundant streams were grouped as FID
    OfferedLine lines[kNacipOfferedLines];  // every m= line of an offer, in order
    int lineCount;
    // An offer that sends on one audio line and receives on another: media[] holds the formats
    // of the line the far end sends on, sendMedia[] those of the line it receives on, and
    // ports[0] and address name the latter (where we send).
    bool split;
    SdpMedia sendMedia[kNacipMaxMedia + 1];
    char unknownCodecs[96];  // names of the offered formats the agent does not know
};

// ReadRemoteAudio's results besides 0.
constexpr int kSdpNoAudio = -1;       // no usable audio medium, no connection, malformed
constexpr int kSdpTooManyLines = -2;  // more m= lines than an answer can mirror

// Why an incoming offer was refused (TakeOfferRefusal).
enum class OfferRefusal { NoAudio, NotSendable, TooManyLines };

// Reads the audio part of a far end's SDP into *out: the first m=audio line, its formats and
// attributes, the session-level connection and the redundant streams of an a=group:DUP/FID
// line. Every text is bounded by its field; payload types beyond the list are skipped. An
// offer (forAnswer false) also gives the layout of its m= lines and their directions; one that
// sends on one audio line and receives on another is read as split (see RemoteAudio). An
// answer (forAnswer true) is read the other way round: the formats of the first audio line on
// which the far end sends, the address and port of the first on which it receives; lines
// refused with port 0 count for neither. Returns 0, kSdpTooManyLines, or kSdpNoAudio when there
// is no audio medium or no connection address, or an offered line cannot be repeated.
int ReadRemoteAudio(sdp_message_t* sdp, bool forAnswer, RemoteAudio* out);

// The encoder type a far end's format stands for (clearmode carries the own type, ownType);
// -1 for a name the agent does not know. An mpeg4-generic format goes by its frame length
// (constantDuration, which the reader fills in from the config where the far end left it out).
int MediumEncoderType(const SdpMedia& m, int ownType);

// The index of the format a call takes from a far end's list (ended by payload type -1): the
// first, in the far end's order, that is a static type we decode or a dynamic one we know by
// name and, when the call sends in that format (sending), one this build can encode
// (EncoderAvailable) at the format's rate and channel count; -1 when none qualifies (nothing is
// assumed for formats the agent does not know). Static records get their fixed rate and channels.
int SuitableMediaIndex(SdpMedia* list, bool sending = false, int ownType = -1);

// The short codec names (capability table) of the known formats of a far end's list, in its
// order, each once, separated by ", "; a codec this build sends but not at the offered rate or
// channel count is named with them ("AAC-LC/32000/2").
void OfferedCodecNames(const SdpMedia* list, int ownType, char* out, size_t size);

// An IPv4 or IPv6 literal, or a host name that resolves.
bool UsableConnectionAddress(const char* address);

// Whether the audio medium a call would settle on can carry sound: a port of 1 to 65535 (0 is
// a rejected stream), a usable connection address, and for the chosen format (the one with
// keepPayloadType when listed, else the suitable one, see SuitableMediaIndex for sending and
// ownType) a rate above 0 and 1 to 8 channels. False when no format qualifies.
bool UsableMedium(const RemoteAudio& audio, int keepPayloadType, bool sending = false, int ownType = -1);

// Whether a far end's list has a format the call can take, as UsableMedium judges the chosen one.
bool UsableFormats(const SdpMedia* media, int keepPayloadType, bool sending, int ownType);

// Presence state named by a PIDF document (RFC 3863 with RPID activities): the first RPID
// activity when the document carries some, else its basic status. 0 closed, 1 open, 2 busy,
// 3 in transit, 4 away, 5 on the phone, 6 meal, 10 any other; -1 when it names none.
int PidfPresenceState(const char* body, size_t length);

// Writes the PIDF document of the own presence for entity into out (always complete XML, or
// empty when it does not fit). The entity is escaped for XML. Returns the length, -1 if empty.
int BuildPidfDocument(char* out, size_t size, const char* entity, PresenceStatus state);

// 1 when text is a dotted IPv4 address (four groups of decimal digits, groups may be empty).
int isipv4addr(const char* text);
// 0 for private and link-local IPv4 texts (192.168, 169.254, 10., 172.16.-172.31.), else 1.
int is_public_address(const char* text);

class NACIP {
public:
    explicit NACIP(initlive* setup);
    ~NACIP();
    NACIP(const NACIP&) = delete;
    NACIP& operator=(const NACIP&) = delete;

    // Set-up and registration.
    int Init();
    void GetSipPort(char* text);
    void CheckIP(int family);
    int initCallUserData();
    int Register();
    int intRegister();
    void UpdateRegister();
    int UnRegister();
    void setOption(LibOption option, int value);

    // SDP. `out` holds kNacipSdpSize bytes. GetSDP is false, and leaves `out` empty, when the
    // description does not fit whole (it is never cut); GetAudioSDP then appends nothing more.
    bool GetSDP(char* out, bool offer);
    void GetAudioSDP(char* out, int rate, int encoder, int bitrate, int channels, const char* direction,
                     int port);

    // Event loop.
    int GetStatus(char* displayName, char* eventText, char* callerUser);
    int TestEvent(int* status, int waitMs, char* text);
    eXosip_event_t* TestEventNoAction();
    int GetSuitableMedia(bool sending = false);
    int findsdpmedia(int payloadType);
    void FillNetInputWithCodec();
    void FillInitWithCodec();

    // Calls.
    int Connect(char** unused);
    int Invite();
    int sendReInvite();
    int* TakeCall(char** remoteMediaText);
    int SendCallAnswer200Ok();
    void CallDecline();
    void CallOff();
    int ConnectOff();

    // Presence.
    void SetSubscriptionNames(char** names, char** other);
    int getPresence(presence** out);
    void setPresence(PresenceStatus state);
    void SendOutSubscriptionRequests();
    void addOutSubscriptionRequest(int index);
    void stopOutSubscription(presence* record);
    void notify(presence* record);
    void add_presence_body(osip_message_t* message, PresenceStatus state);

    // For the engine core and tests.
    SdpMedia* ReceiveFormat() { return &receiveFormat; }
    SdpMedia* SendFormat() { return &sendFormat; }
    const char* RemoteMediaAddress() const { return remoteAddress; }
    const int32_t* RemoteMediaPorts() const { return remotePorts; }
    const char* CallTarget() const { return callTarget; }
    const char* FromText() const { return fromText; }
    const char* LastSdp() const { return sdp; }
    const char* ContactAddress() const { return contactAddress; }
    const char* UserAgentText() const { return userAgent; }
    const char* SipDomain() const { return sipDomain; }
    int SipPort() const { return sipPort; }
    int AddressFamily() const { return family; }
    int RegistrationState() const { return registrationState; }
    bool InCall() const { return inCall != 0; }
    bool Ringing() const { return ringing; }
    bool Started() const { return started != 0; }
    int AccountCount() const { return accountCount; }
    const NacipAccount* Account(int i) const { return i >= 0 && i < accountCount ? &accounts[i] : nullptr; }
    int PayloadTypeInUse() const { return payloadTypeInUse; }
    void SetPayloadTypeInUse(int pt) { payloadTypeInUse = pt; }
    eXosip_t* Context() { return ctx; }
    int ListenPort() { return ctx != nullptr ? eXosip_get_listen_port(ctx) : -1; }
    subscriptions* Subscriptions() { return &subs; }
    // What this end does with the call's media (kMediaSends, kMediaReceives): the reverse of
    // what the far end's offer says for itself, both ways for a call we placed.
    int MediaDirection() const { return ownDirection; }
    // True once after a re-INVITE turned the call's direction (the media sockets must follow).
    bool TakeDirectionChange()
    {
        bool changed = directionChanged;
        directionChanged = false;
        return changed;
    }
    // True once after a re-INVITE moved the call to another format (the encoder and the
    // receiver must then be set up again).
    bool TakeCodecChange()
    {
        bool changed = codecChanged;
        codecChanged = false;
        return changed;
    }
    // True once after an incoming INVITE was refused with 488 (the result 9 of that poll):
    // *codecs gets the names of the codecs it offered when none of them can be sent, empty when
    // the offer had no audio the call could use. The caller is the last remote party.
    // *reason (when given) says why.
    bool TakeOfferRefusal(char* codecs, size_t size, OfferRefusal* reason = nullptr) {
        if (!offerRefused) return false;
        offerRefused = false;
        snprintf(codecs, size, "%s", refusedCodecs);
        if (reason != nullptr) *reason = refusalReason;
        return true;
    }
    // The origin line's session id and version (RFC 3264: one id per call, the version raised
    // with each changed SDP we send in it).
    unsigned long SessionId() const { return sessionId; }
    unsigned long SessionVersion() const { return sessionVersion; }

private:
    // Set-up helpers.
    void SetUpAccounts();
    void BuildAccountTexts();
    void BuildExtraAccount(NacipAccount& account);
    bool UriPartsSafe() const;
    void ApplyStackOptions();
    int Listen();
    void Masquerade();
    int ClassifyNat(int localPort, bool rtp);
    int SendUnregisterAll();
    int UnregisterUnderLock();
    void RefuseWhileHangingUp(eXosip_event_t* ev);
    int StartRegistration();

    // Event helpers.
    int OnRegistrationSuccess(eXosip_event_t* ev);
    int OnIncomingInvite(eXosip_event_t* ev, int* status);
    int OnReInvite(eXosip_event_t* ev, int* status);
    int OnAnswered(eXosip_event_t* ev, int* status);
    int OnRequest(eXosip_event_t* ev, bool inCall);
    int OnPresenceEvent(eXosip_event_t* ev);
    void AnswerCallRequest(int tid, int status, const char* body);
    void TakeCaller(osip_message_t* invite);
    void ChooseMediaForOffer();
    void TakeOfferLayout(const RemoteAudio& offer);
    void TakeReceiveFormat(const SdpMedia& format);
    bool AnswerReOffer(const RemoteAudio& offer);
    static void PreferFormat(SdpMedia* list, int payloadType);
    void AnswerMedia(char* out, int ports);
    void AnswerStream(char* out, int port);
    void OfferMedia(char* out, int ports);
    void StationTail(char* out, bool offer);
    bool SendsOfferedFormat(int direction) const;
    void RefuseOffer(eXosip_event_t* ev, int readResult, const RemoteAudio* offer, bool sending);
    bool OfferUsable(const RemoteAudio& offer, bool sending) const;
    int OfferedAudioLines() const;
    bool SymmetricChoice() const;
    void NewSession();
    int RebuildSdp(bool offer);
    void Put(char* out, const char* text);
    void AnswerLine(char* out, const OfferedLine& line, int k, bool twoLine);
    void ApplyRemote(const RemoteAudio& remote, bool keepFid);
    void SetSdpBody(osip_message_t* msg, bool allow, bool supported);
    bool IsCurrentDialog(eXosip_event_t* ev) const;
    void ForgetIncoming();

    initlive* setup;
    int accountCount;
    NacipAccount* accounts;
    const char** extraIdentities;
    int sipPort;
    char userAgent[256];
    char sipDomain[512];
    char sipServerUser[512];
    char stunServer[512];
    char fromText[4096];
    char callTarget[4096];
    char sdp[kNacipSdpSize];  // the last SDP sent, always whole
    bool sdpTooLong = false;  // the SDP being built did not fit: nothing more is appended
    int callId;
    int dialogId;
    int transactionId;
    int8_t inCall;
    bool ringing;          // an incoming INVITE waits for the user's answer
    char contactAddress[128];
    char bindAddress4[128];
    char bindAddress6[128];
    int32_t localPorts[kNacipPorts];
    int8_t started;
    int registrationState;
    char** contactNames;
    PresenceStatus ownPresence;
    int subscriptionLifetime;
    int family;
    int optTransport;
    int optSecure;
    int optIpv6;
    int opt2;
    int answerMode;
    int optDscp;
    int optDns;
    int optSessionExpires;
    int optDnsCache;
    int optReinvite;
    int optClearmode;
    int8_t callBackLastCaller;
    int registrationLifetime;
    bool fidFlag;
    subscriptions subs;
    eXosip_t* ctx;
    char lastRemoteName[256];
    char lastRemoteUser[256];
    int8_t natChecked;
    int8_t portGiven;
    char quotedDisplayName[256];
    char remoteAddress[256];
    int32_t remotePorts[kNacipPorts];
    int payloadTypeInUse;
    SdpMedia farMedia[kNacipMaxMedia + 1];
    SdpMedia sendFormat;
    SdpMedia receiveFormat;
    int32_t jitterProfiles[kNacipJitterProfiles][3];
    int32_t remoteRedundantCount;   // far end's redundant streams of the last offer
    bool sipMapped;                 // STUN mapped the contact address for signalling
    int lastDirection = 3;          // far end's direction in its last offer
    int ownDirection = 3;           // ours in the call (kMediaSends | kMediaReceives)
    bool directionChanged = false;  // a re-INVITE turned it
    OfferedLine offerLines[kNacipOfferedLines] = {};  // the m= lines of the far end's last offer
    int offerLineCount = 0;
    bool codecChanged = false;      // a re-INVITE moved the call to another format
    bool offerRefused = false;      // an incoming INVITE was refused with 488
    char refusedCodecs[128] = {};   // what it offered, when none of it can be sent
    OfferRefusal refusalReason = OfferRefusal::NoAudio;
    SdpMedia farSendMedia[kNacipMaxMedia + 1];  // split offer: the formats of the line we send on
    bool splitOffer = false;                    // the far end's last offer splits its directions
    unsigned long sessionId = 0;                // o= line of the current call
    unsigned long sessionVersion = 0;
};
