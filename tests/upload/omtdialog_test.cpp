// The OMT dialog on the offscreen platform against the scripted service: a recording and a play
// list go through login, catalogue, transaction, chunks and registration and arrive as
// rendered; every failure step ends in its status; Stop in each state; TLS errors; the target
// rules and their warning box; provisioning objects with wrong types.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "../control/GuiTestSupport.h"
#include "CodecProbe.h"
#include "OmtMock.h"
#include "omtprotocol.h"
#include "playlist.h"
#include "ui_uploadomt.h"
#include "uploadomt.h"
#include "uploadrender.h"

using namespace vesktest;

namespace {

struct OmtDialog : OmtDialogFixture {
    void SetUp() override {
        GuiApp();
        OmtDialogFixture::SetUp();
    }

    // Makes the dialog, answers its credential question, shows it and waits for the catalogue.
    std::unique_ptr<uploadOMT> Open(OmtMock& mock, const QJsonObject& s, const char* password = "s3cret") {
        settings->setValue("Upload/URL", mock.base());
        mock.script(s);
        auto d = std::make_unique<uploadOMT>();
        d->setIdleTimeout(3000);
        QObject::connect(
            d.get(), &uploadOMT::GetUploadCredentials, d.get(),
            [password](QString* user, QString* pw) {
                *user = "reporter";
                *pw = password;
            },
            Qt::DirectConnection);
        d->show();
        return d;
    }
    static bool CatalogueIn(uploadOMT& d) {
        return WaitFor([&] { return d.form()->replicators->topLevelItemCount() == 3; });
    }
    static QString Status(uploadOMT& d) { return d.form()->statustext->text(); }
    // Clicks Send and waits for the attempt to end.
    static QString Send(uploadOMT& d) {
        QTest::mouseClick(d.form()->Send, Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return d.state() == uploadOMT::kIdle; }, 120000));
        EXPECT_TRUE(d.form()->Send->isEnabled());
        return Status(d);
    }
    // The file a fresh render with the dialog's settings gives.
    static QByteArray RenderAgain(const std::string& path, int codec, int bitrate) {
        int count = 0;
        FileToPublish* files = UploadRender::LoadRecords(QString::fromStdString(path), &count);
        UploadRender render;
        UploadRender::Settings s;
        s.codec = codec;
        s.bitrate = bitrate;
        QByteArray out;
        if (render.Begin(files, count, s, "again") == UploadRender::kOk) {
            int rc;
            while ((rc = render.Next()) == 1) {
            }
            if (rc == 0 && render.Finish() == UploadRender::kOk) {
                QFile f(render.OutputPath());
                if (f.open(QIODevice::ReadOnly)) out = f.readAll();
            }
        }
        playlist::FreeItems(files, count);
        return out;
    }
    // Python's ElementTree reads the registration document back: name -> value.
    QJsonObject ReadBack(const QString& body) {
        const std::string file = dir.file("registration.xml");
        QFile f(QString::fromStdString(file));
        f.open(QIODevice::WriteOnly);
        f.write(body.toUtf8());
        f.close();
        std::string out;
        const std::string py =
            "import json,sys,xml.etree.ElementTree as "
            "E;ns='{urn:vesk-test:omt}';r=E.parse(sys.argv[1]).getroot();"
            "d={i.find(ns+'Name').text or '':i.find(ns+'Value').text or '' for i in "
            "r.iter(ns+'MetadataItem')};"
            "d['@tid']=r.find(ns+'TransactionId').text;d['@root']=r.tag;print(json.dumps(d))";
        EXPECT_EQ(runCommand("python3 -c \"" + py + "\" '" + file + "'", &out), 0) << out;
        std::string lint;
        EXPECT_EQ(
            runCommand("xmllint --noout --schema '" VESK_SOURCE_DIR "/tests/upload/omt_registration.xsd' '" +
                           file + "'",
                       &lint),
            0)
            << lint;
        return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
    }
};

