// The station editor's field rules: which fields a protocol shows, which codecs the format list
// offers, which channels, sample rates and bitrates a codec allows, and how many frames go into
// one packet at what cost on the network.
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSettings>
#include <QSize>
#include <QStandardItemModel>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "addstation.h"
#include "capabilities.h"
#include "programwide.h"
#include "ui_addstation.h"
#include "uihelpers.h"

namespace {

// The engine's protocol names that are words, not names, marked here for translation.
[[maybe_unused]] const char* const kProtocolWords[] = {
    QT_TRANSLATE_NOOP("addstation", "RTP Multicast receiver"),
    QT_TRANSLATE_NOOP("addstation", "RTP Multicast source"),
};

QString ShownProtocolName(int code) {
    for (const ProtocolEntry* e = GetProtocols(0); e->code != -1; ++e)
        if (e->code == code) return addstation::tr(e->name);
    return QString::number(code);
}

// Columns of the field table: the protocols that share one set of fields.
enum Column { kIcecast, kShoutcast, kRtp, kSip, kMulticastReceiver, kMulticastSource, kOwn, kNoColumn };

Column ColumnOf(int protocol) {
    switch (protocol) {
        case 0:
            return kIcecast;
        case 2:
            return kShoutcast;
        case 32:
        case 38:
        case 40:
        case 41:
            return kRtp;
        case 34:
        case 39:
        case 44:
            return kSip;
        case 35:
            return kMulticastReceiver;
        case 36:
        case 42:
        case 43:
            return kMulticastSource;
        case 37:
            return kOwn;
        default:
            return kNoColumn;
    }
}

// Per group, one letter per column: S shown, H hidden, - untouched, C shown when the protocol's
// codec setting switched the codec on, else untouched.
struct Group {
    const char* visibility;
    std::initializer_list<const char*> widgets;
};
const Group kGroups[] = {
    {"SSSSSHH", {"Jitterbuffer", "label_jitterbuffer", "dynjitterbuffer", "label_dynjitterbuffer"}},
    {"SSSSHSH", {"Format", "label_format"}},
    {"SSHHHHH", {"Title", "label_title"}},
    {"HHHSHHH", {"Stun", "label_stun"}},
    {"SSHSHHH", {"Password", "label_password"}},
    {"SHHSHHH", {"User", "label_user", "UseDefaultUser"}},
    {"SSHHHHH", {"Mount", "label_mount"}},
    {"SSHHHHH", {"Description", "label_description"}},
    {"HHHHHHH", {"AnswerFormat", "label_answerformat"}},
    {"CCCCHCH", {"Samplerate", "label_samplerate"}},
    {"CCCCHCH", {"Bitrate", "label_bitrate"}},
    {"CCCCHCH", {"frames", "label_frames"}},
    {"CCCC-CS", {"channels"}},
};

bool OffersTalkBack(int protocol) {
    return protocol == 32 || protocol == 34 || protocol == 37 || protocol == 38 || protocol == 44;
}

int FindEncoderType(const QString& name) {
    for (int t = 0; t <= 33; ++t)
        if (name == QLatin1String(GetEncoderCapabilities(t, 0)->shortName)) return t;
    return -1;
}

QString ChannelText(int count, bool surround) {
    if (surround) {
        if (count == 6) return QStringLiteral("5.1");
        if (count == 8) return QStringLiteral("7.1");
        return QString();
    }
    switch (count) {
        case 1:
            return addstation::tr("Mono");
        case 2:
            return addstation::tr("Stereo");
        case 4:
            return addstation::tr("4-Channel");
        case 6:
            return addstation::tr("6-Channel");
        case 8:
            return addstation::tr("8-Channel");
        default:
            return QString();
    }
}

// Makes current the first item whose value, averaged with the next item's, exceeds `value`.
void SelectNearest(QComboBox* box, int value, int (*valueOf)(const QVariant&)) {
    for (int i = 0; i + 1 < box->count(); ++i) {
        if ((valueOf(box->itemData(i)) + valueOf(box->itemData(i + 1))) / 2 > value) {
            box->setCurrentIndex(i);
            return;
        }
    }
    box->setCurrentIndex(box->count() - 1);
}

// A stored value goes into a list of offered ones in its order.
void AddStoredValue(QList<int>* values, int stored) {
    if (values->contains(stored)) return;
    values->insert(std::lower_bound(values->begin(), values->end(), stored), stored);
}

bool OffersValue(const int* row, int value) {
    for (int i = 0; i < 32 && row[i] != 0; ++i)
        if (row[i] == value) return true;
    return false;
}

// A stored mode without a name of its own (such as 0 from a phonebook without channels) is shown
// as its number.
QString StoredChannelText(int mode, bool surround) {
    const QString text = ChannelText(mode, surround);
    return text.isEmpty() ? QString::number(mode) : text;
}

QString StoredOnlyTip() {
    return addstation::tr("As stored with the station; the codec does not offer it");
}

int IntOf(const QVariant& v) {
    return v.toInt();
}

int WidthOf(const QVariant& v) {
    return v.toSize().width();
}

// Codecs whose packets carry whole frames, so that the frames list offers a choice.
bool HasFramesList(int type) {
    return (type >= 0 && type <= 5) || type == 12;
}

// One item of the frames list: `n` frames per packet, the gross bitrate and the packet rate.
QString FramesText(int type, int bitrate, int rate, int n) {
    static const int ulccWeight[4] = {24, 64, 128, 192};
    static const int ulccSamples[4] = {512, 192, 96, 64};
    int pps = 10;
    if (type == 0)
        pps = rate / 1152;
    else if (type == 1 || type == 2)
        pps = rate / 1024;
    else if (type >= 3 && type <= 5)
        pps = rate / 2048;
    // In 64 bits: a stored bit rate or rate that no list offers may be near the int limits.
    const qint64 rb = type == 12 ? qint64(bitrate) + ulccWeight[n - 1] * qint64(rate / 32)
                                 : qint64(bitrate) + 384LL * pps / n;
    const int perSecond = type == 12 ? rate / ulccSamples[n - 1] : pps / n;
    return QStringLiteral("%1 Rb=%2 p/s=%3").arg(n).arg(rb).arg(perSecond);
}

// The longest frames texts that any codec setting the lists offer gives.
const QStringList& WidestFramesTexts() {
    static const QStringList widest = [] {
        QStringList texts;
        int longest = 0;
        for (int type = 0; type <= 33; ++type) {
            if (!HasFramesList(type)) continue;
            const EncoderCapabilities* row = GetEncoderCapabilities(type, 0);
            for (int c = 0; c < 32 && row->channels[c] != 0; ++c)
                for (int r = 0; r < 32 && row->samplerates[r] != 0; ++r) {
                    int list[33] = {};
                    const int n =
                        std::min(GetEncoderBitrates(list, type, row->channels[c], row->samplerates[r]), 32);
                    for (int i = 0; i < n; ++i)
                        for (int frames = 1; frames <= 4; ++frames) {
                            const QString text = FramesText(type, list[i], row->samplerates[r], frames);
                            if (text.size() > longest) texts.clear(), longest = text.size();
                            if (text.size() == longest && !texts.contains(text)) texts << text;
                        }
                }
        }
        return texts;
    }();
    return widest;
}

// Widgets that some station shows: not those hidden for good when the editor is built (the
// redial, auto-record, video and Clear Mode boxes and the video rows), nor a group that the
// field table hides for every protocol.
bool ShownForSomeStation(const QString& name) {
    static const QSet<QString> hiddenForGood = {QStringLiteral("Redial"),
                                                QStringLiteral("ClearMode"),
                                                QStringLiteral("autorecord"),
                                                QStringLiteral("checkVideoOn"),
                                                QStringLiteral("labelVideoResolution"),
                                                QStringLiteral("videoResolution"),
                                                QStringLiteral("labelFramerate"),
                                                QStringLiteral("videoFramerate"),
                                                QStringLiteral("labelVideoBitrate"),
                                                QStringLiteral("videoBitrate"),
                                                QStringLiteral("labelFullFrame"),
                                                QStringLiteral("videoFullframe")};
    if (hiddenForGood.contains(name)) return false;
    for (const Group& g : kGroups)
        for (const char* widget : g.widgets)
            if (name == QLatin1String(widget))
                return QByteArray(g.visibility).count('H') < int(strlen(g.visibility));
    return true;
}

}  // namespace

