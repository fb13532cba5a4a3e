// A language change reaches every window the main window keeps. The program starts in English,
// every kept window is opened (the non-modal ones stay open, the modal ones are opened and closed
// again), and the language is switched to German through the settings dialog as a user would.
// Each window then shows exactly the texts that the same window shows when the program was
// started in German: labels, buttons, list and combo entries, tabs, headers, window titles, tool
// tips. What the user chose or typed in a kept window stays through the change.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>
#include <functional>
#include <map>

#include "../control/OnAirSupport.h"
#include "../setup/SetupTestSupport.h"
#include "AppTestSupport.h"
#include "WindowFit.h"
#include "about.h"
#include "addstation.h"
#include "asktocall.h"
#include "callwarning.h"
#include "chooseaudioio.h"
#include "choosestation.h"
#include "chooseurl.h"
#include "clivelib.h"
#include "edit.h"
#include "keycommands.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "matrixselection.h"
#include "options.h"
#include "phonebook.h"
#include "player.h"
#include "stationpincode.h"
#include "swupdate.h"
#include "ui_asktocall.h"
#include "ui_callwarning.h"
#include "ui_chooseaudioio.h"
#include "ui_livewindow.h"
#include "ui_mainwindow.h"
#include "upload.h"
#include "uploaddira.h"
#include "uploadomt.h"
#include "xplatform.h"

using namespace vesktest;

namespace {

// Shown as a person would see it: the widget and every parent up to its window are not hidden,
// except that a page of a stacked widget (a tab not chosen now) counts as shown, since one
// click shows it.
bool Shown(QWidget* w, QWidget* window) {
    for (QWidget* at = w; at != nullptr && at != window; at = at->parentWidget()) {
        if (!at->isHidden()) continue;
        if (qobject_cast<QStackedWidget*>(at->parentWidget()) == nullptr) return false;
    }
    return true;
}

// Where a widget sits, by the names of the widgets around it, for readable differences.
QString PathOf(QObject* o, QWidget* window) {
    QStringList names;
    for (QObject* at = o; at != nullptr && at != window; at = at->parent())
        if (!at->objectName().isEmpty() && !at->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(at->objectName());
    return names.join(QLatin1Char('/'));
}

void AddModelTexts(QStringList* out, const QString& where, QAbstractItemModel* model,
                   const QModelIndex& parent, int depth) {
    if (model == nullptr || depth > 3) return;
    const int rows = qMin(model->rowCount(parent), 500);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < model->columnCount(parent); ++c) {
            const QModelIndex index = model->index(r, c, parent);
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
                const QString text = index.data(role).toString();
                if (!text.isEmpty())
                    *out << QStringLiteral("%1 item %2,%3 %4: %5")
                                .arg(where)
                                .arg(r)
                                .arg(c)
                                .arg(role)
                                .arg(text);
            }
        }
        AddModelTexts(out, where + QStringLiteral("/%1").arg(r), model, model->index(r, 0, parent),
                      depth + 1);
    }
}

void AddHeaderTexts(QStringList* out, const QString& where, QHeaderView* header) {
    if (header == nullptr || header->isHidden() || header->model() == nullptr) return;
    for (int s = 0; s < header->count(); ++s) {
        if (header->isSectionHidden(s)) continue;
        for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
            const QString text = header->model()->headerData(s, header->orientation(), role).toString();
            if (!text.isEmpty())
                *out << QStringLiteral("%1 header %2 %3: %4").arg(where).arg(s).arg(role).arg(text);
        }
    }
}

