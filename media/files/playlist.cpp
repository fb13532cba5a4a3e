#include "playlist.h"

#include <fcntl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSettings>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "pathaccess.h"
#include "stagingfile.h"
#include "stagingfolder.h"

namespace {

// Bounds on what a list file may ask for, so a damaged or hostile file cannot make the reader
// allocate without limit.
const int kMaxItems = 100000;
const int kMaxParts = 100000;

QString itemKey(int item, const char* key) {
    return QStringLiteral("item_%1/%2").arg(item).arg(QLatin1String(key));
}

QString partKey(int item, int part, const char* key) {
    return QStringLiteral("item_%1/part_%2/%3").arg(item).arg(part).arg(QLatin1String(key));
}

}  // namespace

playlist::playlist() = default;

playlist::~playlist() {
    Clear();
    delete settings;
}

void playlist::Clear() {
    FreeItems(items, count);
    items = nullptr;
    count = 0;
}

QString playlist::FilePath() const {
    return settings != nullptr ? settings->fileName() : QString();
}

bool playlist::SetPath(FileToPublish* item, const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    memset(item->path, 0, sizeof item->path);
    if (encoded.size() >= static_cast<int>(sizeof item->path)) return false;
    memcpy(item->path, encoded.constData(), static_cast<size_t>(encoded.size()));
    return true;
}

QString playlist::Path(const FileToPublish* item) {
    return QFile::decodeName(
        QByteArray(item->path, static_cast<int>(strnlen(item->path, sizeof item->path))));
}

void playlist::SetFriendlyName(FileToPublish* item, const QString& name) {
    const QVector<uint> code = name.toUcs4();
    const int n = std::min(code.size(), 256);
    memset(item->friendlyName, 0, sizeof item->friendlyName);
    for (int i = 0; i < n; ++i) item->friendlyName[i] = static_cast<wchar_t>(code[i]);
}

QString playlist::FriendlyName(const FileToPublish* item) {
    int n = 0;
    while (n < 256 && item->friendlyName[n] != 0) ++n;
    return QString::fromUcs4(reinterpret_cast<const uint*>(item->friendlyName), n);
}

void playlist::FreeItems(FileToPublish* list, int n) {
    if (list == nullptr) return;
    for (int i = 0; i < n; ++i) {
        free(list[i].parts);
        free(list[i].levels);
    }
    free(list);
}

FileToPublish* playlist::CopyItems(const FileToPublish* source, int n) {
    if (source == nullptr || n <= 0) return nullptr;
    auto* copy = static_cast<FileToPublish*>(calloc(static_cast<size_t>(n), sizeof(FileToPublish)));
    if (copy == nullptr) return nullptr;
    for (int i = 0; i < n; ++i) {
        memcpy(copy[i].path, source[i].path, sizeof copy[i].path);
        memcpy(copy[i].friendlyName, source[i].friendlyName, sizeof copy[i].friendlyName);
        copy[i].sampleCount = source[i].sampleCount;
        copy[i].sampleRate = source[i].sampleRate;
        copy[i].channels = source[i].channels;
        if (source[i].partCount > 0 && source[i].parts != nullptr) {
            const size_t bytes = sizeof(FilePart) * static_cast<size_t>(source[i].partCount);
            copy[i].parts = static_cast<FilePart*>(malloc(bytes));
            if (copy[i].parts != nullptr) {
                memcpy(copy[i].parts, source[i].parts, bytes);
                copy[i].partCount = source[i].partCount;
            }
        }
    }
    return copy;
}

QString playlist::ItemFile(const QDir& folder, const QString& name) {
    return QDir::cleanPath(folder.absoluteFilePath(name));
}

QStringList playlist::FileNames(const QString& path) {
    QStringList files;
    const QSettings list(path, QSettings::IniFormat);
    bool ok = false;
    const int wanted = list.value(QStringLiteral("size/size"), 0).toInt(&ok);
    if (!ok || wanted <= 0 || wanted > kMaxItems) return files;
    const QDir folder = QFileInfo(path).absoluteDir();
    for (int i = 0; i < wanted; ++i) {
        const QString name = list.value(itemKey(i, "name")).toString();
        if (name.isEmpty()) break;
        files << ItemFile(folder, name);
    }
    return files;
}

