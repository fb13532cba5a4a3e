// The engine's file player: runs a render job over the play list, keeps rendered chunks
// queued in a 128-slot ring, and lets the output side (reader 0) and the input side
// (reader 1) each take audio from it at the device rate.
//
// Threads: Init, Run, Status and CheckBuffers run on the owner's threads (the play tick);
// GetAudio and GetPlayData run on the audio thread, readers 0 and 1 in the same period.
// The tick thread publishes a slot by storing the write index (release, in `published_`);
// the audio thread alone advances the readers and releases slots, and a slot is released
// only when every active reader has finished it, so a chunk is never refilled while a reader
// still uses it.
//
// The owner's thread keeps kQueueAheadMs of the clip queued ahead of the lead (CheckBuffers): a
// capture device may hand the loop seconds of audio at once (a sound server whose source
// delivers in blocks, with a backlog at the start: up to the 5 s the loop lets capture run
// ahead), and an input side that leads takes the clip for all of it at once. What it took past
// the queue was silence inside the clip, and the clip went out stretched over three times its
// length.
//
// One reader leads: the output side while the clip is only heard, the input side while what
// the input carries is sent or recorded (SetLead). The lead takes every frame once, at its own
// device's pace, and holds every chunk it has not finished. Its calls alone count the periods
// after which a reader that stopped reading lets go of its chunks: an output side whose device
// stopped taking audio held its chunk until the ring was full, and the lead got silence.
//
// Each reader knows where the clip's audio ends (the silent tail after it is the player's, for a
// rate converter to give out what it holds and for the play-out of the last frames): GetAudio
// tells how many of its frames still belong to the clip, so that what is sent goes over to the
// microphone at the clip's last frame. The other readers follow it: never
// more than kFollowerLeadMs past it (what the loop may queue for playback ahead of capture, and a
// call; further on they read silence, as a device falls silent while the lead's device is
// late), and never further behind than kMostFollowerLagMs: a follower that idled or fell that
// far back goes on from where the lead is, so it stays in step with it and never plays a frame
// twice.
//
// A new list given while the player runs (a clip restarted from its beginning) is handed
// over without stopping the readers: its first chunks are queued behind the old ones and the
// audio thread moves every reader onto them at its next period. The old job stays until the
// audio thread has released its last chunk. Stopping the readers instead would leave the
// output silent for as long as the owner's thread takes to open the file and read ahead,
// which on a busy machine is tens of milliseconds. The old list plays on until the hand-over,
// so an owner that resumes a list exactly where it stands stops the player (Run(false))
// before Init; otherwise the new list would repeat what was played meanwhile.
#pragma once

#include <atomic>
#include <cstdint>

#include "LiveLib.h"
#include "RateConv.h"

class publish;

class liveplay {
public:
    static const int kSlots = 128;
    static const int kReaders = 3;
    // Largest frame count of one GetAudio call handled in one piece; longer calls loop.
    static const int kMaxCallFrames = 1024;
    // A reader that has not read for this many output periods no longer holds chunks.
    static const int kIdlePeriods = 8;
    // How far behind the lead a follower may fall, in milliseconds of the clip: more than a sound
    // server's capture comes in at once, far less than a device that delivers seconds at a time.
    static const int kMostFollowerLagMs = 250;
    // How far a follower may run ahead of the lead: more than the most a sound server's playback
    // queue is topped up to while capture is late (3072 frames, 64 ms at 48 kHz) and the longest
    // call (20 ms), so that capture in a server's cycles never leaves the output side short. (At
    // 30 ms, capture in 43 ms cycles left the clip heard with 350 to 600 frames of silence.)
    static const int kFollowerLeadMs = 90;
    // How much of the clip is kept queued ahead of the lead: what capture may bring at once (the
    // 5 s the loop lets it lead the time that passed) and a second for the owner's tick to come.
    static const int kQueueAheadMs = 6000;

    liveplay();
    ~liveplay();
    liveplay(const liveplay&) = delete;
    liveplay& operator=(const liveplay&) = delete;

    void Init(initplay play, initlive* setup);
    // The devices now run at `deviceRate`: what is still to play is converted to it from here on.
    // Only while no GetAudio runs (an engine that adopts the player).
    void SetDeviceRate(int deviceRate);
    void Run(bool run);
    // The reader that leads (0 the output side, 1 the input side); on the audio thread, before the
    // period's GetAudio calls, which make the change (the readers' state changes only inside
    // GetAudio, which the owner's thread waits out before it clears them). A reader that takes the
    // lead after it lost its place or fell far behind starts where the old lead is.
    void SetLead(int reader) {
        if (reader >= 0 && reader < kReaders) wantedLead_ = reader;
    }
    bool Running() const { return run_.load(std::memory_order_acquire); }
    // Tops the queue up (see above): 1 while playing goes on, 0 once ended; with `peek` only
    // reports.
    int CheckBuffers(bool peek);
    initplay* Status();
    void AddBuf(WavBuf* buffer);
    // `frames` frames for `reader` (the clip, or silence where there is none yet or any more);
    // `clipFrames`, when given, gets how many of them, from the first, are the clip's before its
    // end. Answers `frames`, or 0 while the player does not run.
    int GetAudio(int* dst, int frames, int channels, int reader, int* clipFrames = nullptr);
    int GetPlayData(int* dst, unsigned int frames, int channels, int reader);

