// One running program per user. The first start holds a one-byte shared-memory segment and
// serves a local socket; a later start finds the segment, hands its first argument over the
// socket and exits. Segment and socket are named by one key that includes the user id, so
// users on one machine never meet, and the server admits only its own user.
#pragma once

#include <QByteArray>
#include <QString>

class QLocalServer;
class QSharedMemory;

class SingleInstance {
public:
    // The key of segment and socket: a reverse-domain name plus the user id.
    static QString Key();

    // True when another instance holds the segment. A segment that nobody holds (left by a
    // killed instance) is freed first, so that this start becomes the first instance.
    static bool OtherInstanceRuns(QSharedMemory& segment);

    // The first instance takes the segment; failures are not fatal.
    static void ClaimFirst(QSharedMemory& segment);

    // Sends the bytes to the running instance, waiting at most waitMs for each step, and trying
    // again for up to listenWaitMs while nothing listens yet (a program still starting holds the
    // segment before it listens). False when nothing was delivered.
    static bool HandOver(const QByteArray& message, int waitMs = 1000, int listenWaitMs = 0);

    // Listens under the key after removing a socket left by a crash; the user only.
    static bool Listen(QLocalServer* server);

    // The text of a handed-over argument: its bytes up to the first NUL, in the local 8-bit
    // encoding.
    static QString TextOfArgument(const QByteArray& bytes);

    // Longest message accepted: a link or a file path, never more. The longest argument the
    // system passes to a program (128 KiB), made absolute against a working folder, arrives
    // whole, so that a path too long for the system is told as such rather than dropped.
    static constexpr int maxBytes = 192 * 1024;
    // How long the running instance waits for a message to end (HandedMessage): a start hands
    // its argument over at once, so a connection still open then is not a whole message.
    static constexpr int messageLimitMs = 1000;
    // How long a later start waits for a running program that does not listen yet.
    static constexpr int startWaitMs = 10000;
};
