// The desktop's file-open events (a file or link opened with the running program) reach the main
// window through the program's own application object and take the way of a second start's
// argument: a station link is stored and offered for a call, a file is asked about, and what
// cannot be opened is told with its reason. This test program makes the program's application
// class instead of a plain QApplication.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDate>
#include <QFileOpenEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "AppTestSupport.h"
#include "apposx.h"
#include "asktocall.h"
#include "chooseurl.h"
#include "mainwindow.h"

using namespace vesktest;

namespace {

QMessageBox* NotTakenBox(MainWindow* w) {
    for (QMessageBox* box : w->findChildren<QMessageBox*>(QStringLiteral("notTakenBox")))
        if (box->isVisible()) return box;
    return nullptr;
}

TEST(DesktopOpens, FileOpenEventsTakeTheWayOfASecondStart) {
    AppOSX* app = ShellAppOf<AppOSX>();
    QFile::remove(QSettings().fileName());
    commandline = {QByteArray("vesk-kordanel")};
    {
        QSettings s;
        s.setValue("Network/UpdateBaseURL", "https://127.0.0.1:9/");
        s.setValue("Update check/last", QDate::currentDate());
    }
    auto w = std::make_unique<MainWindow>();
    w->show();
    ASSERT_TRUE(WaitFor([&] { return w->firstStart == 0; }));
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString list = outside.filePath("list.csv");
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("profile,Server\n");
    }
    // Every question is kept and answered No.
    QStringList asked;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->text();
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->close();
        }
    });
    poll.start(20);
    auto open = [app](const QUrl& url) {
        QFileOpenEvent e(url);
        QCoreApplication::sendEvent(app, &e);
    };

    open(QUrl::fromLocalFile(outside.filePath("gone.wav")));
    ASSERT_TRUE(WaitFor([&] { return NotTakenBox(w.get()) != nullptr; })) << "a missing file is told";
    EXPECT_EQ(NotTakenBox(w.get())->text(),
              "The file was not opened.\nFile not found\n\n" + outside.filePath("gone.wav"));

    NotTakenBox(w.get())->close();
    // A phonebook on the web is offered in the address dialog, without the link's password.
    open(QUrl("https://reader:s3cret@files.example/books/list.csv"));
    ASSERT_TRUE(WaitFor([&] { return w->chooseUrl != nullptr && w->chooseUrl->isVisible(); }))
        << "a phonebook's web address opens the address dialog";
    EXPECT_EQ(w->chooseUrl->text(), "https://files.example/books/list.csv");
    w->chooseUrl->hide();

    open(QUrl::fromLocalFile(list));
    ASSERT_TRUE(WaitFor([&] { return !asked.isEmpty(); })) << "a phonebook file is asked about";
    EXPECT_EQ(asked.value(0), "Load as Phonebook: " + list);

    open(QUrl("vesk://127.0.0.1:5016?Name=Desktop%20studio"));
    ASSERT_NE(w->askToCall, nullptr);
    EXPECT_TRUE(WaitFor([&] { return w->askToCall->isVisible(); })) << "a station link is offered for a call";
    w.reset();
}

}  // namespace
