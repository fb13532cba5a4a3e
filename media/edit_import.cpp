// The editor's Import: a file picked from the music folder is imported into the recordings and
// becomes the editor's file.
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include "control/xplatform.h"
#include "edit.h"
#include "importfile.h"
#include "programsettings.h"

void Edit::on_AddAction() {
    const ProgramSettings settings;
    const QString musicKey = QStringLiteral("Options/MusicDir");
    const QString music =
        settings->value(musicKey, platform.WritableLocation(LocationKind::Music, QString())).toString();
    QFileDialog picker(
        this, tr("Import file"), music,
        tr("All supported files (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Audio files (*.wav *.mp2 "
           "*.mp3 *.mus *.bwf);;Playlist (*.lpl)"));
    picker.setFileMode(QFileDialog::ExistingFile);
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty()) return;
    const QString file = picker.selectedFiles().constFirst();
    // The folder the file was picked in: a typed path may lie outside the folder the dialog shows.
    settings->setValue(musicKey, QFileInfo(file).absolutePath());
    const bool ft = settings->value(QStringLiteral("Options/FT"), false).toBool();

    // The editor may go while the question is open; the dialog goes with it then.
    QPointer<ImportFile> dialog = new ImportFile(this);
    const int choice = dialog->askOptions(file, m_currentFolder, ft);
    if (dialog.isNull()) return;
    const QString imported = dialog->result();
    delete dialog;
    if (choice == 1 && !imported.isEmpty()) emit NewPlayFile(imported);
}
