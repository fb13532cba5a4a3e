// The editor's new files on the offscreen platform: renders of a selection and of play lists
// against sox, free names instead of replacing files, renders cut short by a file-size limit,
// Save as, new play lists, deleting files with the play lists that name them, Share, the
// publish actions, and the start-up repair after an editor killed in the middle of its edits.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVector>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "../control/GuiTestSupport.h"
#include "../media/MediaTestSupport.h"
#include "WithoutFileOverride.h"
#include "control/clivelib.h"
#include "control/xplatform.h"
#include "edit.h"
#include "engine/files/readwavefile.h"
#include "filestack.h"
#include "fileview.h"
#include "pathaccess.h"
#include "playlist.h"
#include "playlistmodel.h"
#include "programwide.h"
#include "recordfile.h"
#include "ui_edit.h"

namespace {

using mediatest::fileSha256;
using mediatest::FileSizeLimit;
using vesktest::WithoutFileOverride;

// Answers every modal message box with `answer` (or its only button) and keeps what it asked.
struct BoxAnswers {
    QStringList titles, texts;
    QMessageBox::StandardButton answer;
    QTimer timer;
    explicit BoxAnswers(QMessageBox::StandardButton reply) : answer(reply) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            titles << box->windowTitle();
            texts << box->text();
            box->done(box->standardButtons().testFlag(answer) ? answer : QMessageBox::Cancel);
        });
        timer.start(20);
    }
};

// Waits (generously) until the spy has seen `path` announced as the play file.
bool announced(QSignalSpy& spy, const QString& path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        for (const QList<QVariant>& call : spy)
            if (call.value(0).toString() == path) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        spy.wait(50);
    }
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class EditRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        vesktest::GuiApp();
        inipath = QString::fromStdString(vesktest::QtTestHome()->file("data")) + "/";
        if (!vesktest::haveProgram("sox") || !vesktest::haveProgram("ffprobe"))
            GTEST_SKIP() << "needs sox and ffprobe";
        m_folder = QString::fromStdString(m_dir.path());
        m_file = m_folder + "/take.wav";
        ASSERT_EQ(sox("-n -r 48000 -c 2 -b 16 " + q(m_file) + " synth 10 sine 440 gain -6"), 0);
        m_work = platform.WritableLocation(LocationKind::EditorWork, QStringLiteral("VeskShared"));
    }
    static int sox(const std::string& args) { return vesktest::runCommand("sox " + args + " 2>/dev/null"); }
    static std::string q(const QString& path) { return "'" + path.toStdString() + "'"; }
    // The samples of a file as sox reads them, so that headers and chunks do not matter.
    static QByteArray samples(const QString& path) {
        const QString raw = path + ".raw";
        if (sox(q(path) + " -t raw " + q(raw)) != 0) return {};
        QByteArray hash = fileSha256(raw);
        QFile::remove(raw);
        return hash;
    }
    static int bits(const QString& path) {
        const mediatest::Probe p = mediatest::ffprobe(path.toStdString());
        return p.stream.value("bits_per_sample").toInt();
    }
    // An editor over the take with 2 s to 5 s selected.
    void open(Edit& edit) {
        edit.setPath(m_folder);
        edit.newfileselected(m_file, 0);
        edit.form()->env->SetCurrentTime(2000);
        edit.form()->env->SetStartAtCursor();
        edit.form()->env->SetCurrentTime(5000);
        edit.form()->env->SetEndAtCursor();
    }
    // The take copied under the name into a folder of its own, the n-th, and opened there.
    QString openInOwnFolder(Edit& edit, int n, const QString& name) {
        const QString folder = m_folder + QString("/%1").arg(n);
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString file = folder + "/" + name;
        EXPECT_TRUE(QFile::copy(m_file, file));
        edit.setPath(folder);
        edit.newfileselected(file, 0);
        return folder;
    }
    // What an edit does to the stacks and the file, made by sox.
    void soxEdit(Edit& edit, const std::string& effect) {
        if (edit.undoStack().depth() == 0) edit.undoStackForEdits().push();
        edit.undoStackForEdits().push();
        const QString tmp = m_folder + "/edit.tmp.wav";
        ASSERT_EQ(sox(q(m_file) + " " + q(tmp) + " " + effect), 0);
        ASSERT_TRUE(FileStack::replaceWithCopy(tmp, m_file));
        QFile::remove(tmp);
        edit.reloadFile();
    }
    void selectInFileList(Edit& edit, const QStringList& names) {
        auto* model = qobject_cast<QFileSystemModel*>(edit.form()->fileView->model());
        ASSERT_NE(model, nullptr);
        for (const QString& name : names) {
            QModelIndex index;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!(index = model->index(m_folder + "/" + name)).isValid() &&
                   std::chrono::steady_clock::now() < deadline)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            ASSERT_TRUE(index.isValid()) << name.toStdString();
            edit.form()->fileView->selectionModel()->select(index, QItemSelectionModel::Select);
        }
    }

    vesktest::TempDir m_dir;
    QString m_folder, m_file, m_work;
};

