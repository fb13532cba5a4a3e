#include "keycommands.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

#include "programwide.h"
#include "settingsstore.h"
#include "ui_keycommands.h"
#include "uihelpers.h"

namespace {

const char kSizeKey[] = "KeyboardCommands/Size";
const char kListKey[] = "KeyboardCommands/List";
const char kGeometryKey[] = "Geometry/KeyboardEditor";
const int kModifierMask = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier |
                          Qt::KeypadModifier | Qt::GroupSwitchModifier;

// Key names have a context of their own: the Delete key is not the dialog's Delete button.
struct NamedKey {
    int code;
    const char* name;
};
const NamedKey kNamedKeys[] = {
    {Qt::Key_Escape, QT_TRANSLATE_NOOP("KeyName", "Esc")},
    {Qt::Key_Tab, QT_TRANSLATE_NOOP("KeyName", "Tab")},
    {Qt::Key_Return, QT_TRANSLATE_NOOP("KeyName", "Return")},
    {Qt::Key_Enter, QT_TRANSLATE_NOOP("KeyName", "Enter")},
    {Qt::Key_Insert, QT_TRANSLATE_NOOP("KeyName", "Insert")},
    {Qt::Key_Delete, QT_TRANSLATE_NOOP("KeyName", "Delete")},
    {Qt::Key_Home, QT_TRANSLATE_NOOP("KeyName", "Home")},
    {Qt::Key_End, QT_TRANSLATE_NOOP("KeyName", "End")},
    {Qt::Key_Left, QT_TRANSLATE_NOOP("KeyName", "Left")},
    {Qt::Key_Up, QT_TRANSLATE_NOOP("KeyName", "Up")},
    {Qt::Key_Right, QT_TRANSLATE_NOOP("KeyName", "Right")},
    {Qt::Key_Down, QT_TRANSLATE_NOOP("KeyName", "Down")},
    {Qt::Key_PageUp, QT_TRANSLATE_NOOP("KeyName", "Page up")},
    {Qt::Key_PageDown, QT_TRANSLATE_NOOP("KeyName", "Page down")},
    {Qt::Key_VolumeDown, QT_TRANSLATE_NOOP("KeyName", "Volume down")},
    {Qt::Key_VolumeUp, QT_TRANSLATE_NOOP("KeyName", "Volume up")},
    {Qt::Key_MediaPlay, QT_TRANSLATE_NOOP("KeyName", "Media play")},
    {Qt::Key_MediaStop, QT_TRANSLATE_NOOP("KeyName", "Media stop")},
    {Qt::Key_MediaPrevious, QT_TRANSLATE_NOOP("KeyName", "Media previous")},
    {Qt::Key_MediaNext, QT_TRANSLATE_NOOP("KeyName", "Media next")},
    {Qt::Key_MediaRecord, QT_TRANSLATE_NOOP("KeyName", "Media record")},
    {Qt::Key_MediaPause, QT_TRANSLATE_NOOP("KeyName", "Media pause")},
};

const KeyCmdDef kDefaultTable[] = {
    {Qt::Key_MediaPlay, 0, KeyCmds::PlayPause, KeyCmds::PlayPause, KeyCmds::None},
    {Qt::Key_Period, Qt::KeypadModifier, KeyCmds::Stop, KeyCmds::Stop, KeyCmds::Stop},
    {Qt::Key_Enter, Qt::KeypadModifier, KeyCmds::PlayPause, KeyCmds::PlayPause, KeyCmds::PlayStop},
    {Qt::Key_X, 0, KeyCmds::None, KeyCmds::None, KeyCmds::PlayStop},
    {Qt::Key_Space, 0, KeyCmds::None, KeyCmds::None, KeyCmds::Mic},
    {Qt::Key_C, 0, KeyCmds::None, KeyCmds::None, KeyCmds::Connect},
    {Qt::Key_R, 0, KeyCmds::None, KeyCmds::None, KeyCmds::Record},
    {Qt::Key_L, 0, KeyCmds::None, KeyCmds::None, KeyCmds::RecordingsList},
    {Qt::Key_Up, 0, KeyCmds::PlayVolumeUp, KeyCmds::None, KeyCmds::MicVolumeUp},
    {Qt::Key_Down, 0, KeyCmds::PlayVolumeDown, KeyCmds::None, KeyCmds::MicVolumeDown},
    {Qt::Key_Left, 0, KeyCmds::None, KeyCmds::None, KeyCmds::HPVolumeDown},
    {Qt::Key_Right, 0, KeyCmds::None, KeyCmds::None, KeyCmds::HPVolumeUp},
    {Qt::Key_MediaPrevious, 0, KeyCmds::Previous, KeyCmds::None, KeyCmds::None},
    {Qt::Key_MediaNext, 0, KeyCmds::Next, KeyCmds::None, KeyCmds::None},
};

bool Offered(int value, const QList<KeyCmd>& list) {
    return value != KeyCmds::None && list.contains(value);
}

}  // namespace

