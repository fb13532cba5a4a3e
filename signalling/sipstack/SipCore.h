// The inside of one SIP stack context: sockets, the oSIP2 transaction machines, dialogs,
// registrations, calls and subscriptions, the event queue and the stack thread. Everything in
// here runs under the context's recursive lock; the public calls in SipStack.h take it.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SipStack.h"

namespace sipstack {

// Where a message came from or goes to. fd is the TCP connection, -1 for UDP.
struct Peer {
    sockaddr_storage addr{};
    socklen_t len = 0;
    int fd = -1;
};

enum class TxKind { Server, Register, Invite, CallRequest, Cancel, Subscribe, Notify, Message };

// What the stack keeps about one oSIP2 transaction (hung on its your_instance pointer).
struct Tx {
    int tid = 0;
    TxKind kind = TxKind::Server;
    int owner = 0;  // rid, cid, sid or nid by kind
    int did = 0;
    osip_transaction_t* tr = nullptr;
    Peer peer;  // server: where the request came from; client: where it goes
    bool hasPeer = false;
    int authTries = 0;
    bool finalSent = false;  // server: a final answer went out
    bool finalSeen = false;  // client: a final answer arrived
    bool reinvite = false;
    bool dead = false;
    std::string method;
};

enum class DialogKind { Call, Subscription, InSubscription };

struct Dialog {
    int did = 0;
    DialogKind kind = DialogKind::Call;
    int owner = 0;  // cid, sid or nid
    osip_dialog_t* d = nullptr;
    std::string localTag;  // chosen before the oSIP2 dialog exists (answers of a UAS)
    std::string callId;
    std::string remoteSdp;
    std::string localSdp;
    // A 2xx to an INVITE that we retransmit until the ACK arrives (UDP).
    std::string pending2xx;
    int pending2xxCseq = 0;
    Peer pending2xxPeer;
    int64_t next2xxMs = 0;
    int interval2xxMs = 0;
    int64_t giveUp2xxMs = 0;
    bool ackSeen = false;
    bool byeAfterAck = false;
    // The last ACK we sent for a 2xx, sent again when that 2xx is retransmitted.
    std::string lastAck;
    int lastAckCseq = 0;
    Peer lastAckPeer;
    int lastInviteCseq = 0;
    // Incoming subscription: the event package and the lifetime granted.
    std::string event;
    int expires = 0;
};

struct Call {
    int cid = 0;
    int did = 0;
    bool uac = false;
    int inviteTid = 0;
    osip_message_t* invite = nullptr;  // our INVITE (copy), for CANCEL and challenges
    bool got1xx = false;
    bool finalSeen = false;  // UAC: a final answer to the INVITE arrived
    bool confirmed = false;  // a 2xx was sent or received
    bool cancelPending = false;
    bool byeSent = false;
    bool released = false;
    int64_t removeAtMs = 0;
};

struct Registration {
    int rid = 0;
    osip_message_t* tmpl = nullptr;  // the last REGISTER sent, the base of refreshes
    int expires = 3600;
    int cseq = 1;
    int64_t refreshAtMs = 0;  // 0: no refresh planned
    int pendingTid = 0;
    Peer dest;
    bool hasDest = false;
    bool registered = false;
};

struct Subscription {
    int sid = 0;
    int did = 0;
    osip_message_t* tmpl = nullptr;  // the initial SUBSCRIBE (copy)
    std::string event;
    std::string callId;
    std::string localTag;
    int expires = 600;
    int64_t refreshAtMs = 0;
    int pendingTid = 0;
};

struct InSubscription {
    int nid = 0;
    int did = 0;
};

struct Credential {
    std::string user, userid, password, ha1, realm;
};

class SipCore {
public:
    SipCore();
    ~SipCore();
    SipCore(const SipCore&) = delete;
    SipCore& operator=(const SipCore&) = delete;

    std::recursive_mutex lock;

    // Options and identity.
    std::string userAgent = "VeskStack/1.0";
    std::string masqueradeHost;
    int masqueradePort = 0;
    std::string contactDisplayName;
    int keepAliveMs = 0;
    int dscp = 0;
    int ipv6 = 0;
    std::vector<Credential> credentials;