// Renders equal sox's trim and concatenation at the depth of the first file.
TEST_F(EditRenderTest, PlaylistRendersAsSoxConcatenationOfItsParts) {
    const struct {
        const char* format;
        int rate, channels, depth;
    } cases[] = {{"stereo 16-bit 48 kHz", 48000, 2, 16}, {"mono 24-bit 44.1 kHz", 44100, 1, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const QString sub = m_folder + "/" + QString::number(c.depth);
        QDir().mkpath(sub);
        const std::string fmt = " -r " + std::to_string(c.rate) + " -c " + std::to_string(c.channels) +
                                " -b " + std::to_string(c.depth);
        const char* tones[] = {"sine 300", "square 500 gain -12", "sine 700 gain -3"};
        QStringList parts;
        for (int i = 0; i < 3; ++i) {
            parts << sub + QString("/item%1.wav").arg(i);
            ASSERT_EQ(sox("-n" + fmt + " " + q(parts[i]) + " synth 3 " + tones[i]), 0);
        }
        // The middle item plays only its part from 0.5 s to 2 s.
        FileToPublish items[3] = {};
        FilePart middle{c.rate / 2, c.rate * 2};
        for (int i = 0; i < 3; ++i) {
            playlist::SetPath(&items[i], parts[i]);
            items[i].sampleCount = static_cast<uint32_t>(c.rate * 3);
        }
        items[1].partCount = 1;
        items[1].parts = &middle;
        {
            playlist writer;
            ASSERT_EQ(writer.NewFile(sub + "/show.lpl", 3, items), 0);
        }
        playlist list;
        ASSERT_EQ(list.LoadFile(sub + "/show.lpl", false), 3);

        Edit edit;
        initpublish job = {};
        job.codec = -1;
        job.bitrate = 64000;
        job.inputRate = job.outputRate = c.rate;
        job.startItem = -1;
        job.startPosition = -1;
        const QString out = sub + "/show_final.wav";
        ASSERT_EQ(edit.renderRecords(list.Items(), list.Count(), job, out, false), 0);

        const QString cut = sub + "/cut.wav", want = sub + "/want.wav";
        ASSERT_EQ(sox(q(parts[1]) + " " + q(cut) + " trim " + std::to_string(c.rate / 2) +
                      "s =" + std::to_string(c.rate * 2) + "s"),
                  0);
        ASSERT_EQ(sox(q(parts[0]) + " " + q(cut) + " " + q(parts[2]) + " " + q(want)), 0);
        EXPECT_EQ(samples(out), samples(want));
        EXPECT_EQ(bits(out), c.depth);
        // A name that is taken is never rendered over.
        const QByteArray before = fileSha256(out);
        EXPECT_EQ(edit.renderRecords(list.Items(), list.Count(), job, out, false), 1);
        EXPECT_EQ(fileSha256(out), before);
        EXPECT_FALSE(filesIn(sub).join(' ').contains(".render"));
    }
}

// A file anywhere the system keeps one (a 241-byte name, a path past 255 bytes, deep folders
// up to the system's limit of 4,095 bytes, a 255-byte name at that limit) opens in the editor,
// takes an edit, Undo, Redo and Revert, renders its selection beside itself and saves as a copy:
// the program's own hidden files beside it never stand in the way, none is left behind, and a
// refusal at the limit is told by its true reason.
TEST_F(EditRenderTest, EveryPathTheSystemTakesOpensEditsAndRenders) {
    const QString name241 = QString(237, 'n') + ".wav";
    const auto deep = [this](size_t bytes, const QString& name) {
        return QString::fromStdString(vesktest::longPath(m_dir.path(), bytes, name.toStdString()));
    };
    // The length of the audio in a file, in frames (opening a file stores its selection and
    // levels in it, so its bytes are not what tells the versions apart).
    const auto frames = [](const QString& path) {
        readwavefile wav(QFile::encodeName(path).constData());
        return wav.errorCode() == 0 ? wav.length() : -1;
    };
    const struct {
        const char* what;
        QString file;
    } cases[] = {
        {"a name of 241 bytes", m_folder + "/" + name241},
        {"a path of 282 bytes", deep(282, "take.wav")},
        {"deep folders near the system's limit", deep(PATH_MAX - 20, "take.wav")},
        {"a path of 4,095 bytes", deep(PATH_MAX - 1, "take.wav")},
        {"a 255-byte name ending a path of 4,095 bytes", deep(PATH_MAX - 1, QString(251, 'l') + ".wav")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(QFile::encodeName(c.file).size(), 256);
        const QString folder = QFileInfo(c.file).absolutePath();
        const QStringList there = filesIn(folder);
        ASSERT_TRUE(QFile::copy(m_file, c.file));
        Edit edit;
        edit.setPath(folder);
        edit.newfileselected(c.file, 0);
        ASSERT_EQ(edit.recordCount(), 1);
        EXPECT_EQ(playlist::Path(&edit.records()[0]), c.file);
        EXPECT_EQ(edit.records()[0].sampleRate, 48000);
        EXPECT_EQ(edit.records()[0].sampleCount, 480000u);
        EXPECT_GT(edit.records()[0].levelCount, 0);
        EXPECT_TRUE(edit.action("render")->isEnabled());
        BoxAnswers boxes(QMessageBox::Ok);
        const auto select = [&](qint64 fromMs, qint64 toMs) {
            edit.form()->env->SetCurrentTime(fromMs);
            edit.form()->env->SetStartAtCursor();
            edit.form()->env->SetCurrentTime(toMs);
            edit.form()->env->SetEndAtCursor();
        };
        // Deleting 2 s to 5 s leaves 7 s.
        const auto cut = [&] {
            select(2000, 5000);
            edit.on_DelAction();
            EXPECT_EQ(frames(c.file), 7 * 48000);
        };
        cut();
        EXPECT_EQ(edit.undoStack().depth(), 2);
        // Undo and Redo put each version back in the file's place; Revert brings the original.
        edit.on_UndoAction();
        EXPECT_EQ(frames(c.file), 10 * 48000);
        edit.on_RedoAction();
        EXPECT_EQ(frames(c.file), 7 * 48000);
        edit.on_CancelAction();
        EXPECT_EQ(frames(c.file), 10 * 48000);
        EXPECT_EQ(edit.undoStack().depth(), 0);
        EXPECT_EQ(boxes.titles, QStringList{"Revert"}) << boxes.texts.join('|').toStdString();
        cut();
        // The first second, rendered beside it.
        select(0, 1000);
        edit.newRendername("cut", QString());
        EXPECT_EQ(frames(folder + "/cut.wav"), 48000);
        // Under the longest name the folder takes: 255 bytes, or all the path has left.
        const int room = PATH_MAX - 1 - QFile::encodeName(folder).size() - 1;
        const QString edge = QString(std::min(255, room) - 4, 'e') + ".wav";
        edit.newRendername(edge.chopped(4), QString());
        EXPECT_EQ(frames(folder + "/" + edge), 48000) << edge.size();
        // Save as puts the edited file under the new name and the original back in its place.
        edit.saveAsname("copy", QString());
        EXPECT_EQ(frames(folder + "/copy.wav"), 7 * 48000);
        EXPECT_EQ(frames(c.file), 10 * 48000);
        EXPECT_EQ(boxes.titles, QStringList{"Revert"}) << boxes.texts.join('|').toStdString();
        const QStringList made{QFileInfo(c.file).fileName(), "cut.wav", edge, "copy.wav"};
        QStringList want = there + made;
        want.sort();
        EXPECT_EQ(filesIn(folder).join('|').toStdString(), want.join('|').toStdString());

        // A folder that may not be written is told as such, not as a path too long.
        edit.newfileselected(c.file, 0);
        cut();
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
        {
            WithoutFileOverride asUser;
            ASSERT_TRUE(asUser.holds());
            edit.on_UndoAction();
        }
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
        EXPECT_EQ(boxes.texts.mid(1),
                  QStringList{PathAccess::shownName(QFileInfo(c.file).fileName()) +
                              " could not be written.\nPermission denied: the folder may not be written."});
        EXPECT_EQ(frames(c.file), 7 * 48000);
        EXPECT_EQ(filesIn(folder).join('|').toStdString(), want.join('|').toStdString());
        for (const QString& name : made) QFile::remove(folder + "/" + name);
    }
}

// A name of `bytes` bytes in UTF-8 ending in ".wav": `unit` as often as it fits, then "x" to
// make up the rest, so that the names the editor makes from it cut inside `unit`s.
QString nameOfBytes(int bytes, const QString& unit) {
    const int tail = 4, unitBytes = unit.toUtf8().size();
    QString base;
    while (base.toUtf8().size() + unitBytes + tail <= bytes) base += unit;
    while (base.toUtf8().size() + tail < bytes) base += QLatin1Char('x');
    return base + ".wav";
}

int bytesOf(const QString& name) {
    return QFile::encodeName(name).size();
}

// A name the editor proposes or writes beside `base`: `base` + `tail` whole when that fits the
// system's 255 bytes, else a start of `base` (whole characters, valid UTF-8) + `tail` that fits.
void expectFitted(const QString& made, const QString& base, const QString& tail, const QString& extension) {
    SCOPED_TRACE(made.toStdString());
    EXPECT_TRUE(made.isValidUtf16());
    EXPECT_EQ(QString::fromUtf8(made.toUtf8()), made);
    EXPECT_LE(bytesOf(made + extension), 255);
    if (bytesOf(base + tail + extension) <= 255) {
        EXPECT_EQ(made, base + tail);
        return;
    }
    ASSERT_TRUE(made.endsWith(tail));
    const QString kept = made.chopped(tail.size());
    EXPECT_TRUE(base.startsWith(kept));
    // Shortened no further than a character or two needs.
    EXPECT_GT(bytesOf(kept + tail + extension), 255 - 8);
}

// Every name the system takes, up to its 255 bytes and in several scripts, renders its
// selection beside itself (again under a free name when taken), takes an edit, Undo and Redo,
// saves as a copy, starts a play list and shares: every name proposed or written fits, and no
// temporary file is left behind.
TEST_F(EditRenderTest, EveryNameLengthRendersEditsSavesAndShares) {
    const struct {
        const char* what;
        int bytes;
        QString unit;
    } cases[] = {
        {"5 bytes", 5, "a"},
        {"200 bytes", 200, "a"},
        {"236 bytes", 236, "a"},
        {"237 bytes", 237, "a"},
        {"250 bytes", 250, "a"},
        {"255 bytes", 255, "a"},
        {"255 bytes of three-byte characters", 255, QString::fromUtf8("\u20ac")},
        {"255 bytes of four-byte characters", 255, QString::fromUtf8("\U0001F399")},
        {"255 bytes of letters with accents", 255, QString::fromUtf8("e\u0301")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = nameOfBytes(c.bytes, c.unit), base = name.chopped(4);
        ASSERT_EQ(bytesOf(name), c.bytes);
        Edit edit;
        const QString folder = openInOwnFolder(edit, n++, name), file = folder + "/" + name;
        ASSERT_EQ(edit.recordCount(), 1);
        edit.form()->env->SetCurrentTime(2000);
        edit.form()->env->SetStartAtCursor();
        edit.form()->env->SetCurrentTime(5000);
        edit.form()->env->SetEndAtCursor();
        BoxAnswers boxes(QMessageBox::Ok);

        // Render proposes "<name>_final", fitted; the selection is written under it, and under
        // "_0" when that is taken.
        QSignalSpy asked(&edit, &Edit::ChooseName);
        edit.on_RenderAction();
        ASSERT_EQ(asked.count(), 1);
        const QString final = asked[0][5].toString();
        expectFitted(final, base, "_final", ".wav");
        edit.newRendername(final, QString());
        edit.newRendername(final, QString());
        QStringList made = filesIn(folder);
        made.removeAll(name);
        made.removeAll(final + ".wav");
        ASSERT_EQ(made.size(), 1) << made.join(' ').toStdString();
        const QString again = made[0].chopped(4);
        expectFitted(again, final, "_0", ".wav");
        for (const QString& rendered : {final, again}) {
            readwavefile wav(QFile::encodeName(folder + "/" + rendered + ".wav").constData());
            EXPECT_EQ(wav.errorCode(), 0) << rendered.toStdString();
            EXPECT_EQ(wav.length(), 3 * 48000) << rendered.toStdString();
        }
        EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join('\n').toStdString();

        // An edit, Undo and Redo over the file itself.
        const QByteArray original = fileSha256(file);
        edit.on_DelAction();
        const QByteArray cut = fileSha256(file);
        EXPECT_NE(cut, original);
        edit.on_UndoAction();
        EXPECT_EQ(fileSha256(file), original);
        edit.on_RedoAction();
        EXPECT_EQ(fileSha256(file), cut);

        // Save as proposes "<name>_copy", fitted, and writes the file under it.
        edit.on_SaveAction();
        ASSERT_EQ(asked.count(), 2);
        const QString copy = asked[1][5].toString();
        expectFitted(copy, base, "_copy", ".wav");
        edit.saveAsname(copy, QString());
        EXPECT_EQ(fileSha256(folder + "/" + copy + ".wav"), cut);

        // A new play list takes the name itself.
        edit.newfileselected(file, 0);
        edit.on_CreateplaylistAction();
        ASSERT_EQ(asked.count(), 3);
        EXPECT_EQ(asked[2][5].toString(), base);
        edit.newPlaylistname(base, QString());
        EXPECT_TRUE(QFileInfo(folder + "/" + base + ".lpl").isFile());

        // Share writes "<name>_<date>_<time>.wav" into the work folder, the date and time whole.
        QDir(m_work).removeRecursively();
        edit.newfileselected(file, 0);
        edit.action("share")->trigger();
        const QStringList shared = QDir(m_work).entryList({"*.wav"}, QDir::Files);
        ASSERT_EQ(shared.size(), 1) << QDir(m_work).entryList().join(' ').toStdString();
        const QString stamp = shared[0].right(QString("_ddMMyyyy_hhmmss.wav").size());
        EXPECT_TRUE(QRegularExpression("^_\\d{8}_\\d{6}\\.wav$").match(stamp).hasMatch())
            << stamp.toStdString();
        expectFitted(shared[0].chopped(4), base, stamp.chopped(4), ".wav");

        EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join('\n').toStdString();
        QStringList want{name, final + ".wav", again + ".wav", copy + ".wav", base + ".lpl"};
        want.sort();
        EXPECT_EQ(filesIn(folder), want);
    }
}

// Render, Save as and a new play list that cannot write their file each say so in words, with the
// reason, and leave the folder, the file and the window as they were: a full disk and a read-only
// one (small file systems of the test's own in a private mount namespace, as root), a folder that
// may not be written, a name longer than the system takes and a path past its limit.
TEST_F(EditRenderTest, EveryRenderFailureIsToldWithItsReason) {
    const char* disks = getenv("VESK_RENDER_DISKS");
    if (disks == nullptr) {
        if (geteuid() != 0 || !vesktest::haveProgram("unshare"))
            GTEST_SKIP() << "needs root with unshare for small file systems of its own";
        vesktest::TempDir mounts;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(mounts.file("full"))));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(mounts.file("ro"))));
        // Room for the take and its level chunk, not for the 3 s the render writes.
        const qint64 kib = QFileInfo(m_file).size() / 1024 + 192;
        char self[4096];
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        ASSERT_GT(n, 0);
        self[n] = 0;
        const std::string script = "mount -t tmpfs -o size=" + std::to_string(kib) + "k tmpfs " +
                                   mounts.file("full") + " && mount -t tmpfs -o size=8m tmpfs " +
                                   mounts.file("ro") + " && exec env VESK_RENDER_DISKS=" + mounts.path() +
                                   " " + self +
                                   " --gtest_filter=EditRenderTest.EveryRenderFailureIsToldWithItsReason";
        std::string out;
        const int status = vesktest::runCommand("unshare -m sh -c '" + script + "' 2>&1", &out);
        std::cout << out;
        EXPECT_EQ(status, 0) << "the test failed in its own mount namespace";
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << "the test did not run";
        return;
    }
    const QString full = QString::fromLocal8Bit(disks) + "/full",
                  readOnly = QString::fromLocal8Bit(disks) + "/ro", closed = m_folder + "/closed";
    for (const QString& folder : {full, readOnly, closed}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(m_file, folder + "/take.wav"));
        // The engine's reader gives a file its level chunk when it first reads it.
        readwavefile opened;
        ASSERT_EQ(opened.parseheader(QFile::encodeName(folder + "/take.wav").constData()), 0);
    }
    ASSERT_EQ(vesktest::runCommand("mount -o remount,ro '" + readOnly.toStdString() + "'"), 0);
    ASSERT_EQ(chmod(QFile::encodeName(closed).constData(), 0555), 0);
    const QString deep = QString::fromStdString(vesktest::longPath(m_dir.path(), PATH_MAX - 20, "take.wav"));
    ASSERT_TRUE(QFile::copy(m_file, deep));
    // The reasons name the file whose name or path is too long: "{ext}" stands for its extension.
    const QString longName = QString(300, 'n');
    const QString tooLong = QString::fromUtf8(
                                "The name \"%1\u2026%2{ext}\" is 304 bytes long; the system takes "
                                "names of at most 255 bytes.")
                                .arg(QString(24, 'n'), QString(20, 'n'));
    const QString deepName = QString(40, 'd');
    const int deepBytes = QFile::encodeName(QFileInfo(deep).absolutePath() + "/" + deepName + ".wav").size();
    ASSERT_GE(deepBytes, PATH_MAX);
    const QString pathTooLong =
        QString("The path is %1 bytes long; the system takes paths of at most %2 bytes.")
            .arg(deepBytes)
            .arg(PATH_MAX - 1);
    const struct {
        const char* what;
        QString file, name, why;
        bool playlistFails;
        bool noOverride;
    } cases[] = {
        {"a full disk", full + "/take.wav", "cut", "The disk is full.", false, false},
        {"a read-only disk", readOnly + "/take.wav", "cut", "The disk is read-only.", true, false},
        {"a folder that may not be written", closed + "/take.wav", "cut",
         "Permission denied: the folder may not be written.", true, true},
        {"a name too long", m_file, longName, tooLong, true, false},
        {"a path too long", deep, deepName, pathTooLong, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QFileInfo(c.file).absolutePath();
        const QStringList before = filesIn(folder);
        Edit edit;
        edit.setPath(folder);
        edit.newfileselected(c.file, 0);
        edit.form()->env->SetCurrentTime(2000);
        edit.form()->env->SetStartAtCursor();
        edit.form()->env->SetCurrentTime(5000);
        edit.form()->env->SetEndAtCursor();
        edit.form()->fileView->selectionModel()->clearSelection();
        // Selecting stores the selection in the file.
        const QByteArray take = fileSha256(c.file);
        BoxAnswers boxes(QMessageBox::Cancel);
        {
            // The editor renders on the thread that asks, so the render meets the folder's mode.
            std::unique_ptr<WithoutFileOverride> asUser(c.noOverride ? new WithoutFileOverride : nullptr);
            edit.newRendername(c.name, QString());
            edit.saveAsname(c.name, QString());
            edit.newPlaylistname(c.name, QString());
        }
        // A name too long for a line of the box is shown by its start and end.
        const auto told = [&](const QString& extension) {
            const QString name =
                c.name == longName ? QString(24, 'n') + QChar(0x2026) + QString(20, 'n') : c.name;
            return name + extension + " could not be written.\n" + QString(c.why).replace("{ext}", extension);
        };
        QStringList titles{"Render", "File error"}, texts{told(".wav"), told(".wav")};
        if (c.playlistFails) {
            titles << "Create playlist";
            texts << told(".lpl");
        }
        EXPECT_EQ(boxes.titles, titles) << boxes.titles.join('|').toStdString();
        EXPECT_EQ(boxes.texts, texts) << boxes.texts.join('|').toStdString();
        if (!c.playlistFails) QFile::remove(folder + "/" + c.name + ".lpl");
        EXPECT_EQ(filesIn(folder), before) << filesIn(folder).join('|').toStdString();
        EXPECT_EQ(fileSha256(c.file), take);
        EXPECT_TRUE(edit.isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(EditRenderTest, RenderWritesTheSelectionAndOffersAFreeNameForATakenOne) {
    Edit edit;
    open(edit);
    QSignalSpy asked(&edit, &Edit::ChooseName);
    edit.on_RenderAction();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked[0][5].toString(), QStringLiteral("take_final"));
    EXPECT_EQ(asked[0][4].toString(),
              QStringLiteral("Save the selected area to a new uncompressed wave file."));

    edit.newRendername("take_final", QString());
    const QString want = m_folder + "/want.wav";
    ASSERT_EQ(sox(q(m_file) + " " + q(want) + " trim 2 =5"), 0);
    EXPECT_EQ(samples(m_folder + "/take_final.wav"), samples(want));

    const QByteArray first = fileSha256(m_folder + "/take_final.wav");
    {
        BoxAnswers cancel(QMessageBox::Cancel);
        edit.newRendername("take_final", QString());
        ASSERT_EQ(cancel.texts, QStringList{"Use take_final_0.wav instead ?"});
        EXPECT_EQ(cancel.titles, QStringList{"File exists"});
        EXPECT_FALSE(QFile::exists(m_folder + "/take_final_0.wav"));
    }
    {
        BoxAnswers ok(QMessageBox::Ok);
        edit.newRendername("take_final", QString());
        EXPECT_EQ(ok.texts.size(), 1);
        EXPECT_EQ(samples(m_folder + "/take_final_0.wav"), samples(want));
    }
    EXPECT_EQ(fileSha256(m_folder + "/take_final.wav"), first);
}

// A full disk met half way leaves the edited file, its history and both folders as they were.
TEST_F(EditRenderTest, RenderAndSaveAsCutShortChangeNothing) {
    Edit edit;
    open(edit);
    soxEdit(edit, "gain -3");
    edit.newRendername("warmup", QString());  // the engine adds its level chunk to the take once
    const QByteArray take = fileSha256(m_file);
    const QStringList folder = filesIn(m_folder), work = filesIn(m_work);
    const int depth = edit.undoStack().depth();
    {
        BoxAnswers boxes(QMessageBox::Cancel);
        FileSizeLimit limit(256 * 1024);
        edit.newRendername("short", QString());
        edit.saveAsname("short_copy", QString());
        EXPECT_EQ(edit.convertAudioFileHelper(m_work + "/shared", -1), QString());
        // Each says so, and why.
        const QString why = "could not be written.\nThe file would be larger than the system allows.";
        EXPECT_EQ(boxes.titles, (QStringList{"Render", "File error", "Share"}));
        EXPECT_EQ(boxes.texts,
                  (QStringList{"short.wav " + why, "short_copy.wav " + why, "shared.wav " + why}));
    }
    EXPECT_EQ(fileSha256(m_file), take);
    EXPECT_EQ(filesIn(m_folder), folder);
    EXPECT_EQ(filesIn(m_work), work);
    EXPECT_EQ(edit.undoStack().depth(), depth);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EditRenderTest, SaveAsMovesTheEditsAndAsksBeforeReplacing) {
    Edit edit;
    open(edit);
    const QByteArray original = fileSha256(m_file);
    soxEdit(edit, "gain -3");
    soxEdit(edit, "trim 1");
    const QByteArray edited = fileSha256(m_file);
    QSignalSpy played(&edit, &Edit::NewPlayFile);

    edit.saveAsname("take_copy", QString());
    EXPECT_EQ(fileSha256(m_folder + "/take_copy.wav"), edited);
    EXPECT_EQ(fileSha256(m_file), original);
    EXPECT_EQ(edit.undoStack().depth(), 0);
    // The file list makes the new file the play file once it lists it.
    EXPECT_TRUE(announced(played, m_folder + "/take_copy.wav"));

    soxEdit(edit, "gain -1");
    const QByteArray again = fileSha256(m_file);
    {
        BoxAnswers cancel(QMessageBox::Cancel);
        edit.saveAsname("take_copy", QString());
        EXPECT_EQ(cancel.texts, QStringList{"File Exists, Overwrite ?"});
        EXPECT_EQ(fileSha256(m_folder + "/take_copy.wav"), edited);
        EXPECT_EQ(fileSha256(m_file), again);
    }
    {
        // Its own name keeps the edits and drops the history.
        BoxAnswers ok(QMessageBox::Ok);
        edit.saveAsname("take", QString());
        EXPECT_EQ(ok.texts, QStringList{"File Exists, Overwrite ?"});
        EXPECT_EQ(fileSha256(m_file), again);
        EXPECT_EQ(edit.undoStack().depth(), 0);
    }
}

// The play file changes only when the user chooses one. The shown file deleted by another
// program leaves the editor with nothing loaded and asks for no play file; a file that appears
// in the shown folder after a Save as into another folder (a recording starting) never becomes
// the play file in place of the copy; the editor's own Delete of the shown file lets it go.
TEST_F(EditRenderTest, ThePlayFileChangesOnlyByTheUsersChoice) {
    {
        SCOPED_TRACE("deleted by another program");
        Edit edit;
        open(edit);
        QSignalSpy played(&edit, &Edit::NewPlayFile);
        const QString kept = m_folder + "/kept.wav";
        ASSERT_TRUE(QFile::copy(m_file, kept));
        ASSERT_TRUE(QFile::remove(m_file));
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit.recordCount() == 0; }, 30000));
        QTest::qWait(300);
        EXPECT_EQ(played.count(), 0) << played.value(0).value(0).toString().toStdString();
        ASSERT_TRUE(QFile::rename(kept, m_file));
    }
    {
        SCOPED_TRACE("a file appears in the shown folder after a Save as into another");
        const QString shown = m_folder + "/shown";
        ASSERT_TRUE(QDir().mkpath(shown));
        Edit edit;
        open(edit);
        edit.setPath(shown);
        ASSERT_EQ(edit.currentFile(), m_file);
        QSignalSpy played(&edit, &Edit::NewPlayFile);
        edit.saveAsname("take_copy", QString());
        ASSERT_TRUE(QFile::exists(m_folder + "/take_copy.wav"));
        EXPECT_TRUE(announced(played, m_folder + "/take_copy.wav"));
        const QString recording = shown + "/Recording_001.wav";
        ASSERT_TRUE(QFile::copy(m_file, recording));
        QTreeView* list = edit.form()->fileView;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return edit.fileModel()->rowCount(list->rootIndex()) == 1; }, 30000));
        QTest::qWait(300);
        for (const QList<QVariant>& call : played)
            EXPECT_NE(call.value(0).toString(), recording) << "a file nobody chose became the play file";
    }
    {
        SCOPED_TRACE("the editor's own Delete");
        Edit edit;
        open(edit);
        QSignalSpy played(&edit, &Edit::NewPlayFile);
        edit.form()->fileView->selectionModel()->clearSelection();
        selectInFileList(edit, {"take.wav"});
        edit.on_TrashcanAction();
        ASSERT_FALSE(QFile::exists(m_file));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !played.isEmpty(); }, 30000));
        QTest::qWait(300);
        ASSERT_EQ(played.count(), 1);
        EXPECT_TRUE(played.at(0).at(0).toString().isEmpty());
    }
}

