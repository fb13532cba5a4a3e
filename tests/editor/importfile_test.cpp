// The import dialog on the offscreen platform, and the editor's Import that opens it: which
// choices a file is offered, an ffmpeg-made MPEG file imported with the progress bar moving and
// decoded as ffmpeg decodes it, failures that import nothing, and the window's rectangle.
#include "importfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "../media/MediaTestSupport.h"
#include "DialogTestSupport.h"
#include "WithoutFileOverride.h"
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

// MP3 files as ffmpeg with libmp3lame makes them, of every kind the import takes, imported
// through the dialog: the WAV keeps the input's rate and channels, its length is ffmpeg's
// decoded length within two frames, and once aligned its samples are ffmpeg's decode.
class Mp3ImportTest : public ImportTest {
protected:
    // Pink noise, so that only the right alignment of two decodes matches.
    std::string noise(int rate, double seconds) {
        return "-f lavfi -i anoisesrc=color=pink:amplitude=0.25:seed=7:sample_rate=" + std::to_string(rate) +
               ":duration=" + std::to_string(seconds);
    }
    QString encode(const char* name, const std::string& inputs, const std::string& options) {
        const QString file = path(name);
        EXPECT_EQ(vesktest::runCommand("ffmpeg -nostdin -v error -y " + inputs + " " + options + " '" +
                                       file.toStdString() + "'"),
                  0);
        return file;
    }
    static QByteArray le32(uint32_t v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; i++) b[i] = char((v >> (8 * i)) & 0xFF);
        return b;
    }
    // An APE tag (header, one item, footer) and an ID3v1 tag after the audio.
    static QByteArray endTags() {
        const QByteArray item =
            le32(5) + le32(0) + QByteArray("Title") + '\0' + QByteArray("\xff\xfb\x90\x64\x00", 5);
        const uint32_t size = uint32_t(item.size() + 32);
        auto block = [&](uint32_t flags) {
            return QByteArray("APETAGEX") + le32(2000) + le32(size) + le32(1) + le32(flags) +
                   QByteArray(8, '\0');
        };
        QByteArray id3v1 = QByteArray("TAG") + QByteArray(125, '\xff');
        return block(0xA0000000u) + item + block(0x80000000u) + id3v1;
    }
    // The SNR in dB of ours against theirs with ours moved by `lag` frames.
    static double snrAt(const std::vector<int16_t>& ours, const std::vector<int16_t>& theirs, int channels,
                        int lag, long from, long to, int step) {
        const long framesA = long(ours.size()) / channels, framesB = long(theirs.size()) / channels;
        double signal = 0, noise = 0;
        for (long f = std::max(from, 0L); f < std::min(to, framesA); f += step) {
            const long g = f + lag;
            if (g < 0 || g >= framesB) continue;
            for (int c = 0; c < channels; c++) {
                const double a = ours[size_t(f * channels + c)], b = theirs[size_t(g * channels + c)];
                signal += b * b;
                noise += (a - b) * (a - b);
            }
        }
        return 10 * std::log10((signal + 1) / (noise + 1));
    }
    // The alignment within `reach` frames found on a stretch in the middle, then the SNR over
    // everything both decodes hold.
    static double alignedSnr(const std::vector<int16_t>& ours, const std::vector<int16_t>& theirs,
                             int channels, int reach, int* lagOut) {
        const long middle = long(ours.size()) / channels / 2;
        double best = -1e9;
        for (int lag = -reach; lag <= reach; lag++) {
            const double snr = snrAt(ours, theirs, channels, lag, middle, middle + 2048, 3);
            if (snr > best) best = snr, *lagOut = lag;
        }
        return snrAt(ours, theirs, channels, *lagOut, 0, long(ours.size()) / channels, 1);
    }
};

