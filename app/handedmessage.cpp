#include "handedmessage.h"

#include <QLocalSocket>

#include "singleinstance.h"

HandedMessage::HandedMessage(QLocalSocket* socket, int limitMs) : QObject(socket), socket_(socket) {
    // The watch starts first and the timer is precise: when the timer fires, the watch has
    // its answer.
    if (socket_->state() == QLocalSocket::ConnectedState)
        hangUp_ = std::make_unique<HangUpWatch>(static_cast<int>(socket_->socketDescriptor()), limitMs);
    limit_.setSingleShot(true);
    limit_.setTimerType(Qt::PreciseTimer);
    limit_.setInterval(limitMs);
    connect(&limit_, &QTimer::timeout, this, &HandedMessage::timeUp);
    connect(socket_, &QLocalSocket::readyRead, this, &HandedMessage::arrived);
    connect(socket_, &QLocalSocket::disconnected, this, &HandedMessage::senderClosed);
    // A close is how every message ends; any other failure leaves it unknown how much came.
    connect(socket_, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError error) {
        if (error != QLocalSocket::PeerClosedError) drop(Drop::Broken);
    });
    limit_.start();
    // A sender that closed before the connection was taken may have left no signal to come.
    if (socket_->state() != QLocalSocket::ConnectedState)
        QMetaObject::invokeMethod(this, &HandedMessage::senderClosed, Qt::QueuedConnection);
}

void HandedMessage::arrived() {
    if (!done_ && !readSome()) drop(Drop::TooLong);
}

bool HandedMessage::readSome() {
    if (socket_->bytesAvailable() > 0) data_ += socket_->read(SingleInstance::maxBytes + 1 - data_.size());
    return data_.size() <= SingleInstance::maxBytes;
}

void HandedMessage::senderClosed() {
    if (done_) return;
    // A close of this end (the socket goes with the window) is no sender's: there is nothing to
    // wait for, and no message is known to be whole.
    if (hangUp_ != nullptr && !hangUp_->farEndHungUp()) {
        drop(Drop::Broken);
        return;
    }
    // Seen late, the close may have come after the limit, with a pause before it.
    if (!closedInTime()) {
        drop(Drop::TooSlow);
        return;
    }
    // What the socket still holds came before the close.
    if (!readSome()) {
        drop(Drop::TooLong);
        return;
    }
    finish();
    emit received(data_);
}

void HandedMessage::timeUp() {
    // A sender that closed in time has handed its message over whole, though the window's thread
    // (busy with other work) has not read it yet: its bytes and its close come with the next
    // signals. A sender that had not closed when the limit ran out is cut off, also when it has
    // closed by the time the window's thread comes here.
    if (!closedInTime()) drop(Drop::TooSlow);
}

// Asked of the watch, which saw the connection at the limit, not of the connection now: the
// signals still to come read it.
bool HandedMessage::closedInTime() {
    return hangUp_ == nullptr || hangUp_->hungUpInTime();
}

void HandedMessage::drop(Drop why) {
    if (done_) return;
    finish();
    data_.clear();
    emit dropped(why);
}

void HandedMessage::finish() {
    done_ = true;
    limit_.stop();
    // The watch holds a copy of the connection: it goes first, so the sender sees the close.
    hangUp_.reset();
    disconnect(socket_, nullptr, this, nullptr);
    socket_->abort();
    socket_->deleteLater();
}
