// The live screen's play file and recording set-up: restored from the settings store, changed
// from the screen, the player, the editor or the naming dialog, and labelled on the buttons.
#include <QDir>
#include <QFileInfo>
#include <QJsonValue>
#include <cerrno>

#include "clivelib.h"
#include "livebase.h"
#include "livestore.h"
#include "pathaccess.h"
#include "playlist.h"

namespace {

const char kPlayKey[] = "Files/Play";
const char kRecordKey[] = "Files/Record";
const char kRecordFormatKey[] = "Files/RecordFormat";
const char kRecordNrKey[] = "Files/RecordNr";
const char kDefaultRecordName[] = "Recording";
const char kDefaultFormat[] = "%b_%n";
// What the player and the editor are told when the play file is gone.
const char kMissingPlayFile[] = "nonextistentfile.wav";

}  // namespace

QString LiveBase::PlayLabelText() const {
    return ControlLiveLib->playFile.isEmpty() ? QString() : ControlLiveLib->GetPlayName();
}

// Through the owner's own set-up, which stops the player and frees the list under its lock:
// nothing here frees what the audio thread may still read.
void LiveBase::ClearPlayFile() {
    CLiveLib* owner = ControlLiveLib;
    owner->playFile.clear();
    owner->SetPlayFile(QString());
    UpdatePlayFileName(tr("Play from... press me"));
    StoreValue(kPlayKey, QString());
    emit UpdateUploadFile(QString());
}

void LiveBase::SetDefaultRecordingFolder(QString folder) {
    if (folder == recordingFolder) return;
    const QString previous = recordingFolder;
    recordingFolder = folder;
    if (!folder.isEmpty() && !QFileInfo::exists(folder)) QDir().mkpath(folder);
    CLiveLib* owner = ControlLiveLib;
    if (owner->recordName.isEmpty() || previous.isEmpty()) return;
    const QString name = StoredValue(kRecordKey, QLatin1String(kDefaultRecordName)).toString();
    if (owner->SetRecordFile(folder, name, -1, recordFormat) != 0) return;
    UpdateRecFileName(owner->GetRecordName());
    StoreValue(kRecordNrKey, owner->recordFileNumber);
}

void LiveBase::UpdatePlayRecFile() {
    if (recordingFolder.isEmpty()) return;
    CLiveLib* owner = ControlLiveLib;
    const QString play = StoredValue(kPlayKey, QString()).toString();
    int number = StoredValue(kRecordNrKey, -1).toInt();
    if (play.isEmpty()) {
        number = -1;
    } else if (owner->playing) {
        // A station chosen while a clip plays: the clip plays on, and the play file stays the one
        // it plays (setting it up again would stop it with Play still lit).
        UpdatePlayFileName(PlayLabelText());
    } else if (QFileInfo::exists(play) && owner->SetPlayFile(play) == 0) {
        UpdatePlayFileName(PlayLabelText());
    } else {
        ClearPlayFile();
        number = -1;
    }
    redrawPlay();
    QString name = StoredValue(kRecordKey, QLatin1String(kDefaultRecordName)).toString();
    if (name.isEmpty()) name = QLatin1String(kDefaultRecordName);
    recordFormat = StoredValue(kRecordFormatKey, recordFormat).toString();
    if (recordFormat.isEmpty()) recordFormat = QLatin1String(kDefaultFormat);
    if (owner->SetRecordFile(recordingFolder, name, number, recordFormat) != 0) return;
    UpdateRecFileName(owner->GetRecordName());
    StoreValue(kRecordNrKey, owner->recordFileNumber);
    redrawRecord();
}

