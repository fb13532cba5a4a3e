// The box-service dialog against the scripted mock service: whole uploads of recordings and
// play lists, every failure row, Stop in each step, hostile replies, destinations and history.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <ctime>

#include "../control/GuiTestSupport.h"
#include "CodecProbe.h"
#include "DiraFixture.h"

using namespace vesktest;

namespace {

constexpr qint64 kMiB = 1048576;

// A list fitted to its first column has one fixed width.
bool FixedWidth(QTreeWidget* list) {
    return list->minimumWidth() == list->maximumWidth() && list->width() == list->maximumWidth();
}

TEST_F(DiraTest, UploadsGoThroughBoxFileChunksAndFinish) {
    struct Case {
        const char* what;
        qint64 bytes;  // 0: the play list
        int chunks;    // requests; 1 means no "Content-Range"
    } cases[] = {
        {"below 1 MiB", kMiB - 2, 1}, {"at 1 MiB", kMiB, 1},
        {"above 1 MiB", kMiB + 2, 2}, {"below 2 MiB", 2 * kMiB - 2, 2},
        {"at 2 MiB", 2 * kMiB, 2},    {"above 2 MiB", 2 * kMiB + 2, 3},
        {"play list", 0, 1},
    };
    uploadDIRA d;
    Credentials(d, "reporter", "pass wörd");
    settings->setValue("Upload/DIRA/author", "Ann Author");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.bytes ? Recording("take.1.wav", c.bytes) : PlayList();
        const QByteArray reference = Reference(path);
        ASSERT_FALSE(reference.isEmpty());
        if (c.bytes) ASSERT_EQ(reference.size(), c.bytes);
        d.show();
        WaitFor([&] { return !d.listRequestOutstanding(); });
        Requests();
        d.form()->title->setText("Morning show");
        EXPECT_EQ(Send(d, path), "Ready !");
        EXPECT_TRUE(d.form()->Send->isEnabled());
        EXPECT_FALSE(d.form()->Stop->isEnabled());
        const QList<QJsonObject> requests = Requests();
        QStringList expected{"box", "file"};
        for (int i = 0; i < c.chunks; i++) expected << "chunk";
        expected << "finish";
        ASSERT_EQ(Steps(requests), expected);
        const QByteArray auth = "Basic " + QString("reporter:pass wörd").toUtf8().toBase64();
        for (const QJsonObject& r : requests) {
            const QJsonObject h = r["headers"].toObject();
            EXPECT_EQ(h["Authorization"].toString().toUtf8(), auth);
            EXPECT_EQ(h["User-Agent"].toString(), "VESK Kordanel(_5.3.0_)Linux");
            if (r.contains("body"))
                EXPECT_TRUE(r["canonical"].toBool()) << r["body"].toString().toStdString();
        }
        EXPECT_EQ(requests[0]["path"].toString(), "/api/boxes");
        EXPECT_EQ(requests[1]["path"].toString(), "/api/boxes/box-1/files");
        EXPECT_EQ(requests.last()["method"].toString(), "PUT");
        EXPECT_EQ(requests.last()["body"].toString(), R"({"name":"Morning show","uploadStatus":"uploaded"})");
        const QJsonObject box = QJsonDocument::fromJson(requests[0]["body"].toString().toUtf8()).object();
        EXPECT_EQ(box["author"].toString(), "Ann Author");
        EXPECT_EQ(box["uploadStatus"].toString(), "new");
        EXPECT_FALSE(box.contains("destinations"));
        const QJsonObject file = QJsonDocument::fromJson(requests[1]["body"].toString().toUtf8()).object();
        EXPECT_EQ(qint64(file["fileSize"].toDouble()), reference.size());
        EXPECT_EQ(file["name"].toString(), c.bytes ? "take" : "show");
        const QFileInfo info(path);
        const QDateTime created = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
        EXPECT_EQ(file["userCreationTime"].toString(),
                  created.toUTC().toString("yyyy-MM-ddThh:mm:ss.zzz") + "Z");
        for (int i = 0; i < c.chunks; i++) {
            const QJsonObject r = requests[2 + i];
            const QJsonObject h = r["headers"].toObject();
            EXPECT_EQ(r["path"].toString(), "/api/boxes/box-1/files/file-1");
            EXPECT_EQ(h["Content-Type"].toString(), "application/octet-stream");
            const qint64 expectLength =
                c.chunks == 1 ? reference.size() : qMin(kMiB, reference.size() - i * kMiB);
            EXPECT_EQ(qint64(r["length"].toInt()), expectLength);
            if (c.chunks == 1)
                EXPECT_FALSE(h.contains("Content-Range"));
            else
                EXPECT_EQ(h["Content-Range"].toString(), QString("%1/%2").arg(i).arg(c.chunks));
        }
        EXPECT_TRUE(Assembled(c.chunks) == reference);
        EXPECT_TRUE(LeftOver().isEmpty()) << LeftOver().join(" ").toStdString();
    }
}

