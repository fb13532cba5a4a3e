// The codec, protocol and bitrate tables, checked row by row against the documented tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capabilities.h"

namespace {

std::vector<int> ListOf(const int* values)
{
    std::vector<int> v;
    for (int i = 0; i < 32 && values[i] != 0; i++)
        v.push_back(values[i]);
    return v;
}

struct Row {
    int type;
    std::vector<int> channels;
    std::vector<int> rates;
    const char* shortName;
    const char* longName;
};

const std::vector<int> kAac = {44100, 48000};
const std::vector<int> kHigh = {44100, 48000, 88200, 96000, 176400, 192000};
const std::vector<int> k48 = {48000};

TEST(Capabilities, EveryRowAsDocumented)
{
    const Row rows[] = {
        {0, {1, 2}, {16000, 24000, 32000, 44100, 48000}, "MP2", "MP2"},
        {1, {}, kAac, "AAC-LDOLD", "NI"},
        {2, {}, kAac, "AAC", "NI"},
        {3, {1, 2}, kAac, "AAC-HE", "AAC-HE"},
        {4, {2}, kAac, "AAC-HEv2", "AAC-HEv2"},
        {5, {}, kAac, "HQ SBR", "NI"},
        {6, {}, kAac, "eAPTX", "NI"},
        {7, {1}, k48, "G711-A", "G711-A"},
        {8, {1}, k48, "G711-u", "G711-u"},
        {9, {1}, k48, "G722", "G722"},
        {10, {1, 2, 4}, kAac, "L16", "Linear 16 bit"},
        {11, {}, k48, "L16-SURR", "Linear 16 bit Surround"},
        {12, {1, 2}, kHigh, "ULCC", "ULCC"},
        {13, {1, 2, 4}, kHigh, "ULCC-24", "ULCC-24"},
        {14, {}, k48, "ULCC24-SURR", "NI"},
        {15, {}, kAac, "AAC", "NI"},
        {16, {}, kAac, "AAC", "NI"},
        {17, {}, kAac, "AAC", "NI"},
        {18, {1}, k48, "ULCC-s", "ULCC Voice"},
        {19, {}, k48, "FLAC", "NI"},
        {20, {1}, k48, "Opus Low delay", "Opus Low delay"},
        {21, {1}, k48, "Opus Voice", "Opus Voice"},
        {22, {1, 2}, k48, "Opus Audio", "Opus Audio"},
        {23, {1, 2, 4}, kHigh, "L24", "Linear 24 bit"},
        {24, {}, kAac, "L24-SURR", "NI"},
        {25, {1, 2}, kAac, "AAC-LC", "AAC-LC"},
        {26, {1, 2}, kAac, "AAC-LD", "AAC-LD"},
        {27, {}, kAac, "AAC-LD-SURR", "AAC-LD Surround"},
        {28, {1, 2}, kAac, "AAC-ELD", "AAC-ELD"},
        {29, {}, kAac, "AAC-ELD-SURR", "AAC-ELD Surround"},
        {30, {2}, kAac, "AAC-ELDV2", "AAC-ELDV2"},
        {31, {2}, {32000, 44100, 48000}, "MP2-DM", "MP2 Dual Mono"},
        {32, {}, {}, "Follow caller", "Follow caller"},
        {33, {}, {}, "No encoding", "No encoding"},
    };
    ASSERT_EQ(sizeof rows / sizeof rows[0], 34u);
    for (const Row& r : rows) {
        // The variant argument never changes the answer.
        for (int variant : {37, 0, -1}) {
            const EncoderCapabilities* c = GetEncoderCapabilities(r.type, variant);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(ListOf(c->channels), r.channels) << "type " << r.type;
            EXPECT_EQ(ListOf(c->samplerates), r.rates) << "type " << r.type;
            EXPECT_STREQ(c->shortName, r.shortName) << "type " << r.type;
            EXPECT_STREQ(c->longName, r.longName) << "type " << r.type;
        }
    }
}

TEST(Capabilities, TypesOutsideTheTableAreNotOffered)
{
    for (int type : {-1, 34, 255, 100000, -2147483647 - 1}) {
        const EncoderCapabilities* c = GetEncoderCapabilities(type, 37);
        ASSERT_NE(c, nullptr) << type;
        EXPECT_STREQ(c->longName, "NI") << type;
        EXPECT_EQ(c->channels[0], 0) << type;
    }
}

TEST(Capabilities, ProtocolListInOrder)
{
    struct Entry {
        int code;
        const char* name;
    };
    const Entry expected[] = {
        {32, "RTP"},
        {38, "SC-RTP"},
        {34, "SIP"},
        {40, "Audio/Video via RTP"},
        {41, "Audio/Video via SC-RTP"},
        {35, "RTP Multicast receiver"},
        {36, "RTP Multicast source"},
        {2, "SHOUTcast"},
        {0, "Icecast"},
        {-1, ""},
    };
    const ProtocolEntry* p = GetProtocols(37);
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; i++) {
        EXPECT_EQ(p[i].code, expected[i].code) << "entry " << i + 1;
        EXPECT_STREQ(p[i].name, expected[i].name) << "entry " << i + 1;
    }
}

struct BitrateCase {
    int type;
    int channels;
    int rate;
    std::vector<int> kbit;      // kbit/s, except the single-value rows given in bit/s below
    bool inBitPerSecond;
};

