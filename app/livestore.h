// The live screen's access to the settings store: reads fall back to the default and writes are
// dropped while no store exists (before the main window has made one).
#pragma once

#include <QSettings>
#include <QVariant>

#include "programwide.h"

inline QVariant StoredValue(const char* key, const QVariant& fallback) {
    return inisettings != nullptr ? inisettings->value(QLatin1String(key), fallback) : fallback;
}

inline void StoreValue(const char* key, const QVariant& value) {
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(key), value);
}