// The protocol's codec setting; leaving "No encoding" brings the codec's lists back.
void addstation::ApplyCodecSettings(int column) {
    StationProfile& s = editProfile;
    if (column == kMulticastReceiver) {
        s.Encoder = 33;
    } else if (column == kOwn) {
        // The own protocol's codec would be AAC-HE at 48 kbit/s, which this build cannot send.
        s.Encoder = static_cast<int8_t>(kDefaultSendCodec.encoder);
        s.Bitrate = kDefaultSendCodec.bitrate;
        s.SampleRate = kDefaultSendCodec.sampleRate;
    } else if (s.Encoder == 33) {
        s.Encoder = static_cast<int8_t>(kDefaultSendCodec.encoder);
        s.Bitrate = kDefaultSendCodec.bitrate;
        s.SampleRate = kDefaultSendCodec.sampleRate;
        for (QWidget* w : {static_cast<QWidget*>(ui->Samplerate), static_cast<QWidget*>(ui->label_samplerate),
                           static_cast<QWidget*>(ui->Bitrate), static_cast<QWidget*>(ui->label_bitrate),
                           static_cast<QWidget*>(ui->channels), static_cast<QWidget*>(ui->frames),
                           static_cast<QWidget*>(ui->label_frames)})
            w->show();
    }
}

