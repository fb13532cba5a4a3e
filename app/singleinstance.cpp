#include "singleinstance.h"

#include <unistd.h>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>
#include <QThread>

QString SingleInstance::Key() {
    return QStringLiteral("com.quarnell.veskkordanel.%1").arg(static_cast<qulonglong>(getuid()));
}

bool SingleInstance::OtherInstanceRuns(QSharedMemory& segment) {
    segment.setKey(Key());
    // Detaching the last attachment removes the segment: one left by a killed instance goes,
    // one held by a running instance stays and is found again below.
    if (segment.attach(QSharedMemory::ReadWrite)) segment.detach();
    if (!segment.attach(QSharedMemory::ReadWrite)) return false;
    return true;
}

void SingleInstance::ClaimFirst(QSharedMemory& segment) {
    if (segment.key().isEmpty()) segment.setKey(Key());
    if (!segment.create(1, QSharedMemory::ReadWrite)) segment.attach(QSharedMemory::ReadWrite);
}

bool SingleInstance::HandOver(const QByteArray& message, int waitMs, int listenWaitMs) {
    QLocalSocket socket;
    // The running program may still be starting: it holds the segment before it listens.
    QElapsedTimer started;
    started.start();
    for (;;) {
        socket.connectToServer(Key(), QIODevice::WriteOnly);
        if (socket.waitForConnected(waitMs)) break;
        const QLocalSocket::LocalSocketError error = socket.error();
        socket.abort();
        if ((error != QLocalSocket::ServerNotFoundError && error != QLocalSocket::ConnectionRefusedError) ||
            started.elapsed() >= listenWaitMs)
            return false;
        QThread::msleep(50);
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(waitMs)) return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(waitMs);
    return true;
}

bool SingleInstance::Listen(QLocalServer* server) {
    QLocalServer::removeServer(Key());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    return server->listen(Key());
}

QString SingleInstance::TextOfArgument(const QByteArray& bytes) {
    const int zero = bytes.indexOf('\0');
    return QString::fromLocal8Bit(zero >= 0 ? bytes.left(zero) : bytes);
}