TEST_F(EditRenderTest, NewPlaylistHoldsTheSelectedFilesAndNeverReplacesOne) {
    for (const char* name : {"a.wav", "b.wav"}) QFile::copy(m_file, m_folder + "/" + name);
    Edit edit;
    open(edit);
    QSignalSpy played(&edit, &Edit::NewPlayFile);
    selectInFileList(edit, {"a.wav", "b.wav", "take.wav"});
    edit.newPlaylistname("show", QString());
    playlist list;
    ASSERT_EQ(list.LoadFile(m_folder + "/show.lpl", false), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        names << playlist::FriendlyName(&list.Items()[i]);
        EXPECT_EQ(list.Items()[i].sampleCount, 480000u);
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"a.wav", "b.wav", "take.wav"}));
    EXPECT_TRUE(announced(played, m_folder + "/show.lpl"));

    const QByteArray first = fileSha256(m_folder + "/show.lpl");
    {
        BoxAnswers cancel(QMessageBox::Cancel);
        edit.newPlaylistname("show", QString());
        EXPECT_EQ(cancel.texts, QStringList{"Use show_0.lpl instead ?"});
    }
    EXPECT_FALSE(QFile::exists(m_folder + "/show_0.lpl"));
    EXPECT_EQ(fileSha256(m_folder + "/show.lpl"), first);

    edit.form()->fileView->selectionModel()->clearSelection();
    edit.newPlaylistname("empty", QString());
    playlist empty;
    EXPECT_EQ(empty.LoadFile(m_folder + "/empty.lpl", false), 0);
    EXPECT_TRUE(QFile::exists(m_folder + "/empty.lpl"));
    QApplication::processEvents();
    for (const QList<QVariant>& call : played) EXPECT_NE(call.value(0).toString(), m_folder + "/empty.lpl");
}

