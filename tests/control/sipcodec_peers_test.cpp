// SIP calls whose offer or answer names codecs this build cannot send (AAC-HE, AAC-HEv2, AAC-LD,
// AAC-ELD), through the engine owner on the paced sound device with the live screen's tick,
// against a far end played by hand over UDP (registrar, INVITE, ACK and BYE written as peers write
// them, its media port counting the RTP packets that reach it by payload type); and AAC-LC with
// FFmpeg as the far end, each side decoding the other. No call goes on air silent: it sends in a
// format the far end offered, or it is refused and the user is told why.
#include <gtest/gtest.h>

#include <QTimer>
#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "../signalling/SipTestHelpers.h"
#include "Live2Lib.h"
#include "NetworkTestSupport.h"
#include "SipStationSupport.h"
#include "signalling/nacip.h"
#include "callwarning.h"
#include "ui_callwarning.h"

using namespace vesktest;
using siptest::HeaderLine;
using siptest::RawAnswer;
using siptest::RawRequest;
using siptest::TagOf;

namespace {

const char kSdpHead[] = "v=0\r\no=far 1 1 IN IP4 127.0.0.1\r\ns=far\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n";

// The far end: registrar and caller on one SIP socket, and a media port that counts the RTP
// packets reaching it by payload type. Its thread answers REGISTER (the un-registration too),
// BYE and OPTIONS at once, as a peer does; every other message waits in the inbox for the test.
class FarEnd {
public:
    siptest::RawUdp sip;
    UdpPeer media{"127.0.0.1", 0};

    FarEnd() {
        thread_ = std::thread([this] { Run(); });
    }
    ~FarEnd() {
        stop_ = true;
        thread_.join();
    }
    int Registers() {
        std::lock_guard<std::mutex> l(mutex_);
        return registers_;
    }
    int Byes() {
        std::lock_guard<std::mutex> l(mutex_);
        return byes_;
    }
    int AgentPort() {
        std::lock_guard<std::mutex> l(mutex_);
        return agentPort_;
    }
    std::map<int, int> Packets() {
        std::lock_guard<std::mutex> l(mutex_);
        return packets_;
    }
    int PacketsOf(int payloadType) { return Packets()[payloadType]; }
    // The first message of the inbox that starts with `prefix`, taken out; empty when none.
    std::string Take(const std::string& prefix) {
        std::lock_guard<std::mutex> l(mutex_);
        for (auto i = inbox_.begin(); i != inbox_.end(); ++i) {
            if (i->compare(0, prefix.size(), prefix) == 0) {
                std::string m = *i;
                inbox_.erase(i);
                return m;
            }
        }
        return std::string();
    }
    // The final answer (200 and above) to the far end's request with this CSeq, taken out.
    std::string TakeFinal(const std::string& cseq) {
        std::lock_guard<std::mutex> l(mutex_);
        for (auto i = inbox_.begin(); i != inbox_.end(); ++i) {
            if (i->compare(0, 8, "SIP/2.0 ") == 0 && (*i)[8] != '1' &&
                HeaderLine(*i, "CSeq:") == "CSeq: " + cseq) {
                std::string m = *i;
                inbox_.erase(i);
                return m;
            }
        }
        return std::string();
    }
    std::string Contact() const {
        return "Contact: <sip:far@127.0.0.1:" + std::to_string(sip.port) + ">\r\n";
    }

private:
    void Run() {
        std::vector<unsigned char> packet;
        while (!stop_) {
            int from = 0;
            const std::string m = sip.receive(5, &from);
            if (!m.empty()) Handle(m, from);
            while (media.Receive(&packet, 0) >= 12) {
                if ((packet[0] >> 6) != 2) continue;
                std::lock_guard<std::mutex> l(mutex_);
                ++packets_[packet[1] & 0x7F];
            }
        }
    }
    void Handle(const std::string& m, int from) {
        auto line = [&m](const char* name) {
            const std::string h = HeaderLine(m, name);
            return h.empty() ? h : h + "\r\n";
        };
        if (m.compare(0, 9, "REGISTER ") == 0) {
            {
                std::lock_guard<std::mutex> l(mutex_);
                ++registers_;
                agentPort_ = from;
            }
            sip.sendTo(from, RawAnswer(m, "200 OK", line("Contact:") + line("Expires:")));
        } else if (m.compare(0, 4, "BYE ") == 0 || m.compare(0, 8, "OPTIONS ") == 0) {
            if (m[0] == 'B') {
                std::lock_guard<std::mutex> l(mutex_);
                ++byes_;
            }
            sip.sendTo(from, RawAnswer(m, "200 OK", ""));
        } else {
            std::lock_guard<std::mutex> l(mutex_);
            inbox_.push_back(m);
        }
    }