void AddWidgetTexts(QStringList* out, QWidget* w, QWidget* window) {
    const QString where = PathOf(w, window) + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
    const auto add = [&](const char* what, const QString& text) {
        if (!text.isEmpty()) *out << QStringLiteral("%1 %2: %3").arg(where, QLatin1String(what), text);
    };
    add("tooltip", w->toolTip());
    // The remaining recording time is measured on the disk at each look (its number of digits
    // changes with the free space): only its words count.
    if (w->objectName() == QLatin1String("labelRecRemain")) {
        add("text", static_cast<QLabel*>(w)->text().replace(QRegularExpression(QStringLiteral("\\d+")), "#"));
        return;
    }
    add("whatsthis", w->whatsThis());
    if (auto* label = qobject_cast<QLabel*>(w)) add("text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add("text", button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) add("title", group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // A combo box's own field shows its current entry, which the entries below cover.
        if (qobject_cast<QComboBox*>(w->parentWidget()) == nullptr) add("text", edit->text());
        add("placeholder", edit->placeholderText());
    }
    if (auto* text = qobject_cast<QTextEdit*>(w)) add("text", text->toPlainText());
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) add("text", text->toPlainText());
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        add("current", combo->currentText());
        for (int i = 0; i < combo->count(); ++i) {
            add("entry", combo->itemText(i));
            add("entry tooltip", combo->itemData(i, Qt::ToolTipRole).toString());
        }
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            add("tab", tabs->tabText(i));
            add("tab tooltip", tabs->tabToolTip(i));
        }
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        if (auto* header = qobject_cast<QHeaderView*>(w)) {
            AddHeaderTexts(out, where, header);
        } else {
            AddModelTexts(out, where, view->model(), view->rootIndex(), 0);
        }
    }
}

// Every text a window shows or offers at a pointer, sorted, each with the place it is shown in.
QStringList ShownTexts(QWidget* window) {
    QStringList out;
    out << QStringLiteral("title: %1").arg(window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !Shown(w, window)) continue;
        AddWidgetTexts(&out, w, window);
    }
    // Menus are windows of their own; their entries belong to the window that owns them.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        if (menu->parentWidget() == nullptr || menu->parentWidget()->window() != window) continue;
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->text().isEmpty())
                out << QStringLiteral("%1 menu: %2").arg(PathOf(menu, window), action->text());
    }
    out.sort();
    return out;
}

// The differences of two sorted text lists, one line each.
QString Differences(const QStringList& kept, const QStringList& fresh) {
    QStringList lines;
    for (const QString& t : kept)
        if (!fresh.contains(t))
            lines << QStringLiteral("  kept only:  %1")
                         .arg(t.left(160).replace(QLatin1Char(0x0a), QLatin1String("\\n")));
    for (const QString& t : fresh)
        if (!kept.contains(t))
            lines << QStringLiteral("  fresh only: %1")
                         .arg(t.left(160).replace(QLatin1Char(0x0a), QLatin1String("\\n")));
    return lines.join(QLatin1Char('\n'));
}

const char kBook[] =
    "profile,Server,Protocol,Encoder,User,Secure Seed\r\n"
    "Echo test,127.0.0.1:5042,rtp,G722,,\r\n"
    "Studio Hamburg,studio.example.net,SIP,MP2,Default user,\r\n"
    "Locked studio,127.0.0.1:5008,rtp,G722,,s33d\r\n";

struct LanguageSwitch : WindowTest {
    QString folder;  // the recording folder
    QString clip;
    QStringList cut;  // texts a window shows cut

