// A read-only window of at most `length` bytes of an open file, starting at `offset`: the body
// of one chunk request. The network library reads it while the event loop runs, so the file is
// never held in memory as a whole, and a request can never send more than its Content-Length.
#pragma once

#include <QFile>
#include <QIODevice>
#include <QPointer>

class OmtChunk : public QIODevice {
    Q_OBJECT
public:
    OmtChunk(QFile* file, qint64 offset, qint64 length, QObject* parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return length_; }
    bool atEnd() const override { return pos() >= length_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QPointer<QFile> file_;
    qint64 offset_;
    qint64 length_;
};
