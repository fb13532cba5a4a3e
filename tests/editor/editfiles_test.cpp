// The editor's file and play-list pane on the offscreen platform: loading a single file, a play
// list and nothing; the level scan; the file list's model, clicks and renames (never replacing a
// file, refusing the file being recorded, following the name in every play list); drops into
// the play list; and the records following the rows when rows move, go or are renamed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "../media/MediaTestSupport.h"
#include "ShownToolTip.h"
#include "SmallDisk.h"
#include "TmpfsMount.h"
#include "WithoutFileOverride.h"
#include "clivelib.h"
#include "droplist.h"
#include "edit.h"
#include "elidedlabel.h"
#include "envelope.h"
#include "fileview.h"
#include "playlist.h"
#include "playlistmodel.h"
#include "programwide.h"
#include "recordfile.h"
#include "ui_edit.h"

namespace {

using mediatest::fileSha256;

constexpr int kWaitMs = 20000;

class EditFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        vesktest::GuiApp();
        if (!vesktest::haveProgram("sox")) GTEST_SKIP() << "needs sox";
        m_folder = QString::fromStdString(m_dir.path());
        m_boxes.clear();
        Edit::paneBoxHook = [this](QMessageBox* box) { m_boxes << box->text(); };
    }
    void TearDown() override { Edit::paneBoxHook = nullptr; }

    QString sound(const QString& name, double seconds, int bits = 16, int channels = 2) {
        const QString path = m_folder + "/" + name;
        const std::string cmd = "sox -n -r 48000 -c " + std::to_string(channels) + " -b " +
                                std::to_string(bits) + " '" + path.toStdString() + "' synth " +
                                std::to_string(seconds) + " sine 440 gain -6 2>/dev/null";
        EXPECT_EQ(vesktest::runCommand(cmd), 0);
        return path;
    }
    // A play list of the files, each with one part [start, end) (end 0: the whole file).
    QString list(const QString& name, const QStringList& files,
                 const QList<QPair<qint64, qint64>>& parts = {}) {
        std::vector<FileToPublish> items(static_cast<size_t>(files.size()));
        std::vector<FilePart> ranges(static_cast<size_t>(files.size()));
        for (int i = 0; i < files.size(); ++i) {
            FileToPublish& r = items[static_cast<size_t>(i)];
            memset(&r, 0, sizeof r);
            playlist::SetPath(&r, files[i]);
            if (i < parts.size()) {
                ranges[static_cast<size_t>(i)] = {parts[i].first, parts[i].second};
                r.partCount = 1;
                r.parts = &ranges[static_cast<size_t>(i)];
            }
        }
        const QString path = m_folder + "/" + name;
        playlist writer;
        EXPECT_EQ(writer.NewFile(path, files.size(), items.data()), 0);
        return path;
    }
    // Four short files and a play list of them in the folder "closed".
    QString closedList(QStringList& files) {
        EXPECT_TRUE(QDir().mkpath(m_folder + "/closed"));
        for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"})
            files << sound(QStringLiteral("closed/") + name, 0.2);
        return list("closed/show.lpl", files);
    }
    // The row chosen in the play list and removed with the trash can, as the user does it.
    static void removeRow(Edit& edit, int row) {
        edit.on_Playlistview_clicked(edit.playlistModel()->index(row, 0));
        QItemSelectionModel* selection = edit.form()->Playlistview->selectionModel();
        selection->clearSelection();
        selection->select(edit.playlistModel()->index(row, 0), QItemSelectionModel::Select);
        edit.on_TrashcanAction();
    }
    static QStringList rows(const Edit& edit) {
        QStringList texts;
        for (int r = 0; r < edit.playlistModel()->rowCount(); ++r) texts << edit.playlistModel()->textAt(r);
        return texts;
    }
    static QStringList recordNames(const Edit& edit) {
        QStringList names;
        for (int i = 0; i < edit.recordCount(); ++i)
            names << QFileInfo(playlist::Path(&edit.records()[i])).fileName();
        return names;
    }
    static std::string contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    static QStringList listedFiles(const QString& lpl) {
        playlist reader;
        QStringList names;
        const int n = reader.LoadFile(lpl, false);
        for (int i = 0; i < n; ++i) names << QFileInfo(playlist::Path(&reader.Items()[i])).fileName();
        return names;
    }
    // Connects the editor to itself the way the live screen and the engine owner do: a file it
    // asks for comes back as the play file; an empty name makes the owner read its play file
    // again, announcing it only when it has gone.
    static void loopBack(Edit& edit) {
        QObject::connect(&edit, &Edit::NewPlayFile, &edit, [&edit](const QString& file) {
            if (!file.isEmpty())
                edit.newfileselected(file, edit.selectedRecord());
            else if (!QFileInfo::exists(edit.currentFile()))
                edit.newfileselected(edit.currentFile(), 0);  // the owner reports it missing
        });
    }
    // A selection dragged in the waveform: the view writes it into the shown record's part.
    static void dragInView(Edit& edit) {
        Envelope* env = edit.form()->env;
        env->resize(400, 120);
        QTest::mousePress(env, Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
        QMouseEvent move(QEvent::MouseMove, QPoint(120, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(env, &move);
        QTest::mouseRelease(env, Qt::LeftButton, Qt::NoModifier, QPoint(120, 60));
        env->grab();
    }
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWaitMs); }
    QModelIndex listed(Edit& edit, const QString& path) {
        QModelIndex index;
        waitFor([&] {
            index = edit.fileModel()->index(path);
            return index.isValid() && index.parent() == edit.form()->fileView->rootIndex();
        });
        return index;
    }

    vesktest::TempDir m_dir;
    QString m_folder;
    QStringList m_boxes;
};

