// A test of the settings dialog over its own INI file in a temporary folder, on the offscreen
// platform; the dialog is made by the test.
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "options.h"
#include "programwide.h"

namespace vesktest {

struct OptionsFileTest : ::testing::Test {
    TempDir dir;
    QString path;
    std::unique_ptr<Options> dialog;

    void SetUp() override {
        GuiApp();
        Options::resaveIniSettings = false;
        path = QString::fromStdString(dir.file("VESK Kordanel.conf"));
        inisettings = new QSettings(path, QSettings::IniFormat);
    }
    void TearDown() override {
        dialog.reset();
        delete inisettings;
        inisettings = nullptr;
    }
};

}  // namespace vesktest
