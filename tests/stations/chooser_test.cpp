// The station chooser driven as a user drives it, on the offscreen platform: ten phonebooks
// written by Python's csv module, clicks, double clicks, keys, the filter, sorting by name and
// by "Last used" in two languages, the context menu, the removal question, geometry, the live
// restriction and presence. Each test has its own data folder and settings file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "ShownToolTip.h"
#include "VeskResources.h"
#include "choosestation.h"
#include "clivelib.h"
#include "installationid.h"
#include "phonebook.h"
#include "programwide.h"

using namespace vesktest;

// gtest finds a printer through the namespace of the printed type, so this must stand in the
// global namespace beside QString and not in the unnamed one below. With it a failed comparison
// shows the text in quotes instead of a list of characters.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Lets a QVariant hold this pointer, which value<StationProfile*>() needs when a test reads the
// argument a signal spy recorded. The macro has to be used at global scope.
Q_DECLARE_METATYPE(StationProfile*)

namespace {

// Ten phonebooks (local.csv and nine more) as a spreadsheet or a script would write them.
const char kWriter[] = R"PY(
import csv, sys, os
folder = sys.argv[1]
cols = ["profile", "Server", "User", "Protocol", "Encoder", "Locked", "Secure Seed"]
books = {
  "local.csv": [["Local one", "127.0.0.1:5004", "", "rtp", "G722", "no", ""],
                ["Local two", "127.0.0.1:5006", "", "rtp", "G722", "no", ""],
                ["News/Sport", "127.0.0.1:5008", "", "rtp", "G722", "no", ""]],
  "studios.csv": [["Studio A", "10.0.0.1:5004", "", "rtp", "G722", "no", ""],
                  ["Reporter", "10.0.0.2:5004", "", "rtp", "L16", "no", ""],
                  ["Zeta", "10.0.0.3:5004", "", "rtp", "G722", "no", ""],
                  ["alpha", "10.0.0.4:5004", "", "rtp", "G722", "no", ""],
                  ["Seeded", "10.0.0.5:5004", "", "rtp", "G722", "no", "s33d"],
                  ["Odd codec", "10.0.0.6:5004", "", "rtp", "NoSuchCodec", "no", ""]],
  "remote.csv": [["STUDIO B", "10.0.1.1:5004", "", "rtp", "G722", "no", ""],
                 ["Desk", "10.0.1.2:5004", "", "rtp", "G722", "yes", ""]],
  "sip.csv": [["Sip %d" % i, "sip%d@127.0.0.1" % i, "", "sip", "G722", "no", ""] for i in range(1, 9)]
             + [["Sip elsewhere", "far@other.example", "", "sip", "G722", "no", ""],
                ["Sip bare", "4711", "", "sip", "G722", "no", ""]],
}
for k in range(4, 10):
    books["book%d.csv" % k] = [["Filler %d %d" % (k, j), "10.1.%d.%d:5004" % (k, j), "", "rtp", "G722", "no", ""]
                               for j in range(3)]
for name, rows in books.items():
    with open(os.path.join(folder, name), "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\r\n")
        w.writerow(cols)
        w.writerows(rows)
)PY";