TEST(Capabilities, BitrateLists)
{
    const BitrateCase cases[] = {
        // Layer II
        {0, 1, 16000, {24, 32, 40, 48, 56, 64}, false},
        {0, 1, 24000, {24, 32, 40, 48, 56, 64, 80, 96, 112, 128}, false},
        {0, 1, 22050, {24, 32, 40, 48, 56, 64, 80, 96, 112, 128}, false},
        {0, 1, 32000, {24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192}, false},
        {0, 1, 44100, {40, 48, 56, 64, 80, 96, 112, 128, 160, 192}, false},
        {0, 1, 48000, {40, 48, 56, 64, 80, 96, 112, 128, 160, 192}, false},
        {0, 2, 32000, {112, 128, 160, 192, 224, 256}, false},
        {0, 2, 44100, {112, 128, 160, 192, 224, 256}, false},
        {0, 2, 48000, {112, 128, 160, 192, 224, 256, 320, 384}, false},
        {0, 4, 48000, {112, 128, 160, 192}, false},
        {31, 2, 48000, {112, 128, 160, 192, 224, 256, 320, 384}, false},
        {31, 2, 32000, {112, 128, 160, 192, 224, 256}, false},
        // AAC-HE, AAC-HEv2
        {3, 2, 48000, {12, 14, 16, 20, 24, 32, 40, 48, 56, 64, 96, 128}, false},
        {3, 1, 44100, {12, 14, 16, 20, 24, 32, 40, 48, 56, 64, 96, 128}, false},
        {4, 2, 48000, {18, 24, 32, 40, 48, 56, 64, 96, 128}, false},
        // G.711, G.722
        {7, 1, 48000, {64}, false},
        {8, 1, 48000, {64}, false},
        {9, 1, 48000, {64}, false},
        // Linear PCM: rate x channels x bits
        {10, 2, 48000, {1536000}, true},
        {10, 1, 44100, {705600}, true},
        {11, 4, 48000, {3072000}, true},
        {23, 2, 48000, {2304000}, true},
        {23, 4, 192000, {18432000}, true},
        {24, 1, 44100, {1058400}, true},
        // ULCC family
        {12, 2, 48000, {492000}, true},
        {12, 1, 48000, {252000}, true},
        {12, 2, 44100, {452025}, true},
        {13, 2, 48000, {540000}, true},
        {13, 1, 48000, {276000}, true},
        {13, 4, 48000, {1104000}, true},
        {14, 8, 48000, {552000 + 1620000}, true},
        {14, 6, 48000, {552000 + 1080000}, true},
        {18, 1, 48000, {51200}, true},
        // Opus
        {20, 1, 48000, {16, 24, 32, 40, 48, 56, 64}, false},
        {21, 1, 48000, {16, 24, 32, 40, 48, 56, 64}, false},
        {22, 1, 48000, {16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192}, false},
        {22, 2, 48000, {64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384}, false},
        {22, 2, 44100, {64, 80, 96, 112, 128, 160, 192, 224, 256}, false},
        {22, 4, 48000, {64, 80, 96, 112, 128, 160, 192}, false},
        // AAC-LC, LD, ELD
        {25, 1, 48000, {56, 64, 80, 96, 128, 160, 192, 256}, false},
        {25, 2, 48000, {96, 128, 192, 256, 320, 384}, false},
        {26, 1, 48000, {50, 64, 80, 96, 128, 160, 192}, false},
        {26, 2, 44100, {76, 96, 128, 192, 256, 320, 384}, false},
        {27, 2, 48000, {76, 96, 128, 192, 256, 320, 384}, false},
        {28, 1, 48000, {18, 24, 32, 40, 48, 56, 64}, false},
        {28, 2, 48000, {32, 40, 48, 56, 64, 80, 96, 128, 160, 192, 256, 320}, false},
        {29, 2, 48000, {32, 40, 48, 56, 64, 80, 96, 128, 160, 192, 256, 320}, false},
        {30, 2, 48000, {32, 40, 48, 56, 64, 80, 96, 128, 160, 192}, false},
        // Everything else: the single value -1
        {32, 2, 48000, {-1}, true},
        {33, 1, 48000, {-1}, true},
        {1, 2, 48000, {-1}, true},
        {19, 1, 48000, {-1}, true},
        {99, 1, 48000, {-1}, true},
        {-5, 1, 48000, {-1}, true},
    };
    for (const BitrateCase& c : cases) {
        int list[kMaxEncoderBitrates + 4];
        for (int& v : list)
            v = 0x7A7A7A7A;
        int n = GetEncoderBitrates(list, c.type, c.channels, c.rate);
        std::vector<int> expected;
        for (int v : c.kbit)
            expected.push_back(c.inBitPerSecond ? v : v * 1000);
        ASSERT_EQ(n, static_cast<int>(expected.size()))
            << "type " << c.type << " ch " << c.channels << " rate " << c.rate;
        EXPECT_EQ(std::vector<int>(list, list + n), expected)
            << "type " << c.type << " ch " << c.channels << " rate " << c.rate;
        EXPECT_EQ(list[n], 0) << "type " << c.type;
        // The caller's 14 values are never exceeded.
        EXPECT_EQ(list[kMaxEncoderBitrates], 0x7A7A7A7A) << "type " << c.type;
    }
}

TEST(Capabilities, AbsurdArgumentsStayInRange)
{
    int list[kMaxEncoderBitrates];
    for (int type : {10, 11, 12, 13, 14, 18, 23, 24}) {
        int n = GetEncoderBitrates(list, type, 127, 2147483647);
        EXPECT_EQ(n, 1) << type;
        n = GetEncoderBitrates(list, type, -128, -2147483647);
        EXPECT_EQ(n, 1) << type;
    }
    EXPECT_EQ(GetEncoderBitrates(nullptr, 0, 2, 48000), 0);
}

} // namespace