    void SetUp() override {
        WindowTest::SetUp();
        WriteLocalPhonebook(kBook);
        folder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + "/switch");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        clip = folder + "/clip.wav";
        const std::string cmd = "sox -n -r 48000 -c 2 -b 16 '" + clip.toStdString() + "' synth 0.3 sine 500";
        ASSERT_EQ(runCommand(cmd), 0) << cmd;
        QSettings s;
        s.setValue("Options/DefaultRecordingFolder", folder);
        s.setValue("Options/LanguageSet", static_cast<int>(QLocale::English));
        s.setValue("Stations/laststation", "Echo test");
        s.setValue("Stations/lastphonebook", "local.csv");
        s.setValue("Files/Play", clip);
        // A newer version was found earlier: the update dialog opens at start.
        s.setValue("Update check/lastversion", "9.0.0");
        s.setValue("Update check/lastdownload", "https://www.example.org/vesk");
        s.setValue("Update check/lasthistory", "9.0.0 Many fixes");
        s.sync();
    }

    // The settings dialog's language list set to a language, then its OK, as a user changes it.
    static void ChooseLanguage(MainWindow* w, QLocale::Language language) {
        w->ui->actionOptions->trigger();
        ASSERT_NE(w->options, nullptr);
        ASSERT_TRUE(WaitFor([w] { return w->options->isVisible(); }));
        auto* languages = w->options->findChild<QComboBox*>(QStringLiteral("LanguageSet"));
        ASSERT_NE(languages, nullptr);
        const int item = languages->findData(static_cast<int>(language));
        ASSERT_GE(item, 0);
        languages->setCurrentIndex(item);
        QTest::mouseClick(w->options->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([w] { return !w->options->isVisible(); }));
        ASSERT_EQ(w->currentLanguage, language);
    }

    // Opens the windows that stay open while the settings dialog is used: every kept window
    // that is not modal.
    void OpenNonModal(MainWindow* w) {
        w->ui->actionSelect_a_station->trigger();
        PhoneBook* local = w->chooseStation->phonebooks[0];
        ASSERT_NE(local, nullptr);
        ASSERT_GE(local->count, 2);
        emit w->chooseStation->EditStation(local->profiles[1], 0, 1);
        ASSERT_TRUE(WaitFor([w] { return w->addStation != nullptr && w->addStation->isVisible(); }));
        w->ui->actionSelect_audio_I_O->trigger();
        w->ui->actionAbout->trigger();
        w->ui->actionSound_file_Player->trigger();
        ASSERT_TRUE(WaitFor([w] { return w->player != nullptr && w->player->isVisible(); }));
        auto* files = w->player->findChild<QTableWidget*>(QStringLiteral("PlayerTable"));
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(WaitFor([files] { return files->rowCount() > 0; }));
        w->ui->actionAudio_Editor->trigger();
        ASSERT_TRUE(WaitFor([w] { return w->editor != nullptr && w->editor->isVisible(); }));
        w->OpenFTP(clip, 1);
        w->OpenOMT(clip, 1);
        w->OpenDIRA(clip, 1);
        // Both ask a server that is not there: each says so in its status line.
        for (QWidget* upload : {static_cast<QWidget*>(w->omtUpload), static_cast<QWidget*>(w->diraUpload)}) {
            auto* status = upload->findChild<QLabel*>(QStringLiteral("statustext"));
            ASSERT_NE(status, nullptr);
            ASSERT_TRUE(WaitFor([status] { return !status->text().isEmpty(); }));
        }
        w->AskToCall(QStringLiteral("Echo test"));
        w->ui->actionFrom_internet->trigger();
        ASSERT_TRUE(WaitFor([w] { return w->chooseUrl != nullptr && w->chooseUrl->isVisible(); }));
    }

    // Opens and closes the modal windows, so that they exist (hidden) during a switch.
    void OpenAndCloseModal(MainWindow* w) {
        w->ui->actionKeyboard_shortcuts->trigger();
        ASSERT_TRUE(WaitFor([w] { return w->keyCommands->isVisible(); }));
        w->keyCommands->close();
        SnapshotPinCode(w);
    }

    // The access-code dialog runs its own loop: it is read while it is up, then cancelled.
    QStringList SnapshotPinCode(MainWindow* w) {
        QStringList texts;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<stationpincode*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            poll.stop();
            QCoreApplication::processEvents();
            texts = ShownTexts(dialog);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
        });
        poll.start();
        w->CheckStationPinCode(QStringLiteral("Locked studio"), QStringLiteral("s33d"), QString());
        EXPECT_FALSE(texts.isEmpty()) << "the access-code dialog did not open";
        return texts;
    }

    // Lets a window lay itself out after its texts changed, then checks that none is cut.
    void CheckFit(const QString& name, QWidget* window) {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        WindowFit fit(name);
        fit.Check(window);
        cut << fit.faults;
    }

    // Every kept window's texts, after the modal ones and the settings dialog are opened again;
    // each is also checked for cut texts.
    std::map<QString, QStringList> Snapshot(MainWindow* w) {
        std::map<QString, QStringList> shown;
        w->ui->actionKeyboard_shortcuts->trigger();
        EXPECT_TRUE(WaitFor([w] { return w->keyCommands->isVisible(); }));
        shown["keyboard-commands"] = ShownTexts(w->keyCommands);
        CheckFit("keyboard-commands", w->keyCommands);
        w->keyCommands->close();
        shown["access-code"] = SnapshotPinCode(w);
        w->ui->actionOptions->trigger();
        EXPECT_TRUE(WaitFor([w] { return w->options->isVisible(); }));
        // The device lists are filled a moment after the dialog appears (and again after a
        // change of language while it is open); the player lists its folder again after the
        // settings' OK.
        QTest::qWait(1200);
        auto* files = w->player->findChild<QTableWidget*>(QStringLiteral("PlayerTable"));
        EXPECT_TRUE(WaitFor([files] { return files->rowCount() > 0; }));
        const std::pair<const char*, QWidget*> windows[] = {
            {"live-screen", w},
            {"chooser", w->chooseStation},
            {"station-editor", w->addStation},
            {"audio-devices", w->chooseAudioIO},
            {"about", w->aboutBox},
            {"player", w->player},
            {"editor", w->editor},
            {"upload-ftp", w->upload},
            {"upload-omt", w->omtUpload},
            {"upload-dira", w->diraUpload},
            {"update", w->swUpdate},
            {"ask-to-call", w->askToCall},
            {"url", w->chooseUrl},
            {"settings", w->options},
        };
        for (const auto& [name, window] : windows) {
            EXPECT_NE(window, nullptr) << name;
            if (window == nullptr) continue;
            EXPECT_TRUE(window->isVisible()) << name;
            shown[QLatin1String(name)] = ShownTexts(window);
            CheckFit(QLatin1String(name), window);
        }
        w->options->close();
        return shown;
    }
};

