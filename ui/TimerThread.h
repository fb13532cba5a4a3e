// A thread that emits timeout() every `interval` ms until the interval is set to 0. Slots
// connected directly run on this thread, so a tick lasts the interval plus their run time and
// ticks never catch up. Used for the datagram worker and the play and record ticks.
#pragma once

#include <QMutex>
#include <QThread>

#include <atomic>

class TimerThread : public QThread {
    Q_OBJECT
public:
    explicit TimerThread(QObject* parent = nullptr)
        : QThread(parent), interval(0), mutex(new QMutex(QMutex::Recursive))
    {
    }

    // Only sets the interval: the owner must stop the thread and wait for it before it frees
    // the thread or anything its slots use.
    ~TimerThread() override
    {
        interval = 0;
        wait();
        delete mutex;
    }

    // Tick period in ms; 0 stops the loop after the current sleep. Written from other threads.
    std::atomic<int> interval;
    // Sleeps begun since construction: lets a test know that the thread has taken its
    // interval and sleeps, however late a loaded machine started it.
    std::atomic<int> sleepsBegun{0};
    // Not locked by the thread itself: its users keep their shared data apart with it.
    QMutex* mutex;

signals:
    void timeout();

public slots:
    // Starting a running thread changes only the interval, seen after the current sleep.
    void start(int ms)
    {
        interval = ms;
        QThread::start(QThread::NormalPriority);
    }

    void stop() { interval = 0; }

protected:
    void run() override
    {
        for (;;) {
            int ms = interval;
            if (ms <= 0)
                return;
            sleepsBegun++;
            QThread::msleep(static_cast<unsigned long>(ms));
            // A stop during the sleep suppresses the tick that would have followed it.
            if (interval <= 0)
                return;
            emit timeout();
        }
    }
};
