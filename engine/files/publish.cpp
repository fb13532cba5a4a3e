/*
 * Turns a list of sound files into one continuous stream: plain samples for the player, or PCM,
 * Layer II or AAC bytes with matching headers. The constructor does all the planning, from reading
 * headers to opening the encoder, so length, errors and declared sizes are known before audio is
 * read. After that, GetDataForFiles pulls chunks from the reader, applies gain and fades, measures
 * levels, and passes the frames through rate converter and encoder into one reused output buffer.
 * At the end Finish flushes converter and encoder and makes the data match its declared size. The
 * Layer II module has global state, so its use is claimed for the whole render and entered
 * separately for each access.
 */
#include "publish.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "LayerIIOwner.h"
#include "codecs/jmain.h"

namespace {

// The bext body starts at byte 20 and has 602 fixed bytes, so the coding history begins at 622.
const int kBextTemplate = 622;       // RIFF header, bext header and fields before the history
// RIFF sizes are 32-bit fields; this stays 15 bytes below the largest value they can hold.
const int64_t kMaxRiffBody = 0xFFFFFFF0LL;
const double kLimit = 2113929216.0;   // limiter ceiling, just below full scale

// Frame counts are 64-bit inside the job but 32-bit in the job record, so long jobs saturate
// instead of wrapping negative.
int32_t Clamp32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return (int32_t)v;
}

void PutText(unsigned char* field, size_t fieldSize, const char* text, const char* fallback) {
    memset(field, 0, fieldSize);
    const char* t = text ? text : fallback;
    size_t n = strlen(t);
    // The strict comparison keeps at least one zero byte after the text: a 256-byte field takes up
    // to 255 characters.
    if (n < fieldSize) memcpy(field, t, n);  // a text that does not fit leaves the field empty
}

// Copies up to `n` characters of `text` (none for a null text), zero bytes where shorter.
void PutCode(unsigned char* field, const char* text, size_t n) {
    memset(field, 0, n);
    if (!text) return;
    for (size_t i = 0; i < n && text[i]; i++) field[i] = (unsigned char)text[i];
}

unsigned char* AllocCopy(const void* src, size_t bytes) {
    // Allocated with malloc because owners of the file records release these blocks with free.
    // Asking for at least one byte keeps null for the case where memory ran out.
    unsigned char* p = (unsigned char*)malloc(bytes ? bytes : 1);
    if (p && bytes) memcpy(p, src, bytes);
    return p;
}

}  // namespace

// The job record is copied, but its `files` array stays the caller's, so ReadItems completes the
// caller's own records. Length and error code are written back to the caller's record as well as
// to the copy.
publish::publish(initpublish* job) : caller_(job) {
    memset(&job_, 0, sizeof job_);
    outChunk_.state = 0;
    outChunk_.samples = nullptr;
    outChunk_.frameCount = 0;
    outChunk_.readOffset = 0;
    zeroChunk_.state = 0;
    zeroChunk_.samples = nullptr;
    zeroChunk_.frameCount = 0;
    zeroChunk_.readOffset = 0;
    chunkIn_.state = 0;
    chunkIn_.samples = nullptr;
    chunkIn_.frameCount = 0;
    chunkIn_.readOffset = 0;
    if (!job) return;
    job_ = *job;
    currentItem_ = job_.startItem < 0 ? 0 : job_.startItem;
    job_.errorCode = 0;
    // A start item beyond the list reads nothing and takes the same way out as an empty list.
    if (job_.files && job_.fileCount > 0 && currentItem_ < job_.fileCount) ReadItems();
    caller_->errorCode = job_.errorCode;
    // With no frames to render, SetUp is skipped and the reader is dropped, which makes Start
    // refuse. An error found while parsing stays in the caller's record.
    if (total_ <= 0) {
        total_ = 0;
        caller_->length = 0;
        job_.length = 0;
        delete reader_;
        reader_ = nullptr;
        return;
    }
    SetUp();
}

publish::~publish() {
    delete reader_;
    // The encoder is still open here only when the job was dropped before Finish flushed it.
    if (mpegOpen_) MpegClose();
    free(src_);
}

// Parses every item from the last down to the start item, completes the records and adds up
// the frames to render.
void publish::ReadItems() {
    // Sized for the whole list so that item numbers match file numbers; items before the start
    // item stay empty.
    items_.resize((size_t)job_.fileCount);
    reader_ = new readwavefile();
    int widest = 1;
    // Going downwards leaves the reader holding the start item's header, which is the file Start
    // then opens without parsing again.
    for (int i = job_.fileCount - 1; i >= currentItem_; i--) {
        int err = reader_->parseheader(job_.files[i].path);
        // Only the first error met is kept, which is that of the last bad file in the list.
        // Reading goes on with the other files.
        if (err != 0 && job_.errorCode == 0) job_.errorCode = err;
        TakeItem(i, *reader_);
        if (job_.files[i].channels > widest) widest = job_.files[i].channels;
    }
    // A channel count given by the caller wins; otherwise the widest item read sets it for the
    // whole job.
    channels_ = job_.channels > 0 ? job_.channels : widest;
    // The start item's first-part remainder when a start position is given.
    Item& start = items_[(size_t)currentItem_];
    const FileToPublish& f = job_.files[currentItem_];
    if (job_.startPosition >= 0) {
        // Milliseconds to frames: 1500 ms at 44100 Hz is frame 66150. The product is formed in 64
        // bits, since long files would overflow 32.
        startSample_ = (int64_t)f.sampleRate * job_.startPosition / 1000;
        FilePart only{startSample_, (int64_t)f.sampleCount};
        // The item is reduced to a single part beginning at the start position. With parts 0-1000
        // and 5000-9000, a start at 6000 leaves 6000-9000, and later parts are dropped. A start
        // exactly at a part's end, or beyond the last part, runs on to the end of the file.
        for (const FilePart& p : start.parts) {
            if (p.end >= startSample_) {
                if (p.end > startSample_) only.end = p.end;
                break;
            }
        }
        start.parts.clear();
        if (only.start < only.end) start.parts.push_back(only);
    }
    // With a start item only that item is rendered, so only it is counted: the header then
    // declares exactly what follows and the fade-out ends where the audio ends.
    const int last = job_.startItem >= 0 ? currentItem_ : job_.fileCount - 1;
    for (int i = currentItem_; i <= last; i++)
        for (const FilePart& p : items_[(size_t)i].parts) total_ += p.end - p.start;
    // The item being read is included in this count, so zero means that the audio is finished.
    itemsLeft_ = last - currentItem_ + 1;
}

