// Every window a user can open from the menus, in the dark look, the light look and in German in
// the dark look, on the offscreen platform: no shown text is cut, every picture button has its
// picture at its size, and the live screen's buttons keep their places and sizes when the look
// changes. Each window is also saved as a PNG under <build>/screenshots/looks for people to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <map>

#include "AppTestSupport.h"
#include "WindowContrast.h"
#include "WindowFit.h"
#include "about.h"
#include "addstation.h"
#include "asktocall.h"
#include "chooseaudioio.h"
#include "choosename.h"
#include "choosestation.h"
#include "chooseurl.h"
#include "clivelib.h"
#include "edit.h"
#include "elidingbutton.h"
#include "importfile.h"
#include "keycommands.h"
#include "levelmeter.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "options.h"
#include "player.h"
#include "playeritem.h"
#include "programwide.h"
#include "swupdate.h"
#include "ui_importfile.h"
#include "ui_livewindow.h"
#include "ui_mainwindow.h"
#include "ui_playeritem.h"
#include "upload.h"
#include "uploaddira.h"
#include "uploadomt.h"

using namespace vesktest;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}
QT_END_NAMESPACE

namespace {

// Names as long as people give them: they must be elided, never cut.
const char kStation[] = "Studio Barcelona Outside Broadcast Van Two";
const char kClip[] = "Morning Show Oslo Live_(001) with the long interview.wav";

// The share of a check box's or radio button's indicator that changes clearly (by more than 100
// of 255 grey levels) between checked and unchecked: how well its mark stands out.
double MarkContrast(QAbstractButton* button) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect r = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, button);
    if (r.width() < 2 || r.height() < 2) return 0;
    const QSignalBlocker quiet(button);
    const bool exclusive = button->autoExclusive();
    const bool was = button->isChecked();
    button->setAutoExclusive(false);
    button->setChecked(true);
    const QImage on = button->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    button->setChecked(false);
    const QImage off = button->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    button->setChecked(was);
    button->setAutoExclusive(exclusive);
    int changed = 0;
    for (int y = 0; y < on.height(); y++)
        for (int x = 0; x < on.width(); x++)
            if (std::abs(qGray(on.pixel(x, y)) - qGray(off.pixel(x, y))) > 100) changed++;
    return static_cast<double>(changed) / (on.width() * on.height());
}

struct Look {
    const char* name;
    int mode;  // "Options/ThemeStyle": 0 light, 1 dark
    QLocale::Language language;
};

struct Looks : WindowTest {
    QString folder;  // the recording folder with the clips
    QString clip;
    QStringList faults;
    int scrollBarsMeasured = 0;

