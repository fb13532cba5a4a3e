// A configuration document from outside: the source's check accepts only one JSON object of
// bounded size in valid UTF-8, and whatever it accepts the settings dialog applies in all three
// ways without a crash, a hang or a key outside the store's groups.
#include <QJsonObject>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzOptionsDialog.h"
#include "configsource.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzOptionsDialogHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Options* dialog = FuzzOptionsDialog("provisioning_fuzz");
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QJsonObject obj;
    QString error;
    if (!ConfigSource::parse(bytes, &obj, &error)) {
        if (error.isEmpty()) abort();
        return 0;
    }
    if (bytes.size() > ConfigSource::kMaxBytes) abort();
    (void)ConfigSource::unknownKeys(obj);
    inisettings->clear();
    dialog->updateWithJSON(obj);
    dialog->updateWithJSON_KQ(obj);
    dialog->updateWithJSON_Defaults(obj);
    for (const QString& key : inisettings->allKeys())
        if (!key.startsWith("Options/") && !key.startsWith("Upload/")) abort();
    return 0;
}
