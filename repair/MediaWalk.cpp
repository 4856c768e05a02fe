#include "MediaWalk.h"

#include "AacFrames.h"
#include "MediaWindow.h"
#include "SampleShapes.h"

#include "track/BinaryFile.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

namespace {

// A run of sound between two other samples is never longer than this: a
// longer one is not sound the walk can split.
constexpr std::uint64_t kLongestSoundRun = 4u << 20;
// 6144 bits a channel, eight channels.
constexpr std::uint64_t kLargestAacFrame = 6144;
// A second of AAC at 320 kbit/s, with room: the first look at a run of sound.
constexpr std::uint64_t kAacWindow = 64u << 10;
// An hour of pictures, sound and data is a few hundred thousand samples:
// more is a file made to exhaust the memory.
constexpr std::size_t kMostSamples = 1u << 22;
constexpr std::uint64_t kProgressEvery = 16u << 20;

std::optional<std::uint32_t> TrackOf(const RepairTemplate& tmpl, SampleKind kind)
{
    for (std::size_t i = 0; i < tmpl.tracks.size(); ++i) {
        if (tmpl.tracks[i].kind == kind)
            return static_cast<std::uint32_t>(i);
    }
    return std::nullopt;
}

class Walker {
public:
    Walker(BinaryFile& file, const RepairTemplate& tmpl, std::uint64_t end) : tmpl_(tmpl), media_(file, end)
    {
        for (SampleKind kind : {SampleKind::H264, SampleKind::Hevc}) {
            if ((video_ = TrackOf(tmpl, kind))) {
                const TemplateTrack& t = tmpl.tracks[*video_];
                shape_.codec = kind == SampleKind::H264 ? VideoCodec::H264 : VideoCodec::Hevc;
                shape_.nalLengthSize = t.nalLengthSize;
                // A busier scene than the template's makes larger pictures, never this much larger.
                shape_.largestNal = static_cast<std::uint32_t>(
                    std::min<std::uint64_t>(std::uint64_t(t.largestSample) * 4 + (256u << 10), 64u << 20));
                shape_.slicesPerPicture = t.slicesPerPicture;
                shape_.parameterSets = t.parameterSets;
                break;
            }
        }
        if ((aac_ = TrackOf(tmpl, SampleKind::Aac)))
            frames_ = std::make_unique<AacFrames>(tmpl.tracks[*aac_].audioConfig);
        pcm_ = TrackOf(tmpl, SampleKind::Pcm);
        gpmf_ = TrackOf(tmpl, SampleKind::Gpmf);
        text_ = TrackOf(tmpl, SampleKind::Text);
        camm_ = TrackOf(tmpl, SampleKind::Camm);
        for (std::size_t i = 0; i < tmpl.tracks.size(); ++i) {
            if (tmpl.tracks[i].kind == SampleKind::Fixed)
                fixed_.push_back(static_cast<std::uint32_t>(i));
            if (tmpl.tracks[i].follows)
                followers_.push_back(static_cast<std::uint32_t>(i));
        }
        keptOf_.assign(tmpl.tracks.size(), 0);
    }