// SetUp leaves a loaded chooser that is not yet shown; a test that clicks or types calls Show()
// first. A test that changes the settings or files and wants them read as at a program start calls
// Make() again, which keeps the folder and the settings but replaces the window and its child
// pointers.
struct Chooser : ::testing::Test {
    void SetUp() override {
        GuiApp();
        VeskInitResources();
        // Registers the type at run time under the name used in the signal signature, so that
        // QSignalSpy can store arguments of that type.
        qRegisterMetaType<StationProfile*>("StationProfile*");
        // The default locale is global to the process and decides how the dates in these tests are
        // written and read, so it is fixed whatever the machine is set to.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        dir = std::make_unique<TempDir>();
        // The slash belongs to the value: file and folder names are appended to it directly, here
        // and in the tests.
        inipath = QString::fromStdString(dir->path()) + "/";
        settings = std::make_unique<QSettings>(inipath + "settings.ini", QSettings::IniFormat);
        // The program's global pointer only borrows the object; the fixture owns it and sets the
        // pointer to null in TearDown before freeing it.
        inisettings = settings.get();
        // A fatal failure or a skip in SetUp keeps the test body from running, but TearDown still
        // runs, so it has to cope with a chooser that was never made.
        ASSERT_TRUE(LoadInstallationId(inipath));
        QDir().mkpath(inipath + "Phonebooks");
        if (!haveProgram("python3")) GTEST_SKIP() << "python3 missing";
        const std::string script = dir->path() + "/write.py";
        QFile f(QString::fromStdString(script));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kWriter);
        f.close();
        std::string out;
        // Error output is merged into the captured text, so a failing script shows its Python
        // traceback in the assertion message.
        ASSERT_EQ(runCommand("python3 " + script + " " + dir->path() + "/Phonebooks 2>&1", &out), 0) << out;
        // Each file gets an origin that differs from its own name. "studios.csv" is noted as
        // "/imported/studios.csv", and that origin is what the click test expects to find under
        // "Stations/lastphonebook". local.csv has no entry here.
        for (const char* name : {"studios.csv", "remote.csv", "sip.csv", "book4.csv", "book5.csv",
                                 "book6.csv", "book7.csv", "book8.csv"})
            settings->setValue(QStringLiteral("Phonebooks/") + name, QStringLiteral("/imported/") + name);
        // The one phonebook with a web address as its origin; the context menu test expects only
        // "Remove" for it, where an imported file also gets "Update".
        settings->setValue("Phonebooks/book9.csv", "https://phonebooks.example/list.php");
        Make();
    }
    // Takes things down against the order of SetUp: the window goes while the settings and the
    // global pointer to them are still valid, and the pointer is cleared before the settings are
    // freed. The data folder is left to the destructor of the fixture, after the settings object
    // has written its file.
    void TearDown() override {
        chooser.reset();
        // Compared while the owned object still exists, and cleared only if the global pointer
        // refers to that object. With neither set, both sides are null and the assignment changes
        // nothing.
        if (ControlLiveLib == owner.get()) ControlLiveLib = nullptr;
        owner.reset();
        inisettings = nullptr;
        settings.reset();
        // The sorting test leaves German as the default, which would otherwise carry over into
        // later tests in the same process.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Acts as a restart of the program on the same folder and settings. Tree and filter pointers
    // taken before the call belong to the destroyed window, so they are fetched anew, and entries
    // a test kept must be looked up again.
    void Make() {
        // Without this the new chooser would be built and would read the settings while the old
        // one still existed, because make_unique runs before the assignment frees the old object.
        chooser.reset();
        chooser = std::make_unique<choosestation>();
        chooser->LoadAllPhonebooks();
        tree = chooser->findChild<QTreeWidget*>("StationList");
        filter = chooser->findChild<QLineEdit*>("editFilter");
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(filter, nullptr);
    }
    // Makes the window exposed and active, since clicks need a laid-out view and the focus checks
    // need an active window. Its assertion returns only from this helper.
    void Show() {
        // Opening a phonebook is then laid out at once, so a click finds its stations.
        tree->setAnimated(false);
        chooser->show();
        QApplication::setActiveWindow(chooser.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser.get(), 10000));
    }
    // Gives null for an unknown name or a child of another class. The tests use the result
    // directly, so a renamed button stops them at once.
    QAbstractButton* Button(const char* name) { return chooser->findChild<QAbstractButton*>(name); }

    // Translates a file name into the present index, or -1. Indices shift when a phonebook is
    // removed, so tests ask again after a removal instead of keeping the number.
    int Book(const QString& file) {
        for (int i = 0; i < chooser->nrPhonebooks; ++i)
            if (chooser->phonebooks[i]->fileName == file) return i;
        return -1;
    }
    // Searches in tree order, each phonebook before its own stations, and returns the first exact
    // match. Hidden entries are found too, which the test of hidden stations relies on; entries
    // taken out by the filter give null. After InitStationList the tests look entries up again,
    // since the old pointer may be gone.
    QTreeWidgetItem* Entry(const QString& text) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* e = tree->topLevelItem(i);
            if (e->text(0) == text) return e;
            for (int j = 0; j < e->childCount(); ++j)
                if (e->child(j)->text(0) == text) return e->child(j);
        }
        return nullptr;
    }
    // Names come in the order the tree holds them, so the sorting tests can compare lists. An
    // unknown phonebook gives an empty list.
    QStringList Children(const QString& book) {
        QStringList names;
        QTreeWidgetItem* e = Entry(book);
        for (int j = 0; e != nullptr && j < e->childCount(); ++j) names << e->child(j)->text(0);
        return names;
    }
    QStringList Books() {
        QStringList names;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) names << tree->topLevelItem(i)->text(0);
        return names;
    }
    // Scrolling comes first because the rectangle is in viewport coordinates and a click must land
    // inside the viewport. A station below a closed phonebook has no visible rectangle, hence the
    // setExpanded calls before stations are clicked.
    QPoint At(QTreeWidgetItem* item) {
        tree->scrollToItem(item);
        return tree->visualItemRect(item).center();
    }
    void Click(QTreeWidgetItem* item) { QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, At(item)); }
    // Sends the single click that comes before a double click on a real mouse. The point is taken
    // once, so both events hit the same place even if the first one opens or closes a phonebook
    // and moves the rows.
    void DoubleClick(QTreeWidgetItem* item) {
        const QPoint p = At(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, p);
    }
    QString Current() { return QString::fromUtf8(chooser->currentProfile.name); }
    // QIcon has no comparison, so both icons are rendered at 16 pixels and their images compared.
    // A null icon never matches, which also keeps two empty images from counting as equal.
    static bool SameIcon(const QIcon& a, const char* resource) {
        return !a.isNull() && a.pixmap(16).toImage() == QIcon(resource).pixmap(16).toImage();
    }

    // Declared in order of dependence: members are destroyed in reverse, so the chooser would go
    // first and the folder last even without TearDown.
    std::unique_ptr<TempDir> dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<CLiveLib> owner;
    std::unique_ptr<choosestation> chooser;
    // Borrowed from the chooser and valid only until the next Make() or TearDown.
    QTreeWidget* tree = nullptr;
    QLineEdit* filter = nullptr;
};

// Runs `act` from inside the event loop of the modal box or popup menu that opens while it
// lives, every 50 ms until `act` reports that it found one (for at most 20 s).
class Poller {
public:
    // Has to be created before the click that opens the box: that click does not return until the
    // box is closed, and only timers already running can act meanwhile. The 400 tries at 50 ms
    // each give the 20 s.
    explicit Poller(std::function<bool()> act) : state(std::make_shared<State>()) {
        state->act = std::move(act);
        Next(state, 400);
    }
    // A timer may still be pending here. It holds its own reference to the state, sees the flag
    // and ends without calling act, whose captured locals may be gone by then.
    ~Poller() { state->done = true; }
    Poller(const Poller&) = delete;
    Poller& operator=(const Poller&) = delete;

private:
    // Kept on the heap and shared between the Poller and its pending timer, so whichever lives
    // longer still finds valid memory.
    struct State {
        std::function<bool()> act;
        bool done = false;
    };
    // Each call arms one single-shot timer, and the next is armed only after act has returned
    // false. Calls to act therefore never overlap, even if act itself runs an event loop.
    static void Next(std::shared_ptr<State> s, int left) {
        QTimer::singleShot(50, [s, left] {
            if (s->done || left <= 0) return;
            if (s->act())
                s->done = true;
            else
                Next(s, left - 1);
        });
    }
    std::shared_ptr<State> state;
};

// Copies of what the box showed, because the box itself no longer exists when the test gets to
// compare.
struct BoxSeen {
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    bool seen = false;
};