    std::mutex mutex_;
    std::vector<std::string> inbox_;
    std::map<int, int> packets_;
    int registers_ = 0;
    int byes_ = 0;
    int agentPort_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::string BodyOf(const std::string& message) {
    const size_t at = message.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : message.substr(at + 4);
}

// The ACK of a final answer to the far end's INVITE: within the dialog for a 200, in the
// INVITE's transaction (its Via) for a refusal.
std::string AckFor(const FarEnd& far, int agentPort, const std::string& final, const std::string& callId,
                   int cseq) {
    if (final.find("SIP/2.0 200") == 0)
        return RawRequest(far.sip, agentPort, "ACK", cseq, callId, TagOf(final, "To:"), "");
    return "ACK sip:b@127.0.0.1 SIP/2.0\r\n" + HeaderLine(final, "Via:") + "\r\n" +
           HeaderLine(final, "From:") + "\r\n" + HeaderLine(final, "To:") + "\r\n" +
           HeaderLine(final, "Call-ID:") + "\r\nCSeq: " + std::to_string(cseq) +
           " ACK\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n";
}

std::string Aac(int pt, int rate, int channels, const std::string& fmtp) {
    const std::string p = std::to_string(pt);
    return "a=rtpmap:" + p + " mpeg4-generic/" + std::to_string(rate) + "/" + std::to_string(channels) +
           "\r\na=fmtp:" + p + " " + fmtp + "\r\n";
}

std::string Offer(const std::string& formats, const std::string& attributes, int port,
                  const std::string& session = "") {
    return kSdpHead + session + "m=audio " + std::to_string(port) + " RTP/AVP " + formats + "\r\n" +
           attributes;
}

const std::string kHeFmtp =
    "streamtype=5; profile-level-id=44; config=2B118800; mode=AAC-hbr; sizeLength=13; "
    "indexLength=3; indexDeltaLength=3; constantDuration=2048; bitrate=64000";
const std::string kFfmpegLcFmtp =
    "profile-level-id=1;mode=AAC-hbr;sizelength=13;indexlength=3;indexdeltalength=3; config=119056E500";

// A re-INVITE once the call is up (formats "97") and what comes of it: refused (488) with the
// call going on, or answered (200) and the call ended with `text` when its encoder does not open.
struct ReOffer {
    std::string attributes;
    int answer;
    const char* text;
};

struct Case {
    const char* name;
    int encoder;                               // the station's codec
    int answerMode;                            // 255: answers in the offer's format; 0: keeps its own
    bool outgoing;                             // the station calls (the far end answers)
    std::string formats, attributes;           // the far end's m= line formats and attributes
    bool autoAnswer;                           // incoming: answered automatically, else picked up
    int sipAnswer;                             // the final answer to the INVITE; 0: refused at Connect
    std::vector<std::string> inSdp, notInSdp;  // our answer (or offer)
    int payloadType;                           // RTP reaching the far end; -1: none
    const char* text;                          // what the user is told; empty: nothing
    std::vector<ReOffer> reoffers;
};

const char kHeText[] = "A call from raw was refused: it offers only AAC-HE, which this version can not send.";
const char kUnknownText[] =
    "A call from raw was refused: it offers only G729, GSM, speex, which this version can not send.";
const char kTooManyLinesText[] =
    "A call from raw was refused: its offer has more than 16 media lines, more than this version can answer.";
const std::string kSixteenVideos = [] {
    std::string lines;
    for (int i = 0; i < 16; ++i) lines += "m=video " + std::to_string(7002 + 2 * i) + " RTP/AVP 96\r\n";
    return lines;
}();
const char kAmrText[] =
    "A call from raw was refused: it offers only AMR-WB, which this version can not send.";
const char kLc32Text[] =
    "A call from raw was refused: it offers only AAC-LC/32000/2, which this version can not send.";
// Opus frames of 15 ms: a packet time no Opus encoder codes, known only once the call is set up.
const std::string kOpus15 = "a=rtpmap:97 opus/48000/2\r\na=fmtp:97 stereo=1\r\na=ptime:15\r\n";
const char kOpus15Text[] =
    "The Opus Audio encoder can not be opened: Opus cannot code 15 ms frames.\nPlease choose another codec "
    "for station Test station.";
const std::string kLc32Fmtp = "config=1290; mode=AAC-hbr; sizeLength=13; indexLength=3; indexDeltaLength=3";

std::string RefusedAtConnect(const char* codec) {
    return std::string("The ") + codec + " encoder can not be opened: " + codec +
           " encoding is not available in this build.\nPlease choose another codec for station Test station.";
}

std::vector<Case> Cases() {
    static const std::string he5 = RefusedAtConnect("AAC-HE"), ld5 = RefusedAtConnect("AAC-LD");
    // clang-format off
    return {
        {"1 an offer of only AAC-HE", ENC_G722, 255, false, "97", Aac(97, 48000, 2, kHeFmtp), false,
         488, {}, {}, -1, kHeText, {}},
        {"2 AAC-LC written as FFmpeg writes it", ENC_G722, 255, false, "97", Aac(97, 48000, 2, kFfmpegLcFmtp), false,
         200, {"RTP/AVP 97\r\n", "a=rtpmap:97 mpeg4-generic/48000/2\r\n", "profile-level-id=41; config=1190;",
               "constantDuration=1024;"},
         {"constantDuration=2048", "profile-level-id=44"}, 97, "", {}},
        {"3 AAC-HE first, G.722 second", ENC_G722, 255, false, "97 9", Aac(97, 48000, 2, kHeFmtp), false,
         200, {"RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\n"}, {"mpeg4-generic"}, 9, "", {}},
        {"4 Follow caller and an offer of AAC-HE", ENC_FOLLOW_CALLER, 255, false, "97", Aac(97, 48000, 2, kHeFmtp), true,
         488, {}, {}, -1, kHeText, {}},
        {"5 a station of AAC-HE calls", ENC_AAC_HE, 255, true, "", "", false, 0, {}, {}, -1, he5.c_str(), {}},
        {"5 a station of AAC-LD calls", ENC_AAC_LD, 255, true, "", "", false, 0, {}, {}, -1, ld5.c_str(), {}},
        {"6 answer mode 0, AAC-HE first, G.722 second", ENC_G722, 0, false, "97 9", Aac(97, 48000, 2, kHeFmtp), false,
         200, {"RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendonly\r\n", "RTP/AVP 97\r\n", "a=rtpmap:97 mpeg4-generic/"},
         {"a=rtpmap:9 mpeg4-generic"}, 9, "", {}},
        // Controls: what this build sends, in and out.
        {"G.722 in, then re-INVITEs to AAC-HE, to AAC-LC at 32 kHz and to Opus in 15 ms frames", ENC_G722, 255,
         false, "9", "", false, 200, {"RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\n"}, {}, 9, "",
         {{Aac(97, 48000, 2, kHeFmtp), 488, ""}, {Aac(97, 32000, 2, kLc32Fmtp), 488, ""},
          {kOpus15, 200, kOpus15Text}}},
        {"G.722 out", ENC_G722, 255, true, "9", "", false,
         200, {"RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\n"}, {}, 9, "", {}},
        {"AAC-LC with constantDuration=1024", ENC_G722, 255, false, "96",
         Aac(96, 48000, 1, "streamtype=5; profile-level-id=41; config=1188; mode=AAC-hbr; sizeLength=13; "
                           "indexLength=3; indexDeltaLength=3; constantDuration=1024; bitrate=64000"), true,
         200, {"RTP/AVP 96\r\n", "a=rtpmap:96 mpeg4-generic/48000/1\r\n", "config=1188;"}, {}, 96, "", {}},
        // AAC-LC is sent at 44.1 and 48 kHz only: at 32 kHz it is passed over like a codec
        // without encoder.
        {"AAC-LC at 32 kHz", ENC_G722, 255, false, "97", Aac(97, 32000, 2, kLc32Fmtp), true,
         488, {}, {}, -1, kLc32Text, {}},
        {"AAC-LC at 32 kHz first, G.722 second", ENC_G722, 255, false, "97 9", Aac(97, 32000, 2, kLc32Fmtp), false,
         200, {"RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\n"}, {"mpeg4-generic"}, 9, "", {}},
        // An encoder that does not open once the call is answered: the automatic answer
        // declines the call and says why.
        {"Opus in 15 ms frames", ENC_G722, 255, false, "97", kOpus15, true, 603, {}, {}, -1, kOpus15Text, {}},
        // Codecs the program does not know are no G.722: refused, named, nothing sent.
        {"G729, GSM and speex", ENC_G722, 255, false, "18 3 97", "a=rtpmap:97 speex/16000\r\n", true, 488, {}, {},
         -1, kUnknownText, {}},
        {"AMR-WB alone, answer mode 0", ENC_G722, 0, false, "96", "a=rtpmap:96 AMR-WB/16000\r\n", true, 488, {},
         {}, -1, kAmrText, {}},
        // More m= lines than an answer can mirror, G.722 among them: the refusal says so.
        {"G.722 and 16 video lines", ENC_G722, 255, false, "9", kSixteenVideos, true, 488, {}, {}, -1,
         kTooManyLinesText, {}},
    };
    // clang-format on
}

// A call that is up sends within a second; the deadlines are for a loaded machine.
constexpr int kDeadlineMs = 15000;

// The far end's INVITE (or re-INVITE, with the agent's tag) carrying `body`, its final answer
// waited for while `meanwhile` runs at each tick, and the ACK of that answer; empty when none came.
std::string OfferAndAck(SipStation& st, FarEnd& far, int agentPort, const std::string& callId, int cseq,
                        const std::string& tag, const std::string& body,
                        const std::function<void()>& meanwhile = nullptr) {
    far.sip.sendTo(agentPort, RawRequest(far.sip, agentPort, "INVITE", cseq, callId, tag, body));
    std::string final;
    st.TickUntil(kDeadlineMs, [&] {
        if (meanwhile) meanwhile();
        return !(final = far.TakeFinal(std::to_string(cseq) + " INVITE")).empty();
    });
    if (!final.empty()) far.sip.sendTo(agentPort, AckFor(far, agentPort, final, callId, cseq));
    return final;
}

void RunCase(const Case& c) {
    FarEnd far;
    SipStation st("studio", "127.0.0.1:" + std::to_string(far.sip.port), "alice", "alice-secret",
                  freeUdpPort() & ~1, c.encoder, c.answerMode);
    st.owner->autoAnswer = c.autoAnswer;
    QString micText;
    bool micAnswered = false;
    // What the live screen does with code 19: the microphone goes on, which answers.
    QObject::connect(st.owner.get(), &CLiveLib::UpdateCall, st.owner.get(), [&](QString, int code) {
        if (code == CallCode::TakenAutomatically)
            QTimer::singleShot(0, st.owner.get(), [&] {
                micText = st.owner->Mic(true);
                micAnswered = true;
            });
    });
    const QString connectText = st.Connect();
    if (c.sipAnswer == 0) {
        EXPECT_EQ(connectText.toStdString(), c.text);
        st.TickUntil(500, nullptr);
        EXPECT_EQ(far.Registers(), 0) << "refused before any REGISTER";
        EXPECT_TRUE(far.Take("INVITE ").empty());
        EXPECT_TRUE(far.Packets().empty());
        return;
    }
    ASSERT_TRUE(connectText.isEmpty()) << connectText.toStdString();
    ASSERT_TRUE(st.WaitCode(CallCode::Connected, kDeadlineMs)) << st.CodeList();
    const int agentPort = far.AgentPort();
    const std::string callId = "codec-call";
    std::string ours;  // our SDP: the answer to the far end's offer, or our offer
    std::string tag;   // the agent's tag in an incoming call
    int answer = 0;
    if (c.outgoing) {
        EXPECT_TRUE(st.owner->Mic(true).isEmpty());
        std::string invite;
        ASSERT_TRUE(st.TickUntil(kDeadlineMs, [&] { return !(invite = far.Take("INVITE ")).empty(); }));
        ours = BodyOf(invite);
        far.sip.sendTo(agentPort, RawAnswer(invite, "200 OK", far.Contact(),
                                            Offer(c.formats, c.attributes, far.media.port)));
        ASSERT_TRUE(st.WaitCode(CallCode::Answered, kDeadlineMs)) << st.CodeList();
        answer = 200;
    } else {
        const std::string final = OfferAndAck(
            st, far, agentPort, callId, 1, "", Offer(c.formats, c.attributes, far.media.port), [&] {
                if (!c.autoAnswer && st.Has(CallCode::Incoming) && !micAnswered) {
                    micText = st.owner->Mic(true);  // picked up
                    micAnswered = true;
                }
            });
        ASSERT_FALSE(final.empty()) << st.CodeList();
        answer = std::stoi(final.substr(8, 3));
        ours = BodyOf(final);
        tag = TagOf(final, "To:");
    }
    EXPECT_EQ(answer, c.sipAnswer) << ours;
    for (const std::string& want : c.inSdp)
        EXPECT_NE(ours.find(want), std::string::npos) << want << "\n" << ours;
    for (const std::string& never : c.notInSdp)
        EXPECT_EQ(ours.find(never), std::string::npos) << never << "\n" << ours;

    // What the user is told: the refused offer's code, or the microphone's answer.
    const QString told = st.Has(CallCode::NotSendable) ? st.TextOf(CallCode::NotSendable) : micText;
    EXPECT_EQ(told.toStdString(), c.text) << st.CodeList();
    if (c.payloadType < 0) {
        st.TickUntil(500, nullptr);
        EXPECT_TRUE(far.Packets().empty()) << "a refused call sends nothing";
        EXPECT_NE(st.owner->connectionState, ConnState::Sending);
        EXPECT_FALSE(st.Has(CallCode::MicOn)) << st.CodeList();
        return;
    }
    ASSERT_TRUE(st.TickUntil(kDeadlineMs, [&] { return far.PacketsOf(c.payloadType) > 0; }))
        << "no packet of payload type " << c.payloadType << ": " << st.CodeList();
    EXPECT_EQ(far.Packets().size(), 1u) << "only the answer's payload type";
    EXPECT_EQ(st.owner->connectionState, ConnState::Sending);

    int cseq = 2;
    for (const ReOffer& r : c.reoffers) {
        const std::string final =
            OfferAndAck(st, far, agentPort, callId, cseq, tag, Offer("97", r.attributes, far.media.port));
        ASSERT_FALSE(final.empty());
        EXPECT_EQ(std::stoi(final.substr(8, 3)), r.answer) << final;
        ++cseq;
        if (r.answer != 200) {
            // Refused: the call goes on as it was.
            const int before = far.PacketsOf(c.payloadType);
            EXPECT_TRUE(
                st.TickUntil(kDeadlineMs, [&] { return far.PacketsOf(c.payloadType) > before + 10; }));
            EXPECT_EQ(far.Packets().size(), 1u);
            EXPECT_EQ(st.owner->connectionState, ConnState::Sending);
            continue;
        }
        // Taken, but its encoder does not open: the call is hung up and the user told why.
        EXPECT_TRUE(st.WaitCode(CallCode::NotSendable, kDeadlineMs)) << st.CodeList();
        EXPECT_EQ(st.TextOf(CallCode::NotSendable).toStdString(), r.text);
        EXPECT_TRUE(st.TickUntil(kDeadlineMs, [&] { return far.Byes() > 0; }));
        EXPECT_EQ(st.owner->connectionState, ConnState::Ready);
        return;
    }
    if (!c.outgoing) {
        far.sip.sendTo(agentPort, RawRequest(far.sip, agentPort, "BYE", cseq, callId, tag, ""));
        EXPECT_TRUE(st.WaitCode(CallCode::ClosedByFarEnd, kDeadlineMs)) << st.CodeList();
    }
}

TEST(SipCodecs, EveryCallSendsWhatItAnsweredOrIsRefusedWithAReason) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        RunCase(c);
    }
}

