#include "playeritem.h"

#include <QAction>
#include <QColor>
#include <QFileIconProvider>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMimeDatabase>
#include <QMimeType>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSettings>
#include <QShortcut>
#include <QTableWidget>
#include <cmath>

#include "clivelib.h"
#include "programwide.h"
#include "ui_playeritem.h"
#include "uihelpers.h"
#include "wavprobe.h"

QMenu* playerWidget::itemMenu = nullptr;

namespace {
// Ending an editing hides the line edit, which takes its focus and finishes it once more.
bool endingEdit = false;
const QString kFilesGroup = QStringLiteral("Player/Files");

// WCAG 2 relative luminance.
double luminance(const QColor& c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
}  // namespace

playerWidgetItem::playerWidgetItem(QFileInfo& file, bool editable)
    : QTableWidgetItem(ItemType), rowWidget(new playerWidget(this)) {
    rowWidget->init(file, editable);
}

playerWidget::playerWidget(QTableWidgetItem* item) : ui(new Ui_playeritem), rowItem(item) {
    ui->setupUi(this);
    connect(ui->iconButton, &QToolButton::clicked, this, &playerWidget::on_iconButton);
    connect(ui->menuButton, &QPushButton::clicked, this, &playerWidget::on_menuButton);
    connect(ui->lineEdit, &QLineEdit::editingFinished, this, &playerWidget::on_editfinished);
    shortcut = new QShortcut(ui->nameLabel);
    connect(shortcut, &QShortcut::activated, this, &playerWidget::on_iconButton);
    connect(shortcut, &QShortcut::activatedAmbiguously, this, &playerWidget::on_iconButton);
    ui->lineEdit->hide();
    ui->menuButton->setIcon(QIcon(QStringLiteral(":/Menu")));
    ui->menuButton->setIconSize(QSize(24, 24));
}

playerWidget::~playerWidget() {
    delete ui;
}

QString playerWidget::settingsName(const QString& path) {
    static const QRegularExpression removed(QStringLiteral("[/\\.,{} :_]"));
    return QString(path).remove(removed);
}

QIcon playerWidget::fileIcon(const QFileInfo& file) {
    QFileInfo same(file);
    if (CLiveLib::VideoFileInfo(same).exists()) {
        const QIcon video = themedIcon(QFileInfo(QStringLiteral("*.mp4")));
        return video.isNull() ? ownPage(":/mime_video") : video;
    }
    if (file.suffix() == QLatin1String("lpl")) return ownPage(":/mime_audio");
    const QIcon themed = themedIcon(file);
    return themed.isNull() ? ownPage(":/mime_audio") : themed;
}

// A desktop whose icon theme has no picture for the file's type gets Qt's own plain page from the
// provider (its grey outline reads at less than 3:1 on the light look's row), or an empty icon:
// the row then shows the program's page, drawn for both looks.
QIcon playerWidget::themedIcon(const QFileInfo& file) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    if (!QIcon::hasThemeIcon(type.iconName()) && !QIcon::hasThemeIcon(type.genericIconName())) return QIcon();
    const QIcon icon = QFileIconProvider().icon(file);
    return icon.pixmap(QSize(16, 16)).isNull() ? QIcon() : icon;
}

// The program's page picture in the sizes a row picks from (its button takes the largest size
// below its height, as with a desktop's icons).
QIcon playerWidget::ownPage(const char* name) {
    const QIcon page(QString::fromLatin1(name));
    QIcon sized;
    for (int side : {16, 24, 32}) sized.addPixmap(page.pixmap(side));
    return sized;
}

void playerWidget::init(QFileInfo& file, bool editable) {
    filePath = file.absoluteFilePath();
    ui->nameLabel->setToolTip(PlainToolTip(filePath));
    isEditable(editable);
    icon = fileIcon(file);
    ui->iconButton->setIcon(icon);
    setTag(QString());
    setName(QString());
    estimateLength(file);
    readSettings();
}

// A WAV header tells the length by its own byte rate: exact once its writer has finished it,
// else what the file holds so far. Only a file without one (a play list, another coding) is
// taken as 16-bit stereo at 44.1 kHz, which is what its size says at best.
void playerWidget::estimateLength(const QFileInfo& file) {
    const WavProbe::Result probe = WavProbe::ofFile(filePath);
    headerLength = probe.format;
    lengthExact = probe.format && probe.complete;
    if (probe.format)
        setFileLenght(formatLength(static_cast<unsigned long>(qMax<qint64>(probe.ms, 0)), true));
    else
        setFileLenght(formatLength(static_cast<unsigned long>(file.size()), false));
}

