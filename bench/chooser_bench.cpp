// The station chooser on ten phonebooks of 1000 stations: time from LoadAllPhonebooks to the
// shown tree, time per filter keystroke (the tree is rebuilt on each), and the resident size of
// the process with the chooser empty and with the 10,000 stations loaded and shown.
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchStations.h"
#include "GetServerList.h"
#include "VeskResources.h"
#include "choosestation.h"
#include "installationid.h"
#include "programwide.h"

namespace {

double ResidentMiB() {
    long pages = 0, resident = 0;
    FILE* f = fopen("/proc/self/statm", "r");
    if (f == nullptr) return 0;
    if (fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    fclose(f);
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void WriteBook(const QString& path, int book) {
    const std::string out = RtpStationsCsv(book, 1000);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(out.data(), qint64(out.size()));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    VeskInitResources();
    QTemporaryDir dir;
    inipath = dir.path() + "/";
    QSettings settings(inipath + "settings.ini", QSettings::IniFormat);
    inisettings = &settings;
    LoadInstallationId(inipath);

    choosestation chooser;
    chooser.show();
    QApplication::processEvents();
    const double emptyMiB = ResidentMiB();

    QDir().mkpath(inipath + "Phonebooks");
    for (int b = 0; b < 10; ++b) {
        const QString name = QStringLiteral("book%1.csv").arg(b);
        WriteBook(inipath + "Phonebooks/" + name, b);
        settings.setValue("Phonebooks/" + name, "/imported/" + name);
    }
    settings.setValue("Stations/Sort", 1);

    std::vector<double> loads;
    for (int r = 0; r < 5; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        chooser.LoadAllPhonebooks();
        QApplication::processEvents();
        loads.push_back(Ms(t0));
    }
    auto* tree = chooser.findChild<QTreeWidget*>("StationList");
    int stations = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) stations += tree->topLevelItem(i)->childCount();
    const double loadedMiB = ResidentMiB();

    auto* filter = chooser.findChild<QLineEdit*>("editFilter");
    std::vector<double> keys;
    const QString typed = QStringLiteral("studio 7-12");
    for (int r = 0; r < 3; ++r) {
        for (int k = 1; k <= typed.size(); ++k) {
            filter->setText(typed.left(k));
            const auto t0 = std::chrono::steady_clock::now();
            QMetaObject::invokeMethod(&chooser, "on_editFilter_textEdited", Q_ARG(QString, filter->text()));
            QApplication::processEvents();
            keys.push_back(Ms(t0));
        }
        filter->clear();
        QMetaObject::invokeMethod(&chooser, "on_editFilter_textEdited", Q_ARG(QString, QString()));
    }
    printf("stations in the tree                      %d\n", stations);
    printf("LoadAllPhonebooks to shown tree (median)  %.1f ms\n", Median(loads));
    printf("filter keystroke (median / worst)          %.1f / %.1f ms\n", Median(keys),
           *std::max_element(keys.begin(), keys.end()));
    printf("resident size, chooser empty               %.1f MiB\n", emptyMiB);
    printf("resident size, 10,000 stations shown       %.1f MiB (+%.1f MiB)\n", loadedMiB,
           loadedMiB - emptyMiB);
    inisettings = nullptr;
    return 0;
}
