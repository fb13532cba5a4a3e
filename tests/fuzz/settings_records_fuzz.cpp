// Records of the settings dialog's two lists (extra SIP identities, FTP servers) and the upload
// address asked for credentials, from a settings file anyone may have edited: every line is a
// record, the first line is also the address. Loading, visiting, storing and asking never crash.
#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "installationid.h"
#include "options.h"
#include "programwide.h"
#include "ui_options.h"

// fontconfig keeps a cache it never frees; the offscreen platform keeps its screen.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libqoffscreen.so\n";
}

namespace {

Options* Dialog() {
    static Options* dialog = nullptr;
    if (dialog == nullptr) {
        static QTemporaryDir* home = new QTemporaryDir();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HOME", home->path().toLocal8Bit().constData(), 1);
        static int argc = 1;
        static char name[] = "settings_records_fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        inisettings = new QSettings(home->path() + "/fuzz.conf", QSettings::IniFormat);
        for (int i = 0; i < 16; ++i) UUIDbuf[i] = static_cast<unsigned char>(i * 5 + 1);
        dialog = new Options(nullptr);
    }
    return dialog;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Options* dialog = Dialog();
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
