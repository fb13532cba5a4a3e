// The ZIP reader: archives made by Info-ZIP's zip (recursive, stored, encrypted, streamed,
// with links) read back with identical bytes, times and attributes, and the reader's own rules
// (name cleaning, lookup, results) on archives made by the writer and by Python's zipfile.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "ZipTestSupport.h"
#include "unzip.h"
#include "zip.h"

using namespace ziptest;

namespace {

int run(const std::string& cmd, std::string* out = nullptr) {
    return vesktest::runCommand(cmd, out);
}

// A folder of files for zip to pack: text, noise, an empty file, a read-only file and a link.
struct Tree {
    vesktest::TempDir dir;
    std::string root = dir.file("tree");
    struct File {
        std::string name;
        Bytes data;
        mode_t mode;
    };
    std::vector<File> files;
    // The usual umask 022 leaves the folder mode 0750 as it is; a stricter one such as 077 would
    // turn it into 0700 and break the check for 040750.
    Tree() {
        mkdir(root.c_str(), 0755);
        mkdir((root + "/Phonebooks").c_str(), 0750);
        Bytes csv;
        // Gives 79890 bytes of repetitive text, which compresses well and needs many rounds when
        // read in small chunks.
        for (int i = 0; i < 3000; ++i) {
            const std::string line = "\"Station " + std::to_string(i) + "\",\"127.0.0.1\"\n";
            csv.insert(csv.end(), line.begin(), line.end());
        }
        files = {{"Phonebooks/local.csv", csv, 0644},
                 {"noise.bin", noise(100000), 0600},
                 {"empty.ini", {}, 0644},
                 {"readonly.ini", Bytes{'[', 'x', ']', '\n'}, 0444}};
        // The mode is set after writing, since a 0444 file could not be opened for writing by an
        // ordinary user. chmod also ignores the umask, so the modes are exact.
        for (const File& f : files) {
            writeBytes(root + "/" + f.name, f.data);
            chmod((root + "/" + f.name).c_str(), f.mode);
        }
        // The target is relative and 9 characters long. These characters are what the archive
        // stores as the link's data.
        EXPECT_EQ(symlink("noise.bin", (root + "/link.bin").c_str()), 0);
    }
};

// Owns the handle and closes it at the end of its scope; a copy would close it a second time. A
// failed open leaves hz null, so tests assert hz before they call the methods.
struct Reader {
    HZIP__* hz;
    explicit Reader(const std::string& path, const char* password = nullptr)
        : hz(OpenZip(path.c_str(), password)) {}
    ~Reader() {
        if (hz != nullptr) CloseZipU(hz);
    }
    // Index -1 asks about the archive itself, and the index field then holds the number of
    // entries.
    int count() {
        ZIPENTRY ze;
        EXPECT_EQ(GetZipItem(hz, -1, &ze), ZR_OK);
        return ze.index;
    }
    int find(const std::string& name, ZIPENTRY* ze) {
        int index = -1;
        EXPECT_EQ(FindZipItem(hz, name.c_str(), false, &index, ze), ZR_OK) << name;
        return index;
    }
    Bytes memory(int index, size_t chunk) {
        // Describing an entry ends an extraction into memory: the size is asked first.
        ZIPENTRY ze;
        EXPECT_EQ(GetZipItem(hz, index, &ze), ZR_OK);
        Bytes all, part(chunk);
        ZRESULT r = ZR_MORE;
        // ZR_MORE means that the buffer was filled and data remains. The result does not tell how
        // much the last call wrote, so n is worked out from the declared size: 30000 bytes in
        // chunks of 7000 give four full parts and one of 2000. For an empty entry n is 0.
        while (r == ZR_MORE) {
            r = UnzipItem(hz, index, part.data(), unsigned(chunk));
            const size_t n = std::min(chunk, size_t(ze.uncompressed_size) - all.size());
            all.insert(all.end(), part.begin(), part.begin() + long(n));
        }
        EXPECT_EQ(r, ZR_OK);
        return all;
    }
};

// A tiny archive from Python's zipfile: no "UT" field, names exactly as given.
void pythonZip(const std::string& path, const std::vector<std::string>& names) {
    std::string script = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n";
    for (const std::string& n : names) {
        std::string escaped;
        // Doubles each backslash, so that Python reads back the name as given instead of an escape
        // sequence such as \a.
        for (char c : n) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
        script += "i=zipfile.ZipInfo('" + escaped + "',date_time=(2021,3,4,5,6,8))\nz.writestr(i,b'data')\n";
    }
    script += "z.close()\n";
    std::string out;
    // A failed ASSERT leaves only this helper; the calling test goes on and then fails to open the
    // archive.
    ASSERT_EQ(run("python3 -c " + quote(script) + " " + quote(path), &out), 0) << out;
}

}  // namespace

