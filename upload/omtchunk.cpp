#include "omtchunk.h"

#include <algorithm>

OmtChunk::OmtChunk(QFile* file, qint64 offset, qint64 length, QObject* parent)
    : QIODevice(parent), file_(file), offset_(offset), length_(std::max<qint64>(0, length)) {
    open(QIODevice::ReadOnly);
}

qint64 OmtChunk::readData(char* data, qint64 maxSize) {
    const qint64 left = length_ - pos();
    if (left <= 0) return 0;
    // The file may be gone when Stop closed it under a request that still reads.
    if (!file_ || !file_->isOpen() || !file_->seek(offset_ + pos())) return -1;
    // Fewer bytes than promised would leave the request waiting: a short file is an error.
    const qint64 n = file_->read(data, std::min(left, maxSize));
    return n > 0 ? n : -1;
}
