// A private folder the program writes in beside a user's file before one of its files takes that
// file's place: for a writer that makes files of its own by path (Qt's settings writer makes a
// temporary file and a lock beside the file it is given). It lies on the user's file's disk, so
// that a full disk elsewhere (the temporary folder's) never refuses the save, and a file put in
// place is renamed, never copied. The folder is hidden, named like a StagingFile, and reached
// through a short path of its own however long the user's path is.
#pragma once

#include <QString>

class StagingFolder {
public:
    StagingFolder() = default;
    // Removes the folder with everything in it.
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Makes the folder, readable by the user only, in the folder of `target`: 0, or the errno.
    int create(const QString& target);
    // The path of `name` in the folder, short whatever the target's path is.
    QString filePath(const QString& name) const;
    // Puts the folder's file `name` in the target's place in one step, with the mode of the file
    // it replaces (a new one keeps its own), once its data and then the rename are on the disk.
    // 0, or the errno; the target is then as it was.
    int replaceTarget(const QString& name);

private:
    void remove();

    QString m_target;
    QString m_name;     // the folder's name beside the target
    int m_parent = -1;  // the target's folder, opened only as a place to work from
    int m_folder = -1;  // the folder itself
};
