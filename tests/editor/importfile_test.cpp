// The import dialog on the offscreen platform, and the editor's Import that opens it: which
// choices a file is offered, an ffmpeg-made MPEG file imported with the progress bar moving and
// decoded as ffmpeg decodes it, failures that import nothing, and the window's rectangle.
#include "importfile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <cstdlib>

#include "../media/MediaTestSupport.h"
#include "DialogTestSupport.h"
#include "edit.h"
#include "ui_importfile.h"

namespace {

using vesktest::DialogFixture;
using vesktest::OnModal;

class ImportTest : public DialogFixture {
protected:
    // An MPEG Layer II file made by ffmpeg.
    QString makeMp2(const char* name, double seconds) {
        const QString file = path(name);
        EXPECT_EQ(vesktest::runCommand("ffmpeg -nostdin -v error -y " +
                                       vesktest::ffmpegToneInput(48000, 2, 440, seconds, -12) +
                                       " -c:a mp2 -b:a 192k '" + file.toStdString() + "'"),
                  0);
        return file;
    }
    QString makeFile(const char* name, const QByteArray& bytes) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // Runs the dialog over a file and presses one of its buttons.
    int ask(ImportFile& dialog, const QString& file, bool ft, QPushButton* Ui::ImportFile::*button) {
        OnModal<ImportFile> press(
            [button](ImportFile* d) { QTest::mouseClick(d->form()->*button, Qt::LeftButton); });
        const int choice = dialog.askOptions(file, QStringLiteral("/folder"), ft);
        EXPECT_TRUE(press.seen);
        return choice;
    }
    QStringList recorded() const { return QDir(recordings).entryList(QDir::Files); }
};

TEST_F(ImportTest, EachFileIsOfferedItsChoicesAndEachChoiceAnswersAsItShould) {
    makeFile("SONG.MP3", "x");
    makeFile("list.lpl", "x");
    const struct {
        const char* file;
        bool ft;
        const char* title;
        bool importOffered;
        QPushButton* Ui::ImportFile::*press;
        int choice;
        bool resultIsFile;
    } cases[] = {
        {"SONG.MP3", false, "Audio file import", true, &Ui::ImportFile::Cancel, 0, false},
        {"SONG.MP3", true, "Audio file import", true, &Ui::ImportFile::pushButton_FT, 2, true},
        {"list.lpl", false, "File import", false, &Ui::ImportFile::Cancel, 0, false},
        {"list.lpl", true, "File import", false, &Ui::ImportFile::pushButton_FT, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.ft ? " with FT" : ""));
        ImportFile dialog(nullptr);
        bool ftShown = true, importShown = false, progressShown = true;
        QString title, name;
        OnModal<ImportFile> look([&](ImportFile* d) {
            ftShown = d->form()->pushButton_FT->isVisible();
            importShown = d->form()->pushButton_PLAYEDIT->isVisible();
            progressShown = d->form()->progressBar->isVisible();
            title = d->windowTitle();
            name = d->form()->labelFilename->text();
            QTest::mouseClick(d->form()->*c.press, Qt::LeftButton);
        });
        EXPECT_EQ(dialog.askOptions(path(c.file), QStringLiteral("/folder"), c.ft), c.choice);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(name, c.file);
        EXPECT_EQ(ftShown, c.ft);
        EXPECT_EQ(importShown, c.importOffered);
        EXPECT_FALSE(progressShown);
        EXPECT_EQ(dialog.result(), c.resultIsFile ? path(c.file) : QString());
        // The buttons leave the stored rectangle alone.
        EXPECT_FALSE(QSettings().contains("Geometry/ImportFile"));
    }
    EXPECT_TRUE(recorded().isEmpty());
}

