/*
 * A virtual ALSA PCM for the tests, paced by a timer like real sound hardware.
 *
 * The hardware position advances one period at a time with the monotonic clock from the
 * moment the stream starts. Capture delivers a sine of a configured frequency and level on
 * every channel; playback writes what the device has played to a file as signed 32-bit
 * little-endian interleaved samples: a written frame waits in the device's buffer until the
 * hardware position has passed it, and what is still queued when the stream is dropped or closed
 * is lost, as on a sound card. A stream that falls more than a buffer behind (capture) or runs
 * dry (playback) reports an xrun, as a sound card would. With "fail_after_ms" the
 * device returns -ENODEV after that time, as an unplugged USB interface does.
 *
 * With "greedy" 1, playback takes everything at once, as ALSA's "null" does: nothing is ever
 * queued, every frame written goes straight to the file, and "timeline" (a file name) gets a line
 * per write: the microseconds since the stream started and the frames written so far, so that a
 * test can see how fast the device was fed. With "fail_stream" 1 only capture fails after
 * "fail_after_ms", with 2 only playback (0: both).
 *
 * With "stall_after_ms" the playback hardware stops taking audio after that time without an
 * error, as a sound server's stream that the server no longer plays (corked, suspended, its sink
 * being moved): the position stands still, the queue stays full and the room stays nought. With
 * "stall_for_ms" it goes on after that long (0: never), from where it stood.
 *
 * With "burst_ms" capture arrives in blocks of that length (whole periods), as a sound server
 * hands it out whose source delivers in blocks: nothing for a block's time, then the whole
 * block. Like such a server's plug-in, the device shows at most a buffer (less a period) at a
 * time and keeps the rest of a block until it is read; it reports an xrun only when the
 * application falls more than a block and a buffer behind. Its delay tells the block's age: the
 * frames the signal has reached that have not been read.
 *
 * Configuration (ALSA config syntax):
 *   pcm_type.veskpaced { lib "/path/libasound_module_pcm_veskpaced.so" }
 *   pcm.test { type veskpaced frequency 1000 level -6 file "/tmp/x/play.raw"
 *              fail_after_ms 0 channels_max 8 rate 0 channel_step 0 s16_only 0 burst_ms 0 }
 * "rate" 0 offers the standard rates from 16000 to 192000 Hz, any other value only that rate.
 * "channel_step" raises the capture frequency of channel c by c times that many Hz, so that a
 * test can tell the channels apart; "s16_only" 1 offers S16_LE alone, like some USB cards.
 */
#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>
#include <errno.h>
#include <math.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

typedef struct {
    snd_pcm_ioplug_t io;
    int timer_fd;
    int running;
    struct timespec start;
    uint64_t transferred; /* frames moved by the application since start */
    double frequency;
    double channel_step; /* Hz added per channel index */
    double amplitude; /* of a 32-bit sample */
    long fail_after_ms;
    long fail_stream; /* 0 both, 1 capture only, 2 playback only */
    long greedy;      /* playback takes everything at once */
    long stall_after_ms; /* > 0: the playback position stands still from then on */
    long stall_for_ms;   /* > 0: for so long only */
    FILE* timeline;
    long burst_ms;
    uint64_t burst_frames; /* capture in blocks of this many frames; 0: period by period */
    int unplugged;
    FILE* out;
    /* Playback written and not yet played: a buffer of 32-bit frames, by frame count since the
     * stream was prepared (frame n at n modulo its size); frames below `played` are in the file. */
    int32_t* queued;
    uint64_t queued_frames;
    uint64_t played;
} paced_t;

static uint64_t elapsed_ns(const paced_t* p) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint64_t)(now.tv_sec - p->start.tv_sec) * 1000000000ull + (uint64_t)now.tv_nsec -
           (uint64_t)p->start.tv_nsec;
}

