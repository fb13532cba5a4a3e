// The chooser's storage side: the phonebook table and the phonebook folder. A file is written
// whole from every node it was split into, through a staging file that takes its place only once
// every byte is on the disk, and only when all its stations loaded; nothing here ever replaces a
// file it did not write. A change of stations that cannot be written is taken back, so that the
// list always shows what the files hold, and the user is told why.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "GetServerList.h"
#include "capabilities.h"
#include "choosestation.h"
#include "clivelib.h"
#include "namefit.h"
#include "options.h"
#include "pathaccess.h"
#include "phonebook.h"
#include "programwide.h"
#include "wholefile.h"

namespace {

const QString kLocalFile = QStringLiteral("local.csv");
const QString kWebLinksFile = QStringLiteral("URI.csv");
const QByteArray kEncryptedPrefix = QByteArrayLiteral("encrypted,");
constexpr int kFirstLockedIndex = 2;

// The two fixed phonebook files, in any letter case.
bool IsReservedName(const QString& name) {
    return name.compare(kLocalFile, Qt::CaseInsensitive) == 0 ||
           name.compare(kWebLinksFile, Qt::CaseInsensitive) == 0;
}

// The shown name of a file's stations without folder: the web-links phonebook keeps its own
// name however it was made; any other file is shown by its name (PhoneBook's default).
QString PlainNodeName(const QString& fileName) {
    return fileName == kWebLinksFile ? QStringLiteral("Web links") : QString();
}

// A name that stays inside the phonebook folder.
bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool IsServerList(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".xml"));
}

StationProfile Station(const char* name, const QString& server, int encoder, int bitrate, int locked) {
    StationProfile s;
    memset(&s, 0, sizeof s);
    strcpy_qrn(s.name, name, sizeof s.name);
    strcpy_qrn(s.Server, server.toUtf8().constData(), sizeof s.Server);
    s.Protocol = 32;
    s.Encoder = static_cast<int8_t>(encoder);
    s.Mode = 1;
    s.Bitrate = bitrate;
    s.SampleRate = 48000;
    s.ExtraJitter = 100;
    s.Locked = locked;
    return s;
}

QString Setting(const char* key, const char* fallback) {
    const QString def = QString::fromLatin1(fallback);
    return inisettings != nullptr ? inisettings->value(QLatin1String(key), def).toString() : def;
}

// A file that failed to load may still hold stations someone wants (a damaged or foreign
// enciphered file); a lone header line holds none.
bool MayHoldStations(const QByteArray& data) {
    const QByteArray t = data.trimmed();
    return t.startsWith(kEncryptedPrefix) || t.contains('\n') || t.contains('\r');
}

// Writes a file that must not exist yet, readable by the user only: 0, or the system's error
// (a full disk, a size limit, a folder that may not be written), and then nothing is left.
int SaveNew(const QString& path, const QByteArray& data) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return errno;
    int code = fchmod(fd, S_IRUSR | S_IWUSR) == 0 ? 0 : errno;
    for (qint64 done = 0; code == 0 && done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            code = errno;
        else if (n == 0)
            code = EIO;
    }
    // Where the disk reserves space late, a full disk shows only here.
    if (code == 0 && ::fsync(fd) != 0) code = errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code != 0) ::unlink(name.constData());
    return code;
}