// Completes one record from the parsed file and keeps a validated copy of its parts: inside
// the file, start < end (a part with start == end is one frame long).
void publish::TakeItem(int index, readwavefile& reader) {
    FileToPublish& f = job_.files[index];
    const bool ok = reader.errorCode() == 0 && reader.length() > 0;
    const int64_t len = ok ? reader.length() : 0;
    // Parts the caller supplied are kept and only missing ones are taken from the file. The new
    // block belongs to the record and outlives this job, so the owner of the records has to free
    // it.
    if ((f.partCount == 0 || !f.parts) && ok) {
        f.parts = (FilePart*)AllocCopy(reader.parts(), sizeof(FilePart) * (size_t)reader.partCount());
        f.partCount = f.parts ? reader.partCount() : 0;
    }
    if ((f.levelCount == 0 || !f.levels) && ok && reader.levelBytes() > 0) {
        f.levels = AllocCopy(reader.levels(), (size_t)reader.levelBytes());
        f.levelCount = f.levels ? reader.levelBytes() : 0;
    }
    f.sampleCount = (uint32_t)(len > UINT32_MAX ? UINT32_MAX : len);
    f.sampleRate = ok ? reader.sampleRate() : 0;
    f.channels = ok ? reader.channels() : 0;
    // Needed by SetUp when the codec is left to follow the source's bit depth.
    if (index == currentItem_) bitsOfStart_ = reader.bitsPerSample();
    Item& item = items_[(size_t)index];
    item.parts.clear();
    for (int k = 0; k < f.partCount && f.parts; k++) {
        // In a file of 1000 frames, 900-100 becomes 100-900, 900-1200 becomes 900-1000, 500-500
        // becomes 500-501, and 1200-1300 is dropped. The record keeps its own values, because
        // WriteNewParts compares those with the file.
        int64_t s = f.parts[k].start, e = f.parts[k].end;
        if (s > e) std::swap(s, e);
        if (s < 0) s = 0;
        if (e > len) e = len;
        if (s == e && s < len) e = s + 1;
        if (s < e) item.parts.push_back({s, e});
    }
}

// Steps depend on each other: channels and codec must be settled before CheckFormat, and the
// headers come last because they need the declared size and the bitrate that SetUpOutput works
// out.
void publish::SetUp() {
    job_.length = Clamp32(total_);
    caller_->length = job_.length;
    gainOn_ = job_.gainDb != 0;
    // Decibels to a factor: 20 dB gives 10, and -20 dB gives 0.1.
    gain_ = pow(10.0, job_.gainDb / 20.0);
    inputRate_ = job_.files[currentItem_].sampleRate;
    job_.inputRate = inputRate_;
    // The low 24 bits are the fade's milliseconds and the bits above them its shape. 0x010003E8 is
    // shape 1 over 1000 ms, which is 48000 frames at 48 kHz.
    fadeInLength_ = (int64_t)((float)(job_.fadeIn & 0xFFFFFF) * (float)inputRate_ / 1000.0f);
    fadeOutLength_ = (int64_t)((float)(job_.fadeOut & 0xFFFFFF) * (float)inputRate_ / 1000.0f);
    fadeOutStart_ = total_ - fadeOutLength_;
    // For encoded formats the fade-out begins, and so ends, one encoder frame earlier.
    if (job_.codec == kCodecMp2) fadeOutStart_ -= 1152;
    if (job_.codec == kCodecAacHe) fadeOutStart_ -= 2048;
    if (job_.codec == kCodecAacLc) fadeOutStart_ -= 1024;
    BuildFadeTable(fadeInLength_, (int)(job_.fadeIn >> 24), &fadeInTable_, &fadeInShift_);
    BuildFadeTable(fadeOutLength_, (int)(job_.fadeOut >> 24), &fadeOutTable_, &fadeOutShift_);
    caller_->inputRate = job_.outputRate;
    if (channels_ < 1) channels_ = 1;
    caller_->channels = channels_;
    job_.channels = channels_;
    const Item& item = items_[(size_t)currentItem_];
    // A first item without parts gets length 0, which sends the first GetDataForFiles call
    // straight to NextPart.
    partLength_ = item.parts.empty() ? 0 : item.parts[0].end - item.parts[0].start;
    // Codec -1 follows the start item: a 24-bit source gives 24-bit PCM, and other depths give
    // 16-bit.
    if (job_.codec == -1) job_.codec = bitsOfStart_ == 24 ? kCodecL24 : kCodecL16;

    int err = 0;
    // A header check has no output format to judge, so it cannot be refused here.
    if (job_.outputKind >= 0) err = CheckFormat();
    if (err != 0) {
        Refuse(err);
        return;
    }
    usable_ = true;
    if (job_.outputKind < 0) {
        itemsLeft_ = 0;  // header check only: no audio, so no silence either
        return;
    }
    silence_.assign((size_t)readwavefile::kMaxChunkFrames * channels_, 0);
    zeroChunk_.samples = silence_.data();
    err = SetUpOutput();
    if (err == 0) err = SetUpEncoder();
    if (err != 0) {
        Refuse(err);
        return;
    }
    // Only whole level blocks are counted, so a shorter tail has no level. Bytes that
    // MeasureLevels never reaches keep the fill value, and the two extra bytes leave room for the
    // pad byte.
    levelCount_ = total_ / readwavefile::kLevelBlock;
    if (levelCount_ > 0) levels_.assign((size_t)(readwavefile::kLevlHeader + levelCount_ * channels_ + 2), 0x7F);
    BuildWavHeader();
    BuildBwfHeader();
}

// Shuts the job down after a failed set-up: both records show the error and length 0, and the data
// and header calls return null from then on.
void publish::Refuse(int err) {
    usable_ = false;
    job_.errorCode = err;
    caller_->errorCode = err;
    job_.length = 0;
    caller_->length = 0;
    itemsLeft_ = 0;
}

// What this build can render: plain samples, 16/24-bit PCM at any rate pair the converter
// takes, MPEG Layer II at the rates it encodes, AAC-LC in mono or stereo at 44.1 and 48 kHz.
// AAC-HE has no encoder on this platform.
int publish::CheckFormat() {
    if (channels_ > kMaxJobChannels) return kErrFormat;
    switch (job_.codec) {
        // Plain samples are delivered at the files' rate, so the output rate is not checked.
        case kCodecPlain:
            return 0;
        case kCodecL16:
        case kCodecL24:
            if (job_.outputRate < 8000 || job_.outputRate > 192000) return kErrFormat;
            return 0;
        case kCodecMp2:
            // A Broadcast Wave header fixes 48 kHz frames of one size.
            if (channels_ > 2 || MpegRateIndex(job_.outputRate) < 0) return kErrFormat;
            // BuildMpegBlock writes 48000 and sizes that hold only at that rate.
            if (job_.outputKind == 1 && job_.outputRate != 48000) return kErrFormat;
            return 0;
        case kCodecAacLc:
            // The Broadcast Wave header has layouts for PCM and Layer II only, so AAC is limited
            // to a bare stream.
            if (channels_ > 2 || job_.outputKind == 1) return kErrFormat;
            if (job_.outputRate != 44100 && job_.outputRate != 48000) return kErrFormat;
            return 0;
        default:
            return kErrCodec;
    }
}