TEST_F(ImportTest, AnMp2FromFfmpegImportsWithMovingProgressAndDecodesAsFfmpegDoes) {
    if (!vesktest::haveProgram("ffmpeg") || !vesktest::haveProgram("ffprobe")) GTEST_SKIP() << "needs ffmpeg";
    const QString mp2 = makeMp2("clip.mp2", 8.0);
    ImportFile dialog(nullptr);
    QList<int> progress;
    bool barShown = false;
    QObject::connect(dialog.form()->progressBar, &QProgressBar::valueChanged, [&](int v) {
        progress << v;
        barShown = barShown || dialog.form()->progressBar->isVisible();
    });
    EXPECT_EQ(ask(dialog, mp2, false, &Ui::ImportFile::pushButton_PLAYEDIT), 1);
    const QString wav = recordings + "/clip.wav";
    EXPECT_EQ(dialog.result(), wav);
    EXPECT_TRUE(barShown);
    ASSERT_GT(progress.size(), 10);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.first(), 50);
    EXPECT_EQ(progress.last(), 100);

    const mediatest::Probe probe = mediatest::ffprobe(wav.toStdString());
    ASSERT_TRUE(probe.ok);
    EXPECT_EQ(probe.stream["codec_name"].toString(), "pcm_s16le");
    std::vector<int16_t> ours, theirs;
    ASSERT_TRUE(vesktest::ffmpegDecode(wav.toStdString(), 48000, 2, &ours));
    ASSERT_TRUE(vesktest::ffmpegDecode(mp2.toStdString(), 48000, 2, &theirs));
    ASSERT_NEAR(double(ours.size()), double(theirs.size()), 1152 * 2);
    int worst = 0;
    for (size_t i = 0; i < std::min(ours.size(), theirs.size()); i++)
        worst = std::max(worst, std::abs(int(ours[i]) - int(theirs[i])));
    EXPECT_LE(worst, 4);

    // The same file again never replaces the first import.
    const QByteArray first = mediatest::fileSha256(wav);
    ImportFile again(nullptr);
    EXPECT_EQ(ask(again, mp2, false, &Ui::ImportFile::pushButton_PLAYEDIT), 1);
    EXPECT_EQ(again.result(), recordings + "/clip_2.wav");
    EXPECT_EQ(mediatest::fileSha256(wav), first);
}

// A WAV file is taken where it is; a file that does not decode is reported and imports nothing,
// so no opener takes the source for a recording.
TEST_F(ImportTest, AWavIsTakenAsItIsAndAFileThatDoesNotDecodeImportsNothing) {
    if (!vesktest::haveProgram("sox")) GTEST_SKIP() << "needs sox";
    const QString wav = path("take.wav");
    ASSERT_EQ(vesktest::runCommand("sox -n -r 48000 -c 1 -b 16 '" + wav.toStdString() + "' synth 1 sine 440"),
              0);
    ImportFile dialog(nullptr);
    EXPECT_EQ(ask(dialog, wav, false, &Ui::ImportFile::pushButton_PLAYEDIT), 1);
    EXPECT_EQ(dialog.result(), wav);

    const struct {
        const char* name;
        QByteArray bytes;
    } broken[] = {
        {"junk.mp2", "not audio at all"}, {"empty.mp3", ""}, {"<b>odd<i>.mus", QByteArray(5000, '\xff')}};
    for (const auto& b : broken) {
        SCOPED_TRACE(b.name);
        const QString file = makeFile(b.name, b.bytes);
        QString text;
        Qt::TextFormat format = Qt::RichText;
        OnModal<QMessageBox> box([&](QMessageBox* m) {
            text = m->text();
            format = m->textFormat();
            m->button(QMessageBox::Ok)->click();
        });
        ImportFile failing(nullptr);
        EXPECT_EQ(ask(failing, file, false, &Ui::ImportFile::pushButton_PLAYEDIT), 0);
        EXPECT_TRUE(box.seen);
        EXPECT_EQ(text, QStringLiteral("The file could not be imported:\n") + b.name);
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_TRUE(failing.result().isEmpty());
    }
    EXPECT_TRUE(recorded().isEmpty());
}

TEST_F(ImportTest, TheCloseButtonAnswersNothingAndStoresTheRectangle) {
    QSettings().setValue("Geometry/ImportFile", QRect(120, 4, 380, 240));
    ImportFile dialog(nullptr);
    QRect shown;
    OnModal<ImportFile> close([&](ImportFile* d) {
        shown = d->geometry();
        d->setGeometry(QRect(130, 140, 390, 250));
        d->close();
    });
    EXPECT_EQ(dialog.askOptions(path("a.wav"), "/folder", true), 0);
    EXPECT_EQ(shown.top(), 20);
    EXPECT_EQ(shown.bottom(), QRect(120, 4, 380, 240).bottom());
    EXPECT_EQ(QSettings().value("Geometry/ImportFile").toRect(), QRect(130, 140, 390, 250));
}