TEST_F(EditFilesTest, SingleFilePlayListAndNothingLoaded) {
    const QString a = sound("a.wav", 1.0), b = sound("b.wav", 0.5, 24, 1), c = sound("c.wav", 2.0);
    const QString lpl = list("show.lpl", {a, b, c}, {{4800, 9600}, {0, 0}, {0, 0}});
    Edit edit;
    edit.setPath(m_folder);

    edit.newfileselected(a, 0);
    ASSERT_EQ(edit.recordCount(), 1);
    const FileToPublish& r = edit.records()[0];
    // The level scan filled in what the header holds; the levels were measured.
    EXPECT_EQ(r.sampleCount, 48000u);
    EXPECT_EQ(r.sampleRate, 48000);
    EXPECT_EQ(r.channels, 2);
    EXPECT_GT(r.levelCount, 0);
    EXPECT_EQ(edit.clickFocus(), 0);
    EXPECT_FALSE(edit.form()->Playlistview->isVisibleTo(&edit));
    EXPECT_TRUE(edit.action("createplaylist")->isVisible());
    EXPECT_TRUE(edit.action("createplaylist")->isEnabled());
    for (const char* key : {"render", "rename", "saveas", "deletefile"})
        EXPECT_TRUE(edit.action(key)->isEnabled());
    EXPECT_EQ(edit.form()->filename->text(), "a");
    EXPECT_EQ(edit.form()->env->total(), 50);

    edit.newfileselected(lpl, 1);
    ASSERT_EQ(edit.recordCount(), 3);
    EXPECT_EQ(rows(edit), QStringList({"a.wav", "b.wav", "c.wav"}));
    EXPECT_EQ(edit.playlistModel()->pathAt(2), c);
    EXPECT_EQ(edit.playlistModel()->findPath(b), 1);
    EXPECT_EQ(edit.selectedRecord(), 1);
    EXPECT_EQ(edit.clickFocus(), 1);
    EXPECT_TRUE(edit.form()->Playlistview->isVisibleTo(&edit));
    EXPECT_FALSE(edit.action("createplaylist")->isVisible());
    EXPECT_EQ(edit.records()[1].channels, 1);
    EXPECT_EQ(edit.records()[2].sampleCount, 96000u);
    EXPECT_EQ(edit.records()[0].parts[0].start, 4800);
    EXPECT_EQ(edit.records()[0].parts[0].end, 9600);
    EXPECT_FALSE(edit.playlistModel()->item(0)->flags() & Qt::ItemIsDropEnabled);
    EXPECT_EQ(edit.playlistModel()->supportedDropActions(), Qt::MoveAction);

    // A play list of one item shows its row, and the file list keeps the click focus.
    edit.newfileselected(list("one.lpl", {c}), 5);
    EXPECT_EQ(rows(edit), QStringList({"c.wav"}));
    EXPECT_EQ(edit.selectedRecord(), 0);
    EXPECT_EQ(edit.clickFocus(), 0);

    // A list may name a pipe: it is listed but never read (reading would wait for a writer).
    const QString pipe = m_folder + "/pipe.wav";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    edit.newfileselected(list("pipe.lpl", {a, pipe}), 1);
    ASSERT_EQ(edit.recordCount(), 2);
    EXPECT_EQ(edit.records()[0].sampleRate, 48000);
    EXPECT_EQ(edit.records()[1].sampleRate, 0);
    EXPECT_EQ(playlist::Path(&edit.records()[1]), pipe);
    EXPECT_EQ(edit.form()->env->total(), 0);

    // Nothing usable: missing files, a list that names a missing file, other types.
    QFile::copy(a, m_folder + "/gone.wav");
    const QString broken = list("broken.lpl", {a, m_folder + "/gone.wav"});
    QFile::remove(m_folder + "/gone.wav");
    for (const QString& nothing : {m_folder + "/missing.wav", broken, m_folder + "/show.txt", QString()}) {
        edit.newfileselected(nothing, 2);
        EXPECT_EQ(edit.recordCount(), 0) << nothing.toStdString();
        EXPECT_EQ(edit.clickFocus(), -1);
        EXPECT_FALSE(edit.form()->Playlistview->isVisibleTo(&edit));
        EXPECT_EQ(edit.playlistModel()->rowCount(), 0);
        EXPECT_TRUE(edit.action("createplaylist")->isVisible());
        EXPECT_FALSE(edit.action("createplaylist")->isEnabled());
        for (const char* key : {"render", "rename", "saveas", "ftp", "omt", "ft", "dira", "deletefile"})
            EXPECT_FALSE(edit.action(key)->isEnabled()) << key;
        EXPECT_EQ(edit.form()->env->total(), 0);
        EXPECT_TRUE(edit.form()->filename->text().isEmpty());
    }
}

