// One transfer of the upload clients, run on its own worker thread. The GUI thread starts it,
// polls it and may cancel it; the worker reports its percent and, when asked to, a log of what
// happened (never a user name or password).
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "curltransfer.h"

class CkTask {
public:
    enum Status {
        kLoaded = 1,
        kRunning = 3,
        kCancelledBeforeStart = 4,
        kFailed = 5,
        kCancelled = 6,  // cancelled while running
        kCompleted = 7,
    };

    // The work: returns libcurl's result and may report percent and log lines through the task.
    using Body = std::function<int(CkTask* task, TransferControl* control)>;

    explicit CkTask(Body body);
    // Cancels a running transfer and waits for its worker.
    ~CkTask();
    CkTask(const CkTask&) = delete;
    CkTask& operator=(const CkTask&) = delete;

    void put_KeepProgressLog(bool keep) { keepLog_ = keep; }
    // Starts the worker; false when the task has already been started or cancelled.
    bool Run();
    bool get_Finished() const { return finished_.load(); }
    int get_PercentDone() const { return percent_.load(); }
    int get_StatusInt() const { return status_.load(); }
    // Ends a running or stalled transfer; the worker is done within a second.
    void Cancel();
    // Waits up to `ms` for the end; true when finished.
    bool Wait(int ms);

    // What the worker logged (with put_KeepProgressLog) and libcurl's result text.
    QStringList ProgressLog() const;
    QString ResultErrorText() const;
    // The server's answer when it refused the file ("552 Quota exceeded"); empty otherwise.
    QString ServerAnswer() const;
    int ResultCode() const { return result_.load(); }

    // For the body, on the worker thread.
    void SetPercent(int percent);
    void Log(const QString& line);
    // libcurl's message about a failure, and the server's answer when it refused the file.
    void SetError(const QString& text, const QString& answer = QString());

private:
    void Work();

    Body body_;
    bool keepLog_ = false;
    std::atomic<bool> started_{false};
    std::atomic<bool> finished_{false};
    std::atomic<int> percent_{0};
    std::atomic<int> status_{kLoaded};
    std::atomic<int> result_{0};
    TransferControl control_;
    mutable std::mutex logLock_;
    QStringList log_;
    QString errorText_;
    QString serverAnswer_;
    std::thread worker_;
};
