// The station chooser: owns the phonebook table and the current station. Every way of choosing a
// station ends in SetProfile, which hands a copy of the record to the engine owner and announces
// it with NewProfile. The storage side (loading, splitting by folder, writing, adding and removing
// phonebooks and stations) is in phonebookstorage.cpp; the dialog's form, tree and actions build
// on the members below.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QRect>
#include <QSet>
#include <QString>

#include "StationProfile.h"

class PhoneBook;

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
    // False when nothing was written: a file that did not load whole, a server list, a write
    // that failed. The phonebook stays as it is in memory either way.
    bool WritePhonebook(int index);
    bool WritePhonebookFile(const QString& fileName, const QString& source, const QByteArray& data);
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

    // The table of phonebook nodes: 0 the local phonebook, 1 the web links after a full load.
    PhoneBook* phonebooks[kMaxPhonebooks] = {};
    int nrPhonebooks = 0;
    StationProfile currentProfile;
    int currentPhonebook = -1;
    int currentStation = 0;
    int sortOn = 0;
    QRect windowRect;
    QString phonebookFolder;

signals:
    // The chosen station (the chooser's own copy) and its presence state.
    void NewProfile(StationProfile* profile, int presence);
    void EditStation(StationProfile* profile, int phonebook, int index);

public slots:
    void LoadAllPhonebooks();
    void AddPhonebookFromFile(QString path);
    int selectProfilebyName(QString name, int currentphonebook = -1, bool saveit = false);

private:
    void DeletePhonebooks();
    void AddNode(PhoneBook* node);
    void RemoveNode(int index);
    void CreateDefaultLocalPhonebook();
    QString FolderPath(const QString& fileName) const;
    bool EnsureFolder() const;
    void SetAsideUnreadable(const QString& fileName);
    int FillNodes(StationProfile** table, int count, const QString& fileName, const QString& source);

    // Files whose stations did not all load; they are never written back.
    QSet<QString> partialFiles;
};
