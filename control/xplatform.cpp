#include "xplatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSound>
#include <QStandardPaths>
#include <QtGlobal>

#include "callwarning.h"
#include "programwide.h"

// The resource collection is linked from a static library: register it explicitly.
static void InitCommonResources()
{
    Q_INIT_RESOURCE(Common);
}

int laststatus = 0;
xplatform platform;

namespace {

const char kRingtone[] = ":/files/ringtone.wav";
const char kLogDirKey[] = "Options/LogDir";

// The log folder: the stored setting when it can be used, otherwise a folder in the documents,
// which is then stored.
QString LogBase()
{
    QString dir;
    if (inisettings != nullptr)
        dir = inisettings->value(kLogDirKey, QString()).toString();
    if (!dir.isEmpty() && QDir().mkpath(dir))
        return dir;
    dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/VESK Kordanel-Logs");
    if (inisettings != nullptr)
        inisettings->setValue(kLogDirKey, dir);
    return dir;
}

} // namespace

xplatform::xplatform()
{
    InitCommonResources();
}

// The program-wide object outlives the application object, and widgets and sounds cannot be
// freed once the application (or, at static destruction, the platform plug-in) is gone. They
// are freed while the application object is destroyed instead; what is left at static
// destruction is left to the system.
void xplatform::ReleaseWidgets()
{
    platform.xPlaySound(QString(), true);
    delete platform.warning;
    platform.warning = nullptr;
}

xplatform::~xplatform() = default;

QString xplatform::WritableLocation(int kind, QString sub)
{
    QString base;
    switch (kind & 0xff) {
    case LocationKind::Music:
        base = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        break;
    case LocationKind::Temporary:
        base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        break;
    case LocationKind::Log: {
        base = LogBase();
        if ((kind & LocationKind::LogWithoutSettingsName) == 0 && inisettings != nullptr) {
            const QString name = QFileInfo(inisettings->fileName()).completeBaseName();
            if (!name.isEmpty())
                base += QLatin1Char('/') + name;
        }
        break;
    }
    default:
        if (inipath.isEmpty())
            qCritical("inipath not set yet !");
        base = inipath;
        break;
    }
    return newFilePath(base, sub);
}

QString xplatform::newFilePath(QString path, QString name)
{
    QString result = path;
    if (!name.isEmpty()) {
        if (!result.isEmpty() && !result.endsWith(QLatin1Char('/')))
            result += QLatin1Char('/');
        result += name;
    }
    if (result.isEmpty())
        return result;
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    QDir().mkpath(result);
    return result;
}

void xplatform::retranslate() {
    if (warning == nullptr) return;
    warning->retranslate();
    warning->setLabel(tr("Incoming call from:\n") + caller);
}

int xplatform::CallStatus(int state, QString name, int protocol)
{
    if (state == 2)
        return 0;
    if (state == 1 && laststatus != 1) {
        laststatus = 1;
        if (warning == nullptr) {
            if (!cleanupRegistered) {
                qAddPostRoutine(&xplatform::ReleaseWidgets);
                cleanupRegistered = true;
            }
            warning = new callwarning(nullptr);
            connect(warning, &callwarning::cwbutton, this, &xplatform::notificationselected);
        }
        warning->setWindowTitle(QStringLiteral("VESK Kordanel"));
        caller = name;
        warning->setLabel(tr("Incoming call from:\n") + caller);
        // The notice is reused: a call that may be rejected gets its button back after an
        // own-protocol call hid it.
        if (protocol == 37)
            warning->hideButton(QStringLiteral("reject"));
        else if (auto* reject = warning->findChild<QPushButton*>(QStringLiteral("reject")))
            reject->show();
        warning->showNormal();
        warning->activateWindow();
        warning->raise();
        xPlaySound(QString::fromLatin1(kRingtone), true);
        return 0;
    }
    laststatus = 0;
    if (warning != nullptr)
        warning->close();
    xPlaySound(QString(), true);
    return 0;
}

void xplatform::notificationselected(QString button)
{
    xPlaySound(QString(), true);
    if (button == QLatin1String("pickup"))
        emit Pickup(QString());
    else if (button == QLatin1String("reject"))
        emit Dismiss();
    if (warning != nullptr)
        warning->close();
}

void xplatform::xPlaySound(QString file, bool loop)
{
    if (!loop) {
        QSound::play(file);
        return;
    }
    if (sound != nullptr) {
        sound->stop();
        delete sound;
        sound = nullptr;
    }
    if (file.isEmpty())
        return;
    if (!cleanupRegistered) {
        qAddPostRoutine(&xplatform::ReleaseWidgets);
        cleanupRegistered = true;
    }
    sound = new QSound(file);
    sound->setLoops(QSound::Infinite);
    sound->play();
}

bool xplatform::systemInDarkMode()
{
    return DarkModeFrom(QStringLiteral("gsettings"),
                        {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("gtk-theme")},
                        30000);
}

bool xplatform::DarkModeFrom(const QString& program, const QStringList& arguments, int waitMs)
{
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(waitMs))
        return false;
    if (!process.waitForFinished(waitMs)) {
        // A theme query that hangs must not leave a process behind.
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    QByteArray out = process.readAllStandardOutput();
    const int zero = out.indexOf('\0');
    if (zero >= 0)
        out.truncate(zero);
    return QString::fromLocal8Bit(out).contains(QLatin1String("dark"), Qt::CaseInsensitive);
}

QString xplatform::systemAccentColor()
{
    return QStringLiteral("#0078d7");
}

QString xplatform::GetDeviceName()
{
    const QStringList parts = QDir::homePath().split(QDir::separator(), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}
