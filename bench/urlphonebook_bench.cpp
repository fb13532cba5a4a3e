// Phonebooks from a web server on loopback (tests/tools/phonebook_server.py over HTTPS, its
// certificate made by openssl and trusted in-process): the time from AddPhonebookFromInternet of
// 1000 stations to the shown tree against curl fetching the same address, and the time to
// register an archive of 200 station icons (alone, and fetched with the tree rebuilt).
#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchStations.h"
#include "VeskResources.h"
#include "choosestation.h"
#include "installationid.h"
#include "phonebook.h"
#include "programwide.h"

namespace {

constexpr int kStations = 1000;
constexpr int kIcons = 200;
constexpr int kRuns = 7;

// The phonebook served; `variant` changes every name so that each load stores and rebuilds.
QByteArray Phonebook(int variant) {
    const std::string csv = RtpStationsCsv(variant, kStations, kIcons);
    return QByteArray(csv.data(), int(csv.size()));
}

bool WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

bool Run(const QString& program, const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return false;
    if (out != nullptr) *out = p.readAllStandardOutput();
    return true;
}

// 200 distinct 64 x 64 PNG icons, zipped by Python's zipfile.
bool MakeIconArchive(const QString& folder, const QString& archive) {
    QDir().mkpath(folder);
    for (int i = 0; i < kIcons; ++i) {
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(i * 360 / kIcons, 200, 220));
        if (!image.save(folder + QStringLiteral("/icon%1.png").arg(i))) return false;
    }
    const QString script = QStringLiteral(
        "import os,sys,zipfile\n"
        "with zipfile.ZipFile(sys.argv[2],'w',zipfile.ZIP_DEFLATED) as z:\n"
        "    for n in sorted(os.listdir(sys.argv[1])): z.write(os.path.join(sys.argv[1],n),n)\n");
    return Run("python3", {"-c", script, folder, archive});
}

struct Server {
    QProcess process;
    QString https;
    bool start(const QString& root, const QString& dir) {
        const QString state = dir + "/ports";
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start("python3", {VESK_SOURCE_DIR "/tests/tools/phonebook_server.py", root, state,
                                  dir + "/cert.pem", dir + "/key.pem", "u", "p"});
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(state) && t.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QFile f(state);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QList<QByteArray> ports = f.readAll().trimmed().split(' ');
        if (ports.size() != 2) return false;
        https = "https://127.0.0.1:" + QString(ports[1]);
        return true;
    }
    ~Server() {
        process.kill();
        process.waitForFinished(10000);
    }
};

int StationsShown(choosestation& chooser) {
    auto* tree = chooser.findChild<QTreeWidget*>("StationList");
    int n = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) n += tree->topLevelItem(i)->childCount();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    VeskInitResources();
    QTemporaryDir dir;
    const QString base = dir.path();
    inipath = base + "/";
    QSettings settings(inipath + "settings.ini", QSettings::IniFormat);
    inisettings = &settings;
    LoadInstallationId(inipath);
    QDir().mkpath(inipath + "Phonebooks");
    QDir().mkpath(inipath + "www");

    if (!Run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                         "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                         base + "/key.pem", "-out", base + "/cert.pem"})) {
        fprintf(stderr, "openssl failed\n");
        return 1;
    }
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificates(QSslCertificate::fromPath(base + "/cert.pem"));
    QSslConfiguration::setDefaultConfiguration(conf);
    Server server;
    if (!server.start(inipath + "www", base)) {
        fprintf(stderr, "the phonebook server did not start\n");
        return 1;
    }
    const QString url = server.https + "/files/stations.csv";

    choosestation chooser;
    chooser.showBox = [](int, const QString& title, const QString& text) {
        fprintf(stderr, "box: %s: %s\n", qPrintable(title), qPrintable(text));
    };
    chooser.show();
    QApplication::processEvents();

    // Loads to the shown tree; no archive is served yet, its request ends at once with 404.
    std::vector<double> loads;
    for (int r = 0; r < kRuns; ++r) {
        if (!WriteFile(inipath + "www/stations.csv", Phonebook(r))) return 1;
        const auto t0 = std::chrono::steady_clock::now();
        const int result = chooser.AddPhonebookFromInternet(url);
        QApplication::processEvents();
        loads.push_back(Ms(t0));
        if (result != choosestation::kLoadStored) fprintf(stderr, "load %d gave %d\n", r, result);
    }
    const int shown = StationsShown(chooser);

    // curl fetching the same address: the whole process, and its own transfer time.
    std::vector<double> curlRuns, curlTransfers;
    for (int r = 0; r < kRuns; ++r) {
        QByteArray out;
        const auto t0 = std::chrono::steady_clock::now();
        if (!Run("curl",
                 {"-s", "-o", base + "/fetched.csv", "--cacert", base + "/cert.pem", "-w", "%{time_total}",
                  url},
                 &out)) {
            fprintf(stderr, "curl failed\n");
            return 1;
        }
        curlRuns.push_back(Ms(t0));
        curlTransfers.push_back(out.trimmed().toDouble() * 1000.0);
    }

    // Icons: the archive fetched with the phonebook's next load (registered, tree rebuilt), then
    // registered alone from the stored archive.
    if (!MakeIconArchive(base + "/icons", inipath + "www/stations-icons.zip")) {
        fprintf(stderr, "making the icon archive failed\n");
        return 1;
    }
    std::vector<double> fetched;
    for (int r = 0; r < kRuns; ++r) {
        PhoneBook::mappedIcons.clear();
        if (!WriteFile(inipath + "www/stations.csv", Phonebook(100 + r))) return 1;
        const auto t0 = std::chrono::steady_clock::now();
        chooser.AddPhonebookFromInternet(url);
        QElapsedTimer wait;
        wait.start();
        while (PhoneBook::mappedIcons.size() < kIcons && wait.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
        fetched.push_back(Ms(t0));
    }
    std::vector<double> registers;
    for (int r = 0; r < kRuns; ++r) {
        PhoneBook::mappedIcons.clear();
        const auto t0 = std::chrono::steady_clock::now();
        chooser.LoadIcons("stations.csv");
        registers.push_back(Ms(t0));
    }
    const int icons = PhoneBook::mappedIcons.size();

    const double load = Median(loads), curlRun = Median(curlRuns), curlTransfer = Median(curlTransfers);
    printf("stations in the tree (all phonebooks)                  %d\n", shown);
    printf("AddPhonebookFromInternet (HTTPS) to shown tree        %.1f ms median, %.1f ms worst\n", load,
           *std::max_element(loads.begin(), loads.end()));
    printf("curl fetching it: whole process / its transfer time   %.1f / %.1f ms median\n", curlRun,
           curlTransfer);
    printf("ratio to curl's process / to its transfer time        %.2f / %.2f\n", load / curlRun,
           load / curlTransfer);
    printf("icons registered                                      %d\n", icons);
    printf("register %d icons (LoadIcons, stored archive)        %.1f ms median, %.1f ms worst\n", kIcons,
           Median(registers), *std::max_element(registers.begin(), registers.end()));
    printf("load with its archive fetched, icons in the tree     %.1f ms median\n", Median(fetched));
    inisettings = nullptr;
    return 0;
}