TEST_F(Mp3ImportTest, EveryKindOfMp3ImportsAsFfmpegDecodesIt) {
    if (!vesktest::haveProgram("ffmpeg") || !vesktest::haveProgram("ffprobe")) GTEST_SKIP() << "needs ffmpeg";
    const std::string cover = " -f lavfi -i color=c=red:s=320x320:d=1";
    const QString whole = encode("whole.mp3", noise(44100, 6), "-ac 2 -c:a libmp3lame -b:a 128k");
    // A file with tags at the end: the audio without its own ID3v1, then an APE and an ID3v1 tag
    // whose bytes look like frame headers.
    const QString tagged =
        encode("tagged.mp3", noise(44100, 4), "-ac 2 -c:a libmp3lame -b:a 160k -id3v2_version 0");
    {
        QFile f(tagged);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(endTags());
    }
    // Cut in the middle of a frame.
    {
        QFile in(whole);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile out(path("cut.mp3"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(bytes.size() * 3 / 5 + 211));
    }
    const struct {
        const char* name;
        std::string inputs, options;
        int rate, channels, frame;
    } cases[] = {
        {"cover.mp3", noise(44100, 5) + cover,
         "-map 0:a -map 1:v -frames:v 1 -c:v mjpeg -disposition:v attached_pic -id3v2_version 3 -metadata "
         "title=Cover -ac 2 -c:a libmp3lame -b:a 128k",
         44100, 2, 1152},
        {"footer.mp3", noise(44100, 3),
         "-ac 2 -c:a libmp3lame -b:a 128k -id3v2_version 4 -metadata title=Footer", 44100, 2, 1152},
        {"vbr.mp3", noise(48000, 5), "-ac 1 -c:a libmp3lame -q:a 2", 48000, 1, 1152},
        {"mpeg2.mp3", noise(22050, 5), "-ac 2 -c:a libmp3lame -b:a 64k", 22050, 2, 576},
        {"mpeg25.mp3", noise(8000, 5), "-ac 1 -c:a libmp3lame -b:a 16k", 8000, 1, 576},
        {"tagged.mp3", "", "", 44100, 2, 1152},
        {"cut.mp3", "", "", 44100, 2, 1152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString mp3 = path(c.name);
        if (!c.options.empty()) mp3 = encode(c.name, c.inputs, c.options);
        if (QByteArray(c.name) == "footer.mp3") {
            // ffmpeg writes no ID3v2 footer: set the flag and append the footer the flag announces.
            QFile f(mp3);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            ASSERT_TRUE(bytes.startsWith("ID3\x04"));
            bytes[5] = char(bytes[5] | 0x10);
            QByteArray footer = bytes.left(10);
            footer[0] = '3', footer[1] = 'D', footer[2] = 'I';
            const int size = ((bytes[6] & 0x7f) << 21) | ((bytes[7] & 0x7f) << 14) |
                             ((bytes[8] & 0x7f) << 7) | (bytes[9] & 0x7f);
            bytes.insert(10 + size, footer);
            f.seek(0);
            f.write(bytes);
        }
        ImportFile dialog(nullptr);
        QList<int> progress;
        QObject::connect(dialog.form()->progressBar, &QProgressBar::valueChanged,
                         [&](int v) { progress << v; });
        OnModal<QMessageBox> failure([](QMessageBox* m) { m->button(QMessageBox::Ok)->click(); });
        EXPECT_EQ(ask(dialog, mp3, false, &Ui::ImportFile::pushButton_PLAYEDIT), 1);
        EXPECT_FALSE(failure.seen) << "reported as not imported";
        const QString wav = recordings + "/" + QFileInfo(mp3).completeBaseName() + ".wav";
        ASSERT_EQ(dialog.result(), wav);
        ASSERT_FALSE(progress.isEmpty());
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(progress.last(), 100);

        const mediatest::Probe probe = mediatest::ffprobe(wav.toStdString());
        ASSERT_TRUE(probe.ok);
        EXPECT_EQ(probe.stream["codec_name"].toString(), "pcm_s16le");
        EXPECT_EQ(probe.stream["sample_rate"].toString().toInt(), c.rate);
        EXPECT_EQ(probe.stream["channels"].toInt(), c.channels);
        std::vector<int16_t> ours, theirs;
        ASSERT_TRUE(vesktest::ffmpegDecode(wav.toStdString(), c.rate, c.channels, &ours));
        ASSERT_TRUE(vesktest::ffmpegDecode(mp3.toStdString(), c.rate, c.channels, &theirs));
        ASSERT_GT(theirs.size(), size_t(c.rate / 2));
        EXPECT_NEAR(double(ours.size()), double(theirs.size()), 2.0 * c.frame * c.channels);
        int lag = 0;
        EXPECT_GE(alignedSnr(ours, theirs, c.channels, 2 * c.frame, &lag), 60.0) << "at lag " << lag;
    }
}

// A PCM WAV or BWF file (as sox writes them) is copied into the recording folder under its own
// name, byte for byte, and the source is only read: the engine's reader would append level data
// to it. A name that is taken gets "_2", and a file lying in the recording folder is taken as it
// is. What cannot be played or decoded is reported with the reason, and nothing is imported.
TEST_F(ImportTest, APcmWavIsCopiedUnderItsOwnNameAndTheSourceIsOnlyRead) {
    if (!vesktest::haveProgram("sox")) GTEST_SKIP() << "needs sox";
    const struct {
        const char* name;
        const char* format;  // sox options of the output
    } copied[] = {
        {"take.wav", "-r 48000 -c 1 -b 16"},
        {"TAKE24.WAV", "-r 96000 -c 2 -b 24"},
        {"float.wav", "-r 44100 -c 2 -e floating-point -b 32"},
        {"report.bwf", "-r 48000 -c 2 -b 16 -t wav"},
    };
    for (const auto& c : copied) {
        SCOPED_TRACE(c.name);
        const QString source = path(c.name);
        ASSERT_EQ(vesktest::runCommand(std::string("sox -n ") + c.format + " '" + source.toStdString() +
                                       "' synth 1.5 sine 440"),
                  0);
        const QByteArray before = mediatest::fileSha256(source);
        const qint64 size = QFileInfo(source).size();
        QList<int> progress;
        ImportFile dialog(nullptr);
        QObject::connect(dialog.form()->progressBar, &QProgressBar::valueChanged,
                         [&](int v) { progress << v; });
        EXPECT_EQ(ask(dialog, source, false, &Ui::ImportFile::pushButton_PLAYEDIT), 1);
        const QString copy = recordings + "/" + c.name;
        EXPECT_EQ(dialog.result(), copy);
        EXPECT_EQ(mediatest::fileSha256(copy), before);
        EXPECT_EQ(mediatest::fileSha256(source), before) << "the source was changed";
        EXPECT_EQ(QFileInfo(source).size(), size);
        ASSERT_FALSE(progress.isEmpty());
        EXPECT_EQ(progress.last(), 100);
        // Again: the first copy stays, the second takes the next free name.
        ImportFile again(nullptr);
        EXPECT_EQ(ask(again, source, false, &Ui::ImportFile::pushButton_PLAYEDIT), 1);
        const QFileInfo name(c.name);
        EXPECT_EQ(again.result(), recordings + "/" + name.completeBaseName() + "_2." + name.suffix());
        EXPECT_EQ(mediatest::fileSha256(again.result()), before);
        EXPECT_EQ(mediatest::fileSha256(copy), before);
        // A file of the recording folder is taken where it is.
        ImportFile there(nullptr);
        EXPECT_EQ(ask(there, copy, false, &Ui::ImportFile::pushButton_PLAYEDIT), 1);
        EXPECT_EQ(there.result(), copy);
        EXPECT_EQ(mediatest::fileSha256(copy), before);
    }
    // A WAV under an MPEG name is copied as a ".wav", which the player and the editor list.
    const QString mislabelled = path("mislabelled.mp2");
    ASSERT_EQ(vesktest::runCommand("sox -n -r 48000 -c 2 -b 16 -t wav '" + mislabelled.toStdString() +
                                   "' synth 0.5 sine 440"),
              0);
    ImportFile renamed(nullptr);
    EXPECT_EQ(ask(renamed, mislabelled, false, &Ui::ImportFile::pushButton_PLAYEDIT), 1);
    EXPECT_EQ(renamed.result(), recordings + "/mislabelled.wav");
    EXPECT_EQ(mediatest::fileSha256(renamed.result()), mediatest::fileSha256(mislabelled));
    EXPECT_EQ(recorded().size(), 9) << recorded().join(' ').toStdString();
    // No hidden half-made copy is left behind.
    EXPECT_EQ(QDir(recordings).entryList(QDir::Files | QDir::Hidden).size(), 9);
}

TEST_F(ImportTest, WhatCannotBeImportedIsReportedWithItsReasonAndLeftAsItWas) {
    if (!vesktest::haveProgram("sox")) GTEST_SKIP() << "needs sox";
    auto soxFile = [this](const char* name, const std::string& format) {
        const QString file = path(name);
        EXPECT_EQ(
            vesktest::runCommand("sox -n " + format + " '" + file.toStdString() + "' synth 0.5 sine 440"), 0);
        return file;
    };
    soxFile("adpcm.wav", "-r 44100 -c 1 -e ms-adpcm");
    soxFile("many.wav", "-r 48000 -c 12 -b 16");
    soxFile("slow.wav", "-r 4000 -c 1 -b 16");
    // A header whose sizes a writer has not filled in yet (sox's placeholder when it writes to a
    // pipe): the length does not agree with the file.
    const QString unfinished = soxFile("unfinished.wav", "-r 48000 -c 2 -b 16");
    {
        QFile f(unfinished);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray bytes = f.readAll();
        const int data = bytes.indexOf("data");
        ASSERT_GT(data, 0);
        f.seek(data + 4);
        f.write(QByteArray("\x00\xf0\xff\x7f", 4));
    }
    makeFile("noaudio.wav", QByteArray("RIFF\x04\x00\x00\x00WAVE", 12));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"adpcm.wav",
         "The WAV file holds audio this program cannot play (channels: 1, bits: 4, rate: 44100 Hz, format: "
         "2)."},
        {"many.wav",
         "The WAV file holds audio this program cannot play (channels: 12, bits: 16, rate: 48000 Hz, format: "
         "1)."},
        {"slow.wav",
         "The WAV file holds audio this program cannot play (channels: 1, bits: 16, rate: 4000 Hz, format: "
         "1)."},
        {"unfinished.wav", "The WAV file is not finished: its header does not agree with its length."},
        {"noaudio.wav", "The file holds no audio this program can import."},
        {"junk.mp2", "The file holds no audio this program can import."},
        {"empty.mp3", "The file holds no audio this program can import."},
        {"<b>odd<i>.mus", "The file holds no audio this program can import."},
    };
    makeFile("junk.mp2", "not audio at all");
    makeFile("empty.mp3", "");
    makeFile("<b>odd<i>.mus", QByteArray(5000, '\xff'));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(c.name);
        const QByteArray before = mediatest::fileSha256(file);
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
        EXPECT_EQ(text, QStringLiteral("The file could not be imported:\n") + c.name + "\n\n" + c.reason);
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_TRUE(failing.result().isEmpty());
        EXPECT_EQ(mediatest::fileSha256(file), before) << "the source was changed";
    }
    EXPECT_TRUE(QDir(recordings).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << recorded().join(' ').toStdString();
}

