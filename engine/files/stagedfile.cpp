#include "stagedfile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

// Names are random: a hundred taken ones in a row mean something else is wrong.
constexpr int kAttempts = 100;

std::string randomToken() {
    uint32_t value = 0;
    if (getrandom(&value, sizeof value, GRND_NONBLOCK) != ssize_t(sizeof value)) {
        // No entropy yet (early at boot): the time, the process and a count still differ.
        static std::atomic<uint32_t> count{0};
        value = uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                (uint32_t(getpid()) << 16) ^ (count.fetch_add(1) * 2654435761u);
    }
    char text[9];
    snprintf(text, sizeof text, "%08x", value);
    return text;
}

}  // namespace

StagedFile::~StagedFile() {
    discard();
    if (folder_ >= 0) ::close(folder_);
}

int StagedFile::create(const std::string& folder, const Namer& name, mode_t mode) {
    discard();
    if (folder_ >= 0) ::close(folder_);
    // O_PATH: the folder is only a place to work from; it need not be readable.
    folder_ = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return errno;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string candidate = name(randomToken());
        // Exclusive: two writers of one name at once never write into or remove each other's file.
        fd_ = ::openat(folder_, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            name_ = candidate;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int StagedFile::close() {
    if (fd_ < 0) return 0;
    const int rc = ::close(fd_);
    fd_ = -1;
    // The descriptor is gone either way; a refused close means the data may not have arrived.
    return rc == 0 || errno == EINTR ? 0 : errno;
}

int StagedFile::replace(const std::string& target) {
    if (name_.empty()) return ENOENT;
    int code = close();
    // The target by its own path: one the system does not take is refused as such.
    if (code == 0 && ::renameat(folder_, name_.c_str(), AT_FDCWD, target.c_str()) != 0) code = errno;
    if (code == 0) name_.clear();
    return code;
}

int StagedFile::placeAt(const std::string& path) {
    if (name_.empty()) return ENOENT;
    int code = close();
    if (code == 0) code = renameNoReplace(folder_, name_.c_str(), AT_FDCWD, path.c_str());
    if (code == 0) name_.clear();
    return code;
}

void StagedFile::discard() {
    close();
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
    name_.clear();
}

int StagedFile::renameNoReplace(int fromFolder, const char* from, int toFolder, const char* to) {
    if (renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) return 0;
    int code = errno;
    if (code != EINVAL && code != ENOSYS) return code;
    // File systems without the no-replace flag: a hard link fails on an existing name too.
    if (linkat(fromFolder, from, toFolder, to, 0) != 0) return errno;
    if (unlinkat(fromFolder, from, 0) == 0) return 0;
    code = errno;
    unlinkat(toFolder, to, 0);
    return code;
}