// Makes a folder and the folders above it that are missing: 0, or the system's error.
int MakeFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    for (int end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path.at(end) != '/') continue;
        if (::mkdir(path.left(end).constData(), 0777) != 0 && errno != EEXIST) return errno;
    }
    struct stat info;
    if (::stat(path.constData(), &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

QString choosestation::FolderPath(const QString& fileName) const {
    return phonebookFolder + fileName;
}

bool choosestation::EnsureFolder() const {
    return MakePhonebookFolder() == 0;
}

int choosestation::MakePhonebookFolder() const {
    if (phonebookFolder.isEmpty()) return ENOENT;
    const int code = MakeFolder(phonebookFolder);
    if (code != 0) return code;
    QFile::setPermissions(phonebookFolder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return 0;
}

bool choosestation::canWriteBack(const QString& fileName) const {
    return !partialFiles.contains(fileName) && !IsServerList(fileName);
}

void choosestation::DeletePhonebooks() {
    for (int i = 0; i < nrPhonebooks; ++i) {
        delete phonebooks[i];
        phonebooks[i] = nullptr;
    }
    nrPhonebooks = 0;
    partialFiles.clear();
}

void choosestation::AddNode(PhoneBook* node) {
    phonebooks[nrPhonebooks++] = node;
}

void choosestation::RemoveNode(int index) {
    delete phonebooks[index];
    for (int i = index; i + 1 < nrPhonebooks; ++i) phonebooks[i] = phonebooks[i + 1];
    phonebooks[--nrPhonebooks] = nullptr;
}

void choosestation::initPhonebooks() {
    memset(&currentProfile, 0, sizeof currentProfile);
    DeletePhonebooks();
    auto* local = new PhoneBook(kLocalFile, kLocalFile, QString());
    StationProfile placeholder = Station("...", QStringLiteral("127.0.0.1:5042"), 9, 64000, 1);
    local->AddProfile(&placeholder);
    AddNode(local);
    SetProfile(0, 0);
}

void choosestation::CreateDefaultLocalPhonebook() {
    auto* local = new PhoneBook(kLocalFile, kLocalFile, QString());
    // The engine owner falls back to the same server when no station is chosen.
    StationProfile echo = Station("Echo server", Setting(kEchoServerKey, kBuiltInEchoServer), 0, 64000, 0);
    // The office codec would take AAC-HE at 32 kbit/s; this build cannot send AAC-HE, so a new
    // installation calls it with the sendable default, at a bit rate that codec offers (the
    // station editor would otherwise show a rate the codec's list lacks).
    StationProfile office =
        Station("Call the Vesk office", Setting("Options/OfficeServer", "office.vesk.audio:5010"),
                kDefaultSendCodec.encoder, kDefaultSendCodec.bitrate, 0);
    office.Mode = static_cast<int8_t>(kDefaultSendCodec.channels);
    office.SampleRate = kDefaultSendCodec.sampleRate;
    local->AddProfile(&echo);
    local->AddProfile(&office);
    AddNode(local);
    WritePhonebook(0);
}

// A fixed phonebook that gave no station is kept beside the folder's files under a free ".bak"
// name before a fresh one takes its place, and the user is told: the text to show, empty when
// there is nothing to say (no file at all, as at a first start, or an empty list of web links).
// One that cannot be moved aside stays where it is and is never written over.
QString choosestation::SetAsideUnreadable(const QString& fileName) {
    const QString path = FolderPath(fileName);
    const bool local = fileName == kLocalFile;
    const QString shown = PathAccess::shownPath(QDir::toNativeSeparators(path));
    QFile file(path);
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) return QString();
    const int unreadable = PathAccess::openError(path);
    QString why;
    if (unreadable != 0) {
        // One we cannot even read is kept too: its stations may be fine.
        why = PathAccess::reason(unreadable, path);
    } else if (file.open(QIODevice::ReadOnly) && !MayHoldStations(file.readAll())) {
        return local ? tr("The local phonebook %1 held no station, so it starts again with the default "
                          "stations.")
                           .arg(shown)
                     : QString();
    } else {
        why = tr("The file holds no station this program can read.");
    }
    file.close();
    QString target = FolderPath(fileName + QStringLiteral(".bak"));
    for (int i = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++i)
        target = FolderPath(QStringLiteral("%1.%2.bak").arg(fileName).arg(i));
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        const int code = errno;
        partialFiles.insert(fileName);
        return tr("The phonebook %1 could not be read, and it could not be kept aside.\n%2\n%3\n"
                  "It is left as it is, and changes to its stations are not stored.")
            .arg(shown, why, PathAccess::writeReason(code, path));
    }
    const QString kept = PathAccess::shownName(QFileInfo(target).fileName());
    return (local ? tr("The local phonebook %1 could not be read, so it starts again with the default "
                       "stations. The file is kept as %2.\n%3")
                  : tr("The \"Web links\" phonebook %1 could not be read, so it starts again without "
                       "stations. The file is kept as %2.\n%3"))
        .arg(shown, kept, why);
}

void choosestation::LoadAllPhonebooks() {
    memset(&currentProfile, 0, sizeof currentProfile);
    DeletePhonebooks();
    QStringList notices;
    if (LoadPhonebook(kLocalFile, kLocalFile) == 0) {
        notices << SetAsideUnreadable(kLocalFile);
        CreateDefaultLocalPhonebook();
    }
    if (LoadPhonebook(kWebLinksFile, kWebLinksFile) == 0) {
        notices << SetAsideUnreadable(kWebLinksFile);
        AddNode(new PhoneBook(kWebLinksFile, kWebLinksFile, PlainNodeName(kWebLinksFile)));
    }
    if (inisettings != nullptr) {
        inisettings->beginGroup(QStringLiteral("Phonebooks"));
        const QStringList keys = inisettings->childKeys();
        inisettings->endGroup();
        for (const QString& key : keys) {
            const QString full = QStringLiteral("Phonebooks/") + key;
            const QString source = inisettings->value(full).toString();
            if (source.contains(kLocalFile, Qt::CaseInsensitive) || IsReservedName(key) ||
                LoadPhonebook(key, source) == 0)
                inisettings->remove(full);
        }
    }
    updateLastStation();
    if (currentPhonebook < 0 && phonebooks[0] != nullptr && phonebooks[0]->count > 0) {
        phonebooks[0]->expanded = true;
        SetProfile(0, 0);
    }
    ApplySortSettings();
    InitStationList(true);
    // Told once the table is whole again: the box runs an event loop of its own, in which
    // anything may use the chooser.
    notices.removeAll(QString());
    if (!notices.isEmpty())
        ShowBox(QMessageBox::Warning, tr("Phonebook"), notices.join(QStringLiteral("\n\n")));
}

int choosestation::LoadPhonebook(const QString& fileName, const QString& source) {
    if (!IsPlainFileName(fileName)) return 0;
    QFile file(FolderPath(fileName));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    QByteArray data = file.readAll();
    file.close();
    const QByteArray plain = DecryptPhonebookData(data);
    if (!plain.isEmpty()) data = plain;
    int n = LoadPhonebookFromData(data, fileName, source);
    if (n > 0) LoadIcons(fileName);
    return n;
}

int choosestation::LoadPhonebookFromData(const QByteArray& data, const QString& fileName,
                                         const QString& source) {
    if (nrPhonebooks >= kMaxPhonebooks) return 0;
    const int locked = nrPhonebooks > 1 ? 1 : 0;
    int count = 0;
    StationProfile** table = nullptr;
    bool complete = true;
    if (IsServerList(fileName)) {
        table = KQParseStationList(data.constData(), data.size(), &count, locked);
    } else {
        table = ParseStationList(data.constData(), data.size(), &count, locked);
        complete = StationListComplete();
    }
    if (count == 0) return 0;
    if (FillNodes(table, count, fileName, source) != count) complete = false;
    if (complete)
        partialFiles.remove(fileName);
    else
        partialFiles.insert(fileName);
    return count;
}

// Puts the stations read into this file's nodes: one per folder and one for the stations
// without folder, in the order their first stations come. Returns how many found a place.
int choosestation::FillNodes(StationProfile** table, int count, const QString& fileName,
                             const QString& source) {
    const int firstNode = nrPhonebooks;
    const bool localPhonebook = firstNode == 0;
    PhoneBook* plain = nullptr;
    int placed = 0;
    for (int k = 0; k < count; ++k) {
        StationProfile* s = table[k];
        if (localPhonebook) s->Folder[0] = 0;
        const QString folder = QString::fromUtf8(s->Folder);
        PhoneBook* node = folder.isEmpty() ? plain : nullptr;
        // Folders of this file only: a folder of another file of the same name is a different
        // list, and mixing them would write one file's stations into the other.
        for (int i = firstNode; !folder.isEmpty() && node == nullptr && i < nrPhonebooks; ++i)
            if (phonebooks[i]->folder == folder) node = phonebooks[i];
        if (node == nullptr && nrPhonebooks < kMaxPhonebooks) {
            node = new PhoneBook(fileName, source, folder.isEmpty() ? PlainNodeName(fileName) : folder);
            node->folder = folder;
            AddNode(node);
            if (folder.isEmpty()) plain = node;
        }
        if (node != nullptr && node->AddProfile(s) == 0) ++placed;
    }
    return placed;
}

bool choosestation::WritePhonebook(int index, int* error) {
    int unused = 0;
    int& code = error != nullptr ? *error : unused;
    code = EINVAL;
    if (index < 0 || index >= nrPhonebooks || phonebooks[index] == nullptr) return false;
    const QString fileName = phonebooks[index]->fileName;
    code = kNotWrittenBack;
    if (!canWriteBack(fileName)) return false;
    // Every node of the file, each station with the folder its node stands for.
    std::vector<StationProfile> rows;
    for (int i = 0; i < nrPhonebooks; ++i) {
        const PhoneBook* node = phonebooks[i];
        if (node->fileName != fileName) continue;
        const QByteArray folder = node->folder.toUtf8();
        for (int j = 0; j < node->count; ++j) {
            rows.push_back(*node->profiles[j]);
            strcpy_qrn(rows.back().Folder, folder.constData(), sizeof rows.back().Folder);
        }
    }
    std::vector<StationProfile*> table;
    for (StationProfile& s : rows) table.push_back(&s);
    std::string text;
    text.reserve(1 << 20);
    WriteStationsToCSV(kStationCsvMode, table.data(), static_cast<int>(table.size()), &text);
    return WritePhonebookFile(fileName, phonebooks[index]->source,
                              QByteArray(text.data(), static_cast<int>(text.size())), error);
}

bool choosestation::WritePhonebookFile(const QString& fileName, const QString& source, const QByteArray& data,
                                       int* error) {
    int unused = 0;
    int& code = error != nullptr ? *error : unused;
    code = EINVAL;
    if (!IsPlainFileName(fileName)) return false;
    code = MakePhonebookFolder();
    if (code != 0) return false;
    const bool fromUrl = !QUrl(source, QUrl::TolerantMode).scheme().isEmpty();
    // A phonebook from outside never takes the place of the local or the web-links phonebook.
    code = EINVAL;
    if (fromUrl && IsReservedName(fileName)) return false;
    const QByteArray stored = fromUrl ? EncryptPhonebookData(data) : data;
    code = EIO;
    if (fromUrl && stored.isEmpty()) return false;
    code = WholeFile::replace(FolderPath(fileName), stored);
    return code == 0;
}

QString choosestation::WriteRefusal(const QString& fileName, int code) const {
    const QString path = FolderPath(fileName);
    const QString why =
        code == kNotWrittenBack
            ? tr("It holds stations this program could not read, which writing it would lose.")
            : PathAccess::writeReason(code, path);
    return tr("The phonebook %1 could not be written, so it keeps the stations it had.\n%2")
        .arg(PathAccess::shownPath(QDir::toNativeSeparators(path)), why);
}

QString choosestation::StoreChange(int index, const std::function<void()>& undo) {
    int code = 0;
    if (WritePhonebook(index, &code)) return QString();
    const QString fileName = phonebooks[index]->fileName;
    undo();
    InitStationList(true);
    return WriteRefusal(fileName, code);
}

int choosestation::ReplacePhonebook(const QByteArray& data, const QString& name, const QString& source) {
    const int index = StoredPhonebook(name);
    const QString oldSource = index > 0 ? phonebooks[index]->source : QString();
    if (index > 0) DropNodesOf(name);
    int code = kNothingLoaded;
    if (LoadPhonebookFromData(data, name, source) > 0 && WritePhonebookFile(name, source, data, &code))
        return 0;
    // The old file is still there, whole: its stations are read from it again.
    DropNodesOf(name);
    if (index > 0) LoadPhonebook(name, oldSource);
    return code;
}

QByteArray choosestation::EncryptPhonebookData(const QByteArray& data) {
    const QByteArray e = Options::encrypt(data, true);
    return e.isEmpty() ? QByteArray() : kEncryptedPrefix + e;
}

QByteArray choosestation::DecryptPhonebookData(const QByteArray& data) {
    if (!data.startsWith(kEncryptedPrefix)) return QByteArray();
    QByteArray plain = Options::decrypt(data.mid(kEncryptedPrefix.size()), true);
    // A phonebook is not stored again because it was read.
    Options::resaveIniSettings = false;
    return plain;
}

// The file is copied into the phonebook folder under a free name that the folder's file system
// takes ("_0", "_1", ... shorten a long name), and only a copy that holds stations is kept and
// named in the settings: a failure leaves the phonebooks as they were.
QString choosestation::AddPhonebookFromFile(QString path) {
    if (path.isEmpty()) return QString();
    if (nrPhonebooks >= kMaxPhonebooks)
        return tr("The program holds as many phonebooks and folders as it can (%1).").arg(kMaxPhonebooks);
    const int unreadable = PathAccess::openError(path);
    if (unreadable != 0) return PathAccess::reason(unreadable, path);
    const QFileInfo info(path);
    if (!info.isFile()) return tr("This is a device, a pipe or a socket, not a file.");
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        const QString why = PathAccess::readRefusal(path);
        return why.isEmpty() ? source.errorString() : why;
    }
    const QByteArray data = source.readAll();
    source.close();
    const int noFolder = MakePhonebookFolder();
    if (noFolder != 0) return CopyNotWritten(PathAccess::writeReason(noFolder, phonebookFolder));
    const QString base = info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const int limit = NameFit::maxBytes(phonebookFolder);
    QString target = NameFit::fit(base, extension, limit);
    for (int i = 0; IsReservedName(target) || QFile::exists(FolderPath(target)); ++i)
        target = NameFit::fit(base, QLatin1Char('_') + QString::number(i) + extension, limit);
    if (!IsPlainFileName(target))
        return tr("The file name \"%1\" can not be used for a phonebook.").arg(target);
    const int notSaved = SaveNew(FolderPath(target), data);
    if (notSaved != 0) return CopyNotWritten(PathAccess::writeReason(notSaved, FolderPath(target)));
    if (LoadPhonebook(target, path) == 0) {
        QFile::remove(FolderPath(target));
        return tr("The file holds no station this program can read.");
    }
    InitStationList(true);
    if (inisettings != nullptr) inisettings->setValue(QStringLiteral("Phonebooks/") + target, path);
    return QString();
}