TEST_F(EditRenderTest, DeleteTakesTheReferringPlaylistsOnlyOnOkAndNeverTheRecording) {
    const QString video = m_folder + "/take.mp4";
    QFile(video).open(QIODevice::WriteOnly);
    FileToPublish item = {};
    playlist::SetPath(&item, m_file);
    for (const char* name : {"one.lpl", "two.lpl"}) {
        playlist list;
        ASSERT_EQ(list.NewFile(m_folder + "/" + name, 1, &item), 0);
    }
    Edit edit;
    open(edit);

    selectInFileList(edit, {"take.wav"});
    {
        BoxAnswers cancel(QMessageBox::Cancel);
        edit.on_TrashcanAction();
        EXPECT_EQ(cancel.texts,
                  QStringList{"This file is referred to by 2 other files.\nDelete all files ?"});
        EXPECT_EQ(cancel.titles, QStringList{"File referral"});
    }
    EXPECT_EQ(filesIn(m_folder), (QStringList{"one.lpl", "take.mp4", "take.wav", "two.lpl"}));

    // While the take is being recorded nothing deletes it.
    {
        CLiveLib owner;
        ControlLiveLib = &owner;
        recordfile recorder(m_folder, "rec", 1, "%b_%n");
        initplay play = {};
        play.channels = 2;
        play.sampleRate = 48000;
        play.bitsPerSample = 16;
        ASSERT_EQ(recorder.StartFile(&play), 0);
        const QString recording = recorder.FileNames().value(0);
        owner.recorder = &recorder;
        owner.recording = true;
        selectInFileList(edit, {QFileInfo(recording).fileName()});
        edit.form()->fileView->selectionModel()->clearSelection();
        selectInFileList(edit, {QFileInfo(recording).fileName()});
        edit.on_TrashcanAction();
        EXPECT_TRUE(QFile::exists(recording));
        owner.recording = false;
        owner.recorder = nullptr;
        ControlLiveLib = nullptr;
        recorder.StopFile();
    }

    edit.form()->fileView->selectionModel()->clearSelection();
    selectInFileList(edit, {"take.wav"});
    {
        BoxAnswers ok(QMessageBox::Ok);
        edit.on_TrashcanAction();
        EXPECT_EQ(ok.texts.size(), 1);
    }
    EXPECT_TRUE(filesIn(m_folder).isEmpty()) << filesIn(m_folder).join(' ').toStdString();
}

