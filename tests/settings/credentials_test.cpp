// The credential cipher and the installation identifier it is keyed with: round trips, the
// stored text's form, the older digit form, and an identifier kept readable by the user only.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <string>

#include "../control/ControlTestSupport.h"
#include "SmallDisk.h"
#include "TmpfsMount.h"
#include "installationid.h"
#include "options.h"

using namespace vesktest;

namespace {

// The cipher is keyed with the global UUIDbuf, which the tests below also change, zero or load
// from files. Setting it and the flag before each test keeps the results independent of test
// order.
struct Credentials : ::testing::Test {
    void SetUp() override {
        QtApp();
        // Gives sixteen different bytes from 0x30 up to 0x30 + 105 = 0x99, so none overflows a
        // byte and a key byte taken from the wrong position shows.
        for (int i = 0; i < 16; ++i) UUIDbuf[i] = static_cast<unsigned char>(0x30 + 7 * i);
        Options::resaveIniSettings = false;
    }
};

// The older digit form of a plain text under the current identifier.
std::string OlderForm(const std::string& plain) {
    // Sixteen bytes become 24 base64 characters, the last two of them '=' padding, hence the
    // modulus 24 below.
    const QByteArray key = QByteArray(reinterpret_cast<const char*>(UUIDbuf), 16).toBase64();
    std::string digits;
    const size_t n = plain.size();
    for (size_t j = 0; j < n; ++j) {
        char b[4];
        // Each byte becomes exactly three digits, since the result of the XOR is at most 255. The
        // key position is shifted by the length: for "pw", n is 2, so 'p' meets key[2] and 'w'
        // meets key[3].
        snprintf(b, sizeof b, "%03u",
                 unsigned(static_cast<unsigned char>(plain[j]) ^
                          static_cast<unsigned char>(key[int((j + n) % 24)])));
        digits += b;
    }
    return digits;
}

}  // namespace

TEST_F(Credentials, TextsComeBackAndTheStoredFormIsBase64OfNPlusFourBytes) {
    EXPECT_TRUE(Options::encrypt(QString()).isEmpty());
    Options::resaveIniSettings = true;
    EXPECT_TRUE(Options::decrypt(QString()).isEmpty());
    EXPECT_TRUE(Options::resaveIniSettings) << "an empty text leaves the flag";
    Options::resaveIniSettings = false;
    for (const QString& text : {QString("a"), QString("p@ss,word"), QString::fromUtf8("Grüße 日本 🎙"),
                                QString(300, QChar('x'))}) {
        const QString stored = Options::encrypt(text);
        // The length counts UTF-8 bytes, not characters. For "a", 1 + 4 = 5 bytes give 4 * (7 / 3)
        // = 8 characters; for "p@ss,word", 9 + 4 = 13 bytes give 20.
        const int n = text.toUtf8().size();
        EXPECT_EQ(stored.size(), 4 * ((n + 4 + 2) / 3)) << text.toStdString();
        // fromBase64 skips characters outside the alphabet, so only encoding again and comparing
        // shows that the stored text is plain base64.
        EXPECT_EQ(QByteArray::fromBase64(stored.toLatin1()).toBase64(), stored.toLatin1());
        EXPECT_EQ(QByteArray::fromBase64(stored.toLatin1()).at(0), 1) << "version byte";
        EXPECT_EQ(Options::decrypt(stored), text);
        EXPECT_FALSE(Options::resaveIniSettings);
    }
    // A zero character ends the text on the way back, so what follows it is lost.
    EXPECT_EQ(Options::decrypt(Options::encrypt(QString("ab") + QChar(0) + "cd")), "ab");
    const QString stored = Options::encrypt(QString("secret"));
    for (unsigned char& b : UUIDbuf) b ^= 0x5A;
    EXPECT_TRUE(Options::decrypt(stored).isEmpty()) << "another installation reads nothing";
}

