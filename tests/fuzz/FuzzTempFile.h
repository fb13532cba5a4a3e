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
