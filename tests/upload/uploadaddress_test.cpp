// Server addresses as users type them, and the known-hosts store the SFTP client trusts.
#include "uploadaddress.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "TestSupport.h"
#include "knownhosts.h"

using namespace vesktest;

namespace {

TEST(UploadAddress, ParsesEveryFormAndRefusesTheRest) {
    struct Case {
        const char* text;
        int result;
        bool sftp;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"files.example.org", UploadAddress::kOk, false, "files.example.org", 21, ""},
        {"files.example.org:2121", UploadAddress::kOk, false, "files.example.org", 2121, ""},
        {"ftp://Files.Example.org:2121/in/box", UploadAddress::kOk, false, "files.example.org", 2121,
         "/in/box"},
        {"FTP://host", UploadAddress::kOk, false, "host", 21, ""},
        {"sftp://host", UploadAddress::kOk, true, "host", 22, ""},
        {"SFtp://host:2222/base", UploadAddress::kOk, true, "host", 2222, "/base"},
        {"sftp://[::1]:2222/a%20b", UploadAddress::kOk, true, "::1", 2222, "/a b"},
        {"[fe80::1]", UploadAddress::kOk, false, "fe80::1", 21, ""},
        {"::1", UploadAddress::kOk, false, "::1", 21, ""},
        {"  host:21  ", UploadAddress::kOk, false, "host", 21, ""},
        {"", UploadAddress::kEmpty, false, "", 0, ""},
        {"http://host/", UploadAddress::kBadScheme, false, "", 0, ""},
        {"ftp://", UploadAddress::kBadHost, false, "", 0, ""},
        {"ftp:///path", UploadAddress::kBadHost, false, "", 0, ""},
        {"[::1", UploadAddress::kBadHost, false, "", 0, ""},
        {"[host]:21", UploadAddress::kBadHost, false, "", 0, ""},
        {"host:0", UploadAddress::kBadPort, false, "", 0, ""},
        {"host:65536", UploadAddress::kBadPort, false, "", 0, ""},
        {"host:21x", UploadAddress::kBadPort, false, "", 0, ""},
        {"host:", UploadAddress::kBadPort, false, "", 0, ""},
        {"host:+21", UploadAddress::kBadPort, false, "", 0, ""},
        {"user:pw@host", UploadAddress::kUserInfo, false, "", 0, ""},
        {"ho st", UploadAddress::kBadHost, false, "", 0, ""},
        {"host\r\nUSER x", UploadAddress::kControl, false, "", 0, ""},
        {"ftp://host/a%0d%0aDELE", UploadAddress::kControl, false, "", 0, ""},
        // DEL is a control character too, typed or percent-encoded.
        {"files\x7f.example.org", UploadAddress::kControl, false, "", 0, ""},
        {"ftp://host/in%7Fbox", UploadAddress::kControl, false, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UploadAddress a;
        EXPECT_EQ(a.Parse(QString::fromUtf8(c.text)), c.result);
        EXPECT_EQ(a.IsSftp(), c.sftp);
        EXPECT_EQ(a.Host().toStdString(), c.host);
        EXPECT_EQ(a.Port(), c.port);
        EXPECT_EQ(a.Path().toStdString(), c.path);
    }
}

TEST(UploadAddress, RemoteFolderPutsTheUrlPathBeforeTheDirectory) {
    struct Case {
        const char* address;
        const char* directory;
        const char* folder;
    } cases[] = {
        {"sftp://h:2222/base", "in", "/base/in"},
        {"sftp://h/base/", "/abs", "/base/abs"},
        {"sftp://h", "in", "in"},
        {"sftp://h", "", ""},
        {"sftp://h/~/box", "in", "box/in"},
        {"sftp://h/", "in", "/in"},
        {"ftp://h/base", "in", "base/in"},
        {"ftp://h/%2Fsrv/base", "in", "/srv/base/in"},
        {"h", "/abs/in", "/abs/in"},
        {"h", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " + " + c.directory);
        UploadAddress a;
        ASSERT_EQ(a.Parse(c.address), UploadAddress::kOk);
        EXPECT_EQ(a.RemoteFolder(c.directory).toStdString(), c.folder);
    }
}

QByteArray Blob(const char* type, char fill) {
    QByteArray b;
    const int n = int(strlen(type));
    b.append(char(0)).append(char(0)).append(char(0)).append(char(n)).append(type);
    b.append(QByteArray(4, 0)).append(char(0)).append(char(0)).append(char(0)).append(char(32));
    return b + QByteArray(32, fill);
}

TEST(KnownHosts, RemembersKeysPerHostAndPortAndSpotsChanges) {
    TempDir dir;
    const QString path = QString::fromStdString(dir.file("data/sftp_known_hosts"));
    KnownHosts store(path);
    const QByteArray key = Blob("ssh-ed25519", 'a');
    const QByteArray other = Blob("ssh-ed25519", 'b');
    EXPECT_EQ(store.Check("h", 22, key), KnownHosts::kUnknown);
    ASSERT_TRUE(store.Ensure());
    struct stat st {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(store.Add("h", 22, key));
    ASSERT_TRUE(store.Add("h", 2222, other));
    EXPECT_EQ(store.Check("H", 22, key), KnownHosts::kKnown);
    EXPECT_EQ(store.Check("h", 22, other), KnownHosts::kChanged);
    EXPECT_EQ(store.Check("h", 2222, other), KnownHosts::kKnown);
    EXPECT_EQ(store.Check("h", 2223, key), KnownHosts::kUnknown);
    EXPECT_EQ(store.Check("h", 22, QByteArray("\0\0\0\xff", 4)), KnownHosts::kError);
    EXPECT_EQ(KnownHosts::KeyType(key), "ssh-ed25519");
    EXPECT_TRUE(KnownHosts::Fingerprint(key).startsWith("SHA256:"));
    EXPECT_FALSE(KnownHosts::Fingerprint(key).endsWith("="));

    // Lines written by OpenSSH: comments, hashed names and revoked keys.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("# comment\n\ngarbage\n@revoked [r]:2200 ssh-ed25519 " + key.toBase64() + "\n");
    f.write("|1|" + QByteArray("salt").toBase64() + "|bad" + " ssh-ed25519 " + key.toBase64() + "\n");
    f.close();
    EXPECT_EQ(store.Check("r", 2200, key), KnownHosts::kChanged);
    EXPECT_EQ(store.Check("h", 2222, other), KnownHosts::kKnown);
}

}  // namespace
