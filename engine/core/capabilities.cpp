/*
 * Answers what an encoder type can be set to: channel counts, sample rates, bitrates and whether
 * it can be encoded. The type is the key throughout, as the row index of a constant table and as
 * the case in the switches. The channel and rate checks fetch a row and search its zero-ended
 * list, where an empty list accepts any value. Bitrates are instead worked out per call into the
 * caller's array, and the choice of a fitting bitrate builds on that list.
 */
#include "capabilities.h"

#include "fdkaacenclib.h"

#include <climits>
#include <cstdint>
#include <initializer_list>

namespace {

#define RATES_AAC {44100, 48000}
#define RATES_HI {44100, 48000, 88200, 96000, 176400, 192000}

// The encoder type is the index, so a row has to stay at the position its number gives; inserting
// one in the middle would shift the later codecs onto their neighbours' limits. The first list
// holds channel counts, the second sample rates in Hz.
const EncoderCapabilities kCapabilities[ENC_TYPE_COUNT] = {
    /* 0 */ {{1, 2}, {16000, 24000, 32000, 44100, 48000}, "MP2", "MP2"},
    /* 1 */ {{}, RATES_AAC, "AAC-LDOLD", "NI"},
    /* 2 */ {{}, RATES_AAC, "AAC", "NI"},
    /* 3 */ {{1, 2}, RATES_AAC, "AAC-HE", "AAC-HE"},
    /* 4 */ {{2}, RATES_AAC, "AAC-HEv2", "AAC-HEv2"},
    /* 5 */ {{}, RATES_AAC, "HQ SBR", "NI"},
    /* 6 */ {{}, RATES_AAC, "eAPTX", "NI"},
    /* 7 */ {{1}, {48000}, "G711-A", "G711-A"},
    /* 8 */ {{1}, {48000}, "G711-u", "G711-u"},
    /* 9 */ {{1}, {48000}, "G722", "G722"},
    /* 10 */ {{1, 2, 4}, RATES_AAC, "L16", "Linear 16 bit"},
    /* 11 */ {{}, {48000}, "L16-SURR", "Linear 16 bit Surround"},
    /* 12 */ {{1, 2}, RATES_HI, "ULCC", "ULCC"},
    /* 13 */ {{1, 2, 4}, RATES_HI, "ULCC-24", "ULCC-24"},
    /* 14 */ {{}, {48000}, "ULCC24-SURR", "NI"},
    /* 15 */ {{}, RATES_AAC, "AAC", "NI"},
    /* 16 */ {{}, RATES_AAC, "AAC", "NI"},
    /* 17 */ {{}, RATES_AAC, "AAC", "NI"},
    /* 18 */ {{1}, {48000}, "ULCC-s", "ULCC Voice"},
    /* 19 */ {{}, {48000}, "FLAC", "NI"},
    /* 20 */ {{1}, {48000}, "Opus Low delay", "Opus Low delay"},
    /* 21 */ {{1}, {48000}, "Opus Voice", "Opus Voice"},
    /* 22 */ {{1, 2}, {48000}, "Opus Audio", "Opus Audio"},
    /* 23 */ {{1, 2, 4}, RATES_HI, "L24", "Linear 24 bit"},
    /* 24 */ {{}, RATES_AAC, "L24-SURR", "NI"},
    /* 25 */ {{1, 2}, RATES_AAC, "AAC-LC", "AAC-LC"},
    /* 26 */ {{1, 2}, RATES_AAC, "AAC-LD", "AAC-LD"},
    /* 27 */ {{}, RATES_AAC, "AAC-LD-SURR", "AAC-LD Surround"},
    /* 28 */ {{1, 2}, RATES_AAC, "AAC-ELD", "AAC-ELD"},
    /* 29 */ {{}, RATES_AAC, "AAC-ELD-SURR", "AAC-ELD Surround"},
    /* 30 */ {{2}, RATES_AAC, "AAC-ELDV2", "AAC-ELDV2"},
    /* 31 */ {{2}, {32000, 44100, 48000}, "MP2-DM", "MP2 Dual Mono"},
    /* 32 */ {{}, {}, "Follow caller", "Follow caller"},
    /* 33 */ {{}, {}, "No encoding", "No encoding"},
};

#undef RATES_AAC
#undef RATES_HI

// Answer for a type the table does not know: nothing offered.
const EncoderCapabilities kNotOffered = {{}, {}, "", "NI"};

// Callers get no count, so the -1 entry is their only mark of the end and has to stay last.
const ProtocolEntry kProtocols[] = {
    {PROTO_RTP, "RTP"},
    {PROTO_SC_RTP, "SC-RTP"},
    {PROTO_SIP, "SIP"},
    {PROTO_AV_RTP, "Audio/Video via RTP"},
    {PROTO_AV_SC_RTP, "Audio/Video via SC-RTP"},
    {PROTO_RTP_MC_RECEIVER, "RTP Multicast receiver"},
    {PROTO_RTP_MC_SOURCE, "RTP Multicast source"},
    {PROTO_SHOUTCAST, "SHOUTcast"},
    {PROTO_ICECAST, "Icecast"},
    {-1, ""},
};

// Writes kbit/s values as bit/s.
class BitrateList {
public:
    explicit BitrateList(int* out) : list(out) {}
    void Kbit(std::initializer_list<int> values)
    {
        for (int v : values)
            Add(int64_t(v) * 1000);
    }
    void Add(int64_t bitsPerSecond)
    {
        // One place is kept back for the closing 0, so 13 of the 14 places take values and further
        // ones are dropped without notice. The mono Opus Audio list uses all 13.
        if (count >= kMaxEncoderBitrates - 1)
            return;
        // Rate and channel count come from the caller unchecked, so a product can pass the int
        // range; clamping keeps the cast below from turning it into an unrelated number.
        if (bitsPerSecond > INT_MAX)
            bitsPerSecond = INT_MAX;
        if (bitsPerSecond < INT_MIN)
            bitsPerSecond = INT_MIN;
        list[count++] = static_cast<int>(bitsPerSecond);
    }
    int Finish()
    {
        list[count] = 0;
        return count;
    }

private:
    int* list;
    int count = 0;
};

void LayerTwoBitrates(BitrateList& l, int channels, int rate)
{
    if (channels >= 2) {
        l.Kbit({112, 128, 160, 192});
        // Exactly two channels widen the range: at 48000 Hz the list has eight values up to 384
        // kbit/s, at 44100 Hz it stops at 256, and four channels keep just the first four.
        if (channels == 2)
            l.Kbit({224, 256});
        if (channels == 2 && rate == 48000)
            l.Kbit({320, 384});
    } else if (rate > 32000) {
        l.Kbit({40, 48, 56, 64, 80, 96, 112, 128, 160, 192});
    } else {
        // The mono list grows with the rate: 16000 Hz keeps these six values, 24000 Hz reaches 128
        // kbit/s and 32000 Hz reaches 192.
        l.Kbit({24, 32, 40, 48, 56, 64});
        if (rate != 16000)
            l.Kbit({80, 96, 112, 128});
        if (rate != 16000 && rate > 24000)
            l.Kbit({160, 192});
    }
}

void OpusAudioBitrates(BitrateList& l, int channels, int rate)
{
    if (channels <= 1) {
        l.Kbit({16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192});
        return;
    }
    l.Kbit({64, 80, 96, 112, 128, 160, 192});
    if (channels == 2)
        l.Kbit({224, 256});
    if (channels == 2 && rate == 48000)
        l.Kbit({320, 384});
}

} // namespace