QString playerWidget::setSettingGroup() {
    if (settingName.isEmpty()) settingName = settingsName(filePath);
    return settingName;
}

QString playerWidget::settingsGroup() {
    return kFilesGroup + QLatin1Char('/') + setSettingGroup();
}

void playerWidget::readSettings() {
    if (ui->menuButton->isHidden() || inisettings == nullptr) return;
    // A group exists when one of its keys does; asking for the list of all groups would cost a
    // walk over every stored file for each row.
    const QString group = settingsGroup() + QLatin1Char('/');
    bool known = false;
    for (const char* key : {"name", "tag", "key", "size"})
        known = known || inisettings->contains(group + QLatin1String(key));
    if (!known) return;
    const QString name = inisettings->value(group + QLatin1String("name"), aliasText).toString();
    const QString tag = inisettings->value(group + QLatin1String("tag"), tagText).toString();
    const QString key = inisettings->value(group + QLatin1String("key"), keyText).toString();
    const QString size = inisettings->value(group + QLatin1String("size"), sizeText).toString();
    setName(name);
    setTag(tag);
    setKey(key);
    // What the header says now beats a length stored earlier (an estimate, or a file since
    // edited); the stored one serves files without a header.
    if (!headerLength) setFileLenght(size);
}

void playerWidget::saveSettings() {
    if (ui->menuButton->isHidden() || inisettings == nullptr) return;
    const QString group = settingsGroup() + QLatin1Char('/');
    inisettings->setValue(group + QLatin1String("name"), aliasText);
    inisettings->setValue(group + QLatin1String("tag"), tagText);
    inisettings->setValue(group + QLatin1String("key"), keyText);
    // An estimate is never stored: read back, it would stand for the length.
    if (lengthExact) inisettings->setValue(group + QLatin1String("size"), sizeText);
}

void playerWidget::elideName() {
    const QFontMetrics metrics(ui->nameLabel->font());
    ui->nameLabel->setText(metrics.elidedText(aliasText, Qt::ElideRight, ui->nameLabel->width()));
}

void playerWidget::setName(const QString& text) {
    aliasText = text.isEmpty() ? QFileInfo(filePath).fileName() : text;
    elideName();
    rowItem->setData(Qt::DisplayRole, aliasText);
    QTableWidget* table = rowItem->tableWidget();
    if (table != nullptr && table->horizontalHeader() != nullptr)
        emit table->horizontalHeader()->sortIndicatorChanged(0, Qt::AscendingOrder);
}

void playerWidget::setTag(const QString& colour) {
    if (colour.isEmpty()) {
        tagText = QStringLiteral("transparent");
        return;
    }
    if (colour == tagText) return;
    tagText = colour;
    QString sheet = QStringLiteral("QFrame#playeritem { background-color: %1; }").arg(colour);
    // The look's text colour is made for the look's own grounds, not for a tag: on a tag the
    // row's texts take whichever of black and white stands out more.
    const QString text = textColourOn(colour);
    if (!text.isEmpty()) sheet += QStringLiteral(" QFrame#playeritem QLabel { color: %1; }").arg(text);
    setStyleSheet(sheet);
}

QString playerWidget::textColourOn(const QString& colour) {
    const QColor ground(colour.trimmed());
    if (!ground.isValid() || ground.alpha() < 255) return QString();
    const double l = luminance(ground);
    // Contrast against white is 1.05 / (l + 0.05), against black (l + 0.05) / 0.05.
    return 1.05 / (l + 0.05) >= (l + 0.05) / 0.05 ? QStringLiteral("#ffffff") : QStringLiteral("#000000");
}

