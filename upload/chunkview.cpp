/*
 * Serves length_ bytes of a file from offset_ on as a device of its own; positions count from the
 * start of the stretch and are shifted by offset_ for the file.
 */
#include "chunkview.h"

#include <algorithm>

ChunkView::ChunkView(const QString& path, qint64 offset, qint64 length, QObject* parent)
    : QIODevice(parent),
      file_(path),
      offset_(std::max<qint64>(0, offset)),
      length_(std::max<qint64>(0, length)) {}

bool ChunkView::open(OpenMode mode) {
    if ((mode & WriteOnly) || !file_.open(QIODevice::ReadOnly)) return false;
    if (file_.size() < offset_ + length_ || !file_.seek(offset_)) {
        file_.close();
        return false;
    }
    return QIODevice::open(ReadOnly | Unbuffered);
}

void ChunkView::close() {
    QIODevice::close();
    file_.close();
}

bool ChunkView::seek(qint64 pos) {
    // With offset 1000 and length 500, seek(500) is the allowed end, file position 1500.
    if (pos < 0 || pos > length_ || !file_.seek(offset_ + pos)) return false;
    return QIODevice::seek(pos);
}

qint64 ChunkView::readData(char* data, qint64 maxSize) {
    const qint64 left = length_ - pos();
    if (left <= 0) return -1;
    return file_.read(data, std::min(left, maxSize));
}
