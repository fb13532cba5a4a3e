#include "about.h"

#include <QKeyEvent>
#include <QOperatingSystemVersion>
#include <QShowEvent>
#include <QSysInfo>

#include "programwide.h"
#include "ui_about.h"

int about::makerClicks = 0;

namespace {
const char kBuildNumber[] = "5030";
}

about::about(QWidget* parent) : QDialog(parent), ui(new Ui_about) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    retranslate();
}

about::~about() {
    delete ui;
}

void about::retranslate() {
    ui->retranslateUi(this);
    if (build)
        ui->VersionNr->setText(tr("VESK Kordanel Build %1").arg(QLatin1String(kBuildNumber)));
    else
        ui->VersionNr->setText(tr("VESK Kordanel V %1").arg(QLatin1String(version)));
    ui->Notice->setText(tr("&copy; Quarnell &middot; built with Qt %1").arg(QLatin1String(QT_VERSION_STR)));
    if (isVisible()) AdjustForShow();
}

void about::on_VeskLogo_clicked() {
    build = !build;
    retranslate();
}

// Qt knows version numbers only for the systems it names (Windows, macOS, ...); on Linux they
// are -1, so there the distribution and the kernel stand in: "OS debian 12, linux 6.1.0-18-amd64".
QString about::SystemText() {
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    if (os.majorVersion() >= 0)
        return QStringLiteral("OS %1.%2.%3")
            .arg(os.majorVersion())
            .arg(os.minorVersion())
            .arg(os.microVersion());
    return QStringLiteral("OS %1 %2, %3 %4")
        .arg(QSysInfo::productType(), QSysInfo::productVersion(), QSysInfo::kernelType(),
             QSysInfo::kernelVersion());
}

void about::on_QRNLogo_clicked() {
    const QString osText = SystemText();
    if (++makerClicks % 5 != 0) return;
    // The toolkit named is the one the program was built with, not a fixed version text.
    ui->Notice->setText(QStringLiteral("%1 Dpi/%2 Dpi - Qt %3-%4r %5")
                            .arg(physicalDpiX())
                            .arg(logicalDpiX())
                            .arg(QLatin1String(QT_VERSION_STR))
                            .arg(64)
                            .arg(osText));
    FitNotice();
}

// The system line is longer than the notice's one line: it wraps and the label grows towards
// the card's bottom edge, so nothing of it is cut.
void about::FitNotice() {
    QLabel* label = ui->Notice;
    label->setWordWrap(true);
    const int needed = label->heightForWidth(label->width());
    const int room = height() - label->y();
    if (needed > label->height()) label->resize(label->width(), qMin(needed, room));
}

void about::on_Close_clicked() {
    if (build) {
        build = false;
        retranslate();
    }
    emit SwitchToLive();
}

void about::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

void about::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
}

void about::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AdjustForShow();
}

void about::AdjustForShow() {
    ui->VeskLogo->setStyleSheet(
        QStringLiteral("QPushButton{ border-image: url(product:ButtonAbout); min-width: 6em; "
                       "min-height: 8em; background-color:transparent; }"));
    FitVersionText();
}

// Shrinks the version text's font until the text fits its label. A font given in points is
// measured in pixels at the label's logical resolution, so both kinds of font are fitted.
void about::FitVersionText() {
    QLabel* label = ui->VersionNr;
    const QFont font = label->font();
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    if (textWidth <= label->width() || textWidth <= 0) return;
    int pixels = font.pixelSize();
    if (pixels <= 0) pixels = qRound(font.pointSizeF() * label->logicalDpiY() / 72.0);
    const int ratio = (label->width() * 256) / textWidth;
    const int fitted = ((ratio * pixels) >> 8) - 1;
    if (pixels > fitted && fitted > 0)
        label->setStyleSheet(QStringLiteral("font: %1px; min-height: 1.0em;").arg(fitted));
}