// Every call of a connected station starts from the station's own format, whatever the last one
// took over from its caller and whichever end hung it up: a G.722 station that answered L16 at
// 44.1 kHz, Opus in 40 ms packets or AAC-LC takes the next PCMA or G.722 call and sends it, and
// its own call offers and sends G.722 again.
struct LastCall {
    const char* name;
    std::string formats, attributes;
    int payloadType;
};

std::vector<LastCall> LastCalls() {
    const std::string aacFmtp =
        "config=1210; mode=AAC-hbr; sizeLength=13; indexLength=3; indexDeltaLength=3; bitrate=128000";
    return {
        {"L16 44.1 kHz stereo (type 10)", "10", "", 10},
        {"L16 44.1 kHz mono (type 11)", "11", "a=rtpmap:11 L16/44100/1\r\n", 11},
        {"L16 48 kHz stereo", "96", "a=rtpmap:96 L16/48000/2\r\n", 96},
        {"Opus stereo in 40 ms packets, with a jitter profile", "97",
         "a=rtpmap:97 opus/48000/2\r\na=fmtp:97 sprop-stereo=1\r\na=ptime:40\r\n"
         "a=ebuacip:jbdef 0 fixed 400\r\n",
         97},
        {"AAC-LC 44.1 kHz stereo", "96", Aac(96, 44100, 2, aacFmtp), 96},
    };
}