// A new installation's first Send, the codec untouched, arrives in a codec this build has:
// AAC-LC, which ffprobe reads as such. AAC-HE is listed, disabled, with a tooltip.
TEST_F(DiraTest, TheFirstSendOfANewInstallationArrivesInASendableCodec) {
    ASSERT_FALSE(settings->contains("Upload/DIRA/codec"));
    uploadDIRA d;
    Credentials(d, "reporter", "secret");
    const QString path = Recording("take.wav", 96044);
    d.show();
    d.init(path);
    QComboBox* codec = d.form()->codec;
    EXPECT_EQ(codec->currentText(), "AAC-LC");
    EXPECT_FALSE(d.form()->bwf->isVisible()) << "no broadcast wave header around AAC";
    auto* model = qobject_cast<QStandardItemModel*>(codec->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(codec->itemText(0), "AAC-HE");
    EXPECT_FALSE(model->item(0)->isEnabled());
    EXPECT_EQ(codec->itemData(0, Qt::ToolTipRole).toString(), "AAC-HE cannot be sent by this build");
    EXPECT_EQ(d.form()->bitrate->currentText(), "64000");
    // The destinations asked for at the show are answered before the upload's requests count.
    ASSERT_TRUE(WaitFor([&] { return !d.listRequestOutstanding(); }));
    Requests();
    QTest::mouseClick(d.form()->Send, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle(d));
    EXPECT_EQ(d.form()->statustext->text(), "Ready !");
    EXPECT_EQ(Steps(Requests()), QStringList({"box", "file", "chunk", "finish"}));
    EXPECT_EQ(ProbedCodec(Assembled(1), dir.file("sent.aac")), "aac,LC,48000");
    d.hide();
    EXPECT_EQ(settings->value("Upload/DIRA/codec").toInt(), 25);
}

TEST_F(DiraTest, EveryFailingStepEndsIdleAndRemovesTheConversion) {
    struct Case {
        const char* script;
        const char* status;  // a prefix of the status line
        const char* lastStep;
    } cases[] = {
        {R"({"fail":{"step":"box","status":500}})", "Error at upload:", "box"},
        {R"({"boxReply":"{\"name\":1}"})", "Error at creating box", "box"},
        {R"({"boxReply":"{\"id\":42}"})", "Error at creating box", "box"},
        {R"({"boxReply":"[\"id\"]"})", "Error at creating box", "box"},
        {R"({"boxReply":"not json"})", "Error at creating box", "box"},
        {R"({"boxReply":""})", "Error at creating box", "box"},
        {R"({"boxReply":{"repeat":"[","times":100000}})", "Error at creating box", "box"},
        {R"({"boxReply":{"repeat":"{\"id\":\"x\",\"pad\":\"0123456789\"}     ","times":400000}})",
         "Error at creating box", "box"},
        {R"({"fail":{"step":"box","kind":"redirect"}})", "Error at upload:0, status:302", "box"},
        {R"({"fail":{"step":"file","status":403}})", "Error at upload:", "file"},
        {R"({"fileReply":"{\"id\":\"..\"}"})", "Error at post file metadata", "file"},
        {R"({"fileReply":"{\"id\":null}"})", "Error at post file metadata", "file"},
        {R"({"fail":{"step":"file","kind":"drop"}})", "Error at upload:", "file"},
        {R"({"chunkReply":"{}"})", "Error at uploading", "chunk"},
        {R"({"chunkReply":"{\"result\":\"true\"}"})", "Error at uploading", "chunk"},
        {R"({"chunkReply":"{\"result\":false}"})", "Error at uploading", "chunk"},
        {R"({"fail":{"step":"chunk","at":1,"kind":"drop"}})", "Error at upload:", "chunk"},
        {R"({"finishReply":"{\"result\":0}"})", "Error at finishing box", "finish"},
        {R"({"fail":{"step":"finish","status":500}})", "Error at upload:", "finish"},
    };
    uploadDIRA d;
    Credentials(d, "u", "p");
    const QString path = Recording("take.wav", 2 * kMiB + 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        QByteArray script = c.script;
        script.insert(1, R"("prefix":"/api",)");
        Script(script);
        Requests();
        const QString text = Send(d, path);
        EXPECT_TRUE(text.startsWith(c.status)) << text.toStdString();
        const QStringList steps = Steps(Requests());
        EXPECT_EQ(steps.value(steps.size() - 1), c.lastStep);
        EXPECT_TRUE(d.form()->Send->isEnabled());
        EXPECT_FALSE(d.form()->Stop->isEnabled());
        EXPECT_TRUE(LeftOver().isEmpty()) << LeftOver().join(" ").toStdString();
        for (int i = 0; i < 3; i++) QFile::remove(root + QString("/chunk-%1.bin").arg(i));
    }
}

