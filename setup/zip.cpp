/*
 * Builds a ZIP archive front to back: each entry is a local header, its data and, where that
 * header is not rewritten afterwards, a descriptor; the directory follows at the end. The free
 * functions check the handle, pass the call to its TZip and keep the result in lasterrorZ. Add
 * runs openInput, fillRecord and putlocal, then storeData or deflateData, then finishRecord, and
 * keeps the record in zfis_ for ending. Output goes through write, whose first failure stays in
 * oerr_ and blocks later additions, while writ_ tracks the archive's length and gives the offsets.
 */
#include "zip.h"

#include <strings.h>
#include <sys/random.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

ZRESULT lasterrorZ = ZR_OK;

namespace {

constexpr uint16_t kVersionMadeBy = 0x0B17;
constexpr uint16_t kVersionNeeded = 20;
constexpr uint16_t kFlagEncrypted = 0x0001;
constexpr uint16_t kFlagMaxDeflate = 0x0002;
constexpr uint16_t kFlagDescriptor = 0x0008;
constexpr int kDeflateLevel = 8;
// Four bytes of id and length, one flag byte and three 4-byte times make 17; the central copy
// carries one time, so 4 + 1 + 4 = 9. Both must match the arrays in zlist and what fillRecord puts
// there.
constexpr unsigned kLocalExtra = 17;
constexpr unsigned kCentralExtra = 9;
constexpr uint32_t kAttrNoFile = 0x80000000u;
constexpr uint32_t kAttrFolder = 0x41C00010u;

// Collects a header in memory, low byte first as the format demands, so that it goes out in a
// single write. u32(0x04034B50) gives the bytes 50 4B 03 04.
class ByteWriter {
public:
    void u16(uint32_t v) {
        b_.push_back(uint8_t(v));
        b_.push_back(uint8_t(v >> 8));
    }
    void u32(uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void bytes(const void* p, size_t n) { b_.insert(b_.end(), (const uint8_t*)p, (const uint8_t*)p + n); }
    const std::vector<uint8_t>& data() const { return b_; }

private:
    std::vector<uint8_t> b_;
};

// Names of already compressed archives are stored rather than deflated again.
bool storedByName(const char* name) {
    static const char* const kStored[] = {".Z", ".zip", ".zoo", ".arc", ".lzh", ".arj", ".gz", ".tgz"};
    // The last dot decides: "a.tar.gz" is stored, while "x.zip/readme" is not, since its ending
    // reads ".zip/readme".
    const char* dot = strrchr(name, '.');
    if (dot == nullptr) return false;
    for (const char* ext : kStored)
        if (strcasecmp(dot, ext) == 0) return true;
    return false;
}

// DOS date in the high half, time in the low half, from a UTC calendar. The format starts in
// 1980 and ends in 2107: earlier and later times are held at its ends.
uint32_t dosStamp(time_t t) {
    struct tm c {};
    if (gmtime_r(&t, &c) == nullptr || c.tm_year < 80) return (0u << 25) | (1u << 21) | (1u << 16);
    if (c.tm_year > 207) return (127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u;
    // 5 March 2024, 12:30:10 gives 44 * 512 + 3 * 32 + 5 = 22629 for the date and 12 * 2048 + 30 *
    // 32 + 5 = 25541 for the time. Seconds are halved to fit five bits, so odd ones are rounded
    // down.
    const uint32_t date = uint32_t(c.tm_year - 80) * 512 + uint32_t(c.tm_mon + 1) * 32 + uint32_t(c.tm_mday);
    const uint32_t time = uint32_t(c.tm_hour) * 2048 + uint32_t(c.tm_min) * 32 + uint32_t(c.tm_sec) / 2;
    return (date << 16) | time;
}

void putTimestamp(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

bool randomBytes(uint8_t* buf, size_t n) {
    size_t got = 0;
    while (got < n) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on until the buffer is full.
        const ssize_t r = getrandom(buf + got, n - got, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += size_t(r);
    }
    return true;
}

// The writer behind a handle, or the code that refuses the handle.
ZRESULT writerOf(HZIP__* hz, TZip** zip) {
    if (hz == nullptr) return ZR_ARGS;
    if (hz->flag != ZIP_HANDLE_WRITER || hz->zip == nullptr) return ZR_ZMODE;
    *zip = hz->zip;
    return ZR_OK;
}

HZIP__* createWith(void* z, unsigned int len, int flags, const char* password) {
    // When Create fails, newHandle deletes the TZip and the caller gets null; the reason remains
    // in lasterrorZ.
    return newHandle(new TZip(password), &lasterrorZ, [&](TZip* zip) { return zip->Create(z, len, flags); });
}

ZRESULT addWith(HZIP__* hz, const char* name, const void* src, unsigned int len, int flags) {
    TZip* zip = nullptr;
    lasterrorZ = writerOf(hz, &zip);
    if (lasterrorZ == ZR_OK) lasterrorZ = zip->Add(name, src, len, flags);
    return lasterrorZ;
}

}  // namespace

TZip::TZip(const char* password) {
    // The copy lets the caller release its own string. An empty password counts as none: password_
    // stays null and entries are written unencrypted.
    if (password != nullptr && *password != '\0') password_ = strdup(password);
}

TZip::~TZip() {
    if (deflater_ != nullptr) {
        deflateEnd(deflater_);
        delete deflater_;
    }
    // Reached with an open file only when Close did not run, as Close sets hfout_ to null. A
    // stream handed in by the caller is left open.
    if (mustClose_ && hfout_ != nullptr) fclose(hfout_);
    free(password_);
}

ZRESULT TZip::Create(void* z, unsigned int len, int flags) {
    if (flags == ZIP_HANDLE) {
        if (z == nullptr) return ZR_ARGS;
        hfout_ = (FILE*)z;
        struct stat st {};
        const off_t pos = ftello(hfout_);
        ocanseek_ = fstat(fileno(hfout_), &st) == 0 && S_ISREG(st.st_mode) && pos >= 0;
        // An archive may start in the middle of a caller's stream. At position 100, ooffset_ is
        // 100 and is added to the recorded offsets, which therefore count from the start of the
        // file. A stream that cannot seek counts from 0.
        ooffset_ = ocanseek_ ? uint64_t(pos) : 0;
        return ZR_OK;
    }
    if (flags == ZIP_FILENAME) {
        if (z == nullptr) return ZR_ARGS;
        hfout_ = fopen((const char*)z, "wb");
        if (hfout_ == nullptr) return ZR_NOFILE;
        mustClose_ = true;
        ocanseek_ = true;
        return ZR_OK;
    }
    if (flags == ZIP_MEMORY) {
        if (z == nullptr) return ZR_ARGS;
        if (len == 0) return ZR_MEMSIZE;
        obuf_ = (uint8_t*)z;
        mapsize_ = len;
        ocanseek_ = true;
        return ZR_OK;
    }
    return ZR_ARGS;
}

unsigned TZip::write(const void* buf, unsigned size) {
    const uint8_t* src = (const uint8_t*)buf;
    if (encrypting_ && size > 0) {
        // Encrypts into a separate buffer because `buf` may be needed unchanged by its owner. Each
        // byte also advances the keys, so data must pass through here exactly once and in order.
        if (encbuf_.size() < size) encbuf_.resize(size_t(size) * 2);
        for (unsigned i = 0; i < size; ++i) encbuf_[i] = keys_->encode(src[i]);
        src = encbuf_.data();
    }
    if (obuf_ != nullptr) {
        // The end position must stay below mapsize_: a buffer of 100 bytes takes an archive of at
        // most 99. Nothing is copied when a piece does not fit.
        if (opos_ + size >= mapsize_) {
            if (oerr_ == ZR_OK) oerr_ = ZR_MEMSIZE;
            return 0;
        }
        memcpy(obuf_ + opos_, src, size);
        opos_ += size;
        return size;
    }
    if (hfout_ != nullptr) {
        const size_t n = fwrite(src, 1, size, hfout_);
        if (n != size && oerr_ == ZR_OK) oerr_ = ZR_WRITE;
        return unsigned(n);
    }
    if (oerr_ == ZR_OK) oerr_ = ZR_NOTINITED;
    return 0;
}

// `pos` counts from the start of the archive, not of the file; ooffset_ is added for streams. A
// failure is sticky like one in write.
bool TZip::seek(uint64_t pos) {
    ZRESULT err = ZR_OK;
    if (!ocanseek_)
        err = ZR_SEEK;
    else if (obuf_ != nullptr) {
        if (pos < mapsize_)
            opos_ = pos;
        else
            err = ZR_MEMSIZE;
    } else if (hfout_ == nullptr || fseeko(hfout_, off_t(ooffset_ + pos), SEEK_SET) != 0)
        err = ZR_SEEK;
    if (err != ZR_OK && oerr_ == ZR_OK) oerr_ = err;
    return err == ZR_OK;
}

bool TZip::count(uint64_t n) {
    // Called once for each piece that lengthens the archive. The header that finishRecord writes
    // again is not counted, or all later offsets would be shifted. Once tooLarge_ is set it stays
    // set.
    writ_ += n;
    if (ooffset_ + writ_ > ZIP_MAX_32) tooLarge_ = true;
    return !tooLarge_;
}

// The fields local and central headers share, from the method to the name length.
static void putShared(ByteWriter& w, const zlist& z) {
    w.u16(z.how);
    w.u32(z.tim);
    w.u32(z.crc);
    w.u32(z.siz);
    w.u32(z.len);
    w.u16(z.nam);
}

bool TZip::putlocal(const zlist& z) {
    ByteWriter w;
    w.u32(0x04034B50);
    w.u16(z.ver);
    w.u16(z.lflg);
    putShared(w, z);
    w.u16(z.ext);
    w.bytes(z.iname, z.nam);
    w.bytes(z.extra, z.ext);
    return write(w.data().data(), unsigned(w.data().size())) == w.data().size();
}

bool TZip::putextended(const zlist& z) {
    ByteWriter w;
    w.u32(0x08074B50);
    w.u32(z.crc);
    w.u32(z.siz);
    w.u32(z.len);
    return write(w.data().data(), unsigned(w.data().size())) == w.data().size();
}

bool TZip::putcentral(const zlist& z) {
    ByteWriter w;
    w.u32(0x02014B50);
    w.u16(z.vem);
    w.u16(z.ver);
    w.u16(z.flg);
    putShared(w, z);
    w.u16(z.cext);
    w.u16(z.com);
    w.u16(z.dsk);
    w.u16(z.att);
    w.u32(z.atx);
    w.u32(z.off);
    w.bytes(z.iname, z.nam);
    w.bytes(z.cextra, z.cext);
    return write(w.data().data(), unsigned(w.data().size())) == w.data().size();
}

bool TZip::putend(uint64_t entries, uint64_t size, uint64_t offset) {
    ByteWriter w;
    w.u32(0x06054B50);
    w.u16(0);
    w.u16(0);
    // The count appears twice, for this disk and for the whole archive. The casts lose nothing:
    // Add limits the entries to 65535, and ending checks the sizes before it calls this.
    w.u16(uint32_t(entries));
    w.u16(uint32_t(entries));
    w.u32(uint32_t(size));
    w.u32(uint32_t(offset));
    w.u16(0);
    return write(w.data().data(), unsigned(w.data().size())) == w.data().size();
}

ZRESULT TZip::openInput(const void* src, unsigned int len, int flags) {
    in_ = Input();
    in_.kind = flags;
    in_.atime = in_.mtime = in_.ctime = time(nullptr);
    in_.attr = kAttrNoFile;
    if (flags == ZIP_FOLDER) {
        in_.attr = kAttrFolder;
        in_.sizeKnown = true;
        return ZR_OK;
    }
    if (flags == ZIP_MEMORY) {
        if (src == nullptr || len == 0) return ZR_ARGS;
        in_.mem = (const uint8_t*)src;
        in_.memLen = len;
        in_.sizeKnown = true;
        in_.expected = len;
        return ZR_OK;
    }
    if (flags == ZIP_FILENAME) {
        if (src == nullptr) return ZR_ARGS;
        in_.stream = fopen((const char*)src, "rb");
        if (in_.stream == nullptr) return ZR_NOFILE;
        in_.ownsStream = true;
    } else if (flags == ZIP_HANDLE) {
        if (src == nullptr) return ZR_ARGS;
        in_.stream = (FILE*)src;
    } else {
        return ZR_ARGS;
    }
    struct stat st {};
    const bool regular =
        fstat(fileno(in_.stream), &st) == 0 && (S_ISREG(st.st_mode) || flags == ZIP_FILENAME);
    if (regular) {
        // A regular stream is read whole from its beginning, whatever its position, and `len` is
        // not used for it.
        if (flags == ZIP_HANDLE) rewind(in_.stream);
        // The Unix mode sits in the high 16 bits. The low bits are DOS attributes: 0x10 for a
        // directory, 0x01 for read-only when the owner may not write.
        in_.attr = (uint32_t(st.st_mode) << 16) | (S_ISDIR(st.st_mode) ? 0x10 : 0) |
                   ((st.st_mode & S_IWUSR) == 0 ? 0x01 : 0);
        in_.atime = st.st_atime;
        in_.mtime = st.st_mtime;
        in_.ctime = st.st_ctime;
        in_.sizeKnown = true;
        in_.expected = uint64_t(st.st_size);
    } else if (len > 0) {
        in_.sizeKnown = true;
        in_.expected = len;
        in_.limit = len;
    }
    return ZR_OK;
}

void TZip::closeInput() {
    if (in_.ownsStream && in_.stream != nullptr) fclose(in_.stream);
    in_.stream = nullptr;
    in_.ownsStream = false;
}

long TZip::readInput(uint8_t* buf, unsigned size) {
    size_t n = 0;
    if (in_.mem != nullptr) {
        n = size_t(std::min<uint64_t>(size, in_.memLen - in_.memPos));
        memcpy(buf, in_.mem + in_.memPos, n);
        in_.memPos += n;
    } else if (in_.stream != nullptr) {
        const uint64_t want = std::min<uint64_t>(size, in_.limit - in_.read);
        n = fread(buf, 1, size_t(want), in_.stream);
        // Zero bytes without a stream error mean the end of the input. Bytes read before an error
        // are still delivered; the failure shows on the next call that gets nothing.
        if (n == 0 && ferror(in_.stream)) return -1;
    }
    // The checksum and the count cover the plain bytes, before compression and encryption, as the
    // headers require.
    in_.crc = uint32_t(crc32(in_.crc, buf, unsigned(n)));
    in_.read += n;
    return long(n);
}

// Fills the record from the input that openInput has described, so it must run after it. Add has
// already made sure that `name` is neither empty nor longer than 1023 bytes.
ZRESULT TZip::fillRecord(zlist& z, const char* name) {
    size_t n = strlen(name);
    memcpy(z.iname, name, n);
    for (size_t i = 0; i < n; ++i)
        if (z.iname[i] == '\\') z.iname[i] = '/';
    if (in_.kind == ZIP_FOLDER && z.iname[n - 1] != '/') {
        // A folder name of 1023 bytes has no room left for both the added slash and the
        // terminator.
        if (n >= ZIP_MAX_NAME) return ZR_ARGS;
        z.iname[n++] = '/';
    }
    const bool folder = in_.kind == ZIP_FOLDER;
    const bool encrypted = password_ != nullptr && !folder;
    z.vem = kVersionMadeBy;
    z.ver = kVersionNeeded;
    z.how = (folder || storedByName(z.iname)) ? 0 : 8;
    // The checksum is not known yet, so the header first promises a descriptor behind the data;
    // finishRecord withdraws that promise when it can rewrite the header.
    z.flg = kFlagDescriptor | (encrypted ? kFlagEncrypted : 0) | (z.how == 8 ? kFlagMaxDeflate : 0);
    z.lflg = z.flg;
    z.tim = dosStamp(in_.mtime);
    const uint64_t cryptExtra = encrypted ? ZIP_CRYPT_HEADER : 0;
    // Stored data keeps its length, so its size can be announced: 1000 bytes become 1012 with the
    // encryption header. Deflated data is entered as 0 until finishRecord knows better.
    z.siz = (z.how == 0 && in_.sizeKnown) ? uint32_t(in_.expected + cryptExtra) : 0;
    z.len = in_.sizeKnown ? uint32_t(in_.expected) : 0xFFFFFFFFu;
    z.nam = uint16_t(n);
    z.ext = kLocalExtra;
    z.cext = kCentralExtra;
    z.atx = in_.attr;
    const uint64_t off = ooffset_ + writ_;
    if (off >= ZIP_MAX_32 || tooLarge_) return ZR_ARGS;
    z.off = uint32_t(off);
    // The length 13 covers the flag byte and three 4-byte times, and 7 marks all three as present.
    // The central field has length 5 because it holds just the modification time.
    const uint8_t head[5] = {'U', 'T', 13, 0, 7};
    memcpy(z.extra, head, 5);
    putTimestamp(z.extra + 5, uint32_t(in_.mtime));
    putTimestamp(z.extra + 9, uint32_t(in_.atime));
    putTimestamp(z.extra + 13, uint32_t(in_.ctime));
    const uint8_t chead[5] = {'U', 'T', 5, 0, 7};
    memcpy(z.cextra, chead, 5);
    putTimestamp(z.cextra + 5, uint32_t(in_.mtime));
    return ZR_OK;
}

ZRESULT TZip::writeCryptHeader(const zlist& z) {
    uint8_t header[ZIP_CRYPT_HEADER];
    // Eleven random bytes go through the cipher first and change the keys, so that equal files
    // under one password do not give equal output. The data has to follow with the same keys_
    // object.
    if (!randomBytes(header, ZIP_CRYPT_HEADER - 1)) return ZR_NOTINITED;
    // With the sizes behind the data, the check byte is the high byte of the DOS time.
    header[ZIP_CRYPT_HEADER - 1] = uint8_t((z.tim >> 8) & 0xFF);
    encrypting_ = true;
    const bool ok = write(header, ZIP_CRYPT_HEADER) == ZIP_CRYPT_HEADER;
    encrypting_ = false;
    if (!ok) return ZR_WRITE;
    count(ZIP_CRYPT_HEADER);
    return ZR_OK;
}

ZRESULT TZip::storeData() {
    for (;;) {
        const long n = readInput(buf_, sizeof buf_);
        if (n < 0) return ZR_WRITE;
        if (n == 0) return ZR_OK;
        if (in_.read + ZIP_CRYPT_HEADER >= ZIP_MAX_32) return ZR_ARGS;
        if (write(buf_, unsigned(n)) != unsigned(n)) return ZR_WRITE;
        csize_ += uint64_t(n);
    }
}

ZRESULT TZip::deflateData() {
    if (deflater_ == nullptr) {
        deflater_ = new z_stream{};
        // Negative window bits select raw deflate without the zlib header and trailer, which ZIP
        // entries do not have. The stream is set up once and reset for each later entry.
        if (deflateInit2(deflater_, kDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            delete deflater_;
            deflater_ = nullptr;
            return ZR_FLATE;
        }
    } else if (deflateReset(deflater_) != Z_OK) {
        return ZR_FLATE;
    }
    for (;;) {
        const long n = readInput(inbuf_, sizeof inbuf_);
        if (n < 0) return ZR_WRITE;
        if (in_.read + ZIP_CRYPT_HEADER >= ZIP_MAX_32) return ZR_ARGS;
        // The empty read at the end of the input triggers Z_FINISH, so even an empty file gets a
        // complete deflate stream.
        const int flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
        deflater_->next_in = inbuf_;
        deflater_->avail_in = unsigned(n);
        int ret = Z_OK;
        do {
            deflater_->next_out = buf_;
            deflater_->avail_out = sizeof buf_;
            ret = deflate(deflater_, flush);
            // Z_BUF_ERROR is no failure here: it can occur when the previous round filled buf_
            // exactly and nothing was left to write.
            if (ret == Z_STREAM_ERROR) return ZR_FLATE;
            const unsigned have = unsigned(sizeof buf_ - deflater_->avail_out);
            if (have > 0 && write(buf_, have) != have) return ZR_WRITE;
            csize_ += have;
            if (csize_ + ZIP_CRYPT_HEADER >= ZIP_MAX_32) return ZR_ARGS;
        } while (deflater_->avail_out == 0);
        if (flush == Z_FINISH) return ret == Z_STREAM_END ? ZR_OK : ZR_FLATE;
    }
}

ZRESULT TZip::finishRecord(zlist& z) {
    const bool encrypted = (z.flg & kFlagEncrypted) != 0;
    const uint32_t announced = z.siz;
    z.crc = in_.crc;
    z.siz = uint32_t(csize_ + (encrypted ? ZIP_CRYPT_HEADER : 0));
    z.len = uint32_t(in_.read);
    // An encrypted entry keeps its descriptor even on a seekable target, because its check byte
    // was taken from the time, which readers expect only while the descriptor flag is set.
    if (ocanseek_ && !encrypted) {
        z.flg &= uint16_t(~kFlagDescriptor);
        z.lflg = z.flg;
        // Name and extra field are unchanged, so the new header covers the old one exactly. z.off
        // counts from the start of the file and seek from the start of the archive, hence the
        // subtraction; the second seek returns to the end for the next entry.
        if (!seek(z.off - ooffset_)) return ZR_SEEK;
        if (!putlocal(z)) return ZR_WRITE;
        if (!seek(writ_)) return ZR_SEEK;
        return ZR_OK;
    }
    // The local header is already out and cannot be corrected. If an encrypted file of 1000 bytes
    // grew to 1010 while being read, 1012 was announced but 1022 written, and the entry is
    // refused.
    if (z.how == 0 && announced != z.siz) return ZR_NOCHANGE;
    if (!putextended(z)) return ZR_WRITE;
    count(16);
    z.flg = z.lflg;
    return ZR_OK;
}

ZRESULT TZip::Add(const char* name, const void* src, unsigned int len, int flags) {
    if (oerr_ != ZR_OK) return ZR_FAILED;
    if (hasputcen_) return ZR_ENDED;
    if (name == nullptr || *name == '\0' || strlen(name) > ZIP_MAX_NAME) return ZR_ARGS;
    if (zfis_.size() >= ZIP_MAX_ENTRIES) return ZR_ARGS;
    ZRESULT r = openInput(src, len, flags);
    if (r != ZR_OK) return r;
    zlist z;
    // Sizes that cannot fit are refused before the first byte is written, so the archive remains
    // usable for further entries.
    r = (in_.sizeKnown && in_.expected + ZIP_CRYPT_HEADER >= ZIP_MAX_32) ? ZR_ARGS : fillRecord(z, name);
    if (r != ZR_OK) {
        closeInput();
        return r;
    }
    if (!putlocal(z)) {
        closeInput();
        return ZR_WRITE;
    }
    // The fixed part of a local header is 30 bytes: "a.txt" adds 30 + 5 + 17 = 52.
    count(30 + z.nam + z.ext);
    if (oerr_ != ZR_OK) {
        closeInput();
        return oerr_;
    }
    const bool folder = flags == ZIP_FOLDER;
    // The cipher starts afresh from the password for each entry, since a reader must be able to
    // decrypt any one of them alone.
    if (password_ != nullptr) keys_.reset(new ZipCryptKeys(password_));
    if (password_ != nullptr && !folder) r = writeCryptHeader(z);
    csize_ = 0;
    if (r == ZR_OK && !folder) {
        encrypting_ = password_ != nullptr;
        r = z.how == 0 ? storeData() : deflateData();
        encrypting_ = false;
    }
    closeInput();
    // Counted even when the entry failed, because its bytes are in the output and the next offset
    // must lie behind them. The failed entry is not put in zfis_, so the directory does not list
    // it.
    count(csize_);
    if (oerr_ != ZR_OK) return oerr_;
    if (r != ZR_OK) return r;
    if (tooLarge_) return ZR_ARGS;
    r = finishRecord(z);
    if (r != ZR_OK) return r;
    zfis_.push_back(z);
    return ZR_OK;
}

ZRESULT TZip::ending() {
    // Set before anything is written, so a failed ending is not repeated and later calls of Add
    // are refused.
    hasputcen_ = true;
    const uint64_t start = writ_;
    const uint64_t offset = ooffset_ + writ_;
    ZRESULT r = ZR_OK;
    for (const zlist& z : zfis_) {
        if (!putcentral(z)) {
            r = ZR_WRITE;
            break;
        }
        count(46 + z.nam + z.cext);
    }
    const uint64_t entries = zfis_.size();
    zfis_.clear();
    zfis_.shrink_to_fit();
    if (r != ZR_OK) return r;
    // Offsets past the 32-bit fields would make an archive that points into the wrong place.
    if (tooLarge_ || offset >= ZIP_MAX_32) return ZR_ARGS;
    // The directory's size is the growth of writ_ since `start`, while its offset includes
    // ooffset_.
    if (!putend(entries, writ_ - start, offset)) return ZR_WRITE;
    count(22);
    // A caller's stream is not closed here, so this flush is what reports bytes that could not be
    // written.
    if (hfout_ != nullptr && fflush(hfout_) != 0) return ZR_WRITE;
    return ZR_OK;
}

ZRESULT TZip::GetMemory(void** pbuf, unsigned long* plen) {
    // Asking for the memory completes the archive: the directory is written and no entry can
    // follow.
    if (!hasputcen_) ending();
    if (obuf_ == nullptr) {
        *pbuf = nullptr;
        *plen = 0;
        return ZR_NOTMMAP;
    }
    *pbuf = obuf_;
    *plen = (unsigned long)writ_;
    return ZR_OK;
}

ZRESULT TZip::Close() {
    ZRESULT r = ZR_OK;
    if (!hasputcen_) r = ending();
    if (mustClose_ && hfout_ != nullptr) {
        // Buffered bytes that cannot reach the disk leave a broken archive behind.
        if (fclose(hfout_) != 0 && r == ZR_OK) r = ZR_WRITE;
        hfout_ = nullptr;
    }
    return r;
}

HZIP__* CreateZip(const char* fn, const char* password) {
    return createWith((void*)fn, 0, ZIP_FILENAME, password);
}

HZIP__* CreateZipHandle(FILE* f, const char* password) {
    return createWith(f, 0, ZIP_HANDLE, password);
}

HZIP__* CreateZip(void* buf, unsigned int len, const char* password) {
    return createWith(buf, len, ZIP_MEMORY, password);
}

ZRESULT ZipAdd(HZIP__* hz, const char* dstzn, const char* fn) {
    return addWith(hz, dstzn, fn, 0, ZIP_FILENAME);
}

ZRESULT ZipAdd(HZIP__* hz, const char* dstzn, const void* src, unsigned int len) {
    return addWith(hz, dstzn, src, len, ZIP_MEMORY);
}

ZRESULT ZipAddHandle(HZIP__* hz, const char* dstzn, FILE* f) {
    return addWith(hz, dstzn, f, 0, ZIP_HANDLE);
}

ZRESULT ZipAddHandle(HZIP__* hz, const char* dstzn, FILE* f, unsigned int len) {
    return addWith(hz, dstzn, f, len, ZIP_HANDLE);
}

ZRESULT ZipAddFolder(HZIP__* hz, const char* dstzn) {
    return addWith(hz, dstzn, nullptr, 0, ZIP_FOLDER);
}

ZRESULT ZipGetMemory(HZIP__* hz, void** pbuf, unsigned long* plen) {
    TZip* zip = nullptr;
    lasterrorZ = writerOf(hz, &zip);
    // Only a null handle clears the two results; a reader's handle leaves them untouched.
    if (lasterrorZ == ZR_ARGS) {
        if (pbuf != nullptr) *pbuf = nullptr;
        if (plen != nullptr) *plen = 0;
        return lasterrorZ;
    }
    if (lasterrorZ != ZR_OK) return lasterrorZ;
    if (pbuf == nullptr || plen == nullptr) return lasterrorZ = ZR_ARGS;
    return lasterrorZ = zip->GetMemory(pbuf, plen);
}

ZRESULT CloseZipZ(HZIP__* hz) {
    TZip* zip = nullptr;
    lasterrorZ = writerOf(hz, &zip);
    if (lasterrorZ != ZR_OK) return lasterrorZ;
    lasterrorZ = zip->Close();
    // The writer and the handle are freed even when Close reports an error, so the handle must not
    // be used again. A refused handle is not freed.
    delete zip;
    delete hz;
    return lasterrorZ;
}

bool IsZipHandleZ(HZIP__* hz) {
    return hz != nullptr && hz->flag == ZIP_HANDLE_WRITER;
}

unsigned int FormatZipMessageZ(ZRESULT code, char* buf, unsigned int len) {
    // ZR_RECENT is replaced here because the shared function does not know the writer's last
    // result.
    return formatZipMessage(code == ZR_RECENT ? lasterrorZ : code, false, buf, len);
}