// Removing play-list entries keeps at least the first one and moves the current row sensibly.
TEST_F(EditRenderTest, DeletingPlaylistEntriesKeepsOneAndPicksTheNextCurrentRow) {
    const struct {
        const char* what;
        int entries;
        QList<int> selected;
        int left, current;
    } cases[] = {
        {"the only entry", 1, {0}, 1, 0},          {"all four", 4, {0, 1, 2, 3}, 1, 0},
        {"rows 3 and 4 of five", 5, {2, 3}, 3, 2}, {"the last two of five", 5, {3, 4}, 3, 2},
        {"nothing selected", 3, {}, 3, 0},
    };
    Edit edit;
    edit.setPath(m_folder);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QVector<FileToPublish> items(c.entries);
        for (int i = 0; i < c.entries; ++i) {
            const QString file = m_folder + QString("/entry%1_%2.wav").arg(n).arg(i);
            ASSERT_TRUE(QFile::copy(m_file, file));
            items[i] = {};
            playlist::SetPath(&items[i], file);
        }
        const QString list = m_folder + QString("/list%1.lpl").arg(n++);
        {
            playlist writer;
            ASSERT_EQ(writer.NewFile(list, c.entries, items.data()), 0);
        }
        edit.newfileselected(list, 0);
        ASSERT_EQ(edit.playlistModel()->rowCount(), c.entries);
        edit.on_Playlistview_clicked(edit.playlistModel()->index(0, 0));
        QItemSelectionModel* selection = edit.form()->Playlistview->selectionModel();
        selection->clearSelection();
        for (int row : c.selected)
            selection->select(edit.playlistModel()->index(row, 0), QItemSelectionModel::Select);
        edit.on_TrashcanAction();
        EXPECT_EQ(edit.playlistModel()->rowCount(), c.left);
        EXPECT_EQ(edit.selectedRecord(), c.current);
        playlist stored;
        EXPECT_EQ(stored.LoadFile(list, false), c.left);
        EXPECT_TRUE(QFile::exists(list));
    }
}

