// The settings hand-over to the engine owner. The values are the settings dialog's members; where
// the dialog does not exist they come from the store with the dialog's defaults, and members the
// dialog starts with a fixed value (call forwarding, connect at start-up, presence) keep it.
#include <QSettings>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "clivelib.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"

namespace {

// What the engine owner takes, in the order it is handed over.
struct EngineSettings {
    // These initial values count only for fields that neither source function assigns. FromStore
    // passes its own fallbacks, so a changed default such as the 34 of sipDscp or the 5004 of
    // rtpPort has to be changed there as well.
    bool showQuality = true;
    int recordSource = 0;
    bool autoLoadRecording = true;
    QString user, password, displayName;
    QString veskUser, veskPassword, veskDisplayName;
    int nic = -1;
    bool xTalk = false;
    bool callForward = false;
    QString callForwardOn, callForwardOff;
    bool autoDND = false;
    bool replaceIdentities = false;
    // Handed over only when replaceIdentities is set. An empty list with the flag set clears the
    // owner's identities; with the flag unset the owner keeps those it has.
    QList<QByteArray> identities;
    QString rtpPort = QStringLiteral("5004");
    QString sipServer;
    int ipv6 = 0;
    int sipDscp = 34;
    int sipTransport = 0;
    int sessionTimer = 0;
    bool autoConnect = false;
    int rtpTimeout = 0;
    int rtpTimeoutAlarm = 0;
    bool presence = false;
    bool autoAnswer = false;
    bool autoRecord = false;
};

// The fallback covers a missing store and a missing key. A key that is present but empty is
// returned as it is, so a number read from it becomes 0, not the fallback.
QVariant Stored(const char* key, const QVariant& fallback) {
    return inisettings != nullptr ? inisettings->value(QLatin1String(key), fallback) : fallback;
}

QString StoredText(const char* key) {
    return Stored(key, QString()).toString();
}

// An account field that was never saved stays empty and does not go through decrypt.
QString Deciphered(const char* key) {
    const QString stored = StoredText(key);
    return stored.isEmpty() ? QString() : Options::decrypt(stored);
}

// Leaves callForward, autoConnect, presence and replaceIdentities at their initial false. Without
// the dialog the owner therefore gets 3 register retries, and its identity list is not touched.
EngineSettings FromStore() {
    EngineSettings s;
    s.showQuality = Stored("Options/ShowConnectionQuality", true).toBool();
    s.recordSource = Stored("Options/ReturnStreamRecording", 0).toInt();
    s.autoLoadRecording = Stored("Options/AutoLoadRecording", true).toBool();
    s.user = Deciphered("Options/eDefaultUser");
    s.password = Deciphered("Options/eDefaultPassword");
    s.displayName = StoredText("Options/SipDisplayname");
    s.veskUser = Deciphered("Options/eDefaultVeskUser");
    s.veskPassword = Deciphered("Options/eDefaultVeskPassword");
    s.veskDisplayName = StoredText("Options/VeskDisplayname");
    s.nic = Stored("Options/Nic", -1).toInt();
    s.xTalk = Stored("Options/XTalkCompensation", false).toBool();
    s.callForwardOn = StoredText("Options/CFNumber");
    s.callForwardOff = StoredText("Options/CFNumberOff");
    s.autoDND = Stored("Options/AutoDND", false).toBool();
    s.rtpPort = Stored("Options/RTPPort", QStringLiteral("5004")).toString();
    s.sipServer = StoredText("Options/DefaultSipServer");
    s.ipv6 = Stored("Options/EnableIPV6", 0).toInt();
    s.sipDscp = Stored("Options/SipDscp", 34).toInt();
    s.sipTransport = Stored("Options/SipTransport", 0).toInt();
    s.sessionTimer = Stored("Options/SipSessiontimer", 0).toInt();
    s.rtpTimeout = Stored("Options/RtpTimeOut", 0).toInt();
    s.rtpTimeoutAlarm = Stored("Options/RtpTimeOutAlarm", 0).toInt();
    s.autoAnswer = Stored("Options/AutoAnswer", false).toBool();
    s.autoRecord = Stored("Options/AutoRecordOn", false).toBool();
    return s;
}

// Takes the members as they stand: user names and passwords are not decrypted here, unlike those
// read from the store. A field added to EngineSettings needs its line here, in FromStore and in
// SetEngineOptions, or it silently keeps its initial value.
EngineSettings FromDialog(const Options& o) {
    EngineSettings s;
    s.showQuality = o.showConnectionQuality;
    s.recordSource = o.returnStreamRecording;
    s.autoLoadRecording = o.autoLoadRecording;
    s.user = o.defaultUser;
    s.password = o.defaultPassword;
    s.displayName = o.sipDisplayname;
    s.veskUser = o.veskUser;
    s.veskPassword = o.veskPassword;
    s.veskDisplayName = o.veskDisplayname;
    s.nic = o.nic;
    s.xTalk = o.xTalkCompensation;
    s.callForward = o.autoCallForward;
    s.callForwardOn = o.cfNumber;
    s.callForwardOff = o.cfNumberOff;
    s.autoDND = o.autoDND;
    // The dialog holds the full identity list, so its list replaces the owner's even when it is
    // empty.
    s.replaceIdentities = true;
    s.identities = o.extraIdentities;
    s.rtpPort = o.rtpPort;
    s.sipServer = o.defaultSipServer;
    s.ipv6 = o.enableIPV6;
    s.sipDscp = o.sipDscp;
    s.sipTransport = o.sipTransport;
    s.sessionTimer = o.sipSessiontimer;
    s.autoConnect = o.autoConnectAtStartup;
    s.rtpTimeout = o.rtpTimeOut;
    s.rtpTimeoutAlarm = o.rtpTimeOutAlarm;
    s.presence = o.presenceOn;
    s.autoAnswer = o.autoAnswer;
    s.autoRecord = o.autoRecordOn;
    return s;
}

}  // namespace

