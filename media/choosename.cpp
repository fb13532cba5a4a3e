/*
 * Asks for a file name and, when a format is passed in, for the pattern that goes with it. An
 * empty format sets a fixed pattern and hides the format frame; otherwise EntriesOfFormat turns
 * the pattern into list entries and formatOfLists turns them back into m_format. While the example
 * is visible, showing the dialog or changing a list refreshes both m_format and the example. OK
 * sends the name with m_format, and hiding is left to the owner.
 */
#include "choosename.h"

#include <QCloseEvent>
#include <QDateTime>

#include "clivelib.h"
#include "programsettings.h"
#include "programwide.h"
#include "ui_choosename.h"
#include "uihelpers.h"

namespace {

const char* const kGeometryKey = "Geometry/ChooseName";
const char* const kPlainFormat = "%b_%n";
// A stored window never comes back with its title bar above this line.
constexpr int kTopEdge = 20;

// The length is capped at the field's size, so a name that fills it without a closing zero is not
// read past its end.
QString stationName() {
    const CLiveLib* owner = ControlLiveLib;
    if (owner == nullptr) return QString();
    const char* name = owner->station.name;
    return QString::fromUtf8(name, static_cast<int>(qstrnlen(name, sizeof owner->station.name)));
}

// Sets a list's entry when a piece of the format contains the letter.
void selectOn(const QString& piece, QChar letter, int entry, int* target) {
    if (piece.contains(letter)) *target = entry;
}

// The entry numbers must match the order in fillLists. The later test wins: a piece holding both
// letters ends at 2, and one with neither leaves the target as it was.
void automaticParts(const QString& piece, int* target) {
    selectOn(piece, QLatin1Char('n'), 1, target);
    selectOn(piece, QLatin1Char('s'), 2, target);
}

void nameParts(const QString& piece, int* target) {
    selectOn(piece, QLatin1Char('d'), 1, target);
    selectOn(piece, QLatin1Char('i'), 2, target);
}

}  // namespace

choosename::choosename(QWidget* parent, QString title, QString label, QString name, QString format)
    : QDialog(parent), m_ui(new Ui::choosename) {
    m_ui->setupUi(this);
    setWindowTitle(title);
    m_ui->labelName->setText(label);
    if (!format.isEmpty()) {
        m_format = format;
        fillLists();
        // The begin list is hidden and the end list disabled, yet formatOfLists still reads both,
        // so what the passed format selected there is kept.
        m_ui->labelBegin->hide();
        m_ui->comboBegin->hide();
        m_ui->comboEnd->setEnabled(false);
        const Entries e = EntriesOfFormat(format);
        m_ui->comboBegin->setCurrentIndex(e.begin);
        m_ui->comboName->setCurrentIndex(e.name);
        m_ui->comboEnd->setCurrentIndex(e.end);
        for (QComboBox* list : {m_ui->comboBegin, m_ui->comboName, m_ui->comboEnd})
            connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &choosename::showExample);
    } else {
        m_format = QLatin1String(kPlainFormat);
        m_ui->frameFormat->hide();
    }
    m_proposed = name;
    m_ui->name->setText(name);
    // setText reports only a change, so an empty name put into an empty field would leave OK as
    // the form set it; the direct call settles it.
    on_name_textChanged(name);
    m_ui->statustext->hide();
    raise();
}

// Defined here, where Ui::choosename is complete, because the unique_ptr cannot delete a type that
// is only forward-declared.
choosename::~choosename() = default;

void choosename::fillLists() {
    for (QComboBox* list : {m_ui->comboBegin, m_ui->comboEnd}) {
        list->addItem(tr("None"), QString());
        list->addItem(tr("File Counter"), QStringLiteral("%n"));
        list->addItem(tr("DateTime stamp"), QStringLiteral("%s"));
    }
    m_ui->comboName->addItem(tr("Use Project Name"), QStringLiteral("%b"));
    m_ui->comboName->addItem(tr("Use Station Name"), QStringLiteral("%d"));
    // A format that names the caller keeps that part instead of losing it on the first change.
    m_ui->comboName->addItem(tr("Use Caller Id"), QStringLiteral("%i"));
}