TEST_F(EditRenderTest, ShareAndPublishHandOnTheFileOnlyWithoutAPendingLevel) {
    QFile::rename(m_file, m_folder + "/interview_2.wav");
    m_file = m_folder + "/interview_2.wav";
    Edit edit;
    open(edit);
    QSignalSpy ftp(&edit, &Edit::OpenFTP), omt(&edit, &Edit::OpenOMT), ft(&edit, &Edit::OpenFT),
        dira(&edit, &Edit::OpenDIRA);
    edit.action("ftp")->trigger();
    edit.action("omt")->trigger();
    edit.action("ft")->trigger();
    edit.action("dira")->trigger();
    ASSERT_EQ(ftp.count(), 1);
    EXPECT_EQ(ftp[0][0].toString(), m_file);
    EXPECT_EQ(ftp[0][1].toInt(), 1);
    EXPECT_EQ(omt.count(), 1);
    EXPECT_EQ(ft.count(), 1);
    EXPECT_EQ(dira.count(), 1);

    edit.action("share")->trigger();
    const QStringList shared = QDir(m_work).entryList({"interview_*.wav"}, QDir::Files);
    ASSERT_EQ(shared.size(), 1);
    EXPECT_TRUE(QRegularExpression("^interview_\\d{8}_\\d{6}\\.wav$").match(shared[0]).hasMatch());
    // The selection, as the render would write it.
    const QString sharedPath = m_work + "/" + shared[0], want = m_folder + "/want.wav";
    ASSERT_EQ(sox(q(m_file) + " " + q(want) + " trim 2 =5"), 0);
    EXPECT_EQ(samples(sharedPath), samples(want));
    EXPECT_EQ(bits(sharedPath), 16);

    edit.form()->sliderAdjustLevel->setValue(3);
    BoxAnswers boxes(QMessageBox::Cancel);
    for (const char* key : {"ftp", "render", "saveas", "share"}) edit.action(key)->trigger();
    EXPECT_EQ(boxes.texts.size(), 4);
    EXPECT_EQ(boxes.titles.value(0), QStringLiteral("Action needed"));
    EXPECT_EQ(ftp.count(), 1);
}

// Share says why when the editor's work folder cannot be made, and a dated name that is taken (a
// second Share within the same second) gives way to the free name next to it: every Share
// writes its file.
TEST_F(EditRenderTest, EveryShareWritesItsFileOrSaysWhy) {
    Edit edit;
    open(edit);
    const QString data = QFileInfo(m_work).absolutePath();
    {
        ASSERT_TRUE(QDir(m_work).removeRecursively());
        ASSERT_EQ(chmod(QFile::encodeName(data).constData(), 0555), 0);
        BoxAnswers boxes(QMessageBox::Cancel);
        {
            WithoutFileOverride asUser;
            ASSERT_TRUE(asUser.holds());
            edit.action("share")->trigger();
        }
        ASSERT_EQ(chmod(QFile::encodeName(data).constData(), 0755), 0);
        EXPECT_EQ(boxes.titles, QStringList{"Share"});
        EXPECT_EQ(boxes.texts, QStringList{"The editor's work folder " + m_work +
                                           " could not be written.\nPermission denied: the folder may not be "
                                           "written."});
        EXPECT_FALSE(QFileInfo::exists(m_work));
    }
    // The names of this second and the next ones are taken.
    ASSERT_TRUE(QDir().mkpath(m_work));
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int s = 0; s < 30; ++s) {
        const QDateTime at = now.addSecs(s);
        taken << "take_" + at.toString("ddMMyyyy") + "_" + at.toString("hhmmss") + ".wav";
        QFile f(m_work + "/" + taken.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("not audio"), 9);
    }
    BoxAnswers boxes(QMessageBox::Cancel);
    edit.action("share")->trigger();
    edit.action("share")->trigger();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
    QStringList shared = QDir(m_work).entryList({"take_*.wav"}, QDir::Files);
    for (const QString& name : taken) {
        EXPECT_TRUE(shared.removeOne(name)) << name.toStdString();
        EXPECT_EQ(QFileInfo(m_work + "/" + name).size(), 9);
    }
    ASSERT_EQ(shared.size(), 2) << shared.join(' ').toStdString();
    const QString want = m_folder + "/want.wav";
    ASSERT_EQ(sox(q(m_file) + " " + q(want) + " trim 2 =5"), 0);
    for (const QString& name : shared) {
        EXPECT_TRUE(QRegularExpression("^take_\\d{8}_\\d{6}_[12]\\.wav$").match(name).hasMatch())
            << name.toStdString();
        EXPECT_EQ(samples(m_work + "/" + name), samples(want));
    }
}

