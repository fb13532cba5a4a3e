// How much output the audio loop keeps queued on the playback device, and how that grows when
// the device shows it is not enough.
//
// A sound card opened directly plays its buffer at a steady pace and its free space is exact:
// the loop keeps four periods queued (21.3 ms at 48 kHz), and adds a period whenever capture
// arrives to find less than a period left, or the card runs dry (a click, put right in place).
//
// A sound server's ALSA plug-in (PulseAudio, PipeWire) takes the audio in the server's cycles,
// up to its quantum at once (PipeWire runs at 1024 frames by default), and when it runs dry the
// plug-in reports an underrun and rebuilds its stream, which a null sink answers with up to 2 s of
// silence. The loop asks it for the server's own cycle as its period (1024 frames: a stream that
// asks for less pulls a PipeWire server's whole graph down to its period, and at 256 frames
// PipeWire's own nodes missed cycles and clips lost 256-frame stretches the program never saw)
// and for an 8192-frame buffer, half of which (85.3 ms, four periods) it keeps queued from the
// start: PulseAudio takes a period at a time and ran dry with two or three periods queued. When
// capture arrives (in the server's cycles too) three server cycles are still queued. The plug-in
// counts as free what the server has asked for, which runs ahead of what it has played, so a low
// count there is no sign of danger; an underrun adds a period.
//
// A server can also run dry without an underrun reaching the loop: it plays a cycle of silence
// and goes on (PipeWire), or drops what arrives late (PulseAudio). The loop sees it by its own
// clock: it came back later than what it had left queued lasts, even granting the server a cycle
// (half the start target) taken ahead of the plug-in's count. (The plug-in's delay cannot tell:
// PipeWire's reads a cycle more or less than it holds, and zero at the start.) A busy machine
// that did it once tends to do it again within seconds, so the target goes straight to three
// quarters of the buffer (6144 frames, 128 ms at 48 kHz): right after a 1024-frame cycle five more
// cycles are still queued, where the highest a rise reaches (a period less) still leaves four.
// After two minutes without an underrun or another dry spell it steps back a period every ten
// seconds to where it started, so a quiet machine keeps its 85.3 ms. A device without usable
// periods (none, or more than half its buffer) is steered frame by frame, but steps back by the
// period the loop asks every device for, so that its way back takes as long as anyone's.
//
// When a clip ends by itself the devices close only once what the loop queued has been heard:
// the queue, plus what the device may hold beyond its count (a period on a card, a server's
// cycle behind a sound server).
//
// Plain integers, used by the audio thread alone.
#pragma once

class PlaybackMargin {
public:
    // The playback buffer the loop asks a sound card for (and any device but a sound server).
    static constexpr int kBufferFrames = 4096;
    // What it asks a sound server's plug-in for: a buffer and a period (see above). Other devices
    // that are not a card's own (ALSA's "null", the tests' paced device) get a card's.
    static constexpr int kServerBufferFrames = 8192;
    static constexpr int kServerPeriodFrames = 1024;
    // What a sound card keeps queued at first: four 256-frame periods.
    static constexpr int kCardStartFrames = 1024;
    // Behind a sound server: how long the queue must stay whole before a raised target steps
    // back, and how long each further step waits.
    static constexpr int kQuietSeconds = 120;
    static constexpr int kStepBackSeconds = 10;
    // How long capture that came in a block keeps the low water up (LowWater).
    static constexpr int kBlockMemorySeconds = 10;
    // The period the loop asks a sound card for (and any device but a sound server).
    static constexpr int kLoopPeriodFrames = 256;

    // A new run on a device that granted `bufferFrames` in periods of `periodFrames` at `rate`;
    // `soundCard` when it is a card's own device rather than a server's plug-in.
    void Start(int bufferFrames, int periodFrames, bool soundCard, int rate = 48000);

    // The fill the loop keeps to, and how far it may stray before it is steered back.
    int Target() const { return target_; }
    int Slack() const { return slack_; }
    // How often the target has risen since Start.
    int Rises() const { return rises_; }
    // How often a sound server's queue ran out since Start (once per dry spell).
    int DrySpells() const { return drySpells_; }
    // Where the fill may fall before the loop, with no capture come meanwhile, tops it up without
    // waiting longer: a quarter of the target while capture comes in cycles shorter than the
    // target (a card, whose capture comes every period on the playback's own clock, or a server
    // delivering every cycle: there capture is due long before, and topping up first would take
    // output, and the microphone's monitor in it, ahead of the capture it belongs to). Behind a
    // server whose capture came in blocks of more than twice the target in the last ten seconds
    // (PulseAudio's sine source), or has not yet come in cycles for a second since the start, a
    // server cycle below the target, so that a whole cycle is still
    // queued when the server asks for the next one: down to a quarter, the server ran dry between
    // blocks.
    int LowWater() const { return card_ || blockFrames_ < 0 ? target_ / 4 : target_ - start_ / 2; }
    // Capture came, `gapFrames` after the capture before it.
    void CaptureCame(int gapFrames);

    // The fill found as capture arrives, before this period's output is written. True when it
    // raised the target.
    bool Look(int fill);
    // The device ran dry. True when it raised the target.
    bool Underrun();
    // Behind a sound server, as the loop returns to the device `frames` after the last look:
    // the fill it left at its last write (negative when not known) and the frames played since
    // by the clock. True when a dry spell began or the target changed; always false on a card.
    bool Returned(int leftFill, int playedSince, int frames);

    // Frames until `queued` frames written to the device have been heard: at most a buffer
    // and what the device may hold beyond its count.
    int PlayOutFrames(int queued) const;
    // The most that can be for a device that granted `bufferFrames` (0: not known yet): a
    // buffer and a quarter.
    static int PlayOutCapFrames(int bufferFrames) {
        if (bufferFrames <= 0) bufferFrames = kBufferFrames;
        return bufferFrames + bufferFrames / 4;
    }

private:
    int buffer_ = 0;
    int step_ = 1;      // one period: what the target rises by
    int backStep_ = 1;  // what it steps back by
    int start_ = 0;
    int target_ = 0;
    int slack_ = 0;
    int ceiling_ = 0;  // the highest a rise reaches: the fill plus its slack stays within 3/4
    int dry_ = 0;      // where a server that ran dry sends the target: 3/4 of the buffer
    int rises_ = 0;
    int drySpells_ = 0;
    bool card_ = false;
    bool armed_ = true;      // a dip raises the target once; the next look with a period left re-arms
    bool dryArmed_ = false;  // likewise for a dry spell, once the stream has been seen playing
    long long quiet_ = 0;    // frames since the last sign of trouble or the last step back
    long long quietFrames_ = 0;
    long long stepBackFrames_ = 0;
    long long blockFrames_ = -1;       // frames since capture last came in a block; -1: not lately
    long long blockMemoryFrames_ = 0;  // how long a block is remembered

    int WholeSteps(int frames) const { return frames / step_ * step_; }
    bool Rise();
    bool StepBack(int frames);
};