KeyCommands::KeyCommands(QWidget* parent, QSettings* settings)
    : QDialog(parent), ui(new Ui_KeyCommands), settings_(settings) {
    nameCommands();
    ui->setupUi(this);
    ui->matrix->verticalHeader()->hide();
    ui->matrix->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->matrix->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->matrix->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->matrix->setFocusPolicy(Qt::NoFocus);
    for (QWidget* b : {static_cast<QWidget*>(ui->Add), static_cast<QWidget*>(ui->Reset),
                       static_cast<QWidget*>(ui->Default), static_cast<QWidget*>(ui->Delete),
                       static_cast<QWidget*>(ui->Cancel), static_cast<QWidget*>(ui->Ok)})
        b->setFocusPolicy(Qt::NoFocus);

    playerList = {KeyCmds::None,           KeyCmds::PlayPause, KeyCmds::Stop, KeyCmds::PlayVolumeUp,
                  KeyCmds::PlayVolumeDown, KeyCmds::Previous,  KeyCmds::Next};
    editorList = {KeyCmds::None, KeyCmds::Play, KeyCmds::PlayPause, KeyCmds::Stop};
    liveList = {KeyCmds::None,       KeyCmds::PlayStop,    KeyCmds::Mic,         KeyCmds::Stop,
                KeyCmds::Connect,    KeyCmds::Record,      KeyCmds::MicVolumeUp, KeyCmds::MicVolumeDown,
                KeyCmds::HPVolumeUp, KeyCmds::HPVolumeDown};
    windowRect = store().value(QLatin1String(kGeometryKey), geometry()).toRect();
    loadTable();
    RemoveUnused();
    FillMatrix();
}

void KeyCommands::nameCommands() {
    names = QStringList{tr("None"),
                        tr("Play"),
                        tr("Play/Pause"),
                        tr("Play/Stop"),
                        tr("Stop"),
                        tr("Mic"),
                        tr("Connect"),
                        tr("Record"),
                        tr("Mic Volume up"),
                        tr("Mic Volume down"),
                        tr("HP Volume up"),
                        tr("HP Volume down"),
                        tr("Play Volume up"),
                        tr("Play Volume down"),
                        tr("Previous"),
                        tr("Next"),
                        tr("Recordings list"),
                        QStringLiteral("Ignore")};
}

