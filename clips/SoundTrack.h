#pragma once
// The clip's sound: one camera's recorded sound, file after file, cut at the
// marks to the sample, encoded as AAC. A stretch without sound is silence,
// so the sound stays with the pictures after it. In a film of a drive the
// sound is where its moment is in the film, played as fast as the pictures
// (at most twice), a stretch left out silent for its card.

#include "CameraFrames.h"
#include "ClipOutput.h"
#include "ClipTimeline.h"
#include "SoundTempo.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class SoundTrack {
public:
    explicit SoundTrack(std::vector<CameraFrames::Span> spans, const ClipTimeline* film = nullptr)
        : spans_(std::move(spans)), film_(film)
    {
    }

    // The encoder and the clip's sound stream, in the format of the first file
    // that has sound; false (and no error) when none has.
    bool Open(ClipOutput& output, std::string& error);
    // The sound up to `seconds` into the clip (the film's seconds in a film) encoded and written.
    bool WriteUntil(double seconds, ClipOutput& output, std::string& error);
    // The rest, to `seconds`, and the encoder emptied.
    bool Finish(double seconds, ClipOutput& output, std::string& error);

private:
    bool OpenSpan(std::size_t span);
    bool DecodeSome();
    bool Take(const AVFrame* frame);
    int64_t SampleAt(double clipSeconds) const;
    std::array<uint8_t*, 8> PlanesFrom(uint8_t* const* planes, int64_t skip) const;
    void Queue(uint8_t* const* planes, int64_t skip, int64_t count);
    bool QueueFaster(uint8_t** planes, int64_t skip, int64_t count, int64_t place, int64_t end);
    int Resample(const AVFrame* frame, uint8_t**& converted);
    bool AddSilence(int64_t samples);
    bool Encode(bool flush, ClipOutput& output, std::string& error);
    bool Send(AVFrame* frame, ClipOutput& output, std::string& error);

    std::vector<CameraFrames::Span> spans_;
    const ClipTimeline* film_;
    std::optional<SoundTempo> tempo_;  // a film's: made again for each span
    bool tempoPlaced_ = false;         // the span's first sped-up sound is in its place
    std::size_t span_ = 0;
    bool spanOpen_ = false;
    InputPtr input_;
    CodecPtr decoder_;
    int stream_ = -1;
    ResamplerPtr resampler_;
    CodecPtr encoder_;
    AVStream* out_ = nullptr;
    FifoPtr fifo_;
    int64_t queued_ = 0;   // samples taken into the clip so far (encoded or waiting)
    int64_t encoded_ = 0;  // samples handed to the encoder
    bool decodedAll_ = false;
};
