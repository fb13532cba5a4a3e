// The ZIP writer: its byte layout, and Info-ZIP (unzip, zipinfo) accepting what it writes to
// files, pipes and memory, with and without a password.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "ZipTestSupport.h"
#include "unzip.h"
#include "zip.h"

using namespace ziptest;

namespace {

struct Archive {
    vesktest::TempDir dir;
    std::string path = dir.file("out.zip");
};

// The entries every Info-ZIP proof uses: deflated, stored by name, an empty file, a folder.
struct Sources {
    vesktest::TempDir dir;
    Bytes text, packed;
    std::string textFile, emptyFile;
    Sources() : text(200000, 'a'), packed(noise(70000)) {
        for (size_t i = 0; i < text.size(); i += 97) text[i] = uint8_t('0' + i % 10);
        textFile = dir.file("text.csv");
        emptyFile = dir.file("empty.ini");
        writeBytes(textFile, text);
        writeBytes(emptyFile, {});
    }
    // Adds the four entries; every result must be 0.
    void addAll(HZIP__* hz) const {
        ASSERT_EQ(ZipAdd(hz, "data\\text.csv", textFile.c_str()), ZR_OK);
        ASSERT_EQ(ZipAdd(hz, "packed.zip", packed.data(), unsigned(packed.size())), ZR_OK);
        ASSERT_EQ(ZipAdd(hz, "empty.ini", emptyFile.c_str()), ZR_OK);
        ASSERT_EQ(ZipAddFolder(hz, "sub"), ZR_OK);
    }
};

struct LocalHeader {
    uint32_t flags, method, crc, csize, usize, nameLen, extraLen;
    std::string name;
};

LocalHeader localAt(const Bytes& b, size_t at) {
    EXPECT_EQ(le32(b, at), 0x04034B50u);
    LocalHeader h{le16(b, at + 6),  le16(b, at + 8),  le32(b, at + 14), le32(b, at + 18),
                  le32(b, at + 22), le16(b, at + 26), le16(b, at + 28), ""};
    h.name.assign((const char*)&b[at + 30], h.nameLen);
    return h;
}

// Output with every run of blanks and line breaks made one space.
std::string squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!out.empty() && out.back() != ' ')) out += blank ? ' ' : c;
    }
    return out;
}

int run(const std::string& cmd, std::string* out = nullptr) {
    return vesktest::runCommand(cmd, out);
}

// Writes the standard entries through an output kind and returns the archive's bytes.
Bytes writeThrough(const std::string& kind, const char* password, const Sources& src,
                   const std::string& path) {
    HZIP__* hz = nullptr;
    FILE* pipe = nullptr;
    std::vector<uint8_t> mem(1 << 20);
    if (kind == "file") hz = CreateZip(path.c_str(), password);
    if (kind == "pipe") {
        pipe = popen(("cat > " + quote(path)).c_str(), "w");
        hz = CreateZipHandle(pipe, password);
    }
    if (kind == "memory") hz = CreateZip(mem.data(), unsigned(mem.size()), password);
    EXPECT_NE(hz, nullptr);
    if (hz == nullptr) return {};
    src.addAll(hz);
    if (kind == "memory") {
        void* buf = nullptr;
        unsigned long len = 0;
        EXPECT_EQ(ZipGetMemory(hz, &buf, &len), ZR_OK);
        EXPECT_EQ(buf, mem.data());
        writeBytes(path, Bytes(mem.begin(), mem.begin() + long(len)));
    }
    EXPECT_EQ(CloseZipZ(hz), ZR_OK);
    if (pipe != nullptr) pclose(pipe);
    return readBytes(path);
}

}  // namespace