// The cells are relabelled where they stand rather than rebuilt: a rebuild would drop the
// choices made in the drop-down lists since the last Save.
void KeyCommands::retranslate() {
    ui->retranslateUi(this);
    nameCommands();
    const QList<KeyCmd>* lists[] = {&playerList, &editorList, &liveList};
    for (int row = 0; row < ui->matrix->rowCount(); ++row) {
        if (auto* label = qobject_cast<QLabel*>(ui->matrix->cellWidget(row, 0))) {
            if (row < working.size())
                label->setText(GetKeyText(working.at(row).key, working.at(row).modifiers));
            label->setToolTip(tr("Type in key. Combine with Ctrl or Alt."));
        }
        for (int column = 1; column <= 3; ++column) {
            auto* combo = qobject_cast<QComboBox*>(ui->matrix->cellWidget(row, column));
            const QList<KeyCmd>& list = *lists[column - 1];
            for (int i = 0; combo != nullptr && i < combo->count() && i < list.size(); ++i)
                combo->setItemText(i, names.value(list.at(i)));
        }
    }
    FitColumns();
}

KeyCommands::~KeyCommands() {
    delete ui;
    delete ownSettings_;
}

QSettings& KeyCommands::store() {
    if (settings_ != nullptr) return *settings_;
    if (inisettings != nullptr) return *inisettings;
    if (ownSettings_ == nullptr) ownSettings_ = new QSettings();
    return *ownSettings_;
}

void KeyCommands::loadTable() {
    QSettings& s = store();
    if (!s.contains(QLatin1String(kSizeKey))) {
        setDefaults();
        return;
    }
    working.clear();
    // The array size comes from a file anyone could have edited: a huge or negative size must
    // neither stall the start nor exhaust memory.
    const int size = qBound(0, s.beginReadArray(QLatin1String(kListKey)), kMaxStoredRows);
    for (int i = 0; i < size; ++i) {
        s.setArrayIndex(i);
        KeyCmdDef row;
        row.key = s.value(QStringLiteral("key")).toInt();
        row.modifiers = static_cast<int32_t>(s.value(QStringLiteral("modifiers")).toUInt());
        row.player = s.value(QStringLiteral("player")).toInt();
        row.editor = s.value(QStringLiteral("editor")).toInt();
        row.live = s.value(QStringLiteral("live")).toInt();
        working.append(row);
    }
    s.endArray();
}

void KeyCommands::setDefaults() {
    working.clear();
    for (const KeyCmdDef& row : kDefaultTable) working.append(row);
    RemoveUnused();
}

void KeyCommands::RemoveUnused() {
    QList<KeyCmdDef> kept;
    for (const KeyCmdDef& row : working) {
        if (Offered(row.player, playerList) || Offered(row.editor, editorList) || Offered(row.live, liveList))
            kept.append(row);
    }
    working = kept;
}

QString KeyCommands::GetKeyText(int key, int modifiers) {
    // The modifier prefixes stay as they are in every language; only the key names are translated.
    QString text;
    if (modifiers & Qt::ControlModifier) text += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier) text += QStringLiteral("Alt+");
    if (modifiers & Qt::KeypadModifier) text += QStringLiteral("Keypad ");
    if (key == 0) return text;
    if (key == Qt::Key_Space) return text + tr("Space-bar");
    for (const NamedKey& k : kNamedKeys) {
        if (k.code == key) return text + QCoreApplication::translate("KeyName", k.name);
    }
    return text + QChar(QLatin1Char(static_cast<char>(key & 0xFF))).toUpper();
}

int KeyCommands::modifiersOf(const QKeyEvent* event) {
    return static_cast<int>(event->modifiers()) & kModifierMask;
}

const KeyCmdDef* KeyCommands::Find(int key, int modifiers) const {
    for (const KeyCmdDef& row : working) {
        if (row.key == key && row.modifiers == modifiers) return &row;
    }
    return nullptr;
}

QList<KeyCmd> KeyCommands::KeyPress(QKeyEvent* event) {
    if (event == nullptr) return {KeyCmds::None, KeyCmds::None, KeyCmds::None};
    if (QApplication::activeWindow() == this) return capture(event);
    const KeyCmdDef* row = Find(event->key(), modifiersOf(event));
    if (row == nullptr) return {KeyCmds::None, KeyCmds::None, KeyCmds::None};
    return {row->player, row->editor, row->live};
}

