// The main window opens the OMT upload dialog on first use, hands it files and hides it on
// its request; a zero show flag only hands a file to an existing dialog.
#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include "AppTestSupport.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"
#include "ui_uploadomt.h"
#include "uploadomt.h"

using namespace vesktest;

namespace {

struct OmtOpener : ::testing::Test {
    void SetUp() override {
        ShellApp();
        QFile::remove(QSettings().fileName());
        commandline = {QByteArray("vesk-kordanel")};
        QSettings s;
        s.setValue("Network/UpdateBaseURL", "https://127.0.0.1:9/");
        s.setValue("Update check/last", QDate::currentDate());
        // The login goes to a closed local port.
        s.setValue("Upload/URL", "http://127.0.0.1:9/");
        s.setValue("Upload/euser", Options::encrypt(QString("alice")));
        s.setValue("Upload/epassword", Options::encrypt(QString("pa:ss")));
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::unique_ptr<MainWindow> window;
};

}  // namespace

TEST_F(OmtOpener, CreatedOnFirstUseAndHiddenOnRequest) {
    window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(WaitFor([this] { return window->firstStart == 0; }));
    window->OpenOMT("/nowhere/take.wav", 0);
    EXPECT_EQ(window->omtUpload, nullptr);
    window->OpenOMT("/nowhere/take.wav", 1);
    ASSERT_NE(window->omtUpload, nullptr);
    EXPECT_EQ(window->omtUpload->parent(), window.get());
    EXPECT_TRUE(window->omtUpload->isVisible());
    EXPECT_EQ(window->omtUpload->form()->filename->text(), "take");
    // The settings dialog answers the credential question in plain text.
    QString user, password;
    emit window->omtUpload->GetUploadCredentials(&user, &password);
    EXPECT_EQ(user, "alice");
    EXPECT_EQ(password, "pa:ss");
    uploadOMT* first = window->omtUpload;
    window->OpenOMT("/nowhere/other.wav", 0);
    EXPECT_EQ(window->omtUpload, first);
    EXPECT_EQ(first->form()->filename->text(), "other");
    first->form()->Exit->click();
    EXPECT_TRUE(WaitFor([first] { return !first->isVisible(); }));
    EXPECT_TRUE(
        WaitFor([first] { return first->state() == 0 && QApplication::overrideCursor() == nullptr; }));
}