TEST(ZipWriter, FileArchiveHoldsFinalSizesInItsLocalHeaders) {
    Sources src;
    Archive a;
    const Bytes b = writeThrough("file", nullptr, src, a.path);
    // First entry: deflated, backslash turned into "/", final CRC-32 and sizes, no descriptor.
    const LocalHeader first = localAt(b, 0);
    EXPECT_EQ(first.name, "data/text.csv");
    EXPECT_EQ(first.flags, 0x0002u);
    EXPECT_EQ(first.method, 8u);
    EXPECT_EQ(first.usize, src.text.size());
    EXPECT_EQ(first.crc, crc32(0, src.text.data(), unsigned(src.text.size())));
    EXPECT_EQ(first.extraLen, 17u);
    const size_t extra = 30 + first.nameLen;
    EXPECT_EQ(le16(b, extra), 0x5455u);
    EXPECT_EQ(le16(b, extra + 2), 13u);
    EXPECT_EQ(b[extra + 4], 7);
    // The next header follows the data directly: no data descriptor.
    const size_t second = extra + 17 + first.csize;
    const LocalHeader stored = localAt(b, second);
    EXPECT_EQ(stored.name, "packed.zip");
    EXPECT_EQ(stored.flags, 0u);
    EXPECT_EQ(stored.method, 0u);
    EXPECT_EQ(stored.csize, src.packed.size());

    // End record: four entries; central headers made by 0x0B17 with the 9-byte field.
    const size_t end = b.size() - 22;
    EXPECT_EQ(le32(b, end), 0x06054B50u);
    EXPECT_EQ(le16(b, end + 8), 4u);
    EXPECT_EQ(le16(b, end + 10), 4u);
    size_t cen = le32(b, end + 16);
    EXPECT_EQ(le32(b, end + 12), end - cen);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(le32(b, cen), 0x02014B50u);
        EXPECT_EQ(le16(b, cen + 4), 0x0B17u);
        EXPECT_EQ(le16(b, cen + 6), 20u);
        EXPECT_EQ(le16(b, cen + 30), 9u);
        const std::string name((const char*)&b[cen + 46], le16(b, cen + 28));
        if (name == "sub/") {
            EXPECT_EQ(le16(b, cen + 10), 0u);
            EXPECT_EQ(le32(b, cen + 20), 0u);
            EXPECT_EQ(le32(b, cen + 38), 0x41C00010u);
        }
        cen += 46 + le16(b, cen + 28) + 9;
    }
}

TEST(ZipWriter, UnseekableOrEncryptedOutputPutsSizesBehindTheData) {
    struct Case {
        const char* kind;
        const char* password;
        uint32_t storedFlags;
    } cases[] = {{"pipe", nullptr, 0x0008}, {"file", "pw", 0x0009}, {"memory", "pw", 0x0009}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Sources src;
        Archive a;
        const Bytes b = writeThrough(c.kind, c.password, src, a.path);
        const LocalHeader first = localAt(b, 0);
        EXPECT_EQ(first.flags, c.storedFlags | 0x0002u);
        EXPECT_EQ(first.crc, 0u);
        EXPECT_EQ(first.csize, 0u);
        // The descriptor follows the data with the final values.
        const size_t desc = 30 + first.nameLen + 17 + 0;
        const size_t end = b.size() - 22;
        const size_t cen = le32(b, end + 16);
        const uint32_t csize = le32(b, cen + 20);
        const size_t at = desc + csize;
        EXPECT_EQ(le32(b, at), 0x08074B50u);
        EXPECT_EQ(le32(b, at + 4), crc32(0, src.text.data(), unsigned(src.text.size())));
        EXPECT_EQ(le32(b, at + 8), csize);
        EXPECT_EQ(le32(b, at + 12), src.text.size());
        EXPECT_EQ(le16(b, cen + 8), c.storedFlags | 0x0002u);
    }
}

