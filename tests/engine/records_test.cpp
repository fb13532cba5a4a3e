// Layouts of the records that cross between the engine, the phonebooks and the player, and the
// bounded text copy used to fill station fields.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "LiveLib.h"

namespace {

struct FieldAt {
    const char* name;
    size_t actual;
    size_t expected;
};

void ExpectOffsets(const FieldAt* fields, size_t count)
{
    for (size_t i = 0; i < count; i++)
        EXPECT_EQ(fields[i].actual, fields[i].expected) << fields[i].name;
}

#define AT(T, f, off) {#f, offsetof(T, f), off}

// Station rows are written field by field in this order and with these widths.
TEST(Records, StationProfileFieldOrderAndWidths)
{
    const FieldAt fields[] = {
        AT(StationProfile, Folder, 0),          AT(StationProfile, name, 256),
        AT(StationProfile, Server, 512),        AT(StationProfile, User, 768),
        AT(StationProfile, Password, 1024),     AT(StationProfile, Mount, 1280),
        AT(StationProfile, Description, 1536),  AT(StationProfile, StreamTitle, 1792),
        AT(StationProfile, SdpExtra, 2048),     AT(StationProfile, SecureSeed, 2304),
        AT(StationProfile, Protocol, 2560),     AT(StationProfile, GlobalRtpUdp, 2564),
        AT(StationProfile, SpareFlag, 2565),    AT(StationProfile, SendPassword, 2566),
        AT(StationProfile, FilterOnPassword, 2567), AT(StationProfile, ExtraJitter, 2568),
        AT(StationProfile, DynamicJitter, 2570), AT(StationProfile, Bitrate, 2572),
        AT(StationProfile, CompMode, 2576),     AT(StationProfile, CompCodec, 2577),
        AT(StationProfile, CompBitrate, 2580),  AT(StationProfile, Encoder, 2584),
        AT(StationProfile, Mode, 2585),         AT(StationProfile, SampleRate, 2588),
        AT(StationProfile, ReqCodec, 2592),     AT(StationProfile, ReqChannels, 2593),
        AT(StationProfile, ReqBitrate, 2596),   AT(StationProfile, ReqSampleRate, 2600),
        AT(StationProfile, StunServer, 2604),   AT(StationProfile, AnswerMode, 2860),
        AT(StationProfile, QOS, 2861),          AT(StationProfile, Frames, 2862),
        AT(StationProfile, Locked, 2864),       AT(StationProfile, VideoHeight, 2868),
        AT(StationProfile, VideoWidth, 2870),   AT(StationProfile, VideoBitrate, 2872),
        AT(StationProfile, VideoFFInterval, 2876), AT(StationProfile, VideoFramerate, 2880),
        AT(StationProfile, ptime, 2884),        AT(StationProfile, Pushtotalk, 2888),
        AT(StationProfile, AutoRecord, 2889),   AT(StationProfile, OpusCbr, 2892),
        AT(StationProfile, StreamCloning, 2896), AT(StationProfile, ClearMode, 2897),
        AT(StationProfile, StreamIcon, 2898),   AT(StationProfile, RecName, 3154),
        AT(StationProfile, Hidden, 3410),       AT(StationProfile, StartTime, 3411),
        AT(StationProfile, Duration, 3443),     AT(StationProfile, Hostcode, 3475),
        AT(StationProfile, Redial, 3539),
    };
    ExpectOffsets(fields, sizeof fields / sizeof fields[0]);
    EXPECT_EQ(sizeof(StationProfile), 3540u);
    EXPECT_EQ(sizeof(StationProfile::StartTime), 32u);
    EXPECT_EQ(sizeof(StationProfile::Hostcode), 64u);
}

TEST(Records, JitterWordHoldsExtraLowAndDynamicHigh)
{
    StationProfile s{};
    s.ExtraJitter = 100;
    s.DynamicJitter = -2;
    EXPECT_EQ(StationLatencyWord(s), 0xFFFE0064u);
    // Read as one 32-bit word, the two halves give the same value.
    uint32_t word;
    memcpy(&word, &s.ExtraJitter, 4);
    EXPECT_EQ(word, StationLatencyWord(s));
}

TEST(Records, ZeroStationCopiesWhole)
{
    StationProfile a{};
    StationProfile b;
    memset(&b, 0x5A, sizeof b);
    b = a;
    EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
}

TEST(Records, FileToPublishLayout)
{
    const FieldAt fields[] = {
        AT(FileToPublish, path, 0),
        AT(FileToPublish, friendlyName, 4096),
        AT(FileToPublish, partCount, 5120),
        AT(FileToPublish, parts, 5128),
        AT(FileToPublish, levelCount, 5136),
        AT(FileToPublish, levels, 5144),
        AT(FileToPublish, sampleCount, 5152),
        AT(FileToPublish, sampleRate, 5156),
        AT(FileToPublish, channels, 5160),
        AT(FilePart, start, 0),
        AT(FilePart, end, 8),
    };
    ExpectOffsets(fields, sizeof fields / sizeof fields[0]);
    EXPECT_EQ(sizeof(FileToPublish::friendlyName), 1024u);
    // The path holds every path the system can open.
    EXPECT_EQ(sizeof(FileToPublish::path), size_t(PATH_MAX));
}

TEST(Records, InitPublishLayout)
{
    const FieldAt fields[] = {
        AT(initpublish, outputKind, 0),       AT(initpublish, originator, 8),
        AT(initpublish, description, 16),     AT(initpublish, countryCode, 24),
        AT(initpublish, organisationCode, 32), AT(initpublish, serialNumber, 40),
        AT(initpublish, inputRate, 52),       AT(initpublish, outputRate, 56),
        AT(initpublish, gainDb, 60),          AT(initpublish, channels, 64),
        AT(initpublish, length, 68),          AT(initpublish, originationTime, 72),
        AT(initpublish, codec, 80),           AT(initpublish, bitrate, 84),
        AT(initpublish, position, 88),        AT(initpublish, startItem, 92),
        AT(initpublish, partPosition, 96),    AT(initpublish, partLength, 100),
        AT(initpublish, partIndex, 104),      AT(initpublish, partDone, 108),
        AT(initpublish, startPosition, 112),  AT(initpublish, fadeIn, 116),
        AT(initpublish, fadeOut, 120),        AT(initpublish, fileCount, 124),
        AT(initpublish, files, 128),          AT(initpublish, errorCode, 136),
    };
    ExpectOffsets(fields, sizeof fields / sizeof fields[0]);
}

TEST(Records, EngineInterfaceRecords)
{
    const FieldAt fields[] = {
        AT(EncoderCapabilities, channels, 0), AT(EncoderCapabilities, samplerates, 128),
        AT(EncoderCapabilities, shortName, 256), AT(EncoderCapabilities, longName, 272),
        AT(ProtocolEntry, code, 0),           AT(ProtocolEntry, name, 4),
        AT(level, level, 0),                  AT(level, peak, 32),
        AT(level, channels, 64),
        AT(ConnectionQuality, jitterPercent, 0), AT(ConnectionQuality, missingPackets, 24),
        AT(ConnectionQuality, farRecording, 32),
        AT(InputEQ, frequency, 0),            AT(InputEQ, gain, 6),
        AT(InputEQ, q, 12),                   AT(InputEQ, type, 20),
        AT(InputEQ, eqGainDb, 32),            AT(InputEQ, eqOn, 36),
        AT(InputEQ, processOn, 37),
        AT(initplay, channels, 0),            AT(initplay, files, 16),
        AT(initplay, currentItem, 24),        AT(initplay, videoRate, 60),
        AT(presence, destination, 0),         AT(presence, presenceState, 44),
        AT(RecordBuffer, reserved, 0),        AT(RecordBuffer, samples, 8),
        AT(RecordBuffer, channels, 16),       AT(RecordBuffer, frames, 20),
    };
    ExpectOffsets(fields, sizeof fields / sizeof fields[0]);
    EXPECT_EQ(sizeof(EncoderCapabilities), 304u);
    EXPECT_EQ(sizeof(ProtocolEntry), 68u);
    EXPECT_EQ(sizeof(ConnectionQuality), 36u);
    EXPECT_EQ(sizeof(level), 68u);
    EXPECT_EQ(sizeof(initlive::localMedia), 32u);
    EXPECT_EQ(sizeof(initlive::sendAddress), 32u);
    EXPECT_EQ(sizeof(initlive::flagsOut), 8u);
    EXPECT_EQ(sizeof(initlive::flagsIn), 8u);
}

// initlive fixes only the order of its fields; check that the order is the documented one.
TEST(Records, InitLiveFieldOrder)
{
    const size_t order[] = {
        offsetof(initlive, profile),     offsetof(initlive, encoderType),
        offsetof(initlive, bitrate),     offsetof(initlive, protocol),
        offsetof(initlive, server),      offsetof(initlive, stunServer),
        offsetof(initlive, user),        offsetof(initlive, password),
        offsetof(initlive, localMedia),  offsetof(initlive, mount),
        offsetof(initlive, description), offsetof(initlive, streamTitle),
        offsetof(initlive, mayahMode),   offsetof(initlive, mayahCodec),
        offsetof(initlive, mayahBitrate), offsetof(initlive, networkRate),
        offsetof(initlive, channels),    offsetof(initlive, latency),
        offsetof(initlive, qos),         offsetof(initlive, framesPerPacket),
        offsetof(initlive, sipPort),     offsetof(initlive, sdpExtra),
        offsetof(initlive, stationSdp),  offsetof(initlive, displayName),
        offsetof(initlive, ptime),       offsetof(initlive, opusCbr),
        offsetof(initlive, inputRate),   offsetof(initlive, outputRate),
        offsetof(initlive, monoMode),    offsetof(initlive, inputChannels),
        offsetof(initlive, outputChannels), offsetof(initlive, monitorDelayed),
        offsetof(initlive, sendDatagram), offsetof(initlive, alarmCallback),
        offsetof(initlive, variantCode), offsetof(initlive, userAgent),
        offsetof(initlive, sipServer),   offsetof(initlive, extraIdentityCount),
        offsetof(initlive, extraIdentities), offsetof(initlive, announceJitter),
        offsetof(initlive, meterAttackMs), offsetof(initlive, meterReleaseMs),
        offsetof(initlive, localAddress), offsetof(initlive, localAddress6),
        offsetof(initlive, statusText),  offsetof(initlive, keyText),
        offsetof(initlive, stationNameText), offsetof(initlive, flagsOut),
        offsetof(initlive, streamState), offsetof(initlive, frameSize),
        offsetof(initlive, farRate),     offsetof(initlive, farEncoderType),
        offsetof(initlive, farBitrate),  offsetof(initlive, farChannels),
        offsetof(initlive, farSsrc),     offsetof(initlive, stateBits),
        offsetof(initlive, sendAddress), offsetof(initlive, receiveRateKbit),
        offsetof(initlive, remoteMediaText), offsetof(initlive, flagsIn),
    };
    for (size_t i = 1; i < sizeof order / sizeof order[0]; i++)
        EXPECT_LT(order[i - 1], order[i]) << "field " << i;
}

struct CopyCase {
    const char* what;
    std::string source;
    unsigned long size;
    bool fits;
};

TEST(Records, BoundedCopyFillsOrEmptiesTheField)
{
    const CopyCase cases[] = {
        {"255 bytes fit a 256-byte field", std::string(255, 'n'), 256, true},
        {"256 bytes do not fit", std::string(256, 'n'), 256, false},
        {"1000 bytes do not fit", std::string(1000, 'x'), 256, false},
        {"empty text", "", 256, true},
        {"empty text into a 1-byte field", "", 1, true},
        {"one byte into a 1-byte field", "a", 1, false},
        {"31 bytes fit a 32-byte field", std::string(31, 't'), 32, true},
        {"32 bytes do not fit a 32-byte field", std::string(32, 't'), 32, false},
        {"UTF-8 text", "Studio K\xC3\xB6ln", 64, true},
    };
    for (const CopyCase& c : cases) {
        char field[1100];
        memset(field, 'Z', sizeof field);
        strcpy_qrn(field, c.source.c_str(), c.size);
        if (c.fits)
            EXPECT_EQ(std::string(field), c.source) << c.what;
        else
            EXPECT_EQ(field[0], 0) << c.what;
        // Nothing beyond the field is touched.
        EXPECT_EQ(field[c.size], 'Z') << c.what;
    }
}

TEST(Records, BoundedCopyEdgeArguments)
{
    char field[8] = "keep";
    strcpy_qrn(field, nullptr, sizeof field);
    EXPECT_EQ(field[0], 0);
    memcpy(field, "keep", 5);
    strcpy_qrn(field, "longer", 0);            // no room at all: nothing written
    EXPECT_STREQ(field, "keep");
    strcpy_qrn(field, field, sizeof field);    // copying onto itself is harmless
    EXPECT_STREQ(field, "keep");
    StationProfile s{};
    strcpy_qrn(s.name, std::string(255, 'n').c_str(), sizeof s.name);
    EXPECT_EQ(strlen(s.name), 255u);
    strcpy_qrn(s.name, std::string(256, 'n').c_str(), sizeof s.name);
    EXPECT_EQ(s.name[0], 0);
}

} // namespace
