// The station chooser: owns the phonebook table and the current station. Every way of choosing a
// station ends in SetProfile, which hands a copy of the record to the engine owner and announces
// it with NewProfile. The storage side (loading, splitting by folder, writing, adding and removing
// phonebooks and stations) is in phonebookstorage.cpp; the window and its tree in
// choosestation_tree.cpp; clicks, buttons, the context menu, the live state and presence in
// choosestation_actions.cpp.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QIcon>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "StationProfile.h"

class PhoneBook;
class QAction;
class QDateTime;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QSslError;
class QMenu;
class QTreeWidgetItem;
class Ui_choosestation;
struct presence;

// Where a station (or, with an empty name and station -1, a phonebook) was when someone asked
// about it. Indices move when phonebooks are reloaded or stations removed while a question or a
// menu is open; the file, folder and name find the same entry again afterwards.
struct NotedStation {
    QString fileName;
    QString folder;
    QString name;
    int phonebook = -1;
    int station = -1;
    bool isSet() const { return phonebook >= 0; }
};

class choosestation : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxPhonebooks = 100;

    explicit choosestation(QWidget* parent = nullptr);
    ~choosestation() override;

    // --- storage (phonebookstorage.cpp) ---
    void initPhonebooks();
    int LoadPhonebook(const QString& fileName, const QString& source);
    int LoadPhonebookFromData(const QByteArray& data, const QString& fileName, const QString& source);
    // Why a phonebook was not written, besides the system's errors (errno values): the file did
    // not load whole (or is a server list), so writing it would lose stations; a text from outside
    // gave no station.
    static constexpr int kNotWrittenBack = -1;
    static constexpr int kNothingLoaded = -2;
    // False when nothing was written: a file that did not load whole, a server list, a write
    // that failed; `error` (when given) then says why. The phonebook stays as it is in memory
    // either way.
    bool WritePhonebook(int index, int* error = nullptr);
    bool WritePhonebookFile(const QString& fileName, const QString& source, const QByteArray& data,
                            int* error = nullptr);
    // What the user is told when the file of a phonebook could not be written: its path and why.
    QString WriteRefusal(const QString& fileName, int code) const;
    // Puts a phonebook text from outside (a download, a discovery) in the place of the stored
    // phonebook of that name. The file is replaced only by a text that loaded and reached the
    // disk whole; otherwise the old file stays and its stations are read from it again. 0 when
    // stored, else kNothingLoaded or the error of the write.
    int ReplacePhonebook(const QByteArray& data, const QString& name, const QString& source);
    static QByteArray EncryptPhonebookData(const QByteArray& data);
    static QByteArray DecryptPhonebookData(const QByteArray& data);
    void RemovePhonebook(int index);
    void RemovePhonebook(const QString& source);
    void RemovePhonebookEntry(int phonebook, int station);
    void EditPhonebookEntry(int phonebook, int station);
    void unHideProfile(int phonebook, int station);
    int UpdatePhonebook(const QByteArray& data, int index);
    int ReloadPhonebook(int index);
    // True when the file's stations all loaded, so that writing it back loses nothing.
    bool canWriteBack(const QString& fileName) const;

    // --- selection ---
    void SetProfile(int phonebook, int station);
    void NewSelection(int phonebook, int station);
    void SetStation(const QString& phonebook, const QString& station);
    void updateLastStation();
    void updatePhoneBookFromHistory();
    void InitStationList(bool resize);
    void LoadIcons(const QString& name);
    bool SingleStation() const;
    // The station a "vesk" link describes; false for a text that is no link or describes no station
    // that may be stored, and then `refusal` (when given) says why, for the user.
    static bool ReadStationLink(const QString& uri, StationProfile* station, bool* connect,
                                QString* refusal = nullptr);
    // Why the last link handed to AddStationFromURI was not stored; empty when it was.
    QString LinkRefusal() const { return linkRefusal; }

    // --- window and tree (choosestation_tree.cpp) ---
    QTreeWidgetItem* getItem(int phonebook, int station) const;
    // Why the station cannot send in this build ("AAC-HE cannot be sent by this build"), or an
    // empty text when it can. The tree marks such stations; the call question of a link does not
    // offer to call one.
    static QString SendRefusal(const StationProfile& station);
    void reloadTheme(int theme);
    void retranslate();

    // --- actions and live state (choosestation_actions.cpp) ---
    void setState(bool live);
    bool testlock() const;
    void SetSelection(int phonebook, int station);
    void setPresenceIcon(QTreeWidgetItem* item, int state);
    NotedStation NoteStation(int phonebook, int station) const;
    // The noted entry's indices now, or false when it is gone.
    bool FindNoted(const NotedStation& noted, int* phonebook, int* station) const;

    // The table of phonebook nodes: 0 the local phonebook, 1 the web links after a full load.
    PhoneBook* phonebooks[kMaxPhonebooks] = {};
    int nrPhonebooks = 0;
    StationProfile currentProfile;
    int currentPhonebook = -1;
    int currentStation = 0;
    int sortOn = 0;
    QRect windowRect;
    QString phonebookFolder;
    QString sipServer;
    QString sipUser;
    bool presenceOn = false;
    int maxPresence = 5;
    // Runs a context menu at a global position and returns the chosen action (null when none);
    // empty: the menu's own exec. Window tests answer menus through it.
    std::function<QAction*(QMenu*, const QPoint&)> runMenu;
    // Set between setState(true) and setState(false); a rebuild keeps the live restriction.
    bool liveOn = false;

    // --- phonebooks from web addresses (choosestation_download.cpp) ---
    // Results of a load: stored (new or changed), the same text as stored, failed.
    enum { kLoadStored = 0, kLoadFailed = 1, kLoadUnchanged = 2 };
    static constexpr int kRequestIdleMs = 30000;
    static constexpr qint64 kMaxPhonebookBytes = 16 << 20;
    static constexpr qint64 kMaxIconArchiveBytes = 32 << 20;
    static constexpr int kMaxRedirects = 10;
    static constexpr int kMaxIcons = 500;
    static constexpr int kMaxIconBytes = 1 << 20;
    static constexpr int kMaxIconSide = 1024;
    int AddPhonebookFromInternet(QString url);
    // Loads every web phonebook again (no button of the form calls it).
    void on_Reload_clicked();
    int writephonebookfromurl(const QByteArray& data, const QString& fileName);
    // Stores the text of a download under a usable name; the result as writephonebookfromurl's.
    int StoreDownloadedPhonebook(const QByteArray& data, const QString& name, const QString& source);
    void UploadIconsFile(const QString& url, const QString& fileName);
    static QString csv2icons(const QString& name);
    void WriteIconsFile(const QString& name, const QByteArray& data);
    // Registers the pictures of an icon archive held in memory; returns how many.
    static int RegisterIcons(const QByteArray& archive);
    void UpdatePhonebookFromApi(const QString&, QString) {}
    // Room lists (choosestation_rooms.cpp): false when the text is no JSON object.
    static bool ParseRoomList(const QByteArray& data, const QDateTime& now,
                              std::vector<StationProfile>* rooms);
    void writephonebookfromjson(const QByteArray& data, const QString& fileName, bool all);
    // The base name a download may be stored under, or empty when the name is refused.
    static QString DownloadFileName(const QString& name);
    // The last "filename=" of a Content-Disposition value that names a phonebook, else empty.
    static QString ContentDispositionName(const QByteArray& header);
    // Shows a box (icon, title, text); empty: a modal message box. Window tests answer through it.
    std::function<void(int, const QString&, const QString&)> showBox;
    QNetworkAccessManager* networkManager = nullptr;
    QString currentUrl;
    int downloadState = -1;
    int loadResult = kLoadFailed;
    QString sslErrorText;
    QNetworkReply* phonebookReply = nullptr;
    QNetworkReply* iconsReply = nullptr;

    // --- server-list discovery (choosestation_discovery.cpp) ---
    bool RequestNextKQFilter();
    bool RequestAllKQUserAgents();
    void KQAddPhonebookFromData(const QByteArray& data, const QString& name);
    // The form body: the settings' phonebook account and default SIP server, percent-encoded.
    QByteArray DiscoveryForm(const QByteArray& filter, const QByteArray& option);
    QString discoveryBase;
    QList<QPair<QByteArray, QList<QByteArray>>> filterList;
    int filterIndex = -1;
    int optionIndex = 0;
    QNetworkReply* filterListReply = nullptr;
    QNetworkReply* filterReply = nullptr;
    QNetworkReply* allAgentsReply = nullptr;
    bool discoveryWriteTold = false;

