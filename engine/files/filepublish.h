// The render interface the rest of the system uses: one render job at a time, plus
// writing the result into a file safely and storing edited parts back into source files.
#pragma once

#include <functional>

#include "LiveLib.h"

class publish;

class filepublish {
public:
    explicit filepublish(initpublish* job);
    ~filepublish();
    filepublish(const filepublish&) = delete;
    filepublish& operator=(const filepublish&) = delete;

    unsigned char* GetHeaderForFiles(int* length, char* extension, bool withLevels);
    WavBuf* GetDataForFiles(int withLevels);
    initpublish* GetStatus();
    unsigned char* GetLastChunks(int* length);
    // Rewrites the parts of the files whose records differ from what the files hold; the
    // object is empty afterwards. 0 ok, -1 when a file could not be written.
    int WriteNewParts(FileToPublish* files, int count);
    unsigned char* GetHeader(int* length, char* extension);
    int Convert(WavBuf* chunk);

    // Renders the whole job into `path`: written to a temporary file in the same folder,
    // sizes in the header set from what was really written, then renamed over `path`, so
    // an existing file is replaced only by a complete one. 0 ok, -1 on failure. `progress`,
    // when given, sees the job's status after every chunk (a window repaints its progress).
    // `error`, when given, holds the errno of a failed call to the system (a full disk, a size
    // limit, a folder that may not be written), 0 when the render itself failed.
    using Progress = std::function<void(initpublish* status)>;
    int WriteFile(const char* path, bool withLevels, const Progress& progress = nullptr,
                  int* error = nullptr);
    // The same into `fd`, a new empty file the caller opened for writing (and closes, names and
    // removes): flushed to disk on success, left as it is on failure.
    int WriteTo(int fd, bool withLevels, const Progress& progress = nullptr, int* error = nullptr);

    publish* Job() { return job_; }

    // A job that only reads the files' headers: run, it fills in their lengths, rates, channels,
    // levels and (where a record has none) parts, and renders nothing.
    static initpublish HeaderCheck(FileToPublish* files, int count);

private:
    publish* job_ = nullptr;
};