const EncoderCapabilities* GetEncoderCapabilities(int encoderType, int)
{
    if (encoderType < 0 || encoderType >= ENC_TYPE_COUNT)
        return &kNotOffered;
    return &kCapabilities[encoderType];
}

const ProtocolEntry* GetProtocols(int)
{
    return kProtocols;
}

int GetEncoderBitrates(int* list, int encoderType, int channels, int rate)
{
    if (list == nullptr)
        return 0;
    BitrateList l(list);
    // Held in 64 bits because rate times channels times sample size could pass the int range
    // before Add clamps it.
    const int64_t r = rate;
    const bool mono = channels <= 1;
    switch (encoderType) {
    case ENC_MP2:
    case ENC_MP2_DM:
        LayerTwoBitrates(l, channels, rate);
        break;
    case ENC_AAC_HE:
        l.Kbit({12, 14, 16, 20, 24, 32, 40, 48, 56, 64, 96, 128});
        break;
    case ENC_AAC_HEV2:
        l.Kbit({18, 24, 32, 40, 48, 56, 64, 96, 128});
        break;
    case ENC_G711_A:
    case ENC_G711_U:
    case ENC_G722:
        l.Kbit({64});
        break;
    case ENC_L16:
    case ENC_L16_SURR:
        l.Add(r * channels * 16);
        break;
    case ENC_ULCC:
        // Multiplying before dividing loses no fraction early: mono at 44100 Hz gives 44100 * 168
        // / 32 = 231525, while dividing first would give 1378 * 168 = 231504.
        l.Add(channels == 2 ? r * 328 / 32 : r * 168 / 32);
        break;
    case ENC_ULCC24:
        l.Add(channels == 2 ? r * 360 / 32 : r * channels * 184 / 32);
        break;
    case ENC_ULCC24_SURR:
        l.Add(r * 368 / 32 + (channels == 8 ? r * 1080 / 32 : r * 720 / 32));
        break;
    case ENC_ULCC_S:
        l.Add(r * 512 / 480);
        break;
    case ENC_OPUS_LOW_DELAY:
    case ENC_OPUS_VOICE:
        l.Kbit({16, 24, 32, 40, 48, 56, 64});
        break;
    case ENC_OPUS_AUDIO:
        OpusAudioBitrates(l, channels, rate);
        break;
    case ENC_L24:
    case ENC_L24_SURR:
        l.Add(r * channels * 24);
        break;
    case ENC_AAC_LC:
        if (mono)
            l.Kbit({56, 64, 80, 96, 128, 160, 192, 256});
        else
            l.Kbit({96, 128, 192, 256, 320, 384});
        break;
    case ENC_AAC_LD:
    case ENC_AAC_LD_SURR:
        if (mono)
            l.Kbit({50, 64, 80, 96, 128, 160, 192});
        else
            l.Kbit({76, 96, 128, 192, 256, 320, 384});
        break;
    case ENC_AAC_ELD:
    case ENC_AAC_ELD_SURR:
        if (mono)
            l.Kbit({18, 24, 32, 40, 48, 56, 64});
        else
            l.Kbit({32, 40, 48, 56, 64, 80, 96, 128, 160, 192, 256, 320});
        break;
    case ENC_AAC_ELDV2:
        l.Kbit({32, 40, 48, 56, 64, 80, 96, 128, 160, 192});
        break;
    default:
        // A type without a list gets the single entry -1 and a count of 1; OfferedBitrate tells it
        // by the sign and leaves the requested bitrate alone.
        l.Add(-1);
        break;
    }
    return l.Finish();
}

