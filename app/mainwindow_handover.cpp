// The settings hand-over to the engine owner. Until the settings dialog exists the values come
// straight from the store with the dialog's defaults; members the dialog starts with a fixed
// value (call forwarding, connect at start-up, presence) keep that value.
#include <QSettings>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "clivelib.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"

namespace {

QVariant Stored(const char* key, const QVariant& fallback) {
    return inisettings != nullptr ? inisettings->value(QLatin1String(key), fallback) : fallback;
}

QString StoredText(const char* key) {
    return Stored(key, QString()).toString();
}

QString Deciphered(const char* key) {
    const QString stored = StoredText(key);
    return stored.isEmpty() ? QString() : Options::decrypt(stored);
}

}  // namespace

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
    if (source == owner->recordSource) return;
    owner->recordSource = source;
    if (owner->engine != nullptr) owner->engine->setOption(OPT_RECORD_SOURCE, source == 5 ? 0 : source);
    if (!owner->recordFolder.isEmpty())
        owner->SetRecordFile(owner->recordFolder, owner->recordName, owner->recordFileNumber,
                             owner->recordTemplate);
}

void MainWindow::SetEngineOptions() {
    CLiveLib* owner = ControlLiveLib;
    if (owner == nullptr) return;
    owner->qualityOn = Stored("Options/ShowConnectionQuality", true).toBool();
    SetRecordSource(Stored("Options/ReturnStreamRecording", 0).toInt());
    owner->autoLoadRecording = Stored("Options/AutoLoadRecording", true).toBool();
    owner->SetDefaultUser(Deciphered("Options/eDefaultUser"), Deciphered("Options/eDefaultPassword"),
                          StoredText("Options/SipDisplayname"));
    owner->SetDefaultVeskUser(Deciphered("Options/eDefaultVeskUser"),
                              Deciphered("Options/eDefaultVeskPassword"),
                              StoredText("Options/VeskDisplayname"));
    owner->SetNIC(Stored("Options/Nic", -1).toInt(), false);
    owner->SetXTalkCompensation(Stored("Options/XTalkCompensation", false).toBool());
    owner->callForwardOn = false;
    owner->callForwardOnText = StoredText("Options/CFNumber");
    owner->callForwardOffText = StoredText("Options/CFNumberOff");
    owner->dndWhileLive = Stored("Options/AutoDND", false).toBool();
    owner->rtpPorts = RtpPortList(Stored("Options/RTPPort", QStringLiteral("5004")).toString());
    owner->sipRegistrar = StoredText("Options/DefaultSipServer").toLatin1();
    owner->useIpv6 = Stored("Options/EnableIPV6", 0).toInt();
    owner->sipDscp = Stored("Options/SipDscp", 34).toInt();
    owner->sipTransport = Stored("Options/SipTransport", 0).toInt();
    owner->sipSessionTimer = Stored("Options/SipSessiontimer", 0).toInt();
    owner->registerRetries = 3;
    owner->rtpTimeout = Stored("Options/RtpTimeOut", 0).toInt();
    owner->rtpTimeoutAlarm = Stored("Options/RtpTimeOutAlarm", 0).toInt();
    owner->presenceOn = false;
    owner->autoAnswer = Stored("Options/AutoAnswer", false).toBool();
    owner->autoRecord = Stored("Options/AutoRecordOn", false).toBool();
}
