// The settings store written only where its file stays whole. QSettings writes its file through
// a buffer that meets a full disk only after the point where it could still refuse, and then puts
// an empty or cut file in the place of the user's settings (and reports no error). So the
// program's store is written only once the disk has shown room for the whole file: the room is
// taken once and given back right before the write. What cannot be written stays pending and is
// tried again every few seconds, and the store is never left to write its file unchecked when it
// goes.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QEvent;
class QSettings;

class SettingsStore : public QObject {
    Q_OBJECT
public:
    // From now on `store` is written only through save(): its own writes after a change are
    // taken over, and what could not be written is tried again until it is.
    static void guard(QSettings* store);
    // What must be on the disk before a guarded store's file may take its changes: `first` writes
    // it when it is missing and returns 0, or why it cannot (an errno value), which refuses the
    // save as a disk without room does. The settings hold values enciphered with the installation
    // identifier, which are lost for good when the file keeps them and the identifier is not kept.
    // `firstFile` is the file `first` writes, named when the user is told why nothing was saved.
    static void writeFirst(QSettings* store, const QString& firstFile, std::function<int()> first);
    // Writes the store's changes to its file when there is room for the whole file (the file at
    // least `expectedBytes` long). Returns 0, or why not (an errno value); the file is then as it
    // was and the changes stay pending.
    static int save(QSettings* store, qint64 expectedBytes = 0);
    // What the user is told when the settings could not be saved: the file and the reason.
    static QString refusal(const QSettings* store, int code);
    // Deletes the store (at the end of the program). Changes that cannot be written are dropped,
    // and the file stays as it is.
    static void close(QSettings* store);

    // The room asked for besides twice the file: the changes of one moment are far smaller.
    static constexpr qint64 kHeadroom = 64 * 1024;
    static constexpr int kRetryMs = 5000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SettingsStore(QSettings* store);
    void retry();

    QSettings* store_;
    QTimer retry_;
    std::function<int()> first_;
    QString firstFile_;
    // The last save was refused by `first_`, not by the settings file itself.
    bool firstRefused_ = false;
};