void LiveBase::NewRecordName(QString name, QString format) {
    CLiveLib* owner = ControlLiveLib;
    if (name.isEmpty()) return;
    if (name == owner->recordName && recordingFolder == owner->recordFolder &&
        format == owner->recordTemplate)
        return;
    if (owner->SetRecordFile(recordingFolder, name, -1, format) != 0) return;
    UpdateRecFileName(owner->GetRecordName());
    recordFormat = format;
    StoreValue(kRecordFormatKey, format);
    StoreValue(kRecordKey, name);
    StoreValue(kRecordNrKey, owner->recordFileNumber);
    NewPlayName(QString());
}

void LiveBase::PlayListFileNrUpdated(int) {
    UpdatePlayFileName(PlayLabelText());
    StoreValue(kPlayKey, ControlLiveLib->playFile);
    redrawPlay();
    emit UpdateUploadFile(ControlLiveLib->playFile);
}

void LiveBase::RecordFileIncremented(int number) {
    UpdateRecFileName(ControlLiveLib->GetRecordName());
    StoreValue(kRecordNrKey, number);
    const QString label = PlayLabelText();
    if (label.isEmpty()) return;
    UpdatePlayFileName(label);
    redrawPlay();
    StoreValue(kPlayKey, ControlLiveLib->playFile);
}

void LiveBase::ShowPlayFailure(const QString& file, int result) {
    const QString lower = file.toLower();
    if (lower.endsWith(QLatin1String(".lpl")))
        ShowBox(QMessageBox::Critical, tr("Can not load playlist"), PlayFailure(file, result));
    else if (lower.endsWith(QLatin1String(".wav")) || lower.endsWith(QLatin1String(".bwf")))
        ShowBox(QMessageBox::Critical, tr("Can not load file"), PlayFailure(file, result));
}

// A path the system refuses (too long, a name too long, missing, not allowed) is told with the
// system's reason; only a file that opens is judged by what the reader found in it.
QString LiveBase::PlayFailure(const QString& file, int result) const {
    const QString refusal = PathAccess::readRefusal(file);
    QString reason;
    if (!refusal.isEmpty())
        reason = refusal;
    else if (result == 2)
        reason = tr("Unsupported sample-rate.");
    else if (result == 3)
        reason = tr("Only 16, 24 or 32-bit files allowed.");
    else if (result < 6)
        reason = tr("File error %1").arg(result);
    else
        reason = tr("Unsupported data Format %1").arg(result);
    return file.toLower().endsWith(QLatin1String(".lpl")) ? PlayListFailure(file, reason) : reason;
}

// A list that is missing may have been moved with its files; one that is there is told by its
// first file the system refuses (a long name by its start and end, which fit the box's line),
// else by what the reader found.
QString LiveBase::PlayListFailure(const QString& list, const QString& reason) const {
    const int code = PathAccess::openError(list);
    if (code == ENOENT) return tr("Maybe a referred file doesn't exist?");
    if (code != 0) return PathAccess::reason(code, list);
    for (const QString& item : playlist::FileNames(list)) {
        const QString refusal = PathAccess::readRefusal(item);
        if (!refusal.isEmpty())
            return tr("The play list names a file that cannot be opened:\n%1\n%2")
                .arg(PathAccess::shownName(QFileInfo(item).fileName()), refusal);
    }
    return tr("At least one file has %1").arg(reason);
}

void LiveBase::NewPlayName(QString file) {
    CLiveLib* owner = ControlLiveLib;
    const int r = owner->SetPlayFile(file);
    if (r == 0) {
        UpdatePlayFileName(PlayLabelText());
        StoreValue(kPlayKey, owner->playFile);
        emit UpdateUploadFile(owner->playFile);
    } else {
        ShowPlayFailure(file, r);
        emit owner->NewPlayFileEditor(QLatin1String(kMissingPlayFile), 0);
        ClearPlayFile();
    }
    emit ActivateMainWindow();
    redrawPlay();
    CheckDisplayIndicators();
}

void LiveBase::updateWithJSON(QJsonObject config) {
    const QJsonValue v = config.value(QLatin1String("opt_rec_name"));
    NewRecordName(v.isString() ? v.toString() : QString(), recordFormat);
}
