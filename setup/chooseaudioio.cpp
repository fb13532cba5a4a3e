/*
 * Lets the user choose an input and an output device with channel mode, routing, mono choice and
 * latency, then stores the choice and hands it to the audio engine. The working choice lives in
 * `now`, and a `Side` bundles pointers to one direction's widgets and its part of `now`, so the
 * same code serves both directions. The constructor loads and hands over the stored choice without
 * building widgets; these exist only after the first show, which is why the handlers test `setUp`.
 * A delayed refresh then fills the lists, and each selection passes through SideSelected to
 * testAll. OK and the cue test collect the screen into `now`, while Cancel puts back the copy
 * taken at show time.
 */
#include "chooseaudioio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QSettings>
#include <QTimer>

#include "clivelib.h"
#include "matrixselection.h"
#include "programwide.h"
#include "ui_chooseaudioio.h"
#include "uihelpers.h"

namespace {

// The position in this table is the mode number kept in the settings, and SideSelected relies on 0
// being Mono and 1 Stereo, so the order must stay. The longest text has 9 characters, which with
// its terminator fills the 10 bytes.
const char kModeTexts[7][10] = {"Mono", "Stereo", "5.1", "7.1", "4-Channel", "6-Channel", "8-Channel"};

// The stream channels a mode's entry text stands for.
QStringList ModeColumns(const QString& text) {
    // The comparisons use the untranslated texts that FillModes puts in the box; only the returned
    // labels are translated.
    if (text == QLatin1String("Mono")) return {chooseaudioio::tr("Mono")};
    if (text == QLatin1String("4-Channel")) return {"1", "2", "3", "4"};
    if (text == QLatin1String("6-Channel")) return {"1", "2", "3", "4", "5", "6"};
    if (text == QLatin1String("8-Channel")) return {"1", "2", "3", "4", "5", "6", "7", "8"};
    if (text == QLatin1String("5.1"))
        return {chooseaudioio::tr("L"),   chooseaudioio::tr("R"),  chooseaudioio::tr("C"),
                chooseaudioio::tr("LFE"), chooseaudioio::tr("SL"), chooseaudioio::tr("SR")};
    if (text == QLatin1String("7.1"))
        return {chooseaudioio::tr("L"),   chooseaudioio::tr("R"),   chooseaudioio::tr("C"),
                chooseaudioio::tr("LFE"), chooseaudioio::tr("SLs"), chooseaudioio::tr("SRs"),
                chooseaudioio::tr("SLr"), chooseaudioio::tr("SRr")};
    // "Stereo" has no test of its own and ends here, as does an empty or unknown text.
    return {chooseaudioio::tr("Left"), chooseaudioio::tr("Right")};
}

// The row label of a per-channel entry: its channel names.
QString RowLabel(const VeskAudioDevice& entry) {
    QStringList names;
    for (const VeskAudioChannel& c : entry.channels) names << c.name;
    return names.join(QStringLiteral(", "));
}

// The name a listed device is stored and asked for by, which its shown text may translate.
QString DeviceName(const QTreeWidgetItem* item) {
    return item->data(0, Qt::UserRole).toString();
}

// An entry without channels yields a default channel, so callers can use the result for every
// entry without checking for an empty list.
VeskAudioChannel FirstChannel(const VeskAudioDevice& entry) {
    return entry.channels.isEmpty() ? VeskAudioChannel() : entry.channels.first();
}

// A channel list has one entry per stream channel, and no mode has more than the engine takes. A
// damaged settings file cannot make the dialog read for ever or hand over more.
constexpr int kMaxStoredChannels = kMaxEngineChannels;

}  // namespace