signals:
    void NewGuestName(QString name);
    void AddNewStation();
    void AddFromFile();
    // The chosen station (the chooser's own copy) and its presence state.
    void NewProfile(StationProfile* profile, int presence);
    void EditStation(StationProfile* profile, int phonebook, int index);
    void PhonebookFromInternet(QString source);
    void AskToCall(QString name);
    void GetPhonebookCredentials(QString& source, QString* user, QString* password);
    void setPresenceLiveWindow(int state);
    void PhonebookFromInternetOk();
    void hideme();
    // The record AddLocalStation handed over could not be stored (the user has been told): the
    // station editor stays open with it, so that OK can be pressed again.
    void StationNotStored();

public slots:
    // Provisioning: loads the phonebooks the object names (choosestation_json.cpp).
    void updateWithJSON(QJsonObject obj);
    void LoadAllPhonebooks();
    // Copies a phonebook file into the phonebook folder and loads it. Empty when it was added
    // (or no file was named); otherwise why not, in words, and the phonebooks stay as they were.
    QString AddPhonebookFromFile(QString path);
    int selectProfilebyName(QString name, int currentphonebook = -1, bool saveit = false);
    void reloadCurrentStation() {}
    void setSipServer(QString srv, QString user);
    void setPresence(bool on, int max);
    void reloadDefaultUrl();
    void AddPhonebookFromKQDiscovery();
    void replyFinished(QNetworkReply* reply);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    // Stores the station of a "vesk" link in the web-links phonebook and makes it current. True
    // when it was stored and the link asks to connect; otherwise AskToCall carries its name.
    bool AddStationFromURI(QString uri);
    // The station editor's finished record: appended when `index` is negative, else replaces it.
    void AddLocalStation(StationProfile np, int phonebook, int index);
    // Answers EditStation while it is delivered: the editor holds another station's unstored
    // input and did not open this one, so the station it holds stays noted.
    void EditRefused();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void AddStation(int pbnr, StationProfile np, int index);
    void UpdateLastUsed();
    void getSubscriptionNames(QStringList* list, QString destination);
    void displayPresence(presence* ps, int count);

    void on_Sort_clicked(bool checked);
    void on_editFilter_textEdited(const QString& text);
    void on_pushClear_clicked();
    void on_StationList_itemExpanded(QTreeWidgetItem* item);
    void on_StationList_itemCollapsed(QTreeWidgetItem* item);
    void on_StationList_itemClicked(QTreeWidgetItem* item, int column);
    void on_StationList_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_StationList_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_StationList_itemActivated(QTreeWidgetItem* item, int column);
    void on_StationList_customContextMenuRequested(const QPoint& pos);
    void on_AddNew_clicked();
    void on_Edit_clicked();
    void on_Trashcan_clicked();
    void on_done_clicked();
    void on_DefaultButton_clicked();

