// Shared by the archive tests: files as bytes, little-endian fields, shell quoting and the
// Qt application with its own HOME and XDG folders.
#pragma once

#include <sys/stat.h>

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace ziptest {

using Bytes = std::vector<uint8_t>;

inline Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write((const char*)data.data(), std::streamsize(data.size()));
}

inline void writeText(const std::string& path, const std::string& text) {
    writeBytes(path, Bytes(text.begin(), text.end()));
}

inline uint32_t le16(const Bytes& b, size_t at) {
    return uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8;
}

inline uint32_t le32(const Bytes& b, size_t at) {
    return le16(b, at) | le16(b, at + 2) << 16;
}

// Bytes that neither compress nor repeat, from a fixed seed.
inline Bytes noise(size_t n, unsigned seed = 7) {
    std::mt19937 gen(seed);
    Bytes b(n);
    for (auto& x : b) x = uint8_t(gen());
    return b;
}

inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string hostileTool() {
    return std::string(VESK_SOURCE_DIR) + "/tests/tools/hostile_zip.py";
}

// The test program's Qt application, its HOME and XDG folders private to it.
inline QCoreApplication* qtApp() {
    static QCoreApplication* app = nullptr;
    if (app == nullptr) {
        static vesktest::TempDir* home = new vesktest::TempDir();
        setenv("HOME", home->path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", home->file("config").c_str(), 1);
        setenv("XDG_DATA_HOME", home->file("data").c_str(), 1);
        setenv("TMPDIR", home->path().c_str(), 1);
        static int argc = 1;
        static char name[] = "setup_test";
        static char* argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);
    }
    return app;
}

}  // namespace ziptest
