// For fuzz targets whose parser reads a file: one private temporary file per process,
// rewritten with each input and removed at exit.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Writes the input into the process's temporary file (named with `stem` and ending in
// `suffix`) and returns its path; empty when it cannot be written.
inline std::string FuzzTempFile(const char* stem, const char* suffix, const uint8_t* data, size_t size) {
    static std::string path;
    if (path.empty()) {
        const char* base = getenv("TMPDIR");
        char tmpl[512];
        snprintf(tmpl, sizeof tmpl, "%s/%s.XXXXXX%s", base && *base ? base : "/tmp", stem, suffix);
        int fd = mkstemps(tmpl, (int)std::string(suffix).size());
        if (fd < 0) return "";
        close(fd);
        path = tmpl;
        atexit([] { unlink(path.c_str()); });
    }
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return "";
    const bool ok = fwrite(data, 1, size, f) == size;
    return fclose(f) == 0 && ok ? path : "";
}

// Writes the input into a file that lives in memory only (a memfd reached through a link with
// the wanted suffix in a private folder), so that a target whose parser opens files by name
// runs without touching the disk. Returns the link's path; empty when it cannot be made.
#include <sys/mman.h>

inline std::string FuzzMemoryFile(const char* stem, const char* suffix, const uint8_t* data, size_t size) {
    static int fd = -1;
    static std::string link;
    if (fd < 0) {
        const char* base = getenv("TMPDIR");
        char dir[512];
        snprintf(dir, sizeof dir, "%s/%s.XXXXXX", base && *base ? base : "/tmp", stem);
        if (!mkdtemp(dir)) return "";
        fd = memfd_create(stem, 0);
        if (fd < 0) return "";
        link = std::string(dir) + "/input" + suffix;
        const std::string target = "/proc/self/fd/" + std::to_string(fd);
        if (symlink(target.c_str(), link.c_str()) != 0) return "";
        static std::string folder = dir;
        atexit([] {
            unlink(link.c_str());
            rmdir(folder.c_str());
        });
    }
    if (ftruncate(fd, 0) != 0) return "";
    size_t done = 0;
    while (done < size) {
        ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) return "";
        done += static_cast<size_t>(n);
    }
    return link;
}
