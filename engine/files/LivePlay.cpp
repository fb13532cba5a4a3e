#include "LivePlay.h"

#include <sched.h>

#include <cstdlib>
#include <cstring>

#include "helpers.h"
#include "publish.h"
#include "readwavefile.h"

namespace {

const int kMaxChannels = 8;
// Input frames a converter may need for one piece: kMaxCallFrames at the largest ratio
// the converters take, plus their reach.
const int kSrcInFrames = liveplay::kMaxCallFrames * SRC_MAX_RATIO + 4096;

// The placeholder texts and date of the player's own render jobs.
const char kPlayerText[] = "Player";

}  // namespace

liveplay::liveplay() {
    memset(&play_, 0, sizeof play_);
    play_.channels = 1;
    play_.sampleRate = 44100;
    memset(lists_, 0, sizeof lists_);
    // Everything the audio thread touches is allocated here, once.
    srcInFrames_ = kSrcInFrames;
    for (int r = 0; r < kReaders; r++) {
        src_[r] = (srcconvinst*)calloc(1, sizeof(srcconvinst));
        srcIn_[r] = (int32_t*)calloc((size_t)srcInFrames_ * kMaxChannels, sizeof(int32_t));
    }
    srcOut_ = (int32_t*)calloc((size_t)kMaxCallFrames * kMaxChannels, sizeof(int32_t));
    scratch_ = (int32_t*)calloc((size_t)kMaxCallFrames * kMaxChannels, sizeof(int32_t));
    for (std::atomic<int>& slot : handOverSlot_) slot.store(0, std::memory_order_relaxed);
    ConvertSRCTables();
}

liveplay::~liveplay() {
    StopReaders();
    delete job_;
    FreeRetired();
    for (int r = 0; r < kReaders; r++) {
        free(src_[r]);
        free(srcIn_[r]);
    }
    free(srcOut_);
    free(scratch_);
}

// Stops the audio thread's readers and waits for one that is inside GetAudio.
void liveplay::StopReaders() {
    run_.store(false);
    while (inAudio_.load() != 0) sched_yield();
}

// Empties the ring and the converters. Only called while no GetAudio runs.
void liveplay::Clear() {
    memset(lists_, 0, sizeof lists_);
    write_ = 0;
    published_.store(handOvers_ << kSlotBits, std::memory_order_release);
    released_.store(0, std::memory_order_release);
    leadSlot_.store(0, std::memory_order_release);
    release_ = 0;
    jobStart_ = -1;
    for (int r = 0; r < kReaders; r++) {
        readIndex_[r] = 0;
        readOffset_[r] = 0;
        readerTick_[r] = 0;
        active_[r] = false;
        taken_[r] = 0;
        srcFill_[r] = 0;
        adopted_[r] = handOvers_;
        limit_[r] = 0;
        ended_[r] = false;
        endAt_[r] = 0;
    }
    for (int& frames : queuedFrames_) frames = 0;
    endMark_.store(0, std::memory_order_release);
    tick_ = 0;
    endSteps_ = 0;
    played_.store(0);
}

void liveplay::Init(initplay play, initlive* setup) {
    const int deviceRate = setup && setup->inputRate > 0 ? setup->inputRate : 48000;
    int ch = play.channels;
    if (setup && setup->outputChannels > ch) ch = setup->outputChannels;
    ch = ch < 1 ? 1 : (ch > kMaxChannels ? kMaxChannels : ch);
    const int filesRate = play.sampleRate > 0 ? play.sampleRate : deviceRate;
    // The new list is opened while the old one still plays.
    int64_t length = 0;
    publish* next = MakeJob(play, filesRate, &length);
    if (next) ch = next->Channels();
    play_ = play;
    play_.currentItem = 0;
    play_.position = 0;
    if (play.fileCount > 0 && play.files) play_.length = length;
    if (next && HandOver(next, ch, filesRate, deviceRate)) return;

    StopReaders();
    deviceRate_ = deviceRate;
    filesRate_ = filesRate;
    channels_ = ch;
    Clear();
    FreeRetired();
    convert_ = false;
    delete job_;
    job_ = next;
    if (!job_) return;
    convert_ = filesRate_ != deviceRate_;
    for (int r = 0; r < kReaders && convert_; r++)
        if (InitSRCUni(src_[r], filesRate_, deviceRate_) != 0) convert_ = false;
    // The whole queue before the first read: capture that comes in blocks may take seconds of
    // the clip at its first read.
    CheckBuffers(false);
}

