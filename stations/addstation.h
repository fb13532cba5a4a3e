// The station editor: a private copy of one station record shown in a form that offers only
// what the station's protocol and codec allow. OK hands the finished record, by value, to the
// station chooser, which stores it; the editor itself writes no phonebook and shows no message.
// The form's field rules (which fields a protocol shows, which channels, rates, bitrates and
// packet sizes a codec allows) are in addstation_rules.cpp.
#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>

#include "StationProfile.h"

class QLineEdit;
class Ui_addstation;
struct EncoderCapabilities;

class addstation : public QDialog {
    Q_OBJECT
public:
    explicit addstation(QWidget* parent = nullptr);
    ~addstation() override;
    addstation(const addstation&) = delete;
    addstation& operator=(const addstation&) = delete;

    void ShowActionIsAdd(StationProfile* templ);
    // Every text of the form and of its lists in the language now installed; the record, the
    // typed texts and every choice stay as they are.
    void retranslate();
    void ShowActionIsEdit(StationProfile* station, int phonebook, int index);
    // Whether the form is shown holding what the user typed or chose and has not stored yet:
    // another station opened in it now would drop that, or store it as that station's.
    bool HoldsInput() const;
    // Whether the form is shown for the edit of this stored station already.
    bool ShowsEditOf(const StationProfile* station, int phonebook, int index) const;
    // Fills the form from the working copy; `full` false refreshes only the frames list, the
    // field table and the frames and auto-record boxes.
    void update(bool full);

    // --- field rules (addstation_rules.cpp) ---
    void EnableDisableProtocolFields();
    void ResetFormats();
    void checkFollow(const EncoderCapabilities* row);
    void ResetSamplerates();
    void ResetBitrates();
    void updateframes();
    void ResetVideoResolutions();
    void ResetVideoBitrates();
    void ResetVideoFramerates();
    void ResetFullFrameInterval();

    StationProfile editProfile;
    int editMode = 0;
    int stationIndex = -1;
    int phonebookIndex = 0;
    bool fillingSamplerates = false;
    QRect windowRect;
    bool useDefaultUser = false;
    // Set by StoreRefused while OK hands the record over.
    bool storeRefused = false;

signals:
    void AddLocalStation(StationProfile np, int phonebook, int index);
    void hideme();

public slots:
    // The chooser could not store the record OK handed over: the editor stays open with it.
    void StoreRefused();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void on_Protocol_currentIndexChanged(const QString& text);
    void on_Format_currentIndexChanged(const QString& name);
    void on_channels_currentIndexChanged(int index);
    void on_Samplerate_currentIndexChanged(const QString& text);
    void on_Bitrate_currentIndexChanged(const QString& text);
    void on_OK_clicked();
    void on_Cancel_clicked();
    void on_Name_textChanged(const QString& text);
    void on_Server_textChanged(const QString& text);
    void testIsServer();
    void on_UseDefaultUser_stateChanged(int state);
    void on_AnswerFormat_activated(const QString& text);
    void on_frames_currentIndexChanged(int index);
    void on_checkVideoOn_stateChanged(int state);
    void on_pushTestPort_clicked();

private:
    // The record as it was when the form was filled. A stored value that a list does not offer
    // (a bit rate the codec's list lacks, say) is shown and kept while everything that list
    // depends on is as stored; OK then hands it on unchanged.
    StationProfile openedProfile;
    // The texts of the line edits and jitter fields as the form was filled: a text the user left
    // as it was keeps the stored bytes (which a round trip through UTF-8 could change).
    QList<QPair<QLineEdit*, QString>> shownTexts;

    // Set by the user's own typing, choosing and ticking; a fill of the form clears it.
    bool userInput = false;
    // The stored name of the station the form edits, as it was handed over.
    QByteArray editedName;

    void NoteUserInput();
    void RememberShownTexts();
    bool TextChanged(const QLineEdit* edit) const;
    void StoreText(char* field, unsigned long size, const QLineEdit* edit) const;
    // Adds the stored value to a list the form fills, where the list lacks it.
    void AddStoredChannels(int type, bool surround);
    QList<int> StoredSamplerates(int type, const EncoderCapabilities* row) const;
    QList<int> StoredBitrates(const int* list, int n, int rate) const;
    void SetDefaultRecord();
    void FillTexts();
    void FillProtocols();
    void EnableOk();
    QString DefaultUserText() const;
    void ApplyCodecSettings(int column);
    void FillChannels(const EncoderCapabilities* row, bool surround);
    void RetranslateLists();
    QSize EveryStationMinimum();
    // Gives the dialog room for every station's form, so that it opens at one size whichever
    // station it shows and keeps it while the protocol or codec changes.
    void KeepRoomForEveryStation();
    // Keeps every text field within what a station record holds while the user types.
    void LimitTextLengths();

    Ui_addstation* ui = nullptr;
};
