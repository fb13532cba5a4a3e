// The main window's part in provisioning on the offscreen platform: the object from the
// configured file reaches the settings dialog, the station chooser and the live screen at the end
// of the start-up and again from the Config tab's reload button; the tab set-up runs once; the
// Config tab's backup hands the chosen path to the main window, which writes the archive.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "AppTestSupport.h"
#include "choosestation.h"
#include "mainwindow.h"
#include "options.h"
#include "phonebook.h"
#include "programwide.h"
#include "ui_options.h"

using namespace vesktest;

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Answers modal windows as a person would: a file dialog with `choice` typed into its name
// field (or cancelled when empty), a message box with OK. Keeps the titles in order.
struct ModalAnswers {
    QStringList titles;
    QTimer timer;
    explicit ModalAnswers(const QString& choice) {
        QObject::connect(&timer, &QTimer::timeout, [this, choice] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            titles << modal->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) return box->done(QMessageBox::Ok);
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr) return;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (choice.isEmpty() || name == nullptr) return dialog->reject();
            name->setText(choice);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer.start(20);
    }
};

struct ConfigShell : WindowTest {
    TempDir files;
    QString config, phonebook;
    void SetUp() override {
        WindowTest::SetUp();
        config = QString::fromStdString(files.file("config.json"));
        phonebook = QString::fromStdString(files.file("provisioned.csv"));
        Write(phonebook, "profile,Server,Protocol,Encoder\r\nField Studio,10.0.0.7:5004,rtp,G722\r\n");
    }
    int Book(const QString& name) {
        choosestation* c = window->chooseStation;
        for (int i = 0; c != nullptr && i < c->nrPhonebooks; ++i)
            if (c->phonebooks[i]->fileName == name) return i;
        return -1;
    }
};

}  // namespace

TEST_F(ConfigShell, StartUpDeliversTheObjectToEveryReceiver) {
    Write(config, R"({"sip_srv":"sip.start.example","pb_url":")" + phonebook.toUtf8() +
                      R"(","opt_rec_name":"Provisioned"})");
    QSettings().setValue("Options/ConfigURL", config);
    Make();
    Options* o = window->options;
    ASSERT_TRUE(WaitFor([&] { return o->defaultSipServer == "sip.start.example"; }));
    EXPECT_TRUE(WaitFor([&] { return Book("provisioned.csv") >= 0; }));
    EXPECT_TRUE(o->form()->config_lastloaded->text().startsWith("Last loaded: "));
    EXPECT_FALSE(o->form()->configframe->isHidden());
    // The tab set-up ran when the live screen was first shown: the instance tab is gone.
    EXPECT_LT(o->form()->tabWidget->indexOf(o->form()->tab_instance), 0);
    EXPECT_TRUE(WaitFor([] { return inisettings->value("Files/Record").toString() == "Provisioned"; }))
        << inisettings->value("Files/Record").toString().toStdString();

    // The reload button fetches the changed file again.
    Write(config, R"({"sip_srv":"sip.second.example"})");
    window->ShowOptions(0, QString());
    o->form()->update_config->click();
    EXPECT_EQ(o->form()->config_lastloaded->text(), "Loading...");
    ASSERT_TRUE(WaitFor([&] { return o->defaultSipServer == "sip.second.example"; }));
    EXPECT_TRUE(o->form()->config_lastloaded->text().startsWith("Last loaded: "));

    // A broken file changes nothing and says so.
    Write(config, R"(["sip_srv","sip.third.example"])");
    o->form()->update_config->click();
    ASSERT_TRUE(WaitFor([&] { return o->form()->config_lastloaded->text() != "Loading..."; }));
    EXPECT_EQ(o->defaultSipServer, "sip.second.example");
    EXPECT_TRUE(o->form()->config_lastloaded->text().startsWith("Configuration not loaded: "));
}

TEST_F(ConfigShell, WithoutASourceNothingIsOfferedOrLoaded) {
    Make();
    Options* o = window->options;
    EXPECT_TRUE(o->form()->configframe->isHidden());
    EXPECT_EQ(o->form()->config_lastloaded->text(), "No configuration available");
    EXPECT_FALSE(QSettings().contains("Options/ConfigLoaded"));
}

TEST_F(ConfigShell, BackupButtonHandsThePathToTheMainWindow) {
    Make();
    Options* o = window->options;
    const QString archive = QString::fromStdString(files.file("chosen.zip"));
    {
        window->ShowOptions(0, QString());
        ModalAnswers answers(archive);
        o->form()->BackupData->click();
        ASSERT_TRUE(WaitFor([&] { return answers.titles.size() >= 2; }));
        EXPECT_EQ(answers.titles, QStringList({"Choose File Destination for Backup", "Backup data done"}));
    }
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_FALSE(o->isVisible());
    {
        window->ShowOptions(0, QString());
        ModalAnswers answers{QString()};
        o->form()->RestoreData->click();
        // A queued path would reach the main window, and its question box the timer, here.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(answers.titles, QStringList({"Choose Archive File to Restore"}));
    }
    EXPECT_TRUE(WaitFor([&] { return !o->isVisible(); }));
}
