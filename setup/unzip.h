// The ZIP reader: lists, describes, finds and extracts the entries of an archive read from a file,
// a stdio stream or a memory block. minizip walks the directory and hands out each entry's raw
// bytes; decryption, inflation and the CRC-32 check are done here, so encrypted entries open
// whatever the minizip build supports, and no entry ever yields more bytes than it declares.
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "zipcommon.h"

// The description of one entry.
struct ZIPENTRY {
    int index;
    char name[ZIP_MAX_NAME + 1];
    unsigned long attr;
    int64_t atime, ctime, mtime;
    int64_t compressed_size;
    int64_t uncompressed_size;
};

// The most recent result of any reader function.
extern ZRESULT lasterrorU;

HZIP__* OpenZip(const char* fn, const char* password);
HZIP__* OpenZipHandle(FILE* f, const char* password);
HZIP__* OpenZip(const void* z, unsigned int len, const char* password);
ZRESULT GetZipItem(HZIP__* hz, int index, ZIPENTRY* ze);
// The entry's name as the archive stores it, before cleaning (so a caller can refuse names that
// needed cleaning). Names of more than 1023 bytes are refused as GetZipItem refuses them.
ZRESULT GetZipItemRawName(HZIP__* hz, int index, char* name, unsigned int len);
ZRESULT FindZipItem(HZIP__* hz, const char* name, bool ic, int* index, ZIPENTRY* ze);
ZRESULT UnzipItem(HZIP__* hz, int index, const char* fn);
ZRESULT UnzipItem(HZIP__* hz, int index, void* z, unsigned int len);
ZRESULT UnzipItemHandle(HZIP__* hz, int index, FILE* f);
ZRESULT SetUnzipBaseDir(HZIP__* hz, const char* dir);
ZRESULT CloseZipU(HZIP__* hz);
bool IsZipHandleU(HZIP__* hz);
unsigned int FormatZipMessageU(ZRESULT code, char* buf, unsigned int len);
// Creates `base` (when given) and then base + rdir step by step.
void EnsureDirectory(const char* base, const char* rdir);

// The source of an archive: a stdio stream or a memory block.
struct LUFILE {
    bool is_handle = false;
    FILE* h = nullptr;
    bool herr = false;
    bool canseek = false;
    int64_t initial_offset = 0;
    bool mustclosehandle = false;
    const uint8_t* buf = nullptr;
    uint64_t len = 0, pos = 0;
};

// kind: 1 an open stream, 2 a file name, 3 a memory block of `len` bytes.
LUFILE* lufopen(const void* z, unsigned int len, int kind, ZRESULT* err);
int lufclose(LUFILE* stream);
int luferror(LUFILE* stream);
int64_t luftell(LUFILE* stream);
int lufseek(LUFILE* stream, int64_t offset, int whence);
size_t lufread(void* ptr, size_t size, size_t n, LUFILE* stream);

class EntryData;
struct unz_file_info64_s;

class TUnzip {
public:
    explicit TUnzip(const char* password);
    ~TUnzip();
    TUnzip(const TUnzip&) = delete;
    TUnzip& operator=(const TUnzip&) = delete;

    ZRESULT Open(const void* z, unsigned int len, int flags);
    ZRESULT Get(int index, ZIPENTRY* ze);
    ZRESULT RawName(int index, char* name, unsigned int len);
    ZRESULT Find(const char* name, bool ic, int* index, ZIPENTRY* ze);
    ZRESULT Unzip(int index, const char* fn);
    ZRESULT UnzipToHandle(int index, FILE* f);
    ZRESULT UnzipToMemory(int index, void* dst, unsigned int len);
    ZRESULT SetUnzipBaseDir(const char* dir);
    ZRESULT Close();

private:
    ZRESULT moveTo(int index);
    ZRESULT currentName(unz_file_info64_s* info, char* name, unsigned int len);
    ZRESULT describe(int index, ZIPENTRY* ze);
    ZRESULT openEntry(int index, std::unique_ptr<EntryData>* out);
    ZRESULT copyTo(EntryData& data, FILE* f);
    void endMemoryEntry();

    void* uf_ = nullptr;
    LUFILE* source_ = nullptr;
    int entries_ = 0;
    int current_ = -1;
    int currentMem_ = -1;
    std::unique_ptr<EntryData> memData_;
    ZIPENTRY cze_{};
    int czei_ = -1;
    char* password_ = nullptr;
    std::unique_ptr<uint8_t[]> unzbuf_;
    char rootdir_[PATH_MAX + 1] = {};  // a folder the system can open, and the '/' after it
};