TEST_F(EditFilesTest, FileListShowsSoundFilesByDateAndFollowsClicks) {
    const QString a = sound("a.wav", 0.2), b = m_folder + "/b.bwf";
    QFile::copy(a, b);
    QFile::copy(a, m_folder + "/upper.WAV");
    QFile::copy(a, m_folder + "/a.mp4");
    QFile(m_folder + "/notes.txt").open(QIODevice::WriteOnly);
    QDir(m_folder).mkdir("sub");
    const QString lpl = list("l.lpl", {a});
    Edit edit;
    edit.setPath(m_folder);
    QTreeView* view = edit.form()->fileView;
    EXPECT_EQ(view->header()->sortIndicatorSection(), 3);
    EXPECT_EQ(view->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    for (const QString& shown : {a, b, lpl, m_folder + "/upper.WAV"})
        EXPECT_TRUE(listed(edit, shown).isValid()) << shown.toStdString();
    QTest::qWait(200);
    QStringList names;
    for (int row = 0; row < edit.fileModel()->rowCount(view->rootIndex()); ++row)
        names << edit.fileModel()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    EXPECT_EQ(names, QStringList({"a.wav", "b.bwf", "l.lpl", "upper.WAV"}));
    // Names are edited without their extension; a companion video shows its own icon.
    const QModelIndex ia = listed(edit, a), ib = listed(edit, b);
    EXPECT_EQ(ia.data(Qt::EditRole).toString(), "a");
    EXPECT_NE(ia.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              ib.data(Qt::DecorationRole).value<QIcon>().cacheKey());

    loopBack(edit);
    QSignalSpy asked(&edit, &Edit::NewPlayFile);
    edit.on_fileView_clicked(ib);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toString(), b);
    EXPECT_EQ(edit.currentFile(), b);
    EXPECT_EQ(view->currentIndex(), listed(edit, b));
    // While playing a click only moves the focus; a double click still asks.
    edit.DisableEditWindow();
    edit.on_fileView_clicked(ia);
    EXPECT_EQ(asked.size(), 1);
    edit.on_fileView_doubleClicked(ia);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(edit.currentFile(), a);

    // The current file going from the folder leaves nothing loaded.
    const QString doomed = sound("doomed.wav", 0.2);
    edit.on_fileView_doubleClicked(listed(edit, doomed));
    EXPECT_EQ(edit.currentFile(), doomed);
    ASSERT_TRUE(edit.fileModel()->remove(listed(edit, doomed)));
    EXPECT_TRUE(waitFor([&] { return edit.recordCount() == 0; }));
}

// File names and play-list item names come from outside (another program, a list written by
// anyone): in every tool tip of the pane they show as they are, never as markup, a picture or a
// link. A long name that the label under the waveform shortens shows whole in its tip.
TEST_F(EditFilesTest, NamesThatLookLikeMarkupShowAsTheyAreInEveryToolTip) {
    // A file name holds no '/', so no closing tags here; the rest is markup enough.
    const QString names[] = {
        QStringLiteral("<b>take.wav"),
        QStringLiteral("<img src=\"x.png\"> &amp; one.wav"),
        QStringLiteral("<i>") + QString(230, QLatin1Char('x')) + QStringLiteral("<br> end.wav"),
    };
    const QString itemNames[] = {
        QStringLiteral("<img src=\"/etc/hostname\"><b>take</b>"),
        QStringLiteral("a &lt; b <a href=\"https://example.org\">link</a>"),
        QStringLiteral("  spaced  <u>out</u>"),
    };
    std::vector<FileToPublish> items(3);
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        files << sound(names[i], 0.2);
        memset(&items[size_t(i)], 0, sizeof(FileToPublish));
        playlist::SetPath(&items[size_t(i)], files[i]);
        playlist::SetFriendlyName(&items[size_t(i)], itemNames[i]);
    }
    const QString lpl = m_folder + "/show.lpl";
    playlist writer;
    ASSERT_EQ(writer.NewFile(lpl, 3, items.data()), 0);

    Edit edit;
    edit.setPath(m_folder);
    edit.resize(700, 500);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const QModelIndex row = listed(edit, files[i]);
        ASSERT_TRUE(row.isValid());
        EXPECT_EQ(vesktest::shownToolTip(row.data(Qt::ToolTipRole).toString()), names[i]);
        edit.newfileselected(files[i], 0);
        QCoreApplication::processEvents();
        ElidedLabel* label = edit.form()->filename;
        if (label->isElided())
            EXPECT_EQ(vesktest::shownToolTip(label->toolTip()), QFileInfo(files[i]).completeBaseName());
        else
            EXPECT_TRUE(label->toolTip().isEmpty());
        // What a screen reader reads: the whole name, as it is.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name), QFileInfo(files[i]).completeBaseName());
        EXPECT_FALSE(read->text(QAccessible::Description).contains("<p")) << "markup read out";
    }
    EXPECT_TRUE(edit.form()->filename->isElided()) << "the long name is shortened under the waveform";

    edit.newfileselected(lpl, 0);
    ASSERT_EQ(edit.playlistModel()->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(itemNames[i].toStdString());
        EXPECT_EQ(edit.playlistModel()->textAt(i), itemNames[i]);
        EXPECT_EQ(vesktest::shownToolTip(edit.playlistModel()->index(i, 0).data(Qt::ToolTipRole).toString()),
                  itemNames[i]);
    }
}