// The chunks queued are at the files' rate and stay; the converters start again for the new
// ratio, keeping the input they hold. Where conversion ends, the little they hold is dropped: a
// player changes rate between runs of the devices, before its readers have taken anything.
void liveplay::SetDeviceRate(int deviceRate) {
    if (deviceRate <= 0 || deviceRate == deviceRate_) return;
    deviceRate_ = deviceRate;
    bool convert = filesRate_ != deviceRate_;
    for (int r = 0; r < kReaders && convert; r++)
        if (InitSRCUni(src_[r], filesRate_, deviceRate_) != 0) convert = false;
    if (convert != convert_)
        for (int r = 0; r < kReaders; r++) srcFill_[r] = 0;
    convert_ = convert;
}

// The render job of a list, started; null when the list has nothing to play.
publish* liveplay::MakeJob(const initplay& play, int filesRate, int64_t* length) {
    *length = 0;
    if (play.fileCount <= 0 || !play.files) return nullptr;
    initpublish job;
    memset(&job, 0, sizeof job);
    job.outputKind = 0;
    job.originator = kPlayerText;
    job.description = kPlayerText;
    job.inputRate = filesRate;
    job.outputRate = filesRate;
    job.codec = publish::kCodecPlain;
    job.startItem = play.startItem;
    job.startPosition = play.startPosition;
    job.fileCount = play.fileCount;
    job.files = play.files;
    publish* p = new publish(&job);
    if (!p->Usable() || p->Total() == 0) {
        delete p;
        return nullptr;
    }
    *length = job.length;
    p->Start();
    return p;
}

// A running player takes a new job of the same output shape without a pause: its first
// chunks are queued behind the old ones and published together with the hand-over, and the
// audio thread moves every reader onto them at its next period (Enter). The old job stays
// (retired) until the audio thread has released its chunks. False when the player does not
// run, the shape differs, or there is no room: the caller then stops the readers instead.
bool liveplay::HandOver(publish* next, int channels, int filesRate, int deviceRate) {
    if (!run_.load(std::memory_order_acquire) || !job_ || channels != channels_ || filesRate != filesRate_ ||
        deviceRate != deviceRate_)
        return false;
    ReapRetired();
    int spare = -1;
    for (int k = 0; k < kRetiredJobs && spare < 0; k++)
        if (!retired_[k]) spare = k;
    const int w = write_;
    const int queued = (w - released_.load(std::memory_order_acquire)) & (kSlots - 1);
    if (spare < 0 || lists_[0][w] != nullptr || queued > kSlots - 4) return false;
    retired_[spare] = job_;
    job_ = next;
    endSteps_ = 0;
    jobStart_ = w;
    handOvers_ = (handOvers_ + 1) & (UINT32_MAX >> kSlotBits);  // what the published word holds
    handOverSlot_[handOvers_ % kHandOverSlots].store(w, std::memory_order_relaxed);
    // Its queue is filled as a new list's is, and published with the hand-over.
    if (TopUp() == 0) Publish();
    return true;
}

void liveplay::FreeRetired() {
    for (publish*& old : retired_) {
        delete old;
        old = nullptr;
    }
}

// Frees the jobs replaced by a hand-over once the audio thread has released every chunk
// queued before the current job's first one.
void liveplay::ReapRetired() {
    if (jobStart_ < 0) return;
    const int released = released_.load(std::memory_order_acquire);
    if (((write_ - released) & (kSlots - 1)) > ((write_ - jobStart_) & (kSlots - 1))) return;
    jobStart_ = -1;
    FreeRetired();
}

// The end steps a job has taken stay: a list whose silent tail was queued as it was set up (a clip
// shorter than a chunk) ends a chunk late if they start again when it runs.
void liveplay::Run(bool run) {
    run_.store(run, std::memory_order_release);
}

void liveplay::TakeLead(int reader) {
    const int old = lead_;
    lead_ = reader;
    // A reader that kept near the old lead goes on where it is; one that lost its place or fell
    // far behind starts where the old lead is.
    Take(old);
    Take(reader);
    if (Adrift(reader, old)) MoveTo(reader, old);
    active_[reader] = true;
    readerTick_[reader] = tick_;
}

