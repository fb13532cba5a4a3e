// One message a later start hands over on the local socket: the argument's raw bytes, ended by
// the sender closing the connection. It is read as it arrives, on signals, so that the window's
// thread never waits for a sender, and it is taken only when the sender closed within the time
// limit: a sender still connected then may be half way through a path, and the part that came
// would name another file. When the sender closed is noted beside the window's thread
// (HangUpWatch), since the window's thread may come to the message only after the limit.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>

#include "hangupwatch.h"

class QLocalSocket;

class HandedMessage : public QObject {
    Q_OBJECT
public:
    enum class Drop { TooLong, TooSlow, Broken };

    // Reads `socket`, a fresh connection of the server, for at most `limitMs`; takes the socket
    // over and deletes it (and itself with it) once the message is taken or dropped.
    HandedMessage(QLocalSocket* socket, int limitMs);

signals:
    // The whole message (possibly empty: a start without an argument).
    void received(const QByteArray& message);
    // Nothing is taken: longer than SingleInstance::maxBytes, not ended within the limit, or
    // cut by a failed connection.
    void dropped(HandedMessage::Drop why);

private:
    void arrived();
    // False once the message is over the cap (it is then dropped).
    bool readSome();
    void senderClosed();
    void timeUp();
    // Whether the sender closed its end within the limit, whatever of the message is still
    // unread and however late the window's thread asks.
    bool closedInTime();
    void drop(Drop why);
    // Stops reading and lets the socket go.
    void finish();

    QLocalSocket* socket_;
    QByteArray data_;
    QTimer limit_;
    // Null when the sender had closed before the connection was taken (in time, then).
    std::unique_ptr<HangUpWatch> hangUp_;
    bool done_ = false;
};