// The widgets are not built here: `ui` is only allocated, and FirstShow runs setupUi. Until then
// its widget pointers must not be used.
chooseaudioio::chooseaudioio(QWidget* parent) : QDialog(parent), ui(new Ui_chooseaudioio) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    refresh = new QTimer(this);
    refresh->setSingleShot(true);
    connect(refresh, &QTimer::timeout, this, &chooseaudioio::updatedevices);
    now.interfaceName = QStringLiteral("Linux");
    if (inisettings != nullptr) {
        QSettings& s = *inisettings;
        now.monoInput = s.value(QStringLiteral("Audio/MonoInput"), 0).toInt();
        now.monoOutput = s.value(QStringLiteral("Audio/MonoOutput"), 0).toInt();
        const QString in = s.value(QStringLiteral("Audio/Input"), now.input.name).toString();
        // A stored name containing "Primary" is ignored and the device keeps its initial name.
        if (!in.contains(QLatin1String("Primary"))) now.input.name = in;
        const QString out = s.value(QStringLiteral("Audio/Output"), now.output.name).toString();
        if (!out.contains(QLatin1String("Primary"))) now.output.name = out;
        now.inputsMode = s.value(QStringLiteral("Audio/UseInputsMode"), 0).toInt();
        now.outputsMode = s.value(QStringLiteral("Audio/UseOutputsMode"), 0).toInt();
        ReadChannels("Audio/InputMChns", &now.input);
        ReadChannels("Audio/OutputMChns", &now.output);
        // The sign carries the choice between default and custom latency, the size carries the
        // number shown. The fallback -10 therefore means default, with 10 in the edit field.
        now.latency = s.value(QStringLiteral("Audio/WasapiLatency"), -10).toInt();
    }
    // Done outside the block above, so the engine gets a configuration even when there is no
    // settings store.
    HandOver();
}

chooseaudioio::~chooseaudioio() {
    delete ui;
}

// Replaces the device's channels with the stored array. With no stored entries the list already in
// `device` stays.
void chooseaudioio::ReadChannels(const char* key, VeskAudioDevice* device) {
    const int size = qMin(inisettings->beginReadArray(QLatin1String(key)), kMaxStoredChannels);
    if (size > 0) {
        device->channels.clear();
        for (int i = 0; i < size; ++i) {
            inisettings->setArrayIndex(i);
            device->channels.append(VeskAudioChannel{inisettings->value(QStringLiteral("Chn"), 0).toInt(),
                                                     inisettings->value(QStringLiteral("Name")).toString()});
        }
    }
    // Needed for an empty array too: beginReadArray has opened the group, and later keys would be
    // looked up inside it.
    inisettings->endArray();
}

void chooseaudioio::HandOver() {
    if (ControlLiveLib == nullptr) return;
    ControlLiveLib->NewAudioIO(now.interfaceName, now.input, now.output, now.monoInput, now.monoOutput,
                               now.latency);
}

// An empty `device` asks for the devices of a direction, a name for the entries of that one
// device, which become the matrix rows. `deviceSource`, when set, is used in place of the engine.
QList<VeskAudioDevice> chooseaudioio::ListDevices(int direction, const QString& device) {
    if (deviceSource) return deviceSource(direction, now.interfaceName, device);
    if (ControlLiveLib == nullptr) return {};
    return ControlLiveLib->availableDevices(direction, now.interfaceName, device);
}

// The pointers lead into `now` and the dialog's own lists, so writing through a Side changes the
// dialog at once. Call it only after setupUi, since it reads the widget pointers.
chooseaudioio::Side chooseaudioio::input() {
    return Side{0,          ui->inputdevices, ui->UseInputsModes, ui->InputMatrix,
                &inEntries, &now.input,       &now.inputsMode,    &inputNames};
}

chooseaudioio::Side chooseaudioio::output() {
    return Side{1,           ui->outputdevices, ui->UseOutputsModes, ui->OutputMatrix,
                &outEntries, &now.output,       &now.outputsMode,    &outputNames};
}

// ---- showing, hiding, closing ------------------------------------------------------------------

void chooseaudioio::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ShowHandler();
}