// Declared data size, output buffers and rate conversion for the encoded outputs.
int publish::SetUpOutput() {
    const int64_t outRate = job_.codec == kCodecPlain ? inputRate_ : job_.outputRate;
    // Multiplying before dividing keeps the precision: 44100 frames from 44100 to 48000 Hz give
    // 48000. The result is rounded down.
    const int64_t converted = inputRate_ > 0 ? total_ * outRate / inputRate_ : total_;
    if (job_.codec == kCodecL16 || job_.codec == kCodecL24) {
        bytesPerSample_ = job_.codec == kCodecL24 ? 3 : 2;
        const int64_t block = (int64_t)bytesPerSample_ * channels_;
        int64_t frames = converted;
        // Sets aside 4096 bytes for headers and one byte per channel for every 256 frames for the
        // level chunk. For 16-bit stereo at 48 kHz the limit lies a little above six hours.
        const int64_t room = (kMaxRiffBody - 4096 - (int64_t)channels_ * (total_ / 256)) / block;
        if (frames > room) frames = room;  // a RIFF file cannot declare more
        outFramesLeft_ = frames;
        declaredBytes_ = frames * block;
        convert_ = outRate != inputRate_;
        cutToDeclared_ = true;
    } else if (job_.codec == kCodecMp2) {
        outFramesLeft_ = converted;
        convert_ = outRate != inputRate_;
        // Rounded up to whole encoder frames: 48000 frames need 42, the last one partly silence.
        mpegFrames_ = (converted + 1151) / 1152;
        MpegBitrate(job_.outputRate, job_.bitrate, &mpegBitrate_);
        // An encoder frame of 1152 samples lasts 24 ms at 48 kHz, hence 3 bytes per 1000 bit/s:
        // 192000 gives 576 bytes. The value goes only into the Broadcast Wave output, which
        // CheckFormat holds to 48 kHz.
        frameBytes_ = mpegBitrate_ * 3 / 1000;
        // A bare Layer II stream has no header, so nothing is declared and nothing is cut or
        // padded.
        if (job_.outputKind == 1) {
            declaredBytes_ = mpegFrames_ * frameBytes_;
            cutToDeclared_ = true;
        }
    } else if (job_.codec == kCodecAacLc) {
        outFramesLeft_ = converted;
        convert_ = outRate != inputRate_;
    }
    declaredLeft_ = declaredBytes_;
    // RIFF chunks take an even number of bytes. Mono 24-bit with an odd frame count is one case
    // that needs the extra byte.
    padByte_ = (declaredBytes_ & 1) != 0;
    // Output frames per input frame, rounded up: 44100 to 48000 gives 2, 8000 to 48000 gives 6,
    // and a lower output rate gives 1.
    int ratio = inputRate_ > 0 ? (int)((outRate + inputRate_ - 1) / inputRate_) : 1;
    if (ratio < 1) ratio = 1;
    outCapFrames_ = (readwavefile::kMaxChunkFrames + 4096) * ratio + 4096;
    out_.assign((size_t)outCapFrames_ * channels_ * 4 + 8192, 0);
    // The chunk points into the vector for the rest of the job, so `out_` must not be resized
    // after this.
    outChunk_.samples = (int32_t*)out_.data();
    if (convert_) {
        src_ = (srcconvinst*)calloc(1, sizeof(srcconvinst));
        ConvertSRCTables();
        // On failure `src_` stays allocated, and the destructor frees it.
        if (!src_ || InitSRCUni(src_, inputRate_, (int)outRate) != 0) {
            convert_ = false;
            return kErrFormat;
        }
        // Resample appends a whole chunk to what the filter has not used yet; the extra 8192
        // frames hold that remainder.
        srcIn_.assign((size_t)(readwavefile::kMaxChunkFrames + 8192) * channels_, 0);
        srcOut_.assign((size_t)outCapFrames_ * channels_, 0);
    }
    return 0;
}

// Fade tables: entry i >> shift holds f(i) of the last i that maps to it.
void publish::BuildFadeTable(int64_t length, int shape, std::vector<uint32_t>* table, int* shift) {
    // Entries run from 0 up to about `length`, and ApplyFades divides by `length`, so they are
    // gains in whole-number form. The fade-in reads the table forwards and the fade-out backwards.
    table->clear();
    *shift = 0;
    if (length <= 0) return;
    int s = 0;
    // The shift keeps the table to at most 65536 entries. A fade of 96000 frames gets shift 1 and
    // 48000 entries, each serving two neighbouring frames.
    if (length > 65535)
        for (s = 1; (length >> s) > 65535; s++) {
        }
    *shift = s;
    const size_t entries = (size_t)(((length - 1) >> s) + 1);
    table->assign(entries, 0);
    const float L = (float)length;
    for (size_t k = 0; k < entries; k++) {
        // The last i that maps to entry k.
        int64_t i = ((int64_t)(k + 1) << s) - 1;
        // The last entry may cover fewer frames than the others. With 100001 frames and shift 1,
        // entry 50000 would stand for frame 100001, one past the end, and is set back to 100000.
        if (i > length - 1) i = length - 1;
        uint32_t v;
        if (shape == 1) {
            // Square curve: halfway through 48000 frames the entry is 12000, a gain of 0.25.
            v = (uint32_t)((float)i * (float)i / L);
        } else if (shape == 2) {
            // Straight line in decibels from -60 up to 0: halfway is -30 dB, which is 1517 of
            // 48000. The curve begins at a gain of 0.001 and not at zero.
            float num = (float)(60.0 * (double)i / (double)length) - 60.0f;
            v = (uint32_t)((double)length * pow(10.0, (double)num / 20.0));
        } else {
            v = (uint32_t)i;
        }
        (*table)[k] = v;
    }
}

// January and February count as months 13 and 14 of the year before, which puts the leap day at
// the end of the year. For 1 January 2000 this gives 1 + 428 - 15 - 679004 + 730134 = 51544.
int publish::ModifiedJulianDate(int y, int m, int d) {
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    const int c = y / 100;
    return d + (int)(30.6001 * (m + 1)) + (c / 4 - c) - 679004 + (int)(365.25 * y);
}

