// The main window's opener of the box-service dialog: made on the first request that shows it,
// answered with the account the settings dialog holds, handed later files, hidden by Done.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AppTestSupport.h"
#include "mainwindow.h"
#include "options.h"
#include "ui_uploaddira.h"
#include "uploaddira.h"

using namespace vesktest;

TEST_F(WindowTest, OpenDiraMakesShowsAndFeedsTheDialog) {
    // A first start makes the installation key that the stored account is enciphered with.
    Make();
    window.reset();
    QSettings().setValue("Upload/DIRA/user", Options::encrypt(QString("alice")));
    QSettings().setValue("Upload/DIRA/password", Options::encrypt(QString("s3cret pw")));
    QSettings().setValue("Upload/DIRA/URL", "http://127.0.0.1:9/");
    MainWindow* w = Make();
    w->OpenDIRA("/nowhere/first.wav", 0);
    EXPECT_EQ(w->diraUpload, nullptr) << "a zero show flag makes nothing";

    w->OpenDIRA("/nowhere/take.1.wav", 1);
    ASSERT_NE(w->diraUpload, nullptr);
    uploadDIRA* d = w->diraUpload;
    EXPECT_EQ(d->parent(), w);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Daveve");
    EXPECT_EQ(d->form()->filename->text(), "take");
    QString user, password;
    emit d->GetUploadCredentials(&user, &password);
    EXPECT_EQ(user, "alice");
    EXPECT_EQ(password, "s3cret pw");

    w->OpenDIRA("/nowhere/later.wav", 0);
    EXPECT_EQ(d->form()->filename->text(), "later");
    QTest::mouseClick(d->form()->Exit, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([d] { return !d->isVisible(); }));
    w->OpenDIRA("/nowhere/again.wav", 1);
    EXPECT_EQ(w->diraUpload, d);
    EXPECT_TRUE(d->isVisible());
}