TEST(ZipWriter, InfoZipTestsAndExtractsWhatItWrites) {
    if (!vesktest::haveProgram("unzip") || !vesktest::haveProgram("zipinfo")) GTEST_SKIP() << "no Info-ZIP";
    for (const char* kind : {"file", "pipe", "memory"}) {
        for (const char* password : {(const char*)nullptr, "pw"}) {
            SCOPED_TRACE(std::string(kind) + (password ? " with password" : ""));
            Sources src;
            Archive a;
            writeThrough(kind, password, src, a.path);
            const std::string pw = password ? std::string("-P ") + password + " " : "";
            std::string out;
            EXPECT_EQ(run("unzip " + pw + "-t " + quote(a.path), &out), 0) << out;
            const std::string x = a.dir.file("x");
            EXPECT_EQ(run("unzip -q " + pw + "-d " + quote(x) + " " + quote(a.path), &out), 0) << out;
            EXPECT_EQ(readBytes(x + "/data/text.csv"), src.text);
            EXPECT_EQ(readBytes(x + "/packed.zip"), src.packed);
            EXPECT_TRUE(readBytes(x + "/empty.ini").empty());
            struct stat st {};
            EXPECT_EQ(stat((x + "/sub").c_str(), &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));

            ASSERT_EQ(run("zipinfo -v " + quote(a.path), &out), 0) << out;
            const std::string info = squeezed(out);
            const bool descriptor = password != nullptr || std::string(kind) == "pipe";
            for (const std::string& line :
                 {std::string("file system or operating system of origin: NTFS"),
                  std::string("version of encoding software: 2.3"),
                  std::string("minimum software version required to extract: 2.0"),
                  std::string("compression method: deflated"),
                  std::string("compression method: none (stored)"),
                  std::string("compression sub-type (deflation): maximum"),
                  std::string("extended local header: ") + (descriptor ? "yes" : "no"),
                  std::string("file security status: ") + (password ? "encrypted" : "not encrypted"),
                  std::string("non-MSDOS external file attributes: 81A400 hex"),
                  std::string("non-MSDOS external file attributes: 800000 hex"),
                  std::string("non-MSDOS external file attributes: 41C000 hex"),
                  std::string(
                      "A subfield with ID 0x5455 (universal time) and 5 data bytes. The local extra field "
                      "has UTC/GMT modification/access/creation times.")})
                EXPECT_NE(info.find(line), std::string::npos) << line;
        }
    }
}

TEST(ZipWriter, EncryptionHeadersDifferBetweenArchives) {
    const Bytes data(1000, 'q');
    Bytes headers[2];
    for (Bytes& h : headers) {
        Bytes mem(4096);
        HZIP__* hz = CreateZip(mem.data(), unsigned(mem.size()), "secret");
        ASSERT_EQ(ZipAdd(hz, "a.ini", data.data(), unsigned(data.size())), ZR_OK);
        ASSERT_EQ(CloseZipZ(hz), ZR_OK);
        h.assign(mem.begin() + 30 + 5 + 17, mem.begin() + 30 + 5 + 17 + 11);
    }
    EXPECT_NE(headers[0], headers[1]);
}

TEST(ZipWriter, EmptyArchiveIsTheEndRecordAlone) {
    Archive a;
    HZIP__* hz = CreateZip(a.path.c_str(), "");
    ASSERT_NE(hz, nullptr);
    EXPECT_TRUE(IsZipHandleZ(hz));
    EXPECT_FALSE(IsZipHandleU(hz));
    ASSERT_EQ(CloseZipZ(hz), ZR_OK);
    const Bytes b = readBytes(a.path);
    ASSERT_EQ(b.size(), 22u);
    EXPECT_EQ(le32(b, 0), 0x06054B50u);
    EXPECT_EQ(le16(b, 8), 0u);
    EXPECT_EQ(le32(b, 16), 0u);
}

TEST(ZipWriter, MemoryTargetKeepsOneByteSpare) {
    // 30 + 5 + 17 header bytes and 47 stored bytes make 99: they fit a 100-byte buffer.
    const Bytes data(47, 'x');
    const Bytes more(48, 'x');
    struct Case {
        const Bytes* block;
        ZRESULT result;
    } cases[] = {{&data, ZR_OK}, {&more, ZR_MEMSIZE}};
    for (const Case& c : cases) {
        Bytes mem(100);
        HZIP__* hz = CreateZip(mem.data(), 100, nullptr);
        EXPECT_EQ(ZipAdd(hz, "xy.gz", c.block->data(), unsigned(c.block->size())), c.result);
        if (c.result != ZR_OK) EXPECT_EQ(ZipAdd(hz, "y.gz", data.data(), 1), ZR_FAILED);
        CloseZipZ(hz);
    }
}

