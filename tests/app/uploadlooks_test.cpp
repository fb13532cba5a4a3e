// The upload dialogs in the states the window test of every window does not reach, in the dark
// look, the light look and German: the FTP dialog while a transfer runs (to vsftpd on 127.0.0.1,
// slowed so that it lasts) and after Stop, and the OMT dialog with its description box shown. No
// shown text is cut, texts read, and a long file name shows its beginning. Each state is saved
// as a PNG under <build>/screenshots/looks for people to look at.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "AppTestSupport.h"
// The shell tests' helpers print texts already.
#define VESK_PRINTS_QSTRING
#include "../upload/UploadPeers.h"
#include "WindowContrast.h"
#include "WindowFit.h"
#include "options.h"
#include "upload.h"
#include "uploadomt.h"

using namespace vesktest;

namespace {

const char kClip[] = "Morning Show Oslo Live_(001) with the long interview.wav";

struct Look {
    const char* name;
    int mode;  // "Options/ThemeStyle": 0 light, 1 dark
    QLocale::Language language;
};

const Look kLooks[] = {
    {"dark", 1, QLocale::English},
    {"light", 0, QLocale::English},
    {"german-dark", 1, QLocale::German},
    {"german-light", 0, QLocale::German},
};

struct UploadLooks : WindowTest {
    QStringList faults;

    void SetUp() override {
        WindowTest::SetUp();
        if (!EnsureUploadUser()) GTEST_SKIP() << "needs root to make the test user";
    }
    MainWindow* Start(const Look& look, int port, const std::string& folder) {
        QSettings s;
        s.setValue("Options/ThemeStyle", look.mode);
        s.setValue("Options/LanguageSet", static_cast<int>(look.language));
        s.setValue("Upload/FTP/On", true);
        s.setValue("Upload/FTP/URL", QStringLiteral("127.0.0.1:%1").arg(port));
        s.setValue("Upload/FTP/Directory", QString::fromStdString(folder));
        s.sync();
        MainWindow* w = Make();
        // The cipher is keyed by the installation, which the main window sets up.
        inisettings->setValue("Upload/FTP/User", Options::encrypt(QString::fromLatin1(kUploadUser)));
        inisettings->setValue("Upload/FTP/Password", Options::encrypt(QString::fromLatin1(kUploadPassword)));
        return w;
    }
    // Checks the window as it is now and saves its picture.
    void Inspect(const Look& look, const QString& name, QWidget* window) {
        QCoreApplication::processEvents();
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString place = QStringLiteral("%1/%2").arg(QLatin1String(look.name), name);
        WindowFit fit(place);
        fit.Check(window);
        faults << fit.faults;
        WindowContrast contrast(place);
        contrast.Check(window);
        faults << contrast.faults;
        const QString shots = QStringLiteral(VESK_BINARY_DIR "/screenshots/looks");
        QDir().mkpath(shots);
        window->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, QLatin1String(look.name), name));
    }
    // A field too narrow for its name shows the name's beginning, where people read it from: a
    // line edit scrolls to keep its cursor in view.
    void ExpectBeginningShown(const Look& look, QLineEdit* field) {
        if (field->cursorPosition() != 0)
            faults << QStringLiteral("%1: %2 \"%3\" shows its end, not its beginning")
                          .arg(QLatin1String(look.name), field->objectName(), field->text());
    }
    TempDir clips;
};

TEST_F(UploadLooks, FtpDialogWhileSendingAndAfterStopInEveryLook) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        Vsftpd server;
        ASSERT_TRUE(server.start(150000));
        UserFolder folder(std::string("looks-") + look.name + "-" + std::to_string(getpid()));
        const QString clip = QString::fromStdString(clips.file(kClip));
        // Ten seconds of stereo as WAVE: 1.9 MB, over ten seconds at the server's pace.
        const std::string make = "sox -n -r 48000 -c 2 -b 16 '" + clip.toStdString() + "' synth 10 sine 500";
        ASSERT_EQ(runCommand(make), 0) << make;
        MainWindow* w = Start(look, server.port(), folder.relative());
        w->OpenFTP(clip, 1);
        ASSERT_TRUE(WaitFor([w] { return w->upload != nullptr && w->upload->isVisible(); }));
        Upload* d = w->upload;
        auto* codec = d->findChild<QComboBox*>(QStringLiteral("codec"));
        auto* send = d->findChild<QPushButton*>(QStringLiteral("Send"));
        auto* stop = d->findChild<QPushButton*>(QStringLiteral("Stop"));
        auto* bar = d->findChild<QProgressBar*>(QStringLiteral("progressBar"));
        auto* status = d->findChild<QLabel*>(QStringLiteral("statustext"));
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(codec && send && stop && bar && status && name);
        ExpectBeginningShown(look, name);
        codec->setCurrentIndex(codec->findText(QStringLiteral("WAVE")));
        d->on_codec_activated(codec->currentIndex());
        ASSERT_TRUE(send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return d->transferRunning() && bar->value() > 0; }, 60000))
            << status->text().toStdString();
        Inspect(look, QStringLiteral("upload-ftp-sending"), d);
        ExpectBeginningShown(look, name);
        QTest::mouseClick(stop, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return !d->transferRunning(); }, 30000));
        Inspect(look, QStringLiteral("upload-ftp-stopped"), d);
        ExpectBeginningShown(look, name);
        d->close();

        w->OpenOMT(clip, 1);
        ASSERT_TRUE(WaitFor([w] { return w->omtUpload != nullptr && w->omtUpload->isVisible(); }));
        auto* omtCodec = w->omtUpload->findChild<QComboBox*>(QStringLiteral("codec"));
        auto* bwf = w->omtUpload->findChild<QCheckBox*>(QStringLiteral("bwf"));
        auto* description = w->omtUpload->findChild<QPlainTextEdit*>(QStringLiteral("description"));
        ASSERT_TRUE(omtCodec && bwf && description);
        omtCodec->setCurrentIndex(omtCodec->findText(QStringLiteral("MP2")));
        w->omtUpload->on_codec_activated(omtCodec->currentIndex());
        bwf->setChecked(true);
        description->setPlainText(QStringLiteral("Interview with the mayor, second part"));
        EXPECT_TRUE(WaitFor([description] { return description->isVisible(); }));
        Inspect(look, QStringLiteral("upload-omt-description"), w->omtUpload);
        w->omtUpload->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
}

}  // namespace
