// The editor's edit operations on the offscreen platform: every edit of sox-made recordings
// (16/24-bit, mono/stereo, 44.1/48 kHz) against sox's own trim, concatenation, vol and fade;
// the depth kept as ffprobe reads it; undo back to the same bytes; edits refused or failing
// (too little space, a file size limit, the file being recorded) leaving everything as it
// was; an editing child killed by SIGKILL leaving the old or the new file whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

#include "../control/GuiTestSupport.h"
#include "../media/MediaTestSupport.h"
#include "ModalAnswer.h"
#include "VeskResources.h"
#include "WithoutFileOverride.h"
#include "control/clivelib.h"
#include "control/xplatform.h"
#include "edit.h"
#include "programwide.h"
#include "recordfile.h"
#include "ui_edit.h"

namespace {

using mediatest::fileSha256;
using Samples = std::vector<int32_t>;

struct Format {
    int rate;
    int channels;
    int bits;
};

std::string quoted(const QString& path) {
    return "'" + path.toStdString() + "'";
}

// The file's samples as ffmpeg decodes them, every depth scaled to 32 bits.
Samples decoded(const QString& path) {
    std::string out;
    vesktest::runCommand("(ffmpeg -v error -i " + quoted(path) + " -f s32le -acodec pcm_s32le - 2>/dev/null)",
                         &out);
    Samples s(out.size() / 4);
    memcpy(s.data(), out.data(), s.size() * 4);
    return s;
}

Samples joined(std::initializer_list<Samples> pieces) {
    Samples all;
    for (const Samples& p : pieces) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Largest difference in LSBs of the file's depth; -1 when the lengths differ.
int64_t maxLsbDifference(const Samples& a, const Samples& b, int bits) {
    if (a.size() != b.size()) return -1;
    const int shift = 32 - bits;
    int64_t worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max<int64_t>(worst, std::abs((int64_t(a[i]) >> shift) - (int64_t(b[i]) >> shift)));
    return worst;
}

QStringList folderFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

class EditOpsBase : public ::testing::Test {
protected:
    void SetUp() override {
        vesktest::GuiApp();
        inipath = QString::fromStdString(vesktest::QtTestHome()->file("data")) + "/";
        if (!vesktest::haveProgram("sox") || !vesktest::haveProgram("ffprobe") ||
            !vesktest::haveProgram("ffmpeg"))
            GTEST_SKIP() << "needs sox, ffmpeg and ffprobe";
        m_work = platform.WritableLocation(LocationKind::EditorWork, QStringLiteral("VeskShared"));
        Edit::messageBoxHook = [this](QMessageBox* box) {
            m_boxes << box->text();
            box->done(QMessageBox::Cancel);
        };
        QSettings().setValue(QStringLiteral("Options/FadeType"), 0);
    }
    void TearDown() override {
        Edit::messageBoxHook = nullptr;
        Edit::freeSpaceHook = nullptr;
    }
    QString path(const char* name) const { return QString::fromStdString(m_dir.file(name)); }
    // A recording of pink noise (busy low bits, different on each channel) made by sox.
    void makeSource(const Format& f, double seconds) {
        m_format = f;
        m_source = path("source.wav");
        m_file = path("take.wav");
        ASSERT_EQ(sox("-n -r " + std::to_string(f.rate) + " -c " + std::to_string(f.channels) + " -b " +
                      std::to_string(f.bits) + " " + quoted(m_source) + " synth " + std::to_string(seconds) +
                      " pinknoise gain -8"),
                  0);
        QFile::remove(m_file);
        ASSERT_TRUE(QFile::copy(m_source, m_file));
    }
    static int sox(const std::string& args) {
        return vesktest::runCommand("sox -D " + args + " 2>/dev/null");
    }
    // What sox makes of the source with these effects.
    Samples soxOf(const std::string& effects) {
        const QString out = path("sox.wav");
        QFile::remove(out);
        EXPECT_EQ(sox(quoted(m_source) + " " + quoted(out) + " " + effects), 0) << effects;
        return decoded(out);
    }
    // The transport's Set start and Set end at these times, as the user selects.
    static void select(Edit& edit, qint64 fromMs, qint64 toMs) {
        Envelope& env = *edit.form()->env;
        env.SetCurrentTime(fromMs);
        edit.on_SetStart_clicked();
        env.SetCurrentTime(toMs);
        edit.on_SetEnd_clicked();
    }
    static void selectAll(Edit& edit) {
        Envelope& env = *edit.form()->env;
        env.SetCurrentTime(env.total() * 20 - 40);
        edit.on_SetStart_clicked();
    }
    static bool wholeFileSelected(Edit& edit) {
        const Envelope& env = *edit.form()->env;
        return env.selectionStart() == 0 && env.selectionEnd() == env.total();
    }
    std::string codecName(const QString& file) const {
        return mediatest::ffprobe(file.toStdString()).stream.value("codec_name").toString().toStdString();
    }
    std::string depthCodec() const { return m_format.bits > 16 ? "pcm_s24le" : "pcm_s16le"; }

    vesktest::TempDir m_dir;
    QString m_work, m_source, m_file;
    Format m_format{};
    QStringList m_boxes;
};

class EditOpsFormatTest : public EditOpsBase, public ::testing::WithParamInterface<Format> {};

// One edit: the selection it works on (to < 0: the whole file), what it does, and what sox
// says the file (and the clipboard) must then hold.
struct EditCase {
    const char* name;
    qint64 from, to;
    std::function<void(Edit&)> act;
    std::function<Samples()> want;
    int lsbTolerance;
    std::function<Samples()> clipboard;
};

TEST_P(EditOpsFormatTest, EachEditEqualsSoxKeepsTheDepthAndUndoesToTheSameBytes) {
    makeSource(GetParam(), 4);
    Edit edit;
    edit.newfileselected(m_file, 0);
    ASSERT_EQ(edit.form()->env->total(), 200);
    auto insertAt = [](qint64 ms) {
        return [ms](Edit& e) {
            e.on_CopyAction();
            e.form()->env->SetCurrentTime(ms);
            e.on_InsertAction();
        };
    };
    auto level = [](int dB) {
        return [dB](Edit& e) {
            e.form()->sliderAdjustLevel->setValue(dB);
            ASSERT_TRUE(e.action("accept")->isEnabled());
            const int clipboard = e.copyStack().depth();
            const bool whole = wholeFileSelected(e);
            e.on_ApplyLevelAction();
            // Only a part's new level passes through the clipboard, which is empty afterwards.
            EXPECT_EQ(e.copyStack().depth(), whole ? clipboard : 0);
        };
    };
    const EditCase cases[] = {
        {"delete inside", 1000, 2000, &Edit::on_DelAction, [&] { return soxOf("trim 0 =1 =2"); }, 0, nullptr},
        {"delete from the start", 0, 1500, &Edit::on_DelAction, [&] { return soxOf("trim =1.5"); }, 0,
         nullptr},
        {"crop", 1000, 2500, &Edit::on_CropAction, [&] { return soxOf("trim =1 =2.5"); }, 0, nullptr},
        {"cut", 2000, 3000, &Edit::on_CutAction, [&] { return soxOf("trim 0 =2 =3"); }, 0,
         [&] { return soxOf("trim =2 =3"); }},
        {"copy and insert at the cursor", 500, 1500, insertAt(3000),
         [&] {
             return joined({soxOf("trim 0 =3"), soxOf("trim =0.5 =1.5"), soxOf("trim =3")});
         },
         0, [&] { return soxOf("trim =0.5 =1.5"); }},
        {"insert at 0 puts the clipboard in front", 500, 1500, insertAt(0),
         [&] {
             return joined({soxOf("trim =0.5 =1.5"), soxOf("trim 0")});
         },
         0, nullptr},
        {"level of the whole file", 0, -1, level(-6), [&] { return soxOf("vol -6dB"); }, 1, nullptr},
        {"level of a part", 1000, 2000, level(-4),
         [&] {
             return joined({soxOf("trim 0 =1"), soxOf("trim =1 =2 vol -4dB"), soxOf("trim =2")});
         },
         1, nullptr},
        {"level of a part from frame 0", 0, 1000, level(-4),
         [&] {
             return joined({soxOf("trim 0 =1 vol -4dB"), soxOf("trim =1")});
         },
         1, nullptr},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        edit.newfileselected(m_file, 0);
        c.to < 0 ? selectAll(edit) : select(edit, c.from, c.to);
        // Selecting stores the parts in the file; undo brings back exactly this.
        const QByteArray before = fileSha256(m_file);
        const int depth = edit.undoStack().depth();
        c.act(edit);
        EXPECT_EQ(edit.undoStack().depth(), depth == 0 ? 2 : depth + 1);
        EXPECT_EQ(codecName(m_file), depthCodec());
        const int64_t difference = maxLsbDifference(decoded(m_file), c.want(), m_format.bits);
        EXPECT_GE(difference, 0) << "lengths differ";
        EXPECT_LE(difference, c.lsbTolerance);
        if (c.clipboard) {
            const QString clip = m_work + "/copy.wav";
            EXPECT_EQ(codecName(clip), depthCodec());
            EXPECT_EQ(maxLsbDifference(decoded(clip), c.clipboard(), m_format.bits), 0);
        }
        EXPECT_EQ(edit.form()->sliderAdjustLevel->value(), 0);
        edit.on_UndoAction();
        EXPECT_EQ(fileSha256(m_file), before);
    }
}

// A linear fade's gain follows sox's "fade t" within 1 % of the signal (plus one LSB).
TEST_P(EditOpsFormatTest, FadesFollowSoxLinearFade) {
    makeSource(GetParam(), 4);
    Edit edit;
    edit.newfileselected(m_file, 0);
    const struct {
        const char* name;
        qint64 from, to;
        bool in;
        const char* trim;
        const char* fade;
    } cases[] = {
        {"fade in", 1000, 2000, true, "trim =1", "trim =1 fade t 1"},
        {"fade out", 2500, 3500, false, "trim 0 =3.5", "trim 0 =3.5 fade t 0 3.5 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit.newfileselected(m_file, 0);
        select(edit, c.from, c.to);
        const QByteArray before = fileSha256(m_file);
        c.in ? edit.on_FadeInAction() : edit.on_FadeOutAction();
        EXPECT_EQ(codecName(m_file), depthCodec());
        const Samples ours = decoded(m_file), theirs = soxOf(c.fade), plain = soxOf(c.trim);
        ASSERT_EQ(ours.size(), theirs.size());
        const double lsb = std::ldexp(1.0, 32 - m_format.bits);
        double worst = 0;
        for (size_t i = 0; i < ours.size(); ++i)
            worst = std::max(worst,
                             std::abs(double(ours[i]) - theirs[i]) - 0.01 * std::abs(double(plain[i])) - lsb);
        EXPECT_LE(worst, 0.0);
        edit.on_UndoAction();
        EXPECT_EQ(fileSha256(m_file), before);
    }
}

// The fade word: the user's fade shape on top, the length capped at 24 bits, none without a rate.
TEST(EditFadeWord, ShapeFromTheSettingsAndLengthCapped) {
    vesktest::GuiApp();
    inipath = QString::fromStdString(vesktest::QtTestHome()->file("data")) + "/";
    const struct {
        QVariant shape;
        qint64 frames;
        int rate;
        uint32_t want;
    } cases[] = {
        {0, 48000, 48000, 1000},
        {1, 44100 * 3, 44100, (1u << 24) | 3000},
        {2, 441, 44100, (2u << 24) | 10},
        {7, 48000, 48000, 1000},                           // unknown shape: linear
        {1, 8000LL * 17000, 8000, (1u << 24) | 0xFFFFFF},  // 17,000 s: capped
        {0, 48000, 0, 0},                                  // no rate: no fade
    };
    for (const auto& c : cases) {
        QSettings().setValue(QStringLiteral("Options/FadeType"), c.shape);
        EXPECT_EQ(Edit::fadeWord(c.frames, c.rate), c.want) << c.shape.toInt() << " " << c.frames;
    }
    QSettings().remove(QStringLiteral("Options/FadeType"));
}

INSTANTIATE_TEST_SUITE_P(Formats, EditOpsFormatTest,
                         ::testing::Values(Format{44100, 1, 16}, Format{48000, 2, 24}, Format{48000, 2, 16},
                                           Format{44100, 2, 24}),
                         [](const ::testing::TestParamInfo<Format>& i) {
                             return std::to_string(i.param.rate) + "Hz_" + std::to_string(i.param.channels) +
                                    "ch_" + std::to_string(i.param.bits) + "bit";
                         });

class EditOpsTest : public EditOpsBase {};

// Edits that must not happen leave the file, the history and the work folder untouched.
TEST_F(EditOpsTest, EditsThatDoNothing) {
    makeSource({48000, 2, 16}, 2);
    Edit edit;
    edit.newfileselected(m_file, 0);
    const struct {
        const char* name;
        qint64 from, to;
        void (Edit::*act)();
    } cases[] = {
        {"delete leaving less than a tenth of a second", 0, 1960, &Edit::on_DelAction},
        {"crop of the whole file", 0, -1, &Edit::on_CropAction},
        {"insert with an empty clipboard", 500, 1000, &Edit::on_InsertAction},
        {"accept at level 0", 0, -1, &Edit::on_ApplyLevelAction},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit.newfileselected(m_file, 0);
        c.to < 0 ? selectAll(edit) : select(edit, c.from, c.to);
        const QByteArray before = fileSha256(m_file);
        (edit.*c.act)();
        EXPECT_EQ(fileSha256(m_file), before);
        EXPECT_EQ(edit.undoStack().depth(), 0);
        EXPECT_TRUE(folderFiles(m_work).isEmpty()) << folderFiles(m_work).join(",").toStdString();
    }
    EXPECT_TRUE(m_boxes.isEmpty());
}

// A take the user made read-only (0440, readable by its group) stays read-only through an edit,
// its Undo and Redo and a Revert, each of which replaces it whole (its folder may be written),
// as a user who is held to the file's mode edits it.
TEST_F(EditOpsTest, AReadOnlyTakeStaysReadOnlyThroughEveryStep) {
    makeSource({48000, 2, 16}, 2);
    const auto mode = [this] {
        struct stat st;
        return stat(QFile::encodeName(m_file).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    Edit edit;
    edit.newfileselected(m_file, 0);
    ASSERT_EQ(chmod(QFile::encodeName(m_file).constData(), 0440), 0);
    const Samples source = decoded(m_file);
    vesktest::WithoutFileOverride asUser;
    ASSERT_TRUE(asUser.holds());
    select(edit, 500, 1000);
    edit.action("fadein")->trigger();
    ASSERT_EQ(edit.undoStack().depth(), 2) << m_boxes.join('\n').toStdString();
    const Samples faded = decoded(m_file);
    ASSERT_NE(faded, source);
    const struct {
        const char* what;
        std::function<void()> step;
        const Samples& after;
    } steps[] = {
        {"the edit", [] {}, faded},
        {"undo", [&edit] { edit.on_UndoAction(); }, source},
        {"redo", [&edit] { edit.on_RedoAction(); }, faded},
        {"revert", [&edit] { EXPECT_TRUE(edit.revert()); }, source},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(c.what);
        c.step();
        EXPECT_EQ(decoded(m_file), c.after);
        EXPECT_EQ(mode(), 0440);
    }
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('\n').toStdString();
}

// The level control: play level and solo of the engine owner, texts, and Accept only while a
// change is set that would not clip.
TEST_F(EditOpsTest, LevelSliderPreviewsAndGatesAccept) {
    makeSource({48000, 2, 16}, 2);
    Edit edit;
    edit.newfileselected(m_file, 0);
    Ui::Edit& f = *edit.form();
    f.sliderAdjustLevel->setValue(-3);
    EXPECT_EQ(f.sliderAdjustLevel->toolTip(), QStringLiteral("Adjust level\n -3 dB"));
    EXPECT_TRUE(f.labelAdjustLevel->text().contains(QStringLiteral("href=\"level=0\"")));
    EXPECT_TRUE(f.labelAdjustLevel->text().contains(QStringLiteral("-3 dB")));
    EXPECT_TRUE(edit.action("accept")->isEnabled());
    EXPECT_FALSE(edit.testOnApplyLevel());
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.first(), QStringLiteral("You have not applied the level-change yet"));

    // Pink noise at -8 dB peaks near full scale: 20 dB more would clip.
    f.sliderAdjustLevel->setValue(20);
    EXPECT_FALSE(edit.action("accept")->isEnabled());
    emit f.labelAdjustLevel->linkActivated(QStringLiteral("level=0"));
    EXPECT_EQ(f.sliderAdjustLevel->value(), 0);
    EXPECT_EQ(f.labelAdjustLevel->text(), QStringLiteral("Level\n0 dB"));
    EXPECT_FALSE(edit.action("accept")->isEnabled());
    EXPECT_TRUE(edit.testOnApplyLevel());
    EXPECT_EQ(m_boxes.size(), 1);
}

TEST_F(EditOpsTest, SelectionLengthIsShownAndItsPartsStored) {
    makeSource({48000, 1, 16}, 4);
    Edit edit;
    edit.newfileselected(m_file, 0);
    QSignalSpy announced(&edit, &Edit::NewPlayFile);
    select(edit, 1000, 2500);
    EXPECT_EQ(edit.form()->LengthTime->text(), QStringLiteral("1s.50"));
    ASSERT_FALSE(announced.isEmpty());
    EXPECT_EQ(announced.last().at(0).toString(), QString());
    // The parts went into the file: a fresh look at it selects the same stretch.
    Edit other;
    other.newfileselected(m_file, 0);
    EXPECT_EQ(other.form()->env->selectionStart(), 50);
    EXPECT_EQ(other.form()->env->selectionEnd(), 125);
    // A negative length is shown by its size and stores nothing.
    announced.clear();
    QMetaObject::invokeMethod(&edit, "Envelope_NewLength", Q_ARG(qint64, -1500));
    EXPECT_EQ(edit.form()->LengthTime->text(), QStringLiteral("1s.50"));
    EXPECT_TRUE(announced.isEmpty());
}

// An edit that cannot fit is refused with a message; one cut short by a file size limit (as a
// full disk) fails: in both cases the file, the history and the work folder stay as they were.
TEST_F(EditOpsTest, NoRoomAndFailedWritesLeaveEverythingAsItWas) {
    makeSource({48000, 2, 24}, 4);
    Edit edit;
    edit.newfileselected(m_file, 0);
    select(edit, 1000, 2000);
    const QByteArray before = fileSha256(m_file);

    Edit::freeSpaceHook = [](const QString&) { return qint64(100000); };
    edit.on_DelAction();
    EXPECT_EQ(fileSha256(m_file), before);
    EXPECT_EQ(edit.undoStack().depth(), 0);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().contains(QStringLiteral("not enough free disk space")));
    EXPECT_TRUE(folderFiles(m_work).isEmpty());
    // Cut whose copy is refused deletes nothing.
    edit.on_CutAction();
    EXPECT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(edit.copyStack().depth(), 0);
    EXPECT_EQ(edit.undoStack().depth(), 0);
    EXPECT_EQ(fileSha256(m_file), before);
    EXPECT_TRUE(folderFiles(m_work).isEmpty());
    Edit::freeSpaceHook = nullptr;

    // The clipboard makes the file longer than the limit; the snapshot of the file still fits.
    edit.on_CopyAction();
    ASSERT_EQ(edit.copyStack().depth(), 1);
    edit.form()->env->SetCurrentTime(3000);
    {
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = static_cast<rlim_t>(QFileInfo(m_file).size() + 4096);
        setrlimit(RLIMIT_FSIZE, &limit);
        edit.on_InsertAction();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(fileSha256(m_file), before);
    EXPECT_EQ(edit.undoStack().depth(), 0);
    EXPECT_EQ(folderFiles(m_work), QStringList{QStringLiteral("copy.wav")});
    EXPECT_EQ(folderFiles(QString::fromStdString(m_dir.path())),
              (QStringList{QStringLiteral("source.wav"), QStringLiteral("take.wav")}));
}

// An edit refused for lack of room once its first snapshot was made (the render needs more than
// the file) takes the snapshot back before it tells: while the box waits for the user, and after
// it, the work folder holds nothing of the refused edit (no snapshot, no note for the start-up
// repair, no scratch file).
TEST_F(EditOpsTest, ARefusedEditLeavesNothingInTheWorkFolderWhileItIsTold) {
    makeSource({48000, 2, 16}, 2);
    Edit edit;
    edit.newfileselected(m_file, 0);
    select(edit, 500, 1500);
    const QByteArray before = fileSha256(m_file);
    int asked = 0;
    // Room for the snapshots, none for the render that follows them.
    Edit::freeSpaceHook = [&asked](const QString&) { return ++asked == 1 ? qint64(1) << 40 : qint64(0); };
    QList<QStringList> whileTold;
    Edit::messageBoxHook = [&](QMessageBox* box) {
        m_boxes << box->text();
        whileTold << QDir(m_work).entryList(QDir::Files | QDir::Hidden);
        box->done(QMessageBox::Cancel);
    };
    edit.action("crop")->trigger();
    EXPECT_GE(asked, 2) << "the render was not checked for room";
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().contains(QStringLiteral("not enough free disk space")));
    EXPECT_EQ(whileTold, QList<QStringList>{QStringList()});
    EXPECT_TRUE(QDir(m_work).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(fileSha256(m_file), before);
    EXPECT_EQ(edit.undoStack().depth(), 0);
}

// The file the engine owner is recording into is never edited.
TEST_F(EditOpsTest, TheFileBeingRecordedIsNotEdited) {
    makeSource({48000, 2, 16}, 2);
    CLiveLib owner;
    ControlLiveLib = &owner;
    owner.recorder = new recordfile(QString::fromStdString(m_dir.path()), QStringLiteral("take"), -1,
                                    QStringLiteral("%b"));
    ASSERT_EQ(owner.recorder->FullFileName(), m_file);
    owner.recording = true;
    {
        Edit edit;
        edit.newfileselected(m_file, 0);
        select(edit, 500, 1500);
        const QByteArray before = fileSha256(m_file);
        edit.on_DelAction();
        edit.on_CopyAction();
        EXPECT_EQ(fileSha256(m_file), before);
        EXPECT_EQ(edit.undoStack().depth(), 0);
        EXPECT_EQ(edit.copyStack().depth(), 0);
        EXPECT_EQ(m_boxes.size(), 2);
        owner.recording = false;
        edit.on_DelAction();
        EXPECT_EQ(edit.undoStack().depth(), 2);
    }
    ControlLiveLib = nullptr;
    delete owner.recorder;
    owner.recorder = nullptr;
}

// Revert (Escape) after a Cut asks before it throws the edit away: Escape on the question and
// closing it keep the cut file and its Undo; OK restores the original. The key binding stays.
TEST_F(EditOpsTest, RevertAsksFirstWhileThereAreEditsToLose) {
    Edit::messageBoxHook = nullptr;  // the real modal question, answered as a person would
    makeSource({48000, 2, 16}, 4);
    Edit edit;
    edit.newfileselected(m_file, 0);
    edit.show();
    EXPECT_EQ(edit.action("revert")->shortcut(), QKeySequence(QKeySequence::Cancel));
    select(edit, 1000, 2000);
    const QByteArray selected = fileSha256(m_file);
    edit.on_CutAction();
    const QByteArray cut = fileSha256(m_file);
    ASSERT_NE(cut, selected);
    ASSERT_EQ(edit.undoStack().depth(), 2);
    // As a person presses it: in the editor's window, which is the active one again after a box.
    const auto escape = [&edit] {
        QApplication::setActiveWindow(&edit);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
        QTest::keyClick(&edit, Qt::Key_Escape);
    };
    const struct {
        const char* what;
        std::function<void(QMessageBox*)> answer;
    } keeps[] = {
        {"Escape on the question", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"question closed", [](QMessageBox* box) { box->close(); }},
        {"Cancel", [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); }},
    };
    for (const auto& k : keeps) {
        SCOPED_TRACE(k.what);
        QString asked;
        vesktest::OnModal<QMessageBox> answer([&](QMessageBox* box) {
            asked = box->text();
            k.answer(box);
        });
        escape();
        ASSERT_TRUE(answer.seen) << "Escape reverted without asking";
        EXPECT_TRUE(asked.contains("1 edit")) << asked.toStdString();
        EXPECT_TRUE(edit.isVisible());
        EXPECT_EQ(fileSha256(m_file), cut);
        EXPECT_EQ(edit.undoStack().depth(), 2);
        EXPECT_TRUE(edit.action("undo")->isVisible());
    }
    // The cut is still undoable, and redoable.
    edit.on_UndoAction();
    EXPECT_EQ(fileSha256(m_file), selected);
    edit.on_RedoAction();
    EXPECT_EQ(fileSha256(m_file), cut);
    {
        vesktest::OnModal<QMessageBox> answer(
            [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        escape();
        EXPECT_TRUE(answer.seen);
    }
    EXPECT_EQ(fileSha256(m_file), selected) << "the file as it was opened";
    EXPECT_EQ(decoded(m_file), decoded(m_source)) << "the audio as it was before any edit";
    EXPECT_EQ(edit.undoStack().depth(), 0);
    // Nothing left to lose: Revert does not ask.
    vesktest::OnModal<QMessageBox> none([](QMessageBox* box) { box->done(QMessageBox::Cancel); });
    edit.on_CancelAction();
    EXPECT_FALSE(none.seen);
}

// The program's own catalogue of a language, installed as the main window installs it (English
// has one too, for the texts with a count).
class Catalogue {
public:
    explicit Catalogue(const char* bcp47) {
        VeskInitResources();
        loaded = m_translator.load(QStringLiteral(":/translation_%1.qm").arg(QLatin1String(bcp47)));
        if (loaded) QCoreApplication::installTranslator(&m_translator);
    }
    ~Catalogue() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded = false;

private:
    QTranslator m_translator;
};

// Revert's question counts the edits it would throw away in the singular and plural of each
// language, never as "edit(s)".
TEST_F(EditOpsTest, RevertQuestionCountsTheEditsInEachLanguage) {
    makeSource({48000, 1, 16}, 3);
    Edit edit;
    edit.newfileselected(m_file, 0);
    const auto asked = [&] {
        m_boxes.clear();
        edit.on_CancelAction();  // the hook answers Cancel: nothing is reverted
        EXPECT_EQ(m_boxes.size(), 1);
        return m_boxes.value(0);
    };
    const auto cut = [&](qint64 from, qint64 to) {
        select(edit, from, to);
        edit.on_CutAction();
    };
    cut(500, 1000);
    {
        Catalogue english("en");
        ASSERT_TRUE(english.loaded);
        EXPECT_EQ(asked(),
                  "Revert to the original file?\n1 edit made since the file was opened will be lost; "
                  "Undo can not bring it back.");
        cut(500, 1000);
        EXPECT_EQ(asked(),
                  "Revert to the original file?\nThe 2 edits made since the file was opened will be "
                  "lost; Undo can not bring them back.");
    }
    {
        Catalogue german("de");
        ASSERT_TRUE(german.loaded);
        EXPECT_EQ(asked(),
                  "Zur Originaldatei zurückkehren?\nDie 2 Änderungen seit dem Öffnen der Datei gehen "
                  "verloren; Rückgängig kann sie nicht zurückholen.");
        edit.on_UndoAction();
        EXPECT_EQ(asked(),
                  "Zur Originaldatei zurückkehren?\n1 Änderung seit dem Öffnen der Datei geht verloren; "
                  "Rückgängig kann sie nicht zurückholen.");
    }
    EXPECT_EQ(edit.undoStack().depth(), 2) << "the questions reverted nothing";
}

// A process killed with SIGKILL at any moment of an edit (or of the revert after it) leaves the
// edited file as the old or the new version, whole.
TEST_F(EditOpsTest, KilledEditLeavesOldOrNewFileWhole) {
    makeSource({48000, 2, 24}, 60);
    // The expected versions: the file with its stored selection, and that selection deleted.
    const QString trial = path("trial.wav");
    ASSERT_TRUE(QFile::copy(m_file, trial));
    QByteArray oldSha, newSha;
    {
        Edit edit;
        edit.newfileselected(trial, 0);
        select(edit, 10000, 50000);
        oldSha = fileSha256(trial);
        ASSERT_TRUE(QFile::copy(trial, path("old.wav")));
        ASSERT_TRUE(QFile::remove(m_file));
        ASSERT_TRUE(QFile::copy(trial, m_file));
        edit.on_DelAction();
        newSha = fileSha256(trial);
        ASSERT_NE(oldSha, newSha);
    }
    for (int delayMs : {150, 400, 900}) {
        SCOPED_TRACE(delayMs);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Edit::messageBoxHook = [](QMessageBox* box) { box->done(QMessageBox::Ok); };  // revert: yes
            Edit edit;
            edit.newfileselected(m_file, 0);
            for (;;) {
                edit.on_DelAction();
                edit.on_CancelAction();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const QByteArray now = fileSha256(m_file);
        EXPECT_TRUE(now == oldSha || now == newSha);
        if (now != oldSha) {
            ASSERT_TRUE(QFile::remove(m_file));
            ASSERT_TRUE(QFile::copy(path("old.wav"), m_file));
        }
    }
}

}  // namespace
