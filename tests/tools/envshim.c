// A test tool loaded with LD_PRELOAD into a test program to show environment writes that race
// with the program's own threads.
//
// VESK_SLOW_GETENV_US=N: getenv on any thread but the main one takes the environment array and
// then waits N microseconds before it searches it, like a thread that loses the processor in
// the middle of getenv. A setenv, unsetenv or putenv on another thread in that window frees or
// shifts the array under the reader: a program that writes its environment while its threads
// run then crashes almost every time instead of once in hundreds of runs.
//
// VESK_ENV_WRITE_LOG=FILE: every setenv, unsetenv, putenv or clearenv made while the process
// has more than one thread appends a line (program, call, variable, thread count) and the
// caller's stack to FILE.
//
// Built without sanitizers so that it also loads into the outside programs a test starts.
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static long slowUs;
static char logPath[4096];

__attribute__((constructor)) static void ReadSettings(void) {
    // Read once, on the main thread, before any thread of the program exists.
    for (char** e = environ; e != NULL && *e != NULL; ++e) {
        if (strncmp(*e, "VESK_SLOW_GETENV_US=", 20) == 0)
            slowUs = atol(*e + 20);
        else if (strncmp(*e, "VESK_ENV_WRITE_LOG=", 19) == 0)
            snprintf(logPath, sizeof logPath, "%s", *e + 19);
    }
}

static int OnMainThread(void) {
    return syscall(SYS_gettid) == getpid();
}

static void Pause(long us) {
    struct timespec t = {us / 1000000, (us % 1000000) * 1000};
    while (nanosleep(&t, &t) != 0) {
    }
}

char* getenv(const char* name) {
    char** env = environ;
    if (slowUs > 0 && !OnMainThread()) Pause(slowUs);
    if (env == NULL || name == NULL || strchr(name, '=') != NULL) return NULL;
    const size_t n = strlen(name);
    for (; *env != NULL; ++env)
        if (strncmp(*env, name, n) == 0 && (*env)[n] == '=') return *env + n + 1;
    return NULL;
}

static int ThreadCount(void) {
    DIR* d = opendir("/proc/self/task");
    if (d == NULL) return -1;
    int count = 0;
    for (struct dirent* e = readdir(d); e != NULL; e = readdir(d)) count += e->d_name[0] != '.';
    closedir(d);
    return count;
}

static void LogWrite(const char* call, const char* name) {
    if (logPath[0] == 0) return;
    const int threads = ThreadCount();
    if (threads == 1) return;
    int fd = open(logPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    char program[512] = "?";
    ssize_t len = readlink("/proc/self/exe", program, sizeof program - 1);
    program[len > 0 ? len : 1] = 0;
    dprintf(fd, "%s: %s(%.200s) with %d threads\n", program, call, name != NULL ? name : "", threads);
    void* frames[24];
    backtrace_symbols_fd(frames, backtrace(frames, 24), fd);
    close(fd);
}

typedef int (*SetFn)(const char*, const char*, int);
typedef int (*UnsetFn)(const char*);
typedef int (*PutFn)(char*);
typedef int (*ClearFn)(void);

int setenv(const char* name, const char* value, int overwrite) {
    LogWrite("setenv", name);
    return ((SetFn)dlsym(RTLD_NEXT, "setenv"))(name, value, overwrite);
}

int unsetenv(const char* name) {
    LogWrite("unsetenv", name);
    return ((UnsetFn)dlsym(RTLD_NEXT, "unsetenv"))(name);
}

int putenv(char* text) {
    LogWrite("putenv", text);
    return ((PutFn)dlsym(RTLD_NEXT, "putenv"))(text);
}

int clearenv(void) {
    LogWrite("clearenv", "");
    return ((ClearFn)dlsym(RTLD_NEXT, "clearenv"))();
}