void addstation::EnableDisableProtocolFields() {
    ui->User->setEnabled(true);
    ui->checkVideoOn->hide();
    ui->ClearMode->hide();
    const Column column = ColumnOf(editProfile.Protocol);
    if (column != kNoColumn) {
        ApplyCodecSettings(column);
        for (const Group& g : kGroups) {
            const char mode = g.visibility[column];
            if (mode != 'S' && mode != 'H') continue;
            for (const char* name : g.widgets)
                if (QWidget* w = findChild<QWidget*>(QLatin1String(name))) w->setVisible(mode == 'S');
        }
    }
    if (!ui->User->isHidden() && useDefaultUser) {
        ui->User->setEnabled(false);
        ui->Password->hide();
        ui->label_password->hide();
    }
    ui->pushtotalk->setVisible(OffersTalkBack(editProfile.Protocol));
}

void addstation::ResetFormats() {
    ui->Format->setEnabled(false);
    ui->Format->clear();
    QStringList names;
    QSet<QString> unavailable;
    for (int t = 0; t <= 33; ++t) {
        const EncoderCapabilities* row = GetEncoderCapabilities(t, 0);
        if (row->channels[0] == 0) continue;
        const QString name = QString::fromLatin1(row->shortName);
        names << name;
        if (!EncoderAvailable(t)) unavailable << name;
    }
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    ui->Format->addItems(names);
    // A codec without an encoder in this build stays listed, so that a stored station using it
    // opens and shows it, but it cannot be picked.
    auto* model = qobject_cast<QStandardItemModel*>(ui->Format->model());
    for (int i = 0; model != nullptr && i < names.size(); ++i) {
        if (!unavailable.contains(names[i])) continue;
        model->item(i)->setEnabled(false);
        model->item(i)->setToolTip(tr("%1 cannot be sent by this build").arg(names[i]));
    }
    ui->Format->setEnabled(true);
}

// The channel and codec lists keep their items and current entries; only their texts change.
void addstation::RetranslateLists() {
    for (int i = 0; i < ui->Protocol->count(); ++i)
        ui->Protocol->setItemText(i, ShownProtocolName(ui->Protocol->itemData(i).toInt()));
    KeepComboItemsWhole(ui->Protocol);
    const bool surround = ui->Format->currentText().endsWith(QLatin1String("-SURR"));
    for (int i = 0; i < ui->channels->count(); ++i)
        ui->channels->setItemText(i, StoredChannelText(ui->channels->itemData(i).toInt(), surround));
    // A stored value the codec's list lacks carries its reason as its tool tip.
    for (QComboBox* list : {ui->channels, ui->Samplerate, ui->Bitrate})
        for (int i = 0; i < list->count(); ++i)
            if (!list->itemData(i, Qt::ToolTipRole).toString().isEmpty())
                list->setItemData(i, StoredOnlyTip(), Qt::ToolTipRole);
    auto* model = qobject_cast<QStandardItemModel*>(ui->Format->model());
    for (int i = 0; model != nullptr && i < model->rowCount(); ++i) {
        if (!model->item(i)->toolTip().isEmpty())
            model->item(i)->setToolTip(tr("%1 cannot be sent by this build").arg(model->item(i)->text()));
    }
}

void addstation::checkFollow(const EncoderCapabilities* row) {
    const bool choice = row->channels[0] >= 0;
    for (QWidget* w : {static_cast<QWidget*>(ui->label_samplerate), static_cast<QWidget*>(ui->label_bitrate),
                       static_cast<QWidget*>(ui->channels), static_cast<QWidget*>(ui->Bitrate),
                       static_cast<QWidget*>(ui->Samplerate), static_cast<QWidget*>(ui->frames),
                       static_cast<QWidget*>(ui->label_frames)})
        w->setVisible(choice);
}