    void SetUp() override {
        WindowTest::SetUp();
        folder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + "/looks");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        clip = Clip(QLatin1String(kClip));
        Clip(QStringLiteral("bed.wav"));
        Clip(QStringLiteral("sting.wav"));
        QByteArray book =
            QByteArray("profile,Server,Protocol,Encoder\r\nEcho test,127.0.0.1:5042,rtp,G722\r\n") +
            kStation + ",127.0.0.1:5004,rtp,G722\r\n";
        // More stations than the chooser shows at once: its list scrolls.
        for (int i = 1; i <= 24; i++)
            book += QStringLiteral("Reporter %1,127.0.0.1:%2,rtp,G722\r\n").arg(i).arg(5100 + 2 * i).toUtf8();
        WriteLocalPhonebook(book.constData());
        QSettings s;
        s.setValue("Options/DefaultRecordingFolder", folder);
        s.setValue("Stations/laststation", kStation);
        s.setValue("Stations/lastphonebook", "local.csv");
        s.setValue("Files/Record", "Recording_Morning_Show");
        s.setValue("Files/Play", clip);
        // A newer version was found earlier: the update dialog opens at start.
        s.setValue("Update check/lastversion", "9.0.0");
        s.setValue("Update check/lastdownload", "https://www.example.org/vesk");
        s.setValue("Update check/lasthistory", "9.0.0 Many fixes\n8.9.0 More fixes");
    }
    QString Clip(const QString& name) {
        const QString path = folder + QLatin1Char('/') + name;
        const std::string cmd = "sox -n -r 48000 -c 2 -b 16 '" + path.toStdString() + "' synth 0.3 sine 500";
        EXPECT_EQ(runCommand(cmd), 0) << cmd;
        return path;
    }
    MainWindow* Start(const Look& look) {
        QSettings s;
        s.setValue("Options/ThemeStyle", look.mode);
        s.setValue("Options/LanguageSet", static_cast<int>(look.language));
        s.sync();
        MainWindow* w = Make();
        EXPECT_TRUE(WaitFor([w] { return w->liveWindow != nullptr && w->liveWindow->isVisible(); }));
        return w;
    }
    // Lets a window lay itself out, then checks it and saves its picture.
    void Inspect(const Look& look, const QString& name, QWidget* window) {
        ASSERT_NE(window, nullptr) << name.toStdString();
        EXPECT_TRUE(WaitFor([window] { return window->isVisible(); })) << name.toStdString();
        QTest::qWait(50);
        QCoreApplication::processEvents();
        // An answer that came in just now (such as a failed request filling a status line) has
        // asked for a new layout that has not run yet; it runs before the window is measured, as
        // it would before a person saw it.
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString place = QStringLiteral("%1/%2").arg(QLatin1String(look.name), name);
        WindowFit fit(place);
        fit.Check(window);
        faults << fit.faults;
        WindowContrast contrast(place);
        contrast.Check(window);
        faults << contrast.faults;
        scrollBarsMeasured += contrast.scrollBarsMeasured;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || b->window() != window) continue;
            if (qobject_cast<QCheckBox*>(b) == nullptr && qobject_cast<QRadioButton*>(b) == nullptr) continue;
            const double contrast = MarkContrast(b);
            if (contrast < 0.08)
                faults << QStringLiteral(
                              "%1: %2 \"%3\": its mark is hard to see (%4 % of the indicator changes)")
                              .arg(place, b->objectName(), b->text())
                              .arg(contrast * 100, 0, 'f', 1);
        }
        const QString shots = QStringLiteral(VESK_BINARY_DIR "/screenshots/looks");
        QDir().mkpath(shots);
        window->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, QLatin1String(look.name), name));
    }
    // Runs a modal dialog's opener; the dialog is inspected and closed from the event loop.
    void InspectModal(const Look& look, const QString& name, const std::function<void()>& open) {
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            poll.stop();
            seen = true;
            Inspect(look, name, modal);
            modal->close();
        });
        poll.start();
        open();
        EXPECT_TRUE(seen) << name.toStdString() << " did not open";
    }
    void OpenEveryWindow(const Look& look) {
        MainWindow* w = Start(look);
        // A fader moved a moment ago shows its value above the knob.
        QSlider* mic = w->liveWindow->form()->MicLevel;
        mic->setValue(mic->value() == mic->maximum() ? mic->value() - 1 : mic->value() + 1);
        EXPECT_TRUE(w->liveWindow->form()->labelMicDB->isVisible());
        Inspect(look, "live-screen", w);
        CheckMeterScale(look, w->liveWindow);
        // Names too long for the display are drawn ending in "…" and show whole in their tool tips.
        for (ElidingButton* line : {w->liveWindow->form()->Station, w->liveWindow->form()->PlayFile}) {
            EXPECT_TRUE(line->shownText().endsWith(QChar(0x2026))) << line->shownText().toStdString();
            EXPECT_TRUE(line->toolTipText() == QLatin1String(kStation) ||
                        QLatin1String(kClip).startsWith(line->toolTipText()))
                << line->toolTipText().toStdString();
        }
        Inspect(look, "update", w->swUpdate);
        w->swUpdate->close();

        w->ui->actionSelect_a_station->trigger();
        Inspect(look, "chooser", w->chooseStation);
        w->chooseStation->close();

        w->ui->actionAdd_Station->trigger();
        ASSERT_NE(w->addStation, nullptr);
        // SIP with MP2 at 128000 bit/s: the frames list's texts (a six-digit Rb) are longer than
        // those of the station the editor first opened with.
        auto* frames = w->addStation->findChild<QComboBox*>(QStringLiteral("frames"));
        ASSERT_NE(frames, nullptr);
        auto pick = [w](const char* name, const QString& text) {
            auto* box = w->addStation->findChild<QComboBox*>(QLatin1String(name));
            ASSERT_NE(box, nullptr);
            const int at = box->findText(text);
            ASSERT_GE(at, 0) << name << " has no " << text.toStdString();
            box->setCurrentIndex(at);
        };
        pick("Protocol", "SIP");
        pick("Format", "MP2");
        pick("Samplerate", "48000");
        pick("Bitrate", "128000");
        EXPECT_TRUE(frames->isVisibleTo(w->addStation));
        frames->setCurrentIndex(0);
        EXPECT_EQ(frames->currentText().toStdString(), "1 Rb=143744 p/s=41");
        Inspect(look, "station-editor", w->addStation);
        w->addStation->close();

        w->ui->actionFrom_internet->trigger();
        Inspect(look, "url", w->chooseUrl);
        w->chooseUrl->close();

        w->ui->actionOptions->trigger();
        ASSERT_NE(w->options, nullptr);
        for (QTabWidget* tabs : w->options->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            for (int i = 0; i < tabs->count(); i++) {
                if (!tabs->isTabVisible(i)) continue;
                tabs->setCurrentIndex(i);
                Inspect(look, QStringLiteral("settings-%1").arg(i), w->options);
            }
        }
        w->options->close();

        w->ui->actionSelect_audio_I_O->trigger();
        // The device lists are filled a moment after the dialog appears.
        QTest::qWait(800);
        Inspect(look, "audio-devices", w->chooseAudioIO);
        w->chooseAudioIO->close();

        w->ui->actionAbout->trigger();
        Inspect(look, "about", w->aboutBox);
        w->aboutBox->close();

        w->ui->actionSound_file_Player->trigger();
        ASSERT_NE(w->player, nullptr);
        EXPECT_TRUE(WaitFor([w] { return w->player->isVisible(); }));
        Inspect(look, "player", w->player);
        CheckRowsDrawTheirNameOnce(look, w->player);
        w->player->close();

        w->ui->actionAudio_Editor->trigger();
        Inspect(look, "editor", w->editor);
        w->ui->actionChoose_file_for_recording->trigger();
        Inspect(look, "name", w->chooseName);
        w->chooseName->close();
        InspectModal(look, "import", [w, this] { w->importFile(folder + "/bed.wav"); });

        w->ShowFTP();
        Inspect(look, "upload-ftp", w->upload);
        w->upload->close();
        w->OpenOMT(clip, 1);
        Inspect(look, "upload-omt", w->omtUpload);
        w->omtUpload->close();
        w->OpenDIRA(clip, 1);
        // The dialog asks its server for the destinations at once, and no server answers here:
        // it is looked at once the failure fills its status line, the longer of its two faces.
        auto* status = w->diraUpload->findChild<QLabel*>(QStringLiteral("statustext"));
        EXPECT_TRUE(WaitFor([status] { return status != nullptr && !status->text().isEmpty(); }));
        Inspect(look, "upload-dira", w->diraUpload);
        w->diraUpload->close();
        if (w->editor != nullptr) w->editor->close();
        WaitFor([w] { return w->editor == nullptr; });

        w->ui->actionKeyboard_shortcuts->trigger();
        Inspect(look, "keyboard-commands", w->keyCommands);
        w->keyCommands->close();

        // The call question after a link, with the reason why its station cannot be called.
        w->onReceiveIntentInfo(QStringLiteral("vesk://127.0.0.1:5016?Name=Studio%20Hamburg%20HE&Codec=3"));
        Inspect(look, "call-question", w->askToCall);
        w->askToCall->close();

        // The live screen's file dialog, as Qt builds it here (no desktop dialog offscreen).
        LiveWindow::fileDialogHook = [&](QFileDialog* dialog) {
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->setViewMode(QFileDialog::Detail);
            dialog->show();
            Inspect(look, "file-dialog", dialog);
            dialog->hide();
            return QString();
        };
        w->liveWindow->PlayFileClicked();
        LiveWindow::fileDialogHook = nullptr;
    }
    // The meter's printed scale is text too: drawn once in the scale colour of the theme and once
    // in none, the difference is the scale.
    void CheckMeterScale(const Look& look, LiveWindow* live) {
        LevelMeter* meter = live->form()->_LevelMeter;
        QWidget* window = live->window();
        const Ink scale = MeasureText(window, ShownRect(window, meter), [live, meter](bool hide) {
            meter->setColors(LiveWindow::meterTopColour, live->meterColour, LiveWindow::meterLitColour,
                             hide ? QStringLiteral("transparent") : live->textColour);
        });
        if (!scale.drawn || scale.contrast < WindowContrast::kText)
            faults << QStringLiteral("%1/live-screen: the meter's scale: %2, needs %3:1")
                          .arg(QLatin1String(look.name), scale.Describe())
                          .arg(WindowContrast::kText);
    }
    // A player row shows its name in its own label; the table must not draw the item's text
    // (the same name, for sorting) under it, selected or not.
    void CheckRowsDrawTheirNameOnce(const Look& look, Player* player) {
        auto* table = player->findChild<QTableWidget*>(QStringLiteral("PlayerTable"));
        ASSERT_NE(table, nullptr);
        ASSERT_GT(table->rowCount(), 0);
        table->setCurrentCell(0, 0);
        QCoreApplication::processEvents();
        for (int row = 0; row < table->rowCount(); row++) {
            QTableWidgetItem* item = table->item(row, 0);
            QWidget* cell = table->cellWidget(row, 0);
            ASSERT_TRUE(item != nullptr && cell != nullptr);
            const QRect rect = table->visualItemRect(item);
            cell->hide();
            const QImage named = table->viewport()->grab(rect).toImage();
            const QString name = item->text();
            {
                const QSignalBlocker quiet(table);
                item->setText(QString());
                const QImage blank = table->viewport()->grab(rect).toImage();
                item->setText(name);
                if (named != blank)
                    faults << QStringLiteral(
                                  "%1/player: row %2 \"%3\": the table draws the name under the row")
                                  .arg(QLatin1String(look.name))
                                  .arg(row)
                                  .arg(name);
            }
            cell->show();
        }
    }
    // Codecs this build cannot send stay listed, drawn weaker than those it can send: in the
    // open list (against the rows that are not selected) and as the shown current item.
    void CheckUnavailableCodecs(const Look& look, QComboBox* codecs) {
        SCOPED_TRACE(look.name + std::string(": ") + codecs->objectName().toStdString());
        codecs->showPopup();
        QAbstractItemView* list = codecs->view();
        ASSERT_TRUE(WaitFor([list] { return list->isVisible(); }));
        double weakestOn = 1e9, strongestOff = 0;
        QStringList off;
        for (int row = 0; row < codecs->count(); row++) {
            const QModelIndex index =
                codecs->model()->index(row, codecs->modelColumn(), codecs->rootModelIndex());
            list->scrollTo(index);
            const Ink ink = WindowContrast::RowText(list, index);
            const bool selected = list->selectionModel()->isSelected(index);
            if (index.flags() & Qt::ItemIsEnabled) {
                EXPECT_GE(ink.contrast, WindowContrast::kText) << codecs->itemText(row).toStdString();
                if (!selected) weakestOn = std::min(weakestOn, ink.contrast);
            } else {
                EXPECT_TRUE(ink.drawn) << codecs->itemText(row).toStdString();
                off << codecs->itemText(row);
                if (!selected) strongestOff = std::max(strongestOff, ink.contrast);
            }
        }
        const QString shots = QStringLiteral(VESK_BINARY_DIR "/screenshots/looks");
        QDir().mkpath(shots);
        list->window()->grab().save(
            QStringLiteral("%1/%2-codec-list-%3.png")
                .arg(shots, QLatin1String(look.name), codecs->window()->objectName()));
        codecs->hidePopup();
        ASSERT_FALSE(off.isEmpty()) << "every codec can be sent";
        EXPECT_LT(strongestOff * 1.5, weakestOn) << off.join(", ").toStdString() << " against the others";
        const int mp2 = codecs->findText(QStringLiteral("MP2"));
        const int unavailable = codecs->findText(off.first());
        ASSERT_GE(mp2, 0);
        codecs->setCurrentIndex(mp2);
        const Ink shownOn = WindowContrast::ComboText(codecs->window(), codecs);
        codecs->setCurrentIndex(unavailable);
        const Ink shownOff = WindowContrast::ComboText(codecs->window(), codecs);
        EXPECT_GE(shownOn.contrast, WindowContrast::kText) << shownOn.Describe().toStdString();
        EXPECT_LT(shownOff.contrast * 1.5, shownOn.contrast)
            << off.first().toStdString() << " " << shownOff.Describe().toStdString() << " against MP2 "
            << shownOn.Describe().toStdString();
        codecs->setCurrentIndex(mp2);
    }
    void CheckUnavailableCodecs(const Look& look) {
        MainWindow* w = Start(look);
        w->ui->actionAdd_Station->trigger();
        ASSERT_NE(w->addStation, nullptr);
        ASSERT_TRUE(WaitFor([w] { return w->addStation->isVisible(); }));
        auto* formats = w->addStation->findChild<QComboBox*>(QStringLiteral("Format"));
        ASSERT_NE(formats, nullptr);
        CheckUnavailableCodecs(look, formats);
        w->addStation->close();
        w->OpenFTP(clip, 1);
        ASSERT_TRUE(WaitFor([w] { return w->upload != nullptr && w->upload->isVisible(); }));
        auto* codecs = w->upload->findChild<QComboBox*>(QStringLiteral("codec"));
        ASSERT_NE(codecs, nullptr);
        CheckUnavailableCodecs(look, codecs);
        w->upload->close();
    }
    // Every colour tag the row menu offers, on a row of the player, its row current and not: the
    // row's texts (name, shortcut, length) stand at 4.5:1 against the tag. The tags stay offered
    // under their stored colour names.
    void CheckColourTags(const Look& look, MainWindow* w) {
        w->ui->actionSound_file_Player->trigger();
        ASSERT_NE(w->player, nullptr);
        ASSERT_TRUE(WaitFor([w] { return w->player->isVisible(); }));
        auto* table = w->player->findChild<QTableWidget*>(QStringLiteral("PlayerTable"));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(WaitFor([table] { return table->rowCount() > 1; }));
        QCoreApplication::processEvents();
        auto* item = dynamic_cast<playerWidgetItem*>(table->item(0, 0));
        ASSERT_NE(item, nullptr);
        playerWidget* row = item->widget();
        row->setKey(QStringLiteral("F5"));
        ASSERT_NE(playerWidget::itemMenu, nullptr);
        QStringList offered;
        for (QAction* tag : playerWidget::itemMenu->actions()) {
            if (!tag->isCheckable()) continue;
            offered << tag->data().toString();
            row->applyMenuChoice(tag);
            for (int current : {0, 1}) {
                table->setCurrentCell(current, 0);
                QCoreApplication::processEvents();
                for (QLabel* label :
                     {row->form()->nameLabel, row->form()->keyLabel, row->form()->sizeLabel}) {
                    const QString text = label->text();
                    const Ink ink =
                        MeasureText(w->player, ShownRect(w->player, label),
                                    [label, text](bool hide) { label->setText(hide ? QString() : text); });
                    if (!ink.drawn || ink.contrast < WindowContrast::kText)
                        faults << QStringLiteral("%1/player: tag %2 (%3), row %4: %5 \"%6\": %7, needs %8:1")
                                      .arg(QLatin1String(look.name), tag->text(), tag->data().toString(),
                                           current == 0 ? QStringLiteral("current")
                                                        : QStringLiteral("not current"),
                                           label->objectName(), text, ink.Describe())
                                      .arg(WindowContrast::kText);
                }
            }
            const QString shots = QStringLiteral(VESK_BINARY_DIR "/screenshots/looks");
            QDir().mkpath(shots);
            w->player->grab().save(
                QStringLiteral("%1/%2-player-tag-%3.png")
                    .arg(shots, QLatin1String(look.name), tag->data().toString().trimmed()));
        }
        EXPECT_EQ(offered, QStringList({"transparent", "DarkKhaki", "Sienna", "indianred", "DarkRed",
                                        "DarkOliveGreen ", "Teal", "SteelBlue"}));
        // The row menu as the user opens it, for people to look at.
        playerWidget::itemMenu->popup(row->mapToGlobal(QPoint(row->width() / 2, row->height())));
        QCoreApplication::processEvents();
        playerWidget::itemMenu->grab().save(
            QStringLiteral(VESK_BINARY_DIR "/screenshots/looks/%1-player-row-menu.png")
                .arg(QLatin1String(look.name)));
        playerWidget::itemMenu->hide();
        // Their names follow the language.
        if (look.language != QLocale::English)
            for (QAction* tag : playerWidget::itemMenu->actions())
                for (const char* english : {"None", "Indianred", "DarkRed", "Olive", "SteelBlue"})
                    EXPECT_NE(tag->text(), QLatin1String(english));
        w->player->close();
    }
    // The editor's file list filled with names as long as people give them: no name is cut while
    // the date column has room to spare, and every date is written as the language writes it.
    void CheckEditorList(const Look& look, MainWindow* w) {
        for (int i = 1; i <= 14; i++)
            Clip(QStringLiteral("Interview Bürgermeisterin Teil %1 – Rohschnitt ohne Musik.wav").arg(i));
        w->ui->actionAudio_Editor->trigger();
        ASSERT_NE(w->editor, nullptr);
        auto* list = w->editor->findChild<QTreeView*>(QStringLiteral("fileView"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(WaitFor(
            [list] { return list->isVisible() && list->model()->rowCount(list->rootIndex()) >= 17; }));
        QTest::qWait(100);
        // As it opens, and as wide as a large screen gives it.
        for (const int width : {0, 1200}) {
            const QString name =
                width == 0 ? QStringLiteral("editor-filled") : QStringLiteral("editor-filled-wide");
            if (width > 0) w->editor->resize(width, w->editor->height());
            QCoreApplication::processEvents();
            Inspect(look, name, w->editor);
        }
        const QLocale language =
            look.language == QLocale::English ? QLocale::system() : QLocale(look.language);
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); row++) {
            const QModelIndex date = list->model()->index(row, 3, list->rootIndex());
            const auto* files = qobject_cast<QFileSystemModel*>(list->model());
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(date.data().toString(),
                      language.toString(files->lastModified(date), QLocale::ShortFormat));
        }
        // A switch of language while the list is shown writes the dates the new way, in a
        // column as wide as they now need (English ones are longer than German ones).
        if (look.language != QLocale::English) {
            w->retranslate(QLocale::English);
            QCoreApplication::processEvents();
            const QModelIndex first = list->model()->index(0, 3, list->rootIndex());
            const auto* files = qobject_cast<QFileSystemModel*>(list->model());
            EXPECT_EQ(first.data().toString(),
                      QLocale::system().toString(files->lastModified(first), QLocale::ShortFormat));
            Inspect(look, "editor-filled-switched", w->editor);
        }
        // With no file to show (no play file yet, or the play file gone).
        w->editor->newfileselected(folder + QStringLiteral("/gone.wav"), 0);
        Inspect(look, "editor-empty", w->editor);
        w->editor->close();
    }
    // What the user is told after "Import to Recordings" of a file handed to the program: where a
    // WAV went, and why one that cannot be played was not imported.
    void CheckImportMessages(const Look& look, MainWindow* w) {
        QTemporaryDir outside;
        ASSERT_TRUE(outside.isValid());
        const QString take =
            outside.filePath(QStringLiteral("Interview Bürgermeisterin Teil 1 (Rohschnitt).wav"));
        const QString adpcm = outside.filePath(QStringLiteral("Jingle ADPCM.wav"));
        ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 24 '" + take.toStdString() + "' synth 0.3 sine 500"),
                  0);
        ASSERT_EQ(
            runCommand("sox -n -r 44100 -c 1 -e ms-adpcm '" + adpcm.toStdString() + "' synth 0.3 sine 500"),
            0);
        const std::pair<QString, QString> cases[] = {{take, QStringLiteral("import-done")},
                                                     {adpcm, QStringLiteral("import-refused")}};
        for (const auto& c : cases) {
            const QString& file = c.first;
            const QString& name = c.second;
            bool told = false, pressed = false;
            QTimer poll;
            poll.setInterval(20);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal == nullptr || !modal->isVisible()) return;
                if (auto* dialog = qobject_cast<ImportFile*>(modal)) {
                    // Pressed from the event loop, not from inside this timer: a message the
                    // import opens runs its own loop, in which this timer must fire again.
                    QPushButton* import = dialog->form()->pushButton_PLAYEDIT;
                    if (import->isEnabled() && !pressed)
                        QMetaObject::invokeMethod(import, &QPushButton::click, Qt::QueuedConnection);
                    pressed = true;
                    return;
                }
                poll.stop();
                told = true;
                Inspect(look, name, modal);
                modal->close();
            });
            poll.start();
            w->importFile(file);
            EXPECT_TRUE(told) << name.toStdString();
        }
    }
    void CheckTagsEditorListAndImport(const Look& look) {
        MainWindow* w = Start(look);
        CheckColourTags(look, w);
        CheckEditorList(look, w);
        CheckImportMessages(look, w);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    }
    void ExpectNoFaults() {
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
        // The scroll bars were looked at, not passed over: some window shows one.
        EXPECT_GT(scrollBarsMeasured, 0);
    }
};