QString choosestation::CopyNotWritten(const QString& reason) const {
    return tr("Its copy in %1 could not be written.")
               .arg(PathAccess::shownPath(QDir::toNativeSeparators(phonebookFolder))) +
           QLatin1Char('\n') + reason;
}

void choosestation::RemovePhonebook(int index) {
    if (index <= 0 || index >= nrPhonebooks) return;
    PhoneBook* node = phonebooks[index];
    // The web links (and any node of a fixed file) are emptied, never deleted.
    if (index == 1 || IsReservedName(node->fileName)) {
        struct Kept {
            StationProfile record;
            QString used;
            int state;
        };
        std::vector<Kept> kept;
        for (int i = 0; i < node->count; ++i)
            kept.push_back({*node->profiles[i], node->lastUsed[i], node->presence[i]});
        node->EmptyPhonebook();
        const QString why = StoreChange(index, [node, kept] {
            for (const Kept& k : kept) node->InsertProfile(node->count, k.record, k.used, k.state);
        });
        if (!why.isEmpty()) return ShowBox(QMessageBox::Warning, tr("Phonebook"), why);
        if (currentPhonebook == index) SetProfile(0, 0);
        return;
    }
    const QString fileName = node->fileName;
    // A file that stays would come back at the next start: its stations stay shown too.
    const QByteArray path = QFile::encodeName(FolderPath(fileName));
    if (IsPlainFileName(fileName) && ::unlink(path.constData()) != 0 && errno != ENOENT) {
        const int code = errno;
        return ShowBox(QMessageBox::Warning, tr("Phonebook"),
                       tr("The phonebook %1 could not be removed.\n%2")
                           .arg(PathAccess::shownPath(QDir::toNativeSeparators(FolderPath(fileName))),
                                PathAccess::writeReason(code, FolderPath(fileName))));
    }
    DropNodesOf(fileName);
}