/* Frames the hardware has moved: whole periods only, like a DMA interrupt. */
static uint64_t hw_frames(const paced_t* p) {
    if (!p->running) return 0;
    uint64_t ns = elapsed_ns(p);
    if (p->io.stream == SND_PCM_STREAM_PLAYBACK && p->stall_after_ms > 0) {
        const uint64_t from = (uint64_t)p->stall_after_ms * 1000000ull;
        const uint64_t length = (uint64_t)p->stall_for_ms * 1000000ull;
        if (ns > from) ns = length == 0 || ns < from + length ? from : ns - length;
    }
    uint64_t frames = ns * p->io.rate / 1000000000ull;
    return frames / p->io.period_size * p->io.period_size;
}

/* Writes the queued playback up to frame `upto` (since prepare) to the file. */
static void write_played(paced_t* p, uint64_t upto) {
    snd_pcm_ioplug_t* io = &p->io;
    if (upto > p->transferred) upto = p->transferred;
    while (p->played < upto && p->queued != NULL && p->queued_frames > 0) {
        uint64_t at = p->played % p->queued_frames;
        uint64_t n = upto - p->played;
        if (n > p->queued_frames - at) n = p->queued_frames - at;
        if (p->out != NULL) fwrite(p->queued + at * io->channels, sizeof(int32_t) * io->channels, n, p->out);
        p->played += n;
    }
    if (p->out != NULL) fflush(p->out);
}

/* What the hardware has played by now reaches the file. */
static void settle_playback(paced_t* p) {
    if (p->io.stream == SND_PCM_STREAM_PLAYBACK && p->running && !p->greedy) write_played(p, hw_frames(p));
}

/* Where the playback hardware stands: a greedy device has played all it was given. */
static uint64_t playback_frames(const paced_t* p) {
    return p->greedy ? p->transferred : hw_frames(p);
}

/* The stream ends: what is still queued is never heard. */
static void drop_queued(paced_t* p) {
    settle_playback(p);
    p->played = p->transferred;
}

/* Capture frames the application may read: whole periods, or whole blocks held back until
 * read, of which at most a buffer less a period shows at a time. The shown position then never
 * moves by a whole buffer between two looks, so the wrap-around of the pointer stays exact. */
static uint64_t capture_frames(const paced_t* p) {
    uint64_t hw = hw_frames(p);
    if (p->burst_frames == 0) return hw;
    uint64_t delivered = hw / p->burst_frames * p->burst_frames;
    uint64_t shown = p->transferred + p->io.buffer_size - p->io.period_size;
    return delivered < shown ? delivered : shown;
}

/* More than the device holds has arrived unread. */
static int capture_overrun(const paced_t* p) {
    uint64_t hw = hw_frames(p);
    if (p->burst_frames == 0) return hw > p->transferred + p->io.buffer_size;
    return hw / p->burst_frames * p->burst_frames > p->transferred + p->burst_frames + p->io.buffer_size;
}

/* Once the configured time has passed the device is gone for good, like an unplugged
 * interface: the PCM enters the disconnected state, so reads and writes answer -ENODEV and
 * no recovery brings it back. */
static int failed(paced_t* p) {
    const long mine = p->io.stream == SND_PCM_STREAM_CAPTURE ? 1 : 2;
    if (p->fail_stream != 0 && p->fail_stream != mine) return 0;
    if (!p->unplugged && p->running && p->fail_after_ms > 0 &&
        elapsed_ns(p) / 1000000ull >= (uint64_t)p->fail_after_ms) {
        p->unplugged = 1;
        snd_pcm_ioplug_set_state(&p->io, SND_PCM_STATE_DISCONNECTED);
    }
    return p->unplugged;
}

static void arm_timer(paced_t* p, int periodic) {
    struct itimerspec t;
    memset(&t, 0, sizeof t);
    if (periodic) {
        uint64_t ns = (uint64_t)p->io.period_size * 1000000000ull / p->io.rate;
        t.it_value.tv_sec = t.it_interval.tv_sec = ns / 1000000000ull;
        t.it_value.tv_nsec = t.it_interval.tv_nsec = ns % 1000000000ull;
    } else {
        t.it_value.tv_nsec = 1; /* fire at once: a stopped playback stream is writable */
    }
    timerfd_settime(p->timer_fd, 0, &t, NULL);
}