// Whether the station emitted `code` since its codes numbered `from`.
bool HasSince(const SipStation& st, size_t from, int code) {
    for (size_t i = from; i < st.codes.size(); ++i)
        if (st.codes[i].code == code) return true;
    return false;
}

// An incoming call of the raw far end (its From display name `display`), picked up and
// acknowledged: the final answer, or empty when none came.
std::string IncomingCall(SipStation& st, FarEnd& far, int agentPort, const std::string& callId,
                         const std::string& body, const std::string& display = "") {
    std::string invite = RawRequest(far.sip, agentPort, "INVITE", 1, callId, "", body);
    if (!display.empty()) invite.replace(invite.find("From: <"), 7, "From: " + display + " <");
    const size_t from = st.codes.size();
    far.sip.sendTo(agentPort, invite);
    bool picked = false;
    std::string final;
    st.TickUntil(kDeadlineMs, [&] {
        if (!picked && HasSince(st, from, CallCode::Incoming)) {
            EXPECT_EQ(st.owner->Mic(true).toStdString(), "");  // picked up
            picked = true;
        }
        return !(final = far.TakeFinal("1 INVITE")).empty();
    });
    if (!final.empty()) far.sip.sendTo(agentPort, AckFor(far, agentPort, final, callId, 1));
    return final;
}

// What the live screen does when a call ends: the microphone button goes off.
void FollowCallEnds(SipStation& st) {
    QObject::connect(st.owner.get(), &CLiveLib::UpdateCall, st.owner.get(), [&st](QString, int code) {
        if ((code == CallCode::ClosedByFarEnd || code == CallCode::Ended) && st.owner->talking)
            QTimer::singleShot(0, st.owner.get(), [&st] { st.owner->Mic(false); });
    });
}

// The call is up and sends `payloadType`; then it is hung up by the user or by the far end.
void SendsThenHangsUp(SipStation& st, FarEnd& far, int agentPort, const std::string& callId,
                      const std::string& final, int payloadType, bool farEndHangsUp) {
    ASSERT_EQ(final.find("SIP/2.0 200"), 0u) << final << st.CodeList();
    EXPECT_NE(BodyOf(final).find("RTP/AVP " + std::to_string(payloadType) + "\r\n"), std::string::npos)
        << BodyOf(final);
    const int before = far.PacketsOf(payloadType);
    EXPECT_TRUE(st.TickUntil(kDeadlineMs, [&] { return far.PacketsOf(payloadType) > before + 10; }))
        << "no packet of payload type " << payloadType << ": " << st.CodeList();
    const int byes = far.Byes();
    const size_t from = st.codes.size();
    if (farEndHangsUp) {
        far.sip.sendTo(agentPort, RawRequest(far.sip, agentPort, "BYE", 2, callId, TagOf(final, "To:"), ""));
        EXPECT_TRUE(st.TickUntil(kDeadlineMs, [&] { return HasSince(st, from, CallCode::ClosedByFarEnd); }))
            << st.CodeList();
    } else {
        EXPECT_EQ(st.owner->Mic(false).toStdString(), "");
        EXPECT_TRUE(st.TickUntil(kDeadlineMs, [&] { return far.Byes() > byes; }));
    }
    EXPECT_TRUE(st.TickUntil(kDeadlineMs, [&] {
        return !st.owner->talking && st.owner->connectionState == ConnState::Ready;
    })) << st.CodeList();
}

