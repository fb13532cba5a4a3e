// The sound-file player window: favourite folders (containers), the sound files of the current
// one, pinned files, and the play controls. It never plays audio itself: a chosen row becomes
// the live screen's play file, starts and stops are asked of the live screen, and the window
// follows what the live screen and the engine owner report back.
#pragma once

#include <QCursor>
#include <QDialog>
#include <QFileInfo>
#include <QRect>
#include <QString>

#include "keycmd.h"

class QAction;
class QActionGroup;
class QFileSystemWatcher;
class QKeyEvent;
class QLabel;
class QMenu;
class QSlider;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class FileFollower;
class Ui_Player;
class playerWidgetItem;

class Player : public QDialog {
    Q_OBJECT
public:
    enum e_playmode { DoubleClick = 0, PlayStop = 1, PlayOnHit = 2, LoopStop = 3, PlayPause = 4 };

    explicit Player(QWidget* parent = nullptr);
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void movePlayer(QPoint& delta);
    void retranslate();
    // -1: the key belongs to a row's text field; 1: handled; 0: offer it to the next window.
    int KeyCmdEvent(KeyCmd command, QKeyEvent* event);
    void PlayCurrent(e_playmode mode);
    void setPlayMode(e_playmode mode);

    // State the tests and the main window look at.
    Ui_Player* form() const { return ui; }
    const QString& currentFile() const { return current; }
    qint64 currentLength() const { return currentLengthMs; }
    bool isPlaying() const { return playing; }
    qint64 playPosition() const { return position; }
    e_playmode playMode() const { return mode; }
    QLabel* valueLabel() const { return levelLabel; }
    QAction* sortAction(int bit) const;
    QAction* playModeAction(int mode) const;
    QAction* addContainerAction() const { return actAddContainer; }
    QAction* removeContainerAction() const { return actRemoveContainer; }
    FileFollower* fileFollower() const { return follower; }
    // The row of a file in a table, or null.
    static playerWidgetItem* rowOf(QTableWidget* table, const QString& path);
    static QString containerSettingsGroup();
    static QString pinnedSettingsGroup();
    static QString containerSettingsKey(const QString& folder);
    static QString pinnedSettingsKey(const QString& file);
    // The address a container opens in the file manager.
    static QUrl containerUrl(const QString& folder);
    // How long an announced play file is, in ms, from the engine owner's play job.
    static qint64 playJobLength();

signals:
    void hideme();
    void NewPlayFile(QString path);
    void PlayerPlay(long long ms);
    void PlayerStop();

public slots:
    void closeWindow();
    void newfileselected(QString path, int index);
    void newPlayingSample(int ms);
    void redrawPlay();
    void PlayerStarted();
    void PlayerStopped();
    // The engine owner has handed the clip's last frame to the playback device.
    void ClipHandedOver();

    void on_AddContainer();
    void on_RemoveContainer();
    void on_ContainerTable_currentItemChanged(QTableWidgetItem* item = nullptr,
                                              QTableWidgetItem* previous = nullptr);
    void on_ContainerTable_itemDoubleClicked(QTableWidgetItem* item);
    void on_dirContentsChanged(const QString& path);
    void selectSortSize(bool on);
    void selectSortTime(bool on);
    void selectSortReversed(bool on);
    void on_currentPlayerItemChanged(QTableWidgetItem* item, QTableWidgetItem* previous);
    void on_AddPinned();
    void on_RemovePinned();
    void on_ItemNameChanged(int section, Qt::SortOrder order);
    void on_itemPlayerPressed(QTableWidgetItem* item);
    void on_itemPlayerDoublePressed(QTableWidgetItem* item);
    void on_PlayButton_pressed();
    void on_PlayButton_clicked();
    void on_StopButton_pressed();
    void selectPlayMode(QAction* action);
    void on_PlayLevel_valueChanged(int value);
    void on_SoloButton_stateChanged(int state);
    void showFollowedLength(const QString& path, qint64 ms, qint64 bytes, bool complete);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void ShowPlayLevelTip();
    void saveSettings();
    void readSettings();
    void readSettingsContainer();
    void readSettingsPinned();
    QTableWidgetItem* addContainer(const QString& folder);
    void initPlayerTable(const QString& folder, QTableWidgetItem* container);
    void updatePlayerTable();
    void addPlayerItem(QFileInfo& file);
    void addPinedItem(QFileInfo& file);
    void addPlayerItemToTable(QTableWidget* table, playerWidgetItem* item, bool makeCurrent);
    void swapItemInTables(QTableWidget* from, QTableWidget* to);
    QTableWidgetItem* selectPlayerItem(const QString& path);
    void clearCurrentFile();
    bool sortTable();
    void sortPinned();
    void showPinnedByCount();
    void setSortBit(int bit, bool on);
    void listCurrentContainer();
    void forgetRowlessFiles();
    void removeVanishedRow(QTableWidget* table, int row);
    void followPlayFileLength();
    void removeContainerRow(int row);
    QFileInfoList listFolder(const QString& folder) const;
    void createActions();
    void createMenus();
    void setColorItem(QAction* action, const QString& colour);
    void setCursors();
    void setPlayButtonLook();
    void toggle();
    void askToPlay();
    void setValueLabel(QSlider* slider, QLabel* label, double value);
    void showValueLabel(QLabel* label);
    void stepRow(int delta);
    bool rowShortcut(QKeyEvent* event);

    Ui_Player* ui;
    QLabel* levelLabel = nullptr;
    QTimer* hideTimer = nullptr;
    QFileSystemWatcher* watcher = nullptr;
    FileFollower* follower = nullptr;
    QRect windowRect;
    int sortFlags = 0;
    e_playmode mode = DoubleClick;
    bool playing = false;
    bool askingToPlay = false;  // inside the request to the live screen
    qint64 position = -1;
    QString current;
    int currentItem = 0;  // the play-list item the owner stood on when `current` was announced
    qint64 currentLengthMs = 0;
    QCursor playCursor;
    QCursor stopCursor;

    QAction* actAddContainer = nullptr;
    QAction* actRemoveContainer = nullptr;
    QAction* actAddPinned = nullptr;
    QAction* actRemovePinned = nullptr;
    QAction* actSortTime = nullptr;
    QAction* actSortSize = nullptr;
    QAction* actSortReversed = nullptr;
    QActionGroup* playModeGroup = nullptr;
    QAction* actModes[4] = {};
    QActionGroup* colourGroup = nullptr;
    QAction* actSetLabel = nullptr;
    QAction* actAlias = nullptr;
    QAction* actShortkey = nullptr;
    QList<QAction*> colourActions;
    QMenu* sortMenu = nullptr;
    QMenu* playMenu = nullptr;
    QMenu* rowMenu = nullptr;
};