// Keeps kQueueAheadMs queued ahead of the lead, whatever a follower still holds behind it: 1
// while playing goes on, 0 when the job has ended and its silent tail has been queued twice after
// every reader finished its audio; with `peek` only reports.
int liveplay::CheckBuffers(bool peek) {
    ReapRetired();
    if (!job_ || endSteps_ >= 2) return 0;  // once ended, it stays ended
    if (peek) return 1;
    if (!job_->Ended()) {
        TopUp();
        // Every chunk slot still in use, or the reader's slots: try again next tick.
        if (!job_->Ended()) return 1;
    }
    MarkEnd();
    // The tail is queued once the lead is in the last chunks.
    const int w = write_;
    const int q = (w - (jobStart_ >= 0 ? jobStart_ : leadSlot_.load(std::memory_order_acquire))) & (kSlots - 1);
    if (q >= 2) return 1;
    return EndSteps(w);
}

// The silent tail: queued once the audio has all been queued, and a second time only once every
// reader has left the audio for it.
int liveplay::EndSteps(int w) {
    const int released = released_.load(std::memory_order_acquire);
    const int held = (w - (jobStart_ >= 0 ? jobStart_ : released)) & (kSlots - 1);
    if (endSteps_ > 0 && held >= 2) return 1;
    if (((w + 1) & (kSlots - 1)) == released) return 1;  // the ring is full
    if (WavBuf* z = job_->GetZeroData()) {
        Queue(z);
        Publish();
    }
    return ++endSteps_ < 2 ? 1 : 0;
}

// Frames queued from the lead's chunk on (from the current job's first chunk while a replaced
// job's chunks are still queued). Counted from what this thread queued: the audio thread empties
// the slots it releases meanwhile.
int64_t liveplay::QueuedAhead() const {
    const int from = jobStart_ >= 0 ? jobStart_ : leadSlot_.load(std::memory_order_acquire);
    int64_t frames = 0;
    for (int i = from; i != write_; i = (i + 1) & (kSlots - 1)) frames += queuedFrames_[i];
    return frames;
}

// Queues chunks of the job until kQueueAheadMs lies ahead of the lead, the job has no more, or
// the ring is full (a slot stays empty, so that a full ring never looks empty); publishes them
// together. Answers how many were queued.
int liveplay::TopUp() {
    const int64_t want = int64_t(filesRate_) * kQueueAheadMs / 1000;
    int added = 0;
    while (!job_->Ended() && QueuedAhead() < want) {
        if (((write_ + 1) & (kSlots - 1)) == released_.load(std::memory_order_acquire)) break;
        WavBuf* b = job_->GetDataForFiles(0);
        if (!b) break;
        Queue(b);
        added++;
    }
    if (job_->Ended()) MarkEnd();
    if (added > 0) Publish();
    return added;
}

// Notes that the current job's audio ends where the next chunk will be queued: the audio thread
// learns it no later than the slot that follows.
void liveplay::MarkEnd() {
    const uint64_t mark = kEndKnown | (uint64_t(handOvers_) << 32) | uint64_t(write_);
    const uint64_t was = endMark_.load(std::memory_order_relaxed);
    if ((was & kEndKnown) != 0 && uint32_t(was >> 32 & 0x7FFFFFFF) == handOvers_) return;
    endMark_.store(mark, std::memory_order_release);
}

// Fills the next slot; the audio thread sees it once published.
void liveplay::Queue(WavBuf* buffer) {
    buffer->state = 1;
    for (int r = 0; r < kReaders; r++) lists_[r][write_] = buffer;
    queuedFrames_[write_] = int(buffer->frameCount);
    write_ = (write_ + 1) & (kSlots - 1);
}

void liveplay::Publish() {
    published_.store((handOvers_ << kSlotBits) | (uint32_t)write_, std::memory_order_release);
}

void liveplay::AddBuf(WavBuf* buffer) {
    if (!buffer) return;
    if (((write_ + 1) & (kSlots - 1)) == released_.load(std::memory_order_acquire)) return;  // the ring is full
    Queue(buffer);
    Publish();
}

initplay* liveplay::Status() {
    if (!job_) return nullptr;
    const initpublish* s = job_->GetStatus();
    play_.currentItem = s->startItem;
    play_.partPosition = s->partPosition;
    play_.partLength = s->partLength;
    play_.position = s->position;
    play_.length = s->length;
    return &play_;
}

// Takes what the tick thread has published for the reader. A hand-over moves the reader to
// the new job's first chunk, in the same look in which it first sees that chunk.
void liveplay::Take(int reader) {
    const uint32_t seen = published_.load(std::memory_order_acquire);
    limit_[reader] = (int)(seen & (kSlots - 1));
    const uint32_t handOver = seen >> kSlotBits;
    if (handOver != adopted_[reader]) {
        adopted_[reader] = handOver;
        readIndex_[reader] = handOverSlot_[handOver % kHandOverSlots].load(std::memory_order_relaxed);
        readOffset_[reader] = 0;
        taken_[reader] = 0;
        ended_[reader] = false;
        srcFill_[reader] = 0;
        if (convert_) InitSRCUni(src_[reader], filesRate_, deviceRate_);
        if (reader == 0) played_.store(0, std::memory_order_relaxed);
    }
}