TEST_F(LanguageSwitch, EveryKeptWindowEqualsAFreshOneInGerman) {
    MainWindow* w = Make();
    // Both runs start from a store that the settings' OK has written.
    ChooseLanguage(w, QLocale::English);
    OpenNonModal(w);
    OpenAndCloseModal(w);
    ChooseLanguage(w, QLocale::German);
    const std::map<QString, QStringList> kept = Snapshot(w);
    const QStringList cutAfterSwitch = cut;
    cut.clear();

    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(QSettings().value("Options/LanguageSet").toInt(), static_cast<int>(QLocale::German));
    w = Make();
    ASSERT_EQ(w->currentLanguage, QLocale::German);
    OpenNonModal(w);
    ChooseLanguage(w, QLocale::German);
    const std::map<QString, QStringList> fresh = Snapshot(w);
    // The switch cuts no text that the window started in German shows whole.
    QStringList cutByTheSwitch;
    for (const QString& fault : cutAfterSwitch)
        if (!cut.contains(fault)) cutByTheSwitch << fault;
    EXPECT_TRUE(cutByTheSwitch.isEmpty()) << cutByTheSwitch.join('\n').toStdString();

    for (const auto& [name, texts] : fresh) {
        const auto it = kept.find(name);
        ASSERT_NE(it, kept.end()) << name.toStdString();
        EXPECT_GT(texts.size(), 1) << name.toStdString() << " shows nothing";
        EXPECT_EQ(it->second, texts) << name.toStdString() << " differs after the switch:\n"
                                     << Differences(it->second, texts).toStdString();
    }
}

}  // namespace

