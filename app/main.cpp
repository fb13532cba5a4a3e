// The program's entry point: one instance per user, the application object, the main window.
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "apposx.h"
#include "handedargument.h"
#include "mainwindow.h"
#include "programwide.h"
#include "singleinstance.h"

namespace {

// Qt's own plug-in folder stays first, so the platform plug-in is always found; a "plugins"
// folder beside the program may add to it. The start folder is never searched.
void AddProgramPluginFolder() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
    if (!QFileInfo(beside).isDir()) return;
    QStringList paths = QCoreApplication::libraryPaths();
    if (!paths.contains(beside)) paths.append(beside);
    QCoreApplication::setLibraryPaths(paths);
}

int quitPipe[2] = {-1, -1};

void OnQuitSignal(int) {
    const char byte = 1;
    // Only a write is safe inside a signal handler; the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(quitPipe[1], &byte, 1);
}

// A desktop logout or a service manager ends the program with SIGTERM (or SIGHUP, SIGINT): it
// then closes its window and ends as after File, Exit, so the settings are stored and the
// single-instance segment is released instead of being left behind.
void EndOnQuitSignals(QMainWindow* window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, quitPipe) != 0) return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window, notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(quitPipe[0], &byte, 1);
        notifier->setEnabled(false);
        window->close();
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

// A later start hands its argument to the running program: 0 when it was taken (or there is
// none), 1 when no running program took it, which is said rather than dropped in silence (the
// argument itself is not repeated: a link may carry a password), -1 when the running program has
// ended meanwhile and this start takes its place. A program still starting holds its place before
// it listens: the start tries again until it does, for a while.
int HandOverToRunning(const QByteArray& message) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Held while this start waits, the place would outlive a program that ends meanwhile.
        smem.detach();
        if (message.isEmpty()) return 0;
        if (SingleInstance::HandOver(message, 1000, 250)) return 0;
        if (waited.elapsed() >= SingleInstance::startWaitMs) {
            fputs("VESK Kordanel is running but did not answer: the link or file was not handed over.\n",
                  stderr);
            return 1;
        }
        if (!SingleInstance::OtherInstanceRuns(smem)) return -1;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 0; i < argc; ++i) commandline.append(QByteArray(argv[i]));

    if (SingleInstance::OtherInstanceRuns(smem)) {
        const QByteArray message = commandline.size() > 1 ? HandedArgument::Message(commandline.at(1)) : "";
        const int handed = HandOverToRunning(message);
        if (handed >= 0) return handed;
    }
    SingleInstance::ClaimFirst(smem);
    // The window takes the argument as a later start hands it over: a relative file is made
    // absolute here, so that a path it keeps names the same file from wherever it starts next.
    if (commandline.size() > 1) commandline[1] = HandedArgument::Message(commandline.at(1));

    QApplication::setStyle(QStringLiteral("fusion"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    auto* app = new AppOSX(argc, argv);
    AddProgramPluginFolder();
    QCoreApplication::setOrganizationName(QStringLiteral("Quarnell"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quarnell.com"));
    QCoreApplication::setApplicationName(QStringLiteral("VESK Kordanel"));

    auto* window = new MainWindow(nullptr);
    EndOnQuitSignals(window);
    window->show();
    app->exec();

    delete window;
    delete app;
    return 0;
}