const Look kDark{"dark", 1, QLocale::English};
const Look kLight{"light", 0, QLocale::English};
const Look kGerman{"german-dark", 1, QLocale::German};

TEST_F(Looks, EveryWindowInTheDarkLook) {
    OpenEveryWindow(kDark);
    ExpectNoFaults();
}

TEST_F(Looks, EveryWindowInTheLightLook) {
    OpenEveryWindow(kLight);
    ExpectNoFaults();
}

TEST_F(Looks, EveryWindowInGermanInTheDarkLook) {
    OpenEveryWindow(kGerman);
    ExpectNoFaults();
}

TEST_F(Looks, CodecsThisBuildCannotSendAreDrawnWeakerInTheDarkLook) {
    CheckUnavailableCodecs(kDark);
}

TEST_F(Looks, CodecsThisBuildCannotSendAreDrawnWeakerInTheLightLook) {
    CheckUnavailableCodecs(kLight);
}

// The player's colour tags in each look (the row texts on every tag), the editor's file list
// filled with long names (cut names, dates in the language), and the messages of an import.
TEST_F(Looks, TagsEditorListAndImportMessagesInTheDarkLook) {
    CheckTagsEditorListAndImport(kDark);
}

TEST_F(Looks, TagsEditorListAndImportMessagesInTheLightLook) {
    CheckTagsEditorListAndImport(kLight);
}

