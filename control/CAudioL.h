// The ALSA side of the engine owner: the device records the audio dialog and the engine owner
// exchange, the walk over the machine's cards and PCM devices, the probing of a device, the
// opening and configuration of capture and playback, and the audio thread that moves one
// period at a time between the devices and the engine owner.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QThread>

#include <atomic>

#include <alsa/asoundlib.h>

class CLiveLib;

// One used device channel: its index in the device's interleaved frame and its label.
struct VeskAudioChannel {
    int number = 0;
    QString name;
};

// A device as the audio dialog, the engine owner and the audio thread see it. The channel list
// holds the device channels in the order the engine sees them (engine channel i is device
// channel channels[i].number); rates are filled for capture devices when they are listed.
struct VeskAudioDevice {
    explicit VeskAudioDevice(bool systemDefault = false);
    QString name;
    QList<VeskAudioChannel> channels;
    QList<int> rates;
};
Q_DECLARE_METATYPE(VeskAudioDevice)

// The devices in use; changed only while the audio is closed.
extern VeskAudioDevice LAudioInput;
extern VeskAudioDevice LAudioOutput;

extern const char kSystemDefaultName[];   // "System default"
// A device's name as people read it: the default device's name is stored and compared in
// English, and shown in the language of the program.
QString ShownDeviceName(const QString& name);

// Devices claim absurd channel counts ("plug" 10000, "null" over a billion). A listed device
// offers at most this many channels, and no channel above it can be routed.
constexpr int kMaxDeviceChannels = 64;
// The engine takes at most eight channels each way.
constexpr int kMaxEngineChannels = 8;
// The sample rates probed on capture devices.
extern const int kProbedRates[9];

// One PCM sub-device found by the walk.
struct AlsaPcmEntry {
    QString display;          // "%s: %s (%s)" or "%s: %s (%s) {%s}"
    QByteArray deviceString;  // "hw:%d,%d" or "hw:%d,%d,%d"
    bool capture = false;
    bool playback = false;
};

// The display name and device string of one sub-device; both depend on whether the PCM device
// has more than one sub-device. Display names are cut to 255 bytes.
AlsaPcmEntry AlsaEntryName(const char* cardName, const char* pcmName, int card, int device,
                           int subdevice, int subdeviceCount, const char* subdeviceName);

// Every sub-device of every sound card, in card, device and sub-device order.
QList<AlsaPcmEntry> WalkAlsaDevices();

// The ALSA device string of the device shown under `name`, or "default".
QString FindAlsaName(const QString& name);

// Opens `deviceString` for a moment (direction 0 capture, 1 playback) and returns its maximum
// channel count, at most kMaxDeviceChannels; for capture the accepted rates of kProbedRates go
// into `rates`. -1 when the device cannot be opened or described.
int ProbeAlsaDevice(const QByteArray& deviceString, int direction, QList<int>* rates);

// What one side asks of its device and what the device settled on.
struct AlsaSideConfig {
    // asked
    unsigned channels = 2;            // device channels to open: the highest routed one plus one
    unsigned rate = 48000;
    int bits = 32;                    // 32, or 16 when the device offers only S16_LE
    snd_pcm_uframes_t bufferFrames = 2048;
    snd_pcm_uframes_t periodFrames = 256;
    // obtained (filled by ConfigureAlsaPcm)
    unsigned obtainedChannels = 0;
    unsigned obtainedRate = 0;
    int obtainedBits = 0;
    snd_pcm_uframes_t obtainedBuffer = 0;
    snd_pcm_uframes_t obtainedPeriod = 0;
};

// Installs the hardware parameters (and for playback the software parameters) on an open PCM;
// every step is checked. 0 on success, else the negative ALSA error of the failing step.
int ConfigureAlsaPcm(snd_pcm_t* pcm, bool playback, AlsaSideConfig* config);

// The device channels a routing needs: the highest channel number plus one; 0 for an empty
// list, -1 when a number is negative or not below kMaxDeviceChannels.
int RoutedDeviceChannels(const QList<VeskAudioChannel>& channels);

// The audio loop's thread; the loop itself belongs to the engine owner.
class AudioThread : public QThread {
    Q_OBJECT
public:
    explicit AudioThread(CLiveLib* owner) : owner_(owner) {
        // finished() is emitted on this thread once run() has returned.
        connect(
            this, &QThread::finished, this, [this] { ended_.store(true, std::memory_order_release); },
            Qt::DirectConnection);
    }
    // Deleted after wait(), before the owner frees what the loop used. wait() orders the loop's
    // work before it, but through Qt's own mutex, which ThreadSanitizer does not see (a loop that
    // ended before the join was taken for racing with the frees); the flag says the same in a
    // form it sees.
    ~AudioThread() override { (void)ended_.load(std::memory_order_acquire); }

protected:
    void run() override;

private:
    CLiveLib* owner_;
    std::atomic<bool> ended_{false};
};
