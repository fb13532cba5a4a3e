// Every window a user can open from the menus, in the dark look, the light look and in German in
// the dark look, on the offscreen platform: no shown text is cut, every picture button has its
// picture at its size, and the live screen's buttons keep their places and sizes when the look
// changes. Each window is also saved as a PNG under <build>/screenshots/looks for people to look at.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QWheelEvent>
#include <functional>
#include <map>

#include "AppTestSupport.h"
// The shell tests' helpers print texts already.
#define VESK_PRINTS_QSTRING
#include "../control/OnAirSupport.h"
#include "../upload/UploadPeers.h"
#include "ShownToolTip.h"
#include "WindowContrast.h"
#include "WindowEdges.h"
#include "WindowFit.h"
#include "WithoutFileOverride.h"
#include "about.h"
#include "addstation.h"
#include "asktocall.h"
#include "chooseaudioio.h"
#include "choosename.h"
#include "choosestation.h"
#include "chooseurl.h"
#include "clivelib.h"
#include "edit.h"
#include "elidingbutton.h"
#include "envelope.h"
#include "handedargument.h"
#include "importfile.h"
#include "keycommands.h"
#include "levelmeter.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "options.h"
#include "phonebook.h"
#include "player.h"
#include "playeritem.h"
#include "programwide.h"
#include "settingsstore.h"
#include "swupdate.h"
#include "ui_edit.h"
#include "ui_importfile.h"
#include "ui_livewindow.h"
#include "ui_mainwindow.h"
#include "ui_options.h"
#include "ui_playeritem.h"
#include "upload.h"
#include "uploaddira.h"
#include "uploadomt.h"

using namespace vesktest;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}
QT_END_NAMESPACE

namespace {

// Names as long as people give them: they must be elided, never cut.
const char kStation[] = "Studio Barcelona Outside Broadcast Van Two";
const char kClip[] = "Morning Show Oslo Live_(001) with the long interview.wav";
// A station stored with a codec this build cannot send.
const char kStoredHe[] = "Studio Hamburg HE";

// The font a run must find for "Arial", its name without blanks ("NimbusSans"): the test is
// registered once per font, each with a fontconfig file of that font's own named after it
// (<build>/fontconfig/NimbusSans.conf). Empty when run by hand with the desktop's fonts.
QString FontUnderTest() {
    const QFileInfo file(QString::fromLocal8Bit(qgetenv("FONTCONFIG_FILE")));
    if (file.absolutePath() != QDir(QStringLiteral(VESK_BINARY_DIR "/fontconfig")).absolutePath()) return {};
    return file.completeBaseName();
}

// Where the pictures of the windows go: one folder per font under test.
QString Shots() {
    const QString font = FontUnderTest();
    return QStringLiteral(VESK_BINARY_DIR "/screenshots/looks") + (font.isEmpty() ? QString() : "/" + font);
}
// With the three stations above, 47 in the phonebook.
const int kReporters = 44;

// The share of a check box's or radio button's indicator that changes clearly (by more than 100
// of 255 grey levels) between checked and unchecked: how well its mark stands out.
double MarkContrast(QAbstractButton* button) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect r = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, button);
    if (r.width() < 2 || r.height() < 2) return 0;
    const QSignalBlocker quiet(button);
    const bool exclusive = button->autoExclusive();
    const bool was = button->isChecked();
    button->setAutoExclusive(false);
    button->setChecked(true);
    const QImage on = button->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    button->setChecked(false);
    const QImage off = button->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    button->setChecked(was);
    button->setAutoExclusive(exclusive);
    int changed = 0;
    for (int y = 0; y < on.height(); y++)
        for (int x = 0; x < on.width(); x++)
            if (std::abs(qGray(on.pixel(x, y)) - qGray(off.pixel(x, y))) > 100) changed++;
    return static_cast<double>(changed) / (on.width() * on.height());
}

// Opens the row menu as the row's menu button does and counts the pixels of `entry` that change
// clearly (by more than 100 of 255 grey levels) when it is unchecked: how its check shows. 0 when
// the menu opens with another entry checked.
int CheckMarkShown(playerWidget* row, QAction* entry) {
    int changed = 0;
    QTimer::singleShot(0, [&] {
        QMenu* menu = playerWidget::itemMenu;
        const QRect item = menu->actionGeometry(entry);
        if (entry->isChecked()) {
            const QImage on = menu->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
            entry->setChecked(false);
            const QImage off = menu->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
            entry->setChecked(true);
            for (int y = 0; y < on.height(); y++)
                for (int x = 0; x < on.width(); x++)
                    if (std::abs(qGray(on.pixel(x, y)) - qGray(off.pixel(x, y))) > 100) changed++;
        }
        menu->hide();
    });
    row->on_menuButton();
    return changed;
}

// The message box of that name the window shows now (one closed just now may still exist).
QMessageBox* Shown(QWidget* window, const char* name) {
    for (QMessageBox* box : window->findChildren<QMessageBox*>(QLatin1String(name)))
        if (box->isVisible()) return box;
    return nullptr;
}

struct Look {
    const char* name;
    int mode;  // "Options/ThemeStyle": 0 light, 1 dark
    QLocale::Language language;
};

struct Looks : WindowTest {
    QString folder;  // the recording folder with the clips
    QString clip;
    QStringList faults;
    int scrollBarsMeasured = 0;
    int picturesMeasured = 0;

