#pragma once
// Sound played faster at its own pitch (a film of a drive at 2x), as
// FFmpeg's atempo filter does it: samples in, fewer samples out.

#include "LibAv.h"

#include <string>

class SoundTempo {
public:
    SoundTempo() = default;
    SoundTempo(const SoundTempo&) = delete;
    SoundTempo& operator=(const SoundTempo&) = delete;
    ~SoundTempo() { av_channel_layout_uninit(&layout_); }

    // For samples of `format` at `rate` in `layout`, `speed` times as fast (at most 2).
    bool Open(double speed, int rate, const AVChannelLayout& layout, AVSampleFormat format, std::string& error);
    // `count` samples (planes as `format` lays them) in.
    bool Push(uint8_t** samples, int count);
    // The next samples out, or null when it needs more in.
    FramePtr Pull();

private:
    GraphPtr graph_;
    AVFilterContext* source_ = nullptr;
    AVFilterContext* sink_ = nullptr;
    int rate_ = 0;
    AVChannelLayout layout_{};
    AVSampleFormat format_ = AV_SAMPLE_FMT_NONE;
    int64_t pushed_ = 0;
};
