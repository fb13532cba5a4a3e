// libavformat helpers of TestSupport.h: packets in and out of container files.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "TestSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
}

namespace vesktest {

bool demuxAudioPackets(const std::string& path, MediaPackets* out) {
    AVFormatContext* in = nullptr;
    if (avformat_open_input(&in, path.c_str(), nullptr, nullptr) < 0) return false;
    bool ok = false;
    int index = -1;
    if (avformat_find_stream_info(in, nullptr) >= 0) {
        index = av_find_best_stream(in, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    }
    if (index >= 0) {
        const AVCodecParameters* par = in->streams[index]->codecpar;
        out->rate = par->sample_rate;
        out->channels = par->ch_layout.nb_channels;
        out->extradata.assign(par->extradata, par->extradata + par->extradata_size);
        AVPacket* pkt = av_packet_alloc();
        while (pkt != nullptr && av_read_frame(in, pkt) >= 0) {
            if (pkt->stream_index == index) out->packets.emplace_back(pkt->data, pkt->data + pkt->size);
            av_packet_unref(pkt);
        }
        av_packet_free(&pkt);
        ok = true;
    }
    avformat_close_input(&in);
    return ok;
}

bool muxAudioPackets(const std::string& path, const std::string& format, const std::string& codec,
                     int rate, int channels, const std::vector<uint8_t>& extradata,
                     const std::vector<std::vector<uint8_t>>& packets, int frameSamples) {
    const AVCodecDescriptor* desc = avcodec_descriptor_get_by_name(codec.c_str());
    if (desc == nullptr) return false;
    AVFormatContext* oc = nullptr;
    if (avformat_alloc_output_context2(&oc, nullptr, format.c_str(), path.c_str()) < 0) return false;
    bool ok = false;
    AVStream* st = avformat_new_stream(oc, nullptr);
    if (st != nullptr) {
        st->time_base = AVRational{1, rate};
        AVCodecParameters* par = st->codecpar;
        par->codec_type = AVMEDIA_TYPE_AUDIO;
        par->codec_id = desc->id;
        par->sample_rate = rate;
        par->frame_size = frameSamples;
        av_channel_layout_default(&par->ch_layout, channels);
        if (!extradata.empty()) {
            par->extradata = static_cast<uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
            memcpy(par->extradata, extradata.data(), extradata.size());
            par->extradata_size = static_cast<int>(extradata.size());
        }
        if (avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0) {
            ok = avformat_write_header(oc, nullptr) >= 0;
            AVPacket* pkt = av_packet_alloc();
            int64_t pts = 0;
            for (size_t i = 0; ok && pkt != nullptr && i < packets.size(); ++i) {
                if (av_new_packet(pkt, static_cast<int>(packets[i].size())) < 0) {
                    ok = false;
                    break;
                }
                memcpy(pkt->data, packets[i].data(), packets[i].size());
                pkt->stream_index = st->index;
                pkt->pts = pkt->dts = av_rescale_q(pts, AVRational{1, rate}, st->time_base);
                pkt->duration = av_rescale_q(frameSamples, AVRational{1, rate}, st->time_base);
                pts += frameSamples;
                ok = av_interleaved_write_frame(oc, pkt) >= 0;
                av_packet_unref(pkt);
            }
            av_packet_free(&pkt);
            if (av_write_trailer(oc) < 0) ok = false;
            avio_closep(&oc->pb);
        }
    }
    avformat_free_context(oc);
    return ok;
}

std::string ffmpegToneInput(int rate, int channels, double hz, double seconds, double dbfs) {
    char expr[128];
    snprintf(expr, sizeof expr, "%.8f*sin(2*PI*%.4f*t)", std::pow(10.0, dbfs / 20.0), hz);
    std::string all = expr;
    for (int c = 1; c < channels; ++c) all += std::string("|") + expr;
    char tail[96];
    snprintf(tail, sizeof tail, ":s=%d:d=%.4f", rate, seconds);
    return "-f lavfi -i 'aevalsrc=" + all + tail + "'";
}

std::string hexText(const uint8_t* data, size_t size) {
    std::string s;
    char buf[3];
    for (size_t i = 0; data != nullptr && i < size; ++i) {
        snprintf(buf, sizeof buf, "%02X", data[i]);
        s += buf;
    }
    return s;
}

}  // namespace vesktest
