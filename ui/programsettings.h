// The program's settings for one use in a window: the program's store where it exists, so that
// what is set is written when the store decides (only where the file stays whole, see
// SettingsStore); where there is no store (before the main window makes it, in tests and tools) a
// store of the same file of its own, written when it goes. A QSettings made on the spot beside
// the store would write the shared file unchecked as it goes, the store's pending changes too.
#pragma once

#include <QSettings>
#include <memory>

#include "programwide.h"

class ProgramSettings {
public:
    // Asked at each use: the store may come or go while a window waits for an answer.
    QSettings* operator->() const {
        if (inisettings != nullptr) return inisettings;
        if (own_ == nullptr) own_ = std::make_unique<QSettings>();
        return own_.get();
    }

private:
    mutable std::unique_ptr<QSettings> own_;
};
