// A new file written in a folder before it takes a name there (replacing a file, or only a free
// name): hidden until then, made under a name no other file has, and reached from its folder, so
// that its own name never makes a path longer than the system takes. A file whose path takes all
// the system allows can still be replaced whole: only the name beside it has to fit the folder.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

class StagedFile {
public:
    StagedFile() = default;
    // Removes the file unless it was put in place.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // The file's name made from a random token; it must fit the folder's longest name.
    using Namer = std::function<std::string(const std::string& token)>;

    // Opens `folder` and creates in it a new file open for writing, named by `name` (another
    // token when that name is taken): never a file that exists. 0, or the errno.
    int create(const std::string& folder, const Namer& name, mode_t mode = 0666);
    // The open file; -1 before create or after close.
    int fd() const { return fd_; }
    // Closes the file: 0, or the errno of a close the system refused (the data may not be whole).
    // Closing again does nothing.
    int close();
    // Closes the file and renames it over `target` (a path in the same folder) in one step, so
    // that `target` is always the old file or the new one. 0, or the errno; the file stays
    // until the destructor or `discard`.
    int replace(const std::string& target);
    // Closes the file and puts it at `path` (in the same folder) only while nothing lies there.
    // 0, EEXIST when the name is taken (the file stays for another name), or the errno.
    int placeAt(const std::string& path);
    // Closes and removes the file.
    void discard();

    // Renames `from` to `to`, each relative to its folder (AT_FDCWD: the working folder), unless
    // something lies at `to`; the kernel decides atomically. 0, EEXIST when it is taken, or the
    // errno.
    static int renameNoReplace(int fromFolder, const char* from, int toFolder, const char* to);

private:
    int folder_ = -1;  // the folder, opened only as a place to work from
    int fd_ = -1;
    std::string name_;  // within the folder; empty when there is no file (any more)
};