void chooseaudioio::ShowHandler() {
    // Copied before anything else, because the refresh started below can already rewrite channel
    // lists in `now`, and Cancel must get back the state from before.
    snapshot = now;
    if (!setUp) FirstShow();
    AdjustWindowPosition(this, &windowRect);
    ui->asio->setEnabled(false);
    ui->asio->clear();
    FillModes(ui->UseInputsModes, now.inputsMode);
    FillModes(ui->UseOutputsModes, now.outputsMode);
    // Only the names are fetched here; RefreshSide turns them into list items once the timer
    // fires.
    for (const Side& side : {input(), output()}) {
        side.names->clear();
        for (const VeskAudioDevice& d : ListDevices(side.direction, QString())) side.names->append(d.name);
    }
    QRadioButton* const monoIn[] = {ui->mono, ui->left, ui->right, ui->mix};
    QRadioButton* const monoOut[] = {ui->both_out, ui->left_out, ui->right_out};
    // The button order matches the numbers SetAudioIO stores: 0 mono, 1 left, 2 right, 3 mix. The
    // range checks keep a bad stored number from indexing past the arrays.
    if (now.monoInput >= 0 && now.monoInput < 4) monoIn[now.monoInput]->setChecked(true);
    if (now.monoOutput >= 0 && now.monoOutput < 3) monoOut[now.monoOutput]->setChecked(true);
    ui->asioframe->hide();
    ui->asio->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(ui->frameWasapiLatency),
                       static_cast<QWidget*>(ui->asiocontrolpanel), static_cast<QWidget*>(ui->asiodevices),
                       static_cast<QWidget*>(ui->AudioInput), static_cast<QWidget*>(ui->AudioOutput)})
        w->hide();
    ui->inputdevices->show();
    ui->outputdevices->show();
    for (QWidget* w : {static_cast<QWidget*>(ui->UseInputsModes), static_cast<QWidget*>(ui->InputMatrix),
                       static_cast<QWidget*>(ui->UseOutputsModes), static_cast<QWidget*>(ui->OutputMatrix),
                       static_cast<QWidget*>(ui->ova_frame), static_cast<QWidget*>(ui->tavo_frame)})
        w->hide();
    scheduleUpdate();
}

void chooseaudioio::FirstShow() {
    ui->setupUi(this);
    ui->checkCue->setIconSize(QSize(60, 40));
    ui->checkCue->setIcon(QIcon(QStringLiteral("theme:CueOn")));
    connect(ui->InputMatrix, &matrixSelection::newSelectionAccepted, this, &chooseaudioio::testAll);
    connect(ui->OutputMatrix, &matrixSelection::newSelectionAccepted, this, &chooseaudioio::testAll);
    ui->label_input_fs->hide();
    ui->label_output_fs->hide();
    (now.latency < 1 ? ui->radioButtonDefault : ui->radioButtonCustom)->setChecked(true);
    ui->valueLatency->setText(QString::number(qAbs(now.latency)));
    const QRect fallback(QPoint(0, 20), QPoint(800, 600));
    windowRect = inisettings != nullptr
                     ? inisettings->value(QStringLiteral("Geometry/ChooseAudioIO"), fallback).toRect()
                     : fallback;
    // `clicked` comes from the user only, so the setChecked calls in ShowHandler do not reach the
    // handler.
    for (QRadioButton* b : {ui->radioButtonDefault, ui->radioButtonCustom, ui->mono, ui->left, ui->right,
                            ui->mix, ui->left_out, ui->right_out, ui->both_out})
        connect(b, &QRadioButton::clicked, this, &chooseaudioio::on_RadioButtonToggled);
    // Set last, so handlers that test it return early while the widgets are still being built and
    // filled.
    setUp = true;
}

// The box must end up enabled: SideSelected takes a disabled one to mean that it forced the mode
// itself for a device with one or two rows.
void chooseaudioio::FillModes(QComboBox* modes, int mode) {
    modes->setEnabled(false);
    modes->clear();
    for (const char* text : kModeTexts) modes->addItem(QLatin1String(text));
    modes->setEnabled(true);
    modes->setCurrentIndex(mode);
}

void chooseaudioio::hideEvent(QHideEvent* event) {
    windowRect = getWindowPosition(this);
    if (inisettings != nullptr) inisettings->setValue(QStringLiteral("Geometry/ChooseAudioIO"), windowRect);
    // Unchecking a running cue test fires on_checkCue_toggled(false), which ends the test, so it
    // does not go on behind a hidden dialog.
    if (setUp) ui->checkCue->setChecked(false);
    QDialog::hideEvent(event);
}

