// The phonebook URL dialog on the offscreen platform: preset text, OK and Cancel, the outcome of
// the load, and its stored rectangle. Each test has its own settings file.
#include "chooseurl.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "programwide.h"

using namespace vesktest;

namespace {

struct UrlDialog : ::testing::Test {
    void SetUp() override {
        GuiApp();
        dir = std::make_unique<TempDir>();
        inipath = QString::fromStdString(dir->path()) + "/";
        settings = std::make_unique<QSettings>(inipath + "settings.ini", QSettings::IniFormat);
        inisettings = settings.get();
    }
    void TearDown() override {
        dialog.reset();
        inisettings = nullptr;
    }
    void Make() {
        dialog = std::make_unique<ChooseURL>();
        edit = dialog->findChild<QLineEdit*>("lineEdit");
        ASSERT_NE(edit, nullptr);
    }
    QPushButton* Button(const char* name) { return dialog->findChild<QPushButton*>(name); }

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<ChooseURL> dialog;
    QLineEdit* edit = nullptr;
};

TEST_F(UrlDialog, PresetFromLastAddressElseSettingsAddress) {
    settings->setValue("Options/pbURL", "https://pb.example/a.csv");
    Make();
    EXPECT_EQ(edit->text(), QString("https://pb.example/a.csv"));
    settings->setValue("Last phonebook URL", "https://pb.example/last.csv");
    Make();
    EXPECT_EQ(edit->text(), QString("https://pb.example/last.csv"));
    EXPECT_FALSE(edit->hasSelectedText());
    dialog->init("https://other.example/b.csv");
    EXPECT_EQ(edit->text(), QString("https://other.example/b.csv"));
    EXPECT_EQ(dialog->windowTitle(), QString("Add phonebook from a URL"));
}

TEST_F(UrlDialog, OkHandsOnTypedTextCancelOnlyHides) {
    Make();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), 10000));
    QSignalSpy url(dialog.get(), &ChooseURL::NewURL), hide(dialog.get(), &ChooseURL::hideme);
    QTest::mouseClick(Button("OK"), Qt::LeftButton);
    EXPECT_EQ(url.count(), 0);  // empty field
    EXPECT_EQ(hide.count(), 1);
    QTest::keyClicks(edit, "http://127.0.0.1:8/x.csv");
    QTest::keyClick(edit, Qt::Key_Return);  // OK is the default button
    ASSERT_EQ(url.count(), 1);
    EXPECT_EQ(url[0][0].toString(), QString("http://127.0.0.1:8/x.csv"));
    QTest::mouseClick(Button("Cancel"), Qt::LeftButton);
    EXPECT_EQ(url.count(), 1);
    EXPECT_EQ(hide.count(), 3);
}

TEST_F(UrlDialog, OnlyALoadThatWorkedIsRemembered) {
    Make();
    dialog->init("https://pb.example/c.csv");
    QSignalSpy hide(dialog.get(), &ChooseURL::hideme);
    dialog->ready(1);
    EXPECT_FALSE(settings->contains("Last phonebook URL"));
    EXPECT_EQ(hide.count(), 0);
    for (int result : {0, 2}) {
        settings->remove("Last phonebook URL");
        dialog->ready(result);
        EXPECT_EQ(settings->value("Last phonebook URL").toString(), QString("https://pb.example/c.csv"));
    }
    EXPECT_EQ(hide.count(), 2);
}

// The address the dialog keeps for next time is stored in the settings file as plain text: a user
// and password typed into it are left out; any other address is kept exactly as typed. The same
// holds for a load that ends after the dialog was closed (the main window remembers it then).
TEST_F(UrlDialog, TheRememberedAddressKeepsNoPassword) {
    Make();
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"https://reader:s3cret@pb.example/books/c.csv?list=1", "https://pb.example/books/c.csv?list=1"},
        {"http://reader@pb.example:8080/c.csv", "http://pb.example:8080/c.csv"},
        {"https://pb.example/Sendeablauf Früh.csv", "https://pb.example/Sendeablauf Früh.csv"},
        {"/home/reporter/Phonebooks/Korrespondenten Ausland.csv",
         "/home/reporter/Phonebooks/Korrespondenten Ausland.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog->init(QString::fromUtf8(c.typed));
        dialog->ready(0);
        EXPECT_EQ(settings->value("Last phonebook URL").toString(), QString::fromUtf8(c.kept));
        settings->remove("Last phonebook URL");
        ChooseURL::remember(QString::fromUtf8(c.typed));
        EXPECT_EQ(settings->value("Last phonebook URL").toString(), QString::fromUtf8(c.kept));
    }
}

TEST_F(UrlDialog, StoredRectangleKeepsBelowTheTopPanel) {
    settings->setValue("Geometry/ChooseURL", QRect(QPoint(30, 5), QPoint(530, 140)));
    Make();
    EXPECT_EQ(dialog->windowRect.top(), 20);
    EXPECT_EQ(dialog->windowRect.bottom(), 140);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), 10000));
    dialog->close();
    EXPECT_TRUE(settings->contains("Geometry/ChooseURL"));
}

}  // namespace
