// The main window opens the OMT upload dialog on first use, hands it files, lets the settings
// dialog answer its credential question and hides it on its request; a zero show flag only
// hands a file to an existing dialog.
#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include <QStandardPaths>

#include "AppTestSupport.h"
#include "installationid.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"
#include "ui_uploadomt.h"
#include "uploadomt.h"

using namespace vesktest;

TEST_F(WindowTest, OmtDialogCreatedOnFirstUseAndHiddenOnRequest) {
    // The credentials are enciphered with this installation's key, as the window will read them.
    ASSERT_TRUE(LoadInstallationId(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                                   "/VeskKordanel/"));
    {
        QSettings s;
        // The login goes to a closed local port.
        s.setValue("Upload/URL", "http://127.0.0.1:9/");
        s.setValue("Upload/euser", Options::encrypt(QString("alice")));
        s.setValue("Upload/epassword", Options::encrypt(QString("pa:ss")));
    }
    MainWindow* w = Make();
    w->OpenOMT("/nowhere/take.wav", 0);
    EXPECT_EQ(w->omtUpload, nullptr);
    w->OpenOMT("/nowhere/take.wav", 1);
    ASSERT_NE(w->omtUpload, nullptr);
    EXPECT_EQ(w->omtUpload->parent(), w);
    EXPECT_TRUE(w->omtUpload->isVisible());
    EXPECT_EQ(w->omtUpload->form()->filename->text(), "take");
    // The settings dialog answers the credential question in plain text.
    QString user, password;
    emit w->omtUpload->GetUploadCredentials(&user, &password);
    EXPECT_EQ(user, "alice");
    EXPECT_EQ(password, "pa:ss");
    uploadOMT* first = w->omtUpload;
    w->OpenOMT("/nowhere/other.wav", 0);
    EXPECT_EQ(w->omtUpload, first);
    EXPECT_EQ(first->form()->filename->text(), "other");
    first->form()->Exit->click();
    EXPECT_TRUE(WaitFor([first] { return !first->isVisible(); }));
    EXPECT_TRUE(
        WaitFor([first] { return first->state() == 0 && QApplication::overrideCursor() == nullptr; }));
}