void chooseaudioio::closeEvent(QCloseEvent* event) {
    // A close request from the window system counts as Cancel. The event is ignored because hiding
    // is left to the receiver of `hideme`; a close() called by the program passes through.
    if (event->spontaneous()) {
        on_Cancel_clicked();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The devices, modes and routing chosen on screen and not yet applied stay, and so does the
// snapshot Cancel goes back to: only the texts the dialog filled in itself are told again.
void chooseaudioio::retranslate() {
    if (!setUp) return;
    ui->retranslateUi(this);
    for (QTreeWidget* list : {ui->inputdevices, ui->outputdevices}) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            item->setText(0, ShownDeviceName(DeviceName(item)));
        }
        // The new texts may sort differently in the new language.
        list->sortItems(0, Qt::AscendingOrder);
    }
    for (const Side& side : {input(), output()}) {
        const QStringList columns = ModeColumns(side.modes->currentText());
        // Only heads of the columns shown: more labels would add columns.
        if (side.matrix->columnCount() == columns.size()) side.matrix->setHorizontalHeaderLabels(columns);
    }
}

// ---- device lists --------------------------------------------------------------------------------

void chooseaudioio::scheduleUpdate() {
    // Each call restarts the single-shot timer, so several requests less than 500 ms apart end in
    // one refresh.
    refresh->start(500);
}

// Rebuilds both device lists from the names fetched in ShowHandler. The static flag is shared by
// all instances, and a call made while a refresh is under way is dropped, not queued.
void chooseaudioio::updatedevices() {
    static bool notreentrand = false;
    if (notreentrand || !setUp) return;
    notreentrand = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QWidget* w : {static_cast<QWidget*>(ui->asiocontrolpanel), static_cast<QWidget*>(ui->asiodevices),
                       static_cast<QWidget*>(ui->AudioInput), static_cast<QWidget*>(ui->AudioOutput)})
        w->hide();
    for (QWidget* w : {static_cast<QWidget*>(ui->inputdevices), static_cast<QWidget*>(ui->outputdevices),
                       static_cast<QWidget*>(ui->InputMatrix), static_cast<QWidget*>(ui->OutputMatrix)})
        w->show();
    // Stays off until testAll, run after both sides are filled, sets it to the state of the OK
    // button.
    ui->checkCue->setEnabled(false);
    RefreshSide(input());
    RefreshSide(output());
    for (QTreeWidget* list : {ui->inputdevices, ui->outputdevices}) {
        list->sortItems(0, Qt::AscendingOrder);
        list->resizeColumnToContents(0);
        if (list->currentItem() != nullptr) list->scrollToItem(list->currentItem());
    }
    testAll();
    QApplication::restoreOverrideCursor();
    notreentrand = false;
}

// Empties one side and fills its list again. When the stored device is missing, nothing gets
// selected and the mode box and matrix stay hidden.
void chooseaudioio::RefreshSide(const Side& side) {
    side.modes->show();
    side.devices->clear();
    side.matrix->RemoveCells();
    side.matrix->setRowCount(0);
    side.matrix->setHorizontalHeaderLabels({});
    SideSelected(side);
    for (const QString& name : *side.names) {
        auto* item = new QTreeWidgetItem(side.devices, QStringList(ShownDeviceName(name)));
        // The name must be set before the item becomes current, because the selection handler that
        // this triggers reads it through DeviceName.
        item->setData(0, Qt::UserRole, name);
        // Compares stored names, not the translated text. Among equal names the first one wins.
        if (name == side.device->name && side.devices->currentItem() == nullptr)
            side.devices->setCurrentItem(item);
    }
}

// ---- selection handlers ------------------------------------------------------------------------