// Marks a reader as reading in this period; a follower is first put in step with the lead.
void liveplay::Enter(int reader) {
    Take(reader);
    if (reader == lead_) tick_++;
    if (reader != lead_) Follow(reader);
    active_[reader] = true;
    readerTick_[reader] = tick_;
}

// A follower that stayed away while the chunk it stood in was released, or fell further behind
// the lead than it may, goes on from where the lead is: it never reads a chunk it no longer
// holds, and never plays late what the lead took long ago.
void liveplay::Follow(int reader) {
    if (Adrift(reader, lead_)) MoveTo(reader, lead_);
}

bool liveplay::Adrift(int reader, int from) const {
    const bool withFrom = adopted_[from] == adopted_[reader];
    const int64_t mostLag = int64_t(filesRate_) * kMostFollowerLagMs / 1000;
    if (withFrom && taken_[from] - taken_[reader] > mostLag) return true;
    return !active_[reader] && !Held(readIndex_[reader]);
}

// Whether a slot is still queued (published and not yet released); an empty slot at the write
// index is where the next chunk comes.
bool liveplay::Held(int slot) const {
    const int w = (int)(published_.load(std::memory_order_acquire) & (kSlots - 1));
    return ((slot - release_) & (kSlots - 1)) <= ((w - release_) & (kSlots - 1));
}

// Puts `reader` where `to` stands; or, when `to` has not yet followed the last hand-over that
// `reader` has, where that hand-over put the readers.
void liveplay::MoveTo(int reader, int to) {
    const bool withTo = adopted_[to] == adopted_[reader];
    readIndex_[reader] =
        withTo ? readIndex_[to]
               : handOverSlot_[adopted_[reader] % kHandOverSlots].load(std::memory_order_relaxed);
    readOffset_[reader] = withTo ? readOffset_[to] : 0;
    taken_[reader] = withTo ? taken_[to] : 0;
    ended_[reader] = withTo && ended_[to];
    srcFill_[reader] = 0;
    if (convert_) InitSRCUni(src_[reader], filesRate_, deviceRate_);
}

// How many frames a follower may still take before it would run too far past the lead; the lead
// itself has no such limit (-1). A follower on a newer list than the lead counts from its start,
// where the lead goes next.
int64_t liveplay::FollowerRoom(int reader) const {
    if (reader == lead_) return -1;
    const int64_t lead = adopted_[lead_] == adopted_[reader] ? taken_[lead_] : 0;
    const int64_t room = lead + int64_t(filesRate_) * kFollowerLeadMs / 1000 - taken_[reader];
    return room > 0 ? room : 0;
}

// Releases every slot that all active readers have finished.
void liveplay::ReleaseFinished() {
    const int w = (int)(published_.load(std::memory_order_acquire) & (kSlots - 1));
    for (int r = 0; r < kReaders; r++)
        if (r != lead_ && active_[r] && tick_ - readerTick_[r] > kIdlePeriods) active_[r] = false;
    // The lead holds what it has not finished even before it first reads: the other side never
    // frees a chunk the lead has yet to take.
    while (release_ != w) {
        for (int r = 0; r < kReaders; r++)
            if ((active_[r] || r == lead_) && readIndex_[r] == release_) goto done;
        if (WavBuf* b = lists_[0][release_]) b->state = 0;
        for (int r = 0; r < kReaders; r++) lists_[r][release_] = nullptr;
        release_ = (release_ + 1) & (kSlots - 1);
    }
done:
    released_.store(release_, std::memory_order_release);
    leadSlot_.store(readIndex_[lead_], std::memory_order_release);
}