int OfferedBitrate(int encoderType, int channels, int rate, int bitrate) {
    int list[kMaxEncoderBitrates] = {};
    const int n = GetEncoderBitrates(list, encoderType, channels, rate);
    if (n <= 0 || list[0] <= 0) return bitrate;
    for (int i = 0; i < n; ++i)
        if (list[i] == bitrate) return bitrate;
    // AAC-LC mono asked for 100000 has eight values, so index 4 gives 128000; a one-value codec
    // such as G722 gets its only bitrate from index 0.
    return list[n / 2];
}

namespace {

bool Offers(const int32_t* list, int value)
{
    if (list[0] == 0)
        return true;
    // The lists carry no length, so the search ends at the first 0 or after 32 entries.
    for (int i = 0; i < 32 && list[i] != 0; ++i)
        if (list[i] == value)
            return true;
    return false;
}

} // namespace

bool EncoderOffersChannels(int encoderType, int channels)
{
    return Offers(GetEncoderCapabilities(encoderType, 0)->channels, channels);
}

bool EncoderOffersRate(int encoderType, int rate)
{
    return rate < 1 || Offers(GetEncoderCapabilities(encoderType, 0)->samplerates, rate);
}

bool EncoderAvailable(int encoderType)
{
    // Only these AAC types depend on what the encoder library reports. A surround form asks for
    // the same profile as its plain form, and the remaining types pass without a check.
    switch (encoderType) {
    case ENC_AAC_HE:
        return FdkAACEncLibAvailable(FDKAAC_SEL_HE);
    case ENC_AAC_HEV2:
        return FdkAACEncLibAvailable(FDKAAC_SEL_HEV2);
    case ENC_AAC_LD:
    case ENC_AAC_LD_SURR:
        return FdkAACEncLibAvailable(FDKAAC_SEL_LD);
    case ENC_AAC_ELD:
    case ENC_AAC_ELD_SURR:
        return FdkAACEncLibAvailable(FDKAAC_SEL_ELD);
    case ENC_AAC_ELDV2:
        return FdkAACEncLibAvailable(FDKAAC_SEL_ELD_MPS);
    case ENC_AAC_LC:
        return FdkAACEncLibAvailable(FDKAAC_SEL_LC);
    default:
        return true;
    }
}