TEST_F(Looks, TagsEditorListAndImportMessagesInGermanInTheDarkLook) {
    CheckTagsEditorListAndImport(kGerman);
}

// The looks change colours only: every button of the live screen keeps its place and size.
TEST_F(Looks, LiveScreenButtonsKeepTheirGeometryInBothLooks) {
    MainWindow* w = Start(kDark);
    LiveWindow* live = w->liveWindow;
    // Where each button is, and where it draws its picture or text.
    auto places = [live] {
        std::map<QString, std::pair<QRect, QRect>> at;
        for (QAbstractButton* b : live->findChildren<QAbstractButton*>())
            if (b->isVisible())
                at[b->objectName()] = {QRect(b->mapTo(live, QPoint(0, 0)), b->size()), ContentsOf(b)};
        return at;
    };
    QTest::qWait(50);
    const auto dark = places();
    w->nightMode(0);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    const auto light = places();
    ASSERT_FALSE(dark.empty());
    for (const auto& [name, rects] : light) {
        const auto it = dark.find(name);
        ASSERT_NE(it, dark.end()) << name.toStdString() << " is shown only in the light look";
        EXPECT_EQ(it->second.first, rects.first) << name.toStdString() << ": place and size";
        EXPECT_EQ(it->second.second, rects.second) << name.toStdString() << ": contents";
    }
    EXPECT_EQ(dark.size(), light.size());
}

}  // namespace