QList<KeyCmd> KeyCommands::capture(QKeyEvent* event) {
    event->accept();
    const int row = ui->matrix->currentRow();
    if (row < 0 || row >= working.size() || ui->matrix->currentColumn() != 0) return {};
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt)
        return {};
    const int modifiers = modifiersOf(event);
    for (int i = 0; i < working.size(); ++i) {
        if (working.at(i).key == key && working.at(i).modifiers == modifiers) {
            ui->matrix->selectRow(i);
            ui->matrix->setCurrentCell(i, 0);
            return {};
        }
    }
    working[row].key = key;
    working[row].modifiers = modifiers;
    setText(GetKeyText(key, modifiers));
    return {};
}

void KeyCommands::setText(QString text) {
    const int row = ui->matrix->currentRow();
    if (row < 0) return;
    if (auto* label = qobject_cast<QLabel*>(ui->matrix->cellWidget(row, 0))) label->setText(text);
}

void KeyCommands::FillMatrix() {
    ui->matrix->clear();
    ui->matrix->setColumnCount(4);
    ui->matrix->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Player"),
                                           QStringLiteral("Editor"), QStringLiteral("Live Window")});
    ui->matrix->setRowCount(working.size());
    for (int row = 0; row < working.size(); ++row) setMatrixRow(row);
    FitColumns();
}

// Every cell shows its key or command whole (command names are long in some languages): the
// columns share the grid's width equally, so the dialog grows until the widest column fits.
void KeyCommands::FitColumns() {
    QTableWidget* grid = ui->matrix;
    int widest = 0;
    for (int column = 0; column < grid->columnCount(); ++column) {
        widest = qMax(widest, grid->horizontalHeader()->sectionSizeHint(column));
        for (int row = 0; row < grid->rowCount(); ++row)
            if (QWidget* cell = grid->cellWidget(row, column))
                widest = qMax(widest, cell->sizeHint().width());
    }
    int needed =
        2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width() + widest * grid->columnCount();
    if (grid->verticalHeader()->isVisible()) needed += grid->verticalHeader()->sizeHint().width();
    const int grow = needed - grid->width();
    if (grow > 0) resize(width() + grow, height());
}

void KeyCommands::setMatrixRow(int row) {
    if (row < 0 || row >= working.size() || row >= ui->matrix->rowCount()) return;
    const KeyCmdDef& def = working.at(row);
    auto* label = new QLabel(GetKeyText(def.key, def.modifiers));
    label->setTextFormat(Qt::PlainText);
    label->setCursor(Qt::IBeamCursor);
    label->setToolTip(tr("Type in key. Combine with Ctrl or Alt."));
    ui->matrix->setCellWidget(row, 0, label);
    const QList<KeyCmd>* lists[] = {&playerList, &editorList, &liveList};
    const int values[] = {def.player, def.editor, def.live};
    for (int column = 1; column <= 3; ++column) {
        auto* combo = new QComboBox;
        combo->setFocusPolicy(Qt::NoFocus);
        combo->installEventFilter(this);
        const QList<KeyCmd>& list = *lists[column - 1];
        for (KeyCmd command : list) combo->addItem(names.value(command));
        combo->setCurrentIndex(qMax(0, list.indexOf(values[column - 1])));
        ui->matrix->setCellWidget(row, column, combo);
    }
}

bool KeyCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || qobject_cast<QComboBox*>(watched) == nullptr)
        return QDialog::eventFilter(watched, event);
    auto* turn = static_cast<QWheelEvent*>(event);
    QWidget* port = ui->matrix->viewport();
    const QPointF at = port->mapFromGlobal(turn->globalPosition().toPoint());
    QWheelEvent scroll(at, turn->globalPosition(), turn->pixelDelta(), turn->angleDelta(), turn->buttons(),
                       turn->modifiers(), turn->phase(), turn->inverted(), turn->source());
    QCoreApplication::sendEvent(port, &scroll);
    return true;
}

