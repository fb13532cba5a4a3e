#include "playlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "filestack.h"
#include "namefit.h"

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

// Qt writes a settings file under its name + ".XXXXXX" first, which a name near the file system's
// limit cannot take: such a list is written in a private folder and copied over its file whole.
bool playlist::QtCanWrite(const QString& path) {
    const QFileInfo info(path);
    const int tail = 7;
    return QFile::encodeName(info.fileName()).size() + tail <= NameFit::maxBytes(info.absolutePath()) &&
           QFile::encodeName(info.absoluteFilePath()).size() + tail < PATH_MAX;
}

void playlist::WriteItems(QSettings& out, const QDir& folder) const {
    // Keys of earlier, longer lists would read back as parts: the file is written afresh.
    out.clear();
    out.setValue(QStringLiteral("size/size"), count);
    for (int i = 0; i < count; ++i) {
        const FileToPublish& item = items[i];
        out.setValue(itemKey(i, "name"), folder.relativeFilePath(Path(&item)));
        out.setValue(itemKey(i, "friendly-name"), FriendlyName(&item));
        out.setValue(itemKey(i, "total"), static_cast<qulonglong>(item.sampleCount));
        for (int j = 0; j < item.partCount && item.parts != nullptr; ++j) {
            out.setValue(partKey(i, j, "start"), static_cast<qlonglong>(item.parts[j].start));
            out.setValue(partKey(i, j, "end"), static_cast<qlonglong>(item.parts[j].end));
        }
    }
    out.sync();
}

int playlist::SaveFile(int* error) {
    if (error != nullptr) *error = 0;
    if (settings == nullptr) {
        if (error != nullptr) *error = ENOENT;
        return -1;
    }
    const QString path = settings->fileName();
    const QDir folder = QFileInfo(path).absoluteDir();
    if (QtCanWrite(path)) {
        WriteItems(*settings, folder);
        if (settings->status() == QSettings::NoError) return 0;
        // Qt keeps the old file and says only that it could not write: the list is written
        // again the other way, which gives the system's reason (a full disk, a read-only one).
    }
    int code = 0;
    QTemporaryDir scratch;
    if (!scratch.isValid()) code = errno != 0 ? errno : EIO;
    const QString written = scratch.filePath(QStringLiteral("list.lpl"));
    if (code == 0) {
        QSettings out(written, QSettings::IniFormat);
        WriteItems(out, folder);
        if (out.status() != QSettings::NoError) code = EIO;
    }
    if (code == 0 && !FileStack::replaceWithCopy(written, path, {}, &code) && code == 0) code = EIO;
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