    void SetUp() override {
        WindowTest::SetUp();
        // A run for a font proves nothing in another: its fontconfig file must give that font.
        const QString font = FontUnderTest();
        if (!font.isEmpty()) {
            const QString family = QFontInfo(QFont(QStringLiteral("Arial"))).family();
            const QString found = family.section(QStringLiteral(" ["), 0, 0).remove(QLatin1Char(' '));
            ASSERT_EQ(found.toStdString(), font.toStdString())
                << "\"Arial\" is drawn in " << family.toStdString()
                << ": is the font's package installed (scripts/deps.sh test)?";
        }
        folder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + "/looks");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        clip = Clip(QLatin1String(kClip));
        Clip(QStringLiteral("bed.wav"));
        Clip(QStringLiteral("sting.wav"));
        QByteArray book =
            QByteArray("profile,Server,Protocol,Encoder\r\nEcho test,127.0.0.1:5042,rtp,G722\r\n") +
            kStation + ",127.0.0.1:5004,rtp,G722\r\n" + kStoredHe + ",127.0.0.1:5016,rtp,AAC-HE\r\n";
        // A phonebook as people keep them, far more stations than the chooser shows at once: its
        // list scrolls, and the stations used lately show when.
        for (int i = 1; i <= kReporters; i++)
            book += QStringLiteral("Reporter %1,127.0.0.1:%2,rtp,G722\r\n").arg(i).arg(5100 + 2 * i).toUtf8();
        WriteLocalPhonebook(book.constData());
        QSettings s;
        const QDateTime used(QDate(2026, 12, 28), QTime(23, 58));
        for (const QString& name : {QStringLiteral("Echo test"), QStringLiteral("Reporter 3"),
                                    QStringLiteral("Reporter 12"), QString::fromLatin1(kStation)})
            s.setValue("LastUsed/" + name, QLocale().toString(used, QLocale::ShortFormat));
        s.setValue("Options/DefaultRecordingFolder", folder);
        s.setValue("Stations/laststation", kStation);
        s.setValue("Stations/lastphonebook", "local.csv");
        s.setValue("Files/Record", "Recording_Morning_Show");
        s.setValue("Files/Play", clip);
        // A newer version was found earlier: the update dialog opens at start.
        s.setValue("Update check/lastversion", "9.0.0");
        s.setValue("Update check/lastdownload", "https://www.example.org/vesk");
        s.setValue("Update check/lasthistory", "9.0.0 Many fixes\n8.9.0 More fixes");
    }
    QString Clip(const QString& name) {
        const QString path = folder + QLatin1Char('/') + name;
        const std::string cmd = "sox -n -r 48000 -c 2 -b 16 '" + path.toStdString() + "' synth 0.3 sine 500";
        EXPECT_EQ(runCommand(cmd), 0) << cmd;
        return path;
    }
    MainWindow* Start(const Look& look) {
        QSettings s;
        s.setValue("Options/ThemeStyle", look.mode);
        s.setValue("Options/LanguageSet", static_cast<int>(look.language));
        s.sync();
        MainWindow* w = Make();
        EXPECT_TRUE(WaitFor([w] { return w->liveWindow != nullptr && w->liveWindow->isVisible(); }));
        return w;
    }
    // Lets a window lay itself out, then checks it and saves its picture.
    void Inspect(const Look& look, const QString& name, QWidget* window) {
        ASSERT_NE(window, nullptr) << name.toStdString();
        EXPECT_TRUE(WaitFor([window] { return window->isVisible(); })) << name.toStdString();
        QTest::qWait(50);
        QCoreApplication::processEvents();
        // An answer that came in just now (such as a failed request filling a status line) has
        // asked for a new layout that has not run yet; it runs before the window is measured, as
        // it would before a person saw it.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString place = QStringLiteral("%1/%2").arg(QLatin1String(look.name), name);
        WindowFit fit(place);
        fit.Check(window);
        faults << fit.faults;
        WindowContrast contrast(place);
        contrast.Check(window);
        faults << contrast.faults;
        scrollBarsMeasured += contrast.scrollBarsMeasured;
        picturesMeasured += contrast.picturesMeasured;
        WindowEdges edges(place);
        edges.Check(window);
        faults << edges.faults;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || b->window() != window) continue;
            if (qobject_cast<QCheckBox*>(b) == nullptr && qobject_cast<QRadioButton*>(b) == nullptr) continue;
            const double contrast = MarkContrast(b);
            if (contrast < 0.08)
                faults << QStringLiteral(
                              "%1: %2 \"%3\": its mark is hard to see (%4 % of the indicator changes)")
                              .arg(place, b->objectName(), b->text())
                              .arg(contrast * 100, 0, 'f', 1);
        }
        const QString shots = Shots();
        QDir().mkpath(shots);
        window->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, QLatin1String(look.name), name));
    }
    // Runs a modal dialog's opener; the dialog is inspected and closed from the event loop.
    void InspectModal(const Look& look, const QString& name, const std::function<void()>& open) {
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            poll.stop();
            seen = true;
            Inspect(look, name, modal);
            modal->close();
        });
        poll.start();
        open();
        // A box asked for from a timer (after the press that asked for it) opens a moment later.
        if (!seen) WaitFor([&seen] { return seen; });
        EXPECT_TRUE(seen) << name.toStdString() << " did not open";
    }
    // Each line of the live screen's display is as high as a line of the display's font (the
    // counters' font, in which a name short enough is drawn too), not a pixel less.
    void CheckDisplayLines(const Look& look, LiveWindow* live) {
        auto* ui = live->form();
        const int line = ui->playcounter->fontMetrics().height();
        for (QAbstractButton* b :
             {static_cast<QAbstractButton*>(ui->Station), static_cast<QAbstractButton*>(ui->RecordFile),
              static_cast<QAbstractButton*>(ui->PlayFile)}) {
            const int has = ContentsOf(b).height();
            if (has < line)
                faults << QStringLiteral("%1/live-screen: %2 is %3 pixels high, a line of its font %4")
                              .arg(QLatin1String(look.name), b->objectName())
                              .arg(has)
                              .arg(line);
        }
    }
    void OpenEveryWindow(const Look& look) {
        MainWindow* w = Start(look);
        CheckValueBubbles(look, w->liveWindow);
        // A fader moved a moment ago shows its value above the knob; lowered, its longest value.
        QSlider* mic = w->liveWindow->form()->MicLevel;
        mic->setValue(mic->minimum() + 1);
        mic->setValue(mic->minimum());
        EXPECT_TRUE(w->liveWindow->form()->labelMicDB->isVisible());
        EXPECT_EQ(w->liveWindow->form()->labelMicDB->text(), "-20 dB");
        Inspect(look, "live-screen", w);
        CheckMeterScale(look, w->liveWindow);
        CheckDisplayLines(look, w->liveWindow);
        // Names too long for the display are drawn ending in "…" and show whole in their tool tips.
        for (ElidingButton* line : {w->liveWindow->form()->Station, w->liveWindow->form()->PlayFile}) {
            EXPECT_TRUE(line->shownText().endsWith(QChar(0x2026))) << line->shownText().toStdString();
            EXPECT_TRUE(line->toolTipText() == QLatin1String(kStation) ||
                        QLatin1String(kClip).startsWith(line->toolTipText()))
                << line->toolTipText().toStdString();
        }
        Inspect(look, "update", w->swUpdate);
        w->swUpdate->close();

        w->ui->actionSelect_a_station->trigger();
        Inspect(look, "chooser", w->chooseStation);
        w->chooseStation->close();

        w->ui->actionAdd_Station->trigger();
        ASSERT_NE(w->addStation, nullptr);
        // SIP with MP2 at 128000 bit/s: the frames list's texts (a six-digit Rb) are longer than
        // those of the station the editor first opened with.
        auto* frames = w->addStation->findChild<QComboBox*>(QStringLiteral("frames"));
        ASSERT_NE(frames, nullptr);
        auto pick = [w](const char* name, const QString& text) {
            auto* box = w->addStation->findChild<QComboBox*>(QLatin1String(name));
            ASSERT_NE(box, nullptr);
            const int at = box->findText(text);
            ASSERT_GE(at, 0) << name << " has no " << text.toStdString();
            box->setCurrentIndex(at);
        };
        pick("Protocol", "SIP");
        pick("Format", "MP2");
        pick("Samplerate", "48000");
        pick("Bitrate", "128000");
        EXPECT_TRUE(frames->isVisibleTo(w->addStation));
        frames->setCurrentIndex(0);
        EXPECT_EQ(frames->currentText().toStdString(), "1 Rb=143744 p/s=41");
        Inspect(look, "station-editor", w->addStation);
        w->addStation->close();

        w->ui->actionFrom_internet->trigger();
        Inspect(look, "url", w->chooseUrl);
        w->chooseUrl->close();

        w->ui->actionOptions->trigger();
        ASSERT_NE(w->options, nullptr);
        for (QTabWidget* tabs : w->options->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            for (int i = 0; i < tabs->count(); i++) {
                if (!tabs->isTabVisible(i)) continue;
                tabs->setCurrentIndex(i);
                Inspect(look, QStringLiteral("settings-%1").arg(i), w->options);
            }
        }
        w->options->close();

        w->ui->actionSelect_audio_I_O->trigger();
        // The device lists are filled a moment after the dialog appears.
        QTest::qWait(800);
        Inspect(look, "audio-devices", w->chooseAudioIO);
        w->chooseAudioIO->close();

        w->ui->actionAbout->trigger();
        Inspect(look, "about", w->aboutBox);
        w->aboutBox->close();

        w->ui->actionSound_file_Player->trigger();
        ASSERT_NE(w->player, nullptr);
        EXPECT_TRUE(WaitFor([w] { return w->player->isVisible(); }));
        Inspect(look, "player", w->player);
        CheckRowsDrawTheirNameOnce(look, w->player);
        w->player->close();

        w->ui->actionAudio_Editor->trigger();
        Inspect(look, "editor", w->editor);
        w->ui->actionChoose_file_for_recording->trigger();
        Inspect(look, "name", w->chooseName);
        w->chooseName->close();
        InspectModal(look, "import", [w, this] { w->importFile(folder + "/bed.wav"); });

        w->ShowFTP();
        Inspect(look, "upload-ftp", w->upload);
        w->upload->close();
        w->OpenOMT(clip, 1);
        Inspect(look, "upload-omt", w->omtUpload);
        w->omtUpload->close();
        w->OpenDIRA(clip, 1);
        // The dialog asks its server for the destinations at once, and no server answers here:
        // it is looked at once the failure fills its status line, the longer of its two faces.
        auto* status = w->diraUpload->findChild<QLabel*>(QStringLiteral("statustext"));
        EXPECT_TRUE(WaitFor([status] { return status != nullptr && !status->text().isEmpty(); }));
        Inspect(look, "upload-dira", w->diraUpload);
        w->diraUpload->close();
        if (w->editor != nullptr) w->editor->close();
        WaitFor([w] { return w->editor == nullptr; });

        w->ui->actionKeyboard_shortcuts->trigger();
        Inspect(look, "keyboard-commands", w->keyCommands);
        w->keyCommands->close();

        // The call question after a link, with the reason why its station cannot be called.
        w->onReceiveIntentInfo(QStringLiteral("vesk://127.0.0.1:5016?Name=Studio%20Hamburg%20HE&Codec=3"));
        Inspect(look, "call-question", w->askToCall);
        w->askToCall->close();

        // What a file handed over while recording and playing a clip is told.
        ControlLiveLib->recording = true;
        ControlLiveLib->playing = true;
        w->CheckCommandLine({QByteArray("vesk-kordanel"), clip.toLocal8Bit()});
        ControlLiveLib->recording = false;
        ControlLiveLib->playing = false;
        auto* notTaken = w->findChild<QMessageBox*>(QStringLiteral("notTakenBox"));
        Inspect(look, "file-not-taken", notTaken);
        if (notTaken != nullptr) notTaken->close();
        // What a file handed over is told when the system refuses it: here a name too long.
        const QString longName = folder + "/" + QString(300, 'n') + ".wav";
        w->CheckCommandLine({QByteArray("vesk-kordanel"), longName.toLocal8Bit()});
        notTaken = Shown(w, "notTakenBox");
        Inspect(look, "file-refused", notTaken);
        if (notTaken != nullptr) notTaken->close();
        // A file of a kind the program does not take, and a phonebook whose copy cannot be
        // written (its folder lies below a file), the longest texts of that box.
        {
            QTemporaryDir outside;
            ASSERT_TRUE(outside.isValid());
            const QString notes = outside.filePath(QStringLiteral("Sendeablauf Frühsendung.txt"));
            const QString book = outside.filePath(QStringLiteral("Korrespondenten Ausland.csv"));
            QFile(notes).open(QIODevice::WriteOnly);
            QFile list(book);
            ASSERT_TRUE(list.open(QIODevice::WriteOnly));
            list.write("profile,Server\r\nStudio,127.0.0.1:5004\r\n");
            list.close();
            w->CheckCommandLine({QByteArray("vesk-kordanel"), notes.toLocal8Bit()});
            notTaken = Shown(w, "notTakenBox");
            Inspect(look, "file-kind", notTaken);
            if (notTaken != nullptr) notTaken->close();
            ASSERT_NE(w->chooseStation, nullptr);
            const QString phonebooks = w->chooseStation->phonebookFolder;
            w->chooseStation->phonebookFolder = notes + QStringLiteral("/Phonebooks/");
            w->AddPhonebookFile(book);
            w->chooseStation->phonebookFolder = phonebooks;
            notTaken = Shown(w, "notTakenBox");
            Inspect(look, "phonebook-refused", notTaken);
            if (notTaken != nullptr) notTaken->close();
        }

        // Record pressed with the microphone off, and stopped with nothing recorded.
        {
            PacedAlsa device(OnAirDevice());
            QToolButton* record = w->liveWindow->form()->RecordButton;
            QTest::mouseClick(record, Qt::LeftButton);
            QMessageBox* notice = Shown(w, "recordNotice");
            Inspect(look, "record-waits", notice);
            QTest::mouseClick(record, Qt::LeftButton);
            notice = Shown(w, "recordNotice");
            Inspect(look, "record-removed", notice);
            if (notice != nullptr) notice->close();
        }

        // The live screen's file dialog, as Qt builds it here (no desktop dialog offscreen).
        LiveWindow::fileDialogHook = [&](QFileDialog* dialog) {
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->setViewMode(QFileDialog::Detail);
            dialog->show();
            Inspect(look, "file-dialog", dialog);
            dialog->hide();
            return QString();
        };
        w->liveWindow->PlayFileClicked();
        LiveWindow::fileDialogHook = nullptr;

        CheckRefusalsOfTheLiveScreen(look, w);
        CheckRefusalsOfStoredSettings(look, w);
        CheckRefusalsOfTheEditor(look, w);
    }
    // What the live screen and the main window tell when a file does not do what it should: a
    // recording that could not be written (added to by a loss while it is open), a play list
    // whose part lies past the end of its file, and files handed over from a folder that is gone,
    // by a path longer than the system takes, or not found where they were looked for.
    void CheckRefusalsOfTheLiveScreen(const Look& look, MainWindow* w) {
        emit ControlLiveLib->RecordWarning(
            CLiveLib::tr("The recording could not be written completely to %1.").arg(folder));
        emit ControlLiveLib->RecordWarning(
            CLiveLib::tr("The recording could not keep up with the audio: %1 ms were lost.").arg(1250));
        QMessageBox* warning = Shown(w, "recordWarning");
        Inspect(look, "record-not-written", warning);
        if (warning != nullptr) warning->close();

        {
            PacedAlsa device(OnAirDevice());
            // A play list of the second half of a take, chosen; the take is then replaced by a
            // shorter one.
            const QString take = folder + QStringLiteral("/Morning show take.wav");
            const QString list = folder + QStringLiteral("/Morning show cut.lpl");
            ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 16 '" + take.toStdString() + "' synth 2 sine 500"),
                      0);
            {
                QSettings l(list, QSettings::IniFormat);
                l.setValue("size/size", 1);
                l.setValue("item_0/name", take);
                l.setValue("item_0/part_0/start", 48000);
                l.setValue("item_0/part_0/end", 96000);
            }
            w->liveWindow->NewPlayName(list);
            ASSERT_EQ(ControlLiveLib->playFile, list);
            ASSERT_TRUE(QFile::remove(take));
            Clip(QFileInfo(take).fileName());
            InspectModal(look, "play-past-the-end",
                         [w] { QTest::mouseClick(w->liveWindow->form()->PlayButton, Qt::LeftButton); });
            QFile::remove(list);
            QFile::remove(take);
            w->liveWindow->NewPlayName(clip);
        }

        // The argument of a start given in a folder that was deleted before it could be named.
        QByteArray fromGoneFolder;
        {
            const QString here = QDir::currentPath();
            QTemporaryDir gone;
            ASSERT_TRUE(gone.isValid());
            ASSERT_TRUE(QDir::setCurrent(gone.path()));
            ASSERT_TRUE(QDir().rmdir(gone.path()));
            fromGoneFolder = HandedArgument::Message(QByteArray("Interview Bürgermeisterin Teil 1.wav"));
            ASSERT_TRUE(QDir::setCurrent(here));
        }
        ASSERT_NE(HandedArgument::FolderError(fromGoneFolder), 0);
        // A path of more bytes than the system takes, of names it takes.
        QString tooLong = folder;
        while (QFile::encodeName(tooLong).size() <= 4200)
            tooLong += QStringLiteral("/Sendungen und Beiträge");
        tooLong += QStringLiteral("/Interview.wav");
        // A file that is not there, named by the whole path it was looked for at.
        const QString missing = folder + QStringLiteral(
                                             "/Sendungen und Beiträge/Frühsendung am Mittwoch/Interview "
                                             "Bürgermeisterin Teil 1 (Rohschnitt).wav");
        const std::pair<QByteArray, const char*> handed[] = {{fromGoneFolder, "file-folder-gone"},
                                                             {tooLong.toLocal8Bit(), "file-path-too-long"},
                                                             {missing.toLocal8Bit(), "file-not-found"}};
        for (const auto& h : handed) {
            w->CheckCommandLine({QByteArray("vesk-kordanel"), h.first});
            EXPECT_TRUE(WaitFor([w] { return Shown(w, "notTakenBox") != nullptr; })) << h.second;
            QMessageBox* notTaken = Shown(w, "notTakenBox");
            Inspect(look, QLatin1String(h.second), notTaken);
            if (notTaken != nullptr) notTaken->close();
        }
    }
    // Stations and settings that cannot be written (their folder may not be written): a station
    // added with the station editor's OK, the settings dialog's and the key commands' OK, and a
    // start whose phonebooks cannot be read, set aside and started again.
    void CheckRefusalsOfStoredSettings(const Look& look, MainWindow* w) {
        ASSERT_NE(w->chooseStation, nullptr);
        const QString phonebooks = w->chooseStation->phonebookFolder;
        const QString config = QFileInfo(inisettings->fileName()).absolutePath();
        const QByteArray settings = QFile::encodeName(config);
        w->ui->actionAdd_Station->trigger();
        ASSERT_NE(w->addStation, nullptr);
        ASSERT_TRUE(WaitFor([w] { return w->addStation->isVisible(); }));
        auto* name = w->addStation->findChild<QLineEdit*>(QStringLiteral("Name"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Studio Barcelona Outside Broadcast Van Three"));
        {
            // The phonebooks' folder is made anew when missing, with the user's rights: here a
            // part of its path is a file.
            QTemporaryDir outside;
            ASSERT_TRUE(outside.isValid());
            const QString notes = outside.filePath(QStringLiteral("Sendeablauf Frühsendung.txt"));
            ASSERT_TRUE(QFile(notes).open(QIODevice::WriteOnly));
            w->chooseStation->phonebookFolder = notes + QStringLiteral("/Phonebooks/");
            InspectModal(look, "station-not-stored", [w] {
                QTest::mouseClick(w->addStation->findChild<QPushButton*>(QStringLiteral("OK")),
                                  Qt::LeftButton);
            });
            w->chooseStation->phonebookFolder = phonebooks;
        }
        EXPECT_TRUE(w->addStation->isVisible()) << "the station typed is not kept";
        // Another station asked for meanwhile does not take the form: the box says why.
        InspectModal(look, "station-input-kept", [w] { w->chooseStation->EditPhonebookEntry(0, 0); });
        EXPECT_EQ(w->addStation->findChild<QLineEdit*>(QStringLiteral("Name"))->text(),
                  QStringLiteral("Studio Barcelona Outside Broadcast Van Three"));
        w->addStation->close();

        w->ui->actionOptions->trigger();
        ASSERT_TRUE(WaitFor([w] { return w->options->isVisible(); }));
        w->ui->actionKeyboard_shortcuts->trigger();
        ASSERT_TRUE(WaitFor([w] { return w->keyCommands->isVisible(); }));
        ASSERT_EQ(chmod(settings.constData(), 0555), 0);
        {
            WithoutFileOverride asUser;
            InspectModal(look, "settings-not-saved", [w] { w->options->form()->OK->click(); });
            InspectModal(look, "key-commands-not-saved", [w] { w->keyCommands->on_Ok_pressed(); });
        }
        ASSERT_EQ(chmod(settings.constData(), 0755), 0);
        EXPECT_EQ(SettingsStore::save(inisettings), 0);
        w->options->close();
        w->keyCommands->close();

        // Both phonebooks of the start unreadable: each is kept aside under a new name.
        const QString local = phonebooks + QStringLiteral("local.csv"),
                      links = phonebooks + QStringLiteral("URI.csv");
        QFile localFile(local);
        ASSERT_TRUE(localFile.open(QIODevice::ReadOnly));
        const QByteArray stations = localFile.readAll();
        localFile.close();
        for (const QString& file : {local, links}) {
            QFile damaged(file);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write("\x01\x02 not a phonebook\n\x03\x04\n");
        }
        InspectModal(look, "phonebooks-set-aside", [w] { w->chooseStation->LoadAllPhonebooks(); });
        for (const QString& kept : QDir(phonebooks).entryList({QStringLiteral("*.bak")}, QDir::Files))
            QFile::remove(phonebooks + kept);
        QFile::remove(links);
        WriteLocalPhonebook(stations.constData());
        w->chooseStation->LoadAllPhonebooks();
    }
    // The editor's refusals: Revert and Save as of a take whose original copy went from the
    // work folder, Share while the work folder cannot be made, Save as of a take that went away
    // meanwhile, and a play list whose folder may not be written.
    void CheckRefusalsOfTheEditor(const Look& look, MainWindow* w) {
        const QString take = Clip(QStringLiteral("Interview Bürgermeisterin Teil 2 (Rohschnitt).wav"));
        const QString lists = folder + QStringLiteral("/Sendepläne");
        ASSERT_TRUE(QDir().mkpath(lists));
        const QString show = lists + QStringLiteral("/Morgensendung Montag.lpl");
        {
            QSettings l(show, QSettings::IniFormat);
            l.setValue("size/size", 2);
            l.setValue("item_0/name", folder + QStringLiteral("/bed.wav"));
            l.setValue("item_1/name", folder + QStringLiteral("/sting.wav"));
        }
        w->ui->actionAudio_Editor->trigger();
        ASSERT_NE(w->editor, nullptr);
        ASSERT_TRUE(WaitFor([w] { return w->editor->isVisible(); }));
        Edit* edit = w->editor;
        QString expected;
        int inspected = 0;
        // Questions are answered OK; every report is looked at under the name expected now.
        const auto inspectBox = [&](QMessageBox* box) {
            if (box->standardButtons().testFlag(QMessageBox::Ok) && box->icon() == QMessageBox::Question) {
                box->done(QMessageBox::Ok);
                return;
            }
            box->show();
            Inspect(look, expected, box);
            ++inspected;
            box->hide();
            box->done(QMessageBox::Cancel);
        };
        Edit::messageBoxHook = inspectBox;
        Edit::paneBoxHook = inspectBox;
        edit->newfileselected(take, 0);
        Envelope& env = *edit->form()->env;
        env.SetCurrentTime(0);
        edit->on_SetStart_clicked();
        env.SetCurrentTime(100);
        edit->on_SetEnd_clicked();
        edit->action("fadein")->trigger();
        ASSERT_GT(edit->undoStack().depth(), 0) << "the fade was not made";
        ASSERT_TRUE(QFile::remove(edit->undoStack().bottomFile()));
        const struct {
            const char* name;
            std::function<void()> step;
        } steps[] = {
            {"editor-revert-failed", [edit] { edit->action("revert")->trigger(); }},
            {"editor-save-as-failed",
             [edit] {
                 edit->saveAsname(QStringLiteral("Interview Bürgermeisterin Teil 2 (Sendefassung)"), {});
             }},
            {"editor-share-failed",
             [edit] {
                 QDir(edit->workFolder()).removeRecursively();
                 QFile blocker(edit->workFolder());
                 blocker.open(QIODevice::WriteOnly);
                 edit->on_ShareAction();
                 QFile::remove(edit->workFolder());
             }},
            {"editor-save-as-gone",
             [edit, take] {
                 QFile::remove(take);
                 edit->saveAsname(QStringLiteral("Interview Bürgermeisterin Teil 2 (Sendefassung)"), {});
             }},
            {"editor-playlist-not-saved",
             [edit, show, lists] {
                 edit->newfileselected(show, 0);
                 const QByteArray closed = QFile::encodeName(lists);
                 chmod(closed.constData(), 0555);
                 {
                     WithoutFileOverride asUser;
                     edit->SavePlayList();
                 }
                 chmod(closed.constData(), 0755);
             }},
        };
        for (const auto& s : steps) {
            expected = QLatin1String(s.name);
            const int before = inspected;
            s.step();
            EXPECT_EQ(inspected, before + 1) << s.name << " was not told";
        }
        Edit::messageBoxHook = nullptr;
        Edit::paneBoxHook = nullptr;
        edit->close();
        WaitFor([w] { return w->editor == nullptr; });
        QDir(lists).removeRecursively();
    }
    // The meter's printed scale is text too: drawn once in the scale colour of the theme and once
    // in none, the difference is the scale.
    void CheckMeterScale(const Look& look, LiveWindow* live) {
        LevelMeter* meter = live->form()->_LevelMeter;
        QWidget* window = live->window();
        const Ink scale = MeasureText(window, ShownRect(window, meter), [live, meter](bool hide) {
            meter->setColors(LiveWindow::meterTopColour, live->meterColour, LiveWindow::meterLitColour,
                             hide ? QStringLiteral("transparent") : live->textColour);
        });
        if (!scale.drawn || scale.contrast < WindowContrast::kText)
            faults << QStringLiteral("%1/live-screen: the meter's scale: %2, needs %3:1")
                          .arg(QLatin1String(look.name), scale.Describe())
                          .arg(WindowContrast::kText);
    }
    // A fader's value shows in a light bubble above its knob: the text's ink lies inside the
    // bubble's body with room around it on every side, for the longest values a fader shows.
    void CheckValueBubble(const Look& look, LiveWindow* live, QSlider* fader, QLabel* label, int value) {
        fader->setValue(value == fader->minimum() ? value + 1 : value - 1);
        fader->setValue(value);
        ASSERT_TRUE(label->isVisible());
        QWidget* window = live->window();
        const QRect at(label->mapTo(window, QPoint(0, 0)), label->size());
        const QString text = label->text();
        const QImage with = window->grab(at).toImage().convertToFormat(QImage::Format_RGB32);
        label->setText(QString());
        const QImage without = window->grab(at).toImage().convertToFormat(QImage::Format_RGB32);
        label->setText(text);
        QRect ink;
        for (int y = 0; y < with.height(); y++)
            for (int x = 0; x < with.width(); x++)
                if (Contrast(with.pixel(x, y), without.pixel(x, y)) > 1.5) ink |= QRect(x, y, 1, 1);
        const QString where = QStringLiteral("%1/live-screen: %2 \"%3\"")
                                  .arg(QLatin1String(look.name), label->objectName(), text);
        if (ink.isEmpty()) {
            faults << where + QStringLiteral(": no text drawn");
            return;
        }
        // The body: the bubble's fill around the ink's middle, followed outward until it ends.
        const QRgb fill = Dominant(without, ink);
        auto body = [&](QPoint p, QPoint step) {
            while (without.rect().contains(p + step) && Contrast(without.pixel(p + step), fill) < 1.15)
                p += step;
            return p;
        };
        const QPoint mid = ink.center();
        // Below the text the bubble's tip runs on under the middle: the bottom is read to one side.
        const QPoint side(ink.left() + ink.width() / 5, mid.y());
        const int room = std::min({mid.x() - body(mid, {-1, 0}).x() - (mid.x() - ink.left()),
                                   body(mid, {1, 0}).x() - ink.right(), ink.top() - body(mid, {0, -1}).y(),
                                   body(side, {0, 1}).y() - ink.bottom()});
        const int wanted = std::max(3, label->height() / 10);
        if (room < wanted)
            faults << where + QStringLiteral(
                                  ": %1 pixels of the bubble around the text (ink %2x%3 in %4x%5), %6 wanted")
                                  .arg(room)
                                  .arg(ink.width())
                                  .arg(ink.height())
                                  .arg(label->width())
                                  .arg(label->height())
                                  .arg(wanted);
    }
    // The values with the longest texts: the lowest of each fader, in both kinds of microphone
    // fader (-60 dB in steps of 0.3 dB as a level control).
    void CheckValueBubbles(const Look& look, LiveWindow* live) {
        auto* form = live->form();
        inisettings->setValue("Options/MicFaderAsLevel", false);
        live->setMicFaderType();
        CheckValueBubble(look, live, form->MicLevel, form->labelMicDB, 0);       // -20 dB
        CheckValueBubble(look, live, form->HeadPhoneLevel, form->labelHPdB, 0);  // -20 dB
        inisettings->setValue("Options/MicFaderAsLevel", true);
        live->setMicFaderType();
        CheckValueBubble(look, live, form->MicLevel, form->labelMicDB, 1);  // -59.7 dB
        CheckValueBubble(look, live, form->MicLevel, form->labelMicDB, 0);  // -60 dB
        inisettings->setValue("Options/MicFaderAsLevel", false);
        live->setMicFaderType();
    }
    // A player row shows its name in its own label; the table must not draw the item's text
    // (the same name, for sorting) under it, selected or not.
    void CheckRowsDrawTheirNameOnce(const Look& look, Player* player) {
        auto* table = player->findChild<QTableWidget*>(QStringLiteral("PlayerTable"));
        ASSERT_NE(table, nullptr);
        ASSERT_GT(table->rowCount(), 0);
        table->setCurrentCell(0, 0);
        QCoreApplication::processEvents();
        for (int row = 0; row < table->rowCount(); row++) {
            QTableWidgetItem* item = table->item(row, 0);
            QWidget* cell = table->cellWidget(row, 0);
            ASSERT_TRUE(item != nullptr && cell != nullptr);
            const QRect rect = table->visualItemRect(item);
            cell->hide();
            const QImage named = table->viewport()->grab(rect).toImage();
            const QString name = item->text();
            {
                const QSignalBlocker quiet(table);
                item->setText(QString());
                const QImage blank = table->viewport()->grab(rect).toImage();
                item->setText(name);
                if (named != blank)
                    faults << QStringLiteral(
                                  "%1/player: row %2 \"%3\": the table draws the name under the row")
                                  .arg(QLatin1String(look.name))
                                  .arg(row)
                                  .arg(name);
            }
            cell->show();
        }
    }
    // Codecs this build cannot send stay listed, drawn weaker than those it can send: in the
    // open list (against the rows that are not selected) and as the shown current item.
    void CheckUnavailableCodecs(const Look& look, QComboBox* codecs) {
        SCOPED_TRACE(look.name + std::string(": ") + codecs->objectName().toStdString());
        codecs->showPopup();
        QAbstractItemView* list = codecs->view();
        ASSERT_TRUE(WaitFor([list] { return list->isVisible(); }));
        double weakestOn = 1e9, strongestOff = 0;
        QStringList off;
        for (int row = 0; row < codecs->count(); row++) {
            const QModelIndex index =
                codecs->model()->index(row, codecs->modelColumn(), codecs->rootModelIndex());
            list->scrollTo(index);
            const Ink ink = WindowContrast::RowText(list, index);
            const bool selected = list->selectionModel()->isSelected(index);
            if (index.flags() & Qt::ItemIsEnabled) {
                EXPECT_GE(ink.contrast, WindowContrast::kText) << codecs->itemText(row).toStdString();
                if (!selected) weakestOn = std::min(weakestOn, ink.contrast);
            } else {
                EXPECT_TRUE(ink.drawn) << codecs->itemText(row).toStdString();
                off << codecs->itemText(row);
                if (!selected) strongestOff = std::max(strongestOff, ink.contrast);
            }
        }
        const QString shots = Shots();
        QDir().mkpath(shots);
        list->window()->grab().save(
            QStringLiteral("%1/%2-codec-list-%3.png")
                .arg(shots, QLatin1String(look.name), codecs->window()->objectName()));
        codecs->hidePopup();
        ASSERT_FALSE(off.isEmpty()) << "every codec can be sent";
        EXPECT_LT(strongestOff * 1.5, weakestOn) << off.join(", ").toStdString() << " against the others";
        const int mp2 = codecs->findText(QStringLiteral("MP2"));
        const int unavailable = codecs->findText(off.first());
        ASSERT_GE(mp2, 0);
        codecs->setCurrentIndex(mp2);
        const Ink shownOn = WindowContrast::ComboText(codecs->window(), codecs);
        codecs->setCurrentIndex(unavailable);
        const Ink shownOff = WindowContrast::ComboText(codecs->window(), codecs);
        EXPECT_GE(shownOn.contrast, WindowContrast::kText) << shownOn.Describe().toStdString();
        EXPECT_LT(shownOff.contrast * 1.5, shownOn.contrast)
            << off.first().toStdString() << " " << shownOff.Describe().toStdString() << " against MP2 "
            << shownOn.Describe().toStdString();
        codecs->setCurrentIndex(mp2);
    }
    void CheckUnavailableCodecs(const Look& look) {
        MainWindow* w = Start(look);
        w->ui->actionAdd_Station->trigger();
        ASSERT_NE(w->addStation, nullptr);
        ASSERT_TRUE(WaitFor([w] { return w->addStation->isVisible(); }));
        auto* formats = w->addStation->findChild<QComboBox*>(QStringLiteral("Format"));
        ASSERT_NE(formats, nullptr);
        CheckUnavailableCodecs(look, formats);
        w->addStation->close();
        w->OpenFTP(clip, 1);
        ASSERT_TRUE(WaitFor([w] { return w->upload != nullptr && w->upload->isVisible(); }));
        auto* codecs = w->upload->findChild<QComboBox*>(QStringLiteral("codec"));
        ASSERT_NE(codecs, nullptr);
        CheckUnavailableCodecs(look, codecs);
        w->upload->close();
    }
    // The chooser's columns share its list: every column shows its title and its texts whole
    // without a horizontal scroll bar, and the names take the room the other two leave, as much
    // as they need.
    static void ExpectChooserColumnsFit(choosestation* chooser, const char* when) {
        SCOPED_TRACE(when);
        auto* tree = chooser->findChild<QTreeWidget*>(QStringLiteral("StationList"));
        ASSERT_NE(tree, nullptr);
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QHeaderView* header = tree->header();
        const int port = tree->viewport()->width();
        auto need = [tree, header](int column) {
            return qMax(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(column),
                        header->sectionSizeHint(column));
        };
        EXPECT_LE(header->length(), port) << "the columns run out of the list";
        EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
        for (int column : {1, 2})
            EXPECT_GE(tree->columnWidth(column) + 1, need(column)) << "column " << column;
        const int room = port - need(1) - need(2);
        EXPECT_GE(tree->columnWidth(0) + 1, qMin(need(0), room)) << "the names are cut while there is room";
    }
    // How each row of a combo box's open list reads, by row; rows not drawn are left out.
    static std::map<int, Ink> OpenListInks(QComboBox* codecs) {
        std::map<int, Ink> inks;
        codecs->showPopup();
        QAbstractItemView* list = codecs->view();
        EXPECT_TRUE(WaitFor([list] { return list->isVisible(); }));
        for (int row = 0; row < codecs->count(); row++) {
            const QModelIndex index =
                codecs->model()->index(row, codecs->modelColumn(), codecs->rootModelIndex());
            list->scrollTo(index);
            if (list->selectionModel()->isSelected(index)) continue;  // drawn in the selection's colours
            inks[row] = WindowContrast::RowText(list, index);
        }
        return inks;
    }
    // A stored choice this build cannot send is shown greyed in the closed box; opening its list
    // draws only the rows that cannot be chosen weaker: every other row reads as it does while a
    // codec that can be sent is the current one.
    void CheckStoredUnsendableCodec(const Look& look, QComboBox* codecs, const QString& stored) {
        SCOPED_TRACE(look.name + std::string(": ") + codecs->window()->objectName().toStdString());
        ASSERT_EQ(codecs->currentText(), stored);
        auto enabled = [codecs](int row) {
            return (codecs->model()->flags(
                        codecs->model()->index(row, codecs->modelColumn(), codecs->rootModelIndex())) &
                    Qt::ItemIsEnabled) != 0;
        };
        const std::map<int, Ink> withStored = OpenListInks(codecs);
        const QString shots = Shots();
        QDir().mkpath(shots);
        codecs->view()->window()->grab().save(
            QStringLiteral("%1/%2-codec-list-stored-%3.png")
                .arg(shots, QLatin1String(look.name), codecs->window()->objectName()));
        codecs->hidePopup();
        const int stays = codecs->currentIndex();
        codecs->setCurrentIndex(codecs->findText(QStringLiteral("MP2")));
        const std::map<int, Ink> withSendable = OpenListInks(codecs);
        codecs->hidePopup();
        codecs->setCurrentIndex(stays);
        double weakestOn = 1e9, strongestOff = 0;
        for (const auto& [row, ink] : withStored) {
            const std::string text = codecs->itemText(row).toStdString();
            EXPECT_TRUE(ink.drawn) << text;
            if (!enabled(row)) {
                strongestOff = std::max(strongestOff, ink.contrast);
                continue;
            }
            weakestOn = std::min(weakestOn, ink.contrast);
            EXPECT_GE(ink.contrast, WindowContrast::kText) << text << " " << ink.Describe().toStdString();
            const auto same = withSendable.find(row);
            if (same != withSendable.end())
                EXPECT_GE(ink.contrast * 1.1, same->second.contrast)
                    << text << " reads " << ink.Describe().toStdString() << " with " << stored.toStdString()
                    << " stored, " << same->second.Describe().toStdString() << " otherwise";
        }
        EXPECT_LT(weakestOn, 1e9) << "no codec that can be sent was measured";
        EXPECT_LT(strongestOff * 1.5, weakestOn);
        // The closed box shows the stored codec weaker than a codec that can be sent.
        const Ink shownOff = WindowContrast::ComboText(codecs->window(), codecs);
        EXPECT_LT(shownOff.contrast * 1.5, weakestOn) << shownOff.Describe().toStdString();
    }
    void CheckStoredUnsendableCodecs(const Look& look) {
        QSettings().setValue("Upload/FTP/codec", 3);  // AAC-HE
        MainWindow* w = Start(look);
        PhoneBook* local = w->chooseStation->phonebooks[0];
        ASSERT_NE(local, nullptr);
        const int he = local->FindProfile(QLatin1String(kStoredHe));
        ASSERT_GE(he, 0);
        emit w->chooseStation->EditStation(local->profiles[he], 0, he);
        ASSERT_TRUE(WaitFor([w] { return w->addStation != nullptr && w->addStation->isVisible(); }));
        auto* formats = w->addStation->findChild<QComboBox*>(QStringLiteral("Format"));
        ASSERT_NE(formats, nullptr);
        CheckStoredUnsendableCodec(look, formats, QStringLiteral("AAC-HE"));
        w->addStation->close();
        w->OpenFTP(clip, 1);
        ASSERT_TRUE(WaitFor([w] { return w->upload != nullptr && w->upload->isVisible(); }));
        auto* codecs = w->upload->findChild<QComboBox*>(QStringLiteral("codec"));
        ASSERT_NE(codecs, nullptr);
        CheckStoredUnsendableCodec(look, codecs, QStringLiteral("AAC-HE"));
        w->upload->close();
    }
    // Opens each named list box of a window and measures the edge of its open list.
    void CheckOpenLists(const Look& look, QWidget* window, const QStringList& names) {
        WindowEdges edges(QStringLiteral("%1/%2").arg(QLatin1String(look.name), window->objectName()));
        for (const QString& name : names) {
            auto* box = window->findChild<QComboBox*>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            box->showPopup();
            QWidget* popup = box->view()->window();
            ASSERT_TRUE(WaitFor([popup] { return popup->isVisible(); })) << name.toStdString();
            edges.CheckPopup(box);
            const QString shots = Shots();
            QDir().mkpath(shots);
            popup->grab().save(
                QStringLiteral("%1/%2-open-list-%3.png").arg(shots, QLatin1String(look.name), name));
            box->hidePopup();
        }
        EXPECT_EQ(edges.measured, names.size());
        EXPECT_TRUE(edges.faults.isEmpty()) << edges.faults.join('\n').toStdString();
    }
    void CheckOpenLists(const Look& look) {
        MainWindow* w = Start(look);
        w->ui->actionAdd_Station->trigger();
        ASSERT_TRUE(WaitFor([w] { return w->addStation != nullptr && w->addStation->isVisible(); }));
        // The bit rates open over the jitter buffer's field.
        CheckOpenLists(look, w->addStation, {"Protocol", "Format", "Bitrate", "frames"});
        w->addStation->close();
        w->ui->actionOptions->trigger();
        ASSERT_TRUE(WaitFor([w] { return w->options->isVisible(); }));
        CheckOpenLists(look, w->options, {"nic_combo", "rtp_alarm"});
        w->options->close();
    }
    // Every colour tag the row menu offers, on a row of the player, its row current and not: the
    // row's texts (name, shortcut, length) stand at 4.5:1 against the tag. The tags stay offered
    // under their stored colour names.
    void CheckColourTags(const Look& look, MainWindow* w) {
        w->ui->actionSound_file_Player->trigger();
        ASSERT_NE(w->player, nullptr);
        ASSERT_TRUE(WaitFor([w] { return w->player->isVisible(); }));
        auto* table = w->player->findChild<QTableWidget*>(QStringLiteral("PlayerTable"));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(WaitFor([table] { return table->rowCount() > 1; }));
        QCoreApplication::processEvents();
        auto* item = dynamic_cast<playerWidgetItem*>(table->item(0, 0));
        ASSERT_NE(item, nullptr);
        playerWidget* row = item->widget();
        row->setKey(QStringLiteral("F5"));
        ASSERT_NE(playerWidget::itemMenu, nullptr);
        QStringList offered;
        for (QAction* tag : playerWidget::itemMenu->actions()) {
            if (!tag->isCheckable()) continue;
            offered << tag->data().toString();
            row->applyMenuChoice(tag);
            const int mark = CheckMarkShown(row, tag);
            if (mark < 12)
                faults << QStringLiteral(
                              "%1/player: the row menu of a row tagged %2 does not show the entry "
                              "checked (%3 pixels show the check)")
                              .arg(QLatin1String(look.name), tag->text())
                              .arg(mark);
            for (int current : {0, 1}) {
                table->setCurrentCell(current, 0);
                QCoreApplication::processEvents();
                for (QLabel* label :
                     {row->form()->nameLabel, row->form()->keyLabel, row->form()->sizeLabel}) {
                    const QString text = label->text();
                    const Ink ink =
                        MeasureText(w->player, ShownRect(w->player, label),
                                    [label, text](bool hide) { label->setText(hide ? QString() : text); });
                    if (!ink.drawn || ink.contrast < WindowContrast::kText)
                        faults << QStringLiteral("%1/player: tag %2 (%3), row %4: %5 \"%6\": %7, needs %8:1")
                                      .arg(QLatin1String(look.name), tag->text(), tag->data().toString(),
                                           current == 0 ? QStringLiteral("current")
                                                        : QStringLiteral("not current"),
                                           label->objectName(), text, ink.Describe())
                                      .arg(WindowContrast::kText);
                }
            }
            const QString shots = Shots();
            QDir().mkpath(shots);
            w->player->grab().save(
                QStringLiteral("%1/%2-player-tag-%3.png")
                    .arg(shots, QLatin1String(look.name), tag->data().toString().trimmed()));
        }
        EXPECT_EQ(offered, QStringList({"transparent", "DarkKhaki", "Sienna", "indianred", "DarkRed",
                                        "DarkOliveGreen ", "Teal", "SteelBlue"}));
        // The row menu as the user opens it, for people to look at.
        playerWidget::itemMenu->popup(row->mapToGlobal(QPoint(row->width() / 2, row->height())));
        QCoreApplication::processEvents();
        playerWidget::itemMenu->grab().save(
            QStringLiteral("%1/%2-player-row-menu.png").arg(Shots(), QLatin1String(look.name)));
        playerWidget::itemMenu->hide();
        // Their names follow the language.
        if (look.language != QLocale::English)
            for (QAction* tag : playerWidget::itemMenu->actions())
                for (const char* english : {"None", "Indianred", "DarkRed", "Olive", "SteelBlue"})
                    EXPECT_NE(tag->text(), QLatin1String(english));
        w->player->close();
    }
    // The editor's file list filled with names as long as people give them: no name is cut while
    // the date column has room to spare, and every date is written as the language writes it.
    void CheckEditorList(const Look& look, MainWindow* w) {
        for (int i = 1; i <= 14; i++)
            Clip(QStringLiteral("Interview Bürgermeisterin Teil %1 – Rohschnitt ohne Musik.wav").arg(i));
        w->ui->actionAudio_Editor->trigger();
        ASSERT_NE(w->editor, nullptr);
        auto* list = w->editor->findChild<QTreeView*>(QStringLiteral("fileView"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(WaitFor(
            [list] { return list->isVisible() && list->model()->rowCount(list->rootIndex()) >= 17; }));
        QTest::qWait(100);
        // As it opens, and as wide as a large screen gives it.
        for (const int width : {0, 1200}) {
            const QString name =
                width == 0 ? QStringLiteral("editor-filled") : QStringLiteral("editor-filled-wide");
            if (width > 0) w->editor->resize(width, w->editor->height());
            QCoreApplication::processEvents();
            Inspect(look, name, w->editor);
        }
        const QLocale language =
            look.language == QLocale::English ? QLocale::system() : QLocale(look.language);
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); row++) {
            const QModelIndex date = list->model()->index(row, 3, list->rootIndex());
            const auto* files = qobject_cast<QFileSystemModel*>(list->model());
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(date.data().toString(),
                      language.toString(files->lastModified(date), QLocale::ShortFormat));
        }
        CheckEditorLongName(look, w);
        // A switch of language while the list is shown writes the dates the new way, in a
        // column as wide as they now need (English ones are longer than German ones).
        if (look.language != QLocale::English) {
            w->retranslate(QLocale::English);
            QCoreApplication::processEvents();
            const QModelIndex first = list->model()->index(0, 3, list->rootIndex());
            const auto* files = qobject_cast<QFileSystemModel*>(list->model());
            EXPECT_EQ(first.data().toString(),
                      QLocale::system().toString(files->lastModified(first), QLocale::ShortFormat));
            Inspect(look, "editor-filled-switched", w->editor);
        }
        // With no file to show (no play file yet, or the play file gone).
        w->editor->newfileselected(folder + QStringLiteral("/gone.wav"), 0);
        Inspect(look, "editor-empty", w->editor);
        w->editor->close();
    }
    // A name of the system's 255 bytes: shown under the waveform with its middle left out, whole in
    // the tool tip, and the editor stays as wide as the screen it was made for (1600 pixels).
    void CheckEditorLongName(const Look& look, MainWindow* w) {
        const QString clip = Clip(LongName(QStringLiteral(".wav")));
        // At the size the editor opens with.
        w->editor->resize(801, w->editor->height());
        w->editor->newfileselected(clip, 0);
        QCoreApplication::processEvents();
        Inspect(look, "editor-long-name", w->editor);
        auto* label = w->editor->findChild<QLabel*>(QStringLiteral("filename"));
        ASSERT_NE(label, nullptr);
        const QString base = QFileInfo(clip).completeBaseName();
        EXPECT_TRUE(label->text().contains(QChar(0x2026))) << label->text().toStdString();
        EXPECT_EQ(vesktest::shownToolTip(label->toolTip()), base);
        EXPECT_LE(w->editor->minimumSizeHint().width(), 1600);
        EXPECT_LE(w->editor->width(), 1600);
        QFile::remove(clip);
    }
    // A name of `extension` made as long as the system allows (255 bytes), of words with accents.
    static QString LongName(const QString& extension) {
        const QString words =
            QString::fromUtf8("Interview Bürgermeisterin Tromsø – Rohschnitt ohne Musik, Fassung ");
        QString name;
        for (int i = 0; QFile::encodeName(name + words.at(i % words.size()) + extension).size() <= 255; ++i)
            name += words.at(i % words.size());
        return name + extension;
    }
    // The box of a play list that names a missing file whose name takes the system's 255 bytes:
    // its line names the file by its start and end, and nothing of the box is cut.
    void CheckPlayFileBox(const Look& look, MainWindow* w) {
        const QString list = folder + QStringLiteral("/Long names.lpl");
        {
            QSettings l(list, QSettings::IniFormat);
            l.setValue("size/size", 1);
            l.setValue("item_0/name", LongName(QStringLiteral(".wav")));
        }
        InspectModal(look, "play-file-box-long-name", [&] { w->liveWindow->NewPlayName(list); });
        QFile::remove(list);
    }
    // What the user is told after "Import to Recordings" of a file handed to the program: where a
    // WAV went, and why one that cannot be played was not imported.
    void CheckImportMessages(const Look& look, MainWindow* w) {
        QTemporaryDir outside;
        ASSERT_TRUE(outside.isValid());
        const QString take =
            outside.filePath(QStringLiteral("Interview Bürgermeisterin Teil 1 (Rohschnitt).wav"));
        const QString adpcm = outside.filePath(QStringLiteral("Jingle ADPCM.wav"));
        ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 24 '" + take.toStdString() + "' synth 0.3 sine 500"),
                  0);
        ASSERT_EQ(
            runCommand("sox -n -r 44100 -c 1 -e ms-adpcm '" + adpcm.toStdString() + "' synth 0.3 sine 500"),
            0);
        const std::pair<QString, QString> cases[] = {{take, QStringLiteral("import-done")},
                                                     {adpcm, QStringLiteral("import-refused")}};
        for (const auto& c : cases) {
            const QString& file = c.first;
            const QString& name = c.second;
            bool told = false, pressed = false;
            QTimer poll;
            poll.setInterval(20);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal == nullptr || !modal->isVisible()) return;
                if (auto* dialog = qobject_cast<ImportFile*>(modal)) {
                    // Pressed from the event loop, not from inside this timer: a message the
                    // import opens runs its own loop, in which this timer must fire again.
                    QPushButton* import = dialog->form()->pushButton_PLAYEDIT;
                    if (import->isEnabled() && !pressed)
                        QMetaObject::invokeMethod(import, &QPushButton::click, Qt::QueuedConnection);
                    pressed = true;
                    return;
                }
                poll.stop();
                told = true;
                Inspect(look, name, modal);
                modal->close();
            });
            poll.start();
            w->importFile(file);
            EXPECT_TRUE(told) << name.toStdString();
        }
    }
    void CheckTagsEditorListAndImport(const Look& look) {
        MainWindow* w = Start(look);
        CheckColourTags(look, w);
        // Before the editor's list, which ends in English.
        CheckPlayFileBox(look, w);
        CheckImportMessages(look, w);
        CheckEditorList(look, w);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    }
    void ExpectNoFaults() {
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
        // The scroll bars were looked at, not passed over: some window shows one.
        EXPECT_GT(scrollBarsMeasured, 0);
        EXPECT_GT(picturesMeasured, 0);
    }
};