TEST_F(ImportTest, ALongNameShrinksTheNameLabelButNeverBelowSevenPixels) {
    const struct {
        int length;
        bool shrinks;
        int expectPx;  // 0: any size from 7 up that fits
    } cases[] = {{8, false, 0}, {25, true, 0}, {2000, true, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        QLabel label(QString(c.length, QLatin1Char('w')));
        QFont font = label.font();
        font.setPixelSize(16);
        label.setFont(font);
        label.setFixedWidth(300);
        label.show();
        ImportFile::AutoSizeFont(&label);
        EXPECT_EQ(!label.styleSheet().isEmpty(), c.shrinks);
        if (!c.shrinks) continue;
        const int px = QFontInfo(label.font()).pixelSize();
        EXPECT_GE(px, 7);
        EXPECT_LT(px, 16);
        if (c.expectPx != 0)
            EXPECT_EQ(px, c.expectPx);
        else
            EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), label.width());
    }
    // A label hidden on purpose and an empty one are left alone.
    QLabel hidden(QString(300, QLatin1Char('w')));
    hidden.hide();
    ImportFile::AutoSizeFont(&hidden);
    EXPECT_TRUE(hidden.styleSheet().isEmpty());
}

class EditorImportTest : public ImportTest {
protected:
    // Runs the editor's Import: picks the file in the file dialog, then presses a button.
    void importThroughEditor(Edit& edit, const QString& file, QPushButton* Ui::ImportFile::*button) {
        OnModal<QFileDialog> pick([file](QFileDialog* d) {
            // As a person would: the name typed into the dialog's name field, then Open.
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                ADD_FAILURE() << "the file dialog has no name field";
                d->reject();
                return;
            }
            name->setText(file);
            static_cast<QDialog*>(d)->accept();
        });
        OnModal<ImportFile> press(
            [button](ImportFile* d) { QTest::mouseClick(d->form()->*button, Qt::LeftButton); });
        edit.action("import")->trigger();
        EXPECT_TRUE(pick.seen);
        EXPECT_TRUE(press.seen);
    }
};

TEST_F(EditorImportTest, AnImportedFileBecomesTheEditorsFileAndOtherChoicesChangeNothing) {
    if (!vesktest::haveProgram("ffmpeg")) GTEST_SKIP() << "needs ffmpeg";
    const QString music = root + "/music";
    QDir().mkpath(music);
    const QString mp2 = makeMp2("music/song.mp2", 2.0);
    makeFile("music/list.lpl", "x");
    QSettings().setValue("Options/MusicDir", music);
    Edit edit;
    edit.setPath(recordings);
    QSignalSpy playFile(&edit, &Edit::NewPlayFile);

    // The file dialog opens in the music folder with the import filters.
    QString opened, filters, title;
    OnModal<QFileDialog> look([&](QFileDialog* d) {
        opened = d->directory().absolutePath();
        filters = d->nameFilters().join(";;");
        title = d->windowTitle();
        d->reject();
    });
    edit.action("import")->trigger();
    EXPECT_EQ(opened, music);
    EXPECT_EQ(title, "Import file");
    EXPECT_EQ(
        filters,
        "All supported files (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Audio files (*.wav *.mp2 *.mp3 *.mus "
        "*.bwf);;Playlist (*.lpl)");
    EXPECT_EQ(playFile.count(), 0);

    importThroughEditor(edit, mp2, &Ui::ImportFile::pushButton_PLAYEDIT);
    ASSERT_EQ(playFile.count(), 1);
    EXPECT_EQ(playFile.at(0).at(0).toString(), recordings + "/song.wav");
    EXPECT_EQ(QSettings().value("Options/MusicDir").toString(), music);

    QSettings().setValue("Options/FT", true);
    importThroughEditor(edit, mp2, &Ui::ImportFile::pushButton_FT);
    importThroughEditor(edit, music + "/list.lpl", &Ui::ImportFile::Cancel);
    importThroughEditor(edit, music + "/list.lpl", &Ui::ImportFile::pushButton_FT);
    EXPECT_EQ(playFile.count(), 1);
    EXPECT_EQ(recorded(), QStringList({"song.wav"}));
}

}  // namespace