void publish::BuildWavHeader() {
    unsigned char* h = wavHeader_;
    const int block = bytesPerSample_ * channels_;
    const int rate = job_.codec == kCodecPlain ? inputRate_ : job_.outputRate;
    readwavefile::PutTag(h, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count. 192000
    // data bytes give 192036.
    readwavefile::Put32(h + 4, (uint32_t)(declaredBytes_ + (padByte_ ? 1 : 0) + 36));
    readwavefile::PutTag(h + 8, "WAVE");
    readwavefile::PutTag(h + 12, "fmt ");
    readwavefile::Put32(h + 16, 16);
    readwavefile::Put16(h + 20, 1);
    readwavefile::Put16(h + 22, (unsigned)channels_);
    readwavefile::Put32(h + 24, (uint32_t)rate);
    readwavefile::Put32(h + 28, (uint32_t)(rate * block));
    readwavefile::Put16(h + 32, (unsigned)block);
    readwavefile::Put16(h + 34, (unsigned)(bytesPerSample_ * 8));
    readwavefile::PutTag(h + 36, "data");
    readwavefile::Put32(h + 40, (uint32_t)declaredBytes_);
}

// The Broadcast Wave header: RIFF, bext with the job's texts, time reference, UMID and
// coding history, then the format (MPEG for Layer II, PCM for linear outputs) and data.
void publish::BuildBwfHeader() {
    const uint8_t* t = job_.originationTime;  // hour, minute, second, year - 2000, month, day
    const int hh = t[0], mi = t[1], ss = t[2], year = 2000 + t[3], mo = t[4], dd = t[5];
    const bool pcm = job_.codec != kCodecMp2;
    const int rate = job_.codec == kCodecPlain ? inputRate_ : job_.outputRate;
    // Samples since midnight: noon at 48 kHz is 43200 * 48000 = 2073600000.
    const uint32_t timeRef = (uint32_t)(hh * 3600 + mi * 60 + ss) * (uint32_t)(pcm ? rate : 48000);
    const char* mode = channels_ == 2 ? "stereo" : "mono";
    char history[256];
    snprintf(history, sizeof history, "A=PCM,F=%d,W=%d,M=%s\r\nA=PCM,F=%d,W=%d,M=%s,T=Vesk by Quarnell \r\n",
             inputRate_, 16, mode, rate, pcm ? bytesPerSample_ * 8 : 16, mode);
    const int hl = (int)strlen(history);
    // Rounding down and adding two zero bytes keeps the next chunk at an even offset and the
    // history terminated. A history of 75 characters gives 74 + 2, so its last character uses one
    // of the two and one zero remains.
    const int even = hl & ~1;
    // PCM needs 24 bytes for the format chunk and 8 for the data header. Layer II needs 48 + 12 +
    // 20 + 8 = 88, as BuildMpegBlock lays them out.
    const int tail = pcm ? 32 : 88;
    bwfHeader_.assign((size_t)(kBextTemplate + even + 2 + tail), 0);
    unsigned char* h = bwfHeader_.data();
    readwavefile::PutTag(h, "RIFF");
    readwavefile::PutTag(h + 8, "WAVE");
    readwavefile::PutTag(h + 12, "bext");
    readwavefile::Put32(h + 16, (uint32_t)(604 + even));
    PutText(h + 20, 256, job_.description, "Description");
    PutText(h + 276, 32, job_.originator, "Originator");
    unsigned char* ref = h + 308;  // laid out like an EBU R 99 source identifier
    PutCode(ref, job_.countryCode, 2);
    PutCode(ref + 2, job_.organisationCode, 3);
    memcpy(ref + 5, job_.serialNumber, 12);
    char buf[32];
    // The remainders hold each value to two digits, so the fixed-size copies below take exactly
    // what was printed.
    snprintf(buf, sizeof buf, "%02d%02d%02d", hh % 100, mi % 100, ss % 100);
    memcpy(ref + 17, buf, 6);
    snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, mo % 100, dd % 100);
    memcpy(h + 340, buf, 10);
    snprintf(buf, sizeof buf, "%02d:%02d:%02d", hh % 100, mi % 100, ss % 100);
    memcpy(h + 350, buf, 8);
    // The low half of a 64-bit field; the high half at 362 stays zero from the assign above.
    readwavefile::Put32(h + 358, timeRef);
    readwavefile::Put16(h + 366, 1);
    unsigned char* umid = h + 368;
    static const unsigned char label[10] = {0x06, 0x0A, 0x2B, 0x34, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
    memcpy(umid, label, 10);
    umid[10] = channels_ == 2 ? 9 : 8;
    umid[11] = 0x13;
    umid[12] = 0x33;
    umid[13] = 0x01;
    umid[14] = 0x12;
    umid[15] = 0x34;
    readwavefile::Put32(umid + 16, timeRef);
    const int mjd = ModifiedJulianDate(year, mo, dd);
    // The day number goes in as two decimal digits per byte, lowest pair first: 51544 becomes
    // 0x44, 0x15, 0x05.
    umid[20] = (unsigned char)(((mjd / 10) % 10) << 4 | (mjd % 10));
    umid[21] = (unsigned char)(((mjd / 1000) % 10) << 4 | ((mjd / 100) % 10));
    umid[22] = (unsigned char)(((mjd / 100000) % 10) << 4 | ((mjd / 10000) % 10));
    umid[23] = 0x80;
    // Processor time lets identifiers differ between jobs that carry the same origination time.
    const unsigned clk = (unsigned)clock();
    umid[24] = (unsigned char)clk;
    umid[25] = (unsigned char)(clk >> 8);
    PutCode(umid + 52, job_.countryCode, 2);
    PutCode(umid + 56, job_.organisationCode, 3);
    PutCode(umid + 60, job_.organisationCode, 3);
    memcpy(h + kBextTemplate, history, (size_t)hl);
    unsigned char* f = h + kBextTemplate + even + 2;
    int64_t dataBytes = declaredBytes_;
    if (pcm) {
        const int block = bytesPerSample_ * channels_;
        readwavefile::PutTag(f, "fmt ");
        readwavefile::Put32(f + 4, 16);
        readwavefile::Put16(f + 8, 1);
        readwavefile::Put16(f + 10, (unsigned)channels_);
        readwavefile::Put32(f + 12, (uint32_t)rate);
        readwavefile::Put32(f + 16, (uint32_t)(rate * block));
        readwavefile::Put16(f + 20, (unsigned)block);
        readwavefile::Put16(f + 22, (unsigned)(bytesPerSample_ * 8));
        readwavefile::PutTag(f + 24, "data");
        readwavefile::Put32(f + 28, (uint32_t)dataBytes);
    } else {
        BuildMpegBlock(f);
        dataBytes = declaredBytes_;
    }
    const int64_t riff = (int64_t)bwfHeader_.size() - 8 + dataBytes + (padByte_ ? 1 : 0);
    readwavefile::Put32(h + 4, (uint32_t)riff);
}

int publish::Start() {
    if (!usable_ || !reader_) return -1;
    if (started_) return 0;
    // Set before the file is opened, so a failed open is not tried again. While the reader has no
    // open file, GetDataForFiles delivers silence in place of the audio.
    started_ = true;
    if (reader_->StartFile(false) != 0) return -1;
    SeekPart();
    return 0;
}

void publish::SeekPart() {
    const Item& item = items_[(size_t)currentItem_];
    // Does nothing for an item without parts; GetDataForFiles moves past such an item through
    // NextPart.
    if (currentPart_ < (int)item.parts.size()) reader_->GoToSample(item.parts[(size_t)currentPart_].start);
}

unsigned char* publish::GetHeaderForFiles(int* length, char* extension, bool withLevels) {
    *length = 0;
    if (!usable_ || total_ == 0) return nullptr;
    Start();
    return GetHeader(length, extension, withLevels);
}

unsigned char* publish::GetHeader(int* length, char* extension, bool withLevels) {
    *length = 0;
    if (!usable_) return nullptr;
    const int64_t values = levelCount_ * channels_;
    // The bytes the level chunk will add to the RIFF size, rounded up to an even number.
    const int64_t levelChunk = withLevels && levelCount_ > 0 ? values + 128 + (values & 1) : 0;
    if (job_.outputKind == 1) {
        if (extension) strcpy(extension, ".bwf");
        // The level size is added to a copy, so repeated calls do not add it twice. The returned
        // pointer holds until the next GetHeader call that builds a header.
        headerCopy_ = bwfHeader_;
        readwavefile::Put32(headerCopy_.data() + 4, readwavefile::Get32(bwfHeader_.data() + 4) + (uint32_t)levelChunk);
        *length = (int)headerCopy_.size();
        return headerCopy_.data();
    }
    if (job_.outputKind != 0) return nullptr;
    // Bare streams have no header: the extension is filled in, while the length stays 0 and the
    // result is null.
    if (job_.codec == kCodecMp2) {
        if (extension) strcpy(extension, ".mp2");
        return nullptr;
    }
    if (job_.codec == kCodecAacLc) {
        if (extension) strcpy(extension, ".aac");
        return nullptr;
    }
    if (extension) strcpy(extension, ".wav");
    headerCopy_.assign(wavHeader_, wavHeader_ + 44);
    readwavefile::Put32(headerCopy_.data() + 4, readwavefile::Get32(wavHeader_ + 4) + (uint32_t)levelChunk);
    *length = 44;
    return headerCopy_.data();
}

WavBuf* publish::GetDataForFiles(int withLevels) {
    if (!usable_) return nullptr;
    if (!started_) Start();
    // Once the items are done, further calls only hand out silence still owed to the declared data
    // size.
    if (itemsLeft_ == 0) return padLeft_ > 0 ? PadChunk() : nullptr;
    if (partPosition_ >= partLength_ && !NextPart()) {
        // Nothing left to read (the start item may have had nothing from its start on).
        itemsLeft_ = 0;
        outChunk_.frameCount = 0;
        return job_.codec == kCodecPlain ? nullptr : Finish(&outChunk_);
    }
    WavBuf* c = reader_->isOpen() ? reader_->GetBuf(channels_) : GetZeroData();
    // No position has moved yet, so a later call goes on from the same frame.
    if (!c) return nullptr;
    int64_t n = partLength_ - partPosition_;
    // The reader's chunk may reach beyond the part. With 5000 frames left and 8192 delivered, only
    // 5000 are used.
    if ((int64_t)c->frameCount < n) n = c->frameCount;
    if (n < 0) n = 0;
    const int64_t before = position_;
    // Advanced before the fades because ApplyFades needs both ends of the chunk: `before`, and the
    // new `position_`.
    position_ += n;
    // The silence chunk is shared and may still be queued for playing, so its samples are not
    // written to.
    if (c != &zeroChunk_) {
        if (gainOn_) ApplyGain(c->samples, (int)n * channels_);
        ApplyFades(c->samples, (int)n, before);
    }
    if (withLevels) MeasureLevels(c->samples, (int)n);
    partPosition_ += n;
    WavBuf* result = c;
    if (job_.codec == kCodecPlain) {
        if (c != &zeroChunk_) c->frameCount = (uint32_t)n;
    } else {
        // A second view of the same samples carries the shortened count to Convert, and the
        // reader's own chunk keeps its count.
        chunkIn_.state = 0;
        chunkIn_.samples = c->samples;
        chunkIn_.frameCount = (uint32_t)n;
        chunkIn_.readOffset = 0;
        Convert(&chunkIn_);
        result = &outChunk_;
    }
    // The chunk stays taken while the next item is opened: opening it may scan that file for its
    // levels through the reader's free slots. Then it is the caller's (a player queues it).
    const bool last = partPosition_ >= partLength_ && !NextPart();
    c->state = 0;
    if (last) {
        itemsLeft_ = 0;
        return Finish(result);
    }
    CutToDeclared(result);
    return result->frameCount ? result : nullptr;
}

// Moves to the next part with frames, opening the next item when the current one is done.
bool publish::NextPart() {
    currentPart_++;
    // A loop and not a single test, since items whose file failed or whose parts were all dropped
    // are passed over here.
    while (currentPart_ >= (int)items_[(size_t)currentItem_].parts.size()) {
        // With a start item the count was 1, so the job ends here even when more files follow in
        // the list.
        if (--itemsLeft_ <= 0 || currentItem_ + 1 >= job_.fileCount) {
            itemsLeft_ = 0;
            return false;
        }
        currentItem_++;
        currentPart_ = 0;
        reader_->StopFile();
        reader_->parseheader(job_.files[currentItem_].path);
        // The last item's chunks may still wait to be played.
        reader_->StartFile(false, true);
    }
    const FilePart& p = items_[(size_t)currentItem_].parts[(size_t)currentPart_];
    partPosition_ = 0;
    partLength_ = p.end - p.start;
    SeekPart();
    return true;
}

// The last chunk: flushes the encoder, then keeps the data exactly at its declared size
// (cut, or padded with silence over as many calls as it takes) plus the pad byte.
WavBuf* publish::Finish(WavBuf* chunk) {
    if (job_.codec == kCodecPlain) return chunk->frameCount ? chunk : nullptr;
    // Flushing comes before cutting, so that the encoder's last bytes count towards the declared
    // size too.
    ConvertAppendLast(chunk);
    CutToDeclared(chunk);
    // Either silence is still owed, and AppendPad adds the pad byte after it, or the size is met
    // and the byte goes on here. Clearing the flag keeps it from being added twice.
    if (declaredLeft_ > 0) {
        padLeft_ = declaredLeft_;
        AppendPad(chunk);
    } else if (padByte_) {
        out_[chunk->frameCount] = 0;
        chunk->frameCount++;
        padByte_ = false;
    }
    return chunk->frameCount ? chunk : nullptr;
}

void publish::CutToDeclared(WavBuf* chunk) {
    if (!cutToDeclared_) return;
    // With 10 declared bytes left and 14 in the chunk, 4 are dropped and later chunks come out
    // empty.
    if ((int64_t)chunk->frameCount > declaredLeft_) chunk->frameCount = (uint32_t)declaredLeft_;
    declaredLeft_ -= chunk->frameCount;
}

void publish::AppendPad(WavBuf* chunk) {
    // One byte is held back so that the pad byte still fits when the silence fills the buffer.
    const int64_t room = (int64_t)out_.size() - 1 - chunk->frameCount;
    int64_t n = padLeft_ < room ? padLeft_ : room;
    memset(out_.data() + chunk->frameCount, 0, (size_t)n);
    chunk->frameCount += (uint32_t)n;
    padLeft_ -= n;
    declaredLeft_ -= n;
    if (padLeft_ == 0 && padByte_) {
        out_[chunk->frameCount] = 0;
        chunk->frameCount++;
        padByte_ = false;
    }
}

WavBuf* publish::PadChunk() {
    outChunk_.frameCount = 0;
    AppendPad(&outChunk_);
    return outChunk_.frameCount ? &outChunk_ : nullptr;
}

// Gain with a peak limiter whose envelope releases slowly and carries over between chunks.
void publish::ApplyGain(int32_t* s, int samples) {
    // One envelope follows the interleaved samples of all channels, so they are turned down
    // together and the stereo image stays put.
    double env = envelope_;
    for (int i = 0; i < samples; i++) {
        double y = (double)s[i] * gain_;
        double a = fabs(y);
        // While no louder sample comes, the envelope falls by 1/8192 per sample. A sample just as
        // loud as the envelope can therefore pass the ceiling by that fraction, which still fits
        // in 32 bits.
        if (a <= env) a = env * (1.0 - 1.0 / 8192.0);
        // A gained value of 3000000000 comes out at the ceiling. A following 1000000000 is scaled
        // by the same slowly released envelope, to about 705 million.
        if (a > kLimit) y = y * kLimit / a;
        s[i] = (int32_t)y;
        env = a;
    }
    envelope_ = env;
}

void publish::ApplyFades(int32_t* s, int frames, int64_t positionBefore) {
    const int ch = channels_;
    if (fadeInCounter_ < fadeInLength_) {
        for (int f = 0; f < frames && fadeInCounter_ < fadeInLength_; f++, fadeInCounter_++) {
            // Table value over fade length is the gain; the product needs 64 bits.
            const int64_t g = fadeInTable_[(size_t)(fadeInCounter_ >> fadeInShift_)];
            for (int c = 0; c < ch; c++) s[f * ch + c] = (int32_t)((int64_t)s[f * ch + c] * g / fadeInLength_);
        }
        return;  // a chunk of the fade-in gets nothing else
    }
    if (fadeOutLength_ <= 0 || position_ <= fadeOutStart_) return;
    int first = 0;
    if (!fadeOutRunning_) {
        fadeOutRunning_ = true;
        fadeOutCounter_ = fadeOutLength_;
        // The fade-out may begin inside a chunk. If it starts at frame 10000 and the chunk at
        // 8192, the first 1808 frames stay as they are.
        const int64_t at = fadeOutStart_ - positionBefore;
        first = at > 0 ? (int)at : 0;
    }
    for (int f = first; f < frames; f++) {
        fadeOutCounter_--;
        const int64_t g = fadeOutTable_[(size_t)(fadeOutCounter_ >> fadeOutShift_)];
        for (int c = 0; c < ch; c++) s[f * ch + c] = (int32_t)((int64_t)s[f * ch + c] * g / fadeOutLength_);
        // Held at 1 so that the next frame counts down to entry 0 again and not to a negative
        // index. Layer II jobs rely on this, since their fade ends 1152 frames early.
        if (fadeOutCounter_ == 0) fadeOutCounter_ = 1;  // silence from here on
    }
}

void publish::MeasureLevels(const int32_t* s, int frames) {
    if (levels_.empty()) return;
    const int ch = channels_;
    // Only whole blocks inside this chunk are measured; frames left over are not carried to the
    // next one.
    const int blocks = frames / readwavefile::kLevelBlock;
    for (int b = 0; b < blocks; b++) {
        // Stops before the buffer's end, should more blocks arrive than were planned.
        if (readwavefile::kLevlHeader + levelWrite_ + (size_t)ch > levels_.size()) return;
        for (int c = 0; c < ch; c++) {
            uint32_t peak = 0;
            const int32_t* p = s + (size_t)b * readwavefile::kLevelBlock * ch + c;
            for (int i = 0; i < readwavefile::kLevelBlock; i++, p += ch) {
                uint32_t a = readwavefile::Magnitude(*p);
                if (a > peak) peak = a;
            }
            // The top bits of the peak make one byte, channels interleaved: a peak of 0x40000000
            // is stored as 128.
            levels_[readwavefile::kLevlHeader + levelWrite_++] = (unsigned char)(peak >> 23);
        }
    }
}

unsigned char* publish::GetLastChunks(int* length) {
    *length = 0;
    if (levelCount_ == 0 || levels_.empty()) return nullptr;
    // The header goes into space left free at the front of the buffer, so chunk and levels leave
    // as one block. It is owned by the job.
    readwavefile::PutLevlHeader(levels_.data(), channels_, (uint32_t)levelCount_);
    const int64_t values = levelCount_ * channels_;
    levels_[(size_t)(readwavefile::kLevlHeader + values)] = 0;  // pad byte after an odd body
    *length = (int)(values + readwavefile::kLevlHeader + (values & 1));
    return levels_.data();
}

initpublish* publish::GetStatus() {
    // The start item was used only while the job was built, so the field can now report the item
    // being rendered. Callers get a pointer to the job's own record, which the next call
    // overwrites.
    job_.startItem = currentItem_;
    job_.partPosition = Clamp32(partPosition_);
    job_.partDone = job_.partPosition;
    job_.partLength = Clamp32(partLength_);
    job_.partIndex = currentPart_;
    job_.position = Clamp32(position_);
    return &job_;
}

// A player queues the silence chunk again while the audio thread may still be reading it from
// the queue, so a field is written only when it differs (a render may have cut the length).
WavBuf* publish::GetZeroData() {
    if (silence_.empty()) return nullptr;
    if (zeroChunk_.state != 1) zeroChunk_.state = 1;
    if (zeroChunk_.samples != silence_.data()) zeroChunk_.samples = silence_.data();
    const uint32_t frames = readwavefile::kMaxChunkFrames;
    if (zeroChunk_.frameCount != frames) zeroChunk_.frameCount = frames;
    if (zeroChunk_.readOffset != 0) zeroChunk_.readOffset = 0;
    return &zeroChunk_;
}

// Compares each record with what its file holds and rewrites the parts of changed files.
int publish::WriteNewParts(FileToPublish* files, int count) {
    // The job must have been built over records without parts, as filepublish does, so that
    // `job_.files` shows what the files hold and `files` what is wanted.
    if (!files || count <= 0 || count > job_.fileCount || !job_.files) return -1;
    int rc = 0;
    readwavefile writer;
    for (int i = 0; i < count; i++) {
        const FileToPublish& want = files[i];
        const FileToPublish& have = job_.files[i];
        bool same = want.partCount == have.partCount;
        if (same && want.partCount > 0)
            same = want.parts && have.parts &&
                   memcmp(want.parts, have.parts, sizeof(FilePart) * (size_t)want.partCount) == 0;
        // A file that cannot be written does not stop the others; the result only tells that at
        // least one failed.
        if (!same && writer.WriteNewParts(&want) != 0) rc = -1;
    }
    return rc;
}

// ---------------------------------------------------------------------------------------------
// Encoding
// ---------------------------------------------------------------------------------------------

int publish::SetUpEncoder() {
    if (job_.codec == kCodecMp2) return MpegOpen();
    if (job_.codec == kCodecAacLc) {
        aac_.reset(new AacLcFileEncoder);
        if (aac_->Open(job_.outputRate, channels_, job_.bitrate) != 0) {
            aac_.reset();
            return kErrFormat;
        }
    }
    return 0;
}

// Encodes the chunk's frames; the bytes land in the job's output chunk, whose frame count
// field then holds their number.
int publish::Convert(WavBuf* chunk) {
    // Cleared before the input is looked at, so the chunk passed in must not be the output chunk
    // itself. Plain samples have no encoder and give 0 bytes.
    outChunk_.frameCount = 0;
    if (!chunk || !usable_) return 0;
    const int n = (int)chunk->frameCount;
    int bytes = 0;
    if (job_.codec == kCodecL16 || job_.codec == kCodecL24 || job_.codec == kCodecMp2 || job_.codec == kCodecAacLc)
        bytes = convert_ ? Resample(chunk->samples, n, false, 0) : Emit(chunk->samples, n, out_.data());
    outChunk_.frameCount = (uint32_t)bytes;
    outChunk_.state = 0;
    return bytes;
}

// The end of the job: the converter's last frames, then the encoder's last frame.
int publish::ConvertAppendLast(WavBuf* chunk) {
    if (!chunk || !usable_) return 0;
    int bytes = 0;
    // The converter's tail passes through the encoder, so it has to come before the encoder is
    // flushed. Each step writes behind the bytes already in the chunk.
    if (convert_) bytes += Resample(nullptr, 0, true, chunk->frameCount);
    if (job_.codec == kCodecMp2) bytes += MpegFlush(out_.data() + chunk->frameCount + bytes);
    if (aac_) {
        unsigned char* at = out_.data() + chunk->frameCount + bytes;
        bytes += aac_->Flush(at, (int)(out_.data() + out_.size() - at));
    }
    chunk->frameCount += (uint32_t)bytes;
    return bytes;
}

// Frames at the output rate to the output codec.
int publish::Emit(const int32_t* s, int frames, unsigned char* out) {
    // Counts down the frames still due; Resample ends the job by this number.
    outFramesLeft_ -= frames;
    if (job_.codec == kCodecMp2) return MpegEncode(s, frames, out);
    if (job_.codec == kCodecAacLc) return aac_ ? aac_->Encode(s, frames, out, (int)(out_.data() + out_.size() - out)) : 0;
    return EncodePcm(s, frames, out);
}

// Little-endian PCM of the samples' top 16 or 24 bits.
int publish::EncodePcm(const int32_t* s, int frames, unsigned char* out) {
    const int samples = frames * channels_;
    if (bytesPerSample_ == 2) {
        // The sample 0x12345678 is written as 34 12, and in the 24-bit branch as 56 34 12. Lower
        // bits are cut off without rounding.
        for (int i = 0; i < samples; i++) {
            const uint32_t v = (uint32_t)s[i];
            out[2 * i] = (unsigned char)(v >> 16);
            out[2 * i + 1] = (unsigned char)(v >> 24);
        }
    } else {
        for (int i = 0; i < samples; i++) {
            const uint32_t v = (uint32_t)s[i];
            out[3 * i] = (unsigned char)(v >> 8);
            out[3 * i + 1] = (unsigned char)(v >> 16);
            out[3 * i + 2] = (unsigned char)(v >> 24);
        }
    }
    return samples * bytesPerSample_;
}

// Converts the rate. Input frames wait in srcIn_ until the filter's reach is covered; at
// the end the input is padded with silence until exactly the due number of output frames
// has been produced. Output goes to out_ after `already` bytes.
int publish::Resample(const int32_t* s, int frames, bool last, size_t already) {
    const int ch = channels_;
    if (frames > 0) {
        memcpy(srcIn_.data() + (size_t)srcFill_ * ch, s, sizeof(int32_t) * (size_t)frames * ch);
        srcFill_ += frames;
    }
    const int perFrame = job_.codec == kCodecMp2 || job_.codec == kCodecAacLc ? 4 * ch : bytesPerSample_ * ch;
    int bytes = 0;
    for (;;) {
        // Estimates how many output frames the waiting input covers. If the filter had 64 taps,
        // 8192 waiting frames from 44100 to 48000 Hz would give 8126 * 48000 / 44100 = 8844.
        int64_t want = (int64_t)(srcFill_ - src_->taps - 2) * src_->outRate / src_->inRate;
        if (last) want = outFramesLeft_;
        if (want > outFramesLeft_) want = outFramesLeft_;
        const int64_t cap = (int64_t)(srcOut_.size() / ch) - 1;
        if (want > cap) want = cap;
        // Keeps 4096 bytes free behind the converted data for the encoder's own last output.
        const int64_t roomBytes = (int64_t)out_.size() - (int64_t)already - bytes - 4096;
        if (want > roomBytes / perFrame) want = roomBytes / perFrame;
        if (want <= 0) break;
        int need = SRCInputNeeded(src_, (int)want);
        if (last && need > srcFill_) {
            const int maxFill = (int)(srcIn_.size() / ch);
            if (need > maxFill) {
                // When the input for all due frames would not fit, the count is reduced in
                // proportion and the loop makes up the rest in further rounds.
                want = want * (maxFill - src_->taps - 2) / need;
                if (want <= 0) break;
                need = SRCInputNeeded(src_, (int)want);
            }
            memset(srcIn_.data() + (size_t)srcFill_ * ch, 0, sizeof(int32_t) * (size_t)(need - srcFill_) * ch);
            srcFill_ = need;
        }
        while (want > 0 && need > srcFill_) need = SRCInputNeeded(src_, (int)--want);
        if (want <= 0) break;
        int used;
        if (ch == 1) used = DoSRCUni(srcIn_.data(), srcOut_.data(), (int)want, src_);
        else if (ch == 2) used = DoSRCUnis(srcIn_.data(), srcOut_.data(), (int)want, src_);
        else used = DoSRCUniMChn(srcIn_.data(), srcOut_.data(), (int)want, src_, ch);
        if (used < 0) break;
        bytes += Emit(srcOut_.data(), (int)want, out_.data() + already + bytes);
        // Input the filter still needs moves to the front, where the next chunk joins on without a
        // gap.
        memmove(srcIn_.data(), srcIn_.data() + (size_t)used * ch, sizeof(int32_t) * (size_t)(srcFill_ - used) * ch);
        srcFill_ -= used;
        // A normal chunk takes one round. At the end the rounds go on until no frames are due or
        // the buffer is full.
        if (!last) break;
    }
    return bytes;
}

// ---------------------------------------------------------------------------------------------
// MPEG Layer II
// ---------------------------------------------------------------------------------------------

namespace {

// The Layer II module hands each finished frame to a plain callback; it lands here.
unsigned char* gMpegOut = nullptr;
// The callback takes no arguments, so its target has to be global. These are set just before a
// call into the module and cleared before leaving it.
int gMpegOutLen = 0;
int gMpegOutCap = 0;

void MpegSink() {
    // A null target discards what the module sends, which MpegClose uses for a job that was given
    // up.
    if (!gMpegOut) return;
    int n = mpegSendNRB;
    if (n > gMpegOutCap - gMpegOutLen) n = gMpegOutCap - gMpegOutLen;
    if (n <= 0) return;
    memcpy(gMpegOut + gMpegOutLen, mpegSendBuf, (size_t)n);
    gMpegOutLen += n;
}

const int kMpeg1Rates[] = {32000, 48000, 56000, 64000, 80000, 96000, 112000, 128000,
                           160000, 192000, 224000, 256000, 320000, 384000};
const int kMpeg2Rates[] = {8000, 16000, 24000, 32000, 40000, 48000, 56000, 64000,
                           80000, 96000, 112000, 128000, 144000, 160000};

}  // namespace

bool publish::ClaimLayerII(int owner) { return LayerIIOwner::Claim(owner); }

void publish::ReleaseLayerII(int owner) { LayerIIOwner::Release(owner); }

// The live stream took the encoder: the render ends here, reported as failed, and leaves the
// encoder to the live stream untouched.
void publish::LoseLayerII() {
    // With this cleared, neither MpegFlush nor the destructor calls into the module again. The
    // error shows in GetStatus, not in the caller's record.
    mpegOpen_ = false;
    usable_ = false;
    failed_ = true;
    itemsLeft_ = 0;
    padLeft_ = 0;
    job_.errorCode = kErrCodecBusy;
}

int publish::MpegRateIndex(int rate) {
    switch (rate) {
        case 44100: return 0;
        case 48000: return 1;
        case 32000: return 2;
        case 22050: return 3;
        case 24000: return 4;
        case 16000: return 5;
        default: return -1;
    }
}

// Index 1..14 of the first table bitrate at or above `bitrate` (14 when none), and that
// table bitrate.
int publish::MpegBitrate(int rate, int bitrate, int* chosen) {
    // At 48 kHz a wish of 200000 gives 224000 and index 11; 500000 gives the top entry, 384000,
    // and index 14.
    const int* table = rate >= 32000 ? kMpeg1Rates : kMpeg2Rates;
    int i = 1;
    while (i < 14 && table[i - 1] < bitrate) i++;
    if (chosen) *chosen = table[i - 1];
    return i;
}

int publish::MpegOpen() {
    // The claim lasts for the whole render, while EnterRender and LeaveRender enclose each single
    // use of the module. Both can fail when something else holds the encoder.
    if (!ClaimLayerII(kLayerIIRender)) return kErrCodecBusy;
    const int index = MpegBitrate(job_.outputRate, job_.bitrate, nullptr);
    if (!LayerIIOwner::EnterRender()) return kErrCodecBusy;
    gMpegOut = nullptr;
    // The module counts bitrates from 0, hence `index - 1`.
    const int rc = MPegInit(MpegSink, MpegRateIndex(job_.outputRate), index - 1, channels_ == 2 ? 1 : 0);
    LayerIIOwner::LeaveRender();
    if (rc != 0) {
        ReleaseLayerII(kLayerIIRender);
        return kErrFormat;
    }
    mpegOpen_ = true;
    frameFill_ = 0;
    return 0;
}

void publish::MpegFrame(unsigned char* out, int* bytes) {
    // Reset even when the encoder is gone: MpegEncode goes on filling `pcm_` and would otherwise
    // write beyond its 1152 entries.
    frameFill_ = 0;
    if (!mpegOpen_) return;
    if (!LayerIIOwner::EnterRender()) {
        LoseLayerII();
        return;
    }
    // Everything the encoder module shares is touched only between Enter and Leave.
    memcpy(mpegCVinBuffers, pcm_, sizeof pcm_);
    gMpegOut = out;
    gMpegOutLen = 0;
    gMpegOutCap = (int)(out_.data() + out_.size() - out);
    MPegConvert();
    *bytes += gMpegOutLen;
    gMpegOut = nullptr;
    LayerIIOwner::LeaveRender();
}

// 16-bit planar input with dither, one frame of 1152 at a time.
int publish::MpegEncode(const int32_t* s, int frames, unsigned char* out) {
    if (!mpegOpen_) return 0;
    int bytes = 0;
    const int ch = channels_;
    for (int f = 0; f < frames; f++) {
        for (int c = 0; c < ch; c++) {
            const int64_t r = rand_r(&ditherSeed_) & 0xFF;
            // Adds half a 16-bit step for rounding and 0 to 130560 of dither, just under two
            // steps. The 64-bit sum cannot overflow near full scale, and the limits below bring it
            // back into range.
            int64_t v = ((int64_t)s[(size_t)f * ch + c] + 32768 + (r << 9)) >> 16;
            if (v > 32767) v = 32767;
            if (v < -32768) v = -32768;
            pcm_[c][frameFill_] = (short)v;
        }
        if (++frameFill_ == 1152) MpegFrame(out + bytes, &bytes);
    }
    return bytes;
}

// Pads the waiting frames with silence to a whole frame, then closes the encoder, which
// hands over its last frame.
int publish::MpegFlush(unsigned char* out) {
    if (!mpegOpen_) return 0;
    int bytes = 0;
    if (frameFill_ > 0) {
        for (int c = 0; c < channels_; c++)
            memset(&pcm_[c][frameFill_], 0, sizeof(short) * (size_t)(1152 - frameFill_));
        MpegFrame(out, &bytes);
    }
    // Encoding the padded frame may just have lost the encoder, so the state is tested again.
    if (!mpegOpen_) return 0;
    if (!LayerIIOwner::EnterRender()) {
        LoseLayerII();
        return 0;
    }
    gMpegOut = out + bytes;
    gMpegOutLen = 0;
    gMpegOutCap = (int)(out_.data() + out_.size() - gMpegOut);
    MPegExit();
    bytes += gMpegOutLen;
    gMpegOut = nullptr;
    LayerIIOwner::LeaveRender();
    // Marked closed before the claim is given back, so the destructor does not end the encoder a
    // second time.
    mpegOpen_ = false;
    ReleaseLayerII(kLayerIIRender);
    return bytes;
}

void publish::MpegClose() {
    if (!mpegOpen_) return;
    // If the module cannot be entered it is left alone, and only this job's claim is dropped.
    if (LayerIIOwner::EnterRender()) {
        gMpegOut = nullptr;
        MPegExit();
        LayerIIOwner::LeaveRender();
    }
    mpegOpen_ = false;
    ReleaseLayerII(kLayerIIRender);
}

// "fmt " (MPEG1WAVEFORMAT), "fact", "mext" and the "data" header of the Layer II BWF.
void publish::BuildMpegBlock(unsigned char* b) {
    memset(b, 0, 88);
    readwavefile::PutTag(b, "fmt ");
    readwavefile::Put32(b + 4, 40);
    readwavefile::Put16(b + 8, 0x0050);
    readwavefile::Put16(b + 10, (unsigned)channels_);
    readwavefile::Put32(b + 12, 48000);
    // Bytes per second: 192000 bit/s gives 24000.
    readwavefile::Put32(b + 16, (uint32_t)(mpegBitrate_ / 8));
    readwavefile::Put16(b + 20, (unsigned)frameBytes_);
    readwavefile::Put16(b + 22, 0);
    readwavefile::Put16(b + 24, 22);
    readwavefile::Put16(b + 26, 2);
    readwavefile::Put32(b + 28, (uint32_t)mpegBitrate_);
    readwavefile::Put16(b + 32, channels_ == 2 ? 1 : 8);
    readwavefile::Put16(b + 34, 0);
    readwavefile::Put16(b + 36, 0);
    readwavefile::Put16(b + 38, 0x0010);
    readwavefile::PutTag(b + 48, "fact");
    readwavefile::Put32(b + 52, 4);
    // Counts whole encoder frames, including the silence that fills the last one, so it can exceed
    // the job's own length.
    readwavefile::Put32(b + 56, (uint32_t)(mpegFrames_ * 1152));
    readwavefile::PutTag(b + 60, "mext");
    readwavefile::Put32(b + 64, 12);
    readwavefile::Put16(b + 68, 3);
    readwavefile::Put16(b + 70, (unsigned)frameBytes_);
    readwavefile::PutTag(b + 80, "data");
    // The same product as `declaredBytes_`, which is the size Finish cuts or pads the data to.
    readwavefile::Put32(b + 84, (uint32_t)(mpegFrames_ * frameBytes_));
}