    MediaWalk Walk(std::uint64_t begin, const RepairProgress& progress, MediaSink* sink)
    {
        walk_.keptEnd = begin;
        media_.HandTo(sink, begin);
        std::uint64_t at = begin, told = begin;
        // Often enough for a short recording's bar to move, and its Cancel to be heard.
        const std::uint64_t progressEvery = std::clamp<std::uint64_t>((media_.End() - begin) / 64, 1, kProgressEvery);
        while (at < media_.End() && walk_.stop.empty() && !media_.Refused()) {
            if (walk_.samples.size() >= kMostSamples) {
                walk_.stop = "more samples than a recording holds";
                break;
            }
            if (progress && at - told >= progressEvery) {
                told = at;
                if (!progress(double(at - begin) / double(media_.End() - begin))) {
                    walk_.cancelled = true;
                    break;
                }
            }
            at = Step(at);
        }
        walk_.sinkRefused = !walk_.cancelled && !media_.HandOver(walk_.keptEnd);
        return std::move(walk_);
    }

private:
    // Recognises what begins at `at` and returns where the walk goes on.
    std::uint64_t Step(std::uint64_t at)
    {
        if (auto next = DataSample(at))
            return *next;
        // A packet's header can read as a NAL unit's length: a whole picture
        // is the stronger proof, and a packet whole where a picture would
        // run past the end is a packet.
        const Found packet = camm_ ? CammPacketAt(media_, at) : Found{};
        if (video_) {
            const Found picture = PictureAt(media_, at, shape_);
            if (picture.kind == Found::Whole) {
                NotePictureOrder(picture);
                return Keep(at, picture.end, *video_, picture.key);
            }
            if (picture.kind == Found::Cut && packet.kind != Found::Whole)
                return Stop("a picture cut off in the middle");
        }
        if (packet.kind == Found::Whole)
            return Keep(at, packet.end, *camm_, true);
        if (packet.kind == Found::Cut)
            return Stop("a data sample cut off in the middle");
        return Sound(at);
    }

    std::optional<std::uint64_t> DataSample(std::uint64_t at)
    {
        const Found block = FreeGpsBlockAt(media_, at);
        if (block.kind == Found::Whole) {
            walk_.freeGpsBlocks.push_back({at, static_cast<std::uint32_t>(block.end - at)});
            walk_.keptEnd = block.end;
            return block.end;
        }
        std::optional<std::uint32_t> track;
        Found found;
        if (const auto fixed = FixedSample(at, found))
            track = fixed;
        else if (gpmf_ && (found = GpmfPayloadAt(media_, at, tmpl_.tracks[*gpmf_].gpmfDevices)).kind != Found::No)
            track = gpmf_;
        else if (text_ && (found = TextSampleAt(media_, at)).kind != Found::No)
            track = text_;
        if (block.kind == Found::Cut || found.kind == Found::Cut)
            return Stop("a data sample cut off in the middle");
        if (!track)
            return std::nullopt;
        return Keep(at, found.end, *track, true);
    }

    // The Fixed track whose sample begins at `at`, with what was found.
    std::optional<std::uint32_t> FixedSample(std::uint64_t at, Found& found)
    {
        for (std::uint32_t track : fixed_) {
            const TemplateTrack& t = tmpl_.tracks[track];
            if ((found = FixedSampleAt(media_, at, t.fixedMask, t.fixedBits)).kind != Found::No)
                return track;
        }
        return std::nullopt;
    }

    bool OtherSampleBeginsAt(std::uint64_t at)
    {
        if (video_ && PictureBeginsAt(media_, at, shape_))
            return true;
        if (Found fixed; FixedSample(at, fixed))
            return true;
        if (camm_ && CammPacketAt(media_, at).kind != Found::No)
            return true;
        return FreeGpsBlockAt(media_, at).kind != Found::No || (gpmf_ && GpmfPayloadAt(media_, at).kind != Found::No) ||
               (text_ && TextSampleAt(media_, at, &textStretch_).kind != Found::No);
    }

