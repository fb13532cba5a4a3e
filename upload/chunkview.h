// A read-only window onto one stretch of a file: the body of one chunk request. Each view
// opens the file on its own, so a request never holds more than its own stretch and never
// disturbs the read position of anyone else.
#pragma once

#include <QFile>
#include <QIODevice>

class ChunkView : public QIODevice {
    Q_OBJECT
public:
    ChunkView(const QString& path, qint64 offset, qint64 length, QObject* parent = nullptr);

    // Opens the file and positions it at the start of the stretch; false when the file cannot
    // be read or is shorter than the stretch.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return length_; }
    bool seek(qint64 pos) override;
    bool atEnd() const override { return pos() >= length_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile file_;
    qint64 offset_;
    qint64 length_;
};