static int paced_start(snd_pcm_ioplug_t* io) {
    paced_t* p = io->private_data;
    if (p->unplugged) return -ENODEV;
    clock_gettime(CLOCK_MONOTONIC, &p->start);
    p->running = 1;
    p->transferred = io->stream == SND_PCM_STREAM_CAPTURE ? 0 : p->transferred;
    arm_timer(p, 1);
    return 0;
}

static int paced_stop(snd_pcm_ioplug_t* io) {
    paced_t* p = io->private_data;
    drop_queued(p);
    p->running = 0;
    arm_timer(p, 0);
    return 0;
}

static snd_pcm_sframes_t paced_pointer(snd_pcm_ioplug_t* io) {
    paced_t* p = io->private_data;
    if (failed(p)) return -ENODEV;
    uint64_t hw = hw_frames(p);
    if (io->stream == SND_PCM_STREAM_CAPTURE) {
        if (capture_overrun(p)) return -EPIPE;
        hw = capture_frames(p);
    } else if (p->greedy) {
        hw = p->transferred;
    } else {
        /* Run dry: everything written has been played. */
        settle_playback(p);
        if (p->running && hw > p->transferred) return -EPIPE;
    }
    return (snd_pcm_sframes_t)(hw % io->buffer_size);
}

static void fill_capture(paced_t* p, const snd_pcm_channel_area_t* areas, snd_pcm_uframes_t offset,
                         snd_pcm_uframes_t size) {
    snd_pcm_ioplug_t* io = &p->io;
    for (snd_pcm_uframes_t i = 0; i < size; ++i) {
        double t = (double)(p->transferred + i) / io->rate;
        for (unsigned c = 0; c < io->channels; ++c) {
            double v = p->amplitude * sin(2.0 * M_PI * (p->frequency + c * p->channel_step) * t);
            const snd_pcm_channel_area_t* a = &areas[c];
            char* base = (char*)a->addr + (a->first + a->step * (offset + i)) / 8;
            if (io->format == SND_PCM_FORMAT_S32_LE) {
                *(int32_t*)base = (int32_t)v;
            } else {
                *(int16_t*)base = (int16_t)((int32_t)v >> 16);
            }
        }
    }
}

/* Playback joins the queue behind what the hardware has not yet played. The application never
 * has more than a buffer written ahead of the hardware position, so the queue never overflows. */
/* A greedy device writes each frame to the file as it comes, and notes when. */
static void write_at_once(paced_t* p, const snd_pcm_channel_area_t* areas, snd_pcm_uframes_t offset,
                          snd_pcm_uframes_t size) {
    snd_pcm_ioplug_t* io = &p->io;
    int32_t frame[64];
    for (snd_pcm_uframes_t i = 0; i < size && p->out != NULL; ++i) {
        for (unsigned c = 0; c < io->channels && c < 64; ++c) {
            const snd_pcm_channel_area_t* a = &areas[c];
            const char* base = (const char*)a->addr + (a->first + a->step * (offset + i)) / 8;
            frame[c] = io->format == SND_PCM_FORMAT_S32_LE ? *(const int32_t*)base
                                                           : (int32_t)((uint32_t)(*(const int16_t*)base) << 16);
        }
        fwrite(frame, sizeof(int32_t), io->channels, p->out);
    }
    if (p->out != NULL) fflush(p->out);
    if (p->timeline != NULL) {
        fprintf(p->timeline, "%llu %llu\n", (unsigned long long)(p->running ? elapsed_ns(p) / 1000 : 0),
                (unsigned long long)(p->transferred + size));
        fflush(p->timeline);
    }
}

