// Several application threads drive two stacks at once while the stack threads run: every
// request must get its answer (this file also runs under ThreadSanitizer).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "SipTestHelpers.h"

using namespace siptest;

TEST(SipStackThreads, ConcurrentRequestsAnswersAndPolling) {
    Stack a, b;
    ASSERT_GT(a.port, 0);
    ASSERT_GT(b.port, 0);
    constexpr int kRequests = 40;
    std::atomic<bool> stop{false};
    std::atomic<int> answeredByB{0}, okAtA{0};

    std::thread answerer([&] {  // b's application: answers every OPTIONS
        while (!stop) {
            eXosip_event_t* ev = eXosip_event_wait(b.ctx, 0, 20);
            if (!ev) continue;
            if (ev->type == EXOSIP_MESSAGE_NEW) {
                eXosip_lock(b.ctx);
                if (eXosip_options_send_answer(b.ctx, ev->tid, 200, nullptr) == 0) ++answeredByB;
                eXosip_unlock(b.ctx);
            }
            eXosip_event_free(ev);
        }
    });
    std::thread collector([&] {  // a's application: counts the answers
        while (!stop) {
            eXosip_event_t* ev = eXosip_event_wait(a.ctx, 0, 20);
            eXosip_automatic_action(a.ctx);
            if (!ev) continue;
            if (ev->type == EXOSIP_MESSAGE_ANSWERED && ev->response && ev->response->status_code == 200)
                ++okAtA;
            eXosip_event_free(ev);
        }
    });
    std::thread sender([&] {
        for (int i = 0; i < kRequests; ++i) {
            osip_message_t* opt = nullptr;
            eXosip_lock(a.ctx);
            if (eXosip_options_build_request(a.ctx, &opt, b.uri("bob").c_str(), a.uri("alice").c_str(),
                                             nullptr) == 0)
                eXosip_options_send_request(a.ctx, opt);
            eXosip_unlock(a.ctx);
        }
    });
    sender.join();
    for (int i = 0; i < 200 && okAtA < kRequests; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop = true;
    answerer.join();
    collector.join();
    EXPECT_EQ(kRequests, answeredByB.load());
    EXPECT_EQ(kRequests, okAtA.load());
}
