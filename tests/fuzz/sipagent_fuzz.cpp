// Whole SIP messages into the call agent with a call in one of four states: ringing (an
// incoming INVITE answered 180), answered (200 sent, ACK received), a re-INVITE of ours
// pending, and a presence subscription of ours accepted. The first input byte picks the
// state; in the rest, %CALLID%, %LTAG%, %RTAG%, %VIA% and %CSEQ% stand for the dialog's
// Call-ID, the agent's tag, the far end's tag, and the Via line and CSeq number of the
// request of ours under way, so that messages reach the dialog and its transactions.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "LiveLib.h"
#include "nacip.h"

namespace {

// The far end: a UDP socket on loopback that scripts the state.
struct Far {
    int fd = -1;
    int port = 0;
    Far() {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    void send(int toPort, const std::string& text) const {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(toPort));
        sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    void drain() const {
        char buf[65536];
        while (recv(fd, buf, sizeof buf, MSG_DONTWAIT) > 0) {
        }
    }
};

std::string headerLine(const std::string& msg, const std::string& name) {
    size_t at = msg.find("\r\n" + name + ":");
    if (at == std::string::npos) return std::string();
    return msg.substr(at + 2, msg.find("\r\n", at + 2) - at - 2);
}

std::string tagOf(const std::string& line) {
    size_t at = line.find(";tag=");
    if (at == std::string::npos) return std::string();
    return line.substr(at + 5, line.find_first_of(";> \r", at + 5) - at - 5);
}

const char kSdp[] =
    "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\nm=audio 6000 RTP/AVP 9\r\n";

class Scene {
public:
    enum State { Ringing, Answered, ReInvitePending, Subscribed };

    explicit Scene(State state) : state_(state) {
        std::memset(&rec_, 0, sizeof rec_);
        rec_.protocol = PROTO_SIP;
        rec_.encoderType = ENC_G722;
        rec_.bitrate = 64000;
        rec_.networkRate = 48000;
        rec_.channels = 1;
        rec_.frameSize = 960;
        rec_.localMedia[0] = 5004;
        rec_.farEncoderType = -1;
        rec_.userAgent = "VeskFuzz/1.0";
        rec_.statusText = status_;
        server_ = "127.0.0.1:" + std::to_string(far_.port);
        snprintf(sipServer_, sizeof sipServer_, "%s", server_.c_str());
        rec_.server = server_.c_str();
        rec_.password = "";
        rec_.sipServer = sipServer_;
        rec_.localAddress = "127.0.0.1";
        if (state == Subscribed) rec_.user = "alice";
        agent_.reset(new NACIP(&rec_));
        ready_ = build();
    }
    bool ready() const { return ready_; }
    bool stillInState() {
        switch (state_) {
            case Ringing:
                return agent_->Ringing();
            case Answered:
            case ReInvitePending:
                return agent_->InCall();
            case Subscribed: {
                presence* records = nullptr;
                return agent_->getPresence(&records) > 0 && records[0].subscriptionState == 1;
            }
        }
        return false;
    }
    void deliver(std::string text) {
        for (const auto& kv : tokens_) {
            for (size_t at; (at = text.find(kv.first)) != std::string::npos;)
                text.replace(at, kv.first.size(), kv.second);
        }
        eXosip_receive_datagram(agent_->Context(), text.data(), static_cast<int>(text.size()));
        pump(8);
        far_.drain();
    }

private:
    State state_;
    Far far_;
    initlive rec_;
    char status_[256] = {};
    char sipServer_[128] = {};
    std::string server_, watched_;
    std::unique_ptr<NACIP> agent_;
    std::map<std::string, std::string> tokens_;
    bool ready_ = false;