namespace {

// What the user typed and chose in the station editor stays through the switch, the default-user
// text is told in the new language, and Ok stores exactly what was chosen (the user in English).
TEST_F(LanguageSwitch, StationEditorKeepsWhatTheUserChose) {
    MainWindow* w = Make();
    ChooseLanguage(w, QLocale::English);
    PhoneBook* local = w->chooseStation->phonebooks[0];
    emit w->chooseStation->EditStation(local->profiles[1], 0, 1);
    addstation* editor = w->addStation;
    ASSERT_TRUE(WaitFor([editor] { return editor != nullptr && editor->isVisible(); }));
    auto* name = editor->findChild<QLineEdit*>(QStringLiteral("Name"));
    auto* user = editor->findChild<QLineEdit*>(QStringLiteral("User"));
    auto* channels = editor->findChild<QComboBox*>(QStringLiteral("channels"));
    auto* frames = editor->findChild<QComboBox*>(QStringLiteral("frames"));
    auto* protocols = editor->findChild<QComboBox*>(QStringLiteral("Protocol"));
    ASSERT_TRUE(name && user && channels && frames && protocols);
    const int multicast = protocols->findData(35);
    ASSERT_GE(multicast, 0);
    EXPECT_EQ(protocols->itemText(multicast), "RTP Multicast receiver");
    const int protocol = protocols->currentData().toInt();
    EXPECT_EQ(user->text(), "Default user");
    name->setText(QStringLiteral("Studio Köln"));
    // The phonebook names no channels: the stored mode 0 is kept as an entry of its own.
    ASSERT_EQ(channels->currentData().toInt(), 0);
    ASSERT_GE(channels->findData(2), 0);
    channels->setCurrentIndex(channels->findData(2));
    const int mode = channels->currentData().toInt();
    ASSERT_GE(frames->count(), 3);
    frames->setCurrentIndex(2);

    ChooseLanguage(w, QLocale::German);
    EXPECT_EQ(editor->windowTitle(), "Station bearbeiten");
    EXPECT_EQ(name->text(), "Studio Köln");
    EXPECT_EQ(user->text(), "Standard Benutzer");
    EXPECT_EQ(channels->currentData().toInt(), mode);
    EXPECT_EQ(channels->currentText(), mode == 1 ? "Mono" : "Stereo");
    EXPECT_EQ(frames->currentIndex(), 2);
    EXPECT_EQ(protocols->itemText(multicast), "RTP-Multicast-Empfänger");
    EXPECT_EQ(protocols->currentData().toInt(), protocol);

    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([editor] { return !editor->isVisible(); }));
    const StationProfile* stored = w->chooseStation->phonebooks[0]->profiles[1];
    EXPECT_STREQ(stored->name, "Studio Köln");
    EXPECT_STREQ(stored->User, "Default user");
    EXPECT_EQ(stored->Mode, mode);
    EXPECT_EQ(stored->Frames, 3);
}

// The keyboard-command editor is named after its menu entry, and a language change while it is up
// relabels its grid in place: a choice made in a drop-down list since the last Save stays and is
// what Save stores.
TEST_F(LanguageSwitch, KeyboardEditorRelabelsItsGridInPlace) {
    MainWindow* w = Make();
    w->ui->actionKeyboard_shortcuts->trigger();
    KeyCommands* keys = w->keyCommands;
    ASSERT_TRUE(WaitFor([keys] { return keys->isVisible(); }));
    EXPECT_EQ(keys->windowTitle(), "Keyboard shortcuts");
    auto* grid = keys->findChild<QTableWidget*>(QStringLiteral("matrix"));
    ASSERT_NE(grid, nullptr);
    // Row 0 is the media play key, Play/Pause for the player; the player's last entry is "Next".
    auto* player = qobject_cast<QComboBox*>(grid->cellWidget(0, 1));
    auto* key = qobject_cast<QLabel*>(grid->cellWidget(0, 0));
    auto* keypad = qobject_cast<QLabel*>(grid->cellWidget(1, 0));
    ASSERT_TRUE(player != nullptr && key != nullptr && keypad != nullptr);
    EXPECT_EQ(key->text(), "Media play");
    EXPECT_EQ(keypad->text(), "Keypad .");
    player->setCurrentIndex(player->count() - 1);
    EXPECT_EQ(player->currentText(), "Next");

    w->retranslate(QLocale::German);
    EXPECT_EQ(keys->windowTitle(), "Tastenkürzel");
    EXPECT_EQ(grid->cellWidget(0, 1), player);
    EXPECT_EQ(player->currentText(), "Weiter");
    EXPECT_EQ(player->itemText(0), "Keine");
    EXPECT_EQ(key->text(), "Medien-Wiedergabe");
    // The modifier prefix is the same in every language; the key name is translated.
    EXPECT_EQ(keypad->text(), "Keypad .");
    EXPECT_EQ(key->toolTip(), "Taste drücken. Mit Strg oder Alt kombinieren.");

    QTest::mouseClick(keys->findChild<QPushButton*>(QStringLiteral("Ok")), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([keys] { return !keys->isVisible(); }));
    ASSERT_FALSE(keys->table().isEmpty());
    EXPECT_EQ(keys->table().first().player, KeyCmds::Next);
}