void addstation::on_Protocol_currentIndexChanged(const QString&) {
    editProfile.Protocol = ui->Protocol->currentData().toInt();
    EnableDisableProtocolFields();
    ResetSamplerates();
    ResetBitrates();
    update(false);
    raise();
}

void addstation::FillChannels(const EncoderCapabilities* row, bool surround) {
    for (int i = 0; i < 32 && row->channels[i] != 0; ++i) {
        const QString text = ChannelText(row->channels[i], surround);
        if (text.isEmpty()) continue;
        ui->channels->addItem(text, row->channels[i]);
        if (row->channels[i] == editProfile.Mode) ui->channels->setCurrentIndex(ui->channels->count() - 1);
    }
}

// The stored channel mode of the stored codec, where the codec does not list it, comes last (the
// first item stays mono). A codec without channel choice lists none, and its mode stays as stored.
void addstation::AddStoredChannels(int type, bool surround) {
    const int mode = openedProfile.Mode;
    if (type != openedProfile.Encoder || ui->channels->findData(mode) >= 0) return;
    if (GetEncoderCapabilities(type, 0)->channels[0] < 0) return;
    ui->channels->addItem(StoredChannelText(mode, surround), mode);
    const int item = ui->channels->count() - 1;
    ui->channels->setItemData(item, StoredOnlyTip(), Qt::ToolTipRole);
    if (editProfile.Mode == mode) ui->channels->setCurrentIndex(item);
}

// The codec's rates, with the stored rate where the codec is the stored one and lacks it.
QList<int> addstation::StoredSamplerates(int type, const EncoderCapabilities* row) const {
    QList<int> rates;
    for (int i = 0; i < 32 && row->samplerates[i] != 0; ++i) rates << row->samplerates[i];
    if (type == openedProfile.Encoder) AddStoredValue(&rates, openedProfile.SampleRate);
    return rates;
}

// The offered bit rates, with the stored one where codec, channels and rate are as stored.
QList<int> addstation::StoredBitrates(const int* list, int n, int rate) const {
    QList<int> rates;
    for (int i = 0; i < n; ++i) rates << list[i];
    if (editProfile.Encoder == openedProfile.Encoder && editProfile.Mode == openedProfile.Mode &&
        rate == openedProfile.SampleRate)
        AddStoredValue(&rates, openedProfile.Bitrate);
    return rates;
}

void addstation::on_Format_currentIndexChanged(const QString& name) {
    if (!ui->Format->isEnabled()) return;
    const int type = FindEncoderType(name);
    if (type < 0) {
        updateframes();
        EnableDisableProtocolFields();
        raise();
        return;
    }
    ui->channels->setEnabled(false);
    ui->channels->clear();
    const bool surround = name.endsWith(QLatin1String("-SURR"));
    FillChannels(GetEncoderCapabilities(type, 0), surround);
    AddStoredChannels(type, surround);
    // A codec without channel choice keeps the stored mode rather than 0.
    const bool keptWithoutChoice = type == openedProfile.Encoder && editProfile.Mode == openedProfile.Mode;
    if (ui->channels->findData(static_cast<int>(editProfile.Mode)) < 0 && !keptWithoutChoice)
        editProfile.Mode =
            static_cast<int8_t>(ui->channels->count() > 0 ? ui->channels->currentData().toInt() : 0);
    ui->channels->show();
    ui->channels->setEnabled(true);
    editProfile.Encoder = static_cast<int8_t>(type);
    ResetSamplerates();
    ResetBitrates();
    updateframes();
    EnableDisableProtocolFields();
    raise();
}

void addstation::on_channels_currentIndexChanged(int index) {
    if (!ui->channels->isEnabled() || index < 0) return;
    editProfile.Mode = static_cast<int8_t>(ui->channels->itemData(index).toInt());
    ResetSamplerates();
    ResetBitrates();
}

