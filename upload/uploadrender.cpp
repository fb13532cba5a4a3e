#include "uploadrender.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <cstring>

#include "filepublish.h"
#include "playlist.h"
#include "publish.h"

UploadRender::UploadRender() {
    memset(&job_, 0, sizeof job_);
}

UploadRender::~UploadRender() {
    Discard();
}

FileToPublish* UploadRender::LoadRecords(const QString& path, int* count) {
    *count = 0;
    if (path.endsWith(QLatin1String(".lpl"), Qt::CaseInsensitive)) {
        playlist list;
        const int n = list.LoadFile(path, false);
        if (n <= 0) return nullptr;
        *count = n;
        return playlist::CopyItems(list.Items(), n);
    }
    auto* record = static_cast<FileToPublish*>(calloc(1, sizeof(FileToPublish)));
    playlist::SetPath(record, path);
    *count = 1;
    return record;
}

int UploadRender::CheckHeaders(FileToPublish* files, int count, qint64* length) {
    if (length) *length = 0;
    if (!files || count <= 0) return 0;
    initpublish check = filepublish::HeaderCheck(files, count);
    { filepublish job(&check); }
    if (length) *length = check.length > 0 ? check.length : 0;
    return check.channels;
}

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

int UploadRender::Begin(FileToPublish* files, int count, const Settings& settings, const QString& baseName) {
    Discard();
    if (!files || count <= 0 || baseName.isEmpty()) return kNothing;
    if (files[0].sampleRate <= 0) CheckHeaders(files, count);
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
    job_.outputKind = settings.codec == publish::kCodecMp2 && settings.bwf ? 1 : 0;
    job_.startItem = -1;
    job_.startPosition = -1;
    job_.fileCount = count;
    job_.files = files;

    render_ = new filepublish(&job_);
    int headerLength = 0;
    char extension[8] = {0};
    const unsigned char* header = render_->GetHeaderForFiles(&headerLength, extension, false);
    if (job_.length <= 0 || (!header && job_.errorCode != 0)) {
        const int why = Refusal(job_);
        EndJob();
        return why;
    }
    total_ = job_.length;
    done_ = 0;

    folder_ = std::make_unique<QTemporaryDir>();
    if (!folder_->isValid()) {
        EndJob();
        return kCreateFailed;
    }
    uploadName_ = baseName + QString::fromLatin1(extension);
    outputPath_ = folder_->path() + '/' + uploadName_;
    output_.setFileName(outputPath_);
    if (!output_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        EndJob();
        return kCreateFailed;
    }
    if (header && headerLength > 0 &&
        output_.write(reinterpret_cast<const char*>(header), headerLength) != headerLength) {
        EndJob();
        return kWriteFailed;
    }
    return kOk;
}

int UploadRender::Next() {
    if (!render_ || failed_) return kNothing;
    WavBuf* block = render_->GetDataForFiles(0);
    if (!block) return 0;
    // Encoded outputs carry their byte count in the frame field.
    const qint64 n = block->frameCount;
    if (n > 0 && output_.write(reinterpret_cast<const char*>(block->samples), n) != n) {
        failed_ = true;
        return kWriteFailed;
    }
    if (const initpublish* status = render_->GetStatus()) done_ = status->position;
    return 1;
}

int UploadRender::Finish() {
    if (!render_) return kNothing;
    int rc = failed_ ? kWriteFailed : kOk;
    // The live stream may take the Layer II encoder while the render runs.
    if (rc == kOk && render_->Job() && render_->Job()->Failed()) rc = kCodecBusy;
    if (rc == kOk && !output_.flush()) rc = kWriteFailed;
    output_.close();
    EndJob();
    done_ = total_;
    return rc;
}

void UploadRender::EndJob() {
    delete render_;
    render_ = nullptr;
}

void UploadRender::Discard() {
    EndJob();
    if (output_.isOpen()) output_.close();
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