// One import at a time: an import started from inside another's progress (the copy lets events
// run, and a hand-over or a drop may come then) is refused with its reason and writes nothing;
// the running import of a file of the same name goes on, arrives whole and is not reported failed.
TEST_F(ImportTest, AnImportStartedDuringAnotherIsRefusedAndTheRunningOneGoesOn) {
    if (!vesktest::haveProgram("sox")) GTEST_SKIP() << "needs sox";
    QDir().mkpath(path("other"));
    const QString first = path("take.wav"), second = path("other/take.wav");
    // Long enough for the copy to report its progress between chunks.
    ASSERT_EQ(
        vesktest::runCommand("sox -n -r 48000 -c 2 -b 16 '" + first.toStdString() + "' synth 40 sine 440"),
        0);
    ASSERT_EQ(
        vesktest::runCommand("sox -n -r 44100 -c 1 -b 16 '" + second.toStdString() + "' synth 5 sine 880"),
        0);
    const QByteArray firstSha = mediatest::fileSha256(first), secondSha = mediatest::fileSha256(second);
    QString innerResult, innerError;
    bool tried = false;
    const QMetaObject::Connection during =
        QObject::connect(owner.get(), &CLiveLib::convertProgress, [&](int) {
            if (tried) return;
            tried = true;
            innerResult = owner->ConvertFile(second);
            innerError = owner->ConvertError();
        });
    OnModal<QMessageBox> failure([](QMessageBox* m) { m->button(QMessageBox::Ok)->click(); });
    ImportFile dialog(nullptr);
    EXPECT_EQ(ask(dialog, first, false, &Ui::ImportFile::pushButton_PLAYEDIT), 1);
    QObject::disconnect(during);
    EXPECT_FALSE(failure.seen) << "the running import was reported failed";
    ASSERT_TRUE(tried) << "the copy reported no progress";
    EXPECT_EQ(innerResult, second);
    EXPECT_EQ(innerError, "Another file is being imported. Import this one when it is done.");
    EXPECT_EQ(dialog.result(), recordings + "/take.wav");
    EXPECT_EQ(mediatest::fileSha256(recordings + "/take.wav"), firstSha);
    EXPECT_EQ(mediatest::fileSha256(first), firstSha);
    EXPECT_EQ(mediatest::fileSha256(second), secondSha);
    EXPECT_EQ(QDir(recordings).entryList(QDir::Files | QDir::Hidden), QStringList({"take.wav"}));
    // Once it has ended, the refused file imports as any other.
    EXPECT_EQ(owner->ConvertFile(second), recordings + "/take_2.wav");
    EXPECT_TRUE(owner->ConvertError().isEmpty());
    EXPECT_EQ(mediatest::fileSha256(recordings + "/take_2.wav"), secondSha);
}