// Builds the function a Poller repeats. It returns false while no visible message box is the
// active modal window, so polling goes on. The pointer to the result is captured by value, and the
// BoxSeen it points to must outlive the Poller.
std::function<bool()> AnswerBox(QMessageBox::StandardButton answer, BoxSeen* seen,
                                std::function<void()> meanwhile = {}) {
    return [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return false;
        *seen = {box->windowTitle(), box->text(), box->textFormat(), true};
        // Runs with the question still open, so a test can change the phonebooks between asking
        // and answering.
        if (meanwhile) meanwhile();
        // The click is queued, not made here, so this function returns and the Poller is marked
        // done before the box closes. With the box as context object, the timer is dropped if the
        // box is destroyed first.
        QTimer::singleShot(0, box, [box, answer] { box->button(answer)->click(); });
        return true;
    };
}

// Answers the chooser's next context menus: picks the entry of that text (none for an empty
// text), reports the entries offered, and runs `meanwhile` while the menu is open.
void AnswerMenus(choosestation* chooser, const QString& text, QStringList* offered,
                 std::function<void()> meanwhile = {}) {
    // Replaces the step that would show the menu and wait for the user, so no popup opens and no
    // Poller is needed. The replacement stays in place until the next AnswerMenus call, so the
    // offered list and whatever the callback refers to must still exist when a menu is requested.
    chooser->runMenu = [=](QMenu* menu, const QPoint&) -> QAction* {
        offered->clear();
        QAction* pick = nullptr;
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator()) *offered << a->text();
            if (a->text() == text) pick = a;
        }
        // Comes after the entry is picked and before the chooser learns of it, so the chooser then
        // acts on phonebooks that have changed under it.
        if (meanwhile) meanwhile();
        return pick;
    };
}

// Keeps the event loop running between checks, so timers and queued signals can fulfil the
// condition. The last check counts even if the time is up, so a condition met during the final
// wait is not lost.
bool WaitUntil(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(10);
    return done();
}

}  // namespace

TEST_F(Chooser, TreeShowsEveryPhonebookWithIconsMarksAndData) {
    EXPECT_EQ(Books(), (QStringList{"local", "book4", "book5", "book6", "book7", "book8", "book9", "remote",
                                    "sip", "studios"}))
        << "the empty web links are not shown";
    const int studios = Book("studios.csv");
    QTreeWidgetItem* seeded = Entry("Seeded");
    ASSERT_NE(seeded, nullptr);
    // An entry carries its phonebook index times 65536 plus its station index. Seeded is the fifth
    // row of its file, so index 4; in a phonebook with index 2 the value would be 2 * 65536 + 4 =
    // 131076.
    EXPECT_EQ(seeded->data(0, Qt::UserRole).toInt(), studios * 65536 + 4);
    EXPECT_TRUE(SameIcon(seeded->icon(1), ":/PinCoded"));
    EXPECT_TRUE(SameIcon(Entry("Zeta")->icon(0), ":/Logo"));
    QTreeWidgetItem* odd = Entry("Odd codec");
    // The file names the codec "NoSuchCodec", which the program does not know; the station is
    // still listed, but marked.
    EXPECT_TRUE(SameIcon(odd->icon(1), ":/Cross"));
    EXPECT_EQ(odd->text(2), "Unsupported codec");
    // The local phonebook has index 0 and stands first, ahead of "book4", although the others
    // follow in alphabetical order.
    EXPECT_EQ(tree->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 0);
    // getItem is the way back from a pair of indices to the entry, and an index past the end gives
    // null.
    EXPECT_EQ(chooser->getItem(studios, 4), seeded);
    EXPECT_EQ(chooser->getItem(studios, 99), nullptr);
    EXPECT_EQ(tree->columnCount(), 3);
    // The window is not shown in this test, so isVisible() would be false for any button;
    // isVisibleTo asks whether it would appear together with its window.
    EXPECT_FALSE(chooser->findChild<QPushButton*>("DefaultButton")->isVisibleTo(chooser.get()));

    // A hidden station keeps its entry, hidden, and an empty phonebook never shows.
    chooser->phonebooks[studios]->profiles[0]->Hidden = 1;
    // Setting the flag in the record changes nothing on screen by itself; the tree takes it over
    // when it is rebuilt.
    chooser->InitStationList(true);
    ASSERT_NE(Entry("Studio A"), nullptr);
    EXPECT_TRUE(Entry("Studio A")->isHidden());
}

// A station stored with a codec this build cannot send is marked like one it cannot connect,
// with a tooltip naming the codec; a receive-only station, the own protocol (which sends in its
// fixed codec) and the codecs it can send are not.
TEST_F(Chooser, AStationWhoseCodecCannotBeSentShowsTheCrossWithATooltip) {
    const int studios = Book("studios.csv");
    StationProfile* studio = chooser->phonebooks[studios]->profiles[0];
    // The mark depends on both numbers: encoder 3 gets the cross with protocol 32, but not with 35
    // or 37.
    const struct {
        int encoder, protocol;
        bool cross;
        const char* tip;
    } cases[] = {
        {3, 32, true, "AAC-HE cannot be sent by this build"},
        {4, 34, true, "AAC-HEv2 cannot be sent by this build"},
        {26, 32, true, "AAC-LD cannot be sent by this build"},
        {28, 0, true, "AAC-ELD cannot be sent by this build"},
        {3, 35, false, ""},
        {3, 37, false, ""},
        {25, 32, false, ""},
        {0, 32, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoder);
        studio->Encoder = int8_t(c.encoder);
        studio->Protocol = c.protocol;
        chooser->InitStationList(true);
        QTreeWidgetItem* item = Entry("Studio A");
        ASSERT_NE(item, nullptr);
        // Compared with the expected value instead of just tested for true, so the last four rows
        // also prove that no cross is shown.
        EXPECT_EQ(SameIcon(item->icon(1), ":/Cross"), c.cross);
        EXPECT_EQ(item->toolTip(1), QString::fromUtf8(c.tip));
        // The name column's tip shows the whole name, then the reason.
        EXPECT_EQ(vesktest::shownToolTip(item->toolTip(0)),
                  c.cross ? "Studio A\n" + QString::fromUtf8(c.tip) : QString("Studio A"));
        // That text is for codec names the program does not know, as with "Odd codec"; a known
        // codec that cannot be sent gets only the cross and the tip.
        EXPECT_NE(item->text(2), "Unsupported codec");
    }
    // A name from a phonebook (a downloaded one too) shows in the tip as it is, never as markup.
    const QString markup = QStringLiteral("<img src=\"/etc/hostname\"><b>Studio</b>  &amp; A");
    // The double space and the "&amp;" would change if the name were rendered as rich text, so the
    // comparison notices even markup that leaves no visible tag.
    qstrncpy(studio->name, markup.toUtf8().constData(), sizeof studio->name);
    // One row with the cross and one without, as the tip is put together differently: name and
    // reason, or the name alone.
    for (const auto& c : {cases[0], cases[7]}) {
        studio->Encoder = int8_t(c.encoder);
        studio->Protocol = c.protocol;
        chooser->InitStationList(true);
        QTreeWidgetItem* item = Entry(markup);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(vesktest::shownToolTip(item->toolTip(0)),
                  c.cross ? markup + "\n" + QString::fromUtf8(c.tip) : markup);
    }
}