// Takes every node of a file out of the table; the file itself is left alone.
void choosestation::DropNodesOf(const QString& fileName) {
    bool removedCurrent = false;
    for (int i = 0; i < nrPhonebooks;) {
        if (phonebooks[i]->fileName != fileName) {
            ++i;
            continue;
        }
        RemoveNode(i);
        if (currentPhonebook == i)
            removedCurrent = true;
        else if (currentPhonebook > i)
            --currentPhonebook;
    }
    partialFiles.remove(fileName);
    if (removedCurrent) SetProfile(0, 0);
}

void choosestation::RemovePhonebook(const QString& source) {
    for (int i = 0; i < nrPhonebooks; ++i)
        if (phonebooks[i]->source == source) return RemovePhonebook(i);
}

void choosestation::RemovePhonebookEntry(int phonebook, int station) {
    if (phonebook < 0 || phonebook >= nrPhonebooks) return;
    PhoneBook* node = phonebooks[phonebook];
    if (station < 0 || station >= node->count || (phonebook == 0 && node->count == 1) ||
        node->profiles[station]->Locked != 0)
        return;
    const StationProfile removed = *node->profiles[station];
    const QString used = node->lastUsed[station];
    const int state = node->presence[station];
    node->RemoveProfile(station);
    // Written before the selection moves: a station that could not be removed stays chosen.
    const QString why = StoreChange(phonebook, [=] { node->InsertProfile(station, removed, used, state); });
    if (!why.isEmpty()) return ShowBox(QMessageBox::Warning, tr("Phonebook"), why);
    if (currentPhonebook == phonebook && currentStation == station) {
        if (station > 0)
            NewSelection(phonebook, station - 1);
        else
            NewSelection(0, 0);
    } else if (currentPhonebook == phonebook && currentStation > station) {
        --currentStation;
    }
    InitStationList(true);
}