static void write_playback(paced_t* p, const snd_pcm_channel_area_t* areas, snd_pcm_uframes_t offset,
                           snd_pcm_uframes_t size) {
    snd_pcm_ioplug_t* io = &p->io;
    if (p->greedy) {
        write_at_once(p, areas, offset, size);
        return;
    }
    settle_playback(p);
    if (p->queued == NULL || p->queued_frames == 0) return;
    for (snd_pcm_uframes_t i = 0; i < size; ++i) {
        int32_t* frame = p->queued + ((p->transferred + i) % p->queued_frames) * io->channels;
        for (unsigned c = 0; c < io->channels; ++c) {
            const snd_pcm_channel_area_t* a = &areas[c];
            const char* base = (const char*)a->addr + (a->first + a->step * (offset + i)) / 8;
            const int32_t wide = io->format == SND_PCM_FORMAT_S32_LE ? *(const int32_t*)base : 0;
            const int16_t narrow = io->format == SND_PCM_FORMAT_S32_LE ? 0 : *(const int16_t*)base;
            frame[c] = io->format == SND_PCM_FORMAT_S32_LE ? wide : (int32_t)((uint32_t)narrow << 16);
        }
    }
}

static snd_pcm_sframes_t paced_transfer(snd_pcm_ioplug_t* io, const snd_pcm_channel_area_t* areas,
                                        snd_pcm_uframes_t offset, snd_pcm_uframes_t size) {
    paced_t* p = io->private_data;
    if (failed(p)) return -ENODEV;
    if (io->stream == SND_PCM_STREAM_CAPTURE)
        fill_capture(p, areas, offset, size);
    else
        write_playback(p, areas, offset, size);
    p->transferred += size;
    return (snd_pcm_sframes_t)size;
}

static int paced_prepare(snd_pcm_ioplug_t* io) {
    paced_t* p = io->private_data;
    if (p->unplugged) return -ENODEV;
    drop_queued(p);
    p->running = 0;
    p->transferred = 0;
    p->played = 0;
    arm_timer(p, 0);
    return 0;
}

static int paced_hw_params(snd_pcm_ioplug_t* io, snd_pcm_hw_params_t* params) {
    (void)params;
    paced_t* p = io->private_data;
    free(p->queued);
    p->queued = NULL;
    p->queued_frames = 0;
    p->played = p->transferred;
    if (io->stream == SND_PCM_STREAM_PLAYBACK) {
        p->queued_frames = io->buffer_size;
        p->queued = calloc(p->queued_frames * io->channels, sizeof(int32_t));
        if (p->queued == NULL) return -ENOMEM;
    }
    p->burst_frames = 0;
    if (io->stream == SND_PCM_STREAM_CAPTURE && p->burst_ms > 0 && io->period_size > 0) {
        uint64_t frames = (uint64_t)p->burst_ms * io->rate / 1000;
        uint64_t periods = (frames + io->period_size - 1) / io->period_size;
        p->burst_frames = (periods > 0 ? periods : 1) * io->period_size;
    }
    return 0;
}

static int paced_poll_revents(snd_pcm_ioplug_t* io, struct pollfd* pfd, unsigned int nfds,
                              unsigned short* revents) {
    paced_t* p = io->private_data;
    uint64_t ticks;
    if (nfds > 0 && (pfd[0].revents & POLLIN)) {
        if (read(p->timer_fd, &ticks, sizeof ticks) < 0) ticks = 0;
    }
    if (failed(p)) {
        *revents = POLLERR;
        return 0;
    }
    /* Our own count, not snd_pcm_avail_update(): this runs inside the PCM's callbacks. */
    uint64_t hw = io->stream == SND_PCM_STREAM_CAPTURE ? capture_frames(p) : playback_frames(p);
    int64_t avail = io->stream == SND_PCM_STREAM_CAPTURE
                        ? (int64_t)hw - (int64_t)p->transferred
                        : (int64_t)io->buffer_size - ((int64_t)p->transferred - (int64_t)hw);
    if (!p->running || avail >= (int64_t)io->period_size) {
        *revents = io->stream == SND_PCM_STREAM_CAPTURE ? POLLIN : POLLOUT;
    } else {
        *revents = 0;
    }
    return 0;
}