TEST(SipCodecs, EveryCallStartsFromTheStationsOwnFormat) {
    int n = 0;
    for (const LastCall& last : LastCalls()) {
        SCOPED_TRACE(last.name);
        FarEnd far;
        SipStation st("studio", "127.0.0.1:" + std::to_string(far.sip.port), "alice", "alice-secret",
                      freeUdpPort() & ~1);
        FollowCallEnds(st);
        ASSERT_TRUE(st.Connect().isEmpty());
        ASSERT_TRUE(st.WaitCode(CallCode::Connected, kDeadlineMs)) << st.CodeList();
        const int agentPort = far.AgentPort();
        const std::string lastOffer = Offer(last.formats, last.attributes, far.media.port);
        // The caller's name as a person reads it, on the station line and the notice.
        std::string final = IncomingCall(st, far, agentPort, "last-" + std::to_string(n), lastOffer,
                                         "\"Far \\\"End\\\"\"");
        EXPECT_EQ(st.TextOf(CallCode::Incoming).toStdString(), "Far \"End\"") << st.CodeList();
        ASSERT_NE(platform.notice(), nullptr);
        EXPECT_EQ(platform.notice()->form()->label->text().toStdString(), "Incoming call from:\nFar \"End\"");
        SendsThenHangsUp(st, far, agentPort, "last-" + std::to_string(n), final, last.payloadType, false);
        // Hung up by the user: a PCMA call next.
        final = IncomingCall(st, far, agentPort, "pcma-" + std::to_string(n), Offer("8", "", far.media.port));
        SendsThenHangsUp(st, far, agentPort, "pcma-" + std::to_string(n), final, 8, true);
        final = IncomingCall(st, far, agentPort, "again-" + std::to_string(n), lastOffer);
        SendsThenHangsUp(st, far, agentPort, "again-" + std::to_string(n), final, last.payloadType, true);
        // Hung up by the far end: a G.722 call next.
        final = IncomingCall(st, far, agentPort, "g722-" + std::to_string(n), Offer("9", "", far.media.port));
        SendsThenHangsUp(st, far, agentPort, "g722-" + std::to_string(n), final, 9, false);
        EXPECT_FALSE(st.Has(CallCode::NotSendable)) << st.CodeList();

        // The station's own call offers and sends its own format.
        EXPECT_EQ(st.owner->Mic(true).toStdString(), "");
        std::string invite;
        ASSERT_TRUE(st.TickUntil(kDeadlineMs, [&] { return !(invite = far.Take("INVITE ")).empty(); }));
        EXPECT_NE(BodyOf(invite).find("RTP/AVP 9"), std::string::npos) << BodyOf(invite);
        far.sip.sendTo(agentPort, RawAnswer(invite, "200 OK", far.Contact(), Offer("9", "", far.media.port)));
        ASSERT_TRUE(st.WaitCode(CallCode::Answered, kDeadlineMs)) << st.CodeList();
        const int before = far.PacketsOf(9);
        EXPECT_TRUE(st.TickUntil(kDeadlineMs, [&] { return far.PacketsOf(9) > before + 10; }));
        // Nothing of the last call is left: its packet time and jitter word are the station's.
        EXPECT_EQ(st.owner->initLive.ptime, st.owner->station.ptime);
        EXPECT_EQ(st.owner->initLive.latency, StationLatencyWord(st.owner->station));
        ++n;
    }
}

// A station whose own format runs at 44.1 kHz answers in the caller's format: G.711 and G.722,
// which run at their own rates, are fed at the engine's 48 kHz and sent.
TEST(SipCodecs, AStationAt44100TakesCallsInCodecsOfTheirOwnRate) {
    FarEnd far;
    SipStation st("studio", "127.0.0.1:" + std::to_string(far.sip.port), "alice", "alice-secret",
                  freeUdpPort() & ~1, ENC_L16, 255, 44100, 2);
    FollowCallEnds(st);
    ASSERT_TRUE(st.Connect().isEmpty());
    ASSERT_TRUE(st.WaitCode(CallCode::Connected, kDeadlineMs)) << st.CodeList();
    const int agentPort = far.AgentPort();
    std::string final = IncomingCall(st, far, agentPort, "pcma", Offer("8", "", far.media.port));
    SendsThenHangsUp(st, far, agentPort, "pcma", final, 8, true);
    final = IncomingCall(st, far, agentPort, "g722", Offer("9", "", far.media.port));
    SendsThenHangsUp(st, far, agentPort, "g722", final, 9, false);
    EXPECT_FALSE(st.Has(CallCode::NotSendable)) << st.CodeList();
}

std::string TextOf(const std::string& path) {
    const std::vector<uint8_t> b = readFile(path);
    return std::string(b.begin(), b.end());
}

// The SDP's first m=audio line moved to another port.
std::string WithAudioPort(std::string sdp, int port) {
    const size_t at = sdp.find("m=audio ");
    const size_t end = sdp.find(' ', at + 8);
    return at == std::string::npos || end == std::string::npos
               ? sdp
               : sdp.replace(at + 8, end - at - 8, std::to_string(port));
}

// FFmpeg as the far end, with its own SDP: its RTP muxer's AAC-LC (mpeg4-generic without
// constantDuration) is offered to the station, which answers AAC-LC in FFmpeg's payload type;
// FFmpeg's 440 Hz is heard on the paced playback, and FFmpeg decodes the station's 1000 Hz from
// the answer.
TEST(SipCodecs, AacLcBothWaysWithFfmpeg) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    FarEnd far;
    SipStation st("studio", "127.0.0.1:" + std::to_string(far.sip.port), "alice", "alice-secret",
                  freeUdpPort() & ~1);
    ASSERT_TRUE(st.Connect().isEmpty());
    ASSERT_TRUE(st.WaitCode(CallCode::Connected, kDeadlineMs)) << st.CodeList();
    const int ours = st.owner->initLive.localMedia[0];
    const int theirs = freeUdpPortPair();
    ASSERT_NE(theirs, 0);

    ChildProcess sender;
    ASSERT_TRUE(sender.start({"ffmpeg",
                              "-hide_banner",
                              "-loglevel",
                              "error",
                              "-re",
                              "-f",
                              "lavfi",
                              "-i",
                              "sine=frequency=440:sample_rate=48000",
                              "-t",
                              "30",
                              "-ac",
                              "2",
                              "-c:a",
                              "aac",
                              "-b:a",
                              "128k",
                              "-f",
                              "rtp",
                              "-sdp_file",
                              dir.file("offer.sdp"),
                              "rtp://127.0.0.1:" + std::to_string(ours)},
                             dir.file("sender.log")));
    ASSERT_TRUE(
        waitUntil([&] { return TextOf(dir.file("offer.sdp")).find("a=fmtp:") != std::string::npos; }, 20000))
        << TextOf(dir.file("sender.log"));
    const std::string offer = WithAudioPort(TextOf(dir.file("offer.sdp")), theirs);
    ASSERT_EQ(offer.find("constantDuration"), std::string::npos) << offer;

    const int agentPort = far.AgentPort();
    far.sip.sendTo(agentPort, RawRequest(far.sip, agentPort, "INVITE", 1, "ffmpeg-call", "", offer));
    ASSERT_TRUE(st.WaitCode(CallCode::Incoming, kDeadlineMs)) << st.CodeList();
    ASSERT_TRUE(st.owner->Mic(true).isEmpty());
    std::string final;
    ASSERT_TRUE(st.TickUntil(kDeadlineMs, [&] { return !(final = far.TakeFinal("1 INVITE")).empty(); }));
    ASSERT_EQ(final.find("SIP/2.0 200"), 0u) << final;
    const std::string answer = BodyOf(final);
    const std::string pt = offer.substr(
        offer.find("RTP/AVP ") + 8, offer.find("\r\n", offer.find("RTP/AVP ")) - offer.find("RTP/AVP ") - 8);
    EXPECT_NE(answer.find("RTP/AVP " + pt + "\r\n"), std::string::npos) << answer;
    EXPECT_NE(answer.find("a=rtpmap:" + pt + " mpeg4-generic/48000/2\r\n"), std::string::npos) << answer;
    EXPECT_NE(answer.find("config=1190;"), std::string::npos) << answer;
    EXPECT_EQ(st.owner->initLive.encoderType, ENC_AAC_LC);

    // FFmpeg receives what the answer describes, at its offer's port.
    std::ofstream(dir.file("answer.sdp"), std::ios::binary) << WithAudioPort(answer, theirs);
    ChildProcess receiver;
    ASSERT_TRUE(receiver.start({"ffmpeg", "-hide_banner", "-loglevel", "error", "-protocol_whitelist",
                                "file,udp,rtp", "-localaddr", "127.0.0.1", "-i", dir.file("answer.sdp"), "-t",
                                "3", "-ac", "1", "-ar", "48000", "-y", dir.file("heard.wav")},
                               dir.file("receiver.log")));
    far.sip.sendTo(agentPort, AckFor(far, agentPort, final, "ffmpeg-call", 1));
    ASSERT_TRUE(st.WaitCode(CallCode::MicOn, kDeadlineMs)) << st.CodeList();
    EXPECT_TRUE(
        st.TickUntil(kDeadlineMs, [&] { return std::abs(PlaybackFrequency(st.dev, 1.0) - 440.0) < 10.0; }))
        << PlaybackFrequency(st.dev, 1.0) << " Hz\n"
        << TextOf(dir.file("sender.log"));
    EXPECT_TRUE(st.TickUntil(kDeadlineMs, [&] { return !receiver.running(); }))
        << TextOf(dir.file("receiver.log"));
    EXPECT_EQ(receiver.wait(kDeadlineMs), 0) << TextOf(dir.file("receiver.log"));

    std::vector<int16_t> heard;
    ASSERT_TRUE(ffmpegDecode(dir.file("heard.wav"), 48000, 1, &heard));
    ASSERT_GT(heard.size(), 48000u) << TextOf(dir.file("receiver.log"));
    const std::vector<double> second =
        channelOf(std::vector<int16_t>(heard.end() - 48000, heard.end()), 1, 0);
    EXPECT_GT(rmsDbfs(second), -30.0);
    EXPECT_NEAR(dominantFrequency(second, 48000), 1000.0, 10.0);

    far.sip.sendTo(agentPort,
                   RawRequest(far.sip, agentPort, "BYE", 2, "ffmpeg-call", TagOf(final, "To:"), ""));
    EXPECT_TRUE(st.WaitCode(CallCode::ClosedByFarEnd, kDeadlineMs)) << st.CodeList();
    sender.stop();
}

