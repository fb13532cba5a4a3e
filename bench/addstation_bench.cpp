// The station editor and station links: time of the editor's full fill (update(true)) and of a
// codec change, and time from AddStationFromURI to the stored, selected station with a
// web-links phonebook of 1000 stations (URI.csv is rewritten on each link).
#include <stdlib.h>

#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BenchStations.h"
#include "addstation.h"
#include "choosestation.h"
#include "installationid.h"
#include "phonebook.h"
#include "programwide.h"

namespace {

StationProfile Station(int encoder) {
    StationProfile s;
    memset(&s, 0, sizeof s);
    strcpy(s.name, "Studio");
    strcpy(s.Server, "codec.example.org:5004");
    s.Protocol = 32;
    s.Encoder = static_cast<int8_t>(encoder);
    s.Mode = 2;
    s.SampleRate = 48000;
    s.Bitrate = 128000;
    s.ExtraJitter = 100;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    inipath = dir.path() + "/";
    QSettings settings(inipath + "settings.ini", QSettings::IniFormat);
    inisettings = &settings;
    LoadInstallationId(inipath);

    addstation editor;
    StationProfile s = Station(0);
    editor.ShowActionIsEdit(&s, 0, 0);
    editor.show();
    QApplication::processEvents();
    std::vector<double> fills, changes;
    for (int r = 0; r < 200; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        editor.update(true);
        fills.push_back(Ms(t0));
    }
    auto* format = editor.findChild<QComboBox*>("Format");
    const int mp2 = format->findText("MP2"), aac = format->findText("AAC-LC");
    for (int r = 0; r < 200; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        format->setCurrentIndex(r % 2 ? mp2 : aac);
        changes.push_back(Ms(t0));
    }

    QDir().mkpath(inipath + "Phonebooks");
    choosestation chooser;
    chooser.LoadAllPhonebooks();
    for (int i = 0; i < PhoneBook::kMaxStations; ++i) {
        StationProfile w = Station(9);
        snprintf(w.name, sizeof w.name, "Link %d", i);
        chooser.phonebooks[1]->AddProfile(&w);
    }
    chooser.WritePhonebook(1);
    std::vector<double> links;
    for (int r = 0; r < 50; ++r) {
        const QString link =
            QStringLiteral("vesk://10.0.0.%1:5004?Name=Link%20%2&Codec=22").arg(r % 250).arg(r * 19 % 1000);
        const auto t0 = std::chrono::steady_clock::now();
        chooser.AddStationFromURI(link);
        links.push_back(Ms(t0));
    }
    printf("editor update(true) (median / worst)          %.2f / %.2f ms\n", Median(fills),
           *std::max_element(fills.begin(), fills.end()));
    printf("editor codec change MP2<->AAC-LC (median)      %.2f ms\n", Median(changes));
    printf("AddStationFromURI, 1000 web links (median / worst) %.1f / %.1f ms\n", Median(links),
           *std::max_element(links.begin(), links.end()));
    inisettings = nullptr;
    return 0;
}
