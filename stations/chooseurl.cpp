/*
 * Offers a remembered address for editing and reports the user's choice through signals, leaving
 * the loading and the reaction to hideme to whoever is connected. The constructor fills the field
 * and picks the window rectangle; showEvent applies that rectangle, and closeEvent reads it back
 * and stores it. Pressing OK stores no address: that happens in remember, which ready calls after
 * a load that worked. Without a settings object the dialog still runs, but nothing is kept.
 */
#include "chooseurl.h"

#include <QCloseEvent>
#include <QSettings>
#include <QUrl>

#include "programwide.h"
#include "ui_chooseurl.h"
#include "uihelpers.h"

namespace {

const char kGeometryKey[] = "Geometry/ChooseURL";
const char kLastUrlKey[] = "Last phonebook URL";
const char kDefaultUrlKey[] = "Options/pbURL";

QString Setting(const char* key) {
    return inisettings != nullptr ? inisettings->value(QLatin1String(key)).toString() : QString();
}

}  // namespace

ChooseURL::ChooseURL(QWidget* parent) : QDialog(parent), ui(new Ui_ChooseURL) {
    ui->setupUi(this);
    // The centred rectangle is only the default for the settings lookup, so a stored position wins
    // over the parent's place.
    QRect fallback(QPoint(0, 0), size());
    if (parent != nullptr) fallback.moveCenter(parent->geometry().center());
    windowRect = inisettings != nullptr ? inisettings->value(QLatin1String(kGeometryKey), fallback).toRect()
                                        : fallback;
    // Keeps the title bar below the desktop's top panel.
    if (windowRect.top() < 20) windowRect.setTop(20);
    QString text = Setting(kLastUrlKey);
    if (text.isEmpty()) text = Setting(kDefaultUrlKey);
    init(text);
    grabGesture(Qt::TapAndHoldGesture);
}

ChooseURL::~ChooseURL() {
    delete ui;
}

void ChooseURL::init(QString text) {
    ui->lineEdit->setText(text);
    ui->lineEdit->deselect();
}

// The form sets no text of the address field, so what was typed stays.
void ChooseURL::retranslate() {
    ui->retranslateUi(this);
}

QString ChooseURL::text() const {
    return ui->lineEdit->text();
}

void ChooseURL::ready(int result) {
    // 2: the server's text equals the stored phonebook, which is a load that worked.
    if (result != 0 && result != 2) return;
    remember(ui->lineEdit->text());
    emit hideme();
}

void ChooseURL::remember(const QString& typed) {
    const QUrl url(typed);
    const QString kept = url.userInfo().isEmpty() ? typed : url.adjusted(QUrl::RemoveUserInfo).toString();
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(kLastUrlKey), kept);
}

void ChooseURL::on_OK_clicked() {
    const QString text = ui->lineEdit->text();
    if (!text.isEmpty()) emit NewURL(text);
    emit hideme();
}

void ChooseURL::on_Cancel_clicked() {
    emit hideme();
}

void ChooseURL::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AdjustWindowPosition(this, &windowRect);
    ui->lineEdit->setFocus();
    ui->lineEdit->deselect();
    raise();
}

void ChooseURL::closeEvent(QCloseEvent* event) {
    windowRect = getWindowPosition(this);
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(kGeometryKey), windowRect);
    QDialog::closeEvent(event);
}