// Answers that match the offer (RFC 3264): one m= line per offered line in its order, a refused
// one with port 0, the reciprocal direction, and only formats the offer listed, under its numbers.

// The m= lines of an SDP as the table writes them: a refused line "<media> 0"; an accepted one
// "<media> <port> <proto> <formats> <direction> <rtpmap of the first format>", the port as "P"
// when it is `ownPort`, the direction the line's own, else the session's, else "sendrecv".
std::vector<std::string> MediaLines(const std::string& sdp, int ownPort) {
    struct Line {
        std::vector<std::string> words;  // of the m= line
        std::string direction;
        std::map<std::string, std::string> rtpmaps;
    };
    std::string sessionDirection = "sendrecv";
    std::vector<Line> lines;
    size_t at = 0;
    while (at < sdp.size()) {
        size_t end = sdp.find("\r\n", at);
        if (end == std::string::npos) end = sdp.size();
        const std::string text = sdp.substr(at, end - at);
        at = end + 2;
        if (text.compare(0, 2, "m=") == 0) {
            Line l;
            std::istringstream words(text.substr(2));
            for (std::string w; words >> w;) l.words.push_back(w);
            lines.push_back(l);
        } else if (text == "a=sendrecv" || text == "a=sendonly" || text == "a=recvonly" ||
                   text == "a=inactive") {
            (lines.empty() ? sessionDirection : lines.back().direction) = text.substr(2);
        } else if (text.compare(0, 9, "a=rtpmap:") == 0 && !lines.empty()) {
            const size_t blank = text.find(' ');
            if (blank != std::string::npos)
                lines.back().rtpmaps[text.substr(9, blank - 9)] = text.substr(blank + 1);
        }
    }
    std::vector<std::string> out;
    for (const Line& l : lines) {
        if (l.words.size() < 4) {
            out.push_back("malformed");
            continue;
        }
        if (l.words[1] == "0") {
            out.push_back(l.words[0] + " 0");
            continue;
        }
        std::string s = l.words[0] + " " + (l.words[1] == std::to_string(ownPort) ? "P" : l.words[1]);
        for (size_t i = 2; i < l.words.size(); ++i) s += " " + l.words[i];
        const auto map = l.rtpmaps.find(l.words[3]);
        s += " " + (l.direction.empty() ? sessionDirection : l.direction) + " " +
             (map == l.rtpmaps.end() ? "-" : map->second);
        out.push_back(s);
    }
    return out;
}

// One offer of the far end (the first, then re-INVITEs in the call) and what must come of it.
struct Leg {
    std::string session;              // session-level attributes
    std::string formats, attributes;  // its m=audio line's formats and attributes
    std::string more;                 // further media lines
    std::vector<std::string> answer;  // our answer's m= lines (MediaLines)
    int sent;                         // payload type of the RTP that reaches the far end; -1: none
    bool heard;                       // the far end's tone is heard on our playback
};

struct AnswerCase {
    const char* name;
    int encoder, answerMode;  // the station's codec and answer mode (255 follows the caller)
    const char* farCodec;     // what FFmpeg sends to our media port for the whole call (nullptr: nothing)
    std::vector<Leg> legs;
};

const std::string kVideo = "m=video 5998 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n";