choosename::Entries choosename::EntriesOfFormat(const QString& format) {
    Entries e;
    // Empty pieces are kept so that each part keeps its place: "%s_%d_%n" gives begin 2, name 1,
    // end 1. More than three pieces leave the entries at 0.
    const QStringList pieces = format.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (pieces.size() == 3) {
        automaticParts(pieces.at(0), &e.begin);
        nameParts(pieces.at(1), &e.name);
        automaticParts(pieces.at(2), &e.end);
    } else if (pieces.size() == 2) {
        // With two pieces either the begin or the end is absent, so both are searched for the
        // name: "%n_%d" gives 1, 1, 0 and "%b_%n" gives 0, 0, 1.
        automaticParts(pieces.at(0), &e.begin);
        nameParts(pieces.at(0), &e.name);
        nameParts(pieces.at(1), &e.name);
        automaticParts(pieces.at(1), &e.end);
    } else if (pieces.size() == 1) {
        nameParts(pieces.at(0), &e.name);
    }
    return e;
}

QString choosename::CleanName(const QString& typed) {
    QString name = typed.simplified();
    name.remove(QLatin1Char('\\'));
    for (QChar c : QStringLiteral("<>:\"/|?*%`'")) name.remove(c);
    return name;
}

void choosename::SetComment(QString comment) {
    m_ui->statustext->setText(comment);
    m_ui->statustext->show();
}

QString choosename::formatOfLists() const {
    QString format;
    // Entry 0 is None and brings no underscore: entries 0, 1, 2 give "%d_%s".
    if (m_ui->comboBegin->currentIndex() != 0)
        format = m_ui->comboBegin->currentData().toString() + QLatin1Char('_');
    format += m_ui->comboName->currentData().toString();
    if (m_ui->comboEnd->currentIndex() != 0)
        format += QLatin1Char('_') + m_ui->comboEnd->currentData().toString();
    return format;
}

QString choosename::exampleOf(const QString& format) const {
    QString text = format;
    text.replace(QLatin1String("%b"), m_ui->name->text());
    text.replace(QLatin1String("%i"), tr("Caller Id"));
    text.replace(QLatin1String("%d"), stationName());
    text.replace(QLatin1String("%n"), QLatin1String("001"));
    text.replace(QLatin1String("%s"), QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-HHmmss")));
    return text;
}

// Follows the lists, not the typing: the example shows what the lists make of the current name.
void choosename::showExample() {
    // Until the example is on screen, m_format stays as the constructor set it.
    if (!m_ui->example->isVisible()) return;
    m_format = formatOfLists();
    m_ui->example->setText(exampleOf(m_format));
}

void choosename::on_OK_clicked() {
    const QString typed = m_ui->name->text();
    // The name left as proposed is answered as it is: it came from a file's or the recordings'
    // own name, and cleaning it would rename "it's.wav" to "its.wav" when nobody changed it.
    emit newText(typed == m_proposed ? typed : CleanName(typed), m_format);
    emit hideme();
}

void choosename::on_Cancel_clicked() {
    emit hideme();
}

void choosename::on_name_textChanged(const QString& text) {
    m_ui->OK->setEnabled(!text.isEmpty());
}

void choosename::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Used only while no rectangle is stored: the dialog's own size, centred on the parent's
    // window.
    QRect fallback = frameGeometry();
    if (parentWidget() != nullptr) fallback.moveCenter(parentWidget()->window()->geometry().center());
    m_windowRect = ProgramSettings()->value(QLatin1String(kGeometryKey), fallback).toRect();
    if (m_windowRect.top() < kTopEdge) m_windowRect.setTop(kTopEdge);
    AdjustWindowPosition(this, &m_windowRect);
    // Child widgets already count as visible here, so this passes the check in showExample and
    // brings the time stamp up to date.
    showExample();
    raise();
}

void choosename::hideEvent(QHideEvent* event) {
    ProgramSettings()->setValue(QLatin1String(kGeometryKey), getWindowPosition(this));
    QDialog::hideEvent(event);
}

// The owner hides the dialog and keeps it; only a close of an already hidden dialog goes through.
void choosename::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        event->ignore();
        emit hideme();
        return;
    }
    event->accept();
}