    // Sound runs until a picture or data sample begins.
    std::uint64_t Sound(std::uint64_t at)
    {
        // PCM has nothing to check it by but the camera's chunk size: a
        // chunk of it followed by something known is taken whole.
        if (pcm_) {
            for (std::uint32_t chunk : tmpl_.tracks[*pcm_].pcmChunkBytes) {
                const std::uint64_t chunkEnd = at + chunk;
                if (chunkEnd <= media_.End() && (chunkEnd == media_.End() || OtherSampleBeginsAt(chunkEnd)))
                    return KeepPcm(at, chunkEnd);
            }
        }
        const std::uint64_t limit = std::min(media_.End(), at + std::min<std::uint64_t>(kLongestSoundRun, media_.Capacity()));
        std::uint64_t runEnd = at + 1;
        while (runEnd < limit && !OtherSampleBeginsAt(runEnd))
            ++runEnd;
        const std::uint8_t* run = media_.At(at, static_cast<std::size_t>(runEnd - at));
        std::uint64_t kept = at;
        if (run && aac_ && frames_->IsOpen()) {
            const std::vector<std::uint32_t> sizes = frames_->Split(run, static_cast<std::size_t>(runEnd - at));
            // Frames that do not end where the other bytes begin: those
            // bytes lie inside a frame, and only look like a picture's start.
            if (std::accumulate(sizes.begin(), sizes.end(), std::uint64_t(0)) != runEnd - at) {
                if (auto end = AacRunFrom(at, limit))
                    return *end;
            }
            kept = KeepAac(at, sizes);
        } else if (run && pcm_) {
            kept = KeepPcm(at, runEnd);
        }
        if (kept == at && runEnd == limit && runEnd == media_.End())
            return Stop("sound cut off in the middle, or bytes of no kind known");
        return runEnd;  // what the sound did not take is left out
    }

    // AAC frames one after another from `at`, as the decoder finds them, up
    // to the first frame's end where a picture or data sample begins (or the
    // data ends): only where a frame ends, never inside one, whose bytes may
    // pass for a picture's beginning. nullopt when no frame ends so.
    std::optional<std::uint64_t> AacRunFrom(std::uint64_t at, std::uint64_t limit)
    {
        if (!aac_ || !frames_->IsOpen())
            return std::nullopt;
        // A run is a few frames: a small window first, the longest only when
        // its frames fill that one (each look copies the window for the decoder).
        for (std::uint64_t window : {kAacWindow, kLongestSoundRun}) {
            if (auto end = AacRunWithin(at, std::min(limit, at + window)))
                return end;
            if (at + window >= limit || !framesFilledWindow_)
                break;
        }
        return std::nullopt;
    }

    std::optional<std::uint64_t> AacRunWithin(std::uint64_t at, std::uint64_t limit)
    {
        framesFilledWindow_ = false;
        std::size_t got = 0;
        const std::uint8_t* bytes = media_.Upto(at, static_cast<std::size_t>(limit - at), got);
        if (!bytes)
            return std::nullopt;
        std::vector<std::uint32_t> sizes = frames_->Split(bytes, got);
        std::uint64_t end = at;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            end += sizes[i];
            if (end == media_.End() || OtherSampleBeginsAt(end) || FollowedBySample(*aac_, keptOf_[*aac_] + i)) {
                sizes.resize(i + 1);
                return KeepAac(at, sizes);
            }
        }
        framesFilledWindow_ = end + kLargestAacFrame >= at + got;
        // The decoder cannot say where the frame before other bytes ends: it
        // ends where something else begins and the decoder takes exactly the
        // bytes up to there as one frame.
        const std::uint64_t last = std::min<std::uint64_t>(at + got, end + kLargestAacFrame);
        // (Before a one-sample track's sample, which nothing tells apart, every end is tried.)
        const bool followed = FollowedBySample(*aac_, keptOf_[*aac_] + sizes.size());
        for (std::uint64_t next = end + 1; next <= last; ++next) {
            if (next != media_.End() && !followed && !OtherSampleBeginsAt(next))
                continue;
            const auto one = frames_->Split(bytes + (end - at), static_cast<std::size_t>(next - end));
            if (one.size() == 1 && one[0] == next - end) {
                sizes.push_back(one[0]);
                return KeepAac(at, sizes);
            }
        }
        return std::nullopt;
    }

    std::uint64_t KeepAac(std::uint64_t at, const std::vector<std::uint32_t>& sizes)
    {
        for (std::uint32_t size : sizes)
            at = Keep(at, at + size, *aac_, true);
        return at;
    }