TEST_F(EditFilesTest, RenamesNeverReplaceAFileAndPlayListsFollow) {
    const QString take = sound("take.wav", 0.5), other = sound("other.wav", 0.3);
    const QString l1 = list("one.lpl", {take, other}), l2 = list("two.lpl", {other, take});
    const QString l3 = list("three.lpl", {other});
    const QByteArray l3Bytes = fileSha256(l3);
    Edit edit;
    edit.setPath(m_folder);
    loopBack(edit);
    // Reading a file without levels gives it its "levl" chunk: every file is read once first.
    edit.newfileselected(l1, 0);
    edit.newfileselected(take, 0);
    QSignalSpy asked(&edit, &Edit::NewPlayFile);

    // Onto an existing name: refused and reported; no file and no play list changes.
    const QByteArray takeSum = fileSha256(take), otherSum = fileSha256(other), l1Sum = fileSha256(l1);
    edit.onfileRenamed("other", QString());
    EXPECT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(fileSha256(take), takeSum);
    EXPECT_EQ(fileSha256(other), otherSum);
    EXPECT_EQ(fileSha256(l1), l1Sum);
    EXPECT_TRUE(asked.isEmpty());

    // To a new name: the file moves, every play list naming it follows and loads again.
    edit.onfileRenamed("interview", QString());
    const QString renamed = m_folder + "/interview.wav";
    EXPECT_FALSE(QFile::exists(take));
    EXPECT_EQ(fileSha256(renamed), takeSum);
    EXPECT_EQ(edit.currentFile(), renamed);
    EXPECT_EQ(listedFiles(l1), QStringList({"interview.wav", "other.wav"}));
    EXPECT_EQ(listedFiles(l2), QStringList({"other.wav", "interview.wav"}));
    EXPECT_EQ(fileSha256(l3), l3Bytes);

    // A play list that is loaded is read back with the new name.
    edit.newfileselected(l1, 0);
    edit.on_fileView_clicked(listed(edit, renamed));
    edit.newfileselected(l1, 0);
    edit.form()->fileView->setCurrentIndex(listed(edit, other));
    ASSERT_TRUE(edit.fileModel()->setData(listed(edit, other), "guest.mp3"));
    EXPECT_TRUE(QFile::exists(m_folder + "/guest.mp3.wav"));
    EXPECT_EQ(listedFiles(l1), QStringList({"interview.wav", "guest.mp3.wav"}));
    EXPECT_EQ(recordNames(edit), QStringList({"interview.wav", "guest.mp3.wav"}));
    EXPECT_EQ(rows(edit), QStringList({"interview.wav", "guest.mp3.wav"}));

    // Renaming in place onto a taken name is refused as well.
    m_boxes.clear();
    EXPECT_FALSE(edit.fileModel()->setData(listed(edit, renamed), "guest.mp3"));
    EXPECT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(QFile::exists(renamed));
    EXPECT_EQ(fileSha256(m_folder + "/guest.mp3.wav"), otherSum);
    EXPECT_EQ(fileSha256(renamed), takeSum);
}

TEST_F(EditFilesTest, TheFileBeingRecordedIsNeverRenamed) {
    recordfile writer(m_folder, "live", 1, "%b_%n");
    const QString rec = writer.FullFileName();
    ASSERT_TRUE(QFile::copy(sound("x.wav", 0.2), rec));
    const QString done = sound("earlier.wav", 0.2);
    CLiveLib owner;
    CLiveLib* before = ControlLiveLib;
    ControlLiveLib = &owner;
    owner.recorder = &writer;
    owner.recording = true;
    EXPECT_TRUE(Edit::isBeingRecorded(rec));
    EXPECT_FALSE(Edit::isBeingRecorded(done));
    {
        Edit edit;
        edit.setPath(m_folder);
        edit.newfileselected(rec, 0);
        edit.onfileRenamed("stolen", QString());
        EXPECT_TRUE(QFile::exists(rec));
        EXPECT_FALSE(QFile::exists(m_folder + "/stolen.wav"));
        EXPECT_FALSE(edit.fileModel()->setData(listed(edit, rec), "stolen"));
        EXPECT_TRUE(QFile::exists(rec));
        EXPECT_EQ(m_boxes.size(), 2);
        // Another file of the folder is renamed as usual.
        EXPECT_TRUE(edit.fileModel()->setData(listed(edit, done), "later"));
        EXPECT_TRUE(QFile::exists(m_folder + "/later.wav"));
    }
    owner.recording = false;
    EXPECT_FALSE(Edit::isBeingRecorded(rec));
    owner.recorder = nullptr;
    ControlLiveLib = before;
}