// Save as of a file that went away while its name was asked for says so; the edits' history
// stays for the file's return.
TEST_F(EditRenderTest, SaveAsOfAVanishedFileIsTold) {
    Edit edit;
    open(edit);
    soxEdit(edit, "gain -3");
    const QString aside = m_folder + "/aside.wav";
    ASSERT_TRUE(QFile::rename(m_file, aside));
    BoxAnswers boxes(QMessageBox::Cancel);
    edit.saveAsname("take_copy", QString());
    EXPECT_EQ(boxes.titles, QStringList{"File error"});
    EXPECT_EQ(boxes.texts, QStringList{"take.wav could not be read.\nFile not found"});
    EXPECT_FALSE(QFileInfo::exists(m_folder + "/take_copy.wav"));
    EXPECT_EQ(edit.undoStack().depth(), 2);
}

// A name typed with the extension the file gets anyway keeps one extension, in any letter case,
// for Save as, Render, a new play list and Rename (from the menu or typed in the file list); a name
// that only looks like one keeps it.
TEST_F(EditRenderTest, ATypedExtensionIsNotDoubled) {
    const struct {
        const char* what;
        QString typed, made;
    } cases[] = {
        {"save as", "copy.wav", "copy.wav"},
        {"save as", "copy2.WAV", "copy2.wav"},
        {"save as", "copy.1", "copy.1.wav"},
        {"render", "mix.wav", "mix.wav"},
        {"render", "mix2.Wav", "mix2.wav"},
        {"playlist", "show.lpl", "show.lpl"},
        {"playlist", "show2.LPL", "show2.lpl"},
        {"rename", "Recording_007.wav", "Recording_007.wav"},
        {"rename", "Recording_008.WAV", "Recording_008.wav"},
        {"rename in the list", "Recording_009.wav", "Recording_009.wav"},
        {"rename in the list", "Recording_010.WAV", "Recording_010.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.typed.toStdString());
        Edit edit;
        open(edit);
        BoxAnswers boxes(QMessageBox::Cancel);
        const QString what = c.what;
        if (what == "save as") edit.saveAsname(c.typed, QString());
        if (what == "render") edit.newRendername(c.typed, QString());
        if (what == "playlist") edit.newPlaylistname(c.typed, QString());
        if (what == "rename") {
            edit.onfileRenamed(c.typed, QString());
            m_file = m_folder + "/" + c.made;
        }
        if (what == "rename in the list") {
            // Typed over the selected name in the file list, as a click on it starts.
            QModelIndex row;
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return (row = edit.fileModel()->index(m_file)).isValid(); }, 30000));
            EXPECT_TRUE(edit.fileModel()->setData(row, c.typed, Qt::EditRole));
            m_file = m_folder + "/" + c.made;
        }
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
        EXPECT_TRUE(QFileInfo(m_folder + "/" + c.made).isFile()) << filesIn(m_folder).join('|').toStdString();
        EXPECT_FALSE(QFileInfo::exists(m_folder + "/" + c.made + "." + c.made.section('.', -1)));
    }
}

