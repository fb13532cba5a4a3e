// Asks what to do with an audio file brought into the program: import it into the recording
// folder (MPEG audio is decoded, a PCM WAV or BWF file copied, by the engine owner while a
// progress bar runs), take it as it is for FT, or nothing. The opener creates the dialog, runs
// `askOptions` and deletes it.
#pragma once

#include <QDialog>
#include <QFileInfo>
#include <QRect>
#include <QString>
#include <memory>

class QLabel;
namespace Ui {
class ImportFile;
}

class ImportFile : public QDialog {
    Q_OBJECT
public:
    explicit ImportFile(QWidget* parent);
    ~ImportFile() override;

    // Runs the dialog modally: 0 nothing done, 1 imported into the recordings, 2 taken for FT.
    int askOptions(QString file, QString folder, bool ft);
    void handleImport(int choice);
    // The imported file (choice 1), the file itself (choice 2) or nothing; read after askOptions.
    QString result() const { return m_result; }
    static void AutoSizeFont(QLabel* label);
    static bool isAudioFile(const QString& file);
    Ui::ImportFile* form() const { return m_ui.get(); }

public slots:
    void on_pushButton_PLAYEDIT_clicked();
    void on_pushButton_FT_clicked();
    void on_Cancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString importToRecordings();
    void reportFailedImport();

    std::unique_ptr<Ui::ImportFile> m_ui;
    QRect m_windowRect;
    QFileInfo m_file;
    QString m_result;
    // Why the last import brought nothing in, as the engine owner tells it.
    QString m_failure;
    bool m_converting = false;
};
