// One sound file of the player's file or pinned table: the row item and the widget that shows
// the file's icon, name, colour tag, shortcut and length. Alias, tag, shortcut and the last
// known length are kept per file, so a file looks the same in both tables and after a restart.
#pragma once

#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QString>
#include <QTableWidgetItem>

class QAction;
class QLabel;
class QMenu;
class QShortcut;
class Ui_playeritem;
class playerWidget;

// The table item of a row; the table takes the widget as the cell widget and owns it.
class playerWidgetItem : public QTableWidgetItem {
public:
    enum { ItemType = QTableWidgetItem::UserType };
    playerWidgetItem(QFileInfo& file, bool editable);
    playerWidgetItem(const playerWidgetItem&) = delete;
    playerWidgetItem& operator=(const playerWidgetItem&) = delete;
    playerWidget* widget() const { return rowWidget; }

private:
    playerWidget* rowWidget;
};

class playerWidget : public QFrame {
    Q_OBJECT
public:
    explicit playerWidget(QTableWidgetItem* item);
    ~playerWidget() override;
    playerWidget(const playerWidget&) = delete;
    playerWidget& operator=(const playerWidget&) = delete;

    void init(QFileInfo& file, bool editable);
    QString setSettingGroup();
    void readSettings();
    void saveSettings();
    void setName(const QString& text);
    void setTag(const QString& colour);
    void setKey(const QString& text);
    void setFileLenght(const QString& text);
    void setFileLenght(unsigned long value, bool inMs);
    void setNameEditable(bool on);
    void setKeyEditable(bool on);
    void isEditable(bool on);
    // Acts on a choice from the shared row menu (a colour tag, "Set Alias" or "Set Shortkey").
    void applyMenuChoice(QAction* chosen);

    const QString& path() const { return filePath; }
    const QString& alias() const { return aliasText; }
    const QString& tag() const { return tagText; }
    const QString& key() const { return keyText; }
    const QString& lengthText() const { return sizeText; }
    QKeySequence keySequence() const;
    QTableWidgetItem* item() const { return rowItem; }
    Ui_playeritem* form() const { return ui; }

    // "m:ss" of a length in ms, or of a byte count taken as 16-bit stereo at 44100 Hz.
    static QString formatLength(unsigned long value, bool inMs);
    // The colour of a row's texts on a colour tag ("#000000" or "#ffffff", whichever stands out
    // more); empty for no tag ("transparent"), where the look's own colour is used.
    static QString textColourOn(const QString& colour);
    // The settings name of a path: the characters that paths are keyed without removed.
    static QString settingsName(const QString& path);
    // The row menu the player builds; all rows share it.
    static QMenu* itemMenu;

public slots:
    void on_iconButton();
    void on_menuButton();
    void on_editfinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString settingsGroup();
    void elideName();
    void openEditing(QLabel* replaced, const QString& placeholder, const QString& text);
    void estimateLength(const QFileInfo& file);
    static QIcon fileIcon(const QFileInfo& file);
    static QIcon themedIcon(const QFileInfo& file);
    static QIcon ownPage(const char* name);

    Ui_playeritem* ui;
    QTableWidgetItem* rowItem;
    QString settingName;
    QString filePath;
    QString aliasText;
    QIcon icon;
    QString tagText;
    QString keyText;
    QShortcut* shortcut;
    QString sizeText;
    // The length shown comes from the file's WAV header (`lengthExact`: a finished one) or from
    // the play job; otherwise it is an estimate from the size.
    bool headerLength = false;
    bool lengthExact = false;
};