TEST_F(Chooser, ClicksSelectToggleAndDoubleClickHides) {
    Show();
    QSignalSpy profiles(chooser.get(), &choosestation::NewProfile);
    QSignalSpy hides(chooser.get(), &choosestation::hideme);
    Entry("studios")->setExpanded(true);
    Click(Entry("Zeta"));
    EXPECT_EQ(Current(), "Zeta");
    ASSERT_EQ(profiles.count(), 1);
    // The signal hands out the chooser's own copy of the station, not the record inside the
    // phonebook.
    EXPECT_EQ(profiles.at(0).at(0).value<StationProfile*>(), &chooser->currentProfile);
    EXPECT_EQ(settings->value("Stations/lastphonebook").toString(), "/imported/studios.csv");
    EXPECT_EQ(settings->value("Stations/laststation").toString(), "Zeta");
    EXPECT_TRUE(Button("Edit")->isEnabled());
    EXPECT_TRUE(Button("Trashcan")->isEnabled());

    Entry("remote")->setExpanded(true);
    Click(Entry("Desk"));
    EXPECT_EQ(Current(), "Desk") << "a locked station is selected";
    EXPECT_FALSE(Button("Edit")->isEnabled());
    EXPECT_FALSE(Button("Trashcan")->isEnabled());

    // A phonebook entry toggles; Trashcan is offered for every phonebook but the local one.
    const int remote = Book("remote.csv");
    // The starting state is read and not assumed, so the check holds whether the phonebook was
    // open or closed before the click.
    const bool before = chooser->phonebooks[remote]->expanded;
    Click(Entry("remote"));
    EXPECT_NE(chooser->phonebooks[remote]->expanded, before);
    EXPECT_EQ(Entry("remote")->isExpanded(), !before);
    EXPECT_FALSE(Button("Edit")->isEnabled());
    EXPECT_TRUE(Button("Trashcan")->isEnabled());
    Click(Entry("local"));
    EXPECT_FALSE(Button("Trashcan")->isEnabled());

    EXPECT_EQ(hides.count(), 0);
    Entry("local")->setExpanded(true);
    DoubleClick(Entry("Local two"));
    EXPECT_EQ(Current(), "Local two");
    // The signal may come after the double click has returned, so the test waits for it and notes
    // the count reached as the base for the next check.
    ASSERT_TRUE(WaitUntil([&] { return hides.count() >= 1; }));
    const int hidden = hides.count();
    DoubleClick(Entry("book5"));
    // Gives a delayed signal time to arrive; without the wait the count could look unchanged too
    // early.
    QTest::qWait(50);
    EXPECT_EQ(hides.count(), hidden) << "a double click on a phonebook only opens or closes it";
}

TEST_F(Chooser, KeysFilterAndClearButton) {
    Show();
    // The focus order the form promises.
    const char* order[] = {"StationList", "editFilter", "Sort", "AddNew", "Edit", "Trashcan", "done"};
    tree->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == tree; }));
    // Starts at 1 because the tree, order[0], already has the focus; each Tab must then reach the
    // next name.
    for (size_t k = 1; k < sizeof order / sizeof *order; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[k]);
    }

    const int remote = Book("remote.csv");
    // Closed on purpose, so that the filter opening it can be told apart from the user's own
    // setting.
    chooser->phonebooks[remote]->expanded = false;
    chooser->InitStationList(true);
    filter->setFocus();
    // The three letters match "Studio A" and "STUDIO B", so letter case is ignored. The phonebook
    // name "studios" contains them as well, yet only its matching station is listed.
    QTest::keyClicks(filter, "stu");
    EXPECT_EQ(Books(), (QStringList{"remote", "studios"}));
    EXPECT_EQ(Children("studios"), QStringList{"Studio A"});
    EXPECT_EQ(Children("remote"), QStringList{"STUDIO B"});
    EXPECT_TRUE(Entry("remote")->isExpanded());
    EXPECT_FALSE(chooser->phonebooks[remote]->expanded) << "filtering does not change the user's choice";

    // One match becomes the tree's current entry without being chosen.
    const QString chosen = Current();
    // Continues the text already typed, so the filter now reads "studio b" and a single station is
    // left.
    QTest::keyClicks(filter, "dio b");
    EXPECT_EQ(tree->currentItem(), Entry("STUDIO B"));
    EXPECT_EQ(Current(), chosen);

    QTest::mouseClick(Button("pushClear"), Qt::LeftButton);
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(Books().size(), 10);
    EXPECT_FALSE(Entry("remote")->isExpanded());
    EXPECT_EQ(QApplication::focusWidget(), filter);

    QTest::keyClicks(filter, "no such station");
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // Selecting all and deleting goes through the keyboard, a different way of emptying the field
    // from the clear button above.
    QTest::keyClick(filter, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(filter, Qt::Key_Backspace);
    EXPECT_EQ(Books().size(), 10);
}

