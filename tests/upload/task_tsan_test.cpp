// The upload task's threads without a server: a worker reporting percent and log lines while
// the GUI side polls and cancels, tasks destroyed while running, and sockets opened while
// another thread shuts them down.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "CkTask.h"
#include "curltransfer.h"

namespace {

// Works until cancelled (or `steps` done), reporting as a transfer does.
CkTask::Body Busy(int steps) {
    return [steps](CkTask* task, TransferControl* control) {
        for (int i = 0; i < steps || steps < 0; i++) {
            if (control->Cancelled()) return 42;
            task->SetPercent(i % 101);
            task->Log(QStringLiteral("step %1").arg(i));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return 0;
    };
}

TEST(UploadTask, EndsCompletedCancelledOrNeverStarted) {
    struct Case {
        int steps;
        bool cancelBeforeRun, cancelWhileRunning;
        int status;
    } cases[] = {
        {50, false, false, CkTask::kCompleted},
        {-1, false, true, CkTask::kCancelled},
        {-1, true, false, CkTask::kCancelledBeforeStart},
    };
    for (const Case& c : cases) {
        CkTask task(Busy(c.steps));
        task.put_KeepProgressLog(true);
        if (c.cancelBeforeRun) task.Cancel();
        const bool ran = task.Run();
        EXPECT_EQ(ran, !c.cancelBeforeRun);
        EXPECT_FALSE(task.Run()) << "a task runs once";
        if (c.cancelWhileRunning) {
            while (task.get_PercentDone() < 3) std::this_thread::yield();
            task.Cancel();
        }
        ASSERT_TRUE(task.Wait(30000));
        EXPECT_TRUE(task.get_Finished());
        EXPECT_EQ(task.get_StatusInt(), c.status);
        if (c.status == CkTask::kCompleted) EXPECT_EQ(task.get_PercentDone(), 100);
        (void)task.ProgressLog();
    }
}

TEST(UploadTask, PollingAndDestroyingWhileRunningIsSafe) {
    std::vector<std::unique_ptr<CkTask>> tasks;
    for (int i = 0; i < 8; i++) {
        tasks.push_back(std::make_unique<CkTask>(Busy(-1)));
        tasks.back()->put_KeepProgressLog(true);
        ASSERT_TRUE(tasks.back()->Run());
    }
    std::thread poller([&] {
        for (int round = 0; round < 200; round++) {
            for (auto& t : tasks) {
                (void)t->get_PercentDone();
                (void)t->get_Finished();
                (void)t->ProgressLog().size();
            }
        }
    });
    poller.join();
    tasks.clear();  // each destructor cancels and joins
}

TEST(UploadTask, SocketsOpenedWhileCancelledAreShutOrRefused) {
    for (int round = 0; round < 20; round++) {
        TransferControl control;
        std::atomic<int> opened{0};
        std::thread opener([&] {
            for (int i = 0; i < 50; i++) {
                const int fd = control.OpenSocket(AF_INET, SOCK_STREAM, 0);
                if (fd < 0) break;
                opened++;
                // The worker asks what its sockets still hold while another thread cancels.
                EXPECT_EQ(control.Unacknowledged(), 0);
                control.CloseSocket(fd);
            }
        });
        control.Cancel();
        opener.join();
        EXPECT_TRUE(control.Cancelled());
        EXPECT_LT(control.OpenSocket(AF_INET, SOCK_STREAM, 0), 0) << "no socket after a cancel";
    }
}

}  // namespace
