// Layer II encoder: filter bank, scale factors, psychoacoustic model 1, bit allocation,
// quantisation and frame assembly, all in integers.
#include "jmain.h"

#include <cstring>

#include "availbits.h"
#include "common.h"
#include "crc.h"
#include "encode_new.h"
#include "jbitstream.h"
#include "mem.h"
#include "psycho_1.h"
#include "subband.h"
#include "tables.h"

short mpegCVinBuffers[2][1152];
unsigned char mpegSendBuf[8196];
int mpegSendNRB = 0;

using namespace mp2enc;

namespace {

// Per-frame work arrays, allocated once by MPegInit.
struct FrameArrays {
    SubbandSamples sbSample;
    ScaleIndices scalar;
    uint8_t scfsi[2][kSbLimit];
    uint8_t bitAlloc[2][kSbLimit];
    uint8_t minScale[2][kSbLimit];
    int32_t smr[2][kSbLimit];
    uint16_t codes[2][12][3][kSbLimit];
};

MPegSendFn pfmpegSend = nullptr;
frame_header header;
frame_info info;
FrameArrays* arrays = nullptr;
BitWriter writer;
bool open = false;
int frameBits = 0;

void sendBytes(const uint8_t* data, int count) {
    while (count > 0) {
        const int n = count < (int)sizeof(mpegSendBuf) ? count : (int)sizeof(mpegSendBuf);
        std::memcpy(mpegSendBuf, data, (size_t)n);
        mpegSendNRB = n;
        if (pfmpegSend) pfmpegSend();
        data += n;
        count -= n;
    }
}

void writeHeader(BitWriter& bw) {
    putbits(bw, 0xFFF, 12);
    putbits(bw, (uint32_t)header.version, 1);
    putbits(bw, (uint32_t)(4 - header.lay), 2);
    putbits(bw, header.error_protection ? 0 : 1, 1);
    putbits(bw, (uint32_t)header.bitrate_index, 4);
    putbits(bw, (uint32_t)header.sampling_frequency, 2);
    putbits(bw, (uint32_t)header.padding, 1);
    putbits(bw, (uint32_t)header.extension, 1);
    putbits(bw, (uint32_t)header.mode, 2);
    putbits(bw, (uint32_t)header.mode_ext, 2);
    putbits(bw, (uint32_t)header.copyright, 1);
    putbits(bw, (uint32_t)header.original, 1);
    putbits(bw, (uint32_t)header.emphasis, 2);
}

uint16_t frameCrc(const FrameArrays& a) {
    uint16_t crc = 0xFFFF;
    update_CRC((uint32_t)header.bitrate_index, 4, &crc);
    update_CRC((uint32_t)header.sampling_frequency, 2, &crc);
    update_CRC((uint32_t)header.padding, 1, &crc);
    update_CRC((uint32_t)header.extension, 1, &crc);
    update_CRC((uint32_t)header.mode, 2, &crc);
    update_CRC((uint32_t)header.mode_ext, 2, &crc);
    update_CRC((uint32_t)header.copyright, 1, &crc);
    update_CRC((uint32_t)header.original, 1, &crc);
    update_CRC((uint32_t)header.emphasis, 2, &crc);
    for (int sb = 0; sb < info.sblimit; ++sb)
        for (int ch = 0; ch < info.nch; ++ch) update_CRC(a.bitAlloc[ch][sb], info.nbal[sb], &crc);
    for (int sb = 0; sb < info.sblimit; ++sb)
        for (int ch = 0; ch < info.nch; ++ch)
            if (a.bitAlloc[ch][sb]) update_CRC(a.scfsi[ch][sb], 2, &crc);
    return crc;
}

void writeScaleFactors(const FrameArrays& a) {
    for (int sb = 0; sb < info.sblimit; ++sb)
        for (int ch = 0; ch < info.nch; ++ch)
            if (a.bitAlloc[ch][sb]) putbits(writer, a.scfsi[ch][sb], 2);
    for (int sb = 0; sb < info.sblimit; ++sb)
        for (int ch = 0; ch < info.nch; ++ch) {
            if (!a.bitAlloc[ch][sb]) continue;
            const uint8_t* s[3] = {&a.scalar[ch][0][sb], &a.scalar[ch][1][sb], &a.scalar[ch][2][sb]};
            switch (a.scfsi[ch][sb]) {
                case 0:
                    putbits(writer, *s[0], 6);
                    putbits(writer, *s[1], 6);
                    putbits(writer, *s[2], 6);
                    break;
                case 1:
                    putbits(writer, *s[0], 6);
                    putbits(writer, *s[2], 6);
                    break;
                case 2:
                    putbits(writer, *s[0], 6);
                    break;
                default:
                    putbits(writer, *s[0], 6);
                    putbits(writer, *s[1], 6);
                    break;
            }
        }
}

}  // namespace