const Look kDark{"dark", 1, QLocale::English};
const Look kLight{"light", 0, QLocale::English};
const Look kGerman{"german-dark", 1, QLocale::German};

TEST_F(Looks, EveryWindowInTheDarkLook) {
    OpenEveryWindow(kDark);
    ExpectNoFaults();
}

TEST_F(Looks, EveryWindowInTheLightLook) {
    OpenEveryWindow(kLight);
    ExpectNoFaults();
}

TEST_F(Looks, EveryWindowInGermanInTheDarkLook) {
    OpenEveryWindow(kGerman);
    ExpectNoFaults();
}

// A phonebook of 47 stations, some used lately: on the first start, after a phonebook was closed
// and opened again, with a filter typed and cleared, at another size and after a second opening.
TEST_F(Looks, ChooserColumnsFitAFilledList) {
    MainWindow* w = Start(kDark);
    w->ui->actionSelect_a_station->trigger();
    choosestation* chooser = w->chooseStation;
    ASSERT_TRUE(WaitFor([chooser] { return chooser->isVisible(); }));
    ExpectChooserColumnsFit(chooser, "first start");
    auto* tree = chooser->findChild<QTreeWidget*>(QStringLiteral("StationList"));
    QTreeWidgetItem* book = tree->topLevelItem(0);
    ASSERT_NE(book, nullptr);
    book->setExpanded(false);
    ExpectChooserColumnsFit(chooser, "phonebook closed");
    book->setExpanded(true);
    ExpectChooserColumnsFit(chooser, "phonebook opened again");
    auto* filter = chooser->findChild<QLineEdit*>(QStringLiteral("editFilter"));
    ASSERT_NE(filter, nullptr);
    QTest::keyClicks(filter, QStringLiteral("rep"));
    ExpectChooserColumnsFit(chooser, "filtered");
    QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("pushClear")), Qt::LeftButton);
    ExpectChooserColumnsFit(chooser, "filter cleared");
    chooser->resize(chooser->width() - 120, chooser->height());
    ExpectChooserColumnsFit(chooser, "narrower");
    chooser->resize(chooser->width() + 300, chooser->height());
    ExpectChooserColumnsFit(chooser, "wider");
    chooser->close();
    w->ui->actionSelect_a_station->trigger();
    ASSERT_TRUE(WaitFor([chooser] { return chooser->isVisible(); }));
    ExpectChooserColumnsFit(chooser, "opened again");
    QDir().mkpath(Shots());
    chooser->grab().save(Shots() + QStringLiteral("/dark-chooser-again.png"));
}

