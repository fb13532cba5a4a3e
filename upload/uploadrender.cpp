/*
 * Renders one sound file or a play list into a single encoded file in a private temporary folder.
 * LoadRecords makes the array of records, Begin sets up the filepublish job and writes the header,
 * repeated calls of Next append the blocks, and Finish closes the file. The job only points at the
 * records and the texts, so both must stay unchanged until it ends. Failures travel as result
 * codes, with the errno and path kept beside them for FailureStatus. The finished file stays on
 * disk until Discard, which a new Begin and the destructor also call.
 */
#include "uploadrender.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "filepublish.h"
#include "pathaccess.h"
#include "playlist.h"
#include "publish.h"

// When set, its result replaces the system's temporary directory as the base. It must name an
// existing folder, since parents are not created; otherwise Begin ends with kCreateFailed.
std::function<QString()> UploadRender::folderHook;

namespace {

// 0 when all `size` bytes went to `fd`; otherwise the errno of the write that failed.
int WriteAll(int fd, const char* data, qint64 size) {
    // One write may take only part of the data: if 4096 of 10000 bytes are taken, the next round
    // starts 4096 bytes further on with 5904 left.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        // A signal came before any byte was written, so the same piece is tried again.
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno and could repeat forever, so it is reported as a full disk.
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        data += n;
        size -= n;
    }
    return 0;
}

// Why no private folder could be made in `base`: QTemporaryDir keeps only the system's message,
// so the system is asked once more, and the folder made for the question removed again.
int FolderRefusal(const QString& base) {
    // mkdtemp replaces the X characters in this buffer, so afterwards it holds the name that rmdir
    // needs.
    QByteArray probe = QFile::encodeName(base + QStringLiteral("/.vesk-XXXXXX"));
    if (::mkdtemp(probe.data()) == nullptr) return errno;
    ::rmdir(probe.constData());
    // The second attempt succeeded, so the first reason is lost. The code must still not be 0,
    // because WithReason takes 0 as no reason to show.
    return EIO;
}

}  // namespace

UploadRender::UploadRender() {
    memset(&job_, 0, sizeof job_);
}

UploadRender::~UploadRender() {
    Discard();
}

// The array belongs to the caller. A play list that fails to load or is empty gives nullptr and a
// count of 0.
FileToPublish* UploadRender::LoadRecords(const QString& path, int* count) {
    *count = 0;
    if (path.endsWith(QLatin1String(".lpl"), Qt::CaseInsensitive)) {
        playlist list;
        const int n = list.LoadFile(path, false);
        if (n <= 0) return nullptr;
        *count = n;
        return playlist::CopyItems(list.Items(), n);
    }
    // Zeroed memory leaves sampleRate at 0, which is how Begin knows that the headers have not
    // been read.
    auto* record = static_cast<FileToPublish*>(calloc(1, sizeof(FileToPublish)));
    playlist::SetPath(record, path);
    *count = 1;
    return record;
}

int UploadRender::CheckHeaders(FileToPublish* files, int count, qint64* length) {
    if (length) *length = 0;
    if (!files || count <= 0) return 0;
    // Creating and ending the job does the check, and its results are read from check afterwards.
    // Begin also relies on this run to fill the sample rate in the records.
    initpublish check = filepublish::HeaderCheck(files, count);
    { filepublish job(&check); }
    if (length) *length = check.length > 0 ? check.length : 0;
    return check.channels;
}

// Error code 0 gets here when the job reported no error but has no length, so it means there is
// nothing to render.
int UploadRender::Refusal(const initpublish& job) const {
    switch (job.errorCode) {
        case publish::kErrCodec:
            return kNoEncoder;
        case publish::kErrCodecBusy:
            return kCodecBusy;
        case publish::kErrFormat:
            return kFormat;
        case 0:
            return kNothing;
        default:
            return kUnreadable;
    }
}

