#include "fileview.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "clivelib.h"
#include "filemove.h"
#include "namefit.h"
#include "programwide.h"
#include "uihelpers.h"

fileview::fileview(QObject* parent) : QFileSystemModel(parent) {
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("*.mp4"), QMimeDatabase::MatchExtension);
    m_videoIcon = QIcon::fromTheme(type.iconName());
    if (m_videoIcon.isNull()) m_videoIcon = QIcon(QStringLiteral(":/mime_video"));
}

void fileview::retranslate() {
    // A model is no widget: the application's language-change event never reaches it.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &change);
    const int columns = columnCount();
    if (columns > 0) emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    // The dates are written in the new language's way.
    const QModelIndex folder = index(rootPath());
    const int rows = rowCount(folder);
    if (rows > 0) emit dataChanged(index(0, kDateColumn, folder), index(rows - 1, kDateColumn, folder));
}

QVariant fileview::data(const QModelIndex& index, int role) const {
    // Qt writes the dates the system's way; they follow the language the windows are shown in.
    if (index.isValid() && index.column() == kDateColumn && role == Qt::DisplayRole)
        return windowLocale.toString(lastModified(index), QLocale::ShortFormat);
    if (index.isValid() && index.column() == 0) {
        if (role == Qt::EditRole) return fileInfo(index).completeBaseName();
        // A name too long for the list shows whole in its tool tip, as it is (not as markup).
        if (role == Qt::ToolTipRole)
            return PlainToolTip(QFileSystemModel::data(index, Qt::DisplayRole).toString());
        if (role == Qt::DecorationRole) {
            QFileInfo file = fileInfo(index);
            if (CLiveLib::VideoFileInfo(file).exists()) return m_videoIcon;
        }
    }
    return QFileSystemModel::data(index, role);
}

bool fileview::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != 0 || role != Qt::EditRole)
        return QFileSystemModel::setData(index, value, role);
    const QFileInfo old = fileInfo(index);
    const QString suffix = QLatin1Char('.') + old.suffix();
    const QString typed = value.toString();
    // The name committed as the editor showed it is no rename: taken for a typed extension, the
    // inner ".wav" of "take.wav.wav" (shown as "take.wav") would go.
    if (typed == old.completeBaseName()) return false;
    // The name is edited without its extension; one typed anyway is not added a second time.
    const QString name = NameFit::withoutTypedSuffix(typed, suffix);
    if (name.isEmpty() || name == old.completeBaseName()) return false;
    const QString newName = name + suffix;
    const QString folder = old.absolutePath();
    const QString target = folder + QLatin1Char('/') + newName;
    const QString reason = renameFile(old.absoluteFilePath(), target, locked);
    if (reason.isEmpty()) {
        emit fileRenamed(folder, old.fileName(), newName);
        return true;
    }
    emit renameFailed(old.absoluteFilePath(), target, reason);
    return false;
}

QString fileview::renameFile(const QString& from, const QString& to,
                             const std::function<bool(const QString&)>& locked) {
    if (locked && locked(from)) return tr("The file is being recorded.");
    if (QFileInfo(to).absolutePath() != QFileInfo(from).absolutePath())
        return tr("A name may not contain \"/\".");
    QString reason;
    return renameNoReplace(from, to, &reason) ? QString() : reason;
}

bool fileview::renameNoReplace(const QString& from, const QString& to, QString* error) {
    // The kernel refuses atomically when the new name exists, so no file is ever overwritten,
    // not even one that appears between a check and the rename.
    int code = 0;
    if (FileMove::noReplace(from, to, &code)) return true;
    if (error != nullptr)
        *error = code == EEXIST ? tr("A file of that name exists already.")
                                : QString::fromLocal8Bit(strerror(code));
    return false;
}
