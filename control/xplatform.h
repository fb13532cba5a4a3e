// The services that differ between operating systems, gathered in one object: writable folders,
// the incoming-call notice with its looping ringtone, the desktop's dark-theme query, and the
// services this platform does not offer (answered with fixed values or by doing nothing).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSound;
class QWidget;
class callwarning;

// Kinds of folder for xplatform::WritableLocation (low 8 bits); other values mean the data folder.
namespace LocationKind {
enum : int {
    Containers = 1,
    EditorWork = 2,
    Music = 4,
    Log = 8,
    Temporary = 16,
    LogWithoutSettingsName = 1024,  // flag: the log folder without the settings file's name
};
}

class xplatform : public QObject {
    Q_OBJECT
public:
    xplatform();
    ~xplatform() override;
    xplatform(const xplatform&) = delete;
    xplatform& operator=(const xplatform&) = delete;

    QString WritableLocation(int kind, QString sub);
    QString newFilePath(QString path, QString name);

    // State 1 shows the notice and loops the ringtone (a second 1 withdraws it), 2 does nothing,
    // anything else withdraws it. Returns 0.
    int CallStatus(int state, QString name, int protocol);
    // The incoming-call notice, kept between calls, in the language now installed.
    void retranslate();
    void xPlaySound(QString file, bool loop);

    bool systemInDarkMode();
    // The query behind systemInDarkMode with the program and wait made explicit.
    static bool DarkModeFrom(const QString& program, const QStringList& arguments, int waitMs);
    QString systemAccentColor();
    QString GetDeviceName();
    void RequestAudioAccess() {}
    void CallForward(QString) {}
    void setDoNotDisturb(bool) {}
    void sendMidiData(int, unsigned char*, int) {}
    void VolumeUpDown(int) {}
    bool share(QString, QString) { return false; }
    QByteArray encryptKeyStore(QByteArray) { return QByteArray(); }
    QByteArray decryptKeyStore(QByteArray) { return QByteArray(); }

    // Read by the tests: the notice (null before the first call) and the looping sound.
    callwarning* notice() const { return warning; }
    QSound* loopingSound() const { return sound; }

    // The main window stores its address here.
    QWidget* mainWindow = nullptr;

signals:
    void Open();
    void Dismiss();
    void Pickup(QString name);

public slots:
    void notificationselected(QString button);

private:
    static void ReleaseWidgets();

    callwarning* warning = nullptr;
    QString caller;  // the name the notice announces
    QSound* sound = nullptr;
    bool cleanupRegistered = false;
};

// The last state handed to CallStatus; 0 at start.
extern int laststatus;

// The one services object of the program.
extern xplatform platform;
