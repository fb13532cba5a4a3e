// What a name leads to on disk at one moment: which file it is, how long it is and when it was
// last written. The play list notes it for each file when it reads the file's header, so that a
// file rewritten, replaced or gone since then is read again before it plays.
#pragma once

#include <cstdint>

class FileStamp {
public:
    // The stamp of the file at `localPath` (the local 8-bit encoding); an absent one when the
    // name leads to nothing the system can tell about.
    static FileStamp of(const char* localPath);

    bool exists() const { return present; }
    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }

private:
    bool present = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
};