void choosestation::EditPhonebookEntry(int phonebook, int station) {
    if (phonebook < 0 || phonebook >= nrPhonebooks) return;
    PhoneBook* node = phonebooks[phonebook];
    if (station < 0 || station >= node->count || node->profiles[station]->Locked != 0) return;
    const NotedStation before = editNoted;
    editNoted = NoteStation(phonebook, station);
    editRefused = false;
    emit EditStation(node->profiles[station], phonebook, station);
    if (editRefused) editNoted = before;
}

void choosestation::unHideProfile(int phonebook, int station) {
    if (phonebook < 0 || phonebook >= nrPhonebooks || phonebooks[phonebook] == nullptr) return;
    PhoneBook* node = phonebooks[phonebook];
    if (station < 0 || station >= node->count) return;
    StationProfile* s = node->profiles[station];
    if (s->Hostcode[0] != 0 && s->Hidden != 0) s->Hidden = 0;
}

int choosestation::UpdatePhonebook(const QByteArray& data, int index) {
    if (index < 0 || index >= nrPhonebooks) return 0;
    PhoneBook* old = phonebooks[index];
    // A file split into folders is replaced by a full load, never folded into one of its nodes.
    for (int i = 0; i < nrPhonebooks; ++i)
        if (i != index && phonebooks[i]->fileName == old->fileName) return 0;
    int count = 0;
    StationProfile** table =
        ParseStationList(data.constData(), data.size(), &count, index >= kFirstLockedIndex ? 1 : 0);
    if (count == 0) return 0;
    bool complete = StationListComplete();
    auto* node = new PhoneBook(old->fileName, old->source, PlainNodeName(old->fileName));
    for (int k = 0; k < count; ++k)
        if (node->AddProfile(table[k]) != 0) complete = false;
    if (complete)
        partialFiles.remove(old->fileName);
    else
        partialFiles.insert(old->fileName);
    delete old;
    phonebooks[index] = node;
    return count;
}

int choosestation::ReloadPhonebook(int index) {
    if (index < 0 || index >= nrPhonebooks || !IsPlainFileName(phonebooks[index]->fileName)) return 0;
    QFile file(FolderPath(phonebooks[index]->fileName));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    QByteArray data = file.readAll();
    const QByteArray plain = DecryptPhonebookData(data);
    return UpdatePhonebook(plain.isEmpty() ? data : plain, index);
}