void addstation::ResetSamplerates() {
    const int remembered = editProfile.SampleRate;
    fillingSamplerates = true;
    ui->Samplerate->clear();
    const EncoderCapabilities* row = GetEncoderCapabilities(editProfile.Encoder, 0);
    checkFollow(row);
    bool found = false;
    for (int rate : StoredSamplerates(editProfile.Encoder, row)) {
        ui->Samplerate->addItem(QString::number(rate));
        if (!OffersValue(row->samplerates, rate))
            ui->Samplerate->setItemData(ui->Samplerate->count() - 1, StoredOnlyTip(), Qt::ToolTipRole);
        if (rate == remembered) {
            ui->Samplerate->setCurrentIndex(ui->Samplerate->count() - 1);
            found = true;
        }
    }
    fillingSamplerates = false;
    if (found) {
        editProfile.SampleRate = remembered;
        return;
    }
    int offered = 0;
    while (offered < 32 && row->samplerates[offered] != 0) ++offered;
    if (offered == 0) return;
    // The middle of the codec's own rates, not of a list that holds a stored one too.
    const int middle = ui->Samplerate->findText(QString::number(row->samplerates[offered / 2]));
    // The middle entry becomes the rate even when it is current already (a single-entry list).
    if (ui->Samplerate->currentIndex() == middle)
        on_Samplerate_currentIndexChanged(ui->Samplerate->currentText());
    else
        ui->Samplerate->setCurrentIndex(middle);
}

void addstation::on_Samplerate_currentIndexChanged(const QString& text) {
    if (fillingSamplerates) return;
    editProfile.SampleRate = text.toInt();
    if (editProfile.SampleRate < 32000 && editProfile.Encoder == 0) {
        ui->channels->setEnabled(false);
        ui->channels->setCurrentIndex(0);
        editProfile.Mode = 1;
    } else {
        ui->channels->setEnabled(true);
    }
    ResetBitrates();
    updateframes();
    EnableDisableProtocolFields();
    raise();
}

void addstation::ResetBitrates() {
    const int remembered = editProfile.Bitrate;
    ui->Bitrate->clear();
    const int rate = ui->Samplerate->currentText().toInt();
    int list[33] = {};
    const int n = std::min(GetEncoderBitrates(list, editProfile.Encoder, editProfile.Mode, rate), 32);
    const QList<int> bitrates = StoredBitrates(list, n, rate);
    bool found = false;
    for (int i = 0; i < bitrates.size(); ++i) {
        ui->Bitrate->addItem(QString::number(bitrates[i]));
        if (std::find(list, list + n, bitrates[i]) == list + n)
            ui->Bitrate->setItemData(i, StoredOnlyTip(), Qt::ToolTipRole);
        if (bitrates[i] == remembered) {
            ui->Bitrate->setCurrentIndex(i);
            found = true;
        }
    }
    // The middle of the codec's own list, not of one that holds a stored value too.
    if (!found) ui->Bitrate->setCurrentIndex(n > 0 ? bitrates.indexOf(list[n / 2]) : 0);
}

void addstation::on_Bitrate_currentIndexChanged(const QString& text) {
    editProfile.Bitrate = text.toInt();
    updateframes();
    EnableDisableProtocolFields();
    raise();
}

void addstation::updateframes() {
    if (editProfile.Protocol == 37) {
        ui->frames->hide();
        ui->label_frames->hide();
        return;
    }
    const int b = ui->Bitrate->currentText().toInt();
    const int r = editProfile.SampleRate;
    const uint8_t remembered = editProfile.Frames;
    const int type = editProfile.Encoder;
    ui->frames->clear();
    for (int n = 1; n <= 4; ++n) ui->frames->addItem(FramesText(type, b, r, n));
    // A higher bitrate gives longer texts than the list was first sized for.
    KeepComboItemsWhole(ui->frames);
    editProfile.Frames = remembered;
    ui->frames->setVisible(HasFramesList(type));
    ui->label_frames->setVisible(HasFramesList(type));
}

// The form with every field that some station shows, and the frames list as wide as its longest
// offered text: no station the editor opens needs more room than this.
QSize addstation::EveryStationMinimum() {
    std::vector<std::pair<QWidget*, bool>> hidden;
    for (int i = 0; i < ui->gridLayout->count(); ++i) {
        QWidget* w = ui->gridLayout->itemAt(i)->widget();
        if (w == nullptr || !ShownForSomeStation(w->objectName())) continue;
        hidden.emplace_back(w, w->isHidden());
        w->setHidden(false);
    }
    const int framesWidth = ui->frames->minimumWidth();
    ui->frames->setMinimumWidth(qMax(framesWidth, ComboWidthFor(ui->frames, WidestFramesTexts())));
    ui->gridLayout->invalidate();
    layout()->invalidate();
    const QSize every = layout()->totalMinimumSize();
    ui->frames->setMinimumWidth(framesWidth);
    for (const auto& [w, wasHidden] : hidden) w->setHidden(wasHidden);
    ui->gridLayout->invalidate();
    layout()->invalidate();
    return every;
}