static int paced_close(snd_pcm_ioplug_t* io) {
    paced_t* p = io->private_data;
    drop_queued(p);
    if (p->out) fclose(p->out);
    if (p->timeline) fclose(p->timeline);
    close(p->timer_fd);
    free(p->queued);
    free(p);
    return 0;
}

/* What lies between the application and the signal: for capture, every frame the signal has
 * reached and the application has not read, whether delivered yet or held back in a block (the
 * block's age, as a sound server tells it); for playback, what is queued and not yet played. */
static int paced_delay(snd_pcm_ioplug_t* io, snd_pcm_sframes_t* delayp) {
    paced_t* p = io->private_data;
    if (failed(p)) return -ENODEV;
    if (io->stream == SND_PCM_STREAM_CAPTURE) {
        const uint64_t reached = p->running ? elapsed_ns(p) * io->rate / 1000000000ull : 0;
        *delayp = reached > p->transferred ? (snd_pcm_sframes_t)(reached - p->transferred) : 0;
    } else {
        const uint64_t played = playback_frames(p);
        *delayp = p->transferred > played ? (snd_pcm_sframes_t)(p->transferred - played) : 0;
    }
    return 0;
}

static const snd_pcm_ioplug_callback_t paced_callbacks = {
    .delay = paced_delay,
    .start = paced_start,
    .stop = paced_stop,
    .pointer = paced_pointer,
    .transfer = paced_transfer,
    .close = paced_close,
    .hw_params = paced_hw_params,
    .prepare = paced_prepare,
    .poll_revents = paced_poll_revents,
};

static const unsigned int standard_rates[] = {16000, 22050, 24000, 32000, 44100,
                                              48000, 88200, 96000, 176400, 192000};

static int set_constraints(paced_t* p, long rate, long channels_max, long s16_only) {
    static const unsigned int access[] = {SND_PCM_ACCESS_RW_INTERLEAVED};
    static const unsigned int formats[] = {SND_PCM_FORMAT_S16_LE, SND_PCM_FORMAT_S32_LE};
    snd_pcm_ioplug_t* io = &p->io;
    int err;
    unsigned int one_rate = (unsigned int)rate;
    if ((err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_ACCESS, 1, access)) < 0) return err;
    if ((err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_FORMAT, s16_only ? 1 : 2, formats)) < 0)
        return err;
    if ((err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_CHANNELS, 1, (unsigned)channels_max)) < 0)
        return err;
    if (rate > 0)
        err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_RATE, 1, &one_rate);
    else
        err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_RATE,
                                            sizeof standard_rates / sizeof standard_rates[0], standard_rates);
    if (err < 0) return err;
    if ((err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 64, 64 * 1024)) < 0) return err;
    if ((err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIODS, 2, 64)) < 0) return err;
    return snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_BUFFER_BYTES, 128, 1024 * 1024);
}