int playlist::LoadFile(QString path, bool keepMissing) {
    delete settings;
    settings = new QSettings(path, QSettings::IniFormat);
    Clear();
    bool ok = false;
    const int wanted = settings->value(QStringLiteral("size/size"), 0).toInt(&ok);
    if (!ok || wanted <= 0 || wanted > kMaxItems) return 0;
    const QDir folder = QFileInfo(path).absoluteDir();

    auto* list = static_cast<FileToPublish*>(calloc(static_cast<size_t>(wanted), sizeof(FileToPublish)));
    if (list == nullptr) return 0;
    int loaded = 0;
    for (int i = 0; i < wanted; ++i) {
        const QString name = settings->value(itemKey(i, "name")).toString();
        if (name.isEmpty()) break;
        const QString file = ItemFile(folder, name);
        if (!keepMissing && !QFileInfo::exists(file)) continue;
        FileToPublish* item = &list[loaded];
        SetPath(item, file);
        const QString friendly = settings->value(itemKey(i, "friendly-name")).toString();
        if (!friendly.isEmpty()) SetFriendlyName(item, friendly);
        const qlonglong total = settings->value(itemKey(i, "total"), 0).toLongLong();
        item->sampleCount = static_cast<uint32_t>(std::clamp<qlonglong>(total, 0, UINT32_MAX));

        // Every part the file holds, as 64-bit positions.
        QVector<FilePart> parts;
        for (int j = 0; j < kMaxParts && settings->contains(partKey(i, j, "start")); ++j) {
            FilePart part;
            part.start = std::max<qlonglong>(0, settings->value(partKey(i, j, "start")).toLongLong());
            part.end = settings->value(partKey(i, j, "end"), 0).toLongLong();
            if (part.end <= 0) part.end = item->sampleCount;
            parts.append(part);
        }
        if (parts.isEmpty()) parts.append(FilePart{0, static_cast<int64_t>(item->sampleCount)});
        item->parts = static_cast<FilePart*>(malloc(sizeof(FilePart) * static_cast<size_t>(parts.size())));
        if (item->parts == nullptr) break;
        memcpy(item->parts, parts.constData(), sizeof(FilePart) * static_cast<size_t>(parts.size()));
        item->partCount = parts.size();
        ++loaded;
    }
    if (loaded != wanted) {
        FreeItems(list, wanted);
        return 0;
    }
    items = list;
    count = loaded;
    return count;
}

QVector<QPair<QString, QVariant>> playlist::Entries(const QDir& folder) const {
    QVector<QPair<QString, QVariant>> entries;
    entries.append({QStringLiteral("size/size"), count});
    for (int i = 0; i < count; ++i) {
        const FileToPublish& item = items[i];
        entries.append({itemKey(i, "name"), folder.relativeFilePath(Path(&item))});
        entries.append({itemKey(i, "friendly-name"), FriendlyName(&item)});
        entries.append({itemKey(i, "total"), static_cast<qulonglong>(item.sampleCount)});
        for (int j = 0; j < item.partCount && item.parts != nullptr; ++j) {
            entries.append({partKey(i, j, "start"), static_cast<qlonglong>(item.parts[j].start)});
            entries.append({partKey(i, j, "end"), static_cast<qlonglong>(item.parts[j].end)});
        }
    }
    return entries;
}