// Copies `frames` frames from the reader's queue position, converting the channel count;
// what the queue cannot supply, or what lies past the lead for a follower, is silence.
int liveplay::ReadQueued(int* dst, int frames, int channels, int reader) {
    const int w = limit_[reader];
    const int64_t room = FollowerRoom(reader);
    const int most = room >= 0 && room < frames ? int(room) : frames;
    int done = 0;
    while (done < most) {
        int& idx = readIndex_[reader];
        if (!ended_[reader] && AtEnd(reader, idx)) {
            ended_[reader] = true;
            endAt_[reader] = done;
        }
        if (idx == w) break;
        WavBuf* b = lists_[reader][idx];
        uint32_t& off = readOffset_[reader];
        if (!b || off >= b->frameCount) {
            idx = (idx + 1) & (kSlots - 1);
            off = 0;
            continue;
        }
        int n = (int)(b->frameCount - off);
        if (n > most - done) n = most - done;
        CopyAudio(dst + (size_t)done * channels, channels, b->samples + (size_t)off * channels_, channels_, n);
        off += (uint32_t)n;
        done += n;
        if (off >= b->frameCount) {
            idx = (idx + 1) & (kSlots - 1);
            off = 0;
        }
    }
    if (!ended_[reader] && AtEnd(reader, readIndex_[reader])) {
        ended_[reader] = true;
        endAt_[reader] = done;
    }
    if (done < frames) memset(dst + (size_t)done * channels, 0, sizeof(int) * (size_t)(frames - done) * channels);
    taken_[reader] += done;
    return done;
}

// Whether `slot` is where the audio of the list the reader follows ends.
bool liveplay::AtEnd(int reader, int slot) const {
    const uint64_t mark = endMark_.load(std::memory_order_acquire);
    return (mark & kEndKnown) != 0 && uint32_t(mark >> 32 & 0x7FFFFFFF) == adopted_[reader] &&
           int(mark & 0xFFFFFFFF) == slot;
}

int liveplay::GetPlayData(int* dst, unsigned int frames, int channels, int reader) {
    if (!dst || reader < 0 || reader >= kReaders || channels < 1 || channels > kMaxChannels) return 0;
    Take(reader);
    return ReadQueued(dst, (int)frames, channels, reader);
}

// Rate conversion: the converter reads the files' rate at the player's channel count; its
// pending input is topped up from the queue, then converted and spread to `channels`.
int liveplay::Convert(int* dst, int frames, int channels, int reader) {
    srcconvinst* src = src_[reader];
    int32_t* in = srcIn_[reader];
    int& fill = srcFill_[reader];
    const int need = SRCInputNeeded(src, frames);
    if (need < 0 || need > srcInFrames_) {
        memset(dst, 0, sizeof(int) * (size_t)frames * channels);
        return 0;
    }
    if (need > fill) {
        ReadQueued(in + (size_t)fill * channels_, need - fill, channels_, reader);
        fill = need;
    }
    int used;
    if (channels_ == 1) used = DoSRCUni(in, srcOut_, frames, src);
    else if (channels_ == 2) used = DoSRCUnis(in, srcOut_, frames, src);
    else used = DoSRCUniMChn(in, srcOut_, frames, src, channels_);
    if (used < 0) used = 0;
    if (used > fill) used = fill;
    memmove(in, in + (size_t)used * channels_, sizeof(int32_t) * (size_t)(fill - used) * channels_);
    fill -= used;
    CopyAudio(dst, channels, srcOut_, channels_, frames);
    return frames;
}

int liveplay::GetAudio(int* dst, int frames, int channels, int reader, int* clipFrames) {
    if (clipFrames) *clipFrames = 0;
    if (!dst || frames <= 0 || reader < 0 || reader >= kReaders || channels < 1 || channels > kMaxChannels)
        return 0;
    inAudio_.fetch_add(1);
    if (!run_.load()) {
        inAudio_.fetch_sub(1);
        return 0;
    }
    if (wantedLead_ != lead_) TakeLead(wantedLead_);
    Enter(reader);
    if (reader == 0) played_.fetch_add(frames, std::memory_order_relaxed);
    int clip = ended_[reader] ? 0 : frames;
    for (int done = 0; done < frames;) {
        int n = frames - done < kMaxCallFrames ? frames - done : kMaxCallFrames;
        int* out = dst + (size_t)done * channels;
        const bool endedBefore = ended_[reader];
        const int pending = srcFill_[reader];
        if (convert_) Convert(out, n, channels, reader);
        else ReadQueued(out, n, channels, reader);
        if (!endedBefore && ended_[reader]) {
            // Where the end fell in this piece; through a converter, where its input put it.
            int64_t at = endAt_[reader];
            if (convert_) at = (pending + at) * deviceRate_ / filesRate_;
            clip = done + (at < n ? int(at) : n);
        }
        done += n;
    }
    ReleaseFinished();
    inAudio_.fetch_sub(1);
    if (clipFrames) *clipFrames = clip;
    return frames;
}
