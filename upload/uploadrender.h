// Renders a file or a play list into the one file an upload sends: AAC-LC, MP2 (optionally as a
// broadcast wave file) or WAVE, written block by block into a private temporary folder. The
// caller drives the loop so that it can paint progress and stop between blocks. Used by the
// FTP/SFTP dialog and meant for the other upload dialogs too.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "LiveLib.h"
#include "statustext.h"

class QTemporaryDir;
class filepublish;

class UploadRender {
public:
    enum Result {
        kOk = 0,
        kNothing = -1,       // no file, or nothing to render in it
        kNoEncoder = -2,     // the codec has no encoder in this build (AAC-HE)
        kCodecBusy = -3,     // MP2: the live stream holds the Layer II encoder
        kNoRate = -4,        // the first file has no valid sample rate
        kCreateFailed = -5,  // the output file cannot be created
        kWriteFailed = -6,   // writing the output failed
        kUnreadable = -7,    // an audio file cannot be read
        kFormat = -8,        // rates or channels the codec cannot take
    };

    struct Settings {
        int codec = 10;  // 3 AAC-HE, 25 AAC-LC, 0 MP2, 10 WAVE
        int bitrate = 64000;
        bool bwf = false;  // MP2 only: broadcast wave header
        QString reporter;
        QString description;
        QString country;
        QString organisation;
    };

    UploadRender();
    // Removes the output file and its folder.
    ~UploadRender();
    UploadRender(const UploadRender&) = delete;
    UploadRender& operator=(const UploadRender&) = delete;

    // Builds the job over the records (not owned; they must stay until the end) and creates
    // the output file "<baseName><extension>" with its header.
    int Begin(FileToPublish* files, int count, const Settings& settings, const QString& baseName);
    // Writes the next block: 1 while more follow, 0 at the end, a Result below 0 on failure.
    int Next();
    // Closes the output after the last block; kOk or the reason it is not usable.
    int Finish();
    // Deletes the output and the temporary folder.
    void Discard();

    // Frames of the whole job and frames rendered so far: progress over the whole play list.
    qint64 Total() const { return total_; }
    qint64 Done() const { return done_; }
    const QString& UploadName() const { return uploadName_; }
    const QString& OutputPath() const { return outputPath_; }

    // The status text of a failure.
    static QString ResultText(int result);
    // The status line for `result` returned by Begin, Next or Finish: its text and, when the file
    // could not be made or written, the reason in words (a full disk, a name longer than the
    // system takes with both lengths); made again in the language shown.
    StatusText FailureStatus(int result) const;
    // `text`, and below it the words for the errno `error` that the system gave for `path` (no
    // second line without one).
    static QString WithReason(const QString& text, int error, const QString& path);
    // The errno of the last file that could not be made or written (0: none), and its path.
    int Error() const { return error_; }
    const QString& FailedPath() const { return failedPath_; }

    // Where the private folders are made; tests replace it. Null: the system's temporary folder.
    static std::function<QString()> folderHook;
    // The records of what an upload sends: one for an audio file, one per item of a ".lpl" play
    // list (any letter case). Null with count 0 for a list without items. Free the records
    // with playlist::FreeItems.
    static FileToPublish* LoadRecords(const QString& path, int* count);
    // Clears a header-check job over the records: lengths, rates and channel counts are
    // filled in; returns the job's channel count (0 without records). `length`, when given,
    // receives the frames the whole job would render.
    static int CheckHeaders(FileToPublish* files, int count, qint64* length = nullptr);

private:
    int Refusal(const initpublish& job) const;
    int MakeOutput(const QString& name);
    int Failed(int result, int error, const QString& path);
    void EndJob();

    initpublish job_;
    QByteArray originator_, description_, country_, organisation_;
    std::unique_ptr<QTemporaryDir> folder_;
    int output_ = -1;
    filepublish* render_ = nullptr;
    QString uploadName_;
    QString outputPath_;
    qint64 total_ = 0;
    qint64 done_ = 0;
    bool failed_ = false;
    int error_ = 0;
    QString failedPath_;
};