// Turns the semicolon-separated text into ports, keeping their order and any duplicates.
// "5004;abc;5010" gives 5004 and 5010, since a part that is no decimal number reads as 0 and is
// dropped. The result is never empty: "" or "0" gives the single port 5004.
QList<int> MainWindow::RtpPortList(const QString& text) {
    QList<int> ports;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const int port = part.toInt(nullptr, 10);
        if (port != 0) ports.append(port);
    }
    if (ports.isEmpty()) ports.append(5004);
    return ports;
}

// A changed recording source reaches a running engine at once (5, both directions in two
// files, is the engine's 0) and the current recording set-up is applied again; an unchanged one
// leaves a running recording alone.
void MainWindow::SetRecordSource(int source) {
    CLiveLib* owner = ControlLiveLib;
    // Compares the setting's own value, not the engine's. Going from 0 to 5 thus counts as a
    // change and applies the recording set-up again, although the engine is given 0 both times.
    // The owner must exist here; SetEngineOptions checks that before it calls.
    if (source == owner->recordSource) return;
    owner->recordSource = source;
    // Without an engine the choice is only kept in the owner's recordSource.
    if (owner->engine != nullptr) owner->engine->setOption(OPT_RECORD_SOURCE, source == 5 ? 0 : source);
    // An empty folder means there is no recording set-up to apply again. The option is set first,
    // so the repeated SetRecordFile already runs with the new source.
    if (!owner->recordFolder.isEmpty())
        owner->SetRecordFile(owner->recordFolder, owner->recordName, owner->recordFileNumber,
                             owner->recordTemplate);
}

// Collects all values from one source, the dialog or the store, before handing any over, so the
// two are never mixed in one pass. It can be run again after a settings change: an unchanged
// recording source or identity list is left alone, while the other values are simply set anew.
void MainWindow::SetEngineOptions() {
    CLiveLib* owner = ControlLiveLib;
    if (owner == nullptr) return;
    const EngineSettings s = options != nullptr ? FromDialog(*options) : FromStore();
    owner->qualityOn = s.showQuality;
    SetRecordSource(s.recordSource);
    owner->autoLoadRecording = s.autoLoadRecording;
    owner->SetDefaultUser(s.user, s.password, s.displayName);
    owner->SetDefaultVeskUser(s.veskUser, s.veskPassword, s.veskDisplayName);
    owner->SetNIC(s.nic, false);
    owner->SetXTalkCompensation(s.xTalk);
    owner->callForwardOn = s.callForward;
    owner->callForwardOnText = s.callForwardOn;
    owner->callForwardOffText = s.callForwardOff;
    owner->dndWhileLive = s.autoDND;
    // An equal list is not assigned again.
    if (s.replaceIdentities && owner->extraSipIdentities != s.identities)
        owner->extraSipIdentities = s.identities;
    // The port text is parsed only here, so both sources pass through the same 5004 fallback.
    owner->rtpPorts = RtpPortList(s.rtpPort);
    owner->sipRegistrar = s.sipServer.toLatin1();
    owner->useIpv6 = s.ipv6;
    owner->sipDscp = s.sipDscp;
    owner->sipTransport = s.sipTransport;
    owner->sipSessionTimer = s.sessionTimer;
    // With connect at start-up the owner gets -1 in place of a count of 3.
    owner->registerRetries = s.autoConnect ? -1 : 3;
    owner->rtpTimeout = s.rtpTimeout;
    owner->rtpTimeoutAlarm = s.rtpTimeoutAlarm;
    owner->presenceOn = s.presence;
    owner->autoAnswer = s.autoAnswer;
    owner->autoRecord = s.autoRecord;
}