    // Runs the agent's event loop n times (it never blocks).
    int pump(int n) {
        char name[256], text[256], user[256];
        int last = 0xFFFF;
        for (int i = 0; i < n; ++i) {
            int r = agent_->GetStatus(name, text, user) & 0xFFFF;
            if (r != 0xFFFF) last = r;
        }
        return last;
    }
    // Runs the event loop until the far end receives a message starting with prefix.
    std::string await(const std::string& prefix) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        char buf[65536];
        while (std::chrono::steady_clock::now() < end) {
            pump(1);
            pollfd p{far_.fd, POLLIN, 0};
            if (poll(&p, 1, 5) != 1) continue;
            ssize_t n = recv(far_.fd, buf, sizeof buf, 0);
            if (n > 0 && std::string(buf, static_cast<size_t>(n)).compare(0, prefix.size(), prefix) == 0)
                return std::string(buf, static_cast<size_t>(n));
        }
        return std::string();
    }
    std::string request(const std::string& method, int cseq, const std::string& toTag,
                        const std::string& body) {
        std::string me = std::to_string(far_.port);
        std::string m = method + " sip:b@127.0.0.1:" + std::to_string(agent_->ListenPort()) +
                        " SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" + me + ";branch=z9hG4bKfz" + method +
                        std::to_string(cseq) + "\r\nMax-Forwards: 70\r\nFrom: <sip:far@127.0.0.1:" + me +
                        ">;tag=far\r\nTo: <sip:b@127.0.0.1>" + (toTag.empty() ? "" : ";tag=" + toTag) +
                        "\r\nCall-ID: fz-call\r\nCSeq: " + std::to_string(cseq) + " " + method +
                        "\r\nContact: <sip:far@127.0.0.1:" + me + ">\r\n";
        if (!body.empty()) m += "Content-Type: application/sdp\r\n";
        return m + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    bool build() {
        if (state_ == Subscribed) return buildSubscription();
        if (agent_->Init() != 0) return false;
        tokens_["%CALLID%"] = "fz-call";
        tokens_["%RTAG%"] = "far";
        far_.send(agent_->ListenPort(), request("INVITE", 1, "", kSdp));
        std::string ringing = await("SIP/2.0 180");
        tokens_["%LTAG%"] = tagOf(headerLine(ringing, "To"));
        if (state_ == Ringing) return agent_->Ringing();
        char* text = nullptr;
        if (agent_->TakeCall(&text) == nullptr) return false;
        std::string ok = await("SIP/2.0 200");
        far_.send(agent_->ListenPort(), request("ACK", 1, tokens_["%LTAG%"], ""));
        for (int i = 0; i < 300 && !agent_->InCall(); ++i) {
            pump(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (state_ == ReInvitePending) {
            agent_->sendReInvite();
            std::string reinvite = await("INVITE ");
            tokens_["%VIA%"] = headerLine(reinvite, "Via");
            std::string cseq = headerLine(reinvite, "CSeq");
            tokens_["%CSEQ%"] = cseq.substr(cseq.find(' ') + 1, cseq.rfind(' ') - cseq.find(' ') - 1);
        }
        return agent_->InCall();
    }
    bool buildSubscription() {
        watched_ = "bob@127.0.0.1:" + std::to_string(far_.port);
        char* names[] = {&watched_[0], nullptr};
        agent_->SetSubscriptionNames(names, nullptr);
        if (agent_->Register() != 0) return false;
        std::string reg = await("REGISTER ");
        far_.send(agent_->ListenPort(), "SIP/2.0 403 Forbidden\r\n" + headerLine(reg, "Via") + "\r\n" +
                                            headerLine(reg, "From") + "\r\n" + headerLine(reg, "To") +
                                            ";tag=reg\r\n" + headerLine(reg, "Call-ID") + "\r\n" +
                                            headerLine(reg, "CSeq") + "\r\nContent-Length: 0\r\n\r\n");
        pump(20);
        agent_->SendOutSubscriptionRequests();
        std::string sub = await("SUBSCRIBE ");
        std::string callId = headerLine(sub, "Call-ID");
        tokens_["%CALLID%"] = callId.substr(callId.find(' ') + 1);
        tokens_["%LTAG%"] = tagOf(headerLine(sub, "From"));
        tokens_["%RTAG%"] = "far";
        std::string cseq = headerLine(sub, "CSeq");
        tokens_["%CSEQ%"] = cseq.substr(cseq.find(' ') + 1, cseq.rfind(' ') - cseq.find(' ') - 1);
        tokens_["%VIA%"] = headerLine(sub, "Via");
        far_.send(agent_->ListenPort(),
                  "SIP/2.0 200 OK\r\n" + headerLine(sub, "Via") + "\r\n" + headerLine(sub, "From") + "\r\n" +
                      headerLine(sub, "To") + ";tag=far\r\n" + headerLine(sub, "Call-ID") + "\r\n" +
                      headerLine(sub, "CSeq") + "\r\nContact: <sip:bob@127.0.0.1:" +
                      std::to_string(far_.port) + ">\r\nExpires: 600\r\nContent-Length: 0\r\n\r\n");
        for (int i = 0; i < 300 && !stillInState(); ++i) {
            pump(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return stillInState();
    }
};

// One scene per state, built again when an input ended its state and now and then anyway
// (transactions live half a minute).
Scene* SceneFor(int selector) {
    static std::unique_ptr<Scene> scenes[4];
    static unsigned uses[4] = {};
    const int i = selector & 3;
    if (!scenes[i] || uses[i]++ % 200 == 0 || !scenes[i]->stillInState()) {
        scenes[i].reset();
        scenes[i].reset(new Scene(static_cast<Scene::State>(i)));
    }
    return scenes[i].get();
}

}  // namespace

// The scenes' stack threads still run when the process ends; OpenSSL keeps a random generator
// per thread that drew tags, which the leak check then finds unreferenced.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 20000) return 0;
    Scene* scene = SceneFor(data[0]);
    if (!scene->ready()) return 0;
    scene->deliver(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