TEST_F(Looks, CodecsThisBuildCannotSendAreDrawnWeakerInTheDarkLook) {
    CheckUnavailableCodecs(kDark);
}

TEST_F(Looks, CodecsThisBuildCannotSendAreDrawnWeakerInTheLightLook) {
    CheckUnavailableCodecs(kLight);
}

// A station (and the FTP dialog) stored with AAC-HE, which this build cannot send: its open codec
// list greys only the codecs that cannot be sent.
TEST_F(Looks, StoredUnsendableCodecGreysOnlyItselfInTheDarkLook) {
    CheckStoredUnsendableCodecs(kDark);
}

TEST_F(Looks, StoredUnsendableCodecGreysOnlyItselfInTheLightLook) {
    CheckStoredUnsendableCodecs(kLight);
}

// An open drop-down list shows its edge over the fields below it.
TEST_F(Looks, OpenListsShowTheirEdgeInTheDarkLook) {
    CheckOpenLists(kDark);
}

TEST_F(Looks, OpenListsShowTheirEdgeInTheLightLook) {
    CheckOpenLists(kLight);
}

// The mouse wheel over the keyboard-shortcut grid scrolls the grid, wherever the pointer is; a
// drop-down list under the pointer keeps its choice (it changes only when clicked or keyed).
TEST_F(Looks, WheelOverTheShortcutGridScrollsIt) {
    MainWindow* w = Start(kDark);
    w->ui->actionKeyboard_shortcuts->trigger();
    KeyCommands* keys = w->keyCommands;
    ASSERT_TRUE(WaitFor([keys] { return keys->isVisible(); }));
    auto* grid = keys->findChild<QTableWidget*>(QStringLiteral("matrix"));
    ASSERT_NE(grid, nullptr);
    // Shorter than the grid: it scrolls.
    keys->resize(keys->width(), keys->height() * 2 / 3);
    QCoreApplication::processEvents();
    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the grid shows every row";
    auto choices = [grid] {
        QStringList all;
        for (int row = 0; row < grid->rowCount(); row++)
            for (int column = 1; column < grid->columnCount(); column++)
                if (auto* box = qobject_cast<QComboBox*>(grid->cellWidget(row, column)))
                    all << box->currentText();
        return all;
    };
    const QStringList before = choices();
    auto wheel = [grid](int row, int column, int steps) {
        QWidget* cell = grid->cellWidget(row, column);
        const QPoint at = cell->rect().center();
        QWheelEvent turn(at, cell->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cell, &turn);
        QCoreApplication::processEvents();
    };
    // Down over a player's list ("Play/Pause") and a live-window list; up over an editor's list.
    const struct { int row, column, steps; } turns[] = {{0, 1, -1}, {1, 3, -1}, {3, 2, 1}};
    for (const auto& t : turns) {
        SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(t.row).arg(t.column).toStdString());
        grid->scrollToTop();
        if (t.steps > 0) bar->setValue(bar->maximum());
        const int was = bar->value();
        wheel(t.row, t.column, t.steps);
        if (t.steps < 0)
            EXPECT_GT(bar->value(), was) << "the grid did not scroll down";
        else
            EXPECT_LT(bar->value(), was) << "the grid did not scroll up";
        EXPECT_EQ(choices(), before);
    }
    keys->close();
}

