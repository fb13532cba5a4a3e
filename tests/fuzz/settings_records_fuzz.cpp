// Records of the settings dialog's two lists (extra SIP identities, FTP servers) and the upload
// address asked for credentials, from a settings file anyone may have edited: every line is a
// record, the first line is also the address. Loading, visiting, storing and asking never crash.
#include <QComboBox>
#include <cstddef>
#include <cstdint>

#include "FuzzOptionsDialog.h"
#include "ui_options.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzOptionsDialogHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Options* dialog = FuzzOptionsDialog("settings_records_fuzz");
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size)).split('\n').mid(0, 20);
    inisettings->clear();
    inisettings->setValue("Options/SIP/NrExtraIdentities", lines.size());
    inisettings->setValue("Upload/FTP/NrServers", lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        inisettings->setValue(QString("Options/SIP/Server%1").arg(i), lines[i]);
        inisettings->setValue(QString("Upload/FTP/Server%1").arg(i), lines[i]);
        (void)Options::decryptCSV(lines[i]);
    }
    dialog->initSIPIdentitiesList();
    dialog->initFTPServerList();
    Ui_Options* u = dialog->form();
    for (int i = u->servers->count() - 1; i >= 0; --i) u->servers->setCurrentIndex(i);
    for (int i = u->extra_ids->count() - 1; i >= 0; --i) u->extra_ids->setCurrentIndex(i);
    dialog->getFTPServers();
    dialog->saveSIPIdentities();
    QString user = lines.value(1), pw = lines.value(2);
    dialog->GetFTPUploadCredentials(&user, &pw, lines.value(0));
    Options::resaveIniSettings = false;
    return 0;
}