// Save as keeps everything after the first dot of a name: a 255-byte name with an early dot leaves
// little room before it (the room is 255 bytes less the dot and what follows it). The proposal
// keeps the name's start (never the name itself), fits, and saves.
TEST_F(EditRenderTest, SaveAsProposesTheNamesStartBeforeALongSuffix) {
    const struct {
        const char* what;
        QString base;
        int bytes;
        QString proposal;
    } cases[] = {
        {"room for the whole proposal", "take", 20, "take_copy"},
        {"room for a shortened name", "interview", 252, "intervi_copy"},
        {"room for less than _copy", "abc", 254, "abc_"},
        {"room for two bytes", "a", 254, "a_"},
        {"room for the name alone", "ab", 255, "a_"},
        {"room for one byte", "a", 255, "_"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // base.1xxxx...wav of the given length: the suffix is "1xxx...wav".
        QString name = c.base + ".1";
        while (bytesOf(name) + 4 < c.bytes) name += 'x';
        name += ".wav";
        ASSERT_EQ(bytesOf(name), c.bytes);
        Edit edit;
        const QString folder = openInOwnFolder(edit, n++, name), file = folder + "/" + name;
        edit.form()->env->SetCurrentTime(2000);
        edit.form()->env->SetStartAtCursor();
        edit.on_CropAction();
        const QByteArray cropped = fileSha256(file);
        QSignalSpy asked(&edit, &Edit::ChooseName);
        edit.on_SaveAction();
        ASSERT_EQ(asked.count(), 1);
        const QString proposal = asked[0][5].toString();
        EXPECT_EQ(proposal, c.proposal);
        const QString copy = proposal + name.mid(c.base.size());
        EXPECT_LE(bytesOf(copy), 255);
        BoxAnswers boxes(QMessageBox::Cancel);
        edit.saveAsname(proposal, QString());
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
        EXPECT_EQ(fileSha256(folder + "/" + copy), cropped);
    }
}

// A file announced while a render runs waits for its end; the render reads its own records.
TEST_F(EditRenderTest, FileAnnouncedDuringARenderWaitsForItsEnd) {
    const QString other = m_folder + "/other.wav";
    ASSERT_EQ(sox("-n -r 48000 -c 1 -b 16 " + q(other) + " synth 4 sine 200"), 0);
    Edit edit;
    open(edit);
    bool seenDuring = false;
    QTimer::singleShot(0, &edit, [&] {
        edit.newfileselected(other, 0);
        seenDuring = edit.form()->filename->text() == QStringLiteral("other");
    });
    edit.newRendername("during", QString());
    EXPECT_FALSE(seenDuring);
    EXPECT_EQ(edit.form()->filename->text(), QStringLiteral("other"));
    const QString want = m_folder + "/want.wav";
    ASSERT_EQ(sox(q(m_file) + " " + q(want) + " trim 2 =5"), 0);
    EXPECT_EQ(samples(m_folder + "/during.wav"), samples(want));
}

class RepairTest : public EditRenderTest {
protected:
    QString snapshot() const { return m_work + "/undo_0.wav"; }
    void leaveSnapshot(const QString& target) {
        QDir().mkpath(m_work);
        ASSERT_TRUE(FileStack::replaceWithCopy(m_file, snapshot()));
        ASSERT_TRUE(Edit::storeUndoBasePath(m_work, target));
    }
};

// An editor killed while it replaces the file leaves it whole, and the next start restores it.
TEST_F(RepairTest, KilledEditIsRestoredToTheStoredPathAfterAsking) {
    const QString big = m_folder + "/big.wav", changed = m_folder + "/changed.wav";
    ASSERT_EQ(sox("-n -r 48000 -c 2 -b 16 " + q(big) + " synth 120 sine 440"), 0);
    ASSERT_EQ(sox(q(big) + " " + q(changed) + " gain -6"), 0);
    // The editor reads the file before its first snapshot, which gives the file its level chunk.
    readwavefile opened;
    ASSERT_EQ(opened.parseheader(QFile::encodeName(big).constData()), 0);
    const QByteArray before = fileSha256(big), after = fileSha256(changed);
    QDir().mkpath(m_work);
    QSettings().setValue("Files/Play", m_folder + "/show.lpl");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // What the editor does: note the file, snapshot it, then replace it with each edit.
        FileStack undo(m_work, QStringLiteral("undo_%1.wav"));
        undo.setCurrentFile(big);
        Edit::storeUndoBasePath(m_work, big);
        undo.push();
        for (;;) {
            FileStack::replaceWithCopy(changed, big);
            FileStack::replaceWithCopy(snapshot(), big);
        }
    }
    // Killed while a copy is half written under its hidden name beside the file.
    const auto copying = [&] {
        return !QDir(m_folder).entryList({".big.wav.*.part"}, QDir::Files | QDir::Hidden).isEmpty();
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool caught = false;
    while (!(caught = copying()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(caught) << "no copy was seen under way";
    const QByteArray left = fileSha256(big);
    EXPECT_TRUE(left == before || left == after);
    ASSERT_TRUE(QFile::exists(snapshot()));

    {
        BoxAnswers ok(QMessageBox::Ok);
        Edit::repairTest();
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(big));
    }
    EXPECT_EQ(fileSha256(big), before);
    EXPECT_FALSE(QFile::exists(m_folder + "/show.lpl"));
    // Asked once: the next start leaves things alone.
    BoxAnswers again(QMessageBox::Ok);
    Edit::repairTest();
    EXPECT_TRUE(again.texts.isEmpty());
}

// A file whose name takes the system's 255 bytes is restored (its copy's hidden name fits beside
// it) and named in the question by its start and end; a restore the folder refuses is told with
// its reason and offered again at the next start.
TEST_F(RepairTest, ALongNameIsRestoredAndARefusalIsTold) {
    const QString changed = m_folder + "/changed.wav", closed = m_folder + "/closed";
    ASSERT_EQ(sox(q(m_file) + " " + q(changed) + " gain -6"), 0);
    ASSERT_TRUE(QDir().mkpath(closed));
    const QString longFile = m_folder + "/" + QString(251, 'r') + ".wav";
    const struct {
        const char* what;
        QString target, asked, told;
        bool restored;
    } cases[] = {
        {"a name of 255 bytes", longFile, QString(24, 'r') + QChar(0x2026) + QString(20, 'r') + ".wav",
         QString(), true},
        {"a folder that may not be written", closed + "/take.wav", "take.wav",
         "take.wav could not be written.\nPermission denied: the folder may not be written.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        leaveSnapshot(c.target);
        ASSERT_TRUE(FileStack::replaceWithCopy(changed, c.target));
        ASSERT_EQ(chmod(QFile::encodeName(closed).constData(), 0555), 0);
        BoxAnswers ok(QMessageBox::Ok);
        {
            WithoutFileOverride asUser;
            Edit::repairTest();
        }
        ASSERT_GE(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains("/" + c.asked + "\n")) << ok.texts[0].toStdString();
        EXPECT_EQ(ok.texts.size(), c.told.isEmpty() ? 1 : 2);
        if (!c.told.isEmpty()) EXPECT_EQ(ok.texts.value(1), c.told);
        EXPECT_EQ(fileSha256(c.target), fileSha256(c.restored ? snapshot() : changed));
        if (!c.restored) {
            // Offered again at the next start, and restored once the folder may be written.
            ASSERT_EQ(chmod(QFile::encodeName(closed).constData(), 0755), 0);
            const int told = ok.texts.size();
            Edit::repairTest();
            ASSERT_EQ(ok.texts.size(), told + 1);
            EXPECT_TRUE(ok.texts.last().contains("/" + c.asked + "\n")) << ok.texts.last().toStdString();
            EXPECT_EQ(samples(c.target), samples(m_file));
        }
        const QStringList left =
            QDir(QFileInfo(c.target).absolutePath()).entryList({".*"}, QDir::Files | QDir::Hidden);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        ASSERT_EQ(chmod(QFile::encodeName(closed).constData(), 0755), 0);
    }
}

TEST_F(RepairTest, RestoresNothingUnsafeAndCancelKeepsTheFile) {
    const QByteArray take = fileSha256(m_file);
    const QString changed = m_folder + "/changed.wav";
    ASSERT_EQ(sox(q(m_file) + " " + q(changed) + " gain -6"), 0);
    const struct {
        const char* what;
        QString note;
        bool cutSnapshot;
        QMessageBox::StandardButton answer;
        bool asked;
    } cases[] = {
        {"play list", m_folder + "/show.lpl", false, QMessageBox::Ok, false},
        {"relative path", "take.wav", false, QMessageBox::Ok, false},
        {"cut snapshot", m_file, true, QMessageBox::Ok, false},
        {"cancel", m_file, false, QMessageBox::Cancel, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        leaveSnapshot(m_file);
        QSaveFile note(Edit::undoBasePathFile(m_work));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        note.write(c.note.toUtf8());
        ASSERT_TRUE(note.commit());
        if (c.cutSnapshot) ASSERT_TRUE(QFile::resize(snapshot(), QFileInfo(snapshot()).size() / 2));
        ASSERT_TRUE(FileStack::replaceWithCopy(changed, m_file));
        BoxAnswers boxes(c.answer);
        Edit::repairTest();
        EXPECT_EQ(boxes.texts.size(), c.asked ? 1 : 0);
        EXPECT_EQ(fileSha256(m_file), fileSha256(changed));
    }
    // An oversized note is not read at all.
    leaveSnapshot(m_file);
    QFile note(Edit::undoBasePathFile(m_work));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write(m_file.toUtf8() + QByteArray(20000, '\0'));
    note.close();
    BoxAnswers boxes(QMessageBox::Ok);
    Edit::repairTest();
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_NE(fileSha256(m_file), take);
}

// The first edit notes which file its snapshot comes from; a closed editor forgets it.
TEST_F(RepairTest, FirstEditNotesItsFileAndClosingForgetsIt) {
    const QString note = Edit::undoBasePathFile(m_work);
    {
        Edit edit;
        open(edit);
        EXPECT_FALSE(QFile::exists(note));
        edit.on_CropAction();
        ASSERT_EQ(edit.undoStack().depth(), 2);
        QFile f(note);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(f.readAll()), m_file);
    }
    EXPECT_FALSE(QFile::exists(note));
}

}  // namespace
