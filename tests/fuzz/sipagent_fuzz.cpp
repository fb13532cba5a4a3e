// Whole SIP messages into the call agent with a call in one of four states: ringing (an
// incoming INVITE answered 180), answered (200 sent, ACK received), a re-INVITE of ours
// pending, and a presence subscription of ours accepted. The first input byte picks the
// state; in the rest, %CALLID%, %LTAG%, %RTAG%, %VIA% and %CSEQ% stand for the dialog's
// Call-ID, the agent's tag, the far end's tag, and the Via line and CSeq number of the
// request of ours under way, so that messages reach the dialog and its transactions.
#include <sanitizer/allocator_interface.h>
#include <sanitizer/lsan_interface.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../signalling/NacipTestSupport.h"
#include "../signalling/SipTestHelpers.h"
#include "LiveLib.h"
#include "nacip.h"

namespace {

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

    explicit Scene(State state) : state_(state), setup_("127.0.0.1:" + std::to_string(far_.port)) {
        setup_.local = "127.0.0.1";
        setup_.sipServerText = setup_.server;
        if (state == Subscribed) setup_.user = "alice";
        agent_.reset(new NACIP(setup_.bind()));
        ready_ = build() && stackAnswers();
    }
    bool ready() const { return ready_; }
    eXosip_t* context() { return agent_->Context(); }
    bool stillInState() {
        switch (state_) {
            case Ringing:
                return agent_->Ringing();
            case Answered:
            case ReInvitePending:
                return agent_->InCall();
            case Subscribed: {
                presence* records = nullptr;
                // 2: the far end's 200 arrived and the subscription stands.
                return agent_->getPresence(&records) > 0 && records[0].subscriptionState == 2;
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
        while (!far_.receive(0).empty()) {
        }
    }

private:
    State state_;
    siptest::RawUdp far_;  // the far end that scripts the state
    siptest::AgentSetup setup_;
    std::string watched_;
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
    // A scene is built often (whenever an input left it changed), so its waits are short: the
    // stack thread wakes at once on a datagram, the agent only when pumped.
    static void nap() { std::this_thread::sleep_for(std::chrono::microseconds(100)); }
    // Runs the event loop until the far end receives a message starting with prefix.
    std::string await(const std::string& prefix) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < end) {
            pump(1);
            std::string m = far_.receive(0);
            if (m.compare(0, prefix.size(), prefix) == 0) return m;
            if (m.empty()) nap();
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
    // The stack thread answers an OPTIONS only once it runs: a scene is complete when the
    // thread is past its start (which allocates) and not in the middle of a later input.
    bool stackAnswers() {
        far_.sendTo(agent_->ListenPort(), request("OPTIONS", 90, "", ""));
        return !await("SIP/2.0 ").empty();
    }
    bool build() {
        if (state_ == Subscribed) return buildSubscription();
        if (agent_->Init() != 0) return false;
        tokens_["%CALLID%"] = "fz-call";
        tokens_["%RTAG%"] = "far";
        far_.sendTo(agent_->ListenPort(), request("INVITE", 1, "", kSdp));
        std::string ringing = await("SIP/2.0 180");
        tokens_["%LTAG%"] = tagOf(headerLine(ringing, "To"));
        if (state_ == Ringing) return agent_->Ringing();
        char* text = nullptr;
        if (agent_->TakeCall(&text) == nullptr) return false;
        std::string ok = await("SIP/2.0 200");
        far_.sendTo(agent_->ListenPort(), request("ACK", 1, tokens_["%LTAG%"], ""));
        for (int i = 0; i < 6000 && !agent_->InCall(); ++i) {
            pump(1);
            nap();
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
        far_.sendTo(agent_->ListenPort(), "SIP/2.0 403 Forbidden\r\n" + headerLine(reg, "Via") + "\r\n" +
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
        far_.sendTo(agent_->ListenPort(),
                    "SIP/2.0 200 OK\r\n" + headerLine(sub, "Via") + "\r\n" + headerLine(sub, "From") +
                        "\r\n" + headerLine(sub, "To") + ";tag=far\r\n" + headerLine(sub, "Call-ID") +
                        "\r\n" + headerLine(sub, "CSeq") + "\r\nContact: <sip:bob@127.0.0.1:" +
                        std::to_string(far_.port) + ">\r\nExpires: 600\r\nContent-Length: 0\r\n\r\n");
        for (int i = 0; i < 6000 && !stillInState(); ++i) {
            pump(1);
            nap();
        }
        return stillInState();
    }
};

std::unique_ptr<Scene> scenes[4];

// The blocks allocated while an input is delivered and not yet freed, seen through the
// allocator's hooks (which run on every thread and must not allocate themselves), and the
// count of allocations less frees over the same time on every thread (a stack thread that
// only now starts, or frees a block an earlier input made, is seen there).
class Residue {
public:
    void start() {
        clear();
        net_.store(0);
        inserting_.store(true);
    }
    void stop() { inserting_.store(false); }
    bool any() const { return live_.load() > 0; }
    bool grew() const { return net_.load() > 0; }
    void added(const volatile void* p) {
        net_.fetch_add(1, std::memory_order_relaxed);
        if (!inserting_.load(std::memory_order_relaxed) || p == nullptr) return;
        Guard g(busy_);
        if (used_ >= kSlots / 2) {
            live_.store(live_.load() + 1);  // a residue that never goes away
            return;
        }
        size_t i = slotOf(p);
        while (slots_[i] != nullptr && slots_[i] != kGone) i = (i + 1) % kSlots;
        if (slots_[i] == nullptr) touched_[used_++] = static_cast<uint32_t>(i);
        slots_[i] = p;
        live_.store(live_.load() + 1);
    }
    void removed(const volatile void* p) {
        net_.fetch_sub(1, std::memory_order_relaxed);
        if (live_.load(std::memory_order_relaxed) == 0 || p == nullptr) return;
        Guard g(busy_);
        for (size_t i = slotOf(p); slots_[i] != nullptr; i = (i + 1) % kSlots) {
            if (slots_[i] == p) {
                slots_[i] = kGone;
                live_.store(live_.load() - 1);
                return;
            }
        }
    }

private:
    static constexpr size_t kSlots = size_t(1) << 18;
    static inline const volatile void* const kGone = reinterpret_cast<const volatile void*>(1);
    struct Guard {
        explicit Guard(std::atomic_flag& f) : f_(f) {
            while (f_.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~Guard() { f_.clear(std::memory_order_release); }
        std::atomic_flag& f_;
    };
    static size_t slotOf(const volatile void* p) {
        return (reinterpret_cast<uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull >> (64 - 18);
    }
    void clear() {
        Guard g(busy_);
        for (size_t k = 0; k < used_; ++k) slots_[touched_[k]] = nullptr;
        used_ = 0;
        live_.store(0);
    }
    std::atomic<bool> inserting_{false};
    std::atomic<long> live_{0};
    std::atomic<long> net_{0};
    std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
    size_t used_ = 0;
    const volatile void* slots_[kSlots] = {};
    uint32_t touched_[kSlots / 2] = {};  // the slots in use, to empty them quickly
};

Residue residue;

void OnMalloc(const volatile void* p, size_t) {
    residue.added(p);
}
void OnFree(const volatile void* p) {
    residue.removed(p);
}
const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);

// Each scene's stack thread is held still whenever its scene is not in use: the fuzzer's
// leak check after an input then never meets a thread in the middle of an allocation, and
// a scene's timers run only while an input talks to that scene. The stack threads allocate
// nothing outside their lock, which the fuzzer holds.
class QuietStacks {
public:
    void hold(int i) {
        if (!held_[i] && scenes[i] && eXosip_lock(scenes[i]->context()) == 0) held_[i] = scenes[i]->context();
    }
    void release(int i) {
        if (held_[i]) eXosip_unlock(held_[i]);
        held_[i] = nullptr;
    }

private:
    eXosip_t* held_[4] = {};
};

QuietStacks quiet;

// Ends the scene: everything its stack and agent hold is freed.
void Drop(int i) {
    quiet.release(i);
    scenes[i].reset();
}

// One scene per state, built when missing (the build is the same on every run, so the
// fuzzer's second run of an input that built one finds it already there).
Scene* SceneFor(int i) {
    if (!scenes[i]) scenes[i].reset(new Scene(static_cast<Scene::State>(i)));
    return scenes[i].get();
}

// Delivers one input and leaves the scene as it found it: if the input left anything allocated
// (a transaction that would live half a minute, a dialog, an event, a block a thread frees
// later) or ended the scene's state, the scene is dropped, so every input ends with what it
// made freed. A block of the input still live after that is a leak the stack cannot reach any
// more; the leak check runs then and reports it against this input.
void RunInput(int i, const std::string& text) {
    Scene* scene = SceneFor(i);
    if (!scene->ready()) {
        Drop(i);
        return;
    }
    residue.start();
    quiet.release(i);
    scene->deliver(text);
    quiet.hold(i);
    residue.stop();
    if (!residue.any() && !residue.grew() && scene->stillInState()) return;
    const bool left = residue.any();
    Drop(i);
    if (left && residue.any() && __lsan_do_recoverable_leak_check() != 0) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 2 && size <= 20000)
        RunInput(data[0] & 3, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
