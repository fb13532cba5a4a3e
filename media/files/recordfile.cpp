#include "recordfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#include "namefit.h"

namespace {

// Stand-ins for the template's number and time stamps while a search pattern is built; private
// use characters, which no name keeps (they are stripped from the name first).
const QChar kNumberMark(0xE000);
const QChar kStampMark(0xE001);
const QChar kStampLongMark(0xE002);
const int kLevelIndexShift = 20;  // 1048576 values per level block
const int kMaxNameTries = 100000;

void put32(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

void put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void putText(unsigned char* p, const QByteArray& text, int size) {
    memcpy(p, text.constData(), static_cast<size_t>(std::min(size, static_cast<int>(text.size()))));
}

QString numberText(int number) {
    if (number <= 99) return QStringLiteral("%1").arg(std::max(number, 0), 3, 10, QLatin1Char('0'));
    return QString::number(number);
}

QString stripMarks(QString text) {
    text.remove(kNumberMark).remove(kStampMark).remove(kStampLongMark);
    return text;
}

// The template's steps in their order, with the number and stamp texts given.
QString expandWith(const QString& name, const QString& format, const QString& numberPart,
                   const QString& stamp, const QString& stampLong) {
    QString text = format;
    const QString cleanName = stripMarks(name);
    text.replace(QLatin1String("%b"), cleanName);
    text.replace(QLatin1String("%i"), cleanName);
    text.replace(QLatin1String("%d"), cleanName);
    text.replace(QLatin1String("%n"), numberPart);
    text.replace(QLatin1String("%s"), stamp);
    text.replace(QLatin1String("%t"), stampLong);
    text = text.simplified();
    // Characters that file systems or shells treat specially never reach a file name.
    for (const char* c : {"\\", "<", ">", ":", "\"", "/", "|", "?", "*", "%", "`", "'"})
        text.remove(QLatin1String(c));
    return text;
}

bool writeAt(int fd, int64_t offset, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------

QString recordfile::ExpandTemplate(const QString& name, int number, const QString& format,
                                   const QDateTime& now) {
    const bool stamped = number > 0;
    QString text =
        expandWith(name, format, numberText(number),
                   stamped ? now.toString(QStringLiteral("yyMMdd-HHmmss")) : QStringLiteral("000"),
                   stamped ? now.toString(QStringLiteral("yy-MM-dd HH-mm-ss")) : QStringLiteral("000"));
    // A name that is nothing but removed characters would make a hidden ".wav".
    if (text.isEmpty()) text = QStringLiteral("recording");
    return text;
}

int recordfile::NextFreeNumber(const QString& folder, const QString& name, const QString& format) {
    if (!format.contains(QLatin1String("%n"))) return 1;
    const QString marked =
        expandWith(name, format, QString(kNumberMark), QString(kStampMark), QString(kStampLongMark));
    QString pattern = QStringLiteral("^");
    QString literal;
    auto flush = [&]() {
        pattern += QRegularExpression::escape(literal);
        literal.clear();
    };
    bool numberSeen = false;
    for (QChar c : marked) {
        if (c == kNumberMark) {
            flush();
            // Only the first number is captured; later ones repeat it.
            pattern += numberSeen ? QStringLiteral("\\d+") : QStringLiteral("(\\d+)");
            numberSeen = true;
        } else if (c == kStampMark) {
            flush();
            pattern += QStringLiteral("(?:\\d{6}-\\d{6}|000)");
        } else if (c == kStampLongMark) {
            flush();
            pattern += QStringLiteral("(?:\\d\\d-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d|000)");
        } else {
            literal += c;
        }
    }
    flush();
    pattern += QStringLiteral("\\.wav$");
    if (!numberSeen) return 1;
    const QRegularExpression re(pattern);
    long long highest = 0;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch m = re.match(entry);
        if (!m.hasMatch()) continue;
        bool ok = false;
        const long long value = m.captured(1).toLongLong(&ok);
        if (ok && value > highest && value < INT_MAX - 1) highest = value;
    }
    return static_cast<int>(highest + 1);
}

void recordfile::ConstructFilename(QString folder, QString name, int newNumber, QString format) {
    number = newNumber;
    baseName = ExpandTemplate(name, newNumber, format, QDateTime::currentDateTime());
    fullName = folder + QLatin1Char('/') + baseName + QStringLiteral(".wav");
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------

recordfile::recordfile(QString folder, QString name, int newNumber, QString format)
    : folderPath(folder), formatText(format), nameText(name) {
    for (auto& s : slotFull) s.store(0, std::memory_order_relaxed);
    memset(header, 0, sizeof header);
    memset(levelHeader, 0, sizeof levelHeader);
    createdAt = QDateTime::currentDateTime();
    if (!QDir().mkpath(folder)) {
        error = true;
        return;
    }
    if (newNumber < 0) newNumber = NextFreeNumber(folder, name, format);
    ConstructFilename(folder, name, newNumber, format);
    // A name already taken moves on, so the number shown is the one the file will carry.
    const bool numbered = format.contains(QLatin1String("%n"));
    for (int i = 0; numbered && QFile::exists(fullName) && i < kMaxNameTries && number < INT_MAX - 1; ++i)
        ConstructFilename(folder, name, number + 1, format);
    // Writability probe under a private unique name: a user's own file is never touched.
    {
        QTemporaryFile probe(folder + QStringLiteral("/.vesk-probe-XXXXXX"));
        error = !probe.open();
    }
    if (error) return;
    convert = new (std::nothrow) int32_t[kConvertSamples];
    levelBlocks[0] = new (std::nothrow) unsigned char[kLevelBlockBytes];
    if (convert == nullptr || levelBlocks[0] == nullptr) {
        error = true;
        return;
    }
    levelBlocksReady.store(1, std::memory_order_release);

    memcpy(levelHeader, "levl", 4);
    put32(levelHeader + 12, 1);  // one unsigned byte per value
    put32(levelHeader + 16, 1);  // positive peak only
    put32(levelHeader + 20, kFramesPerLevel);
    put32(levelHeader + 32, 0xFFFFFFFFu);
    put32(levelHeader + 36, kLevelHeaderBytes);
    const QDate d = createdAt.date();
    const QTime t = createdAt.time();
    char stamp[29];
    snprintf(stamp, sizeof stamp, "%04d:%02d:%02d:%02d:%02d:%02d:%03d", d.year() % 10000, d.month(), d.day(),
             t.hour(), t.minute(), t.second(), t.msec());
    memcpy(levelHeader + 40, stamp, std::min<size_t>(28, strlen(stamp)));
}

recordfile::~recordfile() {
    // A recording still running when its writer goes is finished, never dropped.
    if (started.load(std::memory_order_acquire)) StopFile();
    if (fd >= 0) close(fd);
    FreeRing();
    delete[] convert;
    for (auto* block : levelBlocks) delete[] block;
}

void recordfile::FreeRing() {
    delete[] ring;
    ring = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Starting and the file
// ---------------------------------------------------------------------------------------------

int recordfile::StartFile(const initplay* play) {
    if (error || play == nullptr || started.load(std::memory_order_acquire) || fd >= 0) return -1;
    if (play->channels < 1 || play->sampleRate < 1000 || play->sampleRate > 2 * kMaxRate) return -1;
    channels = std::min(play->channels, kMaxChannels);
    sampleRate = play->sampleRate;
    // The slots hold 16 or 24-bit samples only.
    bits = play->bitsPerSample > 16 ? 24 : 16;
    frameBytes = channels * bits / 8;
    // About 50 ms per slot, in whole level blocks so that every slot ends on a level boundary.
    const int slotFrames = ((sampleRate / 20 + kFramesPerLevel - 1) / kFramesPerLevel) * kFramesPerLevel;
    slotBytes = slotFrames * frameBytes;
    FreeRing();
    ring = new (std::nothrow) unsigned char[static_cast<size_t>(slotBytes) * kSlots];
    if (ring == nullptr) return -1;
    for (auto& s : slotFull) s.store(0, std::memory_order_relaxed);
    fillSlot = 0;
    drainSlot = 0;
    fillBytes.store(0, std::memory_order_relaxed);
    memset(runningPeak, 0, sizeof runningPeak);
    levelFrame = 0;
    levelCount.store(0, std::memory_order_relaxed);
    levelsLost.store(false, std::memory_order_relaxed);
    overruns.store(0);
    droppedFrames.store(0);
    writeErrors.store(0);
    framesOnDisk.store(0);
    framesTaken.store(0);
    fileNames.clear();
    continuation = 1;
    fileStartFrame = 0;
    startedAt = QDateTime::currentDateTime();
    if (!OpenNewFile(startedAt, 0)) {
        FreeRing();
        return -1;
    }
    ReadyLevelBlock();
    started.store(true, std::memory_order_release);
    return 0;
}

void recordfile::BuildHeader(const QDateTime& startTime) {
    memset(header, 0, sizeof header);
    memcpy(header, "RIFF", 4);
    put32(header + 4, kHeaderBytes - 8);
    memcpy(header + 8, "WAVE", 4);
    memcpy(header + 12, "bext", 4);
    put32(header + 16, 604);
    putText(header + 340, startTime.date().toString(QStringLiteral("yyyy-MM-dd")).toLatin1(), 10);
    putText(header + 350, startTime.time().toString(QStringLiteral("hh:mm:ss")).toLatin1(), 8);
    const uint64_t reference = static_cast<uint64_t>(sampleRate) *
                               static_cast<uint64_t>(startTime.time().msecsSinceStartOfDay()) / 1000;
    put32(header + 358, static_cast<uint32_t>(reference));
    put32(header + 362, static_cast<uint32_t>(reference >> 32));
    memcpy(header + 624, "fmt ", 4);
    put32(header + 628, 16);
    put16(header + 632, 1);
    put16(header + 634, static_cast<uint16_t>(channels));
    put32(header + 636, static_cast<uint32_t>(sampleRate));
    put32(header + 640, static_cast<uint32_t>(frameBytes * sampleRate));
    put16(header + 644, static_cast<uint16_t>(frameBytes));
    put16(header + 646, static_cast<uint16_t>(bits));
    memcpy(header + 648, "data", 4);
    put32(header + 652, 0);
}

// Opens the next file of the recording, new only: a name that exists is never opened, the
// number (or the continuation suffix) moves on instead.
bool recordfile::OpenNewFile(const QDateTime& startTime, int64_t startFrame) {
    const bool numbered = formatText.contains(QLatin1String("%n"));
    // A name made longer here ("_2", "_part2") gives way at the end of its base, so that it stays
    // within the longest name the folder's file system takes (an import keeps the source's name,
    // which may be that long already). A numbered name keeps its number at its end.
    const int limit = NameFit::maxBytes(folderPath);
    int suffix = 1;
    for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
        QString path;
        if (continuation > 1) {
            path =
                folderPath + QLatin1Char('/') +
                NameFit::fit(
                    baseName,
                    QStringLiteral("_part%1").arg(continuation + suffix - 1) + QStringLiteral(".wav"), limit);
        } else if (suffix > 1 && !numbered) {
            path = folderPath + QLatin1Char('/') +
                   NameFit::fit(baseName, QStringLiteral("_%1").arg(suffix) + QStringLiteral(".wav"), limit);
        } else if (!numbered) {
            path = folderPath + QLatin1Char('/') + NameFit::fit(baseName, QStringLiteral(".wav"), limit);
        } else {
            path = fullName;
        }
        const QByteArray encoded = QFile::encodeName(path);
        fd = open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) {
            if (continuation == 1 && numbered && number < INT_MAX - 1) {
                ConstructFilename(folderPath, nameText, number + 1, formatText);
            } else {
                ++suffix;
            }
            continue;
        }
        if (fd < 0) return false;
        if (continuation == 1) {
            fullName = path;
            baseName = QFileInfo(path).completeBaseName();
        }
        BuildHeader(startTime.addMSecs(startFrame * 1000 / sampleRate));
        if (!writeAt(fd, 0, header, sizeof header)) {
            close(fd);
            fd = -1;
            unlink(encoded.constData());
            return false;
        }
        dataBytes = 0;
        fileNames.append(path);
        return true;
    }
    return false;
}

void recordfile::PatchSizes() {
    if (fd < 0) return;
    unsigned char v[4];
    put32(v, static_cast<uint32_t>(dataBytes));
    writeAt(fd, 652, v, 4);
    put32(v, static_cast<uint32_t>(kHeaderBytes - 8 + dataBytes));
    writeAt(fd, 4, v, 4);
}

uint8_t recordfile::LevelAt(int64_t index) const {
    return levelBlocks[index >> kLevelIndexShift][index & (kLevelBlockBytes - 1)];
}

// Appends the peak envelope of the current file's frames, patches both sizes and closes it.
// Odd chunks get the RIFF pad byte, which the size fields do not count but the RIFF size does.
void recordfile::FinishCurrentFile() {
    if (fd < 0) return;
    const int64_t fileFrames = frameBytes > 0 ? dataBytes / frameBytes : 0;
    const int64_t firstValue = fileStartFrame / kFramesPerLevel * channels;
    int64_t lastValue = (fileStartFrame + fileFrames) / kFramesPerLevel * channels;
    lastValue = std::min(lastValue, levelCount.load(std::memory_order_acquire));
    const int64_t values = std::max<int64_t>(0, lastValue - firstValue);

    int64_t position = kHeaderBytes + dataBytes;
    const unsigned char zero = 0;
    bool ok = (dataBytes & 1) == 0 || writeAt(fd, position, &zero, 1);
    if (ok && (dataBytes & 1) != 0) ++position;
    const int64_t audioEnd = position;
    if (ok) ok = WriteLevels(position, firstValue, values);
    if (ok) {
        position += kLevelHeaderBytes + values + (values & 1);
    } else {
        // The disk took the audio but not its peak envelope (it is full): the file ends with the
        // audio, so that the sizes in its header agree with what it holds.
        writeErrors.fetch_add(1, std::memory_order_relaxed);
        if (ftruncate(fd, audioEnd) == 0) position = audioEnd;
    }

    unsigned char v[4];
    put32(v, static_cast<uint32_t>(dataBytes));
    ok = writeAt(fd, 652, v, 4);
    put32(v, static_cast<uint32_t>(position - 8));
    ok = writeAt(fd, 4, v, 4) && ok;
    if (!ok) writeErrors.fetch_add(1, std::memory_order_relaxed);
    close(fd);
    fd = -1;
}

// The "levl" chunk of `values` values from `firstValue` on, at `position`, with its pad byte.
bool recordfile::WriteLevels(int64_t position, int64_t firstValue, int64_t values) {
    unsigned char head[kLevelHeaderBytes];
    memcpy(head, levelHeader, sizeof head);
    put32(head + 4, static_cast<uint32_t>(120 + values));
    put32(head + 24, static_cast<uint32_t>(channels));
    put32(head + 28, static_cast<uint32_t>(values / channels));
    uint8_t largest = 0;
    int64_t largestAt = 0;
    for (int64_t i = 0; i < values; ++i) {
        const uint8_t v = LevelAt(firstValue + i);
        if (v > largest) {
            largest = v;
            largestAt = i;
        }
    }
    put32(head + 32, static_cast<uint32_t>(largestAt));
    if (!writeAt(fd, position, head, sizeof head)) return false;
    position += kLevelHeaderBytes;
    for (int64_t i = 0; i < values;) {
        const int64_t index = firstValue + i;
        const int64_t inBlock =
            std::min<int64_t>(values - i, kLevelBlockBytes - (index & (kLevelBlockBytes - 1)));
        if (!writeAt(fd, position, &levelBlocks[index >> kLevelIndexShift][index & (kLevelBlockBytes - 1)],
                     static_cast<size_t>(inBlock)))
            return false;
        position += inBlock;
        i += inBlock;
    }
    const unsigned char zero = 0;
    return (values & 1) == 0 || writeAt(fd, position, &zero, 1);
}

void recordfile::WriteSlot(int slot, int bytes) {
    if (bytes <= 0) return;
    const int64_t levelEstimate =
        kLevelHeaderBytes + ((dataBytes + bytes) / frameBytes / kFramesPerLevel + 1) * channels + 2;
    if (fd >= 0 && dataBytes > 0 && kHeaderBytes - 8 + dataBytes + bytes + levelEstimate > fileLimit) {
        // The RIFF size would overflow: close this file complete and go on in a new one.
        FinishCurrentFile();
        fileStartFrame += dataBytes / frameBytes;
        ++continuation;
        if (!OpenNewFile(startedAt, fileStartFrame)) fd = -1;
    }
    if (fd < 0) {
        writeErrors.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    const unsigned char* data = ring + static_cast<size_t>(slot) * slotBytes;
    if (!writeAt(fd, kHeaderBytes + dataBytes, data, static_cast<size_t>(bytes))) {
        // A short write (disk full) is cut back so the file keeps whole frames only.
        const int cut = ftruncate(fd, kHeaderBytes + dataBytes);
        writeErrors.fetch_add(cut == 0 ? 1 : 2, std::memory_order_relaxed);
        return;
    }
    dataBytes += bytes;
    framesOnDisk.fetch_add(bytes / frameBytes, std::memory_order_relaxed);
}

// Keeps one empty level block ahead of the audio thread, so that it never allocates.
void recordfile::ReadyLevelBlock() {
    const int ready = levelBlocksReady.load(std::memory_order_relaxed);
    if (ready >= kMaxLevelBlocks) return;
    const int64_t inUse = levelCount.load(std::memory_order_relaxed) >> kLevelIndexShift;
    if (inUse + 1 < ready) return;
    unsigned char* block = new (std::nothrow) unsigned char[kLevelBlockBytes];
    if (block == nullptr) return;
    levelBlocks[ready] = block;
    levelBlocksReady.store(ready + 1, std::memory_order_release);
}

void recordfile::writeBuff() {
    if (ring == nullptr) return;
    bool wrote = false;
    while (slotFull[drainSlot].load(std::memory_order_acquire) != 0) {
        WriteSlot(drainSlot, slotBytes);
        slotFull[drainSlot].store(0, std::memory_order_release);
        drainSlot = (drainSlot + 1) % kSlots;
        wrote = true;
    }
    if (wrote) PatchSizes();
    ReadyLevelBlock();
}

int recordfile::StopFile() {
    if (!started.load(std::memory_order_acquire)) return 0;
    started.store(false, std::memory_order_release);
    writeBuff();
    const int rest = fillBytes.load(std::memory_order_acquire);
    if (rest > 0 && rest < slotBytes) WriteSlot(fillSlot, rest);
    fillBytes.store(0, std::memory_order_relaxed);
    int kept = 1;
    if (fd >= 0 && dataBytes == 0) {
        // Nothing of this file: an empty recording (or an empty last continuation) goes.
        close(fd);
        fd = -1;
        const QString path = fileNames.isEmpty() ? fullName : fileNames.takeLast();
        unlink(QFile::encodeName(path).constData());
        if (framesOnDisk.load() == 0) kept = 0;
    } else {
        FinishCurrentFile();
        if (framesOnDisk.load() == 0) kept = 0;
    }
    FreeRing();
    return kept;
}

// ---------------------------------------------------------------------------------------------
// The audio thread's half
// ---------------------------------------------------------------------------------------------

const int32_t* recordfile::ProcessToFileFormat(const int* samples, int frames, int sourceChannels) {
    const int32_t* in = reinterpret_cast<const int32_t*>(samples);
    if (sourceChannels == channels) return in;
    if (sourceChannels == 2 && channels == 1) {
        for (int f = 0; f < frames; ++f) convert[f] = (in[2 * f] >> 1) + (in[2 * f + 1] >> 1);
        return convert;
    }
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c)
            convert[f * channels + c] = in[f * sourceChannels + c % sourceChannels];
    }
    return convert;
}

void recordfile::CalcLevel(const int32_t* samples, int frames) {
    const int64_t ready = static_cast<int64_t>(levelBlocksReady.load(std::memory_order_acquire))
                          << kLevelIndexShift;
    int64_t count = levelCount.load(std::memory_order_relaxed);
    bool lost = levelsLost.load(std::memory_order_relaxed);
    for (int f = 0; f < frames;) {
        // The frames up to the end of the current level block, one channel at a time without
        // branches (INT32_MIN counts as silence, as it has no magnitude).
        const int run = frames - f < kFramesPerLevel - levelFrame ? frames - f : kFramesPerLevel - levelFrame;
        const int32_t* block = samples + static_cast<int64_t>(f) * channels;
        for (int c = 0; c < channels; ++c) {
            int32_t peak = runningPeak[c];
            for (int i = 0; i < run; ++i) {
                const int32_t s = block[static_cast<int64_t>(i) * channels + c];
                const int32_t magnitude = s == INT32_MIN ? 0 : (s < 0 ? -s : s);
                peak = magnitude > peak ? magnitude : peak;
            }
            runningPeak[c] = peak;
        }
        f += run;
        levelFrame += run;
        if (levelFrame < kFramesPerLevel) break;
        levelFrame = 0;
        // Once the store runs out, later values are not kept, so the stored ones stay aligned.
        if (!lost && count + channels > ready) lost = true;
        if (!lost) {
            for (int c = 0; c < channels; ++c, ++count)
                levelBlocks[count >> kLevelIndexShift][count & (kLevelBlockBytes - 1)] =
                    static_cast<unsigned char>(runningPeak[c] >> 23);
        }
        memset(runningPeak, 0, sizeof runningPeak);
    }
    levelCount.store(count, std::memory_order_release);
    if (lost) levelsLost.store(true, std::memory_order_relaxed);
}

void recordfile::copy32to24(unsigned char* destination, const int32_t* source, int sampleCount, int width) {
    if (width == 24) {
        for (int i = 0; i < sampleCount; ++i) {
            const uint32_t s = static_cast<uint32_t>(source[i]);
            destination[0] = static_cast<unsigned char>(s >> 8);
            destination[1] = static_cast<unsigned char>(s >> 16);
            destination[2] = static_cast<unsigned char>(s >> 24);
            destination += 3;
        }
    } else if (width == 16) {
        for (int i = 0; i < sampleCount; ++i) {
            const uint32_t s = static_cast<uint32_t>(source[i]);
            destination[0] = static_cast<unsigned char>(s >> 16);
            destination[1] = static_cast<unsigned char>(s >> 24);
            destination += 2;
        }
    } else {
        memcpy(destination, source, static_cast<size_t>(sampleCount) * 4);
    }
}

void recordfile::newdata(const int* samples, int frames, int sourceChannels) {
    // A block of more channels than any device has is not audio this writer can map.
    if (!started.load(std::memory_order_acquire) || samples == nullptr || frames <= 0 ||
        sourceChannels <= 0 || sourceChannels > kMaxSourceChannels)
        return;
    // Room for the whole block, or it is dropped whole: a stalled disk costs a counted gap,
    // never a slot overwritten before it reached the file.
    const int64_t need = static_cast<int64_t>(frames) * frameBytes;
    int fill = fillBytes.load(std::memory_order_relaxed);
    int64_t room = slotBytes - fill;
    for (int i = 1; i < kSlots && room < need; ++i) {
        if (slotFull[(fillSlot + i) % kSlots].load(std::memory_order_acquire) != 0) break;
        room += slotBytes;
    }
    if (room < need) {
        overruns.fetch_add(1, std::memory_order_relaxed);
        droppedFrames.fetch_add(frames, std::memory_order_relaxed);
        return;
    }
    const int bytesPerSample = bits / 8;
    const int chunkFrames = kConvertSamples / std::max(channels, sourceChannels);
    for (int done = 0; done < frames;) {
        const int n = std::min(chunkFrames, frames - done);
        const int32_t* mapped =
            ProcessToFileFormat(samples + static_cast<int64_t>(done) * sourceChannels, n, sourceChannels);
        CalcLevel(mapped, n);
        int64_t left = static_cast<int64_t>(n) * channels;
        while (left > 0) {
            if (fill == slotBytes) {
                fillSlot = (fillSlot + 1) % kSlots;
                fill = 0;
            }
            const int64_t take = std::min<int64_t>(left, (slotBytes - fill) / bytesPerSample);
            copy32to24(ring + static_cast<size_t>(fillSlot) * slotBytes + fill, mapped,
                       static_cast<int>(take), bits);
            mapped += take;
            left -= take;
            fill += static_cast<int>(take) * bytesPerSample;
            if (fill == slotBytes) slotFull[fillSlot].store(1, std::memory_order_release);
        }
        done += n;
    }
    fillBytes.store(fill, std::memory_order_release);
    framesTaken.fetch_add(frames, std::memory_order_relaxed);
}