    std::uint64_t KeepPcm(std::uint64_t at, std::uint64_t runEnd)
    {
        const std::uint32_t frame = tmpl_.tracks[*pcm_].pcmFrameBytes;
        if (frame == 0)
            return at;
        // The run's whole PCM frames, each a sample of the track.
        const std::uint64_t frames = (runEnd - at) / frame;
        if (frames == 0)
            return at;
        Keep(at, at + frames * frame, *pcm_, true);
        walk_.samples.back().count = static_cast<std::uint32_t>(frames);
        return at + frames * frame;
    }

    // What the showing order needs of the picture: its first slice's header.
    void NotePictureOrder(const Found& picture)
    {
        const TemplateTrack& t = tmpl_.tracks[*video_];
        if (t.PocLsbBits() == 0 || !t.hasCompositionTimes)
            return;
        std::size_t got = 0;
        const std::uint64_t nal = picture.firstSlice + std::uint64_t(t.nalLengthSize);
        const std::uint8_t* bytes = media_.Upto(nal, static_cast<std::size_t>(std::min<std::uint64_t>(64, picture.end - nal)), got);
        std::optional<SliceStart> start;
        if (bytes)
            start = t.kind == SampleKind::Hevc ? ReadSliceStart(t.hevc, bytes, got) : ReadSliceStart(t.h264, bytes, got);
        walk_.pictureStarts.push_back(start.value_or(SliceStart{}));
    }

    std::uint64_t Keep(std::uint64_t at, std::uint64_t end, std::uint32_t track, bool key)
    {
        walk_.samples.push_back({at, static_cast<std::uint32_t>(end - at), track, key});
        walk_.keptEnd = end;
        return KeepFollower(track, end);
    }

    // The one-sample track (a time code) whose sample the camera writes
    // right after sample `ordinal` (from 0) of `track`, if any.
    std::optional<std::uint32_t> FollowerAfter(std::uint32_t track, std::size_t ordinal) const
    {
        for (std::uint32_t follower : followers_) {
            const TemplateTrack::Follows& follows = *tmpl_.tracks[follower].follows;
            if (follows.track == track && follows.sample == ordinal)
                return follower;
        }
        return std::nullopt;
    }

    bool FollowedBySample(std::uint32_t track, std::size_t ordinal) const
    {
        return FollowerAfter(track, ordinal).has_value();
    }

    // That sample kept after this one, where the reference has it.
    std::uint64_t KeepFollower(std::uint32_t track, std::uint64_t end)
    {
        const auto follower = FollowerAfter(track, keptOf_[track]++);
        if (!follower)
            return end;
        const std::uint32_t size = tmpl_.tracks[*follower].follows->size;
        if (end + size > media_.End())
            return end;
        walk_.samples.push_back({end, size, *follower, true});
        walk_.keptEnd = end + size;
        return end + size;
    }

    std::uint64_t Stop(const char* why)
    {
        walk_.stop = why;
        return media_.End();
    }

    const RepairTemplate& tmpl_;
    MediaWindow media_;
    MediaWalk walk_;
    VideoShape shape_;
    std::optional<std::uint32_t> video_, aac_, pcm_, gpmf_, text_, camm_;
    std::vector<std::uint32_t> fixed_;
    std::unique_ptr<AacFrames> frames_;
    TextStretch textStretch_;
    bool framesFilledWindow_ = false;  // the last look's frames ran to its window's end
    std::vector<std::uint32_t> followers_;  // tracks of one sample found after another's
    std::vector<std::uint32_t> keptOf_;     // samples kept of each track
};

}  // namespace

MediaWalk WalkMedia(BinaryFile& file, const RepairTemplate& tmpl, std::uint64_t begin, std::uint64_t end,
                    const RepairProgress& progress, MediaSink* sink)
{
    return Walker(file, tmpl, end).Walk(begin, progress, sink);
}
