// The editor's file list model: the sound files and play lists of one folder. Names are edited
// without their extension, which a rename keeps; a name shows whole in its tool tip; files with a
// companion video show a video icon; dates are written as the language of the windows writes them.
#pragma once

#include <QFileSystemModel>
#include <QIcon>
#include <functional>

class fileview : public QFileSystemModel {
    Q_OBJECT
public:
    explicit fileview(QObject* parent = nullptr);

    // The columns of a folder listing: name, size, type, date modified.
    static constexpr int kDateColumn = 3;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A rename in place: the typed name plus the file's old suffix. The file is renamed only
    // to a name that is free (an existing file is never replaced) and never while `locked`
    // says it is in use; a refusal or failure is announced by renameFailed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // After a language change: the header texts ("Name", "Date Modified") and the type texts
    // are Qt's own and are fetched anew, the dates written in the new language's way; the
    // views are told to redraw them.
    void retranslate();

    // Whether a file may not be renamed now (the file being recorded).
    std::function<bool(const QString& path)> locked;

    // Renames `from` to `to` unless `locked` says it is in use, the new name holds a "/" or a
    // file of that name exists (an existing file is never replaced, not even one that appears
    // meanwhile). Empty on success, else the reason.
    static QString renameFile(const QString& from, const QString& to,
                              const std::function<bool(const QString&)>& locked);

signals:
    void renameFailed(QString oldPath, QString newPath, QString reason);

private:
    static bool renameNoReplace(const QString& from, const QString& to, QString* error);

    QIcon m_videoIcon;
};