TEST_F(Chooser, SortsByNameWithLetterCaseAndByLastUsedAsDatesInTwoLanguages) {
    Show();
    QTest::mouseClick(chooser->findChild<QCheckBox*>("Sort"), Qt::LeftButton);
    EXPECT_EQ(settings->value("Stations/Sort").toInt(), 1);
    tree->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(Children("studios").mid(0, 3), (QStringList{"Odd codec", "Reporter", "Seeded"}));
    // "Z" has a lower character code than "a", so Zeta comes before alpha; a sort that ignores
    // case would turn them round.
    EXPECT_LT(Children("studios").indexOf("Zeta"), Children("studios").indexOf("alpha"))
        << "upper-case letters first";

    struct Case {
        QLocale locale;
    } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates)},
                 {QLocale(QLocale::German, QLocale::Germany)}};
    for (const Case& c : cases) {
        // Set before Make(), so the new chooser reads the stored dates in the same locale they are
        // written in below.
        QLocale::setDefault(c.locale);
        // Text order and time order differ: "9/..." sorts after "10/..." as text.
        const QDateTime sep(QDate(2026, 9, 1), QTime(9, 0)), oct(QDate(2026, 10, 1), QTime(9, 0)),
            dec(QDate(2026, 12, 24), QTime(18, 30));
        settings->setValue("LastUsed/Zeta", c.locale.toString(oct, QLocale::ShortFormat));
        settings->setValue("LastUsed/Reporter", c.locale.toString(sep, QLocale::ShortFormat));
        settings->setValue("LastUsed/alpha", c.locale.toString(dec, QLocale::ShortFormat));
        Make();
        Show();
        ASSERT_TRUE(chooser->findChild<QCheckBox*>("Sort")->isChecked()) << "restored from the settings";
        tree->sortByColumn(2, Qt::AscendingOrder);
        QStringList used = Children("studios");
        // September, October, December. Stations without a date come after these in ascending
        // order, and the descending check below finds the dated ones in front again, so unused
        // stations stay at the end both ways.
        EXPECT_EQ(used.mid(0, 3), (QStringList{"Reporter", "Zeta", "alpha"}))
            << c.locale.name().toStdString();
        tree->sortByColumn(2, Qt::DescendingOrder);
        used = Children("studios");
        EXPECT_EQ(used.mid(0, 3), (QStringList{"alpha", "Zeta", "Reporter"}))
            << c.locale.name().toStdString();
        // Hiding the window is what stores the sort column and order; the value 1 is
        // Qt::DescendingOrder, from the last sort above.
        chooser->hide();
        EXPECT_EQ(settings->value("Stations/SortColumn").toInt(), 2);
        EXPECT_EQ(settings->value("Stations/SortOrder").toInt(), 1);
    }
    QTest::mouseClick(chooser->findChild<QCheckBox*>("Sort"), Qt::LeftButton);
    EXPECT_EQ(Children("studios").first(), "Studio A") << "sort off restores the file order";
}

TEST_F(Chooser, ContextMenuOffersWhatTheEntryAllowsAndActsOnTheNotedEntry) {
    // The web-links phonebook as a station link fills it, read back at the next start: the
    // program's own file, so nothing to fetch again.
    chooser->AddStationFromURI("vesk://10.9.9.9:5004?Name=Linked");
    // The link has to pass through the file: the new chooser knows of "Linked" only if it was
    // written to disk and read back.
    Make();
    Show();
    // Stations can be changed only in the local phonebook, so Zeta from an imported one offers
    // nothing. The local phonebook itself offers nothing either.
    struct Case {
        QString entry;
        QStringList offered;
    } cases[] = {
        {"Local one", {"Edit", "Remove"}}, {"Zeta", {}},          {"local", {}},
        {"studios", {"Update", "Remove"}}, {"book9", {"Remove"}}, {"Web links", {"Remove"}},
    };
    for (const Case& c : cases) {
        QTreeWidgetItem* e = Entry(c.entry);
        if (e->parent() != nullptr) e->parent()->setExpanded(true);
        // A fresh list for each entry, so one for which no menu is asked at all also compares as
        // empty.
        QStringList offered;
        AnswerMenus(chooser.get(), QString(), &offered);
        // The signal is emitted directly with a point in viewport coordinates, the same kind of
        // point the tree reports for a real right click.
        emit tree->customContextMenuRequested(At(e));
        EXPECT_EQ(offered, c.offered) << c.entry.toStdString();
    }

    // The station under the pointer moves while the menu is open; "Remove" removes that one.
    Entry("local")->setExpanded(true);
    QStringList offered;
    // Removing Local one moves Local two from index 1 to 0. Acting on the old index 1 would take
    // News/Sport, so the checks below want exactly that station left.
    AnswerMenus(chooser.get(), "Remove", &offered, [&] { chooser->RemovePhonebookEntry(0, 0); });
    emit tree->customContextMenuRequested(At(Entry("Local two")));
    EXPECT_FALSE(chooser->phonebooks[0]->FindProfile("Local two") >= 0);
    EXPECT_EQ(chooser->phonebooks[0]->count, 1);
    EXPECT_EQ(chooser->phonebooks[0]->profileNameKey(0), "News/Sport");

    // A phonebook removed by someone else while the menu is open is not removed twice.
    const int book4 = Book("book4.csv");
    const int before = chooser->nrPhonebooks - 1;
    // The callback does the removal itself, so the picked "Remove" finds its phonebook gone. The
    // count may drop by one only, and book5 must still be there.
    AnswerMenus(chooser.get(), "Remove", &offered, [&] { chooser->RemovePhonebook(book4); });
    emit tree->customContextMenuRequested(At(Entry("book4")));
    EXPECT_EQ(chooser->nrPhonebooks, before);
    EXPECT_GE(Book("book5.csv"), 0);
}

