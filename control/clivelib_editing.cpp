// What the editor asks of the engine owner before it changes a file.
#include "clivelib.h"
#include "recordfile.h"

QStringList CLiveLib::RecordingFiles() {
    QStringList files;
    if (!recording) return files;
    // The record tick moves a recording on to its next file under this lock.
    QMutexLocker lock(&recordMutex);
    for (recordfile* writer : {recorder, returnRecorder}) {
        if (writer == nullptr) continue;
        files << writer->FullFileName() << writer->FileNames();
    }
    files.removeAll(QString());
    files.removeDuplicates();
    return files;
}
