// The archive writer and reader against Info-ZIP's zip and unzip on the same files: many small
// phonebook-like CSV files, and one large file. Both sides write to and read from the same disk;
// zip and unzip are timed as whole processes, as a user would run them.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "BenchTiming.h"
#include "unzip.h"
#include "zip.h"

namespace {

enum Set { kSmallFiles = 0, kLargeFile = 1 };
const char* const kSetNames[] = {"2000 small CSV files", "one 64 MiB file"};

double oursWrite[2], zipWrite[2], oursRead[2], unzipRead[2];
double megabytes[2];

// Text that compresses like phonebooks do: repeated field names, varying numbers and names.
std::string csvText(size_t bytes, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s = "\"Name\",\"Server\",\"Codec\",\"Bitrate\"\n";
    while (s.size() < bytes)
        s += "\"Station " + std::to_string(gen() % 100000) + "\",\"10." + std::to_string(gen() % 256) + "." +
             std::to_string(gen() % 256) + ".1\",\"" + (gen() % 2 ? "OPUS" : "G722") + "\",\"" +
             std::to_string(64 + gen() % 192) + "\"\n";
    s.resize(bytes);
    return s;
}

void writeFile(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

// The source folder of a set, made once.
const std::string& sourceOf(int set) {
    static QTemporaryDir* dirs[2] = {new QTemporaryDir, new QTemporaryDir};
    static std::string paths[2];
    if (paths[set].empty()) {
        paths[set] = dirs[set]->path().toStdString();
        if (set == kSmallFiles) {
            mkdir((paths[set] + "/Phonebooks").c_str(), 0755);
            for (int i = 0; i < 2000; ++i)
                writeFile(paths[set] + "/Phonebooks/book" + std::to_string(i) + ".csv",
                          csvText(1500, unsigned(i)));
            megabytes[set] = 2000 * 1500 / 1e6;
        } else {
            writeFile(paths[set] + "/large.csv", csvText(64u << 20, 1));
            megabytes[set] = double(64u << 20) / 1e6;
        }
    }
    return paths[set];
}

QStringList relativeFiles(const std::string& root) {
    QStringList files;
    QDir base(QString::fromStdString(root));
    QDirIterator it(base.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << base.relativeFilePath(it.next());
    return files;
}

void ourArchive(const std::string& root, const QStringList& files, const std::string& archive) {
    HZIP__* hz = CreateZip(archive.c_str(), nullptr);
    for (const QString& f : files)
        ZipAdd(hz, f.toLocal8Bit().constData(), (root + "/" + f.toStdString()).c_str());
    if (CloseZipZ(hz) != ZR_OK) abort();
}

void ourExtract(const std::string& archive, const std::string& target) {
    HZIP__* hz = OpenZip(archive.c_str(), nullptr);
    SetUnzipBaseDir(hz, target.c_str());
    ZIPENTRY all;
    GetZipItem(hz, -1, &all);
    for (int i = 0; i < all.index; ++i) {
        ZIPENTRY ze;
        GetZipItem(hz, i, &ze);
        if (UnzipItem(hz, i, ze.name) != ZR_OK) abort();
    }
    CloseZipU(hz);
}

void shell(const std::string& command) {
    if (system(command.c_str()) != 0) abort();
}

void BM_OurWrite(benchmark::State& state) {
    const int set = int(state.range(0));
    const std::string root = sourceOf(set);
    const QStringList files = relativeFiles(root);
    QTemporaryDir out;
    const std::string archive = out.path().toStdString() + "/ours.zip";
    oursWrite[set] = meanSecondsPerIteration(state, [&] { ourArchive(root, files, archive); });
}

void BM_ZipWrite(benchmark::State& state) {
    const int set = int(state.range(0));
    const std::string root = sourceOf(set);
    QTemporaryDir out;
    const std::string archive = out.path().toStdString() + "/theirs.zip";
    zipWrite[set] = meanSecondsPerIteration(state, [&] {
        remove(archive.c_str());
        shell("cd '" + root + "' && zip -q -r -8 '" + archive + "' .");
    });
}

// Times `extract` on an archive of the set written by our writer, into a fresh folder each time.
template <typename Extract>
double timeExtraction(benchmark::State& state, Extract extract) {
    const std::string root = sourceOf(int(state.range(0)));
    QTemporaryDir out;
    const std::string archive = out.path().toStdString() + "/ours.zip";
    ourArchive(root, relativeFiles(root), archive);
    const std::string target = out.path().toStdString() + "/x";
    return meanSecondsPerIteration(state, [&] { extract(archive, target); });
}

void BM_OurRead(benchmark::State& state) {
    oursRead[state.range(0)] = timeExtraction(state, ourExtract);
}

void BM_UnzipRead(benchmark::State& state) {
    unzipRead[state.range(0)] =
        timeExtraction(state, [](const std::string& archive, const std::string& target) {
            shell("unzip -q -o '" + archive + "' -d '" + target + "'");
        });
}

}  // namespace

BENCHMARK(BM_OurWrite)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZipWrite)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OurRead)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnzipRead)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printf("\nThroughput in MB/s of uncompressed data; ratio > 1 means ours is faster:\n");
    printf("%-22s %10s %10s %8s %10s %10s %8s\n", "files", "ours wr", "zip", "ratio", "ours rd", "unzip",
           "ratio");
    for (int set = 0; set < 2; ++set) {
        if (oursWrite[set] <= 0 || zipWrite[set] <= 0 || oursRead[set] <= 0 || unzipRead[set] <= 0) continue;
        printf("%-22s %10.1f %10.1f %8.2f %10.1f %10.1f %8.2f\n", kSetNames[set],
               megabytes[set] / oursWrite[set], megabytes[set] / zipWrite[set],
               zipWrite[set] / oursWrite[set], megabytes[set] / oursRead[set],
               megabytes[set] / unzipRead[set], unzipRead[set] / oursRead[set]);
    }
    return 0;
}
