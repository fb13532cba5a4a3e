// The socket lock: the datagram worker's recursive mutex, held by the worker for a tick and by
// the GUI thread while it builds or closes sockets or rebuilds the engine.
//
// ThreadSanitizer cannot see inside Qt's recursive mutex (it lives in the uninstrumented Qt
// library), so in such builds each lock and unlock is announced to it as well.
#pragma once

#include <QMutex>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VESK_TSAN_ANNOTATE 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define VESK_TSAN_ANNOTATE 1
#endif

#ifdef VESK_TSAN_ANNOTATE
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

inline void LockSocketMutex(QMutex* mutex)
{
    if (mutex == nullptr)
        return;
    mutex->lock();
#ifdef VESK_TSAN_ANNOTATE
    __tsan_acquire(mutex);
#endif
}

inline void UnlockSocketMutex(QMutex* mutex)
{
    if (mutex == nullptr)
        return;
#ifdef VESK_TSAN_ANNOTATE
    __tsan_release(mutex);
#endif
    mutex->unlock();
}

class SocketLock {
public:
    explicit SocketLock(QMutex* mutex) : mutex_(mutex) { LockSocketMutex(mutex_); }
    ~SocketLock() { UnlockSocketMutex(mutex_); }
    SocketLock(const SocketLock&) = delete;
    SocketLock& operator=(const SocketLock&) = delete;

private:
    QMutex* mutex_;
};