void addstation::FillProtocols() {
    const QSignalBlocker blocker(ui->Protocol);
    ui->Protocol->clear();
    for (const ProtocolEntry* e = GetProtocols(0); e->code != -1; ++e) {
        if (e->code == 39 || e->code == 40 || e->code == 41) {
            if (e->code == editProfile.Protocol && ui->Protocol->count() > 0)
                ui->Protocol->setCurrentIndex(ui->Protocol->count() - 1);
            continue;
        }
        ui->Protocol->addItem(ShownProtocolName(e->code), e->code);
        if (e->code == editProfile.Protocol) ui->Protocol->setCurrentIndex(ui->Protocol->count() - 1);
    }
    KeepComboItemsWhole(ui->Protocol);
}

void addstation::on_checkVideoOn_stateChanged(int state) {
    if (state != 0 && editProfile.VideoHeight == 0 && editProfile.VideoWidth == 0) {
        editProfile.VideoHeight = 1;
        editProfile.VideoWidth = 1;
        ResetVideoResolutions();
    }
    for (QWidget* w :
         {static_cast<QWidget*>(ui->labelVideoResolution), static_cast<QWidget*>(ui->videoResolution),
          static_cast<QWidget*>(ui->labelFramerate), static_cast<QWidget*>(ui->videoFramerate),
          static_cast<QWidget*>(ui->labelVideoBitrate), static_cast<QWidget*>(ui->videoBitrate),
          static_cast<QWidget*>(ui->labelFullFrame), static_cast<QWidget*>(ui->videoFullframe)})
        w->setVisible(state != 0);
}

void addstation::ResetVideoResolutions() {
    if (editProfile.VideoWidth != 0) ui->checkVideoOn->setChecked(true);
    ui->videoResolution->clear();
    QSize input(640, 480);
    if (inisettings != nullptr)
        input = inisettings->value(QStringLiteral("Video/InputResolution"), input).toSize();
    const QString first = input.width() < 0 || input.height() < 0
                              ? tr("Default")
                              : tr("Default (%1x%2)").arg(input.width()).arg(input.height());
    ui->videoResolution->addItem(first, QSize(1, 1));
    static const struct {
        const char* text;
        int w, h;
    } sizes[] = {{" 320 x 240   4:3", 320, 240},  {" 640 x 480   4:3", 640, 480},
                 {" 720 x 480   3:2", 720, 480},  {" 800 x 600   4:3", 800, 600},
                 {" 960 x 720   4:3", 960, 720},  {"1024 x 576  16:9", 1024, 576},
                 {"1280 x 720  16:9", 1280, 720}, {"1920 x 1080 16:9", 1920, 1080}};
    for (const auto& s : sizes) ui->videoResolution->addItem(QLatin1String(s.text), QSize(s.w, s.h));
    if (editProfile.VideoWidth != 0) SelectNearest(ui->videoResolution, editProfile.VideoWidth, WidthOf);
}

void addstation::ResetVideoBitrates() {
    ui->videoBitrate->clear();
    for (int kb : {256, 512, 1000, 2000, 4000})
        ui->videoBitrate->addItem(QStringLiteral("%1 Kb").arg(kb, 4), kb);
    SelectNearest(ui->videoBitrate, editProfile.VideoBitrate, IntOf);
}

void addstation::ResetVideoFramerates() {
    ui->videoFramerate->clear();
    const int input = inisettings != nullptr
                          ? inisettings->value(QStringLiteral("Video/InputFramerate"), 15000).toInt()
                          : 15000;
    ui->videoFramerate->addItem(input == 0 ? tr("Default") : tr("Default (%1)").arg(input / 1000.0), 0);
    for (int fps : {15, 20, 24, 30}) ui->videoFramerate->addItem(tr("%1 fps").arg(fps), fps * 1000);
    SelectNearest(ui->videoFramerate, editProfile.VideoFramerate, IntOf);
}

void addstation::ResetFullFrameInterval() {
    ui->videoFullframe->clear();
    ui->videoFullframe->addItem(tr("Default"), 0);
    for (int ms = 100; ms <= 1000; ms += 100)
        ui->videoFullframe->addItem(QStringLiteral("%1 ms").arg(ms, 4), ms);
    SelectNearest(ui->videoFullframe, editProfile.VideoFFInterval, IntOf);
}
