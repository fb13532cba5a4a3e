// The warnings the program writes to its log while a LogCapture lives, from whichever thread,
// and the counts of the playback warning the audio loop's notices write.
#pragma once

#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace vesktest {

class LogCapture {
public:
    LogCapture() {
        QMutexLocker lock(&Mutex());
        Store().clear();
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            QMutexLocker lock(&Mutex());
            if (type == QtWarningMsg) Store() << m;
        });
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList Lines() const {
        QMutexLocker lock(&Mutex());
        return Store();
    }

    // The counts each "playback ran dry" warning named, in order: {underruns, queues run out}.
    std::vector<std::pair<long long, long long>> DryCounts() const {
        static const QRegularExpression told(QStringLiteral(
            "playback ran dry.*: (\\d+) underruns reported by the device, (\\d+) times the queue ran out"));
        std::vector<std::pair<long long, long long>> counts;
        for (const QString& line : Lines()) {
            const QRegularExpressionMatch m = told.match(line);
            if (m.hasMatch()) counts.push_back({m.captured(1).toLongLong(), m.captured(2).toLongLong()});
        }
        return counts;
    }

private:
    QtMessageHandler previous_;
    static QMutex& Mutex() {
        static QMutex mutex;
        return mutex;
    }
    static QStringList& Store() {
        static QStringList lines;
        return lines;
    }
};

}  // namespace vesktest