TEST_F(Chooser, TrashcanAsksInPlainTextAndRemovesTheStationItAskedAbout) {
    Show();
    const int studios = Book("studios.csv");
    // Row 1 is Reporter; tags in its name show whether the question displays them literally.
    strcpy_qrn(chooser->phonebooks[studios]->profiles[1]->name, "<b>Reporter</b>", 256);
    chooser->InitStationList(true);
    Entry("studios")->setExpanded(true);
    tree->setCurrentItem(Entry("<b>Reporter</b>"));
    BoxSeen box;
    {
        // The click below blocks until the box is answered, so the Poller must already be running;
        // the inner scope ends it right afterwards.
        Poller answer(AnswerBox(QMessageBox::No, &box));
        QTest::mouseClick(Button("Trashcan"), Qt::LeftButton);
    }
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.title, "Delete Station");
    EXPECT_EQ(box.text, "Removing \"<b>Reporter</b>\",\nAre you sure ?");
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(chooser->phonebooks[studios]->count, 6);

    // While the question is open, a station before it goes away: the asked one is removed.
    tree->setCurrentItem(Entry("Zeta"));
    {
        // Removing Studio A moves Zeta from index 2 to 1 and puts alpha at 2. Using the old index
        // would delete alpha, hence the check that it is still there. Six stations less two leave
        // four.
        Poller answer(AnswerBox(QMessageBox::Yes, &box, [&] { chooser->RemovePhonebookEntry(studios, 0); }));
        QTest::mouseClick(Button("Trashcan"), Qt::LeftButton);
    }
    EXPECT_EQ(chooser->phonebooks[studios]->FindProfile("Zeta"), -1);
    EXPECT_GE(chooser->phonebooks[studios]->FindProfile("alpha"), 0);
    EXPECT_EQ(chooser->phonebooks[studios]->count, 4);
    QFile file(inipath + "Phonebooks/studios.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Zeta")) << "the file is written";

    // Gone while asked: nothing happens.
    tree->setCurrentItem(Entry("alpha"));
    {
        Poller answer(AnswerBox(QMessageBox::Yes, &box, [&] {
            chooser->RemovePhonebookEntry(studios, chooser->phonebooks[studios]->FindProfile("alpha"));
        }));
        QTest::mouseClick(Button("Trashcan"), Qt::LeftButton);
    }
    // One less than four: the callback removed alpha, and the "Yes" that followed took nothing
    // else.
    EXPECT_EQ(chooser->phonebooks[studios]->count, 3);
}

TEST_F(Chooser, EditedRecordGoesIntoTheStationItWasOpenedOn) {
    const int studios = Book("studios.csv");
    QSignalSpy edits(chooser.get(), &choosestation::EditStation);
    // Stands in for the record the editor would send back. The memset makes every field not set
    // here zero, and the names are cut to their buffers.
    auto edited = [](const char* name) {
        StationProfile s;
        memset(&s, 0, sizeof s);
        strcpy_qrn(s.name, name, sizeof s.name);
        strcpy_qrn(s.Server, "10.9.9.9:5004", sizeof s.Server);
        s.Protocol = 32;
        s.Encoder = 9;
        return s;
    };
    // The indices move between opening the editor and storing.
    chooser->EditPhonebookEntry(studios, 3);  // alpha
    // No editor opens in this test; the signal alone shows that editing was requested, and the
    // AddLocalStation calls play the editor's part.
    ASSERT_EQ(edits.count(), 1);
    // Removing Studio A shifts alpha from index 3 to 2 and Seeded from 4 to 3. The editor still
    // passes 3, so the chooser has to follow the station and not the number.
    chooser->RemovePhonebookEntry(studios, 0);
    QMetaObject::invokeMethod(chooser.get(), "AddLocalStation", Q_ARG(StationProfile, edited("alpha 2")),
                              Q_ARG(int, studios), Q_ARG(int, 3));
    PhoneBook* node = chooser->phonebooks[studios];
    EXPECT_EQ(node->profileNameKey(2), "alpha 2");
    EXPECT_EQ(node->FindProfile("Seeded"), 3) << "the station now at the old index is untouched";
    EXPECT_EQ(Current(), "alpha 2");

    // The station is gone by the time the editor stores: the edit becomes a local station.
    chooser->EditPhonebookEntry(studios, 0);  // Reporter
    chooser->RemovePhonebook(studios);
    // Taken before storing, since the new station is appended and so gets the old count as its
    // index.
    const int localBefore = chooser->phonebooks[0]->count;
    QMetaObject::invokeMethod(chooser.get(), "AddLocalStation", Q_ARG(StationProfile, edited("Reporter 2")),
                              Q_ARG(int, studios), Q_ARG(int, 0));
    EXPECT_EQ(chooser->phonebooks[0]->count, localBefore + 1);
    EXPECT_EQ(chooser->phonebooks[0]->profileNameKey(localBefore), "Reporter 2");

    // An index beyond the phonebook never writes past it.
    const int remote = Book("remote.csv");
    // No editor was opened for this phonebook and it holds two stations, so index 500 fits nothing
    // and the record lands in the local phonebook instead.
    QMetaObject::invokeMethod(chooser.get(), "AddLocalStation", Q_ARG(StationProfile, edited("Far")),
                              Q_ARG(int, remote), Q_ARG(int, 500));
    EXPECT_EQ(chooser->phonebooks[remote]->count, 2);
    EXPECT_GE(chooser->phonebooks[0]->FindProfile("Far"), 0);
}

TEST_F(Chooser, GeometryIsKeptAcrossHideAndShow) {
    settings->setValue("Geometry/ChooseStation", QRect(QPoint(30, 5), QPoint(429, 505)));
    Make();
    // The stored top edge of 5 is moved to 20 while the other three edges stay, so the height
    // falls from 501 to 486 and the width remains 400.
    EXPECT_EQ(chooser->windowRect, QRect(QPoint(30, 20), QPoint(429, 505)));
    Show();
    chooser->hide();
    const QRect stored = settings->value("Geometry/ChooseStation").toRect();
    // Only the size is compared with the window; the position may be settled by the platform when
    // the window is shown.
    EXPECT_EQ(stored.size(), chooser->windowRect.size());
    chooser->showMaximized();
    QTest::qWait(50);
    chooser->hide();
    EXPECT_EQ(settings->value("Geometry/ChooseStation").toRect(), stored)
        << "a maximized window is not stored";
    chooser->show();
    EXPECT_FALSE(chooser->isMaximized());
}