void chooseaudioio::SideSelected(const Side& side) {
    // Loads the chosen device's entries, sizes the matrix to them and to the mode, then runs the
    // checks. Both a new device and a new mode come through here.
    const QList<QTreeWidgetItem*> chosen = side.devices->selectedItems();
    side.modes->setVisible(!chosen.isEmpty());
    side.matrix->setVisible(!chosen.isEmpty());
    // `*side.entries` still holds the previous device's list in this case, so readers test the
    // selection first, as SideComplete and CollectSide do.
    if (chosen.isEmpty()) {
        testAll();
        return;
    }
    *side.entries = ListDevices(side.direction, DeviceName(chosen.first()));
    QStringList rows;
    for (const VeskAudioDevice& e : *side.entries) rows << RowLabel(e);
    side.matrix->setRowCount(rows.size());
    // One or two rows leave nothing to route: the mode is forced to Mono or Stereo and row n feeds
    // stream channel n. Two entries thus give the channel list {first of entry 0, first of entry
    // 1}. The matrix is hidden but still filled below, since SideComplete and CollectSide read it.
    if (rows.size() == 2 || rows.size() == 1) {
        side.modes->setEnabled(false);
        side.modes->setCurrentIndex(rows.size() == 2 ? 1 : 0);
        side.device->channels.clear();
        for (const VeskAudioDevice& e : *side.entries) side.device->channels.append(FirstChannel(e));
        side.modes->hide();
        side.matrix->hide();
    } else {
        // A disabled box still shows the mode forced for an earlier device, so it starts again at
        // Stereo. An enabled one keeps the user's mode. A device that gave no entries also comes
        // this way, and SideComplete then keeps OK off.
        if (!side.modes->isEnabled()) {
            side.modes->setCurrentIndex(1);
            side.modes->setEnabled(true);
        }
        side.modes->show();
        side.matrix->show();
    }
    const QStringList columns = ModeColumns(side.modes->currentText());
    side.matrix->setColumnCount(columns.size());
    side.matrix->setHorizontalHeaderLabels(columns);
    side.matrix->InitAudioIO(rows, *side.device, side.direction);
    testAll();
}

void chooseaudioio::on_inputdevices_itemSelectionChanged() {
    if (setUp) SideSelected(input());
}
// `activated` is sent only for a choice by the user, so the setCurrentIndex calls in FillModes and
// SideSelected do not come back here.
void chooseaudioio::on_UseInputsModes_activated(int) {
    if (setUp) SideSelected(input());
}
void chooseaudioio::on_outputdevices_itemSelectionChanged() {
    if (setUp) SideSelected(output());
}
void chooseaudioio::on_UseOutputsModes_activated(int) {
    if (setUp) SideSelected(output());
}
void chooseaudioio::on_AudioInput_currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*) {
    testAll();
}
void chooseaudioio::on_AudioOutput_currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*) {
    testAll();
}

// ---- the rules that enable OK and the cue test ------------------------------------------------------

// A side without a chosen device (its stored device is not present) keeps its stored choice and
// so counts as complete; otherwise every stream channel needs a device channel.
bool chooseaudioio::SideComplete(const Side& side) const {
    // Nothing chosen gives true; a chosen device that gave no entries gives false.
    if (side.devices->selectedItems().isEmpty() || side.entries->isEmpty())
        return side.devices->selectedItems().isEmpty();
    // In 5.1 mode there are six columns, so five routed ones are not enough.
    return side.matrix->routedCount() == side.matrix->columnCount();
}

void chooseaudioio::testOk() {
    if (!setUp) return;
    // OK also stays off while the cue test runs, even if both sides are complete.
    ui->OK->setEnabled(!ui->checkCue->isChecked() && SideComplete(input()) && SideComplete(output()));
}

// The order matters: testOk decides the state of OK, and testOnMonitor copies it to the cue box.
void chooseaudioio::testAll() {
    if (!setUp) return;
    ui->MonoInputframe->setVisible(ui->UseInputsModes->currentIndex() == 1);
    // isHidden tells whether the matrix itself was hidden; isVisible would also be false whenever
    // the dialog is not on screen.
    ui->MonoOutputframe->setVisible(ui->OutputMatrix->isHidden());
    CheckOVA();
    testOk();
    ShowSelectionInfo();
    testOnMonitor();
}

void chooseaudioio::testOnMonitor() {
    if (!setUp) return;
    // Any change ends a running cue test. The unchecking runs on_checkCue_toggled, whose testOk
    // may enable OK again, so the next line must come after it to read the new state.
    if (ui->checkCue->isChecked()) ui->checkCue->setChecked(false);
    ui->checkCue->setEnabled(ui->OK->isEnabled());
}