TEST(ZipReader, ReadsInfoZipArchivesWithIdenticalBytesTimesAndModes) {
    if (!vesktest::haveProgram("zip")) GTEST_SKIP() << "no Info-ZIP zip";
    Tree tree;
    struct Case {
        const char* name;
        std::string command;
        const char* password;
    } cases[] = {
        {"recursive", "zip -q -r -y", nullptr},
        {"stored", "zip -q -r -y -0", nullptr},
        {"encrypted", "zip -q -r -y -P pw", "pw"},
        {"encrypted stored", "zip -q -r -y -0 -P pw", "pw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string archive = tree.dir.file(std::string(c.name) + ".zip");
        // Packing "." from inside the tree gives names relative to it, such as
        // Phonebooks/local.csv, which find() looks up. Option -y stores the link itself, not the
        // file it points to.
        ASSERT_EQ(run("cd " + quote(tree.root) + " && " + c.command + " " + quote(archive) + " ."), 0);
        Reader r(archive, c.password);
        ASSERT_NE(r.hz, nullptr);
        for (const Tree::File& f : tree.files) {
            SCOPED_TRACE(f.name);
            ZIPENTRY ze;
            const int index = r.find(f.name, &ze);
            struct stat st {};
            ASSERT_EQ(lstat((tree.root + "/" + f.name).c_str(), &st), 0);
            // attr carries the file type as well as the permissions: a 0644 file has 0100644.
            EXPECT_EQ(ze.attr, st.st_mode);
            EXPECT_EQ(ze.mtime, st.st_mtime);
            EXPECT_EQ(ze.uncompressed_size, int64_t(f.data.size()));
            // Nobody creates these folders beforehand; UnzipItem has to make the missing ones.
            const std::string out = tree.dir.file("out/" + std::string(c.name) + "/" + f.name);
            ASSERT_EQ(UnzipItem(r.hz, index, out.c_str()), ZR_OK);
            EXPECT_EQ(readBytes(out), f.data);
            struct stat ost {};
            ASSERT_EQ(stat(out.c_str(), &ost), 0);
            EXPECT_EQ(ost.st_mtime, st.st_mtime);
            // Reads the same entry again in pieces: local.csv takes 19 full parts of 4096 bytes
            // and a last one of 2066.
            EXPECT_EQ(r.memory(index, 4096), f.data);
        }
        ZIPENTRY link;
        const int index = r.find("link.bin", &link);
        // The upper four bits of the mode hold the file type; 0xA000 is a symbolic link.
        EXPECT_EQ(link.attr & 0xF000, 0xA000u);
        EXPECT_EQ(r.memory(index, 100), Bytes({'n', 'o', 'i', 's', 'e', '.', 'b', 'i', 'n'}));
        ZIPENTRY folder;
        // Folder entries end in a slash and are found only with it. The mode is the folder type
        // 040000 plus 0750.
        r.find("Phonebooks/", &folder);
        EXPECT_EQ(folder.attr, 040750u);
    }
}

TEST(ZipReader, StreamedArchiveWithDataDescriptors) {
    if (!vesktest::haveProgram("zip")) GTEST_SKIP() << "no Info-ZIP zip";
    Tree tree;
    const std::string archive = tree.dir.file("streamed.zip");
    // Standard output is a pipe here, so zip can't go back to fill in sizes and checksums in the
    // local header. It writes them behind the data instead.
    ASSERT_EQ(run("cd " + quote(tree.root) + " && zip -q - Phonebooks/local.csv noise.bin | cat > " +
                  quote(archive)),
              0);
    const Bytes bytes = readBytes(archive);
    ASSERT_GT(bytes.size(), 8u);
    // Offset 6 of a local header holds the general flags, and the bit with value 8 marks a data
    // descriptor. Without this check the test could pass on an ordinary archive.
    EXPECT_EQ(le16(bytes, 6) & 8, 8u);  // sizes follow the data
    // Read from memory and from a stream too.
    HZIP__* inMemory = OpenZip(bytes.data(), unsigned(bytes.size()), nullptr);
    FILE* f = fopen(archive.c_str(), "rb");
    HZIP__* onStream = OpenZipHandle(f, nullptr);
    for (HZIP__* hz : {inMemory, onStream}) {
        ASSERT_NE(hz, nullptr);
        // The buffer has exactly the entry's size, and a single call must report ZR_OK, not
        // ZR_MORE.
        Bytes out(tree.files[1].data.size());
        int index = -1;
        ASSERT_EQ(FindZipItem(hz, "noise.bin", false, &index, nullptr), ZR_OK);
        EXPECT_EQ(UnzipItem(hz, index, out.data(), unsigned(out.size())), ZR_OK);
        EXPECT_EQ(out, tree.files[1].data);
        CloseZipU(hz);
    }
    // The reader leaves a stream it was given open, so the test closes it, after the handle that
    // reads from it.
    fclose(f);
}

// The traditional cipher checks one byte of its header, so a wrong password passes that check once
// in 256 tries and is then caught by the data's own checks. Callers use enough entries and
// passwords that the password result itself is seen.
void expectRefused(const std::string& archive, const char* password, const std::string& scratch) {
    Reader r(archive, password);
    ASSERT_NE(r.hz, nullptr);
    int passwordResults = 0;
    for (int i = 0; i < r.count(); ++i) {
        ZIPENTRY ze;
        ASSERT_EQ(GetZipItem(r.hz, i, &ze), ZR_OK);
        // 0x4000 is the folder type.
        if ((ze.attr & 0xF000) == 0x4000) continue;  // folders carry no data to encrypt
        const ZRESULT toFile = UnzipItem(r.hz, i, scratch.c_str());
        EXPECT_EQ(access(scratch.c_str(), F_OK), -1) << "nothing is handed out";
        // Large enough for the biggest entry used here, noise.bin with 100000 bytes, so one call
        // is enough and ZR_MORE is not an acceptable answer.
        Bytes mem(100000);
        const ZRESULT toMemory = UnzipItem(r.hz, i, mem.data(), unsigned(mem.size()));
        for (ZRESULT got : {toFile, toMemory}) {
            EXPECT_TRUE(got == ZR_PASSWORD || got == ZR_FLATE || got == ZR_CORRUPT) << got;
            // The comparison adds 1 for each password result. The sum must end above 0, so data
            // errors alone don't satisfy the test.
            passwordResults += got == ZR_PASSWORD;
        }
        // Without a password there is no header check to pass by chance, so the result is certain.
        if (password == nullptr) EXPECT_EQ(toFile, ZR_PASSWORD);
    }
    EXPECT_GT(passwordResults, 0);
}

TEST(ZipReader, WrongOrMissingPasswordIsRefused) {
    if (!vesktest::haveProgram("zip")) GTEST_SKIP() << "no Info-ZIP zip";
    Tree tree;
    const std::string archive = tree.dir.file("locked.zip");
    ASSERT_EQ(run("cd " + quote(tree.root) + " && zip -q -r -P right " + quote(archive) +
                  " noise.bin Phonebooks/local.csv readonly.ini"),
              0);
    // The cast gives the list one element type; a bare nullptr next to string literals would not
    // compile.
    for (const char* password : {(const char*)nullptr, "wrong", ""}) {
        SCOPED_TRACE(password ? password : "none");
        expectRefused(archive, password, tree.dir.file("never.bin"));
    }
}

TEST(ZipReader, NamesAreCleanedAndLookedUp) {
    vesktest::TempDir dir;
    const std::string archive = dir.file("names.zip");
    pythonZip(archive, {"/etc/x", "C:\\a\\b", "a/../b", "a\\..\\b/../c", "../x", "Mixed/Case.CSV"});
    Reader r(archive);
    ASSERT_NE(r.hz, nullptr);
    EXPECT_EQ(r.count(), 6);
    // Leading slashes and drive letters are dropped, and a folder followed by ".." cancels out,
    // with either kind of slash. A "../" at the very front stays, so a caller who builds a path
    // from the name must still check where it lands.
    const char* cleaned[] = {"etc/x", "a\\b", "b", "c", "../x", "Mixed/Case.CSV"};
    for (int i = 0; i < 6; ++i) {
        ZIPENTRY ze;
        ASSERT_EQ(GetZipItem(r.hz, i, &ze), ZR_OK);
        EXPECT_STREQ(ze.name, cleaned[i]);
        EXPECT_EQ(ze.index, i);
        // No "UT" field: the times come from the DOS stamp, read as local time.
        struct tm t {};
        // tm counts years from 1900 and months from 0, so 121 and 2 mean March 2021. With tm_isdst
        // at -1, mktime works out daylight saving time itself.
        t.tm_year = 121, t.tm_mon = 2, t.tm_mday = 4, t.tm_hour = 5, t.tm_min = 6, t.tm_sec = 8,
        t.tm_isdst = -1;
        EXPECT_EQ(ze.mtime, mktime(&t));
        EXPECT_EQ(ze.atime, ze.mtime);
    }
    char raw[1024];
    ASSERT_EQ(GetZipItemRawName(r.hz, 0, raw, sizeof raw), ZR_OK);
    EXPECT_STREQ(raw, "/etc/x");
    ZIPENTRY ze;
    // Valid indexes run from 0 to 5, plus -1 for the archive; their neighbours on both sides are
    // refused.
    EXPECT_EQ(GetZipItem(r.hz, 6, &ze), ZR_ARGS);
    EXPECT_EQ(GetZipItem(r.hz, -2, &ze), ZR_ARGS);

    // Starts at a value that is no entry, so that the -1 below proves that a failed lookup
    // overwrites it.
    int index = 7;
    EXPECT_EQ(FindZipItem(r.hz, "mixed/case.csv", false, &index, &ze), ZR_NOTFOUND);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(ze.index, -1);
    // With the case ignored, the entry is found, but its name comes back as stored, not as asked
    // for.
    EXPECT_EQ(FindZipItem(r.hz, "mixed/case.csv", true, &index, &ze), ZR_OK);
    EXPECT_EQ(index, 5);
    EXPECT_STREQ(ze.name, "Mixed/Case.CSV");
}

TEST(ZipReader, ExtractsIntoTheBaseFolderAndItsSubfolders) {
    vesktest::TempDir dir;
    const std::string archive = dir.file("a.zip");
    HZIP__* w = CreateZip(archive.c_str(), nullptr);
    // With a length, the argument is the data itself; the call without one further down takes the
    // path of a file to read. Entries are numbered in the order they are added: 0, 1 and 2.
    ASSERT_EQ(ZipAdd(w, "x.txt", "hello", 5), ZR_OK);
    ASSERT_EQ(ZipAddFolder(w, "folder"), ZR_OK);
    const std::string empty = dir.file("empty");
    writeBytes(empty, {});
    ASSERT_EQ(ZipAdd(w, "empty.ini", empty.c_str()), ZR_OK);
    ASSERT_EQ(CloseZipZ(w), ZR_OK);

    Reader r(archive);
    const std::string base = dir.file("base");
    // The base folder does not exist yet and is created along with the first target. Relative
    // targets land below it, while an absolute one, as for entry 2, is used as it is.
    ASSERT_EQ(SetUnzipBaseDir(r.hz, base.c_str()), ZR_OK);
    EXPECT_EQ(UnzipItem(r.hz, 0, "sub/x.txt"), ZR_OK);
    EXPECT_EQ(readBytes(base + "/sub/x.txt"), Bytes({'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(UnzipItem(r.hz, 1, "made/folder"), ZR_OK);
    struct stat st {};
    EXPECT_EQ(stat((base + "/made/folder").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(UnzipItem(r.hz, 2, (base + "/abs/empty.ini").c_str()), ZR_OK);
    EXPECT_EQ(stat((base + "/abs/empty.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    // A link at the target is replaced, not written through.
    const std::string outside = dir.file("outside.txt");
    writeText(outside, "keep");
    ASSERT_EQ(symlink(outside.c_str(), (base + "/link.txt").c_str()), 0);
    EXPECT_EQ(UnzipItem(r.hz, 0, "link.txt"), ZR_OK);
    EXPECT_EQ(readBytes(outside), Bytes({'k', 'e', 'e', 'p'}));
    // lstat looks at the link's own place: it must now be a regular file, while the old target
    // still holds "keep".
    EXPECT_EQ(lstat((base + "/link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));

    FILE* f = tmpfile();
    EXPECT_EQ(UnzipItemHandle(r.hz, 0, f), ZR_OK);
    // The stream stays open and stands right behind the 5 bytes written; closing it is left to the
    // caller.
    EXPECT_EQ(ftell(f), 5);
    fclose(f);
}

TEST(ZipReader, DamagedDataIsReportedNotHandedOut) {
    vesktest::TempDir dir;
    const Bytes text(50000, 'z');
    Bytes mem(100000);
    HZIP__* w = CreateZip(mem.data(), unsigned(mem.size()), nullptr);
    ASSERT_EQ(ZipAdd(w, "stored.gz", text.data(), unsigned(text.size())), ZR_OK);
    ASSERT_EQ(ZipAdd(w, "deflated.csv", text.data(), unsigned(text.size())), ZR_OK);
    void* buf = nullptr;
    unsigned long len = 0;
    ASSERT_EQ(ZipGetMemory(w, &buf, &len), ZR_OK);
    // Copied before the writer is closed, and cut to the archive's real length, since mem is
    // larger.
    const Bytes good(mem.begin(), mem.begin() + long(len));
    CloseZipZ(w);

    // The offsets add up local header (30), name (9 or 12), extra field (17) and data. The first
    // is 1056, 1000 bytes into the stored text. The second skips the whole first entry, 50056
    // bytes, and its own 59 header bytes, then goes 20 further: 50135. Changing an entry name or
    // the writer's extra field shifts them.
    struct Case {
        const char* name;
        size_t flip;  // offset of a byte to change
        ZRESULT result;
    } cases[] = {
        {"stored data", 30 + 9 + 17 + 1000, ZR_CORRUPT},
        {"deflated data", 30 + 9 + 17 + 50000 + 30 + 12 + 17 + 20, ZR_FLATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bad = good;
        // XOR with a nonzero value is certain to change the byte.
        bad[c.flip] ^= 0x55;
        HZIP__* r = OpenZip(bad.data(), unsigned(bad.size()), nullptr);
        ASSERT_NE(r, nullptr);
        const int index = std::string(c.name) == "stored data" ? 0 : 1;
        const std::string out = dir.file("out.bin");
        const ZRESULT got = UnzipItem(r, index, out.c_str());
        EXPECT_NE(got, ZR_OK);
        // Damaged deflate data may break the decoder or only show up in the checksum, so for that
        // entry any failure is accepted. For stored data only the checksum can notice.
        if (index == 0) EXPECT_EQ(got, c.result);
        EXPECT_EQ(access(out.c_str(), F_OK), -1) << "a damaged entry must not be left behind";
        Bytes part(text.size());
        EXPECT_NE(UnzipItem(r, index, part.data(), unsigned(part.size())), ZR_OK);
        CloseZipU(r);
    }
}

TEST(ZipReader, HostileArchivesGiveResultsNotCrashes) {
    vesktest::TempDir dir;
    for (const char* kind : {"bomb", "bad_crc", "truncated", "damaged_directory", "symlink"}) {
        SCOPED_TRACE(kind);
        const std::string archive = dir.file(std::string(kind) + ".zip");
        ASSERT_EQ(run("python3 " + quote(hostileTool()) + " " + kind + " " + quote(archive)), 0);
        HZIP__* r = OpenZip(archive.c_str(), nullptr);
        // Refusing the whole archive is an acceptable outcome, provided the reason is set.
        if (r == nullptr) {
            EXPECT_EQ(lasterrorU, ZR_NOFILE);
            continue;
        }
        ZIPENTRY all;
        ASSERT_EQ(GetZipItem(r, -1, &all), ZR_OK);
        int failures = 0;
        for (int i = 0; i < all.index; ++i) {
            ZIPENTRY ze;
            const std::string out = dir.file(std::string(kind) + "-" + std::to_string(i));
            // An entry that can't even be described is not extracted. Both kinds of failure count
            // alike.
            if (GetZipItem(r, i, &ze) != ZR_OK || UnzipItem(r, i, out.c_str()) != ZR_OK) {
                ++failures;
                continue;
            }
            // Never more bytes than declared.
            struct stat st {};
            // lstat keeps an extracted link from being followed, and the size is compared for
            // regular files only.
            if (lstat(out.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                EXPECT_EQ(st.st_size, ze.uncompressed_size);
        }
        // The link archive is left out because its entries may extract without an error.
        if (std::string(kind) != "symlink") EXPECT_GT(failures, 0);
        CloseZipU(r);
    }
}

TEST(ZipReader, RefusesWhatIsNoReadableArchive) {
    vesktest::TempDir dir;
    const std::string text = dir.file("plain.txt");
    writeText(text, "not an archive at all");
    EXPECT_EQ(OpenZip(text.c_str(), nullptr), nullptr);
    EXPECT_EQ(lasterrorU, ZR_NOFILE);
    EXPECT_EQ(OpenZip(dir.file("missing.zip").c_str(), nullptr), nullptr);
    EXPECT_EQ(lasterrorU, ZR_NOFILE);
    // A pipe can't be positioned, and the reader needs that to find the directory at the end of an
    // archive. The stream still belongs to the caller after the refusal.
    FILE* pipe = popen("echo hi", "r");
    EXPECT_EQ(OpenZipHandle(pipe, nullptr), nullptr);
    EXPECT_EQ(lasterrorU, ZR_SEEK);
    pclose(pipe);
    ZIPENTRY ze;
    EXPECT_EQ(GetZipItem(nullptr, -1, &ze), ZR_ARGS);
    EXPECT_EQ(CloseZipU(nullptr), ZR_ARGS);
    Bytes mem(100);
    // A writer's handle is recognised and refused by the reader's functions. CloseZipU does not
    // release it, so CloseZipZ is still needed.
    HZIP__* w = CreateZip(mem.data(), 100, nullptr);
    EXPECT_EQ(GetZipItem(w, -1, &ze), ZR_ZMODE);
    EXPECT_EQ(CloseZipU(w), ZR_ZMODE);
    CloseZipZ(w);
}

TEST(ZipReader, ReadsWhatTheWriterEncrypted) {
    const Bytes text(30000, 't');
    // Noise under a .gz name, next to compressible text, so that encryption is tested on both
    // kinds of data.
    const Bytes packed = noise(5000);
    for (const char* target : {"file", "memory"}) {
        SCOPED_TRACE(target);
        vesktest::TempDir dir;
        const std::string archive = dir.file("locked.zip");
        Bytes mem(100000);
        HZIP__* w = std::string(target) == "file" ? CreateZip(archive.c_str(), "geheim")
                                                  : CreateZip(mem.data(), unsigned(mem.size()), "geheim");
        ASSERT_EQ(ZipAdd(w, "text.csv", text.data(), unsigned(text.size())), ZR_OK);
        ASSERT_EQ(ZipAdd(w, "packed.gz", packed.data(), unsigned(packed.size())), ZR_OK);
        ASSERT_EQ(ZipAddFolder(w, "folder"), ZR_OK);
        // The memory archive is saved to the same path before the writer is closed, so the checks
        // below are the same for both targets.
        if (std::string(target) == "memory") {
            void* buf = nullptr;
            unsigned long len = 0;
            ASSERT_EQ(ZipGetMemory(w, &buf, &len), ZR_OK);
            writeBytes(archive, Bytes(mem.begin(), mem.begin() + long(len)));
        }
        // The file must be closed before it is opened for reading, as a ZIP's directory comes
        // after all its entries.
        ASSERT_EQ(CloseZipZ(w), ZR_OK);
        Reader right(archive, "geheim");
        EXPECT_EQ(right.memory(0, 7000), text);
        // The chunk is exactly as long as the entry, the edge case for memory(): if a further call
        // were needed, it would add 0 bytes.
        EXPECT_EQ(right.memory(1, 5000), packed);
        EXPECT_EQ(UnzipItem(right.hz, 2, dir.file("folder").c_str()), ZR_OK);
        // One password differs only in case, the other by an extra character at the end; neither
        // may pass for the right one.
        for (const char* wrong : {"Geheim", "geheim!"}) expectRefused(archive, wrong, dir.file("never.bin"));
    }
}