private:
    void LoadThemeIcons();
    // The tree's sort column and order and the sort switch as the settings keep them.
    void ApplySortSettings();
    void SetEditButtons(bool locked);
    void ToggleExpanded(QTreeWidgetItem* entry);
    void ExpandedByUser(QTreeWidgetItem* item, bool open);
    // Gives each column what it needs and the names as much of their wanted width as the list
    // leaves beside the other two, so that no horizontal scroll bar cuts "Last used". Runs after
    // every rebuild and whenever the list's visible width changes (a resize, or its vertical
    // scroll bar coming or going).
    void FitColumns();
    // Measures what columns 1 and 2 need and, with `names`, what the names need.
    void MeasureColumns(bool names);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ApplyLiveRestriction();
    void UpdateFromSource(const QString& source);
    void StationMenu(QTreeWidgetItem* entry, const QPoint& global);
    void PhonebookMenu(QTreeWidgetItem* entry, const QPoint& global);
    bool ValidPhonebook(int index) const;
    void CreateNetwork();
    void AbortDownloads();
    QNetworkReply* Get(const QString& url, bool withCredentials, qint64 limit);
    bool HasCredentials(const QString& url, QString* header);
    void ShowBox(int icon, const QString& title, const QString& text);
    void DownloadFailed(QNetworkReply* reply);
    bool FollowRedirect(QNetworkReply* reply);
    void PhonebookArrived(QNetworkReply* reply);
    void IconsArrived(QNetworkReply* reply);
    int StoredPhonebook(const QString& fileName) const;
    void HandOverCurrent(int index);
    QNetworkReply** SlotOf(QNetworkReply* reply);
    QNetworkReply* Post(const QString& url, const QByteArray& form);
    QNetworkReply* Send(QNetworkRequest request, qint64 limit, const QByteArray* form);
    void FilterListArrived(QNetworkReply* reply);
    void AgentListArrived(QNetworkReply* reply);

    void DeletePhonebooks();
    void AddNode(PhoneBook* node);
    void RemoveNode(int index);
    void CreateDefaultLocalPhonebook();
    QString FolderPath(const QString& fileName) const;
    // Writes the file of node `index` after the user changed its stations. When it cannot be
    // written, `undo` takes the change back and the tree is rebuilt, so that the list shows what
    // the file holds; the result is then what to tell the user (empty when written). Nothing of
    // the node may be used after the box that tells it: its event loop may reload the table.
    QString StoreChange(int index, const std::function<void()>& undo);
    void DropNodesOf(const QString& fileName);
    void StoreEdited(int pb, int st, const StationProfile& np, const NotedStation& asked);
    void NotStored(const QString& why, const NotedStation& asked);
    // Why a station was not added to the phonebook shown as `name`: it holds all it can.
    static QString FullPhonebook(const QString& name);
    bool EnsureFolder() const;
    // Makes the phonebook folder (readable by the user only): 0, or the system's error.
    int MakePhonebookFolder() const;
    // Why a phonebook's copy is not in the folder: the folder and the system's reason.
    QString CopyNotWritten(const QString& reason) const;
    QString SetAsideUnreadable(const QString& fileName);
    int FillNodes(StationProfile** table, int count, const QString& fileName, const QString& source);

    // Files whose stations did not all load; they are never written back.
    QSet<QString> partialFiles;

    Ui_choosestation* ui = nullptr;
    QIcon iconAddressBook, iconGeneric, iconWebLinks, iconPinCoded, iconCross;
    QIcon iconOffline, iconAvailable, iconAway, iconBusy, iconOnThePhone;
    // The station the editor was opened on, found again when its record comes back.
    NotedStation editNoted;
    // Set by EditRefused while EditStation is delivered.
    bool editRefused = false;
    // The width the names want: their own after a rebuild that fits them, or the width the user
    // dragged the column to. What columns 1 and 2 need.
    int nameWidth = 0;
    int columnNeeds[3] = {0, 0, 0};
    bool fittingColumns = false;
    QString linkRefusal;
    // Why the last AddStation stored nothing; empty when it stored the record.
    QString storeRefusal;
};