std::vector<AnswerCase> AnswerCases() {
    const std::string g722 = "audio P RTP/AVP 9 ";
    // clang-format off
    return {
        {"audio and video: the video line is refused", ENC_G722, 255, nullptr,
         {{"", "9", "", kVideo, {g722 + "sendrecv G722/8000", "video 0"}, 9, false}}},
        {"a second audio line outside a group is refused", ENC_G722, 255, nullptr,
         {{"", "9", "", "m=audio 5996 RTP/AVP 0\r\n", {g722 + "sendrecv G722/8000", "audio 0"}, 9, false}}},
        {"send-only G.722 to a Layer II station: received, nothing sent", ENC_MP2, 255, "g722",
         {{"", "9", "a=sendonly\r\n", "", {g722 + "recvonly G722/8000"}, -1, true}}},
        {"send-only G.722 to a Follow caller station: received, nothing sent", ENC_FOLLOW_CALLER, 255, "g722",
         {{"", "9", "a=sendonly\r\n", "", {g722 + "recvonly G722/8000"}, -1, true}}},
        {"send-only at session level", ENC_MP2, 255, "g722",
         {{"a=sendonly\r\n", "9", "", "", {g722 + "recvonly G722/8000"}, -1, true}}},
        {"the medium's direction wins over the session's", ENC_G722, 255, nullptr,
         {{"a=sendonly\r\n", "9", "a=sendrecv\r\n", "", {g722 + "sendrecv G722/8000"}, 9, false}}},
        {"receive-only offer to a Layer II station: sent in the offered format", ENC_MP2, 255, nullptr,
         {{"", "9", "a=recvonly\r\n", "", {g722 + "sendonly G722/8000"}, 9, false}}},
        {"receive-only offer, answer mode 0", ENC_G722, 0, nullptr,
         {{"", "8", "a=recvonly\r\n", "", {"audio P RTP/AVP 8 sendonly PCMA/8000"}, 8, false}}},
        {"send-only offer, answer mode 0", ENC_G722, 0, "pcm_alaw",
         {{"", "8", "a=sendonly\r\n", "", {"audio P RTP/AVP 8 recvonly PCMA/8000"}, -1, true}}},
        {"inactive offer", ENC_G722, 255, nullptr,
         {{"", "9", "a=inactive\r\n", "", {g722 + "inactive G722/8000"}, -1, false}}},
        {"L16 stereo on static type 10", ENC_G722, 255, nullptr,
         {{"", "10", "", "", {"audio P RTP/AVP 10 sendrecv L16/44100/2"}, 10, false}}},
        {"L16 mono on static type 11", ENC_G722, 255, nullptr,
         {{"", "11", "a=rtpmap:11 L16/44100/1\r\n", "", {"audio P RTP/AVP 11 sendrecv L16/44100/1"}, 11,
           false}}},
        {"re-INVITEs: listening only, on hold, then back with video", ENC_G722, 255, "g722",
         {{"", "9", "", "", {g722 + "sendrecv G722/8000"}, 9, true},
          {"", "9", "a=sendonly\r\n", "", {g722 + "recvonly G722/8000"}, -1, true},
          {"", "9", "a=inactive\r\n", "", {g722 + "inactive G722/8000"}, -1, false},
          {"", "9", "a=sendrecv\r\n", kVideo, {g722 + "sendrecv G722/8000", "video 0"}, 9, true}}},
        // An offer that sends on one audio line and receives on another (the program's own in
        // answer mode 0): each line answered for itself, received on one, sent on the other.
        {"split directions: PCMA received, G.722 sent, to a Layer II station", ENC_MP2, 255, "pcm_alaw",
         {{"", "8", "a=sendonly\r\n", "m=audio FARPORT RTP/AVP 9\r\na=recvonly\r\n",
           {"audio P RTP/AVP 8 recvonly PCMA/8000", g722 + "sendonly G722/8000"}, 9, true}}},
        {"split directions, answer mode 0", ENC_G722, 0, "pcm_alaw",
         {{"", "8", "a=sendonly\r\n", "m=audio FARPORT RTP/AVP 9\r\na=recvonly\r\n",
           {"audio P RTP/AVP 8 recvonly PCMA/8000", g722 + "sendonly G722/8000"}, 9, true}}},
        {"answer mode 0 with video: the video refusal in the third place", ENC_G722, 0, nullptr,
         {{"", "8", "", kVideo, {g722 + "sendonly G722/8000", "audio P RTP/AVP 8 recvonly PCMA/8000", "video 0"}, 9,
           false}}},
        {"re-INVITE from send-only to both ways: a Layer II station takes the offered format", ENC_MP2, 255,
         "g722",
         {{"", "9", "a=sendonly\r\n", "", {g722 + "recvonly G722/8000"}, -1, true},
          {"", "9", "", "", {g722 + "sendrecv G722/8000"}, 9, true}}},
    };
    // clang-format on
}

// FFmpeg sending a 440 Hz tone in `codec` to our media port, as a far end that sends does.
bool StartFarSender(ChildProcess* sender, const std::string& codec, int port, const std::string& log) {
    const std::string rate = codec == "g722" ? "16000" : "8000";
    return sender->start({"ffmpeg", "-hide_banner", "-loglevel", "error", "-re", "-f", "lavfi", "-i",
                          "sine=frequency=440:sample_rate=" + rate, "-t", "60", "-ac", "1", "-c:a", codec,
                          "-f", "rtp", "rtp://127.0.0.1:" + std::to_string(port)},
                         log);
}

int PacketCount(FarEnd& far) {
    int n = 0;
    for (const auto& p : far.Packets()) n += p.second;
    return n;
}

// What must flow after a leg's answer: RTP of the answered type reaching the far end, or none at
// all (what was on its way before the answer drains first); the far end's tone on our playback.
void CheckFlow(SipStation& st, FarEnd& far, const Leg& leg, int before) {
    if (leg.heard)
        EXPECT_TRUE(st.TickUntil(kDeadlineMs,
                                 [&] { return std::abs(PlaybackFrequency(st.dev, 1.0) - 440.0) < 10.0; }))
            << PlaybackFrequency(st.dev, 1.0) << " Hz";
    if (leg.sent >= 0) {
        EXPECT_TRUE(st.TickUntil(kDeadlineMs, [&] { return far.PacketsOf(leg.sent) > before + 10; }))
            << "no packet of payload type " << leg.sent;
        EXPECT_EQ(far.Packets().size(), 1u) << "only the answer's payload type";
        return;
    }
    int last = -1;
    EXPECT_TRUE(st.TickUntil(kDeadlineMs, [&] {
        const int now = PacketCount(far);
        const bool still = now == last;
        last = now;
        st.TickUntil(500, nullptr);
        return still;
    }));
    st.TickUntil(2000, nullptr);
    EXPECT_EQ(PacketCount(far), last) << "sent to a far end that does not receive";
}

// The microphone shows on while a call is answered; where nothing is sent the station line
// says so (a call without audio either way is on hold), and a call turned back to both ways
// shows the caller again.
void CheckStationLine(SipStation& st, const Leg& leg) {
    const Code* line = nullptr;
    for (const Code& code : st.codes)
        if (code.code == CallCode::ListeningOnly || code.code == CallCode::MicOn) line = &code;
    ASSERT_NE(line, nullptr) << st.CodeList();
    if (leg.sent >= 0) {
        EXPECT_EQ(line->code, CallCode::MicOn) << st.CodeList();
        return;
    }
    EXPECT_EQ(line->code, CallCode::ListeningOnly) << st.CodeList();
    if (leg.answer.front().find(" inactive ") != std::string::npos)
        EXPECT_EQ(line->text.toStdString(), "On hold: raw has put the call on hold.");
    else
        EXPECT_EQ(line->text.toStdString(), "Listening only: raw takes no audio from here.");
}