TEST(ZipWriter, RefusedCallsLeaveTheArchiveUsable) {
    Archive a;
    Bytes mem(4096);
    HZIP__* hz = CreateZip(mem.data(), unsigned(mem.size()), nullptr);
    EXPECT_EQ(ZipAdd(hz, "gone.csv", a.dir.file("missing").c_str()), ZR_NOFILE);
    EXPECT_EQ(lasterrorZ, ZR_NOFILE);
    EXPECT_EQ(ZipAdd(hz, "", "x", 1), ZR_ARGS);
    EXPECT_EQ(ZipAdd(hz, "null.csv", nullptr, 4), ZR_ARGS);
    EXPECT_EQ(ZipAdd(hz, "a.csv", "abc", 3), ZR_OK);
    void* buf = nullptr;
    unsigned long len = 0;
    EXPECT_EQ(ZipGetMemory(hz, &buf, &len), ZR_OK);
    EXPECT_EQ(ZipAdd(hz, "late.csv", "abc", 3), ZR_ENDED);
    writeBytes(a.path, Bytes(mem.begin(), mem.begin() + long(len)));
    EXPECT_EQ(CloseZipZ(hz), ZR_OK);
    HZIP__* r = OpenZip(a.path.c_str(), nullptr);
    ZIPENTRY all;
    ASSERT_EQ(GetZipItem(r, -1, &all), ZR_OK);
    EXPECT_EQ(all.index, 1);
    EXPECT_EQ(ZipAdd(r, "x", "abc", 3), ZR_ZMODE);
    EXPECT_EQ(CloseZipZ(r), ZR_ZMODE);
    CloseZipU(r);

    EXPECT_EQ(CloseZipZ(nullptr), ZR_ARGS);
    EXPECT_EQ(ZipGetMemory(nullptr, &buf, &len), ZR_ARGS);
    EXPECT_EQ(buf, nullptr);
    EXPECT_EQ(CreateZip(mem.data(), 0, nullptr), nullptr);
    EXPECT_EQ(lasterrorZ, ZR_MEMSIZE);
    EXPECT_EQ(CreateZip(a.dir.file("no/such/folder/x.zip").c_str(), nullptr), nullptr);
    EXPECT_EQ(lasterrorZ, ZR_NOFILE);
    HZIP__* file = CreateZip(a.path.c_str(), nullptr);
    EXPECT_EQ(ZipGetMemory(file, &buf, &len), ZR_NOTMMAP);
    EXPECT_EQ(buf, nullptr);
    EXPECT_EQ(CloseZipZ(file), ZR_OK);
}

TEST(ZipWriter, MessagesFollowTheTable) {
    char buf[10];
    EXPECT_EQ(FormatZipMessageZ(ZR_WRITE, buf, sizeof buf), 21u);
    EXPECT_STREQ(buf, "Error wri");
    char big[100];
    FormatZipMessageZ(ZR_PASSWORD, big, sizeof big);
    EXPECT_STREQ(big, "unknown zip result code");
    FormatZipMessageU(ZR_PASSWORD, big, sizeof big);
    EXPECT_STREQ(big, "Correct password required");
    EXPECT_EQ(FormatZipMessageZ(ZR_OK, nullptr, 0), 7u);
    lasterrorZ = ZR_ENDED;
    FormatZipMessageZ(ZR_RECENT, big, sizeof big);
    EXPECT_STREQ(big, "Caller: additions to the zip have already been ended");
    FormatZipMessageU(0x12345, big, sizeof big);
    EXPECT_STREQ(big, "unknown zip result code");
}

TEST(ZipWriter, ReadOnlyFilesAndFoldersKeepTheirAttributes) {
    Archive a;
    const std::string ro = a.dir.file("ro.ini");
    writeText(ro, "[x]\n");
    chmod(ro.c_str(), 0444);
    HZIP__* hz = CreateZip(a.path.c_str(), nullptr);
    ASSERT_EQ(ZipAdd(hz, "ro.ini", ro.c_str()), ZR_OK);
    ASSERT_EQ(ZipAddFolder(hz, "dir"), ZR_OK);
    ASSERT_EQ(CloseZipZ(hz), ZR_OK);
    HZIP__* r = OpenZip(a.path.c_str(), nullptr);
    ZIPENTRY ze;
    ASSERT_EQ(GetZipItem(r, 0, &ze), ZR_OK);
    EXPECT_EQ(ze.attr, 0100444u);
    ASSERT_EQ(GetZipItem(r, 1, &ze), ZR_OK);
    EXPECT_STREQ(ze.name, "dir/");
    EXPECT_EQ(ze.attr & 0xF000, 0x4000u);
    CloseZipU(r);
}

