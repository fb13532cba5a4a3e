/*
 * Asks the user what to do with one file and carries out the answer. askOptions fills the form and
 * blocks in exec; each button passes its number to handleImport, which sets m_result and ends the
 * dialog with that number as exec's return value. An import runs inside the button's click, so
 * m_converting turns away further choices and a close until it is over. The window's rectangle is
 * read in the constructor, applied on show and stored on close.
 */
#include "importfile.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>

#include "clivelib.h"
#include "importgate.h"
#include "programsettings.h"
#include "programwide.h"
#include "ui_importfile.h"
#include "uihelpers.h"

namespace {

const char* const kGeometryKey = "Geometry/ImportFile";
constexpr int kTopEdge = 20;
constexpr int kSmallestFontPx = 7;

bool isWaveFile(const QFileInfo& file) {
    const QString suffix = file.suffix().toLower();
    return suffix == QLatin1String("wav") || suffix == QLatin1String("bwf");
}

}  // namespace

ImportFile::ImportFile(QWidget* parent) : QDialog(parent), m_ui(new Ui::ImportFile) {
    m_ui->setupUi(this);
    QRect fallback = geometry();
    if (parentWidget() != nullptr) {
        const QRect owner = parentWidget()->window()->geometry();
        fallback.moveTopLeft(QPoint(owner.x() + (owner.width() - fallback.width()) / 2,
                                    owner.y() + (owner.height() - fallback.height()) / 2));
    }
    m_windowRect = ProgramSettings()->value(QLatin1String(kGeometryKey), fallback).toRect();
    // setTop moves the top edge alone, so the window gets lower in height: a stored top of 0 with
    // height 300 becomes top 20 with height 280.
    if (m_windowRect.top() < kTopEdge) m_windowRect.setTop(kTopEdge);
    setSizeGripEnabled(true);
    m_ui->pushButton_FT->hide();
    grabGesture(Qt::TapAndHoldGesture);
}

// Defined here, where Ui::ImportFile is a complete type, as the unique_ptr needs in order to
// delete it.
ImportFile::~ImportFile() = default;

bool ImportFile::isAudioFile(const QString& file) {
    static const QStringList kinds = {QStringLiteral("wav"), QStringLiteral("mus"), QStringLiteral("mp2"),
                                      QStringLiteral("mp3"), QStringLiteral("bwf")};
    return kinds.contains(QFileInfo(file).suffix(), Qt::CaseInsensitive);
}

int ImportFile::askOptions(QString file, QString folder, bool ft) {
    m_file = QFileInfo(file);
    m_result = folder;
    m_ui->labelFilename->setText(m_file.fileName());
    const bool audio = isAudioFile(file);
    setWindowTitle(audio ? tr("Audio file import") : tr("File import"));
    m_ui->progressBar->hide();
    m_ui->pushButton_FT->setVisible(ft);
    m_ui->pushButton_PLAYEDIT->setVisible(audio);
    // A named object, so the gate stays held until exec has returned; a temporary would leave it
    // at once.
    const ImportGate::Hold oneAtATime;
    return exec();
}

void ImportFile::on_pushButton_PLAYEDIT_clicked() {
    handleImport(1);
}
void ImportFile::on_pushButton_FT_clicked() {
    handleImport(2);
}
void ImportFile::on_Cancel_clicked() {
    handleImport(0);
}

void ImportFile::handleImport(int choice) {
    // The conversion lets events run, so a second choice could arrive here while the first is
    // still inside importToRecordings.
    if (m_converting) return;
    if (choice == 1) {
        m_result = importToRecordings();
        // A failed import ends like a cancel: the caller gets 0 and an empty result.
        if (m_result.isEmpty()) {
            reportFailedImport();
            choice = 0;
        }
    } else if (choice == 2) {
        m_result = m_file.absoluteFilePath();
    } else {
        m_result.clear();
    }
    done(choice);
}

// The engine owner answers a failed decode or copy with the source's own path and says why; only
// a WAV or BWF file that lies in the recording folder already comes back as it is. A failure is
// answered with nothing, so that no opener takes the source for an imported recording.
QString ImportFile::importToRecordings() {
    CLiveLib* owner = ControlLiveLib;
    m_failure.clear();
    if (owner == nullptr) return QString();
    m_ui->progressBar->show();
    m_ui->progressBar->reset();
    for (QPushButton* button : {m_ui->pushButton_PLAYEDIT, m_ui->pushButton_FT, m_ui->Cancel})
        button->setEnabled(false);
    const QMetaObject::Connection progress =
        connect(owner, &CLiveLib::convertProgress, m_ui->progressBar, &QProgressBar::setValue);
    m_converting = true;
    const QString source = m_file.absoluteFilePath();
    // This import's own reason: another import's would be another file's.
    QString failure;
    const QString imported = owner->ConvertFile(source, &failure);
    m_converting = false;
    disconnect(progress);
    for (QPushButton* button : {m_ui->pushButton_PLAYEDIT, m_ui->pushButton_FT, m_ui->Cancel})
        button->setEnabled(true);
    m_failure = failure;
    if (imported.isEmpty() || !m_failure.isEmpty() || (imported == source && !isWaveFile(m_file)))
        return QString();
    return imported;
}

void ImportFile::reportFailedImport() {
    QString text = tr("The file could not be imported:") + QLatin1Char('\n') + m_file.fileName();
    if (!m_failure.isEmpty()) text += QStringLiteral("\n\n") + m_failure;
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    // Plain text, so that a file name holding markup characters is shown as it is.
    box.setTextFormat(Qt::PlainText);
    CenterBox(&box);
    box.exec();
}

// Shrinks the font in proportion to the missing width, in 256ths. A text 300 wide in a label of
// 200 gives a ratio of 170; a 15 pixel font then has the product 2550 and becomes 9 pixels. Below
// kSmallestFontPx it shrinks no further.
void ImportFile::AutoSizeFont(QLabel* label) {
    if (label == nullptr || label->text().isEmpty() || label->isHidden()) return;
    // An earlier shrink is taken back first, or the text would be measured in the reduced font.
    if (!label->styleSheet().isEmpty()) label->setStyleSheet(QString());
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
    if (textWidth <= label->width()) return;
    const int ratio = label->width() * 256 / textWidth;
    // A font given in points reports no pixel size; what it renders at is what shrinks.
    const int pixels = QFontInfo(label->font()).pixelSize();
    const int product = pixels * ratio;
    const int size = product < kSmallestFontPx * 256 ? kSmallestFontPx : product / 256;
    if (size < pixels) label->setStyleSheet(QStringLiteral("QLabel{font: normal %1px; } ").arg(size));
}

void ImportFile::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AdjustWindowPosition(this, &m_windowRect);
    // The layout is brought up to date first, so that the label has its final width when the text
    // is measured against it.
    if (layout() != nullptr) layout()->activate();
    AutoSizeFont(m_ui->labelFilename);
}

// Only the close button stores the rectangle; a conversion under way is never cut short by it.
void ImportFile::closeEvent(QCloseEvent* event) {
    if (m_converting) {
        event->ignore();
        return;
    }
    ProgramSettings()->setValue(QLatin1String(kGeometryKey), getWindowPosition(this));
    QDialog::closeEvent(event);
}