// The player's colour tags in each look (the row texts on every tag), the editor's file list
// filled with long names (cut names, dates in the language), the editor and the play-file box
// with names of the system's 255 bytes and more, and the messages of an import.
TEST_F(Looks, TagsEditorListAndImportMessagesInTheDarkLook) {
    CheckTagsEditorListAndImport(kDark);
}

TEST_F(Looks, TagsEditorListAndImportMessagesInTheLightLook) {
    CheckTagsEditorListAndImport(kLight);
}

TEST_F(Looks, TagsEditorListAndImportMessagesInGermanInTheDarkLook) {
    CheckTagsEditorListAndImport(kGerman);
}

// The looks change colours only: every button of the live screen keeps its place and size.
TEST_F(Looks, LiveScreenButtonsKeepTheirGeometryInBothLooks) {
    MainWindow* w = Start(kDark);
    LiveWindow* live = w->liveWindow;
    // Where each button is, and where it draws its picture or text.
    auto places = [live] {
        std::map<QString, std::pair<QRect, QRect>> at;
        for (QAbstractButton* b : live->findChildren<QAbstractButton*>())
            if (b->isVisible())
                at[b->objectName()] = {QRect(b->mapTo(live, QPoint(0, 0)), b->size()), ContentsOf(b)};
        return at;
    };
    QTest::qWait(50);
    const auto dark = places();
    w->nightMode(0);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    const auto light = places();
    ASSERT_FALSE(dark.empty());
    for (const auto& [name, rects] : light) {
        const auto it = dark.find(name);
        ASSERT_NE(it, dark.end()) << name.toStdString() << " is shown only in the light look";
        EXPECT_EQ(it->second.first, rects.first) << name.toStdString() << ": place and size";
        EXPECT_EQ(it->second.second, rects.second) << name.toStdString() << ": contents";
    }
    EXPECT_EQ(dark.size(), light.size());
}

