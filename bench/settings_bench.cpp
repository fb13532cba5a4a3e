// The settings dialog's construction and first show over a store with 100 extra SIP identities
// and 100 FTP servers (user and password enciphered), against an empty store in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "installationid.h"
#include "options.h"
#include "programwide.h"

namespace {

QTemporaryDir* Home() {
    static QTemporaryDir* home = nullptr;
    if (home == nullptr) {
        home = new QTemporaryDir();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HOME", home->path().toLocal8Bit().constData(), 1);
        static int argc = 1;
        static char name[] = "settings_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        for (int i = 0; i < 16; ++i) UUIDbuf[i] = static_cast<unsigned char>(i * 9 + 2);
    }
    return home;
}

void Fill(QSettings* s, int records) {
    s->clear();
    s->setValue("Options/SIP/NrExtraIdentities", records);
    s->setValue("Upload/FTP/NrServers", records);
    for (int i = 0; i < records; ++i) {
        const QString user = Options::encrypt(QString("user%1").arg(i));
        const QString pw = Options::encrypt(QString("password%1").arg(i));
        s->setValue(QString("Options/SIP/Server%1").arg(i),
                    QString("id%1,sip%1.example.org,Name %1,%2,%3").arg(i).arg(user, pw));
        s->setValue(QString("Upload/FTP/Server%1").arg(i),
                    QString("srv%1,ftp://f%1.example.org/,in,%2,%3").arg(i).arg(user, pw));
    }
    s->sync();
}

void ConstructAndShow(benchmark::State& state) {
    const QString path = Home()->path() + QString("/bench%1.conf").arg(state.range(0));
    inisettings = new QSettings(path, QSettings::IniFormat);
    Fill(inisettings, int(state.range(0)));
    for (auto _ : state) {
        Options dialog(nullptr);
        dialog.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.extraIdentities.size());
        dialog.hide();
    }
    delete inisettings;
    inisettings = nullptr;
}
BENCHMARK(ConstructAndShow)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