void RunAnswerCase(const AnswerCase& c) {
    TempDir dir;
    FarEnd far;
    SipStation st("studio", "127.0.0.1:" + std::to_string(far.sip.port), "alice", "alice-secret",
                  freeUdpPort() & ~1, c.encoder, c.answerMode);
    ASSERT_TRUE(st.Connect().isEmpty());
    ASSERT_TRUE(st.WaitCode(CallCode::Connected, kDeadlineMs)) << st.CodeList();
    const int agentPort = far.AgentPort();
    const int ours = st.owner->initLive.localMedia[0];
    ChildProcess sender;
    if (c.farCodec != nullptr) ASSERT_TRUE(StartFarSender(&sender, c.farCodec, ours, dir.file("sender.log")));
    bool picked = false;
    std::string tag;
    int cseq = 1;
    for (const Leg& leg : c.legs) {
        SCOPED_TRACE("offer " + std::to_string(cseq));
        const int before = PacketCount(far);
        std::string more = leg.more;
        const size_t farPort = more.find("FARPORT");
        if (farPort != std::string::npos) more.replace(farPort, 7, std::to_string(far.media.port));
        const std::string offer = Offer(leg.formats, leg.attributes, far.media.port, leg.session) + more;
        const std::string final = OfferAndAck(st, far, agentPort, "answer-call", cseq, tag, offer, [&] {
            if (!picked && st.Has(CallCode::Incoming)) {
                EXPECT_TRUE(st.owner->Mic(true).isEmpty());  // picked up
                picked = true;
            }
        });
        ASSERT_EQ(final.find("SIP/2.0 200"), 0u) << final << st.CodeList();
        if (tag.empty()) tag = TagOf(final, "To:");
        EXPECT_EQ(MediaLines(BodyOf(final), ours), leg.answer) << offer << "\n" << BodyOf(final);
        if (cseq == 1) ASSERT_TRUE(st.WaitCode(CallCode::MicOn, kDeadlineMs)) << st.CodeList();
        CheckFlow(st, far, leg, before);
        CheckStationLine(st, leg);
        ++cseq;
    }
    far.sip.sendTo(agentPort, RawRequest(far.sip, agentPort, "BYE", cseq, "answer-call", tag, ""));
    EXPECT_TRUE(st.WaitCode(CallCode::ClosedByFarEnd, kDeadlineMs)) << st.CodeList();
    if (c.farCodec != nullptr) sender.stop();
}

TEST(SipCodecs, AnswersMatchTheOfferAndMediaFlowsOnlyWhereAnswered) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    for (const AnswerCase& c : AnswerCases()) {
        SCOPED_TRACE(c.name);
        RunAnswerCase(c);
    }
}

}  // namespace

namespace {

// How the far end answers a Force-format station's two-line offer, and what must flow.
struct TwoLineAnswer {
    const char* name;
    std::string media;  // the answer's m= lines, FARPORT the far end's media port
    bool farSends;      // the far end sends G.722 to our port, to be heard
};

}  // namespace

// A station in answer mode 0 ("Force format") that knows its far format calls: it offers its own
// PCMA sent on one line and G.722 received on the other. A second copy of the program answers each
// line for itself: PCMA reaches it and its G.722 is heard. An answer that refuses the receiving
// line with port 0 gets PCMA all the same, sent to the line that takes it.
TEST(SipCodecs, ForceFormatStationCallsWithTwoLinesBothWays) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    const TwoLineAnswer answers[] = {
        {"each line answered for itself",
         "m=audio FARPORT RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\na=recvonly\r\n"
         "m=audio FARPORT RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendonly\r\n",
         true},
        {"the receiving line refused",
         "m=audio FARPORT RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\na=recvonly\r\nm=audio 0 RTP/AVP 9\r\n", false},
    };
    for (const TwoLineAnswer& a : answers) {
        SCOPED_TRACE(a.name);
        TempDir dir;
        FarEnd far;
        SipStation st("studio", "127.0.0.1:" + std::to_string(far.sip.port), "alice", "alice-secret",
                      freeUdpPort() & ~1, ENC_G711_A, 0);
        ASSERT_TRUE(st.Connect().isEmpty());
        ASSERT_TRUE(st.WaitCode(CallCode::Connected, kDeadlineMs)) << st.CodeList();
        // The far format of an earlier call.
        st.owner->initLive.farEncoderType = ENC_G722;
        st.owner->initLive.farRate = 16000;
        st.owner->initLive.farChannels = 1;
        st.owner->initLive.farBitrate = 64000;
        const int agentPort = far.AgentPort();
        const int ours = st.owner->initLive.localMedia[0];
        EXPECT_TRUE(st.owner->Mic(true).isEmpty());
        std::string invite;
        ASSERT_TRUE(st.TickUntil(kDeadlineMs, [&] { return !(invite = far.Take("INVITE ")).empty(); }));
        EXPECT_EQ(MediaLines(BodyOf(invite), ours),
                  (std::vector<std::string>{"audio P RTP/AVP 8 sendonly PCMA/8000",
                                            "audio P RTP/AVP 9 recvonly G722/8000"}))
            << BodyOf(invite);
        ChildProcess sender;
        if (a.farSends) ASSERT_TRUE(StartFarSender(&sender, "g722", ours, dir.file("sender.log")));
        std::string media = a.media;
        for (size_t at; (at = media.find("FARPORT")) != std::string::npos;)
            media.replace(at, 7, std::to_string(far.media.port));
        far.sip.sendTo(agentPort, RawAnswer(invite, "200 OK", far.Contact(), kSdpHead + media));
        ASSERT_TRUE(st.WaitCode(CallCode::Answered, kDeadlineMs)) << st.CodeList();
        EXPECT_TRUE(st.TickUntil(kDeadlineMs, [&] { return far.PacketsOf(8) > 10; })) << st.CodeList();
        EXPECT_EQ(far.Packets().size(), 1u) << "only PCMA";
        if (a.farSends)
            EXPECT_TRUE(st.TickUntil(kDeadlineMs,
                                     [&] { return std::abs(PlaybackFrequency(st.dev, 1.0) - 440.0) < 10.0; }))
                << PlaybackFrequency(st.dev, 1.0) << " Hz";
        st.owner->Mic(false);
        if (a.farSends) sender.stop();
    }
}