    int Channels() const { return channels_; }
    // Frames the output side has taken of the current list (since Init or its hand-over).
    int64_t PlayedFrames() const { return played_.load(std::memory_order_relaxed); }
    bool HasJob() const { return job_ != nullptr; }

private:
    // Jobs replaced while playing that the audio thread may still read chunks of.
    static const int kRetiredJobs = 2;

    // First slots of the last hand-overs, by count: more than a reader can fall behind (each
    // hand-over it has not followed keeps a retired job).
    static const int kHandOverSlots = 8;
    static const int kSlotBits = 7;
    static_assert(kSlots == 1 << kSlotBits, "the write index fills the low bits of the published word");
    static_assert(kHandOverSlots > kRetiredJobs, "a reader never misses a hand-over's first slot");

    publish* MakeJob(const initplay& play, int filesRate, int64_t* length);
    bool HandOver(publish* next, int channels, int filesRate, int deviceRate);
    void StopReaders();
    void FreeRetired();
    void ReapRetired();
    void Queue(WavBuf* buffer);
    void Publish();
    void MarkEnd();
    int64_t QueuedAhead() const;
    int TopUp();
    int EndSteps(int w);
    void Clear();
    void Take(int reader);
    void Enter(int reader);
    void TakeLead(int reader);
    void Follow(int reader);
    bool Adrift(int reader, int from) const;
    bool Held(int slot) const;
    void MoveTo(int reader, int to);
    int64_t FollowerRoom(int reader) const;
    void ReleaseFinished();
    int ReadQueued(int* dst, int frames, int channels, int reader);
    bool AtEnd(int reader, int slot) const;
    int Convert(int* dst, int frames, int channels, int reader);

    initplay play_;
    int deviceRate_ = 44100;
    int filesRate_ = 44100;
    int channels_ = 1;
    publish* job_ = nullptr;
    int endSteps_ = 0;

    // The ring: written by the tick thread, read and released by the audio thread.
    WavBuf* lists_[kReaders][kSlots];
    int write_ = 0;  // the next slot to fill (tick thread)
    // What the audio thread may read: (hand-overs << kSlotBits) | the write index, in one word,
    // so that it never sees a new job's chunks without the hand-over that puts its readers there.
    std::atomic<uint32_t> published_{0};
    uint32_t handOvers_ = 0;                         // hand-overs made (tick thread)
    std::atomic<int> handOverSlot_[kHandOverSlots];  // by hand-over count: the new job's first slot
    uint32_t adopted_[kReaders] = {0};               // the hand-over count each reader follows (audio thread)
    int limit_[kReaders] = {0};                      // the write index each reader saw this period
    int jobStart_ = -1;  // the current job's first slot, until the old chunks are released
    publish* retired_[kRetiredJobs] = {nullptr};
    int release_ = 0;                 // first slot not yet released (audio thread)
    std::atomic<int> released_{0};    // release_ as the tick thread sees it
    std::atomic<int> leadSlot_{0};    // the slot the lead reads, as the tick thread sees it
    int readIndex_[kReaders] = {0};
    uint32_t readOffset_[kReaders] = {0};
    int64_t readerTick_[kReaders] = {0};
    int64_t tick_ = 0;  // output periods seen (reader 0 calls)
    bool active_[kReaders] = {false};
    // Frames of the files' rate each reader has taken of the job it follows (audio thread), so
    // that a follower's distance from the lead is known.
    int64_t taken_[kReaders] = {0};
    int lead_ = 0;
    int wantedLead_ = 0;  // audio thread
    // Where the current job's audio ends: kEndKnown | (hand-over count << 32) | the slot after its
    // last chunk, published before that slot is; 0 while not known (tick thread writes).
    static constexpr uint64_t kEndKnown = uint64_t(1) << 63;
    std::atomic<uint64_t> endMark_{0};
    // Whether each reader has reached the end, and where in its current call (audio thread).
    bool ended_[kReaders] = {false};
    int endAt_[kReaders] = {0};
    // The frames of each slot as queued (tick thread alone).
    int queuedFrames_[kSlots] = {0};

    std::atomic<bool> run_{false};
    std::atomic<int> inAudio_{0};
    std::atomic<int64_t> played_{0};

    // Rate conversion per reader: converter, its pending input at the files' rate, output.
    bool convert_ = false;
    srcconvinst* src_[kReaders] = {nullptr};
    int32_t* srcIn_[kReaders] = {nullptr};
    int srcFill_[kReaders] = {0};
    int srcInFrames_ = 0;
    int32_t* srcOut_ = nullptr;
    int32_t* scratch_ = nullptr;
};