// A recording and a play list, with hostile catalogue texts, arrive byte for byte as rendered,
// in 16384-byte chunks with the right headers, and are registered with every field.
TEST_F(OmtDialog, RecordingAndPlayListGoThroughEveryStep) {
    OmtMock mock;
    ASSERT_TRUE(mock.running());
    auto d = Open(mock, Catalogue());
    ASSERT_TRUE(CatalogueIn(*d)) << Status(*d).toStdString();
    EXPECT_EQ(d->loginId(), "L 1/&?");
    EXPECT_EQ(d->form()->tables->count(), 4);
    EXPECT_EQ(d->form()->tables->currentText(), "default");
    EXPECT_EQ(d->form()->language->count(), 2);
    // The login path is the 24-character identity; the login id travels as one segment.
    const auto logins = mock.requests("login");
    ASSERT_FALSE(logins.isEmpty());
    EXPECT_EQ(logins[0]["parts"].toArray()[0].toString(), d->deviceIdentity());
    EXPECT_EQ(d->deviceIdentity().size(), 24);
    EXPECT_EQ(logins[0]["headers"].toObject()["Authorization"].toString(),
              QString(OmtProtocol::BasicAuthorization("reporter", "s3cret")));
    const auto defs = mock.requests("definitions");
    ASSERT_EQ(defs.size(), 8);
    EXPECT_EQ(defs[0]["parts"].toArray()[1].toString(), "L 1/&?");
    EXPECT_EQ(defs[7]["query"].toString(), "field=ReplicationTargets&selektor=Zentral");

    struct Case {
        std::string file;
        int codecRow;
    } cases[] = {{wav, 2}, {dir.file("show.LPL"), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        mock.clearLog();
        d->init(QString::fromStdString(c.file));
        d->form()->codec->setCurrentIndex(c.codecRow);
        d->on_codec_activated(c.codecRow);
        d->form()->title->setText("A & B <c> \"d\" 'e'\x01");
        d->form()->source->setText("</Value><Injected/>");
        d->form()->replicators->topLevelItem(1)->setSelected(true);
        d->form()->replicators->topLevelItem(2)->setSelected(true);
        EXPECT_EQ(Send(*d), "Ready !");
        EXPECT_TRUE(d->uploadPath().isEmpty());

        const QByteArray sent = mock.uploaded("T1");
        const int codec = c.codecRow == 2 ? 10 : 0;
        EXPECT_EQ(Sha(sent), Sha(RenderAgain(c.file, codec, d->form()->bitrate->currentText().toInt())));
        const auto chunks = mock.requests("chunk");
        ASSERT_EQ(chunks.size(), (sent.size() + 16383) / 16384);
        qint64 offset = 0;
        for (int i = 0; i < chunks.size(); i++) {
            const QJsonObject h = chunks[i]["headers"].toObject();
            EXPECT_EQ(h["mbOffset"].toString().toLongLong(), offset);
            EXPECT_EQ(h["mbMode"].toString(), i == 0 ? "0" : "1");
            EXPECT_EQ(h["Content-Length"].toString().toLongLong(), chunks[i]["length"].toInt());
            EXPECT_EQ(h["Content-Type"].toString(), "application/octet-stream");
            EXPECT_EQ(chunks[i]["parts"].toArray()[2].toString(), "T1");
            offset += chunks[i]["length"].toInt();
        }
        EXPECT_EQ(offset, sent.size());

        const auto regs = mock.requests("registration");
        ASSERT_EQ(regs.size(), 1);
        const QString body = regs[0]["body"].toString();
        EXPECT_FALSE(body.contains('\n'));
        EXPECT_FALSE(body.startsWith("<?xml"));
        const QJsonObject fields = ReadBack(body);
        EXPECT_EQ(fields["@root"].toString(), "{urn:vesk-test:omt}UploadData");
        EXPECT_EQ(fields["@tid"].toString(), "T1");
        EXPECT_EQ(fields["Title"].toString(), "A & B <c> \"d\" 'e'");
        EXPECT_EQ(fields["Source"].toString(), "</Value><Injected/>");
        EXPECT_EQ(fields["Filename"].toString(), chunks[0]["headers"].toObject()["mbFilename"].toString());
        EXPECT_EQ(fields["Class"].toString(), "NEWS");
        EXPECT_EQ(fields["Replicator"].toString(), "Zentral");
        EXPECT_EQ(fields["ReplicationTargets"].toString(), "Pool Nord;Studio B;");
        EXPECT_EQ(fields["Table"].toString(), "default");
        EXPECT_EQ(fields["Language"].toString(), "de");
        const qint64 ms = c.codecRow == 2 ? 1500 : 4500;
        EXPECT_NEAR(fields["Duration"].toString().toLongLong(), ms, 1);
        EXPECT_TRUE(fields.contains("Author") && fields.contains("Id"));
    }
    // The history page lists what the service reports.
    QJsonObject s = Catalogue();
    s["history"] = QJsonArray{QJsonArray{"First <take>", "2026-12-01T10:00:00Z", "done"},
                              QJsonArray{"Second", "2026-12-02T11:30:00Z", "queued"}};
    mock.script(s);
    d->form()->tabWidgetOMT->setCurrentIndex(1);
    ASSERT_TRUE(WaitFor([&] { return d->form()->History->topLevelItemCount() == 2; }));
    EXPECT_EQ(d->form()->History->topLevelItem(0)->text(0), "First <take>");
    EXPECT_EQ(d->form()->History->topLevelItem(1)->text(3), "queued");
    EXPECT_FALSE(d->form()->History->topLevelItem(1)->text(1).isEmpty());
}

// Every failing step ends the attempt with its status, deletes the converted file and makes
// Send usable again; a redirect never passes as a stored chunk.
TEST_F(OmtDialog, FailuresEndWithTheirStatus) {
    OmtMock mock;
    ASSERT_TRUE(mock.running());
    auto d = Open(mock, Catalogue());
    ASSERT_TRUE(CatalogueIn(*d));
    d->init(QString::fromStdString(wav));
    const QString noTransaction = "Can not get transaction ID";
    struct Case {
        const char* name;
        QJsonObject extra;
        QString status;
    } cases[] = {
        {"transaction 500", {{"fail", QJsonObject{{"transaction", 500}}}}, noTransaction},
        {"transaction redirect", {{"redirect", QJsonArray{"transaction"}}}, noTransaction},
        {"transaction stalls", {{"stall", QJsonObject{{"transaction", 20}}}}, noTransaction},
        {"no transaction id",
         {{"raw", QJsonObject{{"transaction", "<T><Other>x</Other></T>"}}}},
         noTransaction},
        {"broken transaction xml",
         {{"raw", QJsonObject{{"transaction", "<T><TransactionId>x</T"}}}},
         noTransaction},
        {"chunk 500", {{"fail", QJsonObject{{"chunk", 500}}}}, "Error at upload:401, status:500"},
        {"chunk 404", {{"fail", QJsonObject{{"chunk", 404}}}}, "Error at upload:203, status:404"},
        {"second chunk 500", {{"failAtOffset", 16384}}, "Error at upload:401, status:500"},
        {"chunk redirect", {{"redirect", QJsonArray{"chunk"}}}, "Error at upload:399, status:302"},
        {"chunk dropped", {{"drop", QJsonArray{"chunk"}}}, "Error at upload:2, status:0"},
        {"chunk stalls", {{"stall", QJsonObject{{"chunk", 20}}}}, "Error at upload:5, status:0"},
        {"registration 500", {{"fail", QJsonObject{{"registration", 500}}}}, "Error at registering upload"},
        {"registration stalls",
         {{"stall", QJsonObject{{"registration", 20}}}},
         "Error at registering upload"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject s = Catalogue();
        for (auto it = c.extra.begin(); it != c.extra.end(); ++it) s[it.key()] = it.value();
        mock.script(s);
        mock.clearLog();
        EXPECT_EQ(Send(*d), c.status);
        EXPECT_TRUE(d->uploadPath().isEmpty());
        EXPECT_FALSE(d->form()->Stop->isEnabled());
        // A failed chunk is the last one: nothing is sent after it, nothing is registered. (Qt
        // itself sends a request once more when a kept-alive connection closes unanswered.)
        if (QString(c.name).contains("chunk")) {
            const int sent = mock.requests("chunk").size();
            if (QString(c.name).startsWith("second"))
                EXPECT_EQ(sent, 2);
            else if (QString(c.name).contains("dropped"))
                EXPECT_LE(sent, 2);
            else
                EXPECT_EQ(sent, 1);
            EXPECT_TRUE(mock.requests("registration").isEmpty());
        }
    }
}

// A render that cannot make its file says why, and no transaction is asked for.
TEST_F(OmtDialog, ARenderThatCannotMakeItsFileSaysWhy) {
    OmtMock mock;
    ASSERT_TRUE(mock.running());
    auto d = Open(mock, Catalogue());
    ASSERT_TRUE(CatalogueIn(*d));
    d->init(QString::fromStdString(wav));
    mock.clearLog();
    const QString gone = QString::fromStdString(dir.file("gone"));
    UploadRender::folderHook = [gone] { return gone; };
    EXPECT_EQ(Send(*d), "Can not create the file to transfer\nThe folder does not exist.");
    UploadRender::folderHook = nullptr;
    EXPECT_TRUE(mock.requests("transaction").isEmpty());
    EXPECT_TRUE(d->uploadPath().isEmpty());
}

// Send refuses at once without a file or a login; a wrong password or an absent service shows
// "Can not log in"; an address that is not http(s) is never asked.
TEST_F(OmtDialog, SendNeedsFileAndLogin) {
    OmtMock mock;
    ASSERT_TRUE(mock.running());
    auto d = Open(mock, Catalogue(), "wrong");
    ASSERT_TRUE(WaitFor([&] { return Status(*d) == "Can not log in"; }));
    QTest::mouseClick(d->form()->Send, Qt::LeftButton);
    EXPECT_EQ(Status(*d), "No file to send");
    d->init(QString::fromStdString(wav));
    QTest::mouseClick(d->form()->Send, Qt::LeftButton);
    EXPECT_EQ(Status(*d), "Not logged in");
    EXPECT_EQ(d->state(), uploadOMT::kIdle);
    EXPECT_TRUE(mock.requests("transaction").isEmpty());

    settings->setValue("Upload/URL", "file:///etc/");
    d->reLogIn();
    EXPECT_TRUE(WaitFor([&] { return Status(*d) == "Can not log in"; }));
}

// Stop in each state: during the conversion ("Stopped"), while the transaction is asked for
// (no upload starts), during the chunks (error 5), during the registration.
TEST_F(OmtDialog, StopInEachState) {
    OmtMock mock;
    ASSERT_TRUE(mock.running());
    auto d = Open(mock, Catalogue());
    ASSERT_TRUE(CatalogueIn(*d));
    d->setIdleTimeout(60000);
    // A long recording keeps the conversion busy long enough to be stopped.
    const std::string longWav = dir.file("long.wav");
    ASSERT_TRUE(writeWav16(longWav, sine16(48000, 2, 120.0, 440.0, -12.0), 48000, 2));
    d->init(QString::fromStdString(longWav));
    QTimer::singleShot(50, d.get(), [&] { d->on_Stop_clicked(); });
    EXPECT_EQ(Send(*d), "Stopped");
    EXPECT_TRUE(mock.requests("transaction").isEmpty());

    d->init(QString::fromStdString(wav));
    // Stop at once after Send, before the conversion begins.
    QTimer::singleShot(0, d.get(), [&] { d->on_Stop_clicked(); });
    EXPECT_EQ(Send(*d), "Stopped");

    struct Case {
        const char* step;
        int state;
        QString status;
    } cases[] = {{"transaction", uploadOMT::kPreparing, "Can not get transaction ID"},
                 {"chunk", uploadOMT::kUploading, "Error at upload:5, status:0"},
                 {"registration", uploadOMT::kRegistering, "Error at registering upload"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        QJsonObject s = Catalogue();
        s["stall"] = QJsonObject{{c.step, 30}};
        mock.script(s);
        mock.clearLog();
        QTest::mouseClick(d->form()->Send, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return !mock.requests(c.step).isEmpty() && d->state() == c.state; }));
        QTest::mouseClick(d->form()->Stop, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return d->state() == uploadOMT::kIdle; }));
        EXPECT_EQ(Status(*d), c.status);
        EXPECT_TRUE(d->uploadPath().isEmpty());
        EXPECT_TRUE(d->form()->Send->isEnabled());
        if (c.state == uploadOMT::kPreparing) {
            // No upload starts after a Stop during the transaction.
            QTest::qWait(500);
            EXPECT_TRUE(mock.requests("chunk").isEmpty());
        }
    }
}

