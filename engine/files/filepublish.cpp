#include "filepublish.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "publish.h"
#include "readwavefile.h"
#include "stagedfile.h"

filepublish::filepublish(initpublish* job) {
    if (job) job_ = new publish(job);
}

filepublish::~filepublish() {
    delete job_;
}

unsigned char* filepublish::GetHeaderForFiles(int* length, char* extension, bool withLevels) {
    *length = 0;
    return job_ ? job_->GetHeaderForFiles(length, extension, withLevels) : nullptr;
}

WavBuf* filepublish::GetDataForFiles(int withLevels) {
    return job_ ? job_->GetDataForFiles(withLevels) : nullptr;
}

initpublish* filepublish::GetStatus() {
    return job_ ? job_->GetStatus() : nullptr;
}

unsigned char* filepublish::GetLastChunks(int* length) {
    *length = 0;
    return job_ ? job_->GetLastChunks(length) : nullptr;
}

unsigned char* filepublish::GetHeader(int* length, char* extension) {
    *length = 0;
    return job_ ? job_->GetHeader(length, extension, false) : nullptr;
}

int filepublish::Convert(WavBuf* chunk) {
    return job_ ? job_->Convert(chunk) : 0;
}

initpublish filepublish::HeaderCheck(FileToPublish* files, int count) {
    initpublish check;
    memset(&check, 0, sizeof check);
    check.outputKind = -1;
    check.startItem = -1;
    check.startPosition = -1;
    check.codec = publish::kCodecPlain;
    check.outputRate = 48000;
    check.fileCount = count;
    check.files = files;
    return check;
}

// Reads the parts each file holds (a header-only job over copies without parts or levels)
// and rewrites those of the files whose records differ.
int filepublish::WriteNewParts(FileToPublish* files, int count) {
    delete job_;
    job_ = nullptr;
    if (!files || count <= 0) return -1;
    FileToPublish* copies = new FileToPublish[(size_t)count];
    for (int i = 0; i < count; i++) {
        copies[i] = files[i];
        copies[i].partCount = 0;
        copies[i].parts = nullptr;
        copies[i].levelCount = 0;
        copies[i].levels = nullptr;
    }
    initpublish check = HeaderCheck(copies, count);
    int rc;
    {
        publish reader(&check);
        rc = reader.WriteNewParts(files, count);
    }
    for (int i = 0; i < count; i++) {
        free(copies[i].parts);
        free(copies[i].levels);
    }
    delete[] copies;
    return rc;
}

namespace {

// Each returns false with errno set: a write that takes nothing without an error counts as EIO.
bool WriteAll(int fd, const unsigned char* p, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w == 0) errno = EIO;
        if (w <= 0) return false;
        p += w;
        n -= (size_t)w;
    }
    return true;
}

bool Patch32(int fd, off_t at, uint32_t v) {
    unsigned char b[4];
    readwavefile::Put32(b, v);
    const ssize_t w = pwrite(fd, b, 4, at);
    if (w >= 0 && w != 4) errno = EIO;
    return w == 4;
}

}  // namespace

int filepublish::WriteTo(int fd, bool withLevels, const Progress& progress, int* error) {
    int code = 0;
    // The first failing call's errno: what the user is told (a full disk, a size limit).
    auto failed = [&code]() {
        if (code == 0) code = errno != 0 ? errno : EIO;
        return false;
    };
    // Plain samples are for the player, not for files.
    if (!job_ || fd < 0 || !job_->Usable() || job_->Codec() == publish::kCodecPlain) {
        if (error) *error = 0;
        return -1;
    }
    errno = 0;
    int headerLength = 0;
    char extension[16] = {0};
    unsigned char* header = job_->GetHeaderForFiles(&headerLength, extension, withLevels);
    std::vector<unsigned char> head(header, header + headerLength);
    bool ok = WriteAll(fd, head.data(), head.size()) || failed();
    int64_t data = 0;
    while (ok) {
        WavBuf* chunk = job_->GetDataForFiles(withLevels ? 1 : 0);
        if (!chunk) break;
        const size_t n = chunk->frameCount;  // encoded bytes
        ok = WriteAll(fd, (const unsigned char*)chunk->samples, n) || failed();
        data += (int64_t)n;
        if (progress) progress(job_->GetStatus());
    }
    if (job_->Failed()) ok = false;  // stopped short: never replace a file with a part
    if (ok && withLevels) {
        int n = 0;
        unsigned char* levels = job_->GetLastChunks(&n);
        if (levels && n > 0) ok = WriteAll(fd, levels, (size_t)n) || failed();
    }
    // The header must never declare more than follows: sizes from what was written.
    if (ok && headerLength >= 44 && memcmp(head.data(), "RIFF", 4) == 0) {
        errno = EIO;  // for a file that ends before its header
        const off_t end = lseek(fd, 0, SEEK_END);
        int64_t dataBytes = data;  // a trailing pad byte is not part of the data
        if (job_->DeclaredDataBytes() > 0 && dataBytes > job_->DeclaredDataBytes())
            dataBytes = job_->DeclaredDataBytes();
        ok = (end > 8 && Patch32(fd, 4, (uint32_t)(end - 8)) &&
              Patch32(fd, headerLength - 4, (uint32_t)dataBytes)) ||
             failed();
    }
    if (ok) ok = fsync(fd) == 0 || failed();
    if (error) *error = ok ? 0 : code;
    return ok ? 0 : -1;
}

int filepublish::WriteFile(const char* path, bool withLevels, const Progress& progress, int* error) {
    if (error) *error = 0;
    if (!job_ || !path || !job_->Usable() || job_->Codec() == publish::kCodecPlain) return -1;
    const std::string target(path);
    // A short name of its own, not one made from the target's, made from the target's folder: a
    // target whose name or path takes all the system allows still gets its temporary file.
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    StagedFile staged;
    int code = target.size() >= PATH_MAX
                   ? ENAMETOOLONG
                   : staged.create(folder, [](const std::string& token) { return ".vesk-render-" + token; });
    bool ok = code == 0;
    if (ok) {
        fchmod(staged.fd(), 0644);
        ok = WriteTo(staged.fd(), withLevels, progress, &code) == 0;
    }
    if (ok) ok = (code = staged.replace(target)) == 0;
    // A file not put in place goes with `staged`.
    if (error) *error = ok ? 0 : code;
    return ok ? 0 : -1;
}