// Every name the file system takes imports, and a second import of it gets "_2": a WAV copied
// under a 253-byte name and one of 79 three-byte characters (241 bytes), an MP2 decoded under a
// 255-byte one; a "_2" that would pass the file system's 255 bytes loses whole characters of the
// name, which stays valid UTF-8.
TEST_F(ImportTest, EveryValidNameImportsAlsoTheSecondTime) {
    if (!vesktest::haveProgram("sox") || !vesktest::haveProgram("ffmpeg"))
        GTEST_SKIP() << "needs sox and ffmpeg";
    const QString euro = QString::fromUtf8("\xe2\x82\xac");
    const struct {
        const char* what;
        QString source, first, second;
    } cases[] = {
        {"WAV, 253 bytes", QString(249, 'a') + ".wav", QString(249, 'a') + ".wav",
         QString(249, 'a') + "_2.wav"},
        {"WAV, 79 three-byte characters", euro.repeated(79) + ".wav", euro.repeated(79) + ".wav",
         euro.repeated(79) + "_2.wav"},
        {"WAV, a three-byte character at the cut", "c" + euro.repeated(83) + ".wav",
         "c" + euro.repeated(83) + ".wav", "c" + euro.repeated(82) + "_2.wav"},
        {"MP2, 255 bytes", QString(251, 'b') + ".mp2", QString(251, 'b') + ".wav",
         QString(249, 'b') + "_2.wav"},
        {"MP2, a three-byte character at the cut", "d" + euro.repeated(83) + ".mp2",
         "d" + euro.repeated(83) + ".wav", "d" + euro.repeated(82) + "_2.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString source = root + "/" + c.source;
        const std::string quoted = "'" + source.toStdString() + "'";
        if (c.source.endsWith(".mp2"))
            ASSERT_EQ(vesktest::runCommand("ffmpeg -nostdin -v error -y " +
                                           vesktest::ffmpegToneInput(48000, 2, 440, 0.5, -12) +
                                           " -c:a mp2 -b:a 192k -f mp2 " + quoted),
                      0);
        else
            ASSERT_EQ(vesktest::runCommand("sox -n -r 48000 -c 2 -b 16 " + quoted + " synth 0.5 sine 440"),
                      0);
        const QByteArray before = mediatest::fileSha256(source);
        for (const QString& name : {c.first, c.second}) {
            OnModal<QMessageBox> failure([](QMessageBox* m) { m->button(QMessageBox::Ok)->click(); });
            ImportFile dialog(nullptr);
            EXPECT_EQ(ask(dialog, source, false, &Ui::ImportFile::pushButton_PLAYEDIT), 1);
            EXPECT_FALSE(failure.seen) << owner->ConvertError().toStdString();
            EXPECT_EQ(dialog.result(), recordings + "/" + name);
            EXPECT_LE(QFile::encodeName(name).size(), 255);
            if (c.source.endsWith(".wav"))
                EXPECT_EQ(mediatest::fileSha256(dialog.result()), before);
            else
                EXPECT_EQ(mediatest::ffprobe(dialog.result().toStdString()).stream["sample_rate"].toString(),
                          "48000");
        }
        EXPECT_EQ(mediatest::fileSha256(source), before) << "the source was changed";
    }
    // Only the imported files, under valid names; no hidden half-made copy.
    const QStringList there = QDir(recordings).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(there.size(), 10) << there.join(' ').toStdString();
    for (const QString& name : there) EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name);
}

