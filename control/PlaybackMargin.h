// How much output the audio loop keeps queued on the playback device, and how that grows when
// the device shows it is not enough.
//
// A sound card opened directly plays its buffer at a steady pace and its free space is exact:
// the loop keeps four periods queued (21.3 ms at 48 kHz), and adds a period whenever capture
// arrives to find less than a period left, or the card runs dry (a click, put right in place).
//
// A sound server's ALSA plug-in (PulseAudio, PipeWire) takes the audio in the server's cycles,
// up to its quantum at once (PipeWire runs at 1024 frames inside virtual machines), and when it
// runs dry the plug-in reports an underrun and rebuilds its stream, which a null sink answers
// with up to 2 s of silence. There the loop keeps half a 4096-frame buffer (42.7 ms) from the
// start: when capture arrives (in the server's cycles too) a whole server cycle is still queued,
// enough for a wake-up 15 ms late. The plug-in counts as free what the server has asked for,
// which runs ahead of what it has played, so a low count there is no sign of danger; only an
// underrun adds a period.
//
// Plain integers, used by the audio thread alone.
#pragma once

class PlaybackMargin {
public:
    // The playback buffer the loop asks every device for.
    static constexpr int kBufferFrames = 4096;
    // What a sound card keeps queued at first: four 256-frame periods.
    static constexpr int kCardStartFrames = 1024;

    // A new run on a device that granted `bufferFrames` in periods of `periodFrames`;
    // `soundCard` when it is a card's own device rather than a server's plug-in.
    void Start(int bufferFrames, int periodFrames, bool soundCard);

    // The fill the loop keeps to, and how far it may stray before it is steered back.
    int Target() const { return target_; }
    int Slack() const { return slack_; }
    // How often the target has risen since Start.
    int Rises() const { return rises_; }

    // The fill found as capture arrives, before this period's output is written. True when it
    // raised the target.
    bool Look(int fill);
    // The device ran dry. True when it raised the target.
    bool Underrun();

private:
    int buffer_ = 0;
    int step_ = 1;  // one period: what the target rises by
    int target_ = 0;
    int slack_ = 0;
    int ceiling_ = 0;  // the highest target: the fill plus its slack stays within 3/4 of the buffer
    int rises_ = 0;
    bool card_ = false;
    bool armed_ = true;  // a dip raises the target once; the next look with a period left re-arms

    int WholeSteps(int frames) const { return frames / step_ * step_; }
    bool Rise();
};