void chooseaudioio::CheckOVA() {
    if (!setUp) return;
    ui->ova_frame->hide();
    ui->tavo_frame->hide();
}

void chooseaudioio::ShowSelectionInfo() {
    if (!setUp) return;
    ui->label_input_fs->hide();
    ui->label_output_fs->hide();
}

void chooseaudioio::on_checkCue_toggled(bool checked) {
    if (checked) {
        // The test has to sound like the choice on screen, so that is applied and saved first. If
        // the test does not start, it remains applied until the user accepts or cancels.
        SetAudioIO();
        if (!emit live_cue(true)) {
            // Signals are blocked so that taking the check mark back does not send live_cue(false)
            // for a test that never began.
            const bool was = ui->checkCue->blockSignals(true);
            ui->checkCue->setChecked(false);
            ui->checkCue->blockSignals(was);
            return;
        }
        testOk();
        // With testOk having turned OK off as well, the user must end the test before leaving
        // through either button.
        ui->Cancel->setEnabled(false);
    } else {
        emit live_cue(false);
        testOk();
        ui->Cancel->setEnabled(true);
    }
}

void chooseaudioio::on_RadioButtonToggled(bool checked) {
    if (checked) testOnMonitor();
}

void chooseaudioio::on_valueLatency_editingFinished() {
    testOnMonitor();
}

// ---- OK, Cancel and the hand-over ------------------------------------------------------------------

void chooseaudioio::on_OK_clicked() {
    SetAudioIO();
    emit hideme();
}

void chooseaudioio::on_Cancel_clicked() {
    // A cue test may already have saved and applied other values, so the snapshot is written to
    // the settings and handed to the engine again, not just put back in memory.
    now = snapshot;
    SaveToIniSettings();
    HandOver();
    emit hideme();
}

// Reads the screen into `now`, saves it and hands it over. Both OK and the cue test use it.
void chooseaudioio::SetAudioIO() {
    if (!setUp) return;
    now.interfaceName = ui->asio->currentData().toString();
    now.monoInput = ui->mono->isChecked() ? 0 : ui->left->isChecked() ? 1 : ui->right->isChecked() ? 2 : 3;
    now.monoOutput = ui->both_out->isChecked() ? 0 : ui->left_out->isChecked() ? 1 : 2;
    // testAll hides the mono output buttons while the output matrix is shown, so whatever they
    // still hold must not count.
    if (!ui->OutputMatrix->isHidden()) now.monoOutput = 0;
    CollectSide(input());
    CollectSide(output());
    const int value = ui->valueLatency->text().toInt();
    // With 10 in the field this stores -10 for default and 10 for custom. Text that is not a
    // number gives 0, which FirstShow reads as default.
    now.latency = ui->radioButtonDefault->isChecked() ? -value : value;
    SaveToIniSettings();
    HandOver();
}

// A side whose device is not present (nothing chosen, or the device gave no channels) keeps its
// stored device and channel list: its routing is never replaced by an empty one.
void chooseaudioio::CollectSide(const Side& side) {
    const QList<QTreeWidgetItem*> chosen = side.devices->selectedItems();
    // This also guarantees an entry 0 for the fallback further down.
    if (chosen.isEmpty() || side.entries->isEmpty()) return;
    side.device->name = DeviceName(chosen.first());
    side.device->channels.clear();
    *side.mode = side.modes->currentIndex();
    const QList<VeskAudioDevice>& entries = *side.entries;
    // Gives each stream channel a starting value, so the list has one element per column before
    // the routing is written by index. With 4 entries and 6 columns, columns 0 to 3 take entries 0
    // to 3, and columns 4 and 5 take entry 0.
    for (int c = 0; c < side.matrix->columnCount(); ++c)
        side.device->channels.append(FirstChannel(entries.at(c < entries.size() ? c : 0)));
    // The routing overrides the starting values: a mark at row 3, column 1 makes channel 1 the
    // first channel of entry 3. If two rows are marked in one column, the later row wins.
    for (int r = 0; r < side.matrix->rowCount() && r < entries.size(); ++r)
        for (int c = 0; c < side.matrix->columnCount(); ++c)
            if (side.matrix->isRouted(r, c)) side.device->channels[c] = FirstChannel(entries.at(r));
}

