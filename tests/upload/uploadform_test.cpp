// The form of the dialog "FTP" without any server: codec, bitrate and BWF choices, the server
// list, when Send is offered, and what is kept in the settings.
#include <gtest/gtest.h>

#include "../control/GuiTestSupport.h"
#include "UploadDialogFixture.h"
#include "ui_uploaddira.h"
#include "ui_uploadomt.h"
#include "uploaddira.h"
#include "uploadomt.h"

using namespace vesktest;

namespace {

// Drives the upload dialogs through their widgets and slots, then reads back what the forms show
// and what the settings hold. Setting a combo box from code does not emit its activated signal, so
// the tests follow setCurrentIndex() with a direct call of the matching slot. The fixture provides
// the stereo recording, a folder with a mono play list, the settings and SetServer(). Where a test
// expects stored values in the form, it writes them before it builds the dialog. Items() flattens
// a combo box into a list so that its ends and size can be compared.
QStringList Items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); i++) out << box->itemText(i);
    return out;
}

TEST_F(UploadDialog, CodecChoiceSetsBitratesAndBwf) {
    Upload d;
    // isVisible() is true only while the window itself is shown, so without this call the checks
    // on the description would fail for MP2 and prove nothing for the other rows.
    d.show();
    d.init(QString::fromStdString(wav));  // stereo
    // A count of -1 compares just the ends of the list; row 2 asks for exactly one rate, which is
    // then both first and last.
    struct Case {
        int row;
        bool bwfEnabled;
        QString first, last;
        int count;
    } cases[] = {
        {0, false, "12000", "128000", -1},
        {1, true, "112000", "384000", -1},
        {2, false, "1536000", "1536000", 1},
        {3, false, "96000", "384000", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Enabled and checked anew for each row, so that a cleared box must come from the slot and
        // not from the row before.
        d.form()->bwf->setEnabled(true);
        d.form()->bwf->setChecked(true);
        d.form()->codec->setCurrentIndex(c.row);
        d.on_codec_activated(c.row);
        EXPECT_EQ(d.form()->bwf->isEnabled(), c.bwfEnabled);
        if (!c.bwfEnabled) {
            EXPECT_FALSE(d.form()->bwf->isChecked());
            EXPECT_FALSE(d.form()->description->isVisible());
        } else {
            EXPECT_TRUE(d.form()->description->isVisible()) << "MP2 keeps the check as it was";
        }
        const QStringList rates = Items(d.form()->bitrate);
        // Ends the test on an empty list, because first() and last() need at least one element.
        ASSERT_FALSE(rates.isEmpty());
        EXPECT_EQ(rates.first(), c.first);
        EXPECT_EQ(rates.last(), c.last);
        if (c.count > 0) EXPECT_EQ(rates.size(), c.count);
    }
    // The stored bitrate is selected where the list has it.
    d.form()->codec->setCurrentIndex(0);
    d.on_codec_activated(0);
    EXPECT_EQ(d.form()->bitrate->currentText(), "64000");
    // A mono play list offers the mono MP2 rates.
    d.init(QString::fromStdString(dir.file("show.lpl")));
    d.form()->codec->setCurrentIndex(1);
    d.on_codec_activated(1);
    EXPECT_EQ(Items(d.form()->bitrate).first(), "40000");
    EXPECT_EQ(Items(d.form()->bitrate).last(), "192000");
    // Row 0 was chosen just before and leaves the box unchecked. Together with the loop, where a
    // checked box stays checked, this shows that row 1 does not touch the check in either
    // direction.
    EXPECT_FALSE(d.form()->bwf->isChecked()) << "MP2 enables the box without checking it";
}

// The three upload dialogs offer the same AAC-LC rates for the same material and start a new
// installation on the same one: 64000 bit/s where the channels allow it, else the lowest rate
// AAC-LC has for stereo.
TEST_F(UploadDialog, TheUploadDialogsAgreeOnAacLcRates) {
    // The stereo list begins at 96000, so 64000 is not in it and 96000 is chosen; the other two
    // lists begin at 56000 and do contain 64000.
    struct Case {
        const char* what;
        std::string path;
        QString first, chosen;
    } cases[] = {
        {"stereo recording", wav, "96000", "96000"},
        {"mono play list", dir.file("show.lpl"), "56000", "64000"},
        {"no file", "", "56000", "64000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = QString::fromStdString(c.path);
        Upload ftp;
        uploadOMT omt;
        uploadDIRA dira;
        ftp.init(path);
        omt.init(path);
        dira.init(path);
        // Puts the three dialog classes behind one shape. The lambdas hold references to the
        // dialogs, which live until the end of the same loop pass.
        const struct {
            const char* name;
            QComboBox* codec;
            QComboBox* bitrate;
            std::function<void(int)> choose;
        } dialogs[] = {
            {"FTP", ftp.form()->codec, ftp.form()->bitrate, [&](int row) { ftp.on_codec_activated(row); }},
            {"OMT", omt.form()->codec, omt.form()->bitrate, [&](int row) { omt.on_codec_activated(row); }},
            {"Daveve", dira.form()->codec, dira.form()->bitrate,
             [&](int row) { dira.on_codec_activated(row); }},
        };
        for (const auto& d : dialogs) {
            SCOPED_TRACE(d.name);
            // Looked up by text, so the dialogs need not have the codec on the same row;
            // findText() gives -1 if it is missing, which the next check catches.
            const int row = d.codec->findText("AAC-LC");
            ASSERT_GE(row, 0);
            d.codec->setCurrentIndex(row);
            d.choose(row);
            // value(0) gives an empty string for an empty list, so that case is a failed
            // comparison and not a crash.
            EXPECT_EQ(Items(d.bitrate).value(0), c.first);
            EXPECT_EQ(d.bitrate->currentText(), c.chosen);
        }
    }
}

// A file handed in after an upload starts with an empty status line and bar; the same file
// handed in again keeps what its upload said.
TEST_F(UploadDialog, AnotherFileDoesNotShowTheStatusOfTheLastOne) {
    SetServer("127.0.0.1:9", "");
    Upload d;
    d.show();
    d.init(QString::fromStdString(wav));
    QTest::mouseClick(d.form()->Send, Qt::LeftButton);
    // Waits for both conditions because busyState() is 1 during conversion, when a transfer need
    // not be running yet.
    ASSERT_TRUE(WaitUntil([&] { return !d.transferRunning() && d.busyState() == 0; }, 60000));
    const QString failed = d.form()->statustext->text();
    // With an empty text here, the later comparisons could not tell a kept status from a cleared
    // one.
    ASSERT_FALSE(failed.isEmpty());
    d.hide();
    d.init(QString::fromStdString(wav));
    d.show();
    EXPECT_EQ(d.form()->statustext->text(), failed);
    d.hide();
    d.init(QString::fromStdString(dir.file("show.lpl")));
    d.show();
    EXPECT_EQ(d.form()->statustext->text(), "");
    EXPECT_EQ(d.form()->progressBar->value(), 0);
}

TEST_F(UploadDialog, ServerListAndSendFollowTheSettings) {
    SetServer("", "");
    {
        Upload d;
        d.show();
        EXPECT_FALSE(d.form()->server->isVisible());
        EXPECT_FALSE(d.form()->server_label->isVisible());
        d.init(QString::fromStdString(wav));
        EXPECT_EQ(d.form()->filename->text(), "take one");
        EXPECT_FALSE(d.form()->Send->isEnabled()) << "no server address";
    }
    SetServer("ftp.example.org", "in");
    // Two stored entries give three rows, since the address from SetServer() comes first as
    // "Default". Row 2 is therefore Server1.
    settings->setValue("Upload/FTP/NrServers", 2);
    settings->setValue("Upload/FTP/Server0", "Archive,sftp://archive:2222,box,,");
    // Has no comma and so no address field: it is still listed by its name, but cannot be sent to.
    settings->setValue("Upload/FTP/Server1", "Broken");
    Upload d;
    d.show();
    EXPECT_TRUE(d.form()->server->isVisible());
    EXPECT_EQ(Items(d.form()->server), QStringList({"Default", "Archive", "Broken"}));
    EXPECT_EQ(d.form()->server->itemData(0).toString(), "Default,ftp.example.org,in,,");
    EXPECT_FALSE(d.form()->Send->isEnabled()) << "no file yet";
    d.init(QString::fromStdString(wav));
    EXPECT_TRUE(d.form()->Send->isEnabled());
    d.form()->server->setCurrentIndex(2);
    d.on_server_activated(2);
    EXPECT_FALSE(d.form()->Send->isEnabled()) << "an entry without an address";
    d.form()->server->setCurrentIndex(1);
    d.on_server_activated(1);
    EXPECT_TRUE(d.form()->Send->isEnabled());
    d.form()->filename->clear();
    // Has Send judged again after the name was cleared. Row 1 has an address and a file is loaded,
    // which leaves the empty name as the reason.
    d.on_server_activated(1);
    EXPECT_FALSE(d.form()->Send->isEnabled()) << "no file name";
    d.init("");
    EXPECT_TRUE(d.form()->filename->text().isEmpty());
    EXPECT_FALSE(d.form()->Send->isEnabled());
}

// The first dialog lives in its own block, so it is hidden and destroyed before the settings are
// read and a second dialog is built from them.
TEST_F(UploadDialog, FieldsAreKeptAcrossDialogs) {
    {
        Upload d;
        d.show();
        d.init(QString::fromStdString(wav));
        d.form()->codec->setCurrentIndex(1);
        d.on_codec_activated(1);
        d.form()->bitrate->setCurrentText("256000");
        d.on_bitrate_activated("256000");
        d.form()->bwf->setChecked(true);
        d.form()->description->setPlainText("Interview <b>not bold</b>");
        d.form()->filename->setText("kept name");
        d.hide();
        EXPECT_EQ(d.windowTitle(), "FTP");
        d.retranslate();
        EXPECT_EQ(d.windowTitle(), "FTP") << "not the form's placeholder title";
    }
    // The stored codec is not the row number: row 1 is kept as 0, and the second dialog turns that
    // 0 back into row 1.
    EXPECT_EQ(settings->value("Upload/FTP/codec").toInt(), 0);
    EXPECT_EQ(settings->value("Upload/FTP/bitrate").toInt(), 256000);
    EXPECT_TRUE(settings->value("Upload/FTP/BWF").toBool());
    EXPECT_EQ(settings->value("Upload/FTP/filename").toString(), "kept name");
    EXPECT_TRUE(settings->contains("Geometry/FTP"));
    EXPECT_TRUE(settings->contains("Upload/FTP/Department"));
    Upload again;
    again.show();
    EXPECT_EQ(again.form()->codec->currentIndex(), 1);
    // Without a file the mono rates are offered; the stored stereo rate comes back with a
    // stereo file.
    EXPECT_EQ(again.form()->bitrate->currentText(), "40000");
    EXPECT_EQ(again.form()->filename->text(), "kept name");
    again.init(QString::fromStdString(wav));
    // Showing 40000 while there was no file must not have replaced the stored 256000.
    EXPECT_EQ(again.form()->bitrate->currentText(), "256000");
    EXPECT_TRUE(again.form()->bwf->isChecked());
    EXPECT_TRUE(again.form()->description->isVisible());
    // The tags have to come back as typed characters; read as HTML, the text would return as
    // "Interview not bold".
    EXPECT_EQ(again.form()->description->toPlainText(), "Interview <b>not bold</b>");
    EXPECT_EQ(again.form()->filename->text(), "take one") << "a new file brings its own name";
    EXPECT_FALSE(again.form()->Stop->isEnabled());
    // A QLabel left on its default format may render text that looks like markup, so the status is
    // pinned to plain text.
    EXPECT_EQ(again.form()->statustext->textFormat(), Qt::PlainText);
}

}  // namespace
