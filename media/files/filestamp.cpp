#include "filestamp.h"

#include <sys/stat.h>

namespace {

int64_t Nanoseconds(const timespec& t) {
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

FileStamp FileStamp::of(const char* localPath) {
    FileStamp stamp;
    struct stat st;
    if (localPath == nullptr || localPath[0] == 0 || stat(localPath, &st) != 0) return stamp;
    stamp.present = true;
    stamp.device = uint64_t(st.st_dev);
    stamp.inode = uint64_t(st.st_ino);
    stamp.size = int64_t(st.st_size);
    // A copy that keeps its source's times (cp -p, touch -r) sets the time of the last write
    // back; the time of the inode's last change moves with every write and cannot be set.
    stamp.modifiedNs = Nanoseconds(st.st_mtim);
    stamp.changedNs = Nanoseconds(st.st_ctim);
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const {
    if (present != other.present) return false;
    if (!present) return true;
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}