// baseName comes without an extension, which the encoder supplies. After kOk the output is open
// and holds the header, if the format has one.
int UploadRender::Begin(FileToPublish* files, int count, const Settings& settings, const QString& baseName) {
    Discard();
    error_ = 0;
    failedPath_.clear();
    if (!files || count <= 0 || baseName.isEmpty()) return kNothing;
    if (files[0].sampleRate <= 0) CheckHeaders(files, count);
    // Still no rate after the check: if samples and channels are 0 too, the header could not be
    // read. If it gave, say, 2 channels but no rate, the answer is kNoRate.
    if (files[0].sampleRate <= 0)
        return files[0].sampleCount == 0 && files[0].channels == 0 ? kUnreadable : kNoRate;

    // The job points at these texts until it ends.
    originator_ = settings.reporter.toUtf8();
    description_ = settings.description.toUtf8();
    country_ = settings.country.toUtf8();
    organisation_ = settings.organisation.toUtf8();
    memset(&job_, 0, sizeof job_);
    job_.originator = originator_.constData();
    job_.description = description_.constData();
    job_.countryCode = country_.constData();
    job_.organisationCode = organisation_.constData();
    // The clock is read once, so time and date belong together even at midnight. Each part must
    // fit a byte, hence the year counts from 2000: 2031 is stored as 31.
    const QDateTime now = QDateTime::currentDateTime();
    job_.originationTime[0] = uint8_t(now.time().hour());
    job_.originationTime[1] = uint8_t(now.time().minute());
    job_.originationTime[2] = uint8_t(now.time().second());
    job_.originationTime[3] = uint8_t(now.date().year() - 2000);
    job_.originationTime[4] = uint8_t(now.date().month());
    job_.originationTime[5] = uint8_t(now.date().day());
    job_.codec = settings.codec;
    job_.outputRate = 48000;
    job_.inputRate = files[0].sampleRate;
    job_.bitrate = settings.bitrate;
    // The bwf setting counts for MP2 alone; with another codec it is ignored.
    job_.outputKind = settings.codec == publish::kCodecMp2 && settings.bwf ? 1 : 0;
    job_.startItem = -1;
    job_.startPosition = -1;
    job_.fileCount = count;
    job_.files = files;

    render_ = new filepublish(&job_);
    int headerLength = 0;
    char extension[8] = {0};
    const unsigned char* header = render_->GetHeaderForFiles(&headerLength, extension, false);
    // A missing header is no failure by itself; it is one only together with an error code.
    if (job_.length <= 0 || (!header && job_.errorCode != 0)) {
        const int why = Refusal(job_);
        EndJob();
        return why;
    }
    total_ = job_.length;
    done_ = 0;

    const int made = MakeOutput(baseName + QString::fromLatin1(extension));
    if (made != kOk) return made;
    if (header && headerLength > 0) {
        const int code = WriteAll(output_, reinterpret_cast<const char*>(header), headerLength);
        if (code != 0) return Failed(kWriteFailed, code, outputPath_);
    }
    return kOk;
}

