#include "ComposedClip.h"

#include "CameraFrames.h"
#include "ClipTimeline.h"
#include "ClipData.h"
#include "Composition.h"
#include "ControlsOverlay.h"
#include "RouteOverlay.h"
#include "SoundTrack.h"
#include "TextOverlay.h"
#include "VideoEncoder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

// Sound is written this far ahead of the pictures, so the muxer can
// interleave the two without holding much.
constexpr double kSoundLead = 0.5;

class Composer {
public:
    Composer(const ClipRequest& request, const ClipProgress& progress)
        : request_(request), progress_(progress), data_(request.pieces), shown_(ShownCameras(request)),
          timeline_(data_.Seconds(), request.speed,
                    request.skipStops ? data_.Standstills() : std::vector<std::pair<double, double>>{}),
          leftOut_(LeftOut()), main_(Spans(shown_.front()))
    {
        for (std::size_t k = 1; k < shown_.size(); ++k)
            others_.emplace_back(Spans(shown_[k]));
    }

    ClipResult Run()
    {
        if (Prepare() && Compose() && Finish())
            result_.written = true;
        return result_;
    }

private:
    // The stretches no camera decodes: the parked ones (each card is drawn on
    // its own), unless the whole clip is parked.
    std::vector<std::pair<double, double>> LeftOut() const
    {
        const std::vector<std::pair<double, double>> parked = timeline_.Parked();
        return SpansWithout(CameraSpans(request_.pieces, shown_.front()), parked).empty() ? decltype(parked){} : parked;
    }

    std::vector<CameraFrames::Span> Spans(CameraPlace place) const
    {
        const std::vector<CameraFrames::Span> spans = CameraSpans(request_.pieces, place);
        return leftOut_.empty() ? spans : SpansWithout(spans, leftOut_);
    }

    bool Fail(const std::string& error)
    {
        if (result_.error.empty())
            result_.error = error;
        return false;
    }

    bool Prepare()
    {
        if (!main_.NextTime())
            return Fail(main_.Error().empty() ? "no pictures between the marks" : main_.Error());
        // A camera that recorded nothing here is left out.
        places_ = {shown_.front()};
        std::vector<CameraFrames> recorded;
        for (std::size_t k = 0; k < others_.size(); ++k) {
            if (others_[k].NextTime()) {
                recorded.push_back(std::move(others_[k]));
                places_.push_back(shown_[k + 1]);
            }
        }
        others_ = std::move(recorded);
        std::vector<SourcePictures> cameras{{{main_.Width(), main_.Height()}, main_.Format()}};
        std::vector<PictureSize> otherSizes;
        for (const CameraFrames& other : others_) {
            cameras.push_back({{other.Width(), other.Height()}, other.Format()});
            otherSizes.push_back(cameras.back().size);
        }
        placement_ = PlacePictures(cameras.front().size, otherSizes, request_.layout, request_.height, places_);
        std::string& error = result_.error;
        if (!composition_.Build(placement_, cameras, error))
            return false;
        const ClipOverlays& o = request_.overlays;
        const bool cards = !timeline_.AsRecorded();  // a parked stretch's card is text
        if ((o.time || o.speed || o.position || o.g || o.controls || cards) && !(text_.emplace().Build(placement_, error)))
            return false;
        if (o.route)
            route_.emplace(data_.Route(), PlaceRouteBox(placement_));
        if (o.controls)
            controls_.emplace(PlaceControlsBox(placement_));
        if (!output_.Open(request_.output, error) ||
            !encoder_.Open(placement_.clip, main_.FrameRate(), request_.quality, output_, error))
            return false;
        if (request_.sound && timeline_.Speed() <= ClipRequest::kFastestWithSound) {
            // The sound of the main camera's recording, as the player plays it.
            sound_.emplace(Spans(shown_.front()), timeline_.AsRecorded() ? nullptr : &timeline_);
            if (!sound_->Open(output_, error)) {
                sound_.reset();
                if (!error.empty())
                    return false;
            }
        }
        AddChapters();
        return output_.Begin(data_.StartUtc(), data_.FirstFix(), error);
    }

