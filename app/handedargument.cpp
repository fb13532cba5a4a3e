#include "handedargument.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "outsidelink.h"
#include "pathaccess.h"

namespace {

// Begins the note that follows the argument when the working folder could not be named.
const char kFolderNote[] = "folder-error=";

}  // namespace

// Decided as the running program decides what a handed-over text is: a "file:" address, a
// station link and a web address are no paths of this computer.
bool HandedArgument::IsRelativeFile(const QByteArray& argument) {
    if (argument.isEmpty() || argument.startsWith('/')) return false;
    const QString text = QString::fromLocal8Bit(argument);
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return false;
    const LinkForm form = FormOfLink(text);
    if (form == LinkForm::Nothing || form == LinkForm::Station) return false;
    return !IsAddress(text);
}

// The bytes are joined as they are, never through a text, so that a name in another encoding
// than the program's stays the name on disk. A path longer than the system takes is handed on
// all the same: the window tells it as too long.
QByteArray HandedArgument::Message(const QByteArray& argument) {
    if (!IsRelativeFile(argument)) return argument;
    errno = 0;
    char* folder = ::getcwd(nullptr, 0);
    if (folder == nullptr) {
        const int code = errno != 0 ? errno : ENOENT;
        return argument + '\0' + kFolderNote + QByteArray::number(code);
    }
    QByteArray path(folder);
    std::free(folder);
    if (!path.endsWith('/')) path += '/';
    return path + argument;
}

int HandedArgument::FolderError(const QByteArray& message) {
    const int zero = message.indexOf('\0');
    if (zero < 0) return 0;
    const QByteArray note = message.mid(zero + 1);
    if (!note.startsWith(kFolderNote)) return 0;
    bool ok = false;
    const int code = note.mid(int(sizeof kFolderNote) - 1).toInt(&ok);
    return ok && code > 0 ? code : EINVAL;
}

// A folder that no longer exists holds no file either; the file is not looked for in another one.
QString HandedArgument::FolderRefusal(int code, const QString& handed) {
    if (code == ENOENT) return tr("The file was named relative to a folder that no longer exists.");
    return tr("The file was named relative to a folder whose path cannot be read.") + QLatin1Char('\n') +
           PathAccess::reason(code, handed);
}