    int listen(int transport, const char* addr, int port, int family, int secure);
    int listenPort() const { return port_; }
    int guessLocalIp(int family, char* out, int size);
    void stop();

    // The receive path (from the sockets, or from a test).
    int receive(const char* data, size_t length, const Peer& from);

    // Events.
    eXosip_event_t* waitEvent(int ms);
    void automaticAction();
    int defaultAction(eXosip_event_t* ev);
    void fallbackAnswer(eXosip_event_t* ev);
    std::weak_ptr<SipCore> self;

    // Registrations.
    int registerBuildInitial(const char* from, const char* proxy, const char* contact, int expires,
                             osip_message_t** reg);
    int registerBuild(int rid, int expires, osip_message_t** reg);
    int registerSend(int rid, osip_message_t* reg);
    int registerRemove(int rid);

    // Calls.
    int callBuildInitialInvite(osip_message_t** invite, const char* to, const char* from, const char* route,
                               const char* subject);
    int callSendInitialInvite(osip_message_t* invite);
    int buildAnswer(int tid, int status, osip_message_t** answer);
    int sendAnswer(int tid, int status, osip_message_t* answer);
    int callBuildAck(int id, osip_message_t** ack);
    int callSendAck(int id, osip_message_t* ack);
    int callBuildRequest(int did, const char* method, osip_message_t** request);
    int callSendRequest(int did, osip_message_t* request);
    int callTerminate(int cid, int did);
    sdp_message_t* remoteSdp(int did);
    sdp_message_t* localSdp(int did);

    int optionsBuildRequest(osip_message_t** options, const char* to, const char* from, const char* route);
    int messageSendRequest(osip_message_t* request);

    // Subscriptions.
    int subscribeBuildInitial(osip_message_t** sub, const char* to, const char* from, const char* route,
                              const char* event, int expires);
    int subscribeSendInitial(osip_message_t* sub);
    int subscribeBuildRefresh(int did, osip_message_t** sub);
    int subscribeSendRefresh(int did, osip_message_t* sub);
    int subscribeRemove(int did);
    int inSubscriptionBuildNotify(int did, int state, int reason, osip_message_t** notify);
    int inSubscriptionSendRequest(int did, osip_message_t* request);
    int inSubscriptionRemove(int did);

    // oSIP2 call-backs (static trampolines find the core through the osip_t).
    int onSend(osip_transaction_t* tr, osip_message_t* msg, const char* host, int port);
    void onMessage(int type, osip_transaction_t* tr, osip_message_t* msg);
    void onKill(osip_transaction_t* tr);
    void onTransportError(osip_transaction_t* tr);

private:
    // Transport.
    int udpFd_ = -1;
    int tcpListenFd_ = -1;
    bool tcp_ = false;
    int family_ = AF_INET;
    int port_ = -1;
    std::string bindAddr_;
    int wakePipe_[2] = {-1, -1};
    int64_t lastKeepAliveMs_ = 0;
    int osipDepth_ = 0;
    struct Conn {
        Peer peer;
        std::string in;
        int64_t lastMs = 0;
    };
    void closeIdleConnections();
    std::map<int, Conn> conns_;
    std::thread thread_;
    // The stack thread's poll list, kept here for the thread's life: outside the lock the thread
    // allocates nothing, and what it holds is reachable from the stack object, not only from
    // the thread's own stack (a leak check that holds the lock then finds everything).
    std::vector<pollfd> pollList_;
    std::atomic<bool> running_{false};
    void threadLoop();
    bool lockWhileRunning(std::unique_lock<std::recursive_mutex>& guard);
    void readUdp();
    void acceptTcp();
    void readTcp(int fd);
    void closeConn(int fd);
    int connectTcp(const Peer& to);
    bool resolve(const std::string& host, int port, Peer& out);
    int sendRaw(const std::string& data, Peer& to);
    std::string localIpFor(const Peer& to);
    std::string transportName() const { return tcp_ ? "TCP" : "UDP"; }

