// One recording written to disk as a PCM broadcast wave file: names it from the recording-name
// template, takes blocks of engine samples on the audio thread, keeps their peak envelope,
// packs them into a ring of slots that the record tick writes out, and finishes the file.
//
// Threads: newdata runs on the audio thread (or, for an import, in sequence on one thread);
// writeBuff on the record tick; construction, StartFile, StopFile and destruction while no block
// is delivered and the tick is stopped. The ring is a single-producer single-consumer queue:
// the producer fills a slot and publishes it full, the consumer writes it and publishes it free.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

#include "LiveLib.h"

class recordfile {
public:
    static constexpr int kMaxChannels = 8;
    static constexpr int kHeaderBytes = 656;
    static constexpr int kLevelHeaderBytes = 128;
    static constexpr int kFramesPerLevel = 256;
    static constexpr int kConvertSamples = 131072;
    static constexpr int kLevelBlockBytes = 1048576;
    static constexpr int kMaxLevelBlocks = 100;
    // The ring: this many slots of about 50 ms each, so several seconds of slack at any format.
    static constexpr int kSlots = 64;
    // The largest rate and channel count a recording can have.
    static constexpr int kMaxRate = 192000;
    static constexpr int kMaxSourceChannels = 64;

    recordfile(QString folder, QString name, int number, QString format);
    ~recordfile();
    recordfile(const recordfile&) = delete;
    recordfile& operator=(const recordfile&) = delete;

    // Expands the template into the full file name and keeps the number.
    void ConstructFilename(QString folder, QString name, int number, QString format);
    QString FullFileName() const { return fullName; }
    // Every file of this recording so far: the first and its continuations past the size limit.
    QStringList FileNames() const { return fileNames; }
    int Number() const { return number; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    int Bits() const { return bits; }

    // Opens the file (never replacing one: a taken name moves to the next number) and writes
    // the header. 0 on success, -1 when no file could be opened (the writer then takes nothing).
    int StartFile(const initplay* play);
    // Audio thread: one block of interleaved left-justified 32-bit samples.
    void newdata(const int* samples, int frames, int channels);
    // Record tick: writes every full slot, oldest first, and brings the header sizes up to date.
    void writeBuff();
    // Finishes the file: 1 kept, 0 deleted because it holds no audio.
    int StopFile();

    // The two steps of newdata, usable on their own.
    const int32_t* ProcessToFileFormat(const int* samples, int frames, int channels);
    void CalcLevel(const int32_t* samples, int frames);
    // Packs samples to 16 or 24 bits (upper bytes of each 32-bit sample); other widths copy.
    static void copy32to24(unsigned char* destination, const int32_t* source, int sampleCount, int bits);

    // Expands a template for a number without touching the disk (the name shown to the user).
    static QString ExpandTemplate(const QString& name, int number, const QString& format,
                                  const QDateTime& now);
    // The number after the highest one that files in the folder carry for this template and name
    // (compared as numbers, so 1000 follows 999); 1 when there is none.
    static int NextFreeNumber(const QString& folder, const QString& name, const QString& format);

    // Set when the folder cannot be made or written: the writer must not be used.
    bool error = false;

    // Figures for the owner, readable from any thread.
    int64_t Overruns() const { return overruns.load(std::memory_order_relaxed); }
    int64_t DroppedFrames() const { return droppedFrames.load(std::memory_order_relaxed); }
    int64_t WriteErrors() const { return writeErrors.load(std::memory_order_relaxed); }
    int64_t FramesWritten() const { return framesOnDisk.load(std::memory_order_relaxed); }
    int64_t FramesTaken() const { return framesTaken.load(std::memory_order_relaxed); }
    bool LevelsTruncated() const { return levelsLost.load(std::memory_order_relaxed); }
    bool Started() const { return started.load(std::memory_order_acquire); }

    // A file is continued in a new one before its RIFF size would pass this many bytes.
    void SetFileSizeLimit(int64_t bytes) { fileLimit = bytes; }

private:
    bool OpenNewFile(const QDateTime& startTime, int64_t startFrame);
    bool WriteAll(const unsigned char* data, int64_t bytes);
    void PatchSizes();
    void FinishCurrentFile();
    bool WriteLevels(int64_t position, int64_t firstValue, int64_t values);
    void WriteSlot(int slot, int bytes);
    void ReadyLevelBlock();
    void FreeRing();
    uint8_t LevelAt(int64_t index) const;
    void BuildHeader(const QDateTime& startTime);

    QString folderPath;
    QString baseName;           // the expanded name without ".wav"
    QString fullName;
    QString formatText;
    QString nameText;
    QStringList fileNames;
    int number = 1;
    int sampleRate = 44100;
    int channels = 1;
    int bits = 24;
    QDateTime createdAt;
    QDateTime startedAt;
    int64_t fileLimit = 0xFFFFFFFFLL - 64LL * 1024 * 1024;

    // The file being written (record tick and GUI thread only).
    int fd = -1;
    int64_t dataBytes = 0;          // audio bytes in the current file
    int64_t fileStartFrame = 0;     // first frame of the recording in the current file
    int continuation = 1;
    unsigned char header[kHeaderBytes];

    // The ring.
    unsigned char* ring = nullptr;
    int slotBytes = 0;
    int frameBytes = 0;
    std::atomic<uint8_t> slotFull[kSlots];
    int fillSlot = 0;               // producer only
    std::atomic<int> fillBytes{0};  // bytes in the producer's slot
    int drainSlot = 0;              // consumer only
    int32_t* convert = nullptr;

    // Peak envelope: values in blocks; the producer takes blocks the consumer made ready.
    unsigned char* levelBlocks[kMaxLevelBlocks] = {};
    std::atomic<int> levelBlocksReady{0};
    std::atomic<int64_t> levelCount{0};     // values stored so far
    int32_t runningPeak[kMaxChannels] = {};
    int levelFrame = 0;
    unsigned char levelHeader[kLevelHeaderBytes];

    std::atomic<bool> started{false};
    std::atomic<int64_t> overruns{0};
    std::atomic<int64_t> droppedFrames{0};
    std::atomic<int64_t> writeErrors{0};
    std::atomic<int64_t> framesOnDisk{0};
    std::atomic<int64_t> framesTaken{0};
    std::atomic<bool> levelsLost{false};
};
