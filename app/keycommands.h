// The user's table of single-key commands for the clip player, the audio editor and the live
// screen, and its editor. The main window asks KeyPress for every key while one of its windows
// is active; while this dialog itself is active, KeyPress captures the key into the grid instead.
#pragma once

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "keycmd.h"

class QKeyEvent;
class QSettings;
class Ui_KeyCommands;

struct KeyCmdDef {
    int32_t key = 0;        // Qt key code; 0 = no key yet
    int32_t modifiers = 0;  // all modifier flags of the press, compared as a whole
    int32_t player = 0;
    int32_t editor = 0;
    int32_t live = 0;
    bool operator==(const KeyCmdDef& o) const {
        return key == o.key && modifiers == o.modifiers && player == o.player && editor == o.editor &&
               live == o.live;
    }
    bool operator!=(const KeyCmdDef& o) const { return !(*this == o); }
};

class KeyCommands : public QDialog {
    Q_OBJECT
public:
    // Reads and writes the program's settings store; a test may hand another one.
    explicit KeyCommands(QWidget* parent = nullptr, QSettings* settings = nullptr);
    ~KeyCommands() override;
    KeyCommands(const KeyCommands&) = delete;
    KeyCommands& operator=(const KeyCommands&) = delete;

    // Player, editor and live-screen commands of the key (0, 0, 0 when unbound); an empty list
    // when the dialog took the key for itself and the caller must swallow it.
    QList<KeyCmd> KeyPress(QKeyEvent* event);
    // The commands bound to a key with exactly these modifiers, without capturing; null when none.
    const KeyCmdDef* Find(int key, int modifiers) const;
    static QString GetKeyText(int key, int modifiers);
    // The modifier flags of a press as the table compares them.
    static int modifiersOf(const QKeyEvent* event);

    // The form's texts, the command and key names and the grid's cells in the language now
    // installed; the grid keeps its rows and every choice made in it.
    void retranslate();

    void setDefaults();
    void RemoveUnused();
    void FitColumns();
    void FillMatrix();
    void setMatrixRow(int row);
    void setText(QString text);

    const QList<KeyCmdDef>& table() const { return working; }
    Ui_KeyCommands* form() const { return ui; }
    QString commandName(KeyCmd command) const { return names.value(command); }

    // More rows than this are never read from the store: a damaged array size cannot stall the start.
    static constexpr int kMaxStoredRows = 1000;

signals:
    void hideme();

public slots:
    void on_Ok_pressed();
    void on_Cancel_pressed();
    void on_Add_pressed();
    void on_Reset_pressed();
    void on_Default_pressed();
    void on_Delete_pressed();

protected:
    // The wheel over a drop-down list of the grid scrolls the grid; a list changes only when the
    // user clicks it or uses its keys.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSettings& store();
    void loadTable();
    void saveTable();
    QList<KeyCmd> capture(QKeyEvent* event);
    void restoreSaved();
    void nameCommands();

    Ui_KeyCommands* ui;
    QSettings* settings_;
    QSettings* ownSettings_ = nullptr;
    QStringList names;
    QList<KeyCmdDef> working;
    QList<KeyCmdDef> saved;
    QList<KeyCmd> playerList, editorList, liveList;
    QRect windowRect;
};