// A self-signed certificate fails the login with the gathered TLS error lines.
TEST_F(OmtDialog, TlsErrorsShowOnLogin) {
    OmtMock mock(true);
    ASSERT_TRUE(mock.running());
    auto d = Open(mock, Catalogue());
    ASSERT_TRUE(WaitFor([&] { return Status(*d).startsWith("SSL certificate error:\n"); }))
        << Status(*d).toStdString();
    const QStringList lines = Status(*d).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(',')) << lines[1].toStdString();
    EXPECT_TRUE(d->loginId().isEmpty());
}

// The login is kept while it is valid for more than two hours.
TEST_F(OmtDialog, LoginIsKeptForTwoHours) {
    OmtMock mock;
    ASSERT_TRUE(mock.running());
    for (int hours : {3, 1}) {
        SCOPED_TRACE(hours);
        QJsonObject s = Catalogue();
        s["validUntil"] = QDateTime::currentDateTimeUtc().addSecs(hours * 3600).toString(Qt::ISODate);
        auto d = Open(mock, s);
        ASSERT_TRUE(CatalogueIn(*d));
        mock.clearLog();
        d->hide();
        d->show();
        if (hours == 1)
            EXPECT_TRUE(WaitFor([&] { return !mock.requests("login").isEmpty(); }));
        else {
            QTest::qWait(300);
            EXPECT_TRUE(mock.requests("login").isEmpty());
        }
        EXPECT_TRUE(WaitFor([&] { return QApplication::overrideCursor() == nullptr; }));
    }
}

