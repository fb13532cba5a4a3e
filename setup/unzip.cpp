/*
 * Unpacks archives through three layers. The free functions at the end check the handle, forward
 * to its TUnzip and leave the result in lasterrorU, which all handles share. TUnzip steers a
 * single minizip cursor over the entries and extracts by moveTo, openEntry and then repeated
 * EntryData reads until the entry reports its end. Below that, LUFILE makes a stream and a memory
 * block look alike, and the src callbacks present it to minizip. Since there is only one cursor, a
 * memory extraction left half done is dropped as soon as another operation needs it.
 */
#include "unzip.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "zipentrydata.h"

ZRESULT lasterrorU = ZR_OK;

namespace {

constexpr unsigned kBufSize = 16384;
constexpr uint16_t kTimestampTag = 0x5455;

// minizip reads the archive through these, with our source as its "file".
voidpf srcOpen(voidpf, const void* source, int) {
    // The archive is open already: the LUFILE that Open passes in place of a path comes straight
    // back as the stream handed to the other callbacks.
    return (voidpf)source;
}
uLong srcRead(voidpf, voidpf s, void* buf, uLong size) {
    return uLong(lufread(buf, 1, size, (LUFILE*)s));
}
uLong srcWrite(voidpf, voidpf, const void*, uLong) {
    // Zero bytes written tells minizip that writing failed; the source is only for reading.
    return 0;
}
ZPOS64_T srcTell(voidpf, voidpf s) {
    return ZPOS64_T(luftell((LUFILE*)s));
}
long srcSeek(voidpf, voidpf s, ZPOS64_T offset, int origin) {
    // minizip's offsets are unsigned and lufseek's are signed, so a larger value would turn
    // negative in the cast below.
    if (offset > ZPOS64_T(INT64_MAX)) return -1;
    return lufseek((LUFILE*)s, int64_t(offset), origin);
}
int srcClose(voidpf, voidpf) {
    // Nothing is closed here, because TUnzip::Close releases the source itself after unzClose;
    // doing it here too would free it twice.
    return 0;
}
int srcError(voidpf, voidpf s) {
    return luferror((LUFILE*)s);
}

// Reads a little-endian number of at most 4 bytes; the caller makes sure they exist. The bytes
// 0x55 0x54 give 0x54 first and then 0x5455.
uint32_t le(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Drops drive letters, leading separators and everything up to a "..": what remains is the name
// the entry is known by.
const char* cleanName(const char* s) {
    static const char* const kUp[] = {"\\..\\", "\\../", "/../", "/..\\"};
    // Each cut can expose another drive letter or separator, so the tests start over until none
    // applies. "C:/a/../b.txt" becomes "/a/../b.txt", then "a/../b.txt", then "b.txt". The result
    // points into the given text, so it lives no longer than that.
    for (;;) {
        if (s[0] != '\0' && s[1] == ':') {
            s += 2;
            continue;
        }
        if (s[0] == '/' || s[0] == '\\') {
            ++s;
            continue;
        }
        const char* next = nullptr;
        for (const char* up : kUp) {
            next = strstr(s, up);
            if (next != nullptr) break;
        }
        if (next == nullptr) return s;
        s = next + 4;
    }
}

// Brings both attribute layouts to the form of a Unix mode. The host number in the high byte of
// the version says where to look: the low bits for the four hosts listed, the mode in the upper 16
// bits for the others. Host 3 with 0x41ED0000 gives 0x41ED, a writable folder; host 0 with 0x10
// gives 0x4000.
unsigned long attributes(const unz_file_info64& info) {
    const unsigned host = unsigned(info.version >> 8) & 0xFF;
    const uint32_t ext = uint32_t(info.external_fa);
    bool dir = false, readOnly = false;
    if (host == 0 || host == 7 || host == 11 || host == 14) {
        dir = (ext & 0x10) != 0;
        readOnly = (ext & 0x01) != 0;
    } else {
        dir = (ext & 0x40000000u) != 0;
        readOnly = (ext & 0x00800000u) == 0;
    }
    unsigned long attr = ext >> 16;
    if (dir) attr |= 0x4000;
    if (readOnly) attr &= ~0200ul;
    return attr;
}

int64_t dosTime(uint32_t dosDate) {
    struct tm t {};
    // The stored year counts from 1980 and tm_year from 1900, so a stored 20 becomes 100, the year
    // 2000. Months are stored from 1 and seconds in steps of two.
    t.tm_year = int((dosDate >> 25) & 0x7F) + 80;
    t.tm_mon = int((dosDate >> 21) & 0x0F) - 1;
    t.tm_mday = int((dosDate >> 16) & 0x1F);
    t.tm_hour = int((dosDate >> 11) & 0x1F);
    t.tm_min = int((dosDate >> 5) & 0x3F);
    t.tm_sec = int(dosDate & 0x1F) * 2;
    // The fields are local time without a note on daylight saving; -1 makes mktime work that out.
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

// The extended-timestamp field replaces the DOS times it announces.
void readTimestamps(const uint8_t* ex, size_t n, ZIPENTRY* ze) {
    size_t pos = 0;
    // A field needs its 4-byte header and at least one byte, the flags, to be looked at. Each
    // round moves on by at least 4, so a size of 0 cannot stall the loop.
    while (pos + 5 <= n) {
        const uint32_t tag = le(ex + pos, 2);
        const size_t size = le(ex + pos + 2, 2);
        if (tag == kTimestampTag) {
            const uint8_t flags = ex[pos + 4];
            size_t p = pos + 5;
            // Times are packed without gaps, one for each flag bit set. Flags of 5 mean that the
            // first four bytes are mtime and the next four ctime, while atime keeps its DOS value.
            int64_t* const order[] = {&ze->mtime, &ze->atime, &ze->ctime};
            for (int bit = 0; bit < 3; ++bit) {
                if ((flags & (1 << bit)) == 0) continue;
                // A time cut off by the end of the data is not read, and the DOS value stays.
                if (p + 4 > n) break;
                *order[bit] = int64_t(le(ex + p, 4));
                p += 4;
            }
        }
        pos += 4 + size;
    }
}

// Any character followed by a colon counts as a drive letter, so "a:b" is absolute too and is not
// put under rootdir_.
bool isAbsolute(const char* fn) {
    return fn[0] == '/' || fn[0] == '\\' || (fn[0] != '\0' && fn[1] == ':');
}

// Tests the file-type bits of the mode. Whatever is not a folder, a stored link included, is
// extracted as a plain file.
bool isFolder(const ZIPENTRY& ze) {
    return (ze.attr & 0xF000) == 0x4000;
}

// Creates the target afresh. Whatever stood there (a file, a link) is removed first, so a link is
// replaced rather than written through, and no old file is truncated in place (which makes some
// file systems flush it at once).
FILE* createTarget(const std::string& path) {
    struct stat st {};
    // lstat looks at a link itself, not at what it points to. A real folder is left alone, and the
    // open below then fails.
    if (lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(path.c_str());
    // O_EXCL makes this fail if something appears at the path after the unlink. The permissions
    // come from 0666 and the umask, not from the archive.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, "wb");
    // fdopen takes over the descriptor only when it succeeds.
    if (f == nullptr) close(fd);
    return f;
}

// Tells a null handle (ZR_ARGS) from one that is not an open reader (ZR_ZMODE). On either, the
// output pointer stays unset, so callers must test the result before using it.
ZRESULT readerOf(HZIP__* hz, TUnzip** unz) {
    if (hz == nullptr) return ZR_ARGS;
    if (hz->flag != ZIP_HANDLE_READER || hz->unz == nullptr) return ZR_ZMODE;
    *unz = hz->unz;
    return ZR_OK;
}

HZIP__* openWith(const void* z, unsigned int len, int flags, const char* password) {
    return newHandle(new TUnzip(password), &lasterrorU,
                     [&](TUnzip* unz) { return unz->Open(z, len, flags); });
}

}  // namespace

LUFILE* lufopen(const void* z, unsigned int len, int kind, ZRESULT* err) {
    *err = ZR_OK;
    if (z == nullptr || kind < 1 || kind > 3) {
        *err = ZR_ARGS;
        return nullptr;
    }
    LUFILE* lf = new LUFILE;
    if (kind == 3) {
        // The block is not copied, so the caller must keep it alive and unchanged until the
        // archive is closed.
        lf->buf = (const uint8_t*)z;
        lf->len = len;
        return lf;
    }
    lf->is_handle = true;
    if (kind == 2) {
        lf->h = fopen((const char*)z, "rb");
        if (lf->h == nullptr) {
            delete lf;
            *err = ZR_NOFILE;
            return nullptr;
        }
        // Only a file opened here is closed by lufclose; a stream passed in stays with its caller.
        lf->mustclosehandle = true;
    } else {
        lf->h = (FILE*)z;
    }
    const off_t pos = ftello(lf->h);
    // A stream that cannot tell its position, such as a pipe, is refused, since reading a ZIP
    // means jumping to the directory at its end.
    if (pos < 0) {
        lufclose(lf);
        *err = ZR_SEEK;
        return nullptr;
    }
    lf->canseek = true;
    // The current position of a borrowed stream counts as byte 0 of the archive. With the stream
    // at 100, seeking to 0 goes to 100 and luftell answers 0.
    lf->initial_offset = kind == 2 ? 0 : int64_t(pos);
    return lf;
}

int lufclose(LUFILE* stream) {
    if (stream == nullptr) return -1;
    if (stream->mustclosehandle && stream->h != nullptr) fclose(stream->h);
    delete stream;
    return 0;
}

// minizip is told of no error here; a failed read shows as a short count from lufread.
int luferror(LUFILE*) {
    return 0;
}

int64_t luftell(LUFILE* stream) {
    if (stream->is_handle) {
        if (!stream->canseek) return 0;
        return int64_t(ftello(stream->h)) - stream->initial_offset;
    }
    return int64_t(stream->pos);
}

int lufseek(LUFILE* stream, int64_t offset, int whence) {
    if (stream->is_handle) {
        if (!stream->canseek) return -1;
        if (whence == SEEK_SET) return fseeko(stream->h, off_t(stream->initial_offset + offset), SEEK_SET);
        return fseeko(stream->h, off_t(offset), whence);
    }
    int64_t base = 0;
    if (whence == SEEK_CUR)
        base = int64_t(stream->pos);
    else if (whence == SEEK_END)
        base = int64_t(stream->len);
    else if (whence != SEEK_SET)
        return -1;
    // Comparing with the room left avoids an overflow in base + offset. In a block of 100 bytes,
    // SEEK_END with -22 gives 78, and with 1 it is refused; position 100 itself is allowed.
    if (offset > int64_t(stream->len) - base || base + offset < 0) return -1;
    stream->pos = uint64_t(base + offset);
    return 0;
}

size_t lufread(void* ptr, size_t size, size_t n, LUFILE* stream) {
    if (size == 0) return 0;
    if (stream->is_handle) return fread(ptr, size, n, stream->h);
    // Only whole items are delivered: with 10 bytes left and a size of 4 that is 2 items, or 8
    // bytes. The subtraction relies on pos never passing len, which lufseek and this function
    // maintain.
    const size_t items = std::min<uint64_t>(n, (stream->len - stream->pos) / size);
    memcpy(ptr, stream->buf + stream->pos, items * size);
    stream->pos += items * size;
    return items;
}

TUnzip::TUnzip(const char* password) {
    if (password != nullptr) password_ = strdup(password);
    char cwd[PATH_MAX];
    // The working folder is recorded now, so a later chdir does not move relative targets. If it
    // cannot be read, rootdir_ stays empty and such targets follow the process's current folder.
    if (getcwd(cwd, sizeof cwd) != nullptr) SetUnzipBaseDir(cwd);
}

TUnzip::~TUnzip() {
    Close();
    free(password_);
}

ZRESULT TUnzip::Open(const void* z, unsigned int len, int flags) {
    ZRESULT err = ZR_OK;
    source_ = lufopen(z, len, flags, &err);
    if (source_ == nullptr) return err;
    zlib_filefunc64_def ff{};
    ff.zopen64_file = srcOpen;
    ff.zread_file = srcRead;
    ff.zwrite_file = srcWrite;
    ff.ztell64_file = srcTell;
    ff.zseek64_file = srcSeek;
    ff.zclose_file = srcClose;
    ff.zerror_file = srcError;
    uf_ = unzOpen2_64(source_, &ff);
    unz_global_info64 gi{};
    if (uf_ == nullptr || unzGetGlobalInfo64(uf_, &gi) != UNZ_OK) {
        Close();
        return ZR_NOFILE;
    }
    // Entries are numbered with int throughout, so a larger count is cut to what an index can
    // reach.
    entries_ = int(std::min<ZPOS64_T>(gi.number_entry, INT_MAX));
    return ZR_OK;
}

// minizip steps forward only, so an earlier index means starting over. From 7, entry 9 takes two
// steps, while entry 3 takes a restart and three steps. Going through entries in rising order is
// therefore cheapest. After a failure current_ is -1, which forces a restart next time.
ZRESULT TUnzip::moveTo(int index) {
    if (current_ < 0 || index < current_) {
        current_ = -1;
        if (unzGoToFirstFile(uf_) != UNZ_OK) return ZR_CORRUPT;
        current_ = 0;
    }
    while (current_ < index) {
        if (unzGoToNextFile(uf_) != UNZ_OK) {
            current_ = -1;
            return ZR_CORRUPT;
        }
        ++current_;
    }
    return ZR_OK;
}

ZRESULT TUnzip::currentName(unz_file_info64* info, char* name, unsigned int len) {
    char raw[ZIP_MAX_NAME + 2];
    // minizip adds a NUL only when the name leaves room for it. The length test below therefore
    // has to come before strlen, which could otherwise run past raw.
    if (unzGetCurrentFileInfo64(uf_, info, raw, sizeof raw, nullptr, 0, nullptr, 0) != UNZ_OK)
        return ZR_CORRUPT;
    // A name the 1024-byte field cannot hold, or one with a NUL inside, would be read as another.
    if (info->size_filename > ZIP_MAX_NAME || strlen(raw) != info->size_filename) return ZR_CORRUPT;
    snprintf(name, len, "%s", raw);
    return ZR_OK;
}

// A shorter buffer gets a cut name and still ZR_OK; ZIP_MAX_NAME + 1 bytes hold any accepted name.
ZRESULT TUnzip::RawName(int index, char* name, unsigned int len) {
    endMemoryEntry();
    if (index < 0 || index >= entries_ || len == 0) return ZR_ARGS;
    ZRESULT r = moveTo(index);
    unz_file_info64 info{};
    if (r == ZR_OK) r = currentName(&info, name, len);
    return r;
}

ZRESULT TUnzip::describe(int index, ZIPENTRY* ze) {
    ZRESULT r = moveTo(index);
    if (r != ZR_OK) return r;
    unz_file_info64 info{};
    char name[ZIP_MAX_NAME + 1];
    r = currentName(&info, name, sizeof name);
    if (r != ZR_OK) return r;
    int method = 0, level = 0;
    // Opened in raw mode just to reach the extra field of the local header; no entry data is read.
    // The first call below asks for the size, the second fetches the bytes.
    if (unzOpenCurrentFile2(uf_, &method, &level, 1) != UNZ_OK) return ZR_CORRUPT;
    const int extraSize = unzGetLocalExtrafield(uf_, nullptr, 0);
    std::string extra(size_t(std::max(extraSize, 0)), '\0');
    const bool extraRead =
        extraSize >= 0 &&
        (extraSize == 0 || unzGetLocalExtrafield(uf_, &extra[0], unsigned(extraSize)) == extraSize);
    unzCloseCurrentFile(uf_);
    if (!extraRead) return ZR_READ;

    // The caller's structure is written only from here on, so the failures above leave it
    // untouched.
    memset(ze, 0, sizeof *ze);
    ze->index = index;
    snprintf(ze->name, sizeof ze->name, "%s", cleanName(name));
    ze->attr = attributes(info);
    // All three times start from the DOS time; readTimestamps has to follow, as it overwrites just
    // those it finds.
    ze->atime = ze->ctime = ze->mtime = dosTime(uint32_t(info.dosDate));
    readTimestamps((const uint8_t*)extra.data(), extra.size(), ze);
    ze->compressed_size = int64_t(std::min<ZPOS64_T>(info.compressed_size, INT64_MAX));
    ze->uncompressed_size = int64_t(std::min<ZPOS64_T>(info.uncompressed_size, INT64_MAX));
    return ZR_OK;
}

ZRESULT TUnzip::Get(int index, ZIPENTRY* ze) {
    endMemoryEntry();
    // Index -1 asks about the archive as a whole: the number of entries comes back in ze->index.
    if (index == -1) {
        memset(ze, 0, sizeof *ze);
        ze->index = entries_;
        return ZR_OK;
    }
    if (index < 0 || index >= entries_) return ZR_ARGS;
    if (index == czei_) {
        *ze = cze_;
        return ZR_OK;
    }
    const ZRESULT r = describe(index, ze);
    if (r != ZR_OK) return r;
    // Kept only after success, so a failed description is never served from the cache.
    cze_ = *ze;
    czei_ = index;
    return ZR_OK;
}

ZRESULT TUnzip::Find(const char* name, bool ic, int* index, ZIPENTRY* ze) {
    endMemoryEntry();
    for (int i = 0; i < entries_; ++i) {
        if (moveTo(i) != ZR_OK) break;
        unz_file_info64 info{};
        char raw[ZIP_MAX_NAME + 2];
        if (unzGetCurrentFileInfo64(uf_, &info, raw, sizeof raw, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        if (info.size_filename > ZIP_MAX_NAME) continue;
        // The name is compared as stored, not as Get reports it after cleaning. Where several
        // entries match, the first wins.
        if ((ic ? strcasecmp(raw, name) : strcmp(raw, name)) != 0) continue;
        // Set before Get runs, so the index is known even if describing the entry fails.
        if (index != nullptr) *index = i;
        return ze != nullptr ? Get(i, ze) : ZR_OK;
    }
    if (index != nullptr) *index = -1;
    if (ze != nullptr) {
        memset(ze, 0, sizeof *ze);
        ze->index = -1;
    }
    return ZR_NOTFOUND;
}

ZRESULT TUnzip::openEntry(int index, std::unique_ptr<EntryData>* out) {
    ZRESULT r = moveTo(index);
    if (r != ZR_OK) return r;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(uf_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return ZR_CORRUPT;
    int method = 0, level = 0;
    // Raw mode hands EntryData the bytes still compressed and perhaps encrypted, along with the
    // facts it needs to decode and check them.
    if (unzOpenCurrentFile2(uf_, &method, &level, 1) != UNZ_OK) return ZR_CORRUPT;
    EntryFacts facts;
    facts.method = uint16_t(info.compression_method);
    facts.flag = uint16_t(info.flag);
    facts.crc = uint32_t(info.crc);
    facts.dosDate = uint32_t(info.dosDate);
    facts.compressed = info.compressed_size;
    facts.uncompressed = info.uncompressed_size;
    out->reset(new EntryData(uf_, facts));
    r = (*out)->start(password_);
    // A failed start leaves the caller with an empty pointer, so memData_ never holds an entry
    // that cannot be read.
    if (r != ZR_OK) out->reset();
    return r;
}

ZRESULT TUnzip::copyTo(EntryData& data, FILE* f) {
    if (!unzbuf_) unzbuf_.reset(new uint8_t[kBufSize]);
    for (;;) {
        unsigned got = 0;
        const ZRESULT r = data.read(unzbuf_.get(), kBufSize, &got);
        // What arrived is written before the result is looked at, so f may hold part of an entry
        // when an error is returned.
        if (got > 0 && fwrite(unzbuf_.get(), 1, got, f) != got) return ZR_WRITE;
        if (r != ZR_OK) return r;
        if (data.finished()) return ZR_OK;
    }
}

ZRESULT TUnzip::Unzip(int index, const char* fn) {
    endMemoryEntry();
    if (fn == nullptr) return ZR_ARGS;
    if (index < 0 || index >= entries_) return ZR_ARGS;
    ZIPENTRY ze;
    ZRESULT r = Get(index, &ze);
    if (r != ZR_OK) return r;
    const bool absolute = isAbsolute(fn);
    if (isFolder(ze)) {
        EnsureDirectory(absolute ? nullptr : rootdir_, fn);
        return ZR_OK;
    }
    // The path comes from fn alone; the entry's own name plays no part. For "a/b/c.txt" the folder
    // made first is "a/b", and for a bare "c.txt" just the base folder.
    const std::string target(fn);
    const size_t sep = target.find_last_of("/\\");
    const std::string folder = sep == std::string::npos ? std::string() : target.substr(0, sep);
    EnsureDirectory(absolute ? nullptr : rootdir_, folder.c_str());
    const std::string path = absolute ? target : std::string(rootdir_) + target;

    std::unique_ptr<EntryData> data;
    // Opened before the target is created, so an entry that cannot be started leaves the existing
    // file in place.
    r = openEntry(index, &data);
    if (r != ZR_OK) return r;
    FILE* f = createTarget(path);
    if (f == nullptr) return ZR_NOFILE;
    r = copyTo(*data, f);
    // Buffered data may reach the disk only in fclose, so a full disk can show first here. An
    // earlier error keeps precedence.
    if (fclose(f) != 0 && r == ZR_OK) r = ZR_WRITE;
    if (r != ZR_OK) {
        // What failed its check is not handed out.
        unlink(path.c_str());
        return r;
    }
    const struct timespec times[2] = {{time_t(ze.atime), 0}, {time_t(ze.mtime), 0}};
    // Set after fclose, because a later write would change the modification time again. A failure
    // here does not undo the extraction.
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
    return ZR_OK;
}

// A folder entry gives ZR_OK with nothing written. The stream stays open for the caller, and on
// failure the bytes already written remain in it.
ZRESULT TUnzip::UnzipToHandle(int index, FILE* f) {
    endMemoryEntry();
    if (f == nullptr || index < 0 || index >= entries_) return ZR_ARGS;
    ZIPENTRY ze;
    ZRESULT r = Get(index, &ze);
    if (r != ZR_OK || isFolder(ze)) return r;
    std::unique_ptr<EntryData> data;
    r = openEntry(index, &data);
    if (r != ZR_OK) return r;
    return copyTo(*data, f);
}

// Delivers an entry in pieces over repeated calls with the same index. A 10-byte entry read with
// len 4 gives ZR_MORE twice, then 2 bytes and ZR_OK. The size of the last piece is not reported;
// it follows from uncompressed_size. Any other operation on the entries in between, even Get,
// makes the next call start from the first byte.
ZRESULT TUnzip::UnzipToMemory(int index, void* dst, unsigned int len) {
    if (dst == nullptr || len == 0) return ZR_ARGS;
    if (index != currentMem_) {
        endMemoryEntry();
        if (index < 0 || index >= entries_) return ZR_ARGS;
        ZIPENTRY ze;
        ZRESULT r = Get(index, &ze);
        if (r != ZR_OK || isFolder(ze)) return r;
        r = openEntry(index, &memData_);
        if (r != ZR_OK) return r;
        currentMem_ = index;
    }
    unsigned filled = 0;
    while (filled < len && !memData_->finished()) {
        unsigned got = 0;
        const ZRESULT r = memData_->read((uint8_t*)dst + filled, len - filled, &got);
        filled += got;
        if (r != ZR_OK) {
            endMemoryEntry();
            return r;
        }
    }
    if (!memData_->finished()) return ZR_MORE;
    endMemoryEntry();
    return ZR_OK;
}

// Both members change together: currentMem_ names an entry only while memData_ holds its state.
void TUnzip::endMemoryEntry() {
    memData_.reset();
    currentMem_ = -1;
}

ZRESULT TUnzip::SetUnzipBaseDir(const char* dir) {
    // A folder is never cut: a shorter path would name another folder.
    if (dir == nullptr || strlen(dir) + 1 >= sizeof rootdir_) return ZR_ARGS;
    // Room is kept for a '/' and the NUL. With an array of 4097 bytes the longest folder has 4095
    // characters, the '/' goes to index 4095 and the NUL to 4096.
    snprintf(rootdir_, sizeof rootdir_ - 1, "%s", dir);
    const size_t n = strlen(rootdir_);
    if (n == 0 || (rootdir_[n - 1] != '/' && rootdir_[n - 1] != '\\')) {
        rootdir_[n] = '/';
        rootdir_[n + 1] = '\0';
    }
    return ZR_OK;
}

ZRESULT TUnzip::Close() {
    // The order matters: the entry state refers to uf_, and minizip reads from source_. Clearing
    // the pointers lets the destructor call this again after a failed Open.
    endMemoryEntry();
    if (uf_ != nullptr) unzClose(uf_);
    uf_ = nullptr;
    if (source_ != nullptr) lufclose(source_);
    source_ = nullptr;
    return ZR_OK;
}

void EnsureDirectory(const char* base, const char* rdir) {
    std::string root = base != nullptr ? base : "";
    if (!root.empty()) {
        std::string self = root;
        while (self.size() > 1 && (self.back() == '/' || self.back() == '\\')) self.pop_back();
        if (access(self.c_str(), F_OK) != 0) mkdir(self.c_str(), 0755);
    }
    if (rdir == nullptr || *rdir == '\0') return;
    const std::string path(rdir);
    const size_t sep = path.find_last_of("/\\");
    // The parent comes first: "a/b/c" recurses to "a/b" and "a", then creates them on the way
    // back. A separator at position 0 ends the recursion.
    if (sep != std::string::npos && sep > 0) EnsureDirectory(base, path.substr(0, sep).c_str());
    // Joined without a separator, so base must end in one, as rootdir_ does.
    const std::string full = root + path;
    if (access(full.c_str(), F_OK) != 0) mkdir(full.c_str(), 0755);
}

HZIP__* OpenZip(const char* fn, const char* password) {
    return openWith(fn, 0, 2, password);
}

// The archive is taken to begin at f's current position, and f must stay open until CloseZipU.
HZIP__* OpenZipHandle(FILE* f, const char* password) {
    return openWith(f, 0, 1, password);
}

HZIP__* OpenZip(const void* z, unsigned int len, const char* password) {
    return openWith(z, len, 3, password);
}

ZRESULT GetZipItem(HZIP__* hz, int index, ZIPENTRY* ze) {
    TUnzip* unz = nullptr;
    lasterrorU = readerOf(hz, &unz);
    // A handle error takes precedence over a bad argument, and the stored result always equals the
    // returned one.
    if (lasterrorU == ZR_OK) lasterrorU = ze == nullptr ? ZR_ARGS : unz->Get(index, ze);
    return lasterrorU;
}

ZRESULT GetZipItemRawName(HZIP__* hz, int index, char* name, unsigned int len) {
    TUnzip* unz = nullptr;
    lasterrorU = readerOf(hz, &unz);
    if (lasterrorU == ZR_OK) lasterrorU = name == nullptr ? ZR_ARGS : unz->RawName(index, name, len);
    return lasterrorU;
}

ZRESULT FindZipItem(HZIP__* hz, const char* name, bool ic, int* index, ZIPENTRY* ze) {
    TUnzip* unz = nullptr;
    lasterrorU = readerOf(hz, &unz);
    if (lasterrorU == ZR_OK) lasterrorU = name == nullptr ? ZR_ARGS : unz->Find(name, ic, index, ze);
    return lasterrorU;
}

ZRESULT UnzipItem(HZIP__* hz, int index, const char* fn) {
    TUnzip* unz = nullptr;
    lasterrorU = readerOf(hz, &unz);
    if (lasterrorU == ZR_OK) lasterrorU = unz->Unzip(index, fn);
    return lasterrorU;
}

ZRESULT UnzipItem(HZIP__* hz, int index, void* z, unsigned int len) {
    TUnzip* unz = nullptr;
    lasterrorU = readerOf(hz, &unz);
    if (lasterrorU == ZR_OK) lasterrorU = unz->UnzipToMemory(index, z, len);
    return lasterrorU;
}

ZRESULT UnzipItemHandle(HZIP__* hz, int index, FILE* f) {
    TUnzip* unz = nullptr;
    lasterrorU = readerOf(hz, &unz);
    if (lasterrorU == ZR_OK) lasterrorU = unz->UnzipToHandle(index, f);
    return lasterrorU;
}

ZRESULT SetUnzipBaseDir(HZIP__* hz, const char* dir) {
    TUnzip* unz = nullptr;
    lasterrorU = readerOf(hz, &unz);
    if (lasterrorU == ZR_OK) lasterrorU = unz->SetUnzipBaseDir(dir);
    return lasterrorU;
}

ZRESULT CloseZipU(HZIP__* hz) {
    TUnzip* unz = nullptr;
    lasterrorU = readerOf(hz, &unz);
    // A handle that is not a reader is reported and not freed. After success hz is gone and must
    // not be used, not even with IsZipHandleU.
    if (lasterrorU != ZR_OK) return lasterrorU;
    delete unz;
    delete hz;
    return lasterrorU = ZR_OK;
}

bool IsZipHandleU(HZIP__* hz) {
    return hz != nullptr && hz->flag == ZIP_HANDLE_READER;
}

unsigned int FormatZipMessageU(ZRESULT code, char* buf, unsigned int len) {
    // ZR_RECENT stands for the result of the latest reader call, whichever handle it was made on.
    return formatZipMessage(code == ZR_RECENT ? lasterrorU : code, true, buf, len);
}
