// The editor's file names as the user gives them, through the main window's editor and its name
// dialog: a name committed unchanged (F2 then Enter in the file list, a click on the selected
// name then a click away, File, Rename answered with Ok) renames nothing, whatever dots the name
// holds; Save as never doubles a typed extension and keeps the part after the take's first dot
// (a two-file recording's ".out" or ".in").
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <cmath>

#include "AppTestSupport.h"
#include "WavFiles.h"
#include "choosename.h"
#include "edit.h"
#include "fileview.h"
#include "mainwindow.h"
#include "ui_choosename.h"
#include "ui_edit.h"

using namespace vesktest;

namespace {

struct Renames : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        recordings = QString::fromStdString(folder.file("rec"));
        QDir().mkpath(recordings);
        QSettings().setValue("Options/DefaultRecordingFolder", recordings);
        Edit::paneBoxHook = [this](QMessageBox* box) { told << box->text(); };
        Edit::messageBoxHook = [this](QMessageBox* box) {
            told << box->text();
            box->done(QMessageBox::Cancel);
        };
    }
    void TearDown() override {
        Edit::paneBoxHook = nullptr;
        Edit::messageBoxHook = nullptr;
        WindowTest::TearDown();
    }
    // A short stereo tone under that name in the recording folder.
    QString Take(const QString& name) const {
        std::vector<int16_t> samples(2 * 4800);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(8000 * std::sin(double(i / 2) * 0.0576));
        const QString path = recordings + "/" + name;
        EXPECT_TRUE(RiffBuilder().fmt(1, 2, 48000, 16).data16(samples).write(path.toStdString()));
        return path;
    }
    QStringList Files() const { return QDir(recordings).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // The editor from its menu entry, its list showing every file of the folder.
    void OpenEditor() {
        w = Make();
        w->findChild<QAction*>("actionAudio_Editor")->trigger();
        ASSERT_NE(w->editor, nullptr);
        edit = w->editor;
        list = edit->form()->fileView;
        QApplication::setActiveWindow(edit);
        const int files = Files().size();
        ASSERT_TRUE(WaitFor([this, files] {
            return list->isVisible() && list->model()->rowCount(list->rootIndex()) == files;
        }));
    }
    QModelIndex Row(const QString& path) const { return edit->fileModel()->index(path); }
    // A click into the editor's window makes it the active one, as a window manager does.
    void ClickRow(const QString& path) const {
        QApplication::setActiveWindow(edit);
        list->scrollTo(Row(path));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(Row(path)).center());
    }
    // A click on the row, as the user chooses a file, unless it is chosen already (a click on the
    // selected name would start its editing): the editor has it loaded and the list highlights
    // it. A file renamed a moment ago may not be in the list yet: the list learns of it from the
    // file system.
    void Choose(const QString& path) const {
        ASSERT_TRUE(WaitFor([this, path] {
            return Row(path).isValid() && list->visualRect(Row(path)).isValid();
        })) << path.toStdString()
            << " is not listed";
        if (!list->selectionModel()->isSelected(Row(path))) ClickRow(path);
        ASSERT_TRUE(WaitFor([this, path] {
            return edit->currentFile() == path && list->selectionModel()->isSelected(Row(path));
        })) << path.toStdString();
    }
    QLineEdit* NameField(const QString& path) const {
        return qobject_cast<QLineEdit*>(list->indexWidget(Row(path)));
    }
    // The name dialog the editor asked for, answered with `typed` (null: as proposed) and Ok; the
    // answer has arrived when the dialog has gone (it hides after the answer, both queued).
    void Answer(const QString& typed) const {
        ASSERT_TRUE(WaitFor([this] { return w->chooseName != nullptr && w->chooseName->isVisible(); }));
        choosename* dialog = w->chooseName;
        if (!typed.isNull()) {
            dialog->form()->name->selectAll();
            QTest::keyClicks(dialog->form()->name, typed);
        }
        QTest::mouseClick(dialog->form()->OK, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([dialog] { return !dialog->isVisible(); }));
    }

    TempDir folder;
    QString recordings;
    QStringList told;
    MainWindow* w = nullptr;
    Edit* edit = nullptr;
    QTreeView* list = nullptr;
};