// Hostile and wrong answers: a huge answer, a broken document and an answer without values
// leave the lists as they were and never crash.
TEST_F(OmtDialog, HostileAnswersAreRefused) {
    OmtMock mock;
    ASSERT_TRUE(mock.running());
    QJsonObject s = Catalogue();
    s["raw"] = QJsonObject{{"login", "<L><Id>A</Id><ValidUntil>2000</ValidUntil><Id>"}};
    auto d = Open(mock, s);
    ASSERT_TRUE(WaitFor([&] { return Status(*d) == "Can not log in"; }));
    EXPECT_TRUE(d->loginId().isEmpty());
    s["raw"] = QJsonObject{{"login", "<L><Id>" + QString(5 * 1024 * 1024, 'x') + "</Id></L>"}};
    mock.script(s);
    d->reLogIn();
    ASSERT_TRUE(
        WaitFor([&] { return Status(*d) == "Can not log in" && QApplication::overrideCursor() == nullptr; }));
    EXPECT_TRUE(d->loginId().isEmpty());
}

// The target rules: the network-wide replicator keeps only itself and the all-stations table;
// a pool row lists every table but that one; any other row only the bilateral table; no
// allowed table gives the warning box.
TEST_F(OmtDialog, TargetRules) {
    OmtMock mock;
    ASSERT_TRUE(mock.running());
    auto d = Open(mock, Catalogue());
    ASSERT_TRUE(CatalogueIn(*d));
    QTreeWidget* rep = d->form()->replicators;
    QTreeWidget* zt = d->form()->Zieltabelle;
    auto tablesShown = [&] {
        QStringList out;
        for (int i = 0; i < zt->topLevelItemCount(); i++)
            out << zt->topLevelItem(i)->text(0) + (zt->topLevelItem(i)->isSelected() ? "*" : "");
        return out;
    };
    rep->clearSelection();
    rep->topLevelItem(2)->setSelected(true);  // Studio B
    EXPECT_EQ(tablesShown(), QStringList{"Bilateral*"});
    rep->topLevelItem(1)->setSelected(true);  // Pool Nord
    EXPECT_EQ(tablesShown(), (QStringList{"default*", "Bilateral*", "Sport*"}));
    rep->topLevelItem(0)->setSelected(true);  // ARD-Netz
    EXPECT_EQ(tablesShown(), QStringList{"Alle Sender*"});
    EXPECT_EQ(rep->selectedItems().size(), 1);
    EXPECT_EQ(rep->selectionMode(), QAbstractItemView::SingleSelection);

    // Without the bilateral table among the tables: the warning box.
    settings->setValue("Upload/OMT/BilateralTable", "Missing");
    QString boxText;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxText = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(20);
    rep->setSelectionMode(QAbstractItemView::ExtendedSelection);
    rep->clearSelection();
    EXPECT_EQ(zt->topLevelItemCount(), 0);
    rep->topLevelItem(2)->setSelected(true);
    EXPECT_EQ(boxText, "No permission for this table.<br>Please contact support.");
}

