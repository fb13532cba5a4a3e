// The main window's side of the station editor and the access-code check, in-process on the
// offscreen platform: the chooser's add and edit requests open the editor, its OK stores the
// station in the right phonebook, Edit then OK stores the first start's stations unchanged, and
// a refused code falls back to the first local station.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "../stations/StationTestSupport.h"
#include "AppTestSupport.h"
#include "addstation.h"
#include "choosestation.h"
#include "phonebook.h"
#include "stationpincode.h"

using namespace vesktest;

namespace {

struct EditorWindow : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        folder = WriteLocalPhonebook(
            "profile,Server,Protocol,Encoder,Locked,Secure Seed\r\n"
            "Echo test,127.0.0.1:5042,rtp,G722,no,\r\n"
            "Studio Hamburg,127.0.0.1:5006,rtp,G722,no,\r\n"
            "Locked studio,127.0.0.1:5008,rtp,G722,no,s33d\r\n");
    }
    static QString LocalFile(const QString& folder) {
        QFile f(folder + "local.csv");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString folder;
};

TEST_F(EditorWindow, AddAndEditStoreInTheRightPlace) {
    MainWindow* w = Make();
    ASSERT_NE(w->chooseStation, nullptr);
    w->chooseStation->NewSelection(0, 1);
    emit w->chooseStation->AddNewStation();
    ASSERT_NE(w->addStation, nullptr);
    EXPECT_EQ(w->addStation->parent(), w);
    ASSERT_TRUE(WaitFor([w] { return w->addStation->isVisible(); }));
    EXPECT_EQ(w->addStation->windowTitle(), "Add a station");
    auto* name = w->addStation->findChild<QLineEdit*>("Name");
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(w->addStation->findChild<QLineEdit*>("Server")->text(), "127.0.0.1:5006");
    QTest::keyClicks(name, "Added studio");
    QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
    PhoneBook* local = w->chooseStation->phonebooks[0];
    ASSERT_EQ(local->count, 4);
    EXPECT_STREQ(local->profiles[3]->name, "Added studio");
    EXPECT_STREQ(w->chooseStation->currentProfile.name, "Added studio");
    EXPECT_TRUE(LocalFile(folder).contains("Added studio"));

    emit w->chooseStation->EditStation(local->profiles[1], 0, 1);
    ASSERT_TRUE(WaitFor([w] { return w->addStation->isVisible(); }));
    EXPECT_EQ(w->addStation->windowTitle(), "Edit station");
    EXPECT_EQ(name->text(), "Studio Hamburg");
    name->setText("Studio Berlin");
    QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
    ASSERT_EQ(local->count, 4);
    EXPECT_STREQ(local->profiles[1]->name, "Studio Berlin");
    EXPECT_FALSE(LocalFile(folder).contains("Studio Hamburg"));
}

// The first start writes its default phonebook; each of its stations opened in the editor and
// closed with OK stays as it was, in memory and byte for byte in local.csv.
struct FirstStartEditor : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        folder = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/VeskKordanel/Phonebooks/";
        QDir(folder).removeRecursively();
    }
    QByteArray LocalFile() const {
        QFile f(folder + "local.csv");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString folder;
};

TEST_F(FirstStartEditor, EditThenOkStoresEveryDefaultStationUnchanged) {
    MainWindow* w = Make();
    ASSERT_NE(w->chooseStation, nullptr);
    PhoneBook* local = w->chooseStation->phonebooks[0];
    ASSERT_EQ(local->count, 2);
    const QByteArray before = LocalFile();
    ASSERT_EQ(before.count("\n\r"), 3) << before.constData();
    for (int i = 0; i < local->count; ++i) {
        const StationProfile stored = *local->profiles[i];
        SCOPED_TRACE(stored.name);
        w->chooseStation->EditPhonebookEntry(0, i);
        ASSERT_NE(w->addStation, nullptr);
        ASSERT_TRUE(WaitFor([w] { return w->addStation->isVisible(); }));
        QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
        ASSERT_EQ(local->count, 2);
        stationtest::ExpectSameStation(*local->profiles[i], stored, stored.name);
        EXPECT_EQ(LocalFile(), before);
    }
}

TEST_F(EditorWindow, RefusedCodeFallsBackToTheFirstLocalStation) {
    MainWindow* w = Make();
    ASSERT_NE(w->chooseStation, nullptr);
    // The user cancels the code dialog as soon as it is up.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [w] {
        auto* dialog = w->chooseStation->findChild<stationpincode*>();
        if (dialog != nullptr && dialog->isVisible())
            QTest::mouseClick(dialog->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    });
    poll.start(20);
    EXPECT_FALSE(w->CheckStationPinCode("Locked studio", "s33d", QString()));
    EXPECT_STREQ(w->chooseStation->currentProfile.name, "Echo test");
    EXPECT_EQ(w->chooseStation->currentPhonebook, 0);

    // The daily code opens it.
    poll.stop();
    auto* dialog = w->chooseStation->findChild<stationpincode*>();
    ASSERT_NE(dialog, nullptr);
    dialog->generateCodes("s33d");
    const QString daily = dialog->dailyCode;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [dialog, daily] {
        if (!dialog->isVisible()) return;
        dialog->findChild<QLineEdit*>("pincode")->setText(daily);
        QTest::mouseClick(dialog->findChild<QPushButton*>("Ok"), Qt::LeftButton);
    });
    answer.start(20);
    EXPECT_TRUE(w->CheckStationPinCode("Locked studio", "s33d", QString()));
}

}  // namespace
