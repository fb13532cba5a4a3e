/*
 * Decides whether a station may be opened, from a remembered code or one typed into a modal
 * dialog. checkPinCode lets an already accepted fixed seed through, otherwise runs generateCodes,
 * tries the codes kept in inisettings and opens the dialog last. Remembered and typed codes both
 * end in verifyCode, which compares them with the member codes, so generateCodes has to run first.
 * Without inisettings nothing is remembered.
 */
#include "stationpincode.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageAuthenticationCode>
#include <QSettings>

#include "options.h"
#include "programwide.h"
#include "scrypt.h"
#include "ui_stationpincode.h"
#include "uihelpers.h"

namespace {
const char kPlainPrefix[] = "pincode_";
const char kOldPlainKey[] = "Stations/LastPinUsed";
const char kOldKey[] = "Stations/LastPinUsedEn";

QString AccessKey(const QString& name) {
    return QStringLiteral("LastAccessEn/") + name;
}

QString CodeOf(const QByteArray& key, const QByteArray& message) {
    return stationpincode::convertToPin(
        QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256));
}
}  // namespace

std::function<QDateTime()> stationpincode::utcNow = [] { return QDateTime::currentDateTimeUtc(); };

stationpincode::stationpincode(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui(new Ui_stationpincode) {
    ui->setupUi(this);
    MoveOldPlainCode();
}

void stationpincode::retranslate() {
    // on_Ok_clicked reads the station name back from this label, so the name must survive
    // retranslateUi.
    const QString station = ui->station->text();
    ui->retranslateUi(this);
    ui->station->setText(station);
}

stationpincode::~stationpincode() {
    delete ui;
}

// Versions before the cipher kept one shared code in plain text.
void stationpincode::MoveOldPlainCode() {
    // The constructor runs this before any check, so checkPinCode already finds the old code
    // enciphered under kOldKey. Later runs find no plain key and return here.
    if (inisettings == nullptr || !inisettings->contains(QLatin1String(kOldPlainKey))) return;
    const QString plain = inisettings->value(QLatin1String(kOldPlainKey)).toString();
    inisettings->remove(QLatin1String(kOldPlainKey));
    if (!plain.isEmpty()) inisettings->setValue(QLatin1String(kOldKey), Options::encrypt(plain));
}

int stationpincode::crc16citt(const QByteArray& data) {
    if (data.isEmpty()) return -1;
    return SCrypt::crc16citt(data.constData(), static_cast<unsigned>(data.size()));
}

QString stationpincode::convertToPin(const QByteArray& mac) {
    const int crc = crc16citt(mac);
    // The remainder lies in 0 to 9998 and is padded to four digits: a checksum of 10005 gives
    // 0006. An empty MAC gives -1 and so 0000.
    return QStringLiteral("%1").arg(crc < 0 ? 0 : crc % 9999, 4, 10, QLatin1Char('0'));
}

void stationpincode::generateCodes(const QString& seed) {
    codesSeed = seed;
    if (seed.startsWith(QLatin1String(kPlainPrefix))) {
        fixedCode = QString(seed).remove(QLatin1String(kPlainPrefix));
        dailyCode.clear();
        weeklyCode.clear();
        return;
    }
    const QByteArray key = seed.toLatin1();
    const QDate today = utcNow().toUTC().date();
    int weekYear = 0;
    // The ISO year can differ from the calendar year: 1 January 2027 lies in week 53 of 2026, so
    // the message is 532026 and the weekly code holds across New Year.
    const int week = today.weekNumber(&weekYear);
    dailyCode = CodeOf(key, today.toString(QStringLiteral("ddMMyyyy")).toLatin1());
    weeklyCode = CodeOf(key, QStringLiteral("%1%2")
                                 .arg(week, 2, 10, QLatin1Char('0'))
                                 .arg(weekYear, 4, 10, QLatin1Char('0'))
                                 .toLatin1());
    fixedCode = CodeOf(key, key);
}

bool stationpincode::verifyCode(const QString& name, const QString& code) {
    // RememberedCodeAccepted has read its value before calling here, so the old shared code gets a
    // single try; a daily or weekly match is then stored under the station's own key.
    if (inisettings != nullptr) inisettings->remove(QLatin1String(kOldKey));
    if (code == fixedCode) {
        fixedCodeAccepted = true;
        fixedSeedsAccepted.insert(codesSeed);
        return true;
    }
    // A seed holding its code in plain text has no daily or weekly code: nothing else matches.
    for (const QString* derived : {&dailyCode, &weeklyCode}) {
        if (derived->isEmpty() || code != *derived) continue;
        if (inisettings != nullptr) inisettings->setValue(AccessKey(name), Options::encrypt(code));
        return true;
    }
    return false;
}

bool stationpincode::RememberedCodeAccepted(const QString& key, const QString& name) {
    if (inisettings == nullptr) return false;
    const QString code = Options::decrypt(inisettings->value(key).toString());
    // No expiry is stored: a code from a past day or week is refused because it no longer equals
    // the codes just generated.
    return !code.isEmpty() && verifyCode(name, code);
}

bool stationpincode::checkPinCode(const QString& name, const QString& seed, const QString& icon) {
    // A fixed code vouches only for its own seed, not for every station of the run.
    if (fixedCodeAccepted && fixedSeedsAccepted.contains(seed)) return true;
    generateCodes(seed);
    if (RememberedCodeAccepted(QLatin1String(kOldKey), name)) return true;
    if (RememberedCodeAccepted(AccessKey(name), name)) return true;
    ShowStation(name, icon);
    return exec() == QDialog::Accepted;
}

void stationpincode::ShowStation(const QString& name, const QString& icon) {
    show();
    reset();
    const int side = static_cast<int>(7 * fontsize);
    ui->logo->setFixedSize(side, side);
    SetPushButtonIcon(ui->logo, icon);
    const int textWidth = QFontMetrics(ui->statustext->font()).horizontalAdvance(name);
    // Scales the name towards half the dialog's width, between one and three times fontsize: in a
    // dialog 400 wide, a name measuring 100 gets 2.0, one of 20 is capped at 3.0, and one of 500
    // gets 0.4, which qMax lifts to fontsize.
    double ratio = textWidth > 0 ? (width() / 2) / static_cast<double>(textWidth) : 3.0;
    if (ratio > 3.0) ratio = 3.0;
    const int size = qMax(static_cast<int>(ratio * fontsize), static_cast<int>(fontsize));
    ui->station->setStyleSheet(QStringLiteral("QLabel{font-size: %1px;}").arg(size));
    ui->station->setText(name);
}

void stationpincode::reset() {
    ui->pincode->clear();
    ui->pincode->setFocus();
}

void stationpincode::on_Ok_clicked() {
    if (verifyCode(ui->station->text(), ui->pincode->text())) {
        accept();
        return;
    }
    // A wrong code leaves the dialog open, so exec() in checkPinCode keeps waiting.
    QApplication::beep();
    reset();
}

void stationpincode::on_Cancel_clicked() {
    reject();
}