void chooseaudioio::SaveToIniSettings() {
    if (inisettings == nullptr) return;
    QSettings& s = *inisettings;
    s.setValue(QStringLiteral("Audio/WasapiLatency"), now.latency);
    s.setValue(QStringLiteral("Audio/Interface"), now.interfaceName);
    s.setValue(QStringLiteral("Audio/MonoInput"), now.monoInput);
    s.setValue(QStringLiteral("Audio/MonoOutput"), now.monoOutput);
    s.setValue(QStringLiteral("Audio/UseInputsMode"), now.inputsMode);
    s.setValue(QStringLiteral("Audio/UseOutputsMode"), now.outputsMode);
    s.setValue(QStringLiteral("Audio/Input"), now.input.name);
    s.setValue(QStringLiteral("Audio/Output"), now.output.name);
    WriteChannels("Audio/InputMChns", now.input, "Audio/InputChn");
    WriteChannels("Audio/OutputMChns", now.output, "Audio/OutputChn");
}

void chooseaudioio::WriteChannels(const char* key, const VeskAudioDevice& device, const char* oldPrefix) {
    QSettings& s = *inisettings;
    // Entries beyond the new size would stay in the file otherwise.
    s.remove(QLatin1String(key));
    // No size is given, so QSettings derives it from the indexes used. An empty list reads back as
    // size 0, and ReadChannels then leaves the device's channels alone.
    s.beginWriteArray(QLatin1String(key));
    for (int i = 0; i < device.channels.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("Chn"), device.channels.at(i).number);
        s.setValue(QStringLiteral("Name"), device.channels.at(i).name);
    }
    // Must come before the removals below, whose full key names would otherwise be taken relative
    // to the array.
    s.endArray();
    // For the input side this removes Audio/InputChn1, Audio/InputChn1Name, Audio/InputChn2 and
    // Audio/InputChn2Name, which the constructor does not read.
    for (const char* suffix : {"1", "1Name", "2", "2Name"})
        s.remove(QLatin1String(oldPrefix) + QLatin1String(suffix));
}

// ---- parts that have no use on this platform ----------------------------------------------------------

void chooseaudioio::on_asio_currentIndexChanged(const QString& text) {
    // Clearing the box, as ShowHandler does, can report an empty text, which must not start a
    // refresh.
    if (text.isEmpty() || !setUp) return;
    ui->InputMatrix->RemoveCells();
    ui->OutputMatrix->RemoveCells();
    ui->AudioInput->clear();
    ui->AudioOutput->clear();
    scheduleUpdate();
}

// Carries the choice over to both device lists by shown text. The changed selection reaches
// SideSelected through each list's handler, and a list without such a device ends with nothing
// selected.
void chooseaudioio::on_asiodevices_itemSelectionChanged() {
    if (!setUp || ui->asiodevices->selectedItems().isEmpty()) return;
    const QString text = ui->asiodevices->selectedItems().first()->text(0);
    for (QTreeWidget* list : {ui->outputdevices, ui->inputdevices})
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            list->topLevelItem(i)->setSelected(list->topLevelItem(i)->text(0) == text);
}

// The controller frames are never shown here, so their buttons start nothing.
void chooseaudioio::on_pushButtonTAVOD_clicked() {}
void chooseaudioio::on_pushButtonOVA_clicked() {}
// Does nothing, as the device names are read again in ShowHandler.
void chooseaudioio::DeviceChanged(QString, QString, int) {}
void chooseaudioio::DefaultDeviceChanged(int, int) {}
void chooseaudioio::presetChanged() {}
void chooseaudioio::on_asiocontrolpanel_clicked() {}
void chooseaudioio::on_InputMatrix_itemSelectionChanged() {}
void chooseaudioio::on_OutputMatrix_itemSelectionChanged() {}