// A text with a count reads in the singular and the plural of the language: English from the
// start (English has a catalogue of its own for them), German after the switch, English again.
TEST_F(LanguageSwitch, CountedTextsFollowTheLanguage) {
    MainWindow* w = Make();
    const auto expectEnglish = [] {
        EXPECT_TRUE(Edit::revertQuestion(1).contains("\n1 edit made"))
            << Edit::revertQuestion(1).toStdString();
        EXPECT_TRUE(Edit::revertQuestion(2).contains("\nThe 2 edits made"))
            << Edit::revertQuestion(2).toStdString();
    };
    expectEnglish();
    ChooseLanguage(w, QLocale::German);
    EXPECT_TRUE(Edit::revertQuestion(1).contains("\n1 Änderung seit dem Öffnen der Datei geht verloren"));
    EXPECT_TRUE(
        Edit::revertQuestion(2).contains("\nDie 2 Änderungen seit dem Öffnen der Datei gehen verloren"));
    ChooseLanguage(w, QLocale::English);
    expectEnglish();
}

// The default device is shown in the language of the program but stored by its English name,
// which the engine owner and the device walk compare with; the same goes for the default network
// interface.
TEST_F(LanguageSwitch, DefaultsAreNamedInGermanAndStoredAsBefore) {
    QSettings().setValue("Options/LanguageSet", static_cast<int>(QLocale::German));
    MainWindow* w = Make();
    ASSERT_EQ(w->currentLanguage, QLocale::German);
    w->ui->actionOptions->trigger();
    auto* nics = w->options->findChild<QComboBox*>(QStringLiteral("nic_combo"));
    ASSERT_TRUE(nics != nullptr && nics->count() > 0);
    EXPECT_EQ(nics->itemText(0), "Standard");
    EXPECT_EQ(nics->itemData(0).toInt(), -1);
    w->options->close();

    w->ui->actionSelect_audio_I_O->trigger();
    auto* inputs = w->chooseAudioIO->findChild<QTreeWidget*>(QStringLiteral("inputdevices"));
    ASSERT_NE(inputs, nullptr);
    ASSERT_TRUE(WaitFor([inputs] { return inputs->topLevelItemCount() > 0; }));
    const QList<QTreeWidgetItem*> shown =
        inputs->findItems(QStringLiteral("Systemstandard"), Qt::MatchExactly);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(inputs->findItems(QStringLiteral("System default"), Qt::MatchExactly).isEmpty());
    inputs->setCurrentItem(shown.first());
    auto* ok = w->chooseAudioIO->findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_TRUE(WaitFor([ok] { return ok->isEnabled(); }));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(inisettings->value("Audio/Input").toString(), "System default");
    EXPECT_EQ(ControlLiveLib->audioInput.name, "System default");

    // A device that cannot start (here: a channel it does not have) is named the same way in
    // the microphone's message.
    CLiveLib* owner = ControlLiveLib;
    owner->audioInput.channels = {VeskAudioChannel{9, QStringLiteral("x")}};
    QString message;
    EXPECT_FALSE(owner->setAVOn(message));
    EXPECT_TRUE(message.contains(QStringLiteral("Eingang: Systemstandard"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("System default"))) << message.toStdString();
}

// The incoming-call notice is kept between calls by the platform services: a change of language
// while it rings tells the caller and the buttons in the new language, as a notice made in German
// shows them, and the hidden Reject of an own-protocol call stays hidden.
TEST_F(LanguageSwitch, IncomingCallNoticeFollowsTheSwitch) {
    MainWindow* w = Make();
    ChooseLanguage(w, QLocale::English);
    ASSERT_EQ(platform.CallStatus(1, QStringLiteral("Studio Wien"), 37), 0);
    callwarning* notice = platform.notice();
    ASSERT_TRUE(notice != nullptr && notice->isVisible());
    EXPECT_EQ(notice->form()->label->text(), "Incoming call from:\nStudio Wien");

    ChooseLanguage(w, QLocale::German);
    EXPECT_EQ(notice->form()->label->text(), "Eingehender Anruf von:\nStudio Wien");
    EXPECT_EQ(notice->form()->pickup->text(), "Anruf annehmen");
    EXPECT_FALSE(notice->form()->reject->isVisible());
    callwarning fresh;
    fresh.setWindowTitle(notice->windowTitle());
    fresh.setLabel(QCoreApplication::translate("xplatform", "Incoming call from:\n") + "Studio Wien");
    fresh.hideButton(QStringLiteral("reject"));
    fresh.show();
    EXPECT_EQ(ShownTexts(notice), ShownTexts(&fresh));
    platform.CallStatus(0, QString(), 34);
    EXPECT_FALSE(notice->isVisible());
}

}  // namespace