// What the 16-bit count and the 32-bit fields cannot hold is refused with a result code.
TEST(ZipWriter, LimitsOfTheFormatAreResultCodes) {
    Archive a;
    {
        SCOPED_TRACE("names of 1024 bytes or more");
        Bytes mem(8192);
        HZIP__* hz = CreateZip(mem.data(), unsigned(mem.size()), nullptr);
        const std::string ok(1023, 'n'), tooLong(1024, 'n');
        EXPECT_EQ(ZipAdd(hz, tooLong.c_str(), "x", 1), ZR_ARGS);
        EXPECT_EQ(ZipAddFolder(hz, ok.c_str()), ZR_ARGS);  // no room for its "/"
        EXPECT_EQ(ZipAdd(hz, ok.c_str(), "x", 1), ZR_OK);
        CloseZipZ(hz);
    }
    {
        SCOPED_TRACE("more than 65535 entries");
        Bytes mem(8u << 20);
        HZIP__* hz = CreateZip(mem.data(), unsigned(mem.size()), nullptr);
        char name[16];
        for (int i = 0; i < 65535; ++i) {
            snprintf(name, sizeof name, "%x", i);
            ASSERT_EQ(ZipAddFolder(hz, name), ZR_OK) << i;
        }
        EXPECT_EQ(ZipAddFolder(hz, "one-too-many"), ZR_ARGS);
        void* buf = nullptr;
        unsigned long len = 0;
        ASSERT_EQ(ZipGetMemory(hz, &buf, &len), ZR_OK);
        HZIP__* r = OpenZip(buf, unsigned(len), nullptr);
        ZIPENTRY all;
        ASSERT_EQ(GetZipItem(r, -1, &all), ZR_OK);
        EXPECT_EQ(all.index, 65535);
        CloseZipU(r);
        CloseZipZ(hz);
    }
    {
        SCOPED_TRACE("a file of 4 GiB");
        const std::string huge = a.dir.file("huge.csv");
        const int fd = open(huge.c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_EQ(ftruncate(fd, off_t(5) << 30), 0);  // sparse: takes no space
        close(fd);
        HZIP__* hz = CreateZip(a.path.c_str(), nullptr);
        EXPECT_EQ(ZipAdd(hz, "huge.csv", huge.c_str()), ZR_ARGS);
        EXPECT_EQ(ZipAdd(hz, "small.csv", "abc", 3), ZR_OK);
        EXPECT_EQ(CloseZipZ(hz), ZR_OK);
        std::string out;
        EXPECT_EQ(run("unzip -tq " + quote(a.path), &out), 0) << out;
    }
    {
        SCOPED_TRACE("offsets past 4 GiB");
        FILE* f = fopen(a.dir.file("offset.zip").c_str(), "w+b");
        ASSERT_EQ(fseeko(f, off_t(0xFFFFFF00u), SEEK_SET), 0);
        HZIP__* hz = CreateZipHandle(f, nullptr);
        const Bytes block = noise(400);
        EXPECT_EQ(ZipAdd(hz, "a.gz", block.data(), unsigned(block.size())), ZR_ARGS);
        EXPECT_EQ(ZipAdd(hz, "b.gz", block.data(), unsigned(block.size())), ZR_ARGS);
        EXPECT_EQ(CloseZipZ(hz), ZR_ARGS);
        // No end record that would point into the wrong place.
        fseeko(f, -22, SEEK_END);
        uint8_t tail[22];
        ASSERT_EQ(fread(tail, 1, 22, f), 22u);
        EXPECT_NE(memcmp(tail, "PK\x05\x06", 4), 0);
        fclose(f);
    }
}
