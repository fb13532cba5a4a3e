// Subscriptions: our SUBSCRIBE with refresh and removal against our own notifier, and a
// presence subscription to baresip (baresip only watches contacts once it is registered).
#include <gtest/gtest.h>

#include <cstring>

#include "BaresipPeer.h"
#include "SipTestHelpers.h"

using namespace siptest;

namespace {

const char* kPidf =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<presence xmlns=\"urn:ietf:params:xml:ns:pidf\" "
    "entity=\"sip:bob@127.0.0.1\">\n<tuple "
    "id=\"t1\">\n<status><basic>open</basic></status>\n</tuple>\n</presence>\n";

int countHeaders(osip_message_t* msg, const char* name) {
    int n = 0;
    osip_header_t* h = nullptr;
    for (int pos = 0; (pos = osip_message_header_get_byname(msg, name, pos, &h)) >= 0; ++pos) ++n;
    return n;
}

// The notifier side: answers a SUBSCRIBE with 200 and sends one NOTIFY with the document.
int acceptAndNotify(Stack& b, int expectExpires) {
    eXosip_event_t* in = waitFor(b.ctx, EXOSIP_IN_SUBSCRIPTION_NEW, 3000);
    if (!in) return -1;
    EXPECT_EQ(1, countHeaders(in->request, "expires"));
    EXPECT_EQ(std::to_string(expectExpires), std::string([&] {
                  osip_header_t* h = nullptr;
                  osip_message_get_expires(in->request, 0, &h);
                  return h && h->hvalue ? h->hvalue : "";
              }()));
    int did = in->did;
    EXPECT_EQ(0, eXosip_insubscription_send_answer(b.ctx, in->tid, 200, nullptr));
    eXosip_event_free(in);
    osip_message_t* notify = nullptr;
    EXPECT_EQ(0, eXosip_insubscription_build_notify(
                     b.ctx, did, expectExpires ? EXOSIP_SUBCRSTATE_ACTIVE : EXOSIP_SUBCRSTATE_TERMINATED,
                     DEACTIVATED, &notify));
    if (!notify) return -1;
    osip_message_set_body(notify, kPidf, strlen(kPidf));
    osip_message_set_content_type(notify, "application/pidf+xml");
    EXPECT_GT(eXosip_insubscription_send_request(b.ctx, did, notify), 0);
    return did;
}

TEST(SipStackPresence, SubscribeNotifyRefreshAndRemove) {
    Stack a, b;
    osip_message_t* sub = nullptr;
    ASSERT_EQ(0, eXosip_subscription_build_initial_subscribe(
                     a.ctx, &sub, b.uri("bob").c_str(), a.uri("alice").c_str(), nullptr, "presence", 300));
    osip_message_set_header(sub, "Accept", "application/pidf+xml");
    int sid = eXosip_subscription_send_initial_request(a.ctx, sub);
    ASSERT_GT(sid, 0);
    int notifierDid = acceptAndNotify(b, 300);
    ASSERT_GT(notifierDid, 0);

    eXosip_event_t* answered = waitFor(a.ctx, EXOSIP_SUBSCRIPTION_ANSWERED, 3000);
    ASSERT_NE(nullptr, answered);
    EXPECT_EQ(sid, answered->sid);
    int did = answered->did;
    eXosip_event_free(answered);
    eXosip_event_t* note = waitFor(a.ctx, EXOSIP_SUBSCRIPTION_NOTIFY, 3000);
    ASSERT_NE(nullptr, note);
    EXPECT_EQ(sid, note->sid);
    EXPECT_EQ(did, note->did);
    EXPECT_EQ(EXOSIP_SUBCRSTATE_ACTIVE, note->ss_status);
    EXPECT_EQ(kPidf, bodyOf(note->request));
    eXosip_event_free(note);
    // The stack answered the NOTIFY by itself.
    eXosip_event_t* notified = waitFor(b.ctx, EXOSIP_NOTIFICATION_ANSWERED, 3000);
    ASSERT_NE(nullptr, notified);
    EXPECT_EQ(200, notified->response->status_code);
    eXosip_event_free(notified);

    // Refresh and removal as the presence code does them: it adds its own Expires header,
    // which replaces the stack's.
    for (int expires : {300, 0}) {
        SCOPED_TRACE(expires);
        osip_message_t* refresh = nullptr;
        ASSERT_EQ(0, eXosip_subscription_build_refresh_request(a.ctx, did, &refresh));
        osip_message_set_header(refresh, "Expires", std::to_string(expires).c_str());
        ASSERT_EQ(0, eXosip_subscription_send_refresh_request(a.ctx, did, refresh));
        EXPECT_EQ(notifierDid, acceptAndNotify(b, expires));
        eXosip_event_t* ok = waitFor(a.ctx, EXOSIP_SUBSCRIPTION_ANSWERED, 3000);
        ASSERT_NE(nullptr, ok);
        eXosip_event_free(ok);
    }
    EXPECT_EQ(0, eXosip_subscription_remove(a.ctx, did));
    EXPECT_NE(0, eXosip_subscription_remove(a.ctx, did));
    // A NOTIFY for the removed subscription is refused with 481.
    osip_message_t* late = nullptr;
    ASSERT_EQ(0, eXosip_insubscription_build_notify(b.ctx, notifierDid, EXOSIP_SUBCRSTATE_ACTIVE, DEACTIVATED,
                                                    &late));
    ASSERT_GT(eXosip_insubscription_send_request(b.ctx, notifierDid, late), 0);
    eXosip_event_t* refused = waitFor(b.ctx, EXOSIP_NOTIFICATION_REQUESTFAILURE, 3000);
    ASSERT_NE(nullptr, refused);
    EXPECT_EQ(481, refused->response->status_code);
    eXosip_event_free(refused);
}

TEST(SipStackPresence, SubscriptionIsRefreshedBeforeItExpires) {
    Stack a, b;
    osip_message_t* sub = nullptr;
    ASSERT_EQ(0, eXosip_subscription_build_initial_subscribe(a.ctx, &sub, b.uri("bob").c_str(),
                                                             a.uri("alice").c_str(), nullptr, "presence", 2));
    ASSERT_GT(eXosip_subscription_send_initial_request(a.ctx, sub), 0);
    ASSERT_GT(acceptAndNotify(b, 2), 0);  // granted 2 s
    eXosip_event_t* answered = waitFor(a.ctx, EXOSIP_SUBSCRIPTION_ANSWERED, 3000);
    ASSERT_NE(nullptr, answered);
    eXosip_event_free(answered);
    // Without any call from the application a refresh arrives within the lifetime.
    eXosip_event_t* refresh = waitFor(b.ctx, EXOSIP_IN_SUBSCRIPTION_NEW, 2500);
    ASSERT_NE(nullptr, refresh);
    EXPECT_NE(0, refresh->did);
    eXosip_event_free(refresh);
}

TEST(SipStackPresence, WeWatchBaresip) {
    if (!vesktest::haveProgram("baresip")) GTEST_SKIP() << "baresip missing";
    Stack s;
    ASSERT_GT(s.port, 0);
    Baresip peer;
    ASSERT_TRUE(peer.start("", true)) << peer.log();

    // We subscribe to baresip's account: it answers and notifies.
    osip_message_t* sub = nullptr;
    std::string to = "sip:b@127.0.0.1:" + std::to_string(peer.sipPort);
    ASSERT_EQ(0, eXosip_subscription_build_initial_subscribe(s.ctx, &sub, to.c_str(), s.uri("alice").c_str(),
                                                             nullptr, "presence", 120));
    osip_message_set_header(sub, "Accept", "application/pidf+xml");
    int sid = eXosip_subscription_send_initial_request(s.ctx, sub);
    ASSERT_GT(sid, 0);
    eXosip_event_t* note = waitFor(s.ctx, EXOSIP_SUBSCRIPTION_NOTIFY, 5000);
    ASSERT_NE(nullptr, note) << peer.log();
    EXPECT_EQ(sid, note->sid);
    EXPECT_NE(std::string::npos, bodyOf(note->request).find("<basic>")) << bodyOf(note->request);
    eXosip_event_free(note);
    peer.command("quit");
    peer.proc.wait(2000);
}

}  // namespace