    // Transactions.
    osip_t* osip_ = nullptr;
    std::map<int, Tx*> txs_;  // by tid
    std::vector<osip_transaction_t*> garbage_;
    int nextId_ = 1;
    int newId() { return nextId_++; }
    Tx* txOf(osip_transaction_t* tr);
    Tx* findTx(int tid);
    // Starts a client transaction and returns its id (negative on failure). The transaction may
    // already be over when this returns (a send failure ends it at once): look it up by id.
    int startClientTx(osip_message_t* request, TxKind kind, int owner, int did, int authTries = 0,
                      bool reinvite = false);
    void runOsip();
    void collectGarbage();

    // Message building.
    std::string newTag();
    std::string newBranch();
    std::string viaFor(const Peer& dest);
    std::string contactFor(const Peer& dest, const char* user);
    bool requestDestination(osip_message_t* request, Peer& out);
    int buildRequest(osip_message_t** out, const char* method, const char* to, const char* from,
                     const char* route);
    osip_message_t* buildResponse(osip_message_t* request, int status, const std::string& localTag);
    osip_message_t* buildInDialog(Dialog& dlg, const char* method);
    void renewVia(osip_message_t* request, const Peer& dest);
    void addContactIfMissing(osip_message_t* msg, const Peer& dest, const char* user);
    void completeFailureAck(osip_transaction_t* tr, osip_message_t* ack);

    // Events.
    std::mutex eventMutex_;
    std::condition_variable eventCv_;
    std::deque<eXosip_event_t*> events_;
    eXosip_event_t* newEvent(eXosip_event_type_t type, const char* text);
    void emit(eXosip_event_t* ev);
    // An event with the given ids and copies of the messages (either may be null).
    void emitCallEvent(eXosip_event_type_t type, int tid, int did, int cid, osip_message_t* response,
                       osip_message_t* request);
    void stopping_free();

    // Dialogs, calls, registrations, subscriptions.
    std::map<int, Dialog*> dialogs_;
    std::map<int, Call*> calls_;
    std::map<int, Registration*> regs_;
    std::map<int, Subscription*> subs_;
    std::map<int, InSubscription*> insubs_;
    Dialog* findDialog(int did);
    Call* findCall(int cid);
    Dialog* matchDialogAsUas(osip_message_t* request);
    Dialog* matchDialogAsUac(osip_message_t* response);
    Dialog* newDialog(DialogKind kind, int owner);
    void freeDialog(int did);

    // Receiving.
    bool wellFormed(osip_message_t* msg);
    void onRequest(Tx* tx, osip_message_t* req);
    void onNewInvite(Tx* tx, osip_message_t* req);
    void emitSubscriptionRequest(int tid, int did, int nid, osip_message_t* req);
    void onInDialogRequest(Tx* tx, osip_message_t* req);
    void onCancel(Tx* tx, osip_message_t* req);
    void onNotify(Tx* tx, osip_message_t* req, Dialog* dlg);
    void onAck(osip_message_t* ack);
    void onStray2xx(osip_message_t* response);
    void onResponse(Tx* tx, osip_message_t* resp);
    void onRegisterResponse(Tx* tx, osip_message_t* resp);
    void onInviteResponse(Tx* tx, osip_message_t* resp);
    void onCallRequestResponse(Tx* tx, osip_message_t* resp);
    void onSubscribeResponse(Tx* tx, osip_message_t* resp);
    void onNotifyResponse(Tx* tx, osip_message_t* resp);
    void onMessageResponse(Tx* tx, osip_message_t* resp);
    void answerDirect(Tx* tx, int status, const char* extraName = nullptr, const char* extraValue = nullptr);
    int send2xxTracking(Tx* tx, osip_message_t* answer, int status);

    // Challenges.
    bool retryWithCredentials(Tx* tx, osip_message_t* resp);

    // Calls.
    void sendCancel(Call* call);
    void sendBye(Call* call);
    void releaseCall(Call* call, int tid);
    void ackAndHangUp(Call* call);

    // Timers run by the stack thread.
    void periodic();
    void refreshRegistration(Registration* reg);
    void refreshSubscription(Subscription* sub);
};

int64_t nowMs();

}  // namespace sipstack

// The public context: a plain block (released with osip_free) that holds the core.
struct eXosip_t {
    std::shared_ptr<sipstack::SipCore>* core;
};