void KeyCommands::saveTable() {
    for (int row = 0; row < working.size() && row < ui->matrix->rowCount(); ++row) {
        int32_t* fields[] = {&working[row].player, &working[row].editor, &working[row].live};
        const QList<KeyCmd>* lists[] = {&playerList, &editorList, &liveList};
        for (int column = 1; column <= 3; ++column) {
            auto* combo = qobject_cast<QComboBox*>(ui->matrix->cellWidget(row, column));
            if (combo == nullptr) continue;
            const int index = combo->currentIndex();
            if (index >= 0 && index < lists[column - 1]->size())
                *fields[column - 1] = lists[column - 1]->at(index);
        }
    }
    QSettings& s = store();
    s.setValue(QLatin1String(kSizeKey), working.size());
    QList<KeyCmdDef> keyed;
    for (const KeyCmdDef& row : working) {
        if (row.key != 0) keyed.append(row);
    }
    // Entries beyond the new size would otherwise stay in the file.
    s.remove(QLatin1String(kListKey));
    s.beginWriteArray(QLatin1String(kListKey));
    for (int i = 0; i < keyed.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("editor"), keyed.at(i).editor);
        s.setValue(QStringLiteral("player"), keyed.at(i).player);
        s.setValue(QStringLiteral("live"), keyed.at(i).live);
        s.setValue(QStringLiteral("key"), keyed.at(i).key);
        s.setValue(QStringLiteral("modifiers"), static_cast<uint>(keyed.at(i).modifiers));
    }
    s.endArray();
    const int notSaved = SettingsStore::save(&s);
    working = keyed;
    saved = working;
    // The commands are in use either way; the user learns that they are not on the disk yet.
    if (notSaved != 0) {
        QMessageBox box(QMessageBox::Warning, tr("Settings"), SettingsStore::refusal(&s, notSaved),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        CenterBox(&box);
        box.exec();
    }
}

void KeyCommands::restoreSaved() {
    if (working != saved) working = saved;
}

void KeyCommands::on_Ok_pressed() {
    saveTable();
    emit hideme();
}

void KeyCommands::on_Cancel_pressed() {
    restoreSaved();
    emit hideme();
}

void KeyCommands::on_Reset_pressed() {
    working = saved;
    FillMatrix();
}

void KeyCommands::on_Default_pressed() {
    setDefaults();
    FillMatrix();
}

void KeyCommands::on_Add_pressed() {
    working.append(KeyCmdDef());
    const int row = ui->matrix->rowCount();
    ui->matrix->insertRow(row);
    setMatrixRow(row);
    ui->matrix->setCurrentCell(row, 0);
}

void KeyCommands::on_Delete_pressed() {
    // Each pass removes one selected row; the bound keeps a selection the grid cannot drop
    // from looping.
    for (int guard = ui->matrix->rowCount(); guard >= 0; --guard) {
        const QList<QTableWidgetSelectionRange> ranges = ui->matrix->selectedRanges();
        if (ranges.isEmpty()) break;
        const int row = ranges.first().topRow();
        if (row >= 0 && row < working.size()) working.removeAt(row);
        ui->matrix->removeRow(row);
    }
}

void KeyCommands::showEvent(QShowEvent* event) {
    saved = working;
    if (windowRect.right() >= windowRect.left()) AdjustWindowPosition(this, &windowRect);
    FillMatrix();
    ui->Cancel->setDown(false);
    ui->Ok->setDown(false);
    QDialog::showEvent(event);
}

void KeyCommands::hideEvent(QHideEvent* event) {
    restoreSaved();
    windowRect = getWindowPosition(this);
    store().setValue(QLatin1String(kGeometryKey), windowRect);
    QDialog::hideEvent(event);
}

void KeyCommands::keyPressEvent(QKeyEvent* event) {
    // Esc and Enter must neither close nor confirm the dialog: keys are captured in KeyPress.
    event->accept();
}