int MPegInit(MPegSendFn send, int rateIndex, int bitrateIndexMinus1, int channelFlag) {
    MPegExit();
    if (rateIndex < 0 || rateIndex > 5 || bitrateIndexMinus1 < 0 || bitrateIndexMinus1 > 13) return -1;
    pfmpegSend = send;
    Initsubband();
    arrays = static_cast<FrameArrays*>(mem_alloc(sizeof(FrameArrays)));
    if (!arrays) return -1;
    std::memset(&header, 0, sizeof(header));
    header.version = rateIndex < 3 ? 1 : 0;
    header.lay = 2;
    header.sampling_frequency = rateIndex % 3;
    header.bitrate_index = bitrateIndexMinus1 + 1;
    header.mode = channelFlag ? 0 : 3;
    std::memset(&info, 0, sizeof(info));
    info.header = &header;
    info.actual_mode = header.mode;
    info.nch = channelFlag ? 2 : 1;
    const int rate = sample_rate(header);
    const int kbps = bitrate_kbps(header);
    info.tab_num = pick_table(rate, header.version, kbps, info.nch);
    if (read_bit_alloc(info.tab_num, &info) != 0) {
        MPegExit();
        return -1;
    }
    info.jsbound = info.sblimit;
    const int bytes = frame_bytes(header);
    if (open_bit_stream_w(writer, bytes + 4, sendBytes) != 0 || Initpsycho_1(rate, kbps / info.nch) != 0) {
        MPegExit();
        return -1;
    }
    frameBits = available_bits(header);
    open = true;
    return 0;
}

long long MPegConvert() {
    if (!open) return -1;
    FrameArrays& a = *arrays;
    const int nch = info.nch;
    for (int ch = 0; ch < nch; ++ch)
        for (int block = 0; block < kBlocks; ++block)
            WindowFilterSubband(&mpegCVinBuffers[ch][32 * block], ch, a.sbSample[ch][block / 12][block % 12]);
    scalefactor_calc_new(a.sbSample, a.scalar, nch, info.sblimit);
    for (int ch = 0; ch < nch; ++ch)
        for (int sb = 0; sb < kSbLimit; ++sb) {
            if (sb >= info.sblimit) {
                a.minScale[ch][sb] = 64;
                continue;
            }
            uint8_t m = a.scalar[ch][0][sb];
            if (a.scalar[ch][1][sb] < m) m = a.scalar[ch][1][sb];
            if (a.scalar[ch][2][sb] < m) m = a.scalar[ch][2][sb];
            a.minScale[ch][sb] = m;
        }
    for (int ch = 0; ch < nch; ++ch)
        psycho_1(ch, mpegCVinBuffers[ch], a.minScale[ch], info.sblimit, a.smr[ch]);
    sf_transmission_pattern(a.scalar, a.scfsi, nch, info.sblimit);
    a_bit_allocation_new(a.smr, a.scfsi, a.scalar, a.bitAlloc, frameBits, info);
    subband_quantization_new(a.scalar, a.sbSample, a.bitAlloc, a.codes, info);

    const int64_t start = sstell(writer);
    writeHeader(writer);
    if (header.error_protection) putbits(writer, frameCrc(a), 16);
    for (int sb = 0; sb < info.sblimit; ++sb)
        for (int ch = 0; ch < nch; ++ch) putbits(writer, a.bitAlloc[ch][sb], info.nbal[sb]);
    writeScaleFactors(a);
    write_samples_new(a.codes, a.bitAlloc, info, writer);
    int64_t used = sstell(writer) - start;
    if (used > frameBits) return -1;
    for (int64_t left = frameBits - used; left > 0; left -= 32)
        putbits(writer, 0, left > 32 ? 32 : (int)left);
    used = sstell(writer) - start;
    if (used % 8 != 0 || used != frameBits) return -1;
    return sstell(writer);
}

void MPegExit() {
    if (open) putbits(writer, 0, 7);
    close_bit_stream_w(writer);
    mem_free(arrays);
    arrays = nullptr;
    open = false;
}
