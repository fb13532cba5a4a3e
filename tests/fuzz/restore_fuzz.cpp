// The restore's check of a chosen archive: any bytes are refused or restored, and nothing is ever
// written outside the data folder.
#include <QDir>
#include <QSettings>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzTempFile.h"
#include "backuprestore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString top = [] {
        char tmpl[] = "/tmp/vesk-restore-fuzz.XXXXXX";
        const char* made = mkdtemp(tmpl);
        return QString::fromLocal8Bit(made != nullptr ? made : "/tmp");
    }();
    static QSettings* store = new QSettings(top + "/settings.ini", QSettings::IniFormat);
    const std::string archive = FuzzTempFile("restore", "-Backup.zip", data, size);
    if (archive.empty()) return 0;
    store->setValue("Options/Theme", 1);
    BackupRestore restore("*.ini;*.csv;");
    restore.actpath = top + "/data/";
    restore.inisettings = store;
    restore.restoreFrom(QString::fromStdString(archive));
    // Only the data folder and the settings file may exist beside each other.
    const QStringList beside = QDir(top).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : beside)
        if (name != "data" && name != "settings.ini" && !name.startsWith("settings.ini.")) abort();
    return 0;
}
