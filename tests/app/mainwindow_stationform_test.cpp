// The one station form and the chooser's Edit, driven as the user does (Tools, "Select a
// station...", a click on the station, Edit; File, "Add Station..."): a form that holds what the
// user typed and has not stored never takes another station's place. The request is refused in
// a box and the form comes forward with the input; Ok then stores it as what it was typed for. A
// form without input shows the station asked for, with that station's own fields.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "AppTestSupport.h"
#include "addstation.h"
#include "choosestation.h"
#include "mainwindow.h"
#include "phonebook.h"

using namespace vesktest;

namespace {

const char kHeader[] = "profile,Server,Protocol,Encoder,Locked,Secure Seed\r\n";
const char kStations[] =
    "Echo test,127.0.0.1:5042,rtp,G722,no,\r\n"
    "Studio Hamburg,127.0.0.1:5006,rtp,G722,no,\r\n"
    "Studio Wien,127.0.0.1:5010,rtp,G722,no,\r\n";

QString Kept(const char* title) {
    return QStringLiteral(
               "%1: The window \"%1\" holds what you typed, not stored yet. Store it with Ok or "
               "drop it with Cancel there, then try again.")
        .arg(QLatin1String(title));
}

struct StationForm : WindowTest {
    QByteArray LocalFile() const {
        QFile f(folder + "local.csv");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QLineEdit* Field(const char* name) const { return w->addStation->findChild<QLineEdit*>(name); }
    QString Text(const char* name) const { return Field(name)->text(); }
    void Type(const char* name, const QString& text) const {
        Field(name)->selectAll();
        QTest::keyClicks(Field(name), text);
    }
    void Click(const char* button) const {
        QTest::mouseClick(w->addStation->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    void AddFromTheMenu() const {
        w->findChild<QAction*>("actionAdd_Station")->trigger();
        ASSERT_TRUE(WaitFor([this] { return w->addStation != nullptr && w->addStation->isVisible(); }));
    }
    // Tools, "Select a station...", a click on the station's row, then Edit.
    void EditInChooser(const QString& station) const {
        choosestation* chooser = w->chooseStation;
        w->findChild<QAction*>("actionSelect_a_station")->trigger();
        ASSERT_TRUE(WaitFor([chooser] { return chooser->isVisible(); }));
        auto* tree = chooser->findChild<QTreeWidget*>("StationList");
        tree->setAnimated(false);
        QTreeWidgetItem* row = nullptr;
        for (int i = 0; i < tree->topLevelItemCount() && row == nullptr; ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount() && row == nullptr; ++j)
                if (tree->topLevelItem(i)->child(j)->text(0) == station) {
                    row = tree->topLevelItem(i)->child(j);
                    tree->expandItem(tree->topLevelItem(i));
                }
        ASSERT_NE(row, nullptr) << station.toStdString();
        tree->scrollToItem(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(row).center());
        ASSERT_EQ(QString::fromUtf8(chooser->currentProfile.name), station) << "the click chose nothing";
        QTest::mouseClick(chooser->findChild<QAbstractButton*>("Edit"), Qt::LeftButton);
    }
    const StationProfile& Stored(int i) const { return *w->chooseStation->phonebooks[0]->profiles[i]; }

    MainWindow* w = nullptr;
    QString folder;
};

// A new station typed into File, "Add Station..." and left open, and one whose Ok the full
// phonebook refused (its "Phonebook" box leaves the form open with it): Edit of another station
// is refused and told, the form keeps its title and every typed field, and nothing is stored.
// Its Ok then adds the typed station (or is refused again), and the station asked for is
// untouched; asked for again with the form closed, it opens with its own fields.
TEST_F(StationForm, EditOfAStationWhileTheFormHoldsANewOneIsRefusedAndTheInputKept) {
    QByteArray full = kHeader;
    full += kStations;
    for (int i = 3; i < PhoneBook::kMaxStations; ++i)
        full += "Station " + QByteArray::number(i) + ",127.0.0.1:5042,rtp,G722,no,\r\n";
    const struct {
        const char* what;
        QByteArray phonebook;
        QStringList okTold;
    } cases[] = {
        {"typed and left open", QByteArray(kHeader) + kStations, {}},
        {"kept after the phonebook refused it",
         full,
         {"Phonebook: The phonebook \"local\" holds the most stations it can (1000), so the station was not "
          "added. Please remove stations from it first."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder = WriteLocalPhonebook(c.phonebook.constData());
        w = Make();
        ModalBoxAnswers boxes;
        AddFromTheMenu();
        Type("Name", "Studio Oslo");
        Type("Server", "127.0.0.1:5020");
        if (!c.okTold.isEmpty()) {
            Click("OK");
            ASSERT_EQ(boxes.told, c.okTold);
            boxes.told.clear();
            QCoreApplication::sendPostedEvents();
            ASSERT_TRUE(w->addStation->isVisible());
        }
        const QByteArray before = LocalFile();
        const int count = w->chooseStation->phonebooks[0]->count;

        EditInChooser("Studio Hamburg");
        EXPECT_EQ(boxes.told, QStringList{Kept("Add a station")});
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(w->addStation->isVisible());
        EXPECT_EQ(w->addStation->windowTitle(), "Add a station");
        EXPECT_EQ(Text("Name"), "Studio Oslo");
        EXPECT_EQ(Text("Server"), "127.0.0.1:5020");
        EXPECT_EQ(LocalFile(), before);

        boxes.told.clear();
        Click("OK");
        EXPECT_EQ(boxes.told, c.okTold);
        if (c.okTold.isEmpty()) {
            ASSERT_TRUE(WaitFor([this] { return !w->addStation->isVisible(); }));
            ASSERT_EQ(w->chooseStation->phonebooks[0]->count, count + 1);
            EXPECT_STREQ(Stored(count).name, "Studio Oslo");
            EXPECT_STREQ(Stored(count).Server, "127.0.0.1:5020");
        } else {
            EXPECT_EQ(LocalFile(), before);
            Click("Cancel");
            ASSERT_TRUE(WaitFor([this] { return !w->addStation->isVisible(); }));
        }
        EXPECT_STREQ(Stored(1).name, "Studio Hamburg");
        EXPECT_STREQ(Stored(1).Server, "127.0.0.1:5006");

        boxes.told.clear();
        EditInChooser("Studio Hamburg");
        ASSERT_TRUE(WaitFor([this] { return w->addStation->isVisible(); }));
        EXPECT_TRUE(boxes.told.isEmpty()) << boxes.told.join('|').toStdString();
        EXPECT_EQ(w->addStation->windowTitle(), "Edit station");
        EXPECT_EQ(Text("Name"), "Studio Hamburg");
        EXPECT_EQ(Text("Server"), "127.0.0.1:5006");
        Click("Cancel");
        ASSERT_TRUE(WaitFor([this] { return !w->addStation->isVisible(); }));
        window.reset();
    }
}

// An edit with typed changes keeps them through an Edit of another station and an "Add
// Station..." (both refused and told) and through an Edit of the same station (the form just
// comes forward); its Ok stores them into its own station, no other. A form without input takes
// each request at once: Edit shows the other station's fields, Add an empty name.
TEST_F(StationForm, AnEditWithTypedChangesStaysWithItsStationAndAnUntouchedFormTakesTheNext) {
    folder = WriteLocalPhonebook((QByteArray(kHeader) + kStations).constData());
    w = Make();
    ModalBoxAnswers boxes;
    EditInChooser("Studio Hamburg");
    ASSERT_TRUE(WaitFor([this] { return w->addStation->isVisible(); }));
    EXPECT_EQ(Text("Name"), "Studio Hamburg");
    // Untouched, the form shows the next station asked for, and then a new one.
    EditInChooser("Studio Wien");
    EXPECT_EQ(w->addStation->windowTitle(), "Edit station");
    EXPECT_EQ(Text("Name"), "Studio Wien");
    EXPECT_EQ(Text("Server"), "127.0.0.1:5010");
    AddFromTheMenu();
    EXPECT_EQ(w->addStation->windowTitle(), "Add a station");
    EXPECT_EQ(Text("Name"), "");
    EditInChooser("Studio Hamburg");
    EXPECT_EQ(w->addStation->windowTitle(), "Edit station");
    EXPECT_EQ(Text("Name"), "Studio Hamburg");
    EXPECT_TRUE(boxes.told.isEmpty()) << boxes.told.join('|').toStdString();

    Type("Server", "127.0.0.1:5016");
    const QByteArray before = LocalFile();
    EditInChooser("Studio Wien");
    EXPECT_EQ(boxes.told, QStringList{Kept("Edit station")});
    AddFromTheMenu();
    EXPECT_EQ(boxes.told, QStringList({Kept("Edit station"), Kept("Edit station")}));
    boxes.told.clear();
    EditInChooser("Studio Hamburg");
    EXPECT_TRUE(boxes.told.isEmpty()) << boxes.told.join('|').toStdString();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(w->addStation->isVisible());
    EXPECT_EQ(w->addStation->windowTitle(), "Edit station");
    EXPECT_EQ(Text("Name"), "Studio Hamburg");
    EXPECT_EQ(Text("Server"), "127.0.0.1:5016");
    EXPECT_EQ(LocalFile(), before);

    Click("OK");
    ASSERT_TRUE(WaitFor([this] { return !w->addStation->isVisible(); }));
    ASSERT_EQ(w->chooseStation->phonebooks[0]->count, 3);
    EXPECT_STREQ(Stored(1).name, "Studio Hamburg");
    EXPECT_STREQ(Stored(1).Server, "127.0.0.1:5016");
    EXPECT_STREQ(Stored(2).name, "Studio Wien");
    EXPECT_STREQ(Stored(2).Server, "127.0.0.1:5010");
    EXPECT_TRUE(LocalFile().contains("127.0.0.1:5016")) << LocalFile().constData();
}

}  // namespace