void playerWidget::setKey(const QString& text) {
    QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::NativeText);
    const QString portable = sequence.toString(QKeySequence::PortableText);
    // The parser makes something of any text: a stored or typed text that is not the
    // sequence's own text form names no key and gives no shortcut.
    auto bare = [](QString t) { return t.remove(QLatin1Char(' ')).toLower(); };
    const bool named =
        bare(sequence.toString(QKeySequence::NativeText)) == bare(text) || bare(portable) == bare(text);
    if (!named || portable.isEmpty() || portable.contains(QLatin1String("space"), Qt::CaseInsensitive))
        sequence = QKeySequence();
    keyText = sequence.toString(QKeySequence::PortableText);
    ui->keyLabel->setText(keyText);
    shortcut->setKey(sequence);
}

QKeySequence playerWidget::keySequence() const {
    return shortcut->key();
}

void playerWidget::setFileLenght(const QString& text) {
    sizeText = text;
    ui->sizeLabel->setText(text);
}

// A length in ms is shown in whole seconds rounded up, as the live screen's count-down starts:
// an exact 90 s shows 1:30 in both places. An estimate from the size stays an estimate.
QString playerWidget::formatLength(unsigned long value, bool inMs) {
    const unsigned long seconds = inMs ? value / 1000 + (value % 1000 != 0 ? 1 : 0) : value / 176400;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void playerWidget::setFileLenght(unsigned long value, bool inMs) {
    setFileLenght(formatLength(value, inMs));
    lengthExact = lengthExact || inMs;
    if (inMs) saveSettings();
}

void playerWidget::isEditable(bool on) {
    ui->menuButton->setHidden(!on);
}

// The line edit takes the place of a label; the placeholder tells the two editings apart.
void playerWidget::openEditing(QLabel* replaced, const QString& placeholder, const QString& text) {
    ui->lineEdit->setPlaceholderText(placeholder);
    ui->lineEdit->setText(text);
    ui->lineEdit->show();
    replaced->hide();
    ui->lineEdit->setFocus();
    ui->lineEdit->selectAll();
}

void playerWidget::setNameEditable(bool on) {
    if (on) {
        openEditing(ui->nameLabel, QString(), aliasText);
        return;
    }
    ui->lineEdit->hide();
    ui->nameLabel->show();
    setName(ui->lineEdit->text());
    saveSettings();
}

void playerWidget::setKeyEditable(bool on) {
    if (on) {
        openEditing(ui->keyLabel, QStringLiteral(" "), keyText);
        return;
    }
    ui->lineEdit->hide();
    ui->keyLabel->show();
    setKey(ui->lineEdit->text());
    saveSettings();
}

void playerWidget::on_editfinished() {
    if (endingEdit || ui->lineEdit->isHidden()) return;
    endingEdit = true;
    if (ui->lineEdit->placeholderText() == QLatin1String(" "))
        setKeyEditable(false);
    else
        setNameEditable(false);
    endingEdit = false;
}

void playerWidget::on_menuButton() {
    if (itemMenu == nullptr) return;
    for (QAction* action : itemMenu->actions()) {
        if (action->isCheckable()) action->setChecked(action->data().toString() == tagText);
        if (!action->isCheckable() && action->data().isValid() && action->data().toInt() == 1)
            action->setShortcut(QKeySequence::fromString(keyText, QKeySequence::PortableText));
    }
    applyMenuChoice(itemMenu->exec(QCursor::pos()));
}

void playerWidget::applyMenuChoice(QAction* chosen) {
    if (chosen == nullptr) return;
    if (chosen->isCheckable()) {
        const QString colour = chosen->data().toString();
        if (!colour.isEmpty()) {
            setTag(colour);
            saveSettings();
        }
        return;
    }
    if (!chosen->data().isValid()) return;
    if (chosen->data().toInt() == 1)
        setKeyEditable(true);
    else if (chosen->data().toInt() == 0)
        setNameEditable(true);
}

void playerWidget::on_iconButton() {
    QTableWidget* table = rowItem->tableWidget();
    if (table == nullptr) return;
    table->setCurrentItem(rowItem);
    emit table->itemDoubleClicked(rowItem);
}

void playerWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int h = event->size().height();
    ui->iconButton->setFixedWidth(h);
    ui->menuButton->setFixedWidth(h);
    QSize size(h, h);
    bool passed = false;
    QSize last;
    for (const QSize& available : icon.availableSizes()) {
        if (available.width() >= h) break;
        last = available;
        passed = true;
    }
    if (passed) size = last;
    ui->iconButton->setIconSize(size);
    elideName();
}
