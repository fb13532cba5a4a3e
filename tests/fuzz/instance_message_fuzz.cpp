// Messages a later start hands to the running program over the local socket: read through the
// real server path (size cap, whole-message reading) and turned into the link text; and what a
// start makes of its argument before handing it over.
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "handedargument.h"
#include "handedmessage.h"
#include "singleinstance.h"

namespace {

QLocalServer* Server() {
    static QLocalServer* server = nullptr;
    if (server == nullptr) {
        static int argc = 1;
        static char name[] = "instance_message_fuzz";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        server = new QLocalServer();
        if (!SingleInstance::Listen(server)) __builtin_trap();
    }
    return server;
}

}  // namespace

// The socket's private folder, set before the fuzzer starts its threads (a thread reading the
// environment while it is written may read freed memory).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir dir;
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QLocalServer* server = Server();
    const QByteArray message(reinterpret_cast<const char*>(data), int(size));
    QLocalSocket client;
    client.connectToServer(SingleInstance::Key(), QIODevice::WriteOnly);
    if (!client.waitForConnected(5000)) __builtin_trap();
    client.write(message);
    client.waitForBytesWritten(5000);
    client.disconnectFromServer();
    if (!server->waitForNewConnection(5000)) __builtin_trap();
    QLocalSocket* socket = server->nextPendingConnection();
    auto* reader = new HandedMessage(socket, 5000);
    QByteArray got;
    bool dropped = false, done = false;
    QEventLoop loop;
    QObject::connect(reader, &HandedMessage::received, [&](const QByteArray& m) {
        got = m;
        done = true;
        loop.quit();
    });
    QObject::connect(reader, &HandedMessage::dropped, [&](HandedMessage::Drop why) {
        dropped = why == HandedMessage::Drop::TooLong;
        if (!dropped) __builtin_trap();
        done = true;
        loop.quit();
    });
    loop.exec();
    if (!done) __builtin_trap();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (got.size() > SingleInstance::maxBytes) __builtin_trap();
    if (dropped != (message.size() > SingleInstance::maxBytes)) __builtin_trap();
    if (!dropped && got != message) __builtin_trap();
    const QString text = SingleInstance::TextOfArgument(got);
    if (text.contains(QChar(0))) __builtin_trap();
    if (HandedArgument::FolderError(got) < 0) __builtin_trap();
    // What a start hands on for an argument (which holds no NUL) is the argument itself, or a
    // path that ends in it, or the argument with a note that the window reads back.
    const QByteArray argument = message.left(message.indexOf('\0'));
    const QByteArray handed = HandedArgument::Message(argument);
    const bool same = handed == argument;
    const bool path = handed.startsWith('/') && handed.endsWith("/" + argument);
    const bool noted = handed.startsWith(argument + '\0') && HandedArgument::FolderError(handed) > 0;
    if (!same && !path && !noted) __builtin_trap();
    if (!same && !HandedArgument::IsRelativeFile(argument)) __builtin_trap();
    return 0;
}