namespace {

// The chooser keeps the filter the user typed and the stations it lets through; only its texts
// change.
TEST_F(LanguageSwitch, ChooserKeepsItsFilter) {
    MainWindow* w = Make();
    ChooseLanguage(w, QLocale::English);
    w->ui->actionSelect_a_station->trigger();
    choosestation* chooser = w->chooseStation;
    ASSERT_TRUE(WaitFor([chooser] { return chooser->isVisible(); }));
    auto* filter = chooser->findChild<QLineEdit*>(QStringLiteral("editFilter"));
    auto* tree = chooser->findChild<QTreeWidget*>(QStringLiteral("StationList"));
    ASSERT_TRUE(filter != nullptr && tree != nullptr);
    QTest::keyClicks(filter, QStringLiteral("hamb"));
    auto stations = [tree] {
        QStringList names;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                names << tree->topLevelItem(i)->child(j)->text(0);
        return names;
    };
    ASSERT_EQ(stations(), QStringList({"Studio Hamburg"}));

    ChooseLanguage(w, QLocale::German);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(filter->text(), "hamb");
    EXPECT_EQ(stations(), QStringList({"Studio Hamburg"}));
    EXPECT_EQ(tree->headerItem()->text(2), "Zuletzt benutzt");
}

// The audio dialog keeps the device, channel mode, routing and mono channel chosen and not yet
// applied, and Cancel still goes back to what was in force when it was opened.
TEST_F(LanguageSwitch, AudioDialogKeepsUnsavedChoices) {
    MainWindow* w = Make();
    ChooseLanguage(w, QLocale::English);
    const QString eight = QStringLiteral("Card C: Eight (hw:3,0)");
    // The machine pretends to have an eight-channel card beside the default device.
    w->chooseAudioIO->deviceSource = [eight](int direction, QString, QString device) {
        if (device == QLatin1String(kSystemDefaultName))
            return ControlLiveLib->availableDevices(direction, QString(), device);
        QList<VeskAudioDevice> out;
        if (device.isEmpty()) {
            VeskAudioDevice card;
            card.name = eight;
            out << VeskAudioDevice(true) << card;
            return out;
        }
        for (int ch = 0; ch < 8; ++ch) {
            VeskAudioDevice d;
            d.name = device;
            d.channels << VeskAudioChannel{ch, QString::number(ch + 1)};
            out << d;
        }
        return out;
    };
    const QString before = ControlLiveLib->audioInput.name;
    w->ui->actionSelect_audio_I_O->trigger();
    chooseaudioio* dialog = w->chooseAudioIO;
    ASSERT_TRUE(WaitFor([dialog] {
        return dialog->form() != nullptr && dialog->form()->inputdevices->topLevelItemCount() == 2 &&
               QApplication::overrideCursor() == nullptr;
    }));
    Ui_chooseaudioio* f = dialog->form();
    const QList<QTreeWidgetItem*> card = f->inputdevices->findItems(eight, Qt::MatchExactly);
    ASSERT_EQ(card.size(), 1);
    f->inputdevices->setCurrentItem(card.first());
    const int fourChannels = f->UseInputsModes->findText(QStringLiteral("4-Channel"));
    ASSERT_GE(fourChannels, 0);
    f->UseInputsModes->setCurrentIndex(fourChannels);
    emit f->UseInputsModes->activated(fourChannels);
    for (int c = 0; c < 4; ++c) f->InputMatrix->check(7 - c, c);
    const QStringList routed = RoutedCells(f->InputMatrix);
    ASSERT_EQ(routed.size(), 4);
    f->right_out->setChecked(true);

    ChooseLanguage(w, QLocale::German);
    QTest::qWait(800);  // nothing is listed again a moment later
    EXPECT_NE(dialog->windowTitle(), "Select audio I/O");
    ASSERT_NE(f->inputdevices->currentItem(), nullptr);
    EXPECT_EQ(f->inputdevices->currentItem()->text(0), eight);
    EXPECT_EQ(f->UseInputsModes->currentIndex(), fourChannels);
    EXPECT_EQ(RoutedCells(f->InputMatrix), routed);
    EXPECT_TRUE(f->right_out->isChecked());
    EXPECT_FALSE(f->outputdevices->findItems(QStringLiteral("Systemstandard"), Qt::MatchExactly).isEmpty());
    EXPECT_EQ(ControlLiveLib->audioInput.name, before) << "nothing was applied";

    QTest::mouseClick(f->Cancel, Qt::LeftButton);
    EXPECT_EQ(ControlLiveLib->audioInput.name, before);
    EXPECT_EQ(inisettings->value("Audio/Input", before).toString(), before);
}

// While the screen is connected, records or plays, a change of language keeps the play and
// recording names on its display (the form's placeholders tell nothing of what runs).
TEST_F(LanguageSwitch, LiveScreenKeepsItsNamesWhileActive) {
    PacedAlsa device(OnAirDevice());
    MainWindow* w = Make();
    ChooseLanguage(w, QLocale::English);
    LiveWindow* live = w->liveWindow;
    auto* form = live->form();
    QUdpSocket far;
    ASSERT_TRUE(far.bind(QHostAddress(QHostAddress::LocalHost), 0));
    UseLocalRtpStation(live, far.localPort());
    const QString recordName = form->RecordFile->text();
    const QString playName = form->PlayFile->text();
    ASSERT_TRUE(recordName.startsWith("Recording")) << recordName.toStdString();
    ASSERT_EQ(playName, "clip");
    const struct {
        const char* what;
        QAbstractButton* button;
        std::function<bool()> running;
        QLocale::Language language;
    } states[] = {
        {"connected", form->ConnectButton, [live] { return (live->activeFlags & LiveBase::Connected) != 0; },
         QLocale::German},
        {"recording", form->RecordButton, [] { return ControlLiveLib->recording.load(); }, QLocale::English},
        {"playing", form->PlayButton, [] { return ControlLiveLib->playing.load(); }, QLocale::German},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.what);
        QTest::mouseClick(state.button, Qt::LeftButton);
        ASSERT_TRUE(WaitFor(state.running)) << state.what << " did not start";
        ChooseLanguage(w, state.language);
        EXPECT_EQ(form->RecordFile->text(), recordName);
        EXPECT_EQ(form->PlayFile->text(), playName);
        QTest::mouseClick(state.button, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([live] { return live->activeFlags == 0; }));
    }
}

// The call question after a link follows every change of language, not only the first.
TEST_F(LanguageSwitch, AskToCallFollowsEverySwitch) {
    MainWindow* w = Make();
    ChooseLanguage(w, QLocale::English);
    w->AskToCall(QStringLiteral("Echo test"));
    asktocall* ask = w->askToCall;
    ASSERT_TRUE(ask != nullptr && ask->isVisible());
    const QString english = ask->form()->label->text();
    ASSERT_TRUE(english.startsWith("Added to station list:")) << english.toStdString();
    ChooseLanguage(w, QLocale::German);
    const QString german = ask->form()->label->text();
    EXPECT_NE(german, english);
    EXPECT_TRUE(german.endsWith("Echo test")) << german.toStdString();
    ChooseLanguage(w, QLocale::English);
    EXPECT_EQ(ask->form()->label->text(), english);
    ChooseLanguage(w, QLocale::German);
    EXPECT_EQ(ask->form()->label->text(), german);
}

}  // namespace
