#include "ComposedClip.h"

#include "CameraFrames.h"
#include "ClipData.h"
#include "Composition.h"
#include "ControlsOverlay.h"
#include "RouteOverlay.h"
#include "SoundTrack.h"
#include "TextOverlay.h"
#include "VideoEncoder.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Sound is written this far ahead of the pictures, so the muxer can
// interleave the two without holding much.
constexpr double kSoundLead = 0.5;

class Composer {
public:
    Composer(const ClipRequest& request, const ClipProgress& progress)
        : request_(request), progress_(progress), data_(request.pieces), shown_(ShownCameras(request)),
          main_(CameraSpans(request.pieces, shown_.front()))
    {
        for (std::size_t k = 1; k < shown_.size(); ++k)
            others_.emplace_back(CameraSpans(request.pieces, shown_[k]));
    }

    ClipResult Run()
    {
        if (Prepare() && Compose() && Finish())
            result_.written = true;
        return result_;
    }

private:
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
        if ((o.time || o.speed || o.position || o.g || o.controls) && !(text_.emplace().Build(placement_, error)))
            return false;
        if (o.route)
            route_.emplace(data_.Route(), PlaceRouteBox(placement_));
        if (o.controls)
            controls_.emplace(PlaceControlsBox(placement_));
        if (!output_.Open(request_.output, error) ||
            !encoder_.Open(placement_.clip, main_.FrameRate(), request_.quality, output_, error))
            return false;
        if (request_.sound) {
            // The sound of the main camera's recording, as the player plays it.
            sound_.emplace(CameraSpans(request_.pieces, shown_.front()));
            if (!sound_->Open(output_, error)) {
                sound_.reset();
                if (!error.empty())
                    return false;
            }
        }
        return output_.Begin(data_.StartUtc(), data_.FirstFix(), error);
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
                    Push(input, others_[*k].Take(), *o);
                } else {
                    Push(input, nullptr, 0);
                    ended[*k] = true;
                }
            } else {
                picturesEnd_ = std::max(picturesEnd_, *m + pictureSeconds);
                Push(0, main_.Take(), *m);
            }
            if (!Drain())
                return false;
        }
        Push(0, nullptr, 0);
        for (std::size_t k = 0; k < others_.size(); ++k)
            if (!ended[k])
                Push(static_cast<int>(k) + 1, nullptr, 0);
        return Drain();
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
        const double at = static_cast<double>(frame->pts) * av_q2d(kClipTimeBase);
        if (text_) {
            frame = text_->Draw(std::move(frame), data_.TextAt(at, request_.overlays), result_.error);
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
        if (!encoder_.Encode(frame.get(), output_, result_.error))
            return false;
        if (sound_ && !sound_->WriteUntil(at + kSoundLead, output_, result_.error))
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
        result_.asked = data_.Seconds();
        result_.seconds = std::min(picturesEnd_, result_.asked);
        data_.EndAt(result_.seconds);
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
    CameraFrames main_;
    std::vector<CameraFrames> others_;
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
