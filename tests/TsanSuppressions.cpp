// What ThreadSanitizer reports wrongly inside Qt, never a race of this program's own. One list,
// linked into every test of the ThreadSanitizer build, so that a test run by hand gives the
// verdict the test run gives.
extern "C" const char* __tsan_default_suppressions() {
    return
        // A QThread ends by waking its waiters with its QWaitCondition, under QThreadPrivate's
        // QMutex; QThread::wait() returns on that mutex when the thread has already ended. Qt is
        // not built for the sanitizer and its QMutex is a bare futex, so the sanitizer sees the
        // wake-up's pthread calls but not the mutex that orders them before the waiter's delete,
        // and reports the ended thread's QWaitCondition, destroyed with its QThread, as a race
        // with the wake-up. Only that condition's own mutex and condition variable are ever
        // touched inside this frame (its callers' frames are not recorded: Qt is not
        // instrumented), and this program wakes no QWaitCondition of its own, so the entry can
        // silence only Qt's internals, never an access to our data.
        "race:^QWaitCondition::wakeAll()$\n";
}