TEST_F(Chooser, LiveStateRestrictsAndARebuildKeepsIt) {
    Show();
    chooser->setPresence(false, 5);
    chooser->setState(true);
    EXPECT_FALSE(tree->isEnabled());
    for (const char* b : {"Sort", "Edit", "Trashcan", "AddNew"}) EXPECT_FALSE(Button(b)->isEnabled()) << b;
    EXPECT_TRUE(Button("done")->isEnabled());
    EXPECT_TRUE(filter->isEnabled());
    // Typing refills the tree, which must not enable it again while live.
    QTest::keyClicks(filter, "s");
    EXPECT_FALSE(tree->isEnabled());
    chooser->setState(false);
    EXPECT_TRUE(tree->isEnabled());
    EXPECT_TRUE(Button("Sort")->isEnabled());

    // Presence on, a SIP station live: only watched stations stay usable, also after typing.
    chooser->setPresence(true, 0);
    chooser->setSipServer("127.0.0.1:5060", "me");
    const int sip = Book("sip.csv");
    chooser->NewSelection(sip, 0);
    QStringList names;
    // Asking for the names is also what decides which stations are watched, so it comes before the
    // live state that depends on it. The names themselves are not needed here.
    QMetaObject::invokeMethod(chooser.get(), "getSubscriptionNames", Q_ARG(QStringList*, &names),
                              Q_ARG(QString, "sip1@127.0.0.1"));
    chooser->setState(true);
    filter->clear();
    // The letter "i" keeps "Sip 2", "Sip elsewhere" and "Filler 4 1" in the tree: one watched
    // station and two that are not.
    QTest::keyClicks(filter, "i");
    ASSERT_NE(Entry("Sip 2"), nullptr);
    EXPECT_FALSE(Entry("Sip 2")->isDisabled());
    EXPECT_TRUE(Entry("Sip elsewhere")->isDisabled()) << "not watched";
    EXPECT_TRUE(Entry("Filler 4 1")->isDisabled());
    for (const char* b : {"Sort", "AddNew"}) EXPECT_FALSE(Button(b)->isEnabled()) << b;
    chooser->setState(false);
    EXPECT_FALSE(Entry("Filler 4 1")->isDisabled());
}

TEST_F(Chooser, LastUsedIsRecordedWhenFilteredAndNamesWithSlashComeBack) {
    Show();
    chooser->NewSelection(0, 2);  // "News/Sport"
    QTest::keyClicks(filter, "studio");
    // With the filter set the station has no entry in the tree, so the time must be recorded in
    // the phonebook and the settings without one.
    ASSERT_EQ(chooser->getItem(0, 2), nullptr);
    QMetaObject::invokeMethod(chooser.get(), "UpdateLastUsed");
    // QSettings takes the slash as a group separator, so the station name turns into the key
    // "Sport" in a group "News" below "LastUsed". Loading has to look into such sub-groups to find
    // it.
    const QString text = settings->value("LastUsed/News/Sport").toString();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(chooser->phonebooks[0]->lastUsed[2], text);
    Make();
    EXPECT_EQ(chooser->phonebooks[0]->lastUsed[2], text) << "read back from the sub-group";
    EXPECT_EQ(settings->value("LastUsed/News/Sport").toString(), text);
    // A station that is gone loses its key at the next load.
    settings->setValue("LastUsed/Gone/Station", text);
    // Both keys of the vanished station must go; they too lie in a sub-group because of the slash.
    settings->setValue("LastAccessEn/Gone/Station", 1);
    Make();
    EXPECT_FALSE(settings->contains("LastUsed/Gone/Station"));
    EXPECT_FALSE(settings->contains("LastAccessEn/Gone/Station"));
    EXPECT_EQ(Current(), "News/Sport") << "the last station is restored";
}

TEST_F(Chooser, WatchListIsOrderedByDateAndCutAtTheLimit) {
    chooser->setSipServer("127.0.0.1:5060", "me");
    chooser->setPresence(true, 5);
    const int sip = Book("sip.csv");
    PhoneBook* node = chooser->phonebooks[sip];
    // Days chosen so that their texts sort differently from the dates.
    const int days[] = {9, 10, 11, 12, 2, 3, 25, 1};  // Sip 1 .. Sip 8, October 2026
    for (int i = 0; i < 8; ++i)
        node->lastUsed[i] =
            QLocale().toString(QDateTime(QDate(2026, 10, days[i]), QTime(8, 0)), QLocale::ShortFormat);
    // Replaces the date of Sip 8, so that one station has a text that cannot be read as a time.
    node->lastUsed[7] = "not a date";
    chooser->NewSelection(0, 0);
    QStringList names;
    QMetaObject::invokeMethod(chooser.get(), "getSubscriptionNames", Q_ARG(QStringList*, &names),
                              Q_ARG(QString, "sip1@127.0.0.1:5060"));
    // With the limit at 5, the days 9, 10, 11, 12 and 25 remain; Sip 5 and Sip 6, on the 2nd and
    // 3rd, drop out. Sorted as text, "10/9" would come after "10/25" and the order would differ.
    EXPECT_EQ(names, (QStringList{"sip1@127.0.0.1", "sip2@127.0.0.1", "sip3@127.0.0.1", "sip4@127.0.0.1",
                                  "sip7@127.0.0.1"}))
        << "the five used last, oldest first";
    EXPECT_EQ(node->presence[8], PhoneBook::kNotWatched) << "another domain";
    // Index 7 is Sip 8, in the right domain but left out by the limit; it holds -1, not the mark
    // for another domain.
    EXPECT_EQ(node->presence[7], -1);

    // Without a limit never-used stations are watched too, at the front.
    chooser->setPresence(true, 0);
    names.clear();
    QMetaObject::invokeMethod(chooser.get(), "getSubscriptionNames", Q_ARG(QStringList*, &names),
                              Q_ARG(QString, "sip1@127.0.0.1"));
    // Ten stations less the one in the other domain.
    ASSERT_EQ(names.size(), 9);
    EXPECT_EQ(names.at(0), "sip8@127.0.0.1") << "an unreadable date counts as never used";
    // A bare number is completed with the server address set above, without its port. It has no
    // date either and follows Sip 8 as in the file.
    EXPECT_EQ(names.at(1), "4711@127.0.0.1");
    EXPECT_EQ(names.last(), "sip7@127.0.0.1");
}