namespace {

// True when the file holds exactly the entries: every key, each with its value, and no other.
bool HoldsExactly(const QString& file, const QVector<QPair<QString, QVariant>>& entries) {
    const QSettings back(file, QSettings::IniFormat);
    if (back.status() != QSettings::NoError || back.allKeys().size() != entries.size()) return false;
    for (const auto& entry : entries) {
        const QVariant value = back.value(entry.first);
        if (!value.isValid() || value.toString() != entry.second.toString()) return false;
    }
    return true;
}

// The most a text can take in the file: an escape for each character at worst.
qint64 MostBytes(const QString& text) {
    qint64 bytes = 0;
    for (const QChar c : text) bytes += c.unicode() < 0x80 ? 3 : 6;
    return bytes;
}

// Why Qt could not write a whole list of `entries` at `file`: the room such a list needs at most
// is asked of its disk; a disk that lacks it (full, a quota) is the reason, else the write
// failed for a reason Qt keeps to itself.
int WhyNotWritten(const QString& file, const QVector<QPair<QString, QVariant>>& entries) {
    const qint64 kLine = 32;  // a section's line, quotes, "=" and the line's end
    qint64 bytes = 0;
    for (const auto& entry : entries)
        bytes += MostBytes(entry.first) + MostBytes(entry.second.toString()) + kLine;
    StagingFile probe;
    int code = 0;
    if (!probe.create(file, QStringLiteral("room"), &code)) return code != 0 ? code : EIO;
    code = posix_fallocate(probe.file().handle(), 0, bytes);
    probe.discard();
    return code != 0 ? code : EIO;
}

}  // namespace

// Qt writes a settings file through a buffer that meets a full disk only after the point where
// it could still refuse, and then puts an empty or cut file in the list's place without an
// error. So the list is written by Qt in a private folder beside it, on its own disk, read back
// there and compared with what it should hold, and only then renamed over its file. The private
// folder also gives a name near the file system's limit room for Qt's own temporary name, and a
// path near the system's limit a short one.
int playlist::WriteWhole(const QString& path) const {
    const QFileInfo info(path);
    // A link keeps pointing to its list: the file it points to is the one replaced.
    const QString target =
        info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
    // A list the user made read-only keeps its items, as Qt's own save kept it.
    if (PathAccess::readOnly(target)) return EACCES;
    const QVector<QPair<QString, QVariant>> entries = Entries(info.absoluteDir());
    StagingFolder scratch;
    const int made = scratch.create(target);
    if (made != 0) return made;
    const QString written = scratch.filePath(QStringLiteral("written.lpl"));
    bool qtWrote = false;
    {
        QSettings out(written, QSettings::IniFormat);
        for (const auto& entry : entries) out.setValue(entry.first, entry.second);
        out.sync();
        qtWrote = out.status() == QSettings::NoError;
    }
    // Read under another name: Qt answers a name it has written from its memory of the file.
    const QString check = QStringLiteral("check.lpl");
    if (!qtWrote || !QFile::rename(written, scratch.filePath(check)) ||
        !HoldsExactly(scratch.filePath(check), entries))
        return WhyNotWritten(written, entries);
    return scratch.replaceTarget(check);
}

int playlist::SaveFile(int* error) {
    if (error != nullptr) *error = 0;
    if (settings == nullptr) {
        if (error != nullptr) *error = ENOENT;
        return -1;
    }
    const QString path = settings->fileName();
    const int code = WriteWhole(path);
    if (error != nullptr) *error = code;
    if (code != 0) return -1;
    // Read back from the new file from now on.
    delete settings;
    settings = new QSettings(path, QSettings::IniFormat);
    return 0;
}

int playlist::WriteNewParts(const FileToPublish* newItems, int n, int* error) {
    if (error != nullptr) *error = 0;
    FileToPublish* copy = CopyItems(newItems, n);
    if (n > 0 && copy == nullptr) {
        if (error != nullptr) *error = ENOMEM;
        return -1;
    }
    Clear();
    items = copy;
    count = copy != nullptr ? n : 0;
    return SaveFile(error);
}

int playlist::NewFile(QString path, int n, const FileToPublish* newItems, int* error) {
    delete settings;
    settings = new QSettings(path, QSettings::IniFormat);
    return WriteNewParts(newItems, n, error);
}

bool playlist::Contains(QString path) const {
    for (int i = 0; i < count; ++i) {
        if (Path(&items[i]) == path) return true;
    }
    return false;
}

bool playlist::Rename(QString oldPath, QString newPath) {
    bool any = false;
    for (int i = 0; i < count; ++i) {
        if (Path(&items[i]) == oldPath) {
            SetPath(&items[i], newPath);
            any = true;
        }
    }
    return any;
}