// Provisioning: values of the wrong type become empty texts, an empty object changes nothing.
TEST_F(OmtDialog, ProvisioningWithWrongTypes) {
    OmtMock mock;
    ASSERT_TRUE(mock.running());
    auto d = Open(mock, Catalogue());
    ASSERT_TRUE(CatalogueIn(*d));
    mock.clearLog();
    d->updateWithJSON(QJsonObject());
    QTest::qWait(200);
    EXPECT_TRUE(mock.requests("login").isEmpty());
    d->updateWithJSON(QJsonObject{{"omt_informat", 12345},
                                  {"omt_src", "Reporter <b>x</b>"},
                                  {"omt_lang", QJsonArray{"en"}},
                                  {"omt_recordplace", QJsonValue()},
                                  {"omt_dst_rpl", "Pool Nord;"}});
    EXPECT_EQ(d->form()->informat->text(), "");
    EXPECT_EQ(d->form()->source->text(), "Reporter <b>x</b>");
    EXPECT_EQ(settings->value("Upload/replicatortargets").toString(), "Pool Nord;");
    EXPECT_EQ(settings->value("Upload/city").toString(), "");
    EXPECT_TRUE(WaitFor([&] { return !mock.requests("login").isEmpty(); }));
    ASSERT_TRUE(WaitFor([&] { return d->form()->replicators->selectedItems().size() == 1; }));
    EXPECT_EQ(d->form()->replicators->selectedItems()[0]->text(0), "Pool Nord");
}

