#include "SoundTempo.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/opt.h>
}

bool SoundTempo::Open(double speed, int rate, const AVChannelLayout& layout, AVSampleFormat format, std::string& error)
{
    graph_.reset(avfilter_graph_alloc());
    rate_ = rate;
    format_ = format;
    av_channel_layout_copy(&layout_, &layout);
    char description[64] = {};
    av_channel_layout_describe(&layout, description, sizeof description);
    const std::string source = "sample_rate=" + std::to_string(rate) + ":sample_fmt=" + av_get_sample_fmt_name(format) +
                               ":channel_layout=" + description + ":time_base=1/" + std::to_string(rate);
    AVFilterContext* tempo = nullptr;
    int e = avfilter_graph_create_filter(&source_, avfilter_get_by_name("abuffer"), "in", source.c_str(), nullptr,
                                         graph_.get());
    if (e >= 0)
        e = avfilter_graph_create_filter(&tempo, avfilter_get_by_name("atempo"), "tempo",
                                         ("tempo=" + std::to_string(speed)).c_str(), nullptr, graph_.get());
    // atempo works on packed samples only: its output is converted back to the
    // encoder's (planar) format, or a stereo sound would be read as two planes.
    if (e >= 0)
        e = (sink_ = avfilter_graph_alloc_filter(graph_.get(), avfilter_get_by_name("abuffersink"), "out")) ? 0
                                                                                                          : AVERROR(ENOMEM);
    const AVSampleFormat formats[] = {format, AV_SAMPLE_FMT_NONE};
    if (e >= 0)
        e = av_opt_set_int_list(sink_, "sample_fmts", formats, AV_SAMPLE_FMT_NONE, AV_OPT_SEARCH_CHILDREN);
    if (e >= 0)
        e = avfilter_init_str(sink_, nullptr);
    if (e >= 0)
        e = avfilter_link(source_, 0, tempo, 0);
    if (e >= 0)
        e = avfilter_link(tempo, 0, sink_, 0);
    if (e >= 0)
        e = avfilter_graph_config(graph_.get(), nullptr);
    if (e < 0)
        error = "the sound's pace: " + AvErrorText(e);
    return e >= 0;
}

bool SoundTempo::Push(uint8_t** samples, int count)
{
    FramePtr frame = NewFrame();
    frame->nb_samples = count;
    frame->format = format_;
    frame->sample_rate = rate_;
    av_channel_layout_copy(&frame->ch_layout, &layout_);
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return false;
    av_samples_copy(frame->extended_data, samples, 0, 0, count, layout_.nb_channels, format_);
    frame->pts = pushed_;
    pushed_ += count;
    return av_buffersrc_add_frame(source_, frame.get()) >= 0;
}

FramePtr SoundTempo::Pull()
{
    FramePtr frame = NewFrame();
    return av_buffersink_get_frame(sink_, frame.get()) == 0 ? std::move(frame) : nullptr;
}