TEST_F(EditFilesTest, DropsTakeOnlyExistingLocalSoundFilesAndPlayLists) {
    const QString a = sound("a.wav", 0.4), b = sound("b.wav", 0.6), c = sound("c.wav", 0.8);
    const QString lpl = list("show.lpl", {b});
    const QString other = list("other.lpl", {a, c}, {{1000, 2000}, {0, 0}});
    Edit edit;
    edit.setPath(m_folder);
    edit.newfileselected(lpl, 0);
    QSignalSpy asked(&edit, &Edit::NewPlayFile);
    const QUrl aUrl = QUrl::fromLocalFile(a);
    edit.filesdropped({aUrl, QUrl("http://127.0.0.1:9/a.wav"), QUrl::fromLocalFile(m_folder + "/missing.wav"),
                       QUrl::fromLocalFile(m_folder), aUrl});
    edit.filesdropped({aUrl});
    dragInView(edit);  // the view works on the new records
    EXPECT_EQ(rows(edit), QStringList({"b.wav", "a.wav", "1_a.wav", "2_a.wav"}));
    EXPECT_EQ(recordNames(edit), QStringList({"b.wav", "a.wav", "a.wav", "a.wav"}));
    EXPECT_EQ(listedFiles(lpl), QStringList({"b.wav", "a.wav", "a.wav", "a.wav"}));
    // The live screen is asked to take up the changed play list: an empty name each time.
    ASSERT_GE(asked.size(), 2);
    for (const QList<QVariant>& request : asked) EXPECT_TRUE(request[0].toString().isEmpty());

    // A play list dropped in brings its files with their parts, under unique names.
    edit.filesdropped({QUrl::fromLocalFile(other)});
    dragInView(edit);
    EXPECT_EQ(rows(edit), QStringList({"b.wav", "a.wav", "1_a.wav", "2_a.wav", "3_a.wav", "c.wav"}));
    ASSERT_EQ(edit.recordCount(), 6);
    EXPECT_EQ(edit.records()[4].parts[0].start, 1000);
    EXPECT_EQ(edit.records()[4].parts[0].end, 2000);
    EXPECT_EQ(edit.records()[5].sampleCount, 38400u);
    playlist reread;
    ASSERT_EQ(reread.LoadFile(lpl, false), 6);
    EXPECT_EQ(playlist::FriendlyName(&reread.Items()[4]), "3_a.wav");
    EXPECT_EQ(reread.Items()[4].parts[0].start, 1000);

    // Without a play list loaded nothing is taken.
    edit.newfileselected(a, 0);
    edit.filesdropped({QUrl::fromLocalFile(b)});
    EXPECT_EQ(edit.recordCount(), 1);
    EXPECT_EQ(edit.playlistModel()->rowCount(), 0);
}