// The upload dialogs in states the walk through every window does not reach: the FTP dialog
// while it sends (to vsftpd on 127.0.0.1, slowed so that the transfer lasts) and after Stop, and
// the OMT dialog with its comment box shown. A long file name shows its beginning in the FTP and
// Daveve dialogs' fields (a line edit scrolls to keep its cursor in view).
TEST_F(Looks, UploadDialogsWhileSendingInEveryLook) {
    if (!EnsureUploadUser()) GTEST_SKIP() << "needs root to make the test user";
    // Ten seconds of stereo, sent as WAVE: 1.9 MB, over ten seconds at the server's pace.
    const QString clip = QStringLiteral("%1/%2").arg(folder, QLatin1String(kClip));
    const std::string make = "sox -n -r 48000 -c 2 -b 16 '" + clip.toStdString() + "' synth 10 sine 500";
    ASSERT_EQ(runCommand(make), 0) << make;
    auto beginningShown = [this](const Look& look, QLineEdit* field) {
        if (field->cursorPosition() != 0)
            faults << QStringLiteral("%1: %2 \"%3\" shows its end, not its beginning")
                          .arg(QLatin1String(look.name), field->objectName(), field->text());
    };
    for (const Look& look : {kDark, kLight, kGerman}) {
        SCOPED_TRACE(look.name);
        Vsftpd server;
        ASSERT_TRUE(server.start(150000));
        UserFolder target(std::string("looks-") + look.name + "-" + std::to_string(getpid()));
        MainWindow* w = Start(look);
        QSettings& s = *inisettings;
        s.setValue("Upload/FTP/URL", QStringLiteral("127.0.0.1:%1").arg(server.port()));
        s.setValue("Upload/FTP/Directory", QString::fromStdString(target.relative()));
        // The cipher is keyed by the installation, which the main window has set up by now.
        s.setValue("Upload/FTP/User", Options::encrypt(QString::fromLatin1(kUploadUser)));
        s.setValue("Upload/FTP/Password", Options::encrypt(QString::fromLatin1(kUploadPassword)));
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
        beginningShown(look, name);
        codec->setCurrentIndex(codec->findText(QStringLiteral("WAVE")));
        d->on_codec_activated(codec->currentIndex());
        ASSERT_TRUE(send->isEnabled());
        // Pressed as a person does, Send has the focus: a button that is disabled with it passes
        // it on, and a line edit that gets it selects its text and shows its end.
        QApplication::setActiveWindow(d);
        send->setFocus();
        ASSERT_TRUE(WaitFor([send] { return QApplication::focusWidget() == send; }));
        QTest::mouseClick(send, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return d->transferRunning() && bar->value() > 0; }, 60000))
            << status->text().toStdString();
        Inspect(look, QStringLiteral("upload-ftp-sending"), d);
        beginningShown(look, name);
        stop->setFocus();
        QTest::mouseClick(stop, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return !d->transferRunning(); }, 30000));
        Inspect(look, QStringLiteral("upload-ftp-stopped"), d);
        beginningShown(look, name);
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
        Inspect(look, QStringLiteral("upload-omt-comment"), w->omtUpload);
        w->omtUpload->close();
        w->OpenDIRA(clip, 1);
        ASSERT_TRUE(WaitFor([w] { return w->diraUpload != nullptr && w->diraUpload->isVisible(); }));
        auto* diraName = w->diraUpload->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(diraName, nullptr);
        beginningShown(look, diraName);
        w->diraUpload->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
}

}  // namespace