SND_PCM_PLUGIN_DEFINE_FUNC(veskpaced) {
    snd_config_iterator_t i, next;
    double frequency = 1000.0, level = -6.0, channel_step = 0.0;
    long fail_after_ms = 0, channels_max = 8, rate = 0, s16_only = 0, burst_ms = 0, fail_stream = 0, greedy = 0,
         stall_after_ms = 0, stall_for_ms = 0;
    const char* file = NULL;
    const char* timeline = NULL;
    (void)root;

    snd_config_for_each(i, next, conf) {
        snd_config_t* n = snd_config_iterator_entry(i);
        const char* id;
        if (snd_config_get_id(n, &id) < 0) continue;
        if (!strcmp(id, "comment") || !strcmp(id, "type") || !strcmp(id, "hint")) continue;
        if (!strcmp(id, "frequency")) {
            if (snd_config_get_ireal(n, &frequency) < 0) return -EINVAL;
        } else if (!strcmp(id, "level")) {
            if (snd_config_get_ireal(n, &level) < 0) return -EINVAL;
        } else if (!strcmp(id, "fail_after_ms")) {
            if (snd_config_get_integer(n, &fail_after_ms) < 0) return -EINVAL;
        } else if (!strcmp(id, "channels_max")) {
            if (snd_config_get_integer(n, &channels_max) < 0 || channels_max < 1 || channels_max > 64)
                return -EINVAL;
        } else if (!strcmp(id, "channel_step")) {
            if (snd_config_get_ireal(n, &channel_step) < 0) return -EINVAL;
        } else if (!strcmp(id, "s16_only")) {
            if (snd_config_get_integer(n, &s16_only) < 0) return -EINVAL;
        } else if (!strcmp(id, "burst_ms")) {
            if (snd_config_get_integer(n, &burst_ms) < 0 || burst_ms < 0 || burst_ms > 10000) return -EINVAL;
        } else if (!strcmp(id, "fail_stream")) {
            if (snd_config_get_integer(n, &fail_stream) < 0 || fail_stream < 0 || fail_stream > 2) return -EINVAL;
        } else if (!strcmp(id, "stall_after_ms")) {
            if (snd_config_get_integer(n, &stall_after_ms) < 0 || stall_after_ms < 0) return -EINVAL;
        } else if (!strcmp(id, "stall_for_ms")) {
            if (snd_config_get_integer(n, &stall_for_ms) < 0 || stall_for_ms < 0) return -EINVAL;
        } else if (!strcmp(id, "greedy")) {
            if (snd_config_get_integer(n, &greedy) < 0) return -EINVAL;
        } else if (!strcmp(id, "timeline")) {
            if (snd_config_get_string(n, &timeline) < 0) return -EINVAL;
        } else if (!strcmp(id, "rate")) {
            if (snd_config_get_integer(n, &rate) < 0) return -EINVAL;
        } else if (!strcmp(id, "file")) {
            if (snd_config_get_string(n, &file) < 0) return -EINVAL;
        } else {
            SNDERR("Unknown field %s", id);
            return -EINVAL;
        }
    }

    paced_t* p = calloc(1, sizeof *p);
    if (p == NULL) return -ENOMEM;
    p->frequency = frequency;
    p->channel_step = channel_step;
    p->amplitude = 2147483647.0 * pow(10.0, level / 20.0);
    p->fail_after_ms = fail_after_ms;
    p->fail_stream = fail_stream;
    p->greedy = greedy != 0;
    p->stall_after_ms = stall_after_ms;
    p->stall_for_ms = stall_for_ms;
    p->burst_ms = burst_ms;
    p->timer_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (p->timer_fd < 0) {
        free(p);
        return -errno;
    }
    if (stream == SND_PCM_STREAM_PLAYBACK && file != NULL) p->out = fopen(file, "ab");
    if (stream == SND_PCM_STREAM_PLAYBACK && p->greedy && timeline != NULL && timeline[0] != '\0')
        p->timeline = fopen(timeline, "ab");

    p->io.version = SND_PCM_IOPLUG_VERSION;
    p->io.name = "VESK paced test device";
    p->io.callback = &paced_callbacks;
    p->io.private_data = p;
    p->io.poll_fd = p->timer_fd;
    p->io.poll_events = POLLIN;
    p->io.mmap_rw = 0;

    int err = snd_pcm_ioplug_create(&p->io, name, stream, mode);
    if (err < 0) {
        if (p->out) fclose(p->out);
        if (p->timeline) fclose(p->timeline);
        close(p->timer_fd);
        free(p);
        return err;
    }
    if ((err = set_constraints(p, rate, channels_max, s16_only)) < 0) {
        snd_pcm_ioplug_delete(&p->io);
        return err;
    }
    *pcmp = p->io.pcm;
    return 0;
}

SND_PCM_PLUGIN_SYMBOL(veskpaced);