// The private folder and in it the output file under the name it is sent by; a name the system
// refuses (longer than its 255 bytes) is refused here, before anything is rendered.
int UploadRender::MakeOutput(const QString& name) {
    const QString base = folderHook ? folderHook() : QDir::tempPath();
    folder_ = folderHook ? std::make_unique<QTemporaryDir>(base + QStringLiteral("/upload-XXXXXX"))
                         : std::make_unique<QTemporaryDir>();
    // If this fails, outputPath_ is still empty from Discard, so a later cleanup has no file to
    // remove.
    if (!folder_->isValid()) return Failed(kCreateFailed, FolderRefusal(base), base);
    uploadName_ = name;
    outputPath_ = folder_->path() + '/' + uploadName_;
    // O_EXCL refuses a name that already exists, mode 0600 keeps other users out, and O_CLOEXEC
    // keeps the descriptor from programs started meanwhile.
    output_ =
        ::open(QFile::encodeName(outputPath_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (output_ < 0) return Failed(kCreateFailed, errno, outputPath_);
    return kOk;
}

// Hands the result back so callers can return it directly. With the job ended, Next and Finish
// answer kNothing; an output already open is closed by Discard.
int UploadRender::Failed(int result, int error, const QString& path) {
    error_ = error;
    failedPath_ = path;
    EndJob();
    return result;
}

// Returns 1 after a block, 0 when no more come, otherwise a failure code. After a failed write
// further calls give kNothing, while Finish still reports kWriteFailed.
int UploadRender::Next() {
    if (!render_ || failed_) return kNothing;
    WavBuf* block = render_->GetDataForFiles(0);
    if (!block) return 0;
    // Encoded outputs carry their byte count in the frame field.
    const qint64 n = block->frameCount;
    // A count of 1152 here means 1152 bytes, not frames. An empty block writes nothing but does
    // not end the render.
    const int code = n > 0 ? WriteAll(output_, reinterpret_cast<const char*>(block->samples), n) : 0;
    if (code != 0) {
        failed_ = true;
        error_ = code;
        failedPath_ = outputPath_;
        return kWriteFailed;
    }
    if (const initpublish* status = render_->GetStatus()) done_ = status->position;
    return 1;
}

// The job's own failure has to be asked for before EndJob deletes it. The file is closed in any
// case, but an error from closing does not replace an earlier one. A second call returns kNothing.
int UploadRender::Finish() {
    if (!render_) return kNothing;
    int rc = failed_ ? kWriteFailed : kOk;
    // The live stream may take the Layer II encoder while the render runs.
    if (rc == kOk && render_->Job() && render_->Job()->Failed()) rc = kCodecBusy;
    // Some file systems tell of a write that could not be stored only when the file is closed.
    if (::close(output_) != 0 && rc == kOk) {
        rc = kWriteFailed;
        error_ = errno;
        failedPath_ = outputPath_;
    }
    output_ = -1;
    EndJob();
    done_ = total_;
    return rc;
}

// Can be called repeatedly, as deleting a null pointer does nothing. Call it before the records or
// texts are released.
void UploadRender::EndJob() {
    delete render_;
    render_ = nullptr;
}

// May run at any stage and more than once. error_ and failedPath_ are left alone, so FailureStatus
// can still explain the failure after the cleanup.
void UploadRender::Discard() {
    EndJob();
    if (output_ >= 0) ::close(output_);
    output_ = -1;
    // The file goes before its folder, which the QTemporaryDir deletes when reset.
    if (!outputPath_.isEmpty()) QFile::remove(outputPath_);
    folder_.reset();
    outputPath_.clear();
    failed_ = false;
}

QString UploadRender::ResultText(int result) {
    switch (result) {
        case kOk:
            return QString();
        case kNothing:
            return QCoreApplication::translate("Upload", "Nothing to render");
        case kNoEncoder:
            return QCoreApplication::translate("Upload", "No encoder for this codec in this program");
        case kCodecBusy:
            return QCoreApplication::translate("Upload", "MP2 is in use by the live stream");
        case kNoRate:
            return QCoreApplication::translate("Upload", "No valid sample rate");
        case kCreateFailed:
            return QCoreApplication::translate("Upload", "Can not create the file to transfer");
        case kWriteFailed:
            return QCoreApplication::translate("Upload", "Can not write the file to transfer");
        case kUnreadable:
            return QCoreApplication::translate("Upload", "Can not read the audio file");
        default:
            return QCoreApplication::translate("Upload", "Codec can not take this audio");
    }
}

QString UploadRender::WithReason(const QString& text, int error, const QString& path) {
    return error == 0 ? text : text + QLatin1Char('\n') + PathAccess::writeReason(error, path);
}

// The lambda holds copies, so it works after this object has changed or gone, and it translates
// anew at each call. Only the two file failures carry an errno; kNoRate, for example, gives its
// text alone.
StatusText UploadRender::FailureStatus(int result) const {
    const bool file = result == kCreateFailed || result == kWriteFailed;
    return [result, error = file ? error_ : 0, path = failedPath_] {
        return WithReason(ResultText(result), error, path);
    };
}