TEST_F(Credentials, TheOlderDigitFormIsReadAndAsksToBeStoredAgain) {
    EXPECT_EQ(Options::decrypt(QString::fromStdString(OlderForm("pw"))), "pw");
    EXPECT_TRUE(Options::resaveIniSettings);
    Options::resaveIniSettings = false;
    // Six digits are two whole groups, and 7 / 3 is still 2, so the key shift stays that of a
    // two-byte text.
    EXPECT_EQ(Options::decrypt(QString::fromStdString(OlderForm("pw") + "7")), "pw")
        << "a seventh digit is ignored";
    const QByteArray key = QByteArray(reinterpret_cast<const char*>(UUIDbuf), 16).toBase64();
    // A group may exceed a byte: 300 wraps to 44. With n = 1 and j = 0 the key position is 1.
    const QByteArray decoded = Options::decrypt(QByteArray("300"), false);
    ASSERT_EQ(decoded.size(), 1);
    EXPECT_EQ(static_cast<unsigned char>(decoded[0]), (300 % 256) ^ static_cast<unsigned char>(key[1]));
    Options::resaveIniSettings = false;
    // One text is shorter than a group and two hold a character that is no digit. They give
    // nothing and must not ask to be stored again.
    for (const char* bad : {"12", "12a456", "123 45"}) {
        EXPECT_TRUE(Options::decrypt(QString(bad)).isEmpty()) << bad;
        EXPECT_FALSE(Options::resaveIniSettings) << bad;
    }
}

TEST_F(Credentials, TheInstallationIdentifierIsMadeOnceAndKeptPrivate) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    ASSERT_TRUE(LoadInstallationId(folder));
    unsigned char first[16];
    memcpy(first, UUIDbuf, 16);
    const std::string path = dir.file(kInstallationIdFile);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 16);
    // The buffer is cleared so that the comparison can only succeed if the second call fills it
    // from the file.
    memset(UUIDbuf, 0, 16);
    ASSERT_TRUE(LoadInstallationId(folder));
    EXPECT_EQ(memcmp(first, UUIDbuf, 16), 0) << "the same identifier on the next start";

    const std::string other = dir.file("other");
    ASSERT_TRUE(LoadInstallationId(QString::fromStdString(other)));
    EXPECT_NE(memcmp(first, UUIDbuf, 16), 0) << "another installation, another identifier";

    ASSERT_TRUE(writeFile(path, "short", 5));
    ASSERT_TRUE(LoadInstallationId(folder));
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 16) << "a damaged file is made again";
}

// An identifier that cannot be stored (a full disk at the first start) is not claimed stored: no
// empty or cut file is left, which the next start would take for a damaged one and replace with
// another identifier, so that nothing stored meanwhile could be read again.
TEST_F(Credentials, AnIdentifierThatCannotBeStoredLeavesNoFile) {
    const std::string disk = smallDisk();
    // An empty path means this is the ordinary run: it starts the same test again on a small disk
    // and takes over that result. The steps below run only there.
    if (disk.empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64)) << "the test did not pass on its small file system";
        return;
    }
    const QString folder = QString::fromStdString(disk) + "/VeskKordanel";
    // The folder is made before the disk is filled, so that the later failure concerns the file
    // and not the folder.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(TmpfsMount::fill(disk, "filler"));
    EXPECT_FALSE(LoadInstallationId(folder));
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(StoreInstallationId(folder), ENOSPC) << "asked again, still no room";
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // Once there is room the identifier in use is the one kept, whatever was enciphered with it.
    ASSERT_EQ(unlink((disk + "/filler").c_str()), 0);
    // The failed load still left an identifier in UUIDbuf, and this is the one that must reach the
    // file.
    const QByteArray inUse(reinterpret_cast<const char*>(UUIDbuf), 16);
    EXPECT_EQ(StoreInstallationId(folder), 0);
    QFile kept(folder + "/" + kInstallationIdFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), inUse);
    EXPECT_EQ(StoreInstallationId(folder), 0);
    // With the file gone, the next load has to make and store an identifier; the one after it,
    // with a cleared buffer, has to read the same back.
    ASSERT_TRUE(kept.remove());
    ASSERT_TRUE(LoadInstallationId(folder));
    unsigned char stored[16];
    memcpy(stored, UUIDbuf, 16);
    memset(UUIDbuf, 0, 16);
    ASSERT_TRUE(LoadInstallationId(folder));
    EXPECT_EQ(memcmp(stored, UUIDbuf, 16), 0) << "kept once there is room";
}