    // A film of a drive's recordings: a chapter each, so a player can jump between them.
    void AddChapters()
    {
        const std::vector<std::pair<double, std::string>> starts = data_.RecordingStarts();
        if (timeline_.AsRecorded() || starts.size() < 2)
            return;
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const double end = k + 1 < starts.size() ? starts[k + 1].first : data_.Seconds();
            output_.AddChapter(timeline_.FilmAt(starts[k].first), timeline_.FilmAt(end), starts[k].second);
        }
    }

    // Feeds the cameras' pictures in time order, so the overlays never wait
    // long for another camera, and encodes what comes out. The clip follows
    // the main camera: its last picture ends the clip.
    bool Compose()
    {
        std::vector<bool> ended(others_.size(), false);
        const double pictureSeconds = 1 / av_q2d(main_.FrameRate());
        for (std::optional<double> m = main_.NextTime(); m; m = main_.NextTime()) {
            if (const std::optional<std::size_t> k = EarliestOther(ended, *m)) {
                const int input = static_cast<int>(*k) + 1;
                if (const std::optional<double> o = others_[*k].NextTime()) {
                    FramePtr frame = others_[*k].Take();
                    if (const std::optional<double> film = FilmPicture(input, *o))
                        Push(input, std::move(frame), *film);
                } else {
                    Push(input, nullptr, 0);
                    ended[*k] = true;
                }
            } else {
                picturesEnd_ = std::max(picturesEnd_, *m + pictureSeconds);
                FramePtr frame = main_.Take();
                if (const std::optional<double> film = FilmPicture(0, *m)) {
                    if (!timeline_.AsRecorded())
                        clipSecondsOf_[std::llround(*film * kClipTimeBase.den / kClipTimeBase.num)] = *m;
                    Push(0, std::move(frame), *film);
                }
            }
            if (!Drain())
                return false;
        }
        Push(0, nullptr, 0);
        for (std::size_t k = 0; k < others_.size(); ++k)
            if (!ended[k])
                Push(static_cast<int>(k) + 1, nullptr, 0);
        // The cards of stretches the main camera's pictures reached.
        return Drain() && CardsBefore(timeline_.FilmAt(picturesEnd_) + 0.5 / av_q2d(main_.FrameRate()));
    }

    // Where camera `input`'s picture at `clipSeconds` goes in the film, on
    // the main camera's grid of pictures; nothing when a picture of that
    // camera already stands there (the film is faster: pictures are dropped).
    std::optional<double> FilmPicture(int input, double clipSeconds)
    {
        if (timeline_.AsRecorded())
            return clipSeconds;
        const double rate = av_q2d(main_.FrameRate());
        const long long index = std::llround(std::floor(timeline_.FilmAt(clipSeconds) * rate + 1e-6));
        long long& last = lastFilmPicture_.try_emplace(input, -1).first->second;
        if (index <= last)
            return std::nullopt;
        last = index;
        return index / rate;
    }

    // The other camera whose next picture (or end) comes first, at or before
    // the main camera's next one at `main`; nothing when the main one's is first.
    std::optional<std::size_t> EarliestOther(const std::vector<bool>& ended, double main)
    {
        std::optional<std::size_t> earliest;
        double earliestTime = main;
        for (std::size_t k = 0; k < others_.size(); ++k) {
            if (ended[k])
                continue;
            const std::optional<double> o = others_[k].NextTime();
            if (!o)
                return k;  // its end is said at once
            if (*o <= earliestTime) {
                earliest = k;
                earliestTime = *o;
            }
        }
        return earliest;
    }

    // A camera's picture at its time in the clip, or its end (null).
    void Push(int input, FramePtr frame, double clipSeconds)
    {
        if (frame)
            frame->pts = std::llround(clipSeconds * kClipTimeBase.den / kClipTimeBase.num);
        composition_.Push(input, frame.get(), result_.error);
    }

    bool Drain()
    {
        while (FramePtr frame = composition_.Pull(result_.error)) {
            if (!Finish(std::move(frame)))
                return false;
        }
        return result_.error.empty();
    }

    bool Finish(FramePtr frame)
    {
        const double at = ClipSecondsOf(frame->pts);
        if (!CardsBefore(static_cast<double>(frame->pts) * av_q2d(kClipTimeBase)))
            return false;
        if (timeline_.StretchAt(at).parked)
            return true;  // a whole clip parked: its card stands for it
        const ClipOverlays& o = request_.overlays;
        if (text_ && (o.time || o.speed || o.position || o.g || o.controls)) {
            frame = text_->Draw(std::move(frame), data_.TextAt(at, o), result_.error);
            if (!frame)
                return false;
        }
        if (route_ && !route_->Empty()) {
            if (av_frame_make_writable(frame.get()) < 0)
                return Fail("out of memory");
            route_->Draw(frame.get(), at);
        }
        if (const VehicleControls controls = controls_ ? data_.ControlsAt(at) : VehicleControls{}; controls.known) {
            if (av_frame_make_writable(frame.get()) < 0)
                return Fail("out of memory");
            controls_->Draw(frame.get(), controls);
        }
        return Encode(std::move(frame), at);
    }

    // The cards of the parked stretches that begin in the film before `film` seconds.
    bool CardsBefore(double film)
    {
        const std::vector<ClipTimeline::Stretch>& stretches = timeline_.Stretches();
        for (; nextStretch_ < stretches.size() && stretches[nextStretch_].filmFrom < film; ++nextStretch_)
            if (stretches[nextStretch_].parked && !Card(stretches[nextStretch_]))
                return false;
        return true;
    }

    // A second of the film's pictures for a stretch left out, at the main camera's rate.
    bool Card(const ClipTimeline::Stretch& stretch)
    {
        const double rate = av_q2d(main_.FrameRate());
        const int pictures = std::max(1, static_cast<int>(std::lround(ClipTimeline::kCardSeconds * rate)));
        for (int k = 0; k < pictures; ++k) {
            FramePtr frame = NewFrame();
            frame->format = AV_PIX_FMT_YUV420P;
            frame->width = placement_.clip.width;
            frame->height = placement_.clip.height;
            if (av_frame_get_buffer(frame.get(), 0) < 0)
                return Fail("out of memory");
            frame->pts = std::llround((stretch.filmFrom + k / rate) * kClipTimeBase.den / kClipTimeBase.num);
            if (!FinishCard(std::move(frame), stretch))
                return false;
        }
        picturesEnd_ = std::max(picturesEnd_, stretch.to);
        return true;
    }

    // The film's picture for a stretch left out: black, with how long the car stood.
    bool FinishCard(FramePtr frame, const ClipTimeline::Stretch& stretch)
    {
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? frame->height : (frame->height + 1) / 2;
            for (int y = 0; y < rows; ++y)
                std::fill_n(frame->data[plane] + y * frame->linesize[plane], frame->linesize[plane], plane == 0 ? 16 : 128);
        }
        frame = text_->Draw(std::move(frame), ParkedText(stretch.to - stretch.from), result_.error);
        return frame && Encode(std::move(frame), stretch.from);
    }

    // The clip's moment of a composed picture: its own where the film is as recorded.
    double ClipSecondsOf(int64_t pts)
    {
        const auto found = clipSecondsOf_.find(pts);
        if (found == clipSecondsOf_.end())
            return static_cast<double>(pts) * av_q2d(kClipTimeBase);
        const double at = found->second;
        clipSecondsOf_.erase(clipSecondsOf_.begin(), std::next(found));  // the pictures come out in order
        return at;
    }

    bool Encode(FramePtr frame, double at)
    {
        if (!encoder_.Encode(frame.get(), output_, result_.error))
            return false;
        if (sound_ && !sound_->WriteUntil(timeline_.FilmAt(at) + kSoundLead, output_, result_.error))
            return false;
        if (progress_ && !progress_(std::min(1.0, at / std::max(data_.Seconds(), 1e-3)))) {
            result_.cancelled = true;
            return false;
        }
        return true;
    }

    bool Finish()
    {
        std::string& error = result_.error;
        // The clip is as long as its pictures: a recording cut short ends it
        // before the end mark, and so do its sound and its GPX.
        const double end = std::min(picturesEnd_, data_.Seconds());
        result_.asked = timeline_.FilmAt(data_.Seconds());
        result_.seconds = timeline_.FilmAt(end);
        data_.EndAt(end);
        if (!encoder_.Encode(nullptr, output_, error) ||
            (sound_ && !sound_->Finish(result_.seconds, output_, error)) || !output_.Finish(request_.replace, error))
            return false;
        result_.startUtc = data_.StartUtc();
        std::string gpxError;
        result_.gpx = data_.WriteGpx(request_.output, request_.replace, gpxError);
        if (!gpxError.empty())
            result_.error = "the clip is written, its GPX not: " + gpxError;
        return true;
    }

    const ClipRequest& request_;
    const ClipProgress& progress_;
    ClipResult result_;
    ClipData data_;
    std::vector<CameraPlace> shown_;  // the main camera's place first
    std::vector<CameraPlace> places_;  // of the cameras composed: the main one's, then each other's
    ClipTimeline timeline_;
    std::vector<std::pair<double, double>> leftOut_;  // the clip's stretches never decoded
    std::size_t nextStretch_ = 0;  // the first stretch whose card may still be due
    CameraFrames main_;
    std::vector<CameraFrames> others_;
    std::map<int, long long> lastFilmPicture_;      // each camera's last picture's place on the film's grid
    std::map<int64_t, double> clipSecondsOf_;       // a film picture's pts: the clip's moment it shows
    double picturesEnd_ = 0;  // the end of the main camera's last picture in the clip
    Placement placement_;
    Composition composition_;
    std::optional<TextOverlay> text_;
    std::optional<RouteOverlay> route_;
    std::optional<ControlsOverlay> controls_;
    std::optional<SoundTrack> sound_;
    ClipOutput output_;
    VideoEncoder encoder_;
};

}  // namespace

ClipResult ComposeClip(const ClipRequest& request, const ClipProgress& progress)
{
    return Composer(request, progress).Run();
}