TEST_F(EditFilesTest, DropListAcceptsWavAndPlayListsFromOutsideOnly) {
    const QString a = sound("a.wav", 0.2), b = m_folder + "/b.bwf";
    struct Probe : DropList {
        using DropList::dragEnterEvent;
        using DropList::dropEvent;
    } view;
    view.setDragDropMode(QAbstractItemView::DragDrop);
    view.setModel(new PlaylistModel(&view));
    view.show();
    QSignalSpy dropped(&view, &DropList::filesdropped);
    struct Case {
        QList<QUrl> urls;
        bool accepted;
    } cases[] = {
        {{QUrl::fromLocalFile(a)}, true},
        {{QUrl::fromLocalFile(m_folder + "/X.LPL")}, true},
        {{QUrl::fromLocalFile(b)}, false},
        {{QUrl::fromLocalFile(m_folder + "/notes.txt")}, false},
    };
    for (const Case& c : cases) {
        QMimeData mime;
        mime.setUrls(c.urls);
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        view.dragEnterEvent(&enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.urls[0].toString().toStdString();
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        view.dropEvent(&drop);
        ASSERT_FALSE(dropped.isEmpty());
        EXPECT_EQ(dropped.takeLast()[0].value<QList<QUrl>>(), c.urls);
    }
}

TEST_F(EditFilesTest, RecordsFollowTheRowsWhenTheyMoveGoOrAreRenamed) {
    const QString a = sound("a.wav", 0.4), b = sound("b.wav", 0.6), c = sound("c.wav", 0.8);
    const QString lpl = list("show.lpl", {a, b, c}, {{100, 200}, {300, 400}, {500, 600}});
    Edit edit;
    edit.setPath(m_folder);
    edit.newfileselected(lpl, 0);
    PlaylistModel* model = edit.playlistModel();
    QSignalSpy started(&edit, &Edit::NewPlaylistStart);
    QSignalSpy asked(&edit, &Edit::NewPlayFile);

    // A move by drag and drop: the moved row is inserted, then the old one removed.
    model->insertRow(0, model->item(2)->clone());
    model->removeRow(3);
    dragInView(edit);
    EXPECT_EQ(rows(edit), QStringList({"c.wav", "a.wav", "b.wav"}));
    EXPECT_EQ(recordNames(edit), QStringList({"c.wav", "a.wav", "b.wav"}));
    // (the shown record's part is its selection, held to the view's 20 ms points)
    EXPECT_EQ(edit.records()[2].parts[0].start, 300);
    EXPECT_EQ(edit.records()[2].parts[0].end, 400);
    EXPECT_EQ(listedFiles(lpl), QStringList({"c.wav", "a.wav", "b.wav"}));
    EXPECT_FALSE(asked.isEmpty());

    // One selected row becomes the edited record; several leave it.
    QItemSelectionModel* selection = edit.form()->Playlistview->selectionModel();
    selection->select(model->index(2, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(edit.selectedRecord(), 2);
    ASSERT_FALSE(started.isEmpty());
    EXPECT_EQ(started.last()[0].toInt(), 2);
    selection->select(model->index(0, 0), QItemSelectionModel::Select);
    EXPECT_EQ(edit.selectedRecord(), 2);

    // Renaming a row stores its friendly name.
    edit.form()->Playlistview->setCurrentIndex(model->index(1, 0));
    edit.onNameRenamed("Opening", QString());
    EXPECT_EQ(rows(edit), QStringList({"c.wav", "Opening", "b.wav"}));
    // A row's tool tip is its name, a long one whole (the list leaves out its middle).
    EXPECT_EQ(vesktest::shownToolTip(model->index(1, 0).data(Qt::ToolTipRole).toString()), "Opening");
    EXPECT_EQ(edit.form()->Playlistview->textElideMode(), Qt::ElideMiddle);
    playlist reread;
    ASSERT_EQ(reread.LoadFile(lpl, false), 3);
    EXPECT_EQ(playlist::FriendlyName(&reread.Items()[1]), "Opening");
    EXPECT_EQ(reread.Items()[2].parts[0].start, 300);

    // A removed last row lowers the play-list index.
    model->removeRow(2);
    EXPECT_EQ(edit.recordCount(), 2);
    EXPECT_EQ(edit.selectedRecord(), 1);
    EXPECT_EQ(listedFiles(lpl), QStringList({"c.wav", "a.wav"}));

    // The engine owner's playing item becomes the current row.
    edit.PlayListFileNrUpdated(0);
    EXPECT_EQ(edit.form()->Playlistview->currentIndex().row(), 0);
    edit.PlayListFileNrUpdated(7);
    EXPECT_EQ(edit.form()->Playlistview->currentIndex().row(), 0);
}

// Showing a play list's items is no edit: the list file keeps its bytes, also where the shown
// selection is empty (a part of no length, a list written without lengths, as other programs
// and hands write them, a file shorter than one point of the view). A selection the user
// empties with the kick buttons is an edit and is stored.
TEST_F(EditFilesTest, ShowingAPlayListStoresNothingButAnEmptiedSelectionIsStored) {
    const QString a = sound("a.wav", 0.4), b = sound("b.wav", 0.6), tiny = sound("tiny.wav", 0.01);
    const QString bare = m_folder + "/bare.lpl";
    {
        QFile f(bare);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[size]\nsize=2\n[item_0]\nname=a.wav\n[item_1]\nname=b.wav\n");
    }
    const QString emptyPart = list("empty.lpl", {a, b}, {{4800, 4800}, {0, 9600}});
    const QString shortItem = list("short.lpl", {tiny, a});
    Edit edit;
    edit.setPath(m_folder);
    for (const QString& lpl : {bare, emptyPart, shortItem}) {
        SCOPED_TRACE(lpl.toStdString());
        const std::string before = contents(lpl);
        for (int row = 0; row < 2; ++row) {
            edit.newfileselected(lpl, row);
            ASSERT_EQ(edit.recordCount(), 2);
            edit.form()->Playlistview->selectionModel()->select(edit.playlistModel()->index(1 - row, 0),
                                                                QItemSelectionModel::ClearAndSelect);
            EXPECT_EQ(edit.selectedRecord(), 1 - row);
        }
        EXPECT_EQ(contents(lpl), before);
    }

    // b's part [0, 9600) is points 0 to 10: ten kicks of its start reach its end.
    edit.newfileselected(emptyPart, 1);
    Envelope* env = edit.form()->env;
    ASSERT_EQ(env->selectionEnd(), 10);
    ASSERT_EQ(env->cursor(), env->selectionStart());
    for (int k = env->selectionStart(); k < 10; ++k) edit.on_KickFwd_clicked();
    EXPECT_EQ(env->selectionStart(), 10);
    playlist reread;
    ASSERT_EQ(reread.LoadFile(emptyPart, false), 2);
    EXPECT_EQ(reread.Items()[1].parts[0].start, 9600);
    EXPECT_EQ(reread.Items()[1].parts[0].end, 9600);
}

// A drag reports every mouse move; its selection goes into the play list (or the sound file)
// once: when the button is let go, when the editor closes with the button still down, or when
// the editor goes away mid-drag (the program ends). Each store but the last announces the play
// file again (an empty name), which counts the stores.
TEST_F(EditFilesTest, ADragStoresItsSelectionOnceAtItsEnd) {
    // The selection a fresh editor reads from the file, in points.
    auto stored = [this](const QString& file) {
        Edit reader;
        reader.setPath(m_folder);
        reader.newfileselected(file, 0);
        return std::make_pair(reader.form()->env->selectionStart(), reader.form()->env->selectionEnd());
    };
    enum End { Release, Close, Destroy };
    int round = 0;
    for (const End end : {Release, Close, Destroy}) {
        for (const bool playList : {true, false}) {
            // Fresh files each round: a selection stored before must not pass for this one's.
            const QString n = QString::number(++round);
            const QString a = sound("a" + n + ".wav", 4.0), b = sound("b" + n + ".wav", 1.0);
            const QString file = playList ? list("show" + n + ".lpl", {a, b}, {{0, 0}, {0, 0}}) : a;
            SCOPED_TRACE(file.toStdString() + " ended by " + std::to_string(end));
            auto edit = std::make_unique<Edit>();
            edit->setPath(m_folder);
            edit->newfileselected(file, 0);
            Envelope* env = edit->form()->env;
            env->resize(412, 120);
            ASSERT_EQ(env->total(), 200);
            QSignalSpy announced(edit.get(), &Edit::NewPlayFile);
            const std::string before = contents(file);

            // A click alone is no drag and stores nothing.
            QTest::mousePress(env, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
            QTest::mouseRelease(env, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
            EXPECT_TRUE(announced.isEmpty());

            // From point 47 to point 147, in 33 moves.
            QTest::mousePress(env, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
            for (int x = 108; x <= 300; x += 6) {
                QMouseEvent move(QEvent::MouseMove, QPoint(x, 60), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(env, &move);
            }
            ASSERT_TRUE(env->dragging());
            const auto dragged = std::make_pair(env->selectionStart(), env->selectionEnd());
            EXPECT_EQ(dragged, std::make_pair(qint64(47), qint64(147)));
            EXPECT_TRUE(announced.isEmpty());
            EXPECT_EQ(contents(file), before) << "written during the drag";

            if (end == Destroy) {
                edit.reset();
                EXPECT_TRUE(announced.isEmpty());
                EXPECT_EQ(stored(file), dragged);
                continue;
            }
            if (end == Close) {
                edit->on_DoneAction();
                EXPECT_EQ(announced.count(), 1);
                EXPECT_EQ(stored(file), dragged);
            }
            QTest::mouseRelease(env, Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));
            EXPECT_FALSE(env->dragging());
            EXPECT_EQ(announced.count(), 1);
            EXPECT_TRUE(announced.value(0).value(0).toString().isEmpty());
            EXPECT_EQ(stored(file), dragged);
        }
    }
}

// A change of a play list that cannot be written (its folder may not be written) is told with the
// reason, once for the same failure rather than with each further change; the play list shows
// the changes and the first change that can be written stores them all.
TEST_F(EditFilesTest, APlayListThatCannotBeWrittenIsTold) {
    const QString folder = m_folder + "/closed";
    QStringList files;
    const QString show = closedList(files);
    Edit edit;
    edit.setPath(folder);
    edit.newfileselected(show, 0);
    ASSERT_EQ(edit.playlistModel()->rowCount(), 4);
    const std::string stored = contents(show);
    ASSERT_NE(stored.find("d.wav"), std::string::npos);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    {
        vesktest::WithoutFileOverride asUser;
        ASSERT_TRUE(asUser.holds());
        removeRow(edit, 3);
        removeRow(edit, 2);
    }
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_EQ(m_boxes, QStringList{"show.lpl could not be written.\nPermission denied: the folder may not be "
                                   "written.\nThe editor keeps the change; the next change of the playlist "
                                   "that can be written saves it too."});
    EXPECT_EQ(rows(edit), (QStringList{"a.wav", "b.wav"}));
    // On disk (a reader in this process would see Qt's unwritten copy): the old list, whole.
    EXPECT_EQ(contents(show), stored);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 5) << "a file was left behind";
    removeRow(edit, 1);
    EXPECT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(listedFiles(show), QStringList{"a.wav"});
    EXPECT_EQ(contents(show).find("b.wav"), std::string::npos);
}

// The failure of a play list is told once per visit: a list opened again and changed again while
// it still cannot be written is told again (its earlier change was never saved, and this one is
// not either), not taken for saved because the same failure was told before.
TEST_F(EditFilesTest, AListThatStillCannotBeWrittenIsToldAgainWhenOpenedAgain) {
    const QString folder = m_folder + "/closed";
    QStringList files;
    const QString show = closedList(files);
    Edit edit;
    edit.setPath(folder);
    const auto removeLastRow = [&edit] { removeRow(edit, edit.playlistModel()->rowCount() - 1); };
    const std::string stored = contents(show);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    {
        vesktest::WithoutFileOverride asUser;
        ASSERT_TRUE(asUser.holds());
        for (const int visit : {1, 2}) {
            SCOPED_TRACE(visit);
            edit.newfileselected(show, 0);
            ASSERT_EQ(edit.playlistModel()->rowCount(), 4);
            removeLastRow();
            removeLastRow();
            EXPECT_EQ(m_boxes.size(), visit);
            edit.newfileselected(files[0], 0);
        }
    }
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_EQ(contents(show), stored);
}

// Rows removed from a play list whose disk has a page of room left, or none: the list keeps its
// bytes (Qt's own writer would put an empty or cut file in its place without a word), the user
// is told that the disk is full, the rows stay as the user left them, and the next change with
// room saves them all.
TEST_F(EditFilesTest, APlayListOnAFullDiskKeepsItsBytesAndIsTold) {
    if (vesktest::smallDisk().empty()) {
        if (!vesktest::canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small disk";
        EXPECT_TRUE(vesktest::runCurrentTestOnSmallDisk(1024));
        return;
    }
    const std::string top = m_dir.file("disk");
    vesktest::TmpfsMount disk(top, 256);
    ASSERT_TRUE(disk.mounted());
    const QString folder = QString::fromStdString(top);
    QStringList files;
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav", "f.wav"})
        files << sound(QStringLiteral("disk/") + name, 0.1, 16, 1);
    const QString show = folder + "/show.lpl";
    {
        std::vector<FileToPublish> items(files.size());
        for (int i = 0; i < files.size(); ++i) {
            memset(&items[i], 0, sizeof items[i]);
            playlist::SetPath(&items[i], files[i]);
            // Escaped in the file, six bytes a character: the list takes more than two pages.
            playlist::SetFriendlyName(&items[i], QString(250, QChar(0x3b1 + i)));
        }
        playlist writer;
        ASSERT_EQ(writer.NewFile(show, files.size(), items.data()), 0);
    }
    Edit edit;
    edit.setPath(folder);
    edit.newfileselected(show, 0);
    ASSERT_EQ(edit.playlistModel()->rowCount(), 6);
    const auto removeLastRow = [&edit] { removeRow(edit, edit.playlistModel()->rowCount() - 1); };
    const QString told =
        "show.lpl could not be written.\nThe disk is full.\nThe editor keeps the change; the "
        "next change of the playlist that can be written saves it too.";
    const std::string page = top + "/page", filler = top + "/filler";
    for (const bool pageLeft : {true, false}) {
        SCOPED_TRACE(pageLeft ? "a page left" : "no room");
        const int rowsBefore = edit.playlistModel()->rowCount();
        const std::string stored = contents(show);
        ASSERT_EQ(listedFiles(show).size(), rowsBefore);
        ASSERT_TRUE(vesktest::writeFile(page, std::string(4096, 'p').data(), 4096));
        ASSERT_TRUE(vesktest::TmpfsMount::fill(top, "filler"));
        if (pageLeft) ASSERT_EQ(unlink(page.c_str()), 0);
        m_boxes.clear();
        removeLastRow();
        EXPECT_EQ(m_boxes, QStringList{told});
        EXPECT_EQ(contents(show), stored);
        EXPECT_EQ(edit.playlistModel()->rowCount(), rowsBefore - 1);
        ASSERT_EQ(unlink(filler.c_str()), 0);
        unlink(page.c_str());
        // With room the next change saves every change made so far.
        removeLastRow();
        EXPECT_EQ(listedFiles(show).size(), rowsBefore - 2);
        EXPECT_EQ(m_boxes, QStringList{told});
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 7) << "a file was left behind";
    }
}

// Rows removed from a play list while the temporary folder's disk is full (a page left, or no
// room at all): the list is written on its own disk only, so each change is saved and nothing is
// told or left behind.
TEST_F(EditFilesTest, APlayListIsSavedWhileTheTemporaryFolderIsFull) {
    const std::string small = vesktest::smallDisk();
    if (small.empty()) {
        if (!vesktest::canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small disk";
        EXPECT_TRUE(vesktest::runCurrentTestOnSmallDisk(1024, true));
        return;
    }
    ASSERT_EQ(QDir(QDir::tempPath()).canonicalPath(),
              QDir(QString::fromStdString(small + "/tmp")).canonicalPath());
    const std::string top = m_dir.file("lists");
    vesktest::TmpfsMount disk(top, 1024);
    ASSERT_TRUE(disk.mounted());
    const QString folder = QString::fromStdString(top);
    QStringList files;
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"})
        files << sound(QStringLiteral("lists/") + name, 0.1);
    const QString show = list("lists/show.lpl", files);
    Edit edit;
    edit.setPath(folder);
    edit.newfileselected(show, 0);
    ASSERT_EQ(edit.playlistModel()->rowCount(), 4);
    const std::string page = small + "/page", filler = small + "/filler";
    for (const bool pageLeft : {true, false}) {
        SCOPED_TRACE(pageLeft ? "a page left" : "no room");
        ASSERT_TRUE(vesktest::writeFile(page, std::string(4096, 'p').data(), 4096));
        ASSERT_TRUE(vesktest::TmpfsMount::fill(small, "filler"));
        if (pageLeft) ASSERT_EQ(unlink(page.c_str()), 0);
        const int rowsBefore = edit.playlistModel()->rowCount();
        removeRow(edit, rowsBefore - 1);
        EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('\n').toStdString();
        EXPECT_EQ(listedFiles(show), files.mid(0, rowsBefore - 1).replaceInStrings(folder + "/", ""));
        ASSERT_EQ(unlink(filler.c_str()), 0);
        unlink(page.c_str());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 5)
        << "a file was left beside the list";
}

TEST_F(EditFilesTest, RenameAndCreatePlaylistAskForNames) {
    const QString a = sound("take.wav", 0.2);
    const QString lpl = list("show.lpl", {a, a});
    Edit edit;
    edit.setPath(m_folder);
    QList<QStringList> asked;
    QObject::connect(&edit, &Edit::ChooseName, &edit,
                     [&asked, &edit](QObject* receiver, const char* member, QString title, QString label,
                                     QString comment, QString name, QString) {
                         EXPECT_EQ(receiver, &edit);
                         asked << QStringList({QString::fromLatin1(member), title, label, comment, name});
                     });
    edit.newfileselected(a, 0);
    edit.on_RenameAction();
    edit.on_CreateplaylistAction();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0][0].contains("onfileRenamed(QString,QString)"));
    EXPECT_EQ(asked[0][2], "New Name");
    EXPECT_EQ(asked[0][3], "Rename the file");
    EXPECT_EQ(asked[0][4], "take");
    EXPECT_TRUE(asked[1][0].contains("newPlaylistname(QString,QString)"));
    EXPECT_EQ(asked[1][3], "Create a new playlist starting with take");
    edit.newfileselected(lpl, 1);
    edit.on_RenameAction();
    edit.on_CreateplaylistAction();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_TRUE(asked[2][0].contains("onNameRenamed(QString,QString)"));
    EXPECT_EQ(asked[2][3], "Rename the playlist item");
    EXPECT_EQ(asked[2][4], "take.wav");
    edit.newfileselected(QString(), 0);
    edit.on_RenameAction();
    EXPECT_EQ(asked.size(), 3);
}

}  // namespace