// Each name, committed as it is shown, in each of the three ways (each way on files of its own):
// no file changes its name, no box opens. A typed new name then renames a file in each way,
// keeping its extension.
TEST_F(Renames, ANameCommittedUnchangedRenamesNothing) {
    const QStringList names{"take.wav.wav", "Rec_5.out.wav", "Interview 2.final.WAV", "a.b.c.wav",
                            "it's a take.wav"};
    const QString renamed = "new take.wav.wav";
    for (const char* way : {"1 ", "2 ", "3 "})
        for (const QString& name : names) Take(way + name);
    Take(renamed);
    OpenEditor();
    const struct {
        const char* way;
        std::function<void(Renames*, const QString&, const QString&)> commit;
    } ways[] = {
        {"F2 then Enter",
         [](Renames* t, const QString& path, const QString& typed) {
             t->Choose(path);
             QTest::keyClick(t->list, Qt::Key_F2);
             QLineEdit* field = t->NameField(path);
             ASSERT_NE(field, nullptr) << "F2 opened no name field";
             EXPECT_EQ(field->text(), QFileInfo(path).completeBaseName());
             if (!typed.isNull()) {
                 field->selectAll();
                 QTest::keyClicks(field, typed);
             }
             QTest::keyClick(field, Qt::Key_Return);
             // The name is committed on its way out, after the key.
             EXPECT_TRUE(WaitFor([t, path] { return t->NameField(path) == nullptr; }))
                 << "Enter left the name open";
         }},
        {"a click on the selected name, then away",
         [](Renames* t, const QString& path, const QString& typed) {
             // The list may still be catching up with the last rename and lose the selection
             // under the click, which then only selects the row: as a user would, a second click
             // follows.
             for (int click = 0; click < 3 && t->NameField(path) == nullptr; ++click) {
                 ASSERT_NO_FATAL_FAILURE(t->Choose(path));
                 t->ClickRow(path);
                 WaitFor([t, path] { return t->NameField(path) != nullptr; }, 5000);
             }
             ASSERT_NE(t->NameField(path), nullptr) << "the click opened no name field";
             QLineEdit* field = t->NameField(path);
             if (!typed.isNull()) {
                 field->selectAll();
                 QTest::keyClicks(field, typed);
             }
             QTest::mouseClick(t->edit->form()->ZoomIn, Qt::LeftButton);
             EXPECT_TRUE(WaitFor([t, path] { return t->NameField(path) == nullptr; }))
                 << "the click away left the name open";
         }},
        {"File, Rename, Ok",
         [](Renames* t, const QString& path, const QString& typed) {
             t->Choose(path);
             t->edit->action("rename")->trigger();
             t->Answer(typed);
         }},
    };
    for (int i = 0; i < 3; ++i) {
        for (const QString& name : names) {
            SCOPED_TRACE(std::string(ways[i].way) + ": " + name.toStdString());
            const QStringList before = Files();
            const QString path = recordings + QStringLiteral("/%1 ").arg(i + 1) + name;
            ways[i].commit(this, path, QString());
            EXPECT_EQ(Files(), before);
            EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
            told.clear();
        }
    }
    // A name typed anew is a rename, the extension kept, in each way. Once the list has dropped
    // the old name, the highlight is on the new one, where the editor is.
    const int count = Files().size();
    QString path = recordings + "/" + renamed;
    const char* const typed[] = {"take one", "take two", "take three"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ways[i].way);
        const QString old = path;
        ways[i].commit(this, path, QLatin1String(typed[i]));
        path = recordings + "/" + typed[i] + ".wav";
        EXPECT_TRUE(WaitFor([path] { return QFileInfo::exists(path); })) << Files().join('|').toStdString();
        EXPECT_EQ(Files().size(), count);
        EXPECT_TRUE(WaitFor([this, old, path] {
            return !Row(old).isValid() && edit->currentFile() == path && list->currentIndex() == Row(path) &&
                   list->selectionModel()->isSelected(Row(path));
        })) << "the highlight is not on the renamed file";
    }
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
}

// File, Save as, with a name typed into the name dialog: the copy takes the typed name before the
// part after the take's first dot, and a typed extension (or the whole part) is not added again.
// A name that is only the extension saves nothing.
TEST_F(Renames, SaveAsNeverDoublesATypedExtension) {
    const struct {
        const char* take;
        const char* typed;
        const char* made;  // nullptr: nothing is saved
    } cases[] = {
        {"Rec_5.out.wav", "Interview.wav", "Interview.out.wav"},
        {"Rec_5.out.wav", "Interview 2.OUT.WAV", "Interview 2.out.wav"},
        {"Rec_5.out.wav", "Interview 3", "Interview 3.out.wav"},
        {"Rec_5.in.wav", "Guest.wav", "Guest.in.wav"},
        {"TAKE.WAV", "Copy.wav", "Copy.WAV"},
        {"take.1.wav", "Mix.wav", "Mix.1.wav"},
        {"take.wav.wav", "Copy of take.wav", "Copy of take.wav.wav"},
        {"Rec_5.out.wav", ".wav", nullptr},
    };
    for (const auto& c : cases) Take(QLatin1String(c.take));
    OpenEditor();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.take) + " saved as " + c.typed);
        const QStringList before = Files();
        Choose(recordings + "/" + c.take);
        edit->action("saveas")->trigger();
        Answer(QString::fromUtf8(c.typed));
        QStringList expected = before;
        if (c.made != nullptr) {
            const QString made = recordings + "/" + c.made;
            EXPECT_TRUE(WaitFor([made] { return QFileInfo::exists(made); }))
                << Files().join('|').toStdString();
            expected << QLatin1String(c.made);
            expected.sort();
        }
        EXPECT_EQ(Files(), expected);
        EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
    }
}

}  // namespace
