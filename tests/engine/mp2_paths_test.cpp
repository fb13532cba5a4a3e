// The Layer II encoder's vector arithmetic against its plain C++ arithmetic on inputs that the
// golden streams do not reach: extreme subband samples, scale factors far below the samples,
// every quantisation class; transforms of extreme and random blocks; the model on square
// waves, impulses and noise at every rate. Every path must give the same integers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "encode_new.h"
#include "fft.h"
#include "psycho_1.h"
#include "subband.h"
#include "tables.h"

namespace {

// Runs `work` once with the plain arithmetic and once with the widest the processor has.
template <typename Work>
void bothPaths(Work work) {
    mp2enc::SetVectorWidth(0);
    work(0);
    mp2enc::SetVectorWidth(2);
    work(1);
}

class Layer2Paths : public ::testing::Test {
protected:
    void SetUp() override {
        mp2enc::Initsubband();
        mp2enc::SetVectorWidth(2);
        if (mp2enc::VectorWidth() < 2) GTEST_SKIP() << "no AVX2 on this processor";
    }
    void TearDown() override { mp2enc::SetVectorWidth(2); }
};

int32_t sampleOf(std::mt19937& rng, int kind, int32_t scale) {
    switch (kind) {
        case 0:  // within the scale factor, as the encoder chooses it
            return (int32_t)std::uniform_int_distribution<int64_t>(-scale, scale)(rng);
        case 1:  // up to four times the scale factor
            return (int32_t)std::uniform_int_distribution<int64_t>(-4LL * scale, 4LL * scale)(rng);
        case 2:  // anything at all
            return (int32_t)rng();
        default: {  // the edges
            const int32_t edges[] = {0,         1,         -1,        scale,     -scale,
                                     scale - 1, 1 - scale, INT32_MAX, INT32_MIN, 1 << 26};
            return edges[rng() % (sizeof(edges) / sizeof(edges[0]))];
        }
    }
}

TEST_F(Layer2Paths, QuantisationCodesAgreeForEveryClassAndSample) {
    std::mt19937 rng(37);
    for (int table = 0; table < 5; ++table) {
        mp2enc::frame_info info{};
        ASSERT_EQ(mp2enc::read_bit_alloc(table, &info), 0);
        info.nch = 2;
        for (int round = 0; round < 200; ++round) {
            static mp2enc::SubbandSamples samples;
            mp2enc::ScaleIndices scalar;
            uint8_t bitAlloc[2][mp2enc::kSbLimit] = {};
            const int kind = round % 4;
            for (int ch = 0; ch < 2; ++ch)
                for (int sb = 0; sb < mp2enc::kSbLimit; ++sb) {
                    const int values = 1 << info.nbal[sb];
                    bitAlloc[ch][sb] = sb < info.sblimit ? (uint8_t)(rng() % values) : 0;
                    for (int part = 0; part < mp2enc::kParts; ++part) {
                        // Beyond the limit the index is whatever the memory held.
                        scalar[ch][part][sb] = (uint8_t)(sb < info.sblimit ? rng() % 64 : rng() % 256);
                        const int32_t scale = mp2enc::scalefactori[scalar[ch][part][sb] % 64];
                        for (int j = 0; j < 12; ++j) samples[ch][part][j][sb] = sampleOf(rng, kind, scale);
                    }
                }
            uint16_t codes[2][2][12][3][mp2enc::kSbLimit];
            bothPaths([&](int path) {
                std::memset(codes[path], 0, sizeof(codes[path]));
                mp2enc::subband_quantization_new(scalar, samples, bitAlloc, codes[path], info);
            });
            for (int ch = 0; ch < 2; ++ch)
                for (int sb = 0; sb < info.sblimit; ++sb) {
                    if (!bitAlloc[ch][sb]) continue;
                    for (int slot = 0; slot < 36; ++slot)
                        ASSERT_EQ(codes[0][ch][slot / 3][slot % 3][sb], codes[1][ch][slot / 3][slot % 3][sb])
                            << "table " << table << " round " << round << " channel " << ch << " subband "
                            << sb << " slot " << slot << " sample " << samples[ch][slot / 12][slot % 12][sb];
                }
        }
    }
}

TEST_F(Layer2Paths, ScaleIndicesAgreeAtEveryBoundary) {
    // Peaks at, just below and just above every scale factor and every power of two.
    std::vector<int32_t> peaks = {0, 1, 2, 3};
    for (int i = 0; i < 64; ++i)
        for (int d : {-1, 0, 1}) peaks.push_back(mp2enc::scalefactori[i] + d);
    for (int b = 2; b < 31; ++b)
        for (int d : {-1, 0, 1}) peaks.push_back((int32_t)((1u << b) + d));
    peaks.push_back(INT32_MAX);
    std::mt19937 rng(5);
    for (size_t first = 0; first < peaks.size(); first += mp2enc::kSbLimit) {
        static mp2enc::SubbandSamples samples;
        for (int ch = 0; ch < 2; ++ch)
            for (int part = 0; part < mp2enc::kParts; ++part)
                for (int sb = 0; sb < mp2enc::kSbLimit; ++sb) {
                    const int32_t peak = peaks[(first + sb + 7 * part + 3 * ch) % peaks.size()];
                    const int at = (int)(rng() % 12);
                    for (int j = 0; j < 12; ++j) {
                        const int32_t below = peak ? (int32_t)(rng() % (uint32_t)peak) : 0;
                        const int32_t v = j == at ? peak : below;
                        samples[ch][part][j][sb] = rng() % 2 ? v : -v;
                    }
                }
        for (int sblimit : {8, 27, 30, 32}) {
            mp2enc::ScaleIndices scalar[2];
            bothPaths([&](int path) {
                std::memset(scalar[path], 0xEE, sizeof(scalar[path]));
                mp2enc::scalefactor_calc_new(samples, scalar[path], 2, sblimit);
            });
            ASSERT_EQ(std::memcmp(scalar[0], scalar[1], sizeof(scalar[0])), 0)
                << "peaks from " << first << ", limit " << sblimit;
        }
    }
}

TEST_F(Layer2Paths, FilterBankAgreesOnExtremeInput) {
    std::mt19937 rng(3);
    for (int kind = 0; kind < 5; ++kind) {
        std::vector<int32_t> out[2];
        bothPaths([&](int path) {
            mp2enc::Initsubband();
            std::mt19937 same(rng);
            int16_t pcm[32];
            int32_t sub[32];
            for (int block = 0; block < 200; ++block) {
                for (int i = 0; i < 32; ++i) {
                    const int t = 32 * block + i;
                    switch (kind) {
                        case 0:
                            pcm[i] = (int16_t)(same() & 0xFFFF);
                            break;  // full noise
                        case 1:
                            pcm[i] = (t / 7) % 2 ? INT16_MAX : INT16_MIN;
                            break;  // square
                        case 2:
                            pcm[i] = INT16_MIN;
                            break;  // stuck low
                        case 3:
                            pcm[i] = (t / 64) % 2 ? INT16_MAX : INT16_MIN;
                            break;  // slower square
                        default:
                            pcm[i] = t % 5 == 0 ? INT16_MIN : (t % 5 == 1 ? INT16_MAX : 0);
                            break;
                    }
                }
                for (int ch = 0; ch < 2; ++ch) {
                    mp2enc::WindowFilterSubband(pcm, ch, sub);
                    out[path].insert(out[path].end(), sub, sub + 32);
                }
            }
        });
        ASSERT_EQ(out[0], out[1]) << "input " << kind;
    }
}

TEST_F(Layer2Paths, TransformAgreesOnExtremeAndRandomBlocks) {
    mp2enc::InitFFT();
    std::mt19937 rng(7);
    // The model's blocks are windowed 16-bit samples: within +-53510.
    constexpr int32_t kLargest = 53510;
    for (int round = 0; round < 60; ++round) {
        std::vector<int32_t> block(mp2enc::kFftSize);
        for (int i = 0; i < mp2enc::kFftSize; ++i) {
            switch (round % 4) {
                case 0:
                    block[i] = std::uniform_int_distribution<int32_t>(-kLargest, kLargest)(rng);
                    break;
                case 1:
                    block[i] = (i / (1 + round)) % 2 ? kLargest : -kLargest;
                    break;  // square waves
                case 2:
                    block[i] = i == round ? kLargest : 0;
                    break;  // an impulse
                default:
                    block[i] = std::uniform_int_distribution<int32_t>(-3, 3)(rng);
                    break;
            }
        }
        std::vector<int32_t> out[2] = {block, block};
        bothPaths([&](int path) { mp2enc::fht(out[path].data()); });
        ASSERT_EQ(out[0], out[1]) << "round " << round;
    }
}

// Sample i of frame `frame` of model input `kind`.
int16_t modelInput(int kind, int i, int frame, std::mt19937& rng) {
    switch (kind) {
        case 0:
            return (int16_t)(rng() & 0xFFFF);  // full-scale noise
        case 1:
            return (i / (3 + frame)) % 2 ? INT16_MAX : INT16_MIN;  // square waves
        case 2:
            return i % 400 == 0 ? INT16_MAX : 0;  // clicks
        case 3:
            return (int16_t)((int)(rng() % 9) - 4);  // near silence
        default:                                     // tones over faint noise
            return (int16_t)(9000 * std::sin(0.031 * i) + 3000 * std::sin(0.47 * i) +
                             300 * std::sin(1.9 * i + frame) + (int)(rng() % 41) - 20);
    }
}

TEST_F(Layer2Paths, ModelAgreesAtEveryRate) {
    std::mt19937 rng(11);
    for (int rate : {16000, 22050, 24000, 32000, 44100, 48000}) {
        for (int kind = 0; kind < 5; ++kind) {
            std::vector<int32_t> smr[2];
            bothPaths([&](int path) {
                ASSERT_EQ(mp2enc::Initpsycho_1(rate, 64), 0);
                std::mt19937 same(rng);  // both paths see the same frames
                int16_t pcm[1152];
                uint8_t minScale[32];
                int32_t ratios[32];
                for (int frame = 0; frame < 4; ++frame) {
                    for (int i = 0; i < 1152; ++i) pcm[i] = modelInput(kind, i, frame, same);
                    for (int sb = 0; sb < 32; ++sb) minScale[sb] = (uint8_t)(same() % 64);
                    mp2enc::psycho_1(0, pcm, minScale, 32, ratios);
                    smr[path].insert(smr[path].end(), ratios, ratios + 32);
                }
            });
            ASSERT_EQ(smr[0], smr[1]) << rate << " Hz, input " << kind;
        }
    }
}

}  // namespace
