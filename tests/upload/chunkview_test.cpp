// The pieces under the box-service client: the bounded chunk view beyond 2 GiB, the id
// segment encoding and the reply readers on replies of the wrong shape.
#include "chunkview.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "dirareplies.h"
#include "urlsegment.h"

namespace {

// The stretch is a hole in the file, which reads as zeros, with '<' on the byte before it and '>'
// on the byte after. A view that starts or ends one byte off picks up a marker and the zero count
// drops.
TEST(ChunkView, ReadsOnlyItsStretchAlsoBeyondTwoGiB) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("big.bin");
    const qint64 offset = (qint64(1) << 31) + 12345;  // past what a 32-bit count holds
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(offset + 3 * 1048576));  // sparse: no real disk use
        ASSERT_TRUE(f.seek(offset - 1));
        f.write("<");
        ASSERT_TRUE(f.seek(offset + 1048576));
        f.write(">");
    }
    ChunkView view(path, offset, 1048576);
    ASSERT_TRUE(view.open(QIODevice::ReadOnly));
    EXPECT_EQ(view.size(), 1048576);
    const QByteArray all = view.readAll();
    EXPECT_EQ(all.size(), 1048576);
    EXPECT_EQ(all.count('\0'), 1048576);  // neither neighbour byte came in
    EXPECT_TRUE(view.atEnd());
    // Offset 1048575 is the last byte of the view, so a read of 10 gets 1.
    ASSERT_TRUE(view.seek(1048575));
    EXPECT_EQ(view.read(10), QByteArray(1, '\0'));

    // Finding '>' here shows that the marker really lies right behind the first view.
    ChunkView last(path, offset + 1048576, 1);
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    EXPECT_EQ(last.readAll(), QByteArray(">"));

    // The file ends at offset + 3 * 1048576: an empty stretch may start there, but one byte more
    // must fail at open().
    struct Case {
        qint64 offset, length;
        bool opens;
    } cases[] = {{offset + 3 * 1048576, 0, true}, {offset + 3 * 1048576, 1, false}, {-5, 10, true}};
    for (const Case& c : cases) {
        ChunkView v(path, c.offset, c.length);
        EXPECT_EQ(v.open(QIODevice::ReadOnly), c.opens) << c.offset << " " << c.length;
    }
    ChunkView missing(dir.filePath("none"), 0, 1);
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    // File and stretch are valid here, so only the write mode can be the reason for the refusal.
    ChunkView writable(path, 0, 1);
    EXPECT_FALSE(writable.open(QIODevice::ReadWrite));
}

TEST(DiraPieces, IdsBecomeOneSegmentOrNothing) {
    // The percent sign is escaped too, so "%2F" survives one decoding as itself. "." and ".."
    // would act as path steps, so they give an empty segment, like an empty id.
    struct Case {
        const char* id;
        const char* segment;
    } cases[] = {
        {"box-1", "box-1"}, {"a/b", "a%2Fb"}, {"?x#y", "%3Fx%23y"}, {"%2F", "%252F"}, {"..", ""},
        {".", ""},          {"", ""},         {"a b", "a%20b"},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodePathSegment(c.id), c.segment) << c.id;
}

TEST(DiraPieces, RepliesOfTheWrongShapeYieldNothing) {
    // Values are not converted: a numeric 7 is no id and 1 is not true. In the long row the id
    // alone has kMaxBytes characters, which puts the body 9 bytes over.
    struct Case {
        QByteArray body;
        QString id;
        bool result;
    } cases[] = {
        {R"({"id":"7","result":true})", "7", true},
        {R"({"id":7,"result":1})", "", false},
        {R"(["id"])", "", false},
        {R"({"id":"x"} trailing)", "", false},
        {QByteArray(3000, '[') + QByteArray(3000, ']'), "", false},
        {"{\"id\":\"" + QByteArray(DiraReplies::kMaxBytes, 'a') + "\"}", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiraReplies::Id(c.body), c.id) << c.body.left(40).constData();
        EXPECT_EQ(DiraReplies::Result(c.body), c.result) << c.body.left(40).constData();
    }
    QList<DiraReplies::Destination> destinations;
    EXPECT_FALSE(DiraReplies::Destinations(R"({"name":"x"})", &destinations));
    // Bad entries are skipped one by one without failing the list. "A" goes because its default is
    // null, while "B" has no default and stays.
    EXPECT_TRUE(DiraReplies::Destinations(R"([1,null,{"name":""},{"name":"A","default":null},{"name":"B"}])",
                                          &destinations));
    ASSERT_EQ(destinations.size(), 1);
    EXPECT_EQ(destinations[0].name, "B");
    QList<DiraReplies::Box> boxes;
    EXPECT_FALSE(DiraReplies::History("[]", &boxes));
    EXPECT_TRUE(DiraReplies::History(R"({"boxes":{"box":{}}})", &boxes));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(DiraReplies::LocalTime("2026-13-01T10:00:00.000Z"), "");
}

}  // namespace