TEST_F(Chooser, PresenceReportsBecomeIcons) {
    Show();
    chooser->setSipServer("127.0.0.1:5060", "me");
    const int sip = Book("sip.csv");
    chooser->NewSelection(sip, 1);
    QSignalSpy live(chooser.get(), &choosestation::setPresenceLiveWindow);
    // The presence records hold only pointers into these arrays, so the arrays must live as long
    // as the records are used.
    QByteArray d1("sip1@127.0.0.1"), d2("sip2@127.0.0.1"), d3("sip3@127.0.0.1");
    presence ps[4] = {};
    ps[0].destination = d1.constData();
    ps[0].presenceState = 1;
    ps[1].destination = d2.constData();
    ps[1].presenceState = 2;
    ps[2].destination = d3.constData();
    ps[2].presenceState = 5;
    // A record without a destination has to be passed over without touching any station.
    ps[3].destination = nullptr;
    ps[3].presenceState = 1;
    QMetaObject::invokeMethod(chooser.get(), "displayPresence", Q_ARG(presence*, ps), Q_ARG(int, 4));
    EXPECT_TRUE(SameIcon(Entry("Sip 1")->icon(1), ":/PresenceAvailable"));
    EXPECT_TRUE(SameIcon(Entry("Sip 2")->icon(1), ":/PresenceBusy"));
    EXPECT_TRUE(SameIcon(Entry("Sip 3")->icon(1), ":/PresenceOnthephone"));
    // Four records but one signal: only the chosen station, Sip 2, is reported to the live window,
    // with its state 2.
    ASSERT_EQ(live.count(), 1);
    EXPECT_EQ(live.at(0).at(0).toInt(), 2);
    // Meal keeps the icon; any other activity is offline; the state survives a rebuild.
    ps[0].presenceState = 6;
    ps[1].presenceState = 10;
    // The count of 2 limits the update to the first two records, so Sip 3 keeps its earlier state
    // for the check after the rebuild.
    QMetaObject::invokeMethod(chooser.get(), "displayPresence", Q_ARG(presence*, ps), Q_ARG(int, 2));
    EXPECT_TRUE(SameIcon(Entry("Sip 1")->icon(1), ":/PresenceAvailable"));
    chooser->InitStationList(true);
    EXPECT_TRUE(SameIcon(Entry("Sip 2")->icon(1), ":/PresenceOffline"));
    EXPECT_TRUE(SameIcon(Entry("Sip 3")->icon(1), ":/PresenceOnthephone"));
}

TEST_F(Chooser, UnsupportedCodecIsChosenButNeverConnected) {
    // Created only in this test; TearDown clears the global pointer and then frees the object.
    owner = std::make_unique<CLiveLib>();
    ControlLiveLib = owner.get();
    const int studios = Book("studios.csv");
    const int odd = chooser->phonebooks[studios]->FindProfile("Odd codec");
    ASSERT_GE(odd, 0);
    // An unknown codec name is stored as a negative encoder, which is what sets this station apart
    // from those with a known codec.
    ASSERT_LT(chooser->phonebooks[studios]->profiles[odd]->Encoder, 0);
    // The refusal must not depend on the protocol, so the same station is tried with each of these
    // values.
    for (int protocol : {32, 34, 35, 37, 0, 38, 40}) {
        chooser->phonebooks[studios]->profiles[odd]->Protocol = protocol;
        chooser->NewSelection(studios, odd);
        EXPECT_EQ(Current(), "Odd codec");
        const QString message = owner->Connect(true);
        EXPECT_TRUE(message.contains("Odd codec") && message.contains("not supported"))
            << protocol << ": " << message.toStdString();
        // Ends the attempt, so the next protocol starts from a disconnected state.
        owner->Connect(false);
    }
    // Not chosen by name.
    EXPECT_EQ(chooser->selectProfilebyName("Odd codec"), -1);
}

TEST_F(Chooser, RetranslatesItsFormAndHeaderAndTellsSingleStationMode) {
    Show();
    QTranslator german;
    ASSERT_TRUE(german.load(":/translation_de.qm"));
    QCoreApplication::installTranslator(&german);
    chooser->retranslate();
    EXPECT_EQ(chooser->windowTitle(), "Station wählen");
    EXPECT_EQ(tree->headerItem()->text(2), "Zuletzt benutzt");
    EXPECT_EQ(Button("Trashcan")->text(), "Löschen");
    // Taken out before the second retranslate, so the texts fall back to the English ones in the
    // source.
    QCoreApplication::removeTranslator(&german);
    chooser->retranslate();
    EXPECT_EQ(tree->headerItem()->text(2), "Last used");

    EXPECT_FALSE(chooser->SingleStation());
    QDir(inipath + "Phonebooks").removeRecursively();
    // The settings also list the phonebooks, so deleting the files alone would leave their entries
    // behind.
    settings->remove("Phonebooks");
    QDir().mkpath(inipath + "Phonebooks");
    QFile f(inipath + "Phonebooks/local.csv");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("profile,Server,Protocol,Encoder,Locked\r\nOnly one,127.0.0.1:5004,rtp,G722,no\r\n");
    f.close();
    // Loads again in the same window, without Make(), so the phonebooks loaded earlier have to be
    // replaced and not added to.
    chooser->LoadAllPhonebooks();
    EXPECT_EQ(chooser->nrPhonebooks, 2) << "the local phonebook and the empty web links";
    EXPECT_FALSE(chooser->SingleStation()) << "two phonebooks are loaded";
}
