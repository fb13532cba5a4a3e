// The OMT client's pieces without network: addresses keep outside texts inside one segment or
// value, the device identity never shows the installation identifier, the answer readers
// refuse broken and oversized documents, the registration document keeps every text as data.
#include "omtprotocol.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "omtchunk.h"
#include "tcplowdelay.h"

namespace {

// An accepted address comes back trimmed, with a lower-case scheme and one closing slash, so path
// segments can be appended directly. An empty result means refused: another scheme or none, a user
// and password, or a query in the setting.
TEST(OmtProtocol, BaseAddressTakesOnlyHttpAndHttps) {
    const struct {
        const char* setting;
        const char* base;
    } cases[] = {
        {"http://svc.example/api", "http://svc.example/api/"},
        {"https://svc.example:8443/api/", "https://svc.example:8443/api/"},
        {" HTTPS://svc.example ", "https://svc.example/"},
        {"ftp://svc.example/", ""},
        {"file:///etc/", ""},
        {"svc.example/api", ""},
        {"http://user:pw@svc.example/", ""},
        {"http://svc.example/?q=1", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(OmtProtocol::BaseAddress(c.setting), c.base) << c.setting;
}

TEST(OmtProtocol, OutsideTextsStayInsideTheirSegment) {
    const QString base = "http://svc.example/api/";
    // The empty last segment is what yields the slash before the query. Inside the second segment
    // the slashes, question mark and hash are percent-encoded, so "../x/?a#b" can neither climb a
    // folder nor open a query or fragment. The ampersand in the first value becomes %26 and adds
    // no second selektor.
    const QUrl url = OmtProtocol::Address(base, {"Definitions", "../x/?a#b", ""},
                                          {{"field", "T&selektor=evil"}, {"selektor", "a b/%"}});
    EXPECT_EQ(url.host(), "svc.example");
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              "http://svc.example/api/Definitions/..%2Fx%2F%3Fa%23b/"
              "?field=T%26selektor%3Devil&selektor=a%20b%2F%25");
    EXPECT_TRUE(url.fragment().isEmpty());
    // Without a base there is no address at all, which a caller can detect with isValid().
    EXPECT_FALSE(OmtProtocol::Address(QString(), {"x"}).isValid());
}

TEST(OmtProtocol, DeviceIdentityIsAHashInTheLoginForm) {
    unsigned char a[16], b[16];
    // The factor 17 spreads the bytes from 0 to 255 (15 * 17) without overflow. The two arrays
    // then differ in a single bit of the last byte, which must be enough to change the identity.
    for (int i = 0; i < 16; i++) a[i] = b[i] = uchar(i * 17);
    b[15] ^= 1;
    const QString ida = OmtProtocol::DeviceIdentity(a);
    EXPECT_EQ(ida.size(), 24);
    EXPECT_EQ(ida, OmtProtocol::DeviceIdentity(a));
    EXPECT_NE(ida, OmtProtocol::DeviceIdentity(b));
    EXPECT_FALSE(ida.contains('+') || ida.contains('/') || ida.contains('='));
    // Sixteen bytes in Base64 give 24 characters, the last two being padding. With the padding
    // replaced as well, the identity ends in two underscores.
    EXPECT_TRUE(ida.endsWith("__"));
    // This is the identity as it would look if the bytes were encoded directly, with the same
    // replacements. Equality would mean that the identifier can be read back from it.
    QString plain = QString::fromLatin1(QByteArray(reinterpret_cast<char*>(a), 16).toBase64());
    plain.replace('+', '_').replace('/', '_').replace('=', '_');
    EXPECT_NE(ida, plain);
}

TEST(OmtProtocol, SafeFileNames) {
    const struct {
        QString in, out;
    } cases[] = {{"take one", "take one"},
                 {"../../etc/x", ".._.._etc_x"},
                 {"a\r\nX-Evil: 1", "a__X-Evil: 1"},
                 {"..", "__"},
                 {".", "_"},
                 {"Aufnahme \u00e4\u00f6", "Aufnahme \u00e4\u00f6"},
                 {"a\\b", "a_b"}};
    // Slash, backslash, CR and LF each turn into one underscore, so the length stays the same.
    // Dots are replaced just where they are the whole name: ".." becomes "__", but the dots in
    // ".._.._etc_x" stay. Umlauts and the colon pass unchanged.
    for (const auto& c : cases) EXPECT_EQ(OmtProtocol::SafeFileName(c.in), c.out) << c.in.toStdString();
}

// A chunk is a bounded window of the file, also beyond 2 GiB (a sparse file).
TEST(OmtProtocol, ChunksAreBoundedWindowsOfLargeFiles) {
    QTemporaryDir dir;
    QFile file(dir.filePath("big.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The offset is 2147495993, beyond what a signed 32-bit integer holds, so a narrowed offset
    // anywhere on the way would read the wrong place.
    const qint64 far = (qint64(1) << 31) + 12345;
    ASSERT_TRUE(file.seek(far));
    // Writing after a seek past the end leaves a hole that reads as zeros. The window starting at
    // far - 2 therefore begins with two zero bytes before "012".
    ASSERT_EQ(file.write("0123456789"), 10);
    ASSERT_TRUE(file.resize(far + 10));
    struct Case {
        qint64 offset, length;
        QByteArray expected;
    } cases[] = {{far, 4, "0123"}, {far + 6, 4, "6789"}, {far - 2, 5, QByteArray(2, 0) + "012"}, {0, 0, ""}};
    for (const Case& c : cases) {
        OmtChunk chunk(&file, c.offset, c.length);
        EXPECT_EQ(chunk.size(), c.length);
        EXPECT_EQ(chunk.readAll(), c.expected) << c.offset;
        // The end is that of the window, not of the file: the first window stops after "0123"
        // although six more digits follow.
        EXPECT_TRUE(chunk.atEnd());
    }
    // A file that shrank under the request, or was closed (Stop), fails the body rather than
    // leaving the request waiting for bytes that never come.
    OmtChunk shrunk(&file, far + 6, 16384);
    char b[16];
    // The window promises 16384 bytes, but just the four digits "6789" remain from its start. The
    // first read hands those over, and the next must report an error, since 0 would mean "nothing
    // yet".
    EXPECT_EQ(shrunk.read(b, 16), 4);
    EXPECT_EQ(shrunk.read(b, 16), -1);
    OmtChunk late(&file, far, 4);
    // The chunk was made while the file was open, so this checks the state at reading time, not at
    // construction.
    file.close();
    EXPECT_EQ(late.read(b, 4), -1);
}

// Only this process's connections to the given peer port get TCP_NODELAY, once.
TEST(OmtProtocol, LowDelayForOnePeerPort) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(server, 4), 0);
    // The bind used port 0, so the system picked a free port. It has to be read back before the
    // client can connect.
    ASSERT_EQ(getsockname(server, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    // The kernel completes the handshake from the listen queue, so this blocking connect returns
    // before accept is called and one thread is enough.
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const int accepted = accept(server, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    auto noDelay = [](int fd) {
        // Starting at 0 makes a failed query count as "off".
        int on = 0;
        socklen_t n = sizeof on;
        getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &n);
        return on != 0;
    };
    const quint16 port = ntohs(address.sin_port);
    EXPECT_EQ(SetLowDelayToPeerPort(quint16(port + 1)), 0);
    EXPECT_FALSE(noDelay(client));
    // The result counts the sockets changed by this call, not those that match. The same call
    // further down gives 0 because the option is already set.
    EXPECT_EQ(SetLowDelayToPeerPort(port), 1);
    EXPECT_TRUE(noDelay(client));
    EXPECT_FALSE(noDelay(accepted));  // its peer port is the client's
    EXPECT_EQ(SetLowDelayToPeerPort(port), 0);
    EXPECT_EQ(SetLowDelayToPeerPort(0), 0);
    for (int fd : {client, accepted, server}) close(fd);
}

TEST(OmtProtocol, AnswerReaders) {
    OmtProtocol::Login login;
    EXPECT_TRUE(OmtProtocol::ReadLogin(
        "<r xmlns='urn:x'><Id>A<b>1</b></Id><ValidUntil>2030-01-01T00:00:00Z</ValidUntil>"
        "<Id>B</Id></r>",
        &login));
    // Text inside nested elements is joined, so "A" and the inner "1" give "A1". Repeated ids are
    // kept in document order, and the default namespace does not hinder the match.
    EXPECT_EQ(login.ids, (QStringList{"A1", "B"}));
    EXPECT_EQ(login.validUntil, "2030-01-01T00:00:00Z");

    QStringList values;
    EXPECT_TRUE(
        OmtProtocol::ReadStrings("<a><string>x &amp; y</string><String>no</String><string/></a>", &values));
    // Element names are case-sensitive, which leaves "String" out, and an empty element still
    // counts as an empty value.
    EXPECT_EQ(values, (QStringList{"x & y", ""}));

    // In order: a wrong closing tag, an element never closed, no document at all, and bytes that
    // are no valid text.
    const char* broken[] = {"<a><string>x</a>", "<a>", "", "\xff\xfe<"};
    for (const char* text : broken) {
        QStringList v;
        EXPECT_FALSE(OmtProtocol::ReadStrings(text, &v)) << text;
    }
    QStringList huge;
    // This document is well-formed, so its 5 MiB of text is the reason for the refusal.
    EXPECT_FALSE(OmtProtocol::ReadStrings("<a><string>" + QByteArray(5 << 20, 'x') + "</string></a>", &huge));

    QList<OmtProtocol::HistoryRow> rows;
    EXPECT_TRUE(OmtProtocol::ReadHistory(
        "<h><UploadHistory><Title>T</Title><UploadDate>2026-01-02T03:04:05Z</UploadDate>"
        "<Status>ok</Status></UploadHistory><UploadHistory/>"
        "<UploadHistory><Status>s2</Status></UploadHistory></h>",
        &rows));
    // Three elements give two rows: the one without content is skipped, while a row with nothing
    // but a status is kept. The assertion stops the test before the indexing below could run past
    // the list.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].title, "T");
    EXPECT_EQ(rows[0].uploadDate, "2026-01-02T03:04:05Z");
    EXPECT_EQ(rows[1].status, "s2");
}

TEST(OmtProtocol, RegistrationDocumentKeepsTextsAsData) {
    // U+0001 and U+FFFE are not allowed in XML 1.0, not even escaped, so they must be dropped. The
    // final "e" shows that the text behind them survives.
    const QString hostile = QString("a&b<c>\"d'</Value>") + QChar(0x01) + QChar(0xFFFE) + "e";
    const QByteArray doc =
        OmtProtocol::RegistrationDocument("urn:x", "T<1>", {{"Title", hostile}, {"Id", ""}});
    EXPECT_FALSE(doc.contains('\n'));
    EXPECT_FALSE(doc.startsWith("<?xml"));
    EXPECT_TRUE(
        doc.startsWith("<UploadData xmlns=\"urn:x\"><TransactionId>T&lt;1&gt;</TransactionId><Items>"));
    // Reading the document back proves the escaping: had the "</Value>" in the title ended its
    // element, the list would not hold exactly the title and the empty Id.
    QXmlStreamReader r(doc);
    QStringList texts;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && (r.name() == QLatin1String("Value")))
            texts << r.readElementText();
    // The loop also ends on a parse error, so this check tells a complete read from a broken one.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(texts, (QStringList{"a&b<c>\"d'</Value>e", ""}));
    // An empty namespace leaves the attribute out instead of writing an empty one.
    EXPECT_FALSE(OmtProtocol::RegistrationDocument("", "T", {}).contains("xmlns"));
}

}  // namespace