// A new installation's first Send, the codec untouched, arrives in a codec this build has:
// AAC-LC, which ffprobe reads as such. AAC-HE is listed, disabled, with a tooltip.
TEST_F(OmtDialog, TheFirstSendOfANewInstallationArrivesInASendableCodec) {
    settings->remove("Upload/codec");
    settings->remove("Upload/bitrate");
    OmtMock mock;
    ASSERT_TRUE(mock.running());
    auto d = Open(mock, Catalogue());
    ASSERT_TRUE(CatalogueIn(*d)) << Status(*d).toStdString();
    d->init(QString::fromStdString(wav));
    QComboBox* codec = d->form()->codec;
    EXPECT_EQ(codec->currentText(), "AAC-LC");
    EXPECT_FALSE(d->form()->bwf->isVisible()) << "no broadcast wave header around AAC";
    auto* model = qobject_cast<QStandardItemModel*>(codec->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(codec->itemText(0), "AAC-HE");
    EXPECT_FALSE(model->item(0)->isEnabled());
    EXPECT_EQ(codec->itemData(0, Qt::ToolTipRole).toString(), "AAC-HE cannot be sent by this build");
    for (int row = 1; row < codec->count(); row++) EXPECT_TRUE(model->item(row)->isEnabled()) << row;
    EXPECT_EQ(Send(*d), "Ready !");
    const QByteArray sent = mock.uploaded("T1");
    EXPECT_EQ(ProbedCodec(sent, dir.file("sent.aac")), "aac,LC,48000");
    EXPECT_EQ(Sha(sent), Sha(RenderAgain(wav, 25, d->form()->bitrate->currentText().toInt())));
    d->hide();
    EXPECT_EQ(settings->value("Upload/codec").toInt(), 25);
}

// The form: AAC-HE hides BWF and the comment; Informat takes 8 characters; a stored bitrate
// the codec does not offer leaves the first offered one.
TEST_F(OmtDialog, CodecAndFields) {
    settings->setValue("Upload/bitrate", 12345);
    uploadOMT d;
    d.init(QString::fromStdString(wav));
    d.show();
    d.on_codec_activated(0);
    EXPECT_FALSE(d.form()->bwf->isVisible());
    EXPECT_FALSE(d.form()->description->isVisible());
    d.on_codec_activated(2);
    EXPECT_TRUE(d.form()->bwf->isVisible());
    EXPECT_FALSE(d.form()->bwf->isChecked());
    EXPECT_EQ(d.form()->bitrate->currentIndex(), 0);
    QTest::keyClicks(d.form()->informat, "ABCDEFGHIJK");
    EXPECT_EQ(d.form()->informat->text(), "ABCDEFGH");
    d.hide();
    EXPECT_EQ(settings->value("Upload/informat").toString(), "ABCDEFGH");
    EXPECT_EQ(settings->value("Upload/codec").toInt(), 10);
    EXPECT_EQ(d.form()->statustext->textFormat(), Qt::PlainText);
}

}  // namespace