// A recording folder as deep as the system takes: a WAV is imported under its own name at a path
// of 4,095 bytes (a 255-byte name too), its hidden copy made from the folder; a folder that may
// not be written is told so with the reason; no hidden copy is left behind.
TEST_F(ImportTest, EveryPathTheSystemTakesImports) {
    if (!vesktest::haveProgram("sox")) GTEST_SKIP() << "needs sox";
    const QString name255 = QString(251, 't') + ".wav";
    const QString take = path("take.wav"), long255 = root + "/" + name255;
    ASSERT_EQ(
        vesktest::runCommand("sox -n -r 48000 -c 2 -b 16 '" + take.toStdString() + "' synth 0.5 sine 440"),
        0);
    ASSERT_TRUE(QFile::copy(take, long255));
    const QByteArray sha = mediatest::fileSha256(take);
    // The folder below which `name` ends a path of 4,095 bytes.
    const auto deepFolder = [this](const QString& name) {
        const std::string file = vesktest::longPath(dir.path() + "/deep", PATH_MAX - 1, name.toStdString());
        return QFileInfo(QString::fromStdString(file)).absolutePath();
    };
    const struct {
        const char* what;
        QString source, folder;
        QString refusal;  // empty: imported
    } cases[] = {
        {"a name ending a path of 4,095 bytes", take, deepFolder("take.wav"), ""},
        {"a 255-byte name ending a path of 4,095 bytes", long255, deepFolder(name255), ""},
        {"a folder at the limit that may not be written", take, deepFolder("xtake.wav"),
         "cannot be written: " + QString::fromLocal8Bit(strerror(EACCES))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.folder.isEmpty());
        ASSERT_EQ(owner->SetRecordFile(c.folder, QStringLiteral("x"), -1, QStringLiteral("%b_%n")), 0);
        const QString name = QFileInfo(c.source).fileName();
        const QByteArray folderName = QFile::encodeName(c.folder);
        if (!c.refusal.isEmpty()) ASSERT_EQ(chmod(folderName.constData(), 0555), 0);
        QString told;
        OnModal<QMessageBox> failure([&](QMessageBox* m) {
            told = m->text();
            m->button(QMessageBox::Ok)->click();
        });
        ImportFile dialog(nullptr);
        {
            std::unique_ptr<vesktest::WithoutFileOverride> asUser(
                c.refusal.isEmpty() ? nullptr : new vesktest::WithoutFileOverride);
            if (asUser) ASSERT_TRUE(asUser->holds());
            EXPECT_EQ(ask(dialog, c.source, false, &Ui::ImportFile::pushButton_PLAYEDIT),
                      c.refusal.isEmpty() ? 1 : 0);
        }
        if (!c.refusal.isEmpty()) ASSERT_EQ(chmod(folderName.constData(), 0755), 0);
        EXPECT_EQ(failure.seen, !c.refusal.isEmpty()) << told.toStdString();
        const QStringList there = QDir(c.folder).entryList(QDir::Files | QDir::Hidden);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(dialog.result(), c.folder + "/" + name);
            EXPECT_EQ(QFile::encodeName(dialog.result()).size(), PATH_MAX - 1);
            EXPECT_EQ(mediatest::fileSha256(dialog.result()), sha);
            EXPECT_EQ(there, QStringList{name});
        } else {
            EXPECT_TRUE(told.endsWith(c.refusal)) << told.toStdString();
            EXPECT_TRUE(dialog.result().isEmpty());
            EXPECT_TRUE(there.isEmpty()) << there.join(' ').toStdString();
        }
    }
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