// A conversion that cannot make its file says why, and nothing is asked of the service: its
// private folder is not there, or the name is longer than the system takes.
TEST_F(DiraTest, AConversionThatCannotMakeItsFileSaysWhy) {
    uploadDIRA d;
    Credentials(d, "u", "p");
    const QString path = Recording("take.wav", kMiB);
    const QString longName = QString(252, 'n');
    const struct {
        const char* what;
        QString folder, typed, status;
    } cases[] = {
        {"a folder that is not there", root + "/gone", QString(),
         "Can not create the file to transfer\nThe folder does not exist."},
        {"a name of 256 bytes", QString(), longName,
         "Can not create the file to transfer\nThe name \"" + QString(24, 'n') + QChar(0x2026) +
             QString(20, 'n') + ".wav\" is 256 bytes long; the system takes names of at most 255 bytes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.folder.isEmpty()) UploadRender::folderHook = [folder = c.folder] { return folder; };
        Requests();
        d.show();
        d.init(path);
        d.form()->codec->setCurrentIndex(2);  // WAVE
        d.on_codec_activated(2);
        if (!c.typed.isEmpty()) d.form()->filename->setText(c.typed);
        QTest::mouseClick(d.form()->Send, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle(d));
        UploadRender::folderHook = nullptr;
        EXPECT_EQ(d.form()->statustext->text(), c.status);
        EXPECT_FALSE(Steps(Requests()).contains("box"));
        EXPECT_TRUE(d.form()->Send->isEnabled());
        EXPECT_TRUE(LeftOver().isEmpty()) << LeftOver().join(" ").toStdString();
    }
}

TEST_F(DiraTest, StopEndsEachStepAndAnIdleRequestTimesOut) {
    uploadDIRA d;
    Credentials(d, "u", "p");
    const QString path = Recording("take.wav", 3 * kMiB);
    for (const char* step : {"box", "file", "chunk", "finish"}) {
        SCOPED_TRACE(step);
        Script(QString(R"({"prefix":"/api","fail":{"step":"%1","at":1,"kind":"stall"}})").arg(step).toUtf8());
        Requests();
        d.show();
        d.init(path);
        d.form()->codec->setCurrentIndex(2);
        d.on_codec_activated(2);
        QTest::mouseClick(d.form()->Send, Qt::LeftButton);
        // The stalled request itself is under way (of the chunks the second one: Stop during the
        // first one's answer would meet its status).
        const int stalledAt = QByteArray(step) == "chunk" ? 2 : 1;
        ASSERT_TRUE(WaitFor([&] { return Received(step) >= stalledAt && d.uploadRequestOutstanding(); }));
        EXPECT_TRUE(d.form()->Stop->isEnabled());
        QTest::mouseClick(d.form()->Stop, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle(d));
        EXPECT_EQ(d.form()->statustext->text(), "Error at upload:5, status:0");
        EXPECT_TRUE(d.form()->Send->isEnabled());
        EXPECT_FALSE(d.form()->Stop->isEnabled());
        EXPECT_TRUE(LeftOver().isEmpty());
    }
    uploadDIRA::setIdleTimeout(1500);
    Script(R"({"prefix":"/api","fail":{"step":"chunk","at":2,"kind":"stall"}})");
    const QString text = Send(d, path);
    EXPECT_TRUE(text.startsWith("Error at upload:")) << text.toStdString();
    EXPECT_TRUE(LeftOver().isEmpty());
}

TEST_F(DiraTest, ServiceIdsStayOnePathSegment) {
    uploadDIRA d;
    Credentials(d, "", "");
    Script(R"({"prefix":"/api","boxReply":"{\"id\":\"../a/b?c#d%2F\"}","fileReply":"{\"id\":\"f 1/..\"}"})");
    d.show();
    ASSERT_TRUE(WaitFor([&] { return !d.listRequestOutstanding(); }));
    Requests();
    EXPECT_EQ(Send(d, Recording("take.wav", 1000)), "Ready !");
    const QList<QJsonObject> requests = Requests();
    ASSERT_EQ(Steps(requests), QStringList({"box", "file", "chunk", "finish"}));
    EXPECT_EQ(requests[1]["path"].toString(), "/api/boxes/..%2Fa%2Fb%3Fc%23d%252F/files");
    EXPECT_EQ(requests[2]["path"].toString(), "/api/boxes/..%2Fa%2Fb%3Fc%23d%252F/files/f%201%2F..");
    EXPECT_EQ(requests[3]["path"].toString(), "/api/boxes/..%2Fa%2Fb%3Fc%23d%252F");
    // No credentials: the header still goes, over the lone ":".
    EXPECT_EQ(requests[0]["headers"].toObject()["Authorization"].toString(), "Basic Og==");
}

TEST_F(DiraTest, AddressesOtherThanHttpAreRefusedAndNothingToSendEndsAtOnce) {
    uploadDIRA d;
    d.show();
    EXPECT_EQ(d.form()->statustext->text(), "");
    ASSERT_TRUE(WaitFor([&] { return !d.listRequestOutstanding(); }));
    Requests();
    for (const char* base : {"ftp://127.0.0.1/", "file:///etc/", "javascript:alert(1)"}) {
        SCOPED_TRACE(base);
        settings->setValue("Upload/DIRA/URL", base);
        d.hide();
        d.show();
        EXPECT_EQ(d.form()->statustext->text(), "Server address not valid");
        QTest::mouseClick(d.form()->Send, Qt::LeftButton);
        d.init(Recording("take.wav", 1000));
        QTest::mouseClick(d.form()->Send, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle(d));
        EXPECT_EQ(d.form()->statustext->text(), "Server address not valid");
    }
    EXPECT_TRUE(Requests().isEmpty());
    // An empty play list: no file, nothing converted.
    settings->setValue("Upload/DIRA/URL", QString("http://127.0.0.1:%1/api/").arg(port));
    QSettings(root + "/media/empty.lpl", QSettings::IniFormat).setValue("size/size", 0);
    d.hide();
    d.show();
    d.init(root + "/media/empty.lpl");
    QTest::mouseClick(d.form()->Send, Qt::LeftButton);
    EXPECT_TRUE(WaitIdle(d));
    EXPECT_EQ(d.form()->statustext->text(), "No file to send");
    EXPECT_TRUE(d.form()->Send->isEnabled());
    // The destinations asked for at the show have reached the service (on a busy machine the
    // refusal can come first).
    ASSERT_TRUE(WaitFor([&] { return !d.listRequestOutstanding(); }));
    EXPECT_EQ(Steps(Requests()), QStringList({"destinations"}));
}

TEST_F(DiraTest, DestinationsKeepRawNamesAndSelection) {
    Script(
        R"({"prefix":"/api","destinations":"[{\"name\":\"Studio A\"},{\"name\":7},\"x\",{\"name\":\"News\",\"default\":true},{\"name\":\"Bad\",\"default\":\"yes\"},{\"name\":\"Sport\",\"default\":false}]"})");
    settings->setValue("Upload/DIRA/destinations", "News, default;Sport;");
    {
        uploadDIRA d;
        Credentials(d, "u", "p");
        d.show();
        ASSERT_TRUE(WaitFor([&] { return d.form()->destinations->topLevelItemCount() == 3; }));
        QTreeWidget* list = d.form()->destinations;
        EXPECT_EQ(list->topLevelItem(0)->text(0), "News, default");
        EXPECT_EQ(list->topLevelItem(1)->text(0), "Studio A");
        EXPECT_EQ(list->topLevelItem(2)->text(0), "Sport");
        EXPECT_TRUE(list->topLevelItem(0)->isSelected());
        EXPECT_FALSE(list->topLevelItem(1)->isSelected());
        EXPECT_TRUE(list->topLevelItem(2)->isSelected());
        EXPECT_TRUE(FixedWidth(list));
        EXPECT_GT(list->width(), 75);  // the names no longer fit the width before loading
        Requests();
        EXPECT_EQ(Send(d, Recording("take.wav", 1000)), "Ready !");
        const QList<QJsonObject> requests = Requests();
        const QJsonObject box = QJsonDocument::fromJson(requests[0]["body"].toString().toUtf8()).object();
        EXPECT_EQ(box["destinations"].toArray(),
                  QJsonArray({QJsonObject{{"name", "News"}}, QJsonObject{{"name", "Sport"}}}));
        d.hide();
    }
    EXPECT_EQ(settings->value("Upload/DIRA/destinations").toString(), "News;Sport;");

    // A body that is no array, then a failing service: the list is empty and still sized.
    Script(R"({"prefix":"/api","destinations":"{\"name\":\"News\"}"})");
    uploadDIRA d;
    d.show();
    ASSERT_TRUE(WaitFor([&] { return !d.listRequestOutstanding(); }));
    EXPECT_EQ(d.form()->destinations->topLevelItemCount(), 0);
    EXPECT_TRUE(FixedWidth(d.form()->destinations));
    d.hide();
}

// A failed destinations request says what failed: the service's status when it answered, else
// why no answer came.
TEST_F(DiraTest, FailedDestinationsSayWhatFailed) {
    const QString service = settings->value("Upload/DIRA/URL").toString();
    struct Case {
        const char* what;
        QByteArray script;
        QString address;  // empty: the mock
        QString status;
    } cases[] = {
        {"server error", R"({"prefix":"/api","fail":{"step":"destinations","status":500}})", "",
         "Error at getting destinations:Internal Server Error, status:500"},
        {"nothing listening", R"({"prefix":"/api"})", QString("http://127.0.0.1:%1/api").arg(freeTcpPort()),
         "Error at getting destinations: Connection refused"},
        {"no answer", R"({"prefix":"/api","fail":{"step":"destinations","kind":"stall"}})", "",
         "Error at getting destinations: the service did not answer"},
    };
    uploadDIRA::setIdleTimeout(1500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script(c.script);
        settings->setValue("Upload/DIRA/URL", c.address.isEmpty() ? service : c.address);
        uploadDIRA d;
        d.show();
        ASSERT_TRUE(WaitFor([&] { return !d.listRequestOutstanding(); }));
        EXPECT_EQ(d.form()->statustext->text(), c.status);
        EXPECT_EQ(d.form()->destinations->topLevelItemCount(), 0);
        d.hide();
    }
}

// The time zone is the process's own from its start: each zone runs in a copy of this program
// started with TZ in its environment (writing TZ here would race the threads reading it).
TEST_F(DiraTest, HistoryShowsBoxesInTheLocalTimeZone) {
    Script(
        R"({"prefix":"/api","history":"{\"boxes\":[{\"box\":{\"name\":\"Morning\",\"userLastModificationTime\":\"2026-03-01T10:00:00.000Z\",\"uploadStatus\":\"uploaded\"}},{\"box\":{\"name\":5}},7,{\"box\":{\"name\":\"<b>Late</b>\",\"userLastModificationTime\":\"garbage\",\"uploadStatus\":\"new\"}}]}"})");
    uploadDIRA d;
    d.show();
    const char* clock = getenv("VESK_DIRA_CLOCK");  // hour and minute as the short form shows them
    if (clock == nullptr) {
        struct Case {
            const char* tz;
            const char* clock;
        } cases[] = {{"UTC", "10:00"}, {"Asia/Kolkata", "15:30"}, {"America/New_York", "5:00"}};
        char self[4096];
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        ASSERT_GT(n, 0);
        self[n] = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.tz);
            TempDir logs;
            ChildProcess zone;
            ASSERT_TRUE(zone.start({self, "--gtest_filter=DiraTest.HistoryShowsBoxesInTheLocalTimeZone"},
                                   logs.file("zone.log"),
                                   {std::string("TZ=") + c.tz, std::string("VESK_DIRA_CLOCK=") + c.clock}));
            const int status = zone.wait(120000);
            const std::vector<uint8_t> log = readFile(logs.file("zone.log"));
            EXPECT_EQ(status, 0) << std::string(log.begin(), log.end());
            EXPECT_NE(std::string(log.begin(), log.end()).find("[  PASSED  ] 1 test"), std::string::npos);
        }
    } else {
        d.form()->tabWidgetDira->setCurrentIndex(0);
        d.form()->tabWidgetDira->setCurrentIndex(1);
        EXPECT_EQ(d.form()->History->topLevelItem(0)->text(0), "Getting history...");
        ASSERT_TRUE(WaitFor([&] { return !d.listRequestOutstanding(); }));
        QTreeWidget* list = d.form()->History;
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(0)->text(0), "Morning");
        EXPECT_TRUE(list->topLevelItem(0)->text(1).contains(clock))
            << list->topLevelItem(0)->text(1).toStdString();
        EXPECT_EQ(list->topLevelItem(0)->text(2), "uploaded");
        EXPECT_EQ(list->topLevelItem(1)->text(0), "<b>Late</b>");
        EXPECT_EQ(list->topLevelItem(1)->text(1), "");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    Script(R"({"prefix":"/api","fail":{"step":"history","status":404}})");
    d.form()->tabWidgetDira->setCurrentIndex(0);
    d.form()->tabWidgetDira->setCurrentIndex(1);
    ASSERT_TRUE(WaitFor([&] { return !d.listRequestOutstanding(); }));
    EXPECT_EQ(d.form()->statustext->text(), "Error at history:203, status:404");
    EXPECT_EQ(d.form()->History->topLevelItem(0)->text(0), "Getting history...");
}

}  // namespace
