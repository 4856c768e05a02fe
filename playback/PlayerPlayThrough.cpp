// One recording after another: the next one prepared on a standby engine and
// taking over at the end, and the end posted when the last frame's time is up.
#include "MediaPlayer.h"

#include "FrameRenderer.h"
#include "FullScreenWindow.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

#include <mpv/client.h>

namespace {

constexpr double kLongestTakeover = 0.05;  // seconds: a cut slower than this is not a takeover to learn from

}  // namespace

void CMediaPlayer::PrepareNext(const QString& path)
{
    if (path.isEmpty() || path == standbyFile_ || path == fileName_)
        return;
    if (!standbyMpv_) {
        CreateEngine(standbyMpv_, standbyRenderer_);
        if (!standbyMpv_ || !standbyRenderer_) {
            DestroyEngine(standbyMpv_, standbyRenderer_);
            return;
        }
        ConnectEngines();
    }
    standbyRenderer_->SetSize(videoRect_.size());  // the size the playing picture has
    standbyFile_ = path;
    standby_ = {};
    const QByteArray file = path.toUtf8();
    RunCommand(standbyMpv_, {"loadfile", file.constData(), "replace"}, false);
}

bool CMediaPlayer::StandbyReady() const
{
    return !standbyFile_.isEmpty() && standby_.loaded && standby_.pictureKnown && standby_.restarted && !standby_.failed;
}

void CMediaPlayer::DropPrepared()
{
    if (standbyFile_.isEmpty())
        return;
    RunCommand(standbyMpv_, {"stop"}, false);
    standbyFile_.clear();
    standby_ = {};
}

// The standby engine stands on the next file's first frame: it becomes the
// playing one and the picture changes in one step, with no black between.
// The engine of the file that ended waits as the next standby.
bool CMediaPlayer::OpenPrepared(QWidget* videoWindow)
{
    FromEarlierKeyFrame(false);  // on the engine it was set on
    DisarmEnd();
    std::swap(mpv_, standbyMpv_);
    std::swap(renderer_, standbyRenderer_);
    renderer_->TakeFrame(frame_);
    ConnectEngines();
    if (fullScreen_ && fullScreen_->isVisible())
        fullScreen_->hide();
    fileName_ = standbyFile_;
    standbyFile_.clear();
    standby_ = {};
    timingTakeover_ = sinceEndPosted_.isValid() && sinceEndPosted_.nsecsElapsed() / 1e9 < kLongestTakeover;
    // The old file is only paused, not stopped: the next one replaces it and
    // the engine keeps its video output (stopping takes it down, and building
    // it again for every recording costs memory that is not all given back).
    // Not waited for: a file still playing out its sound would hold the new
    // picture back by the length of the audio buffer.
    RunCommand(standbyMpv_, {"set", "pause", "yes"}, false);
    ShowIn(videoWindow);
    ++endNotice_;
    StartFresh();
    opened_ = true;
    // The listener's choices stay with the player, not with the engine.
    SetFlag("mute", muted_);
    ApplyVolume();
    StandReady();
    // Anything the new engine said while it was the standby has been read.
    DrainEvents();
    SayFileChanged();
    return true;
}

void CMediaPlayer::DrainStandby()
{
    standbyDrainQueued_ = false;
    if (!standbyMpv_)
        return;
    for (;;) {
        mpv_event* event = mpv_wait_event(standbyMpv_, 0);
        switch (event->event_id) {
        case MPV_EVENT_NONE:
            return;
        // The events alone tell the progress, without a wait on the core. A
        // file without a picture never becomes ready, and opens the ordinary way.
        case MPV_EVENT_FILE_LOADED:
            standby_.loaded = true;
            break;
        case MPV_EVENT_VIDEO_RECONFIG:
            standby_.pictureKnown = standby_.loaded;
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            standby_.restarted = standby_.loaded;
            break;
        case MPV_EVENT_END_FILE:
            if (static_cast<mpv_event_end_file*>(event->data)->reason == MPV_END_FILE_REASON_ERROR)
                standby_.failed = true;
            break;
        default:
            break;
        }
    }
}

// The end of a recording is the end of its last picture. libmpv says the file
// has ended only once the audio output has played out its buffer, a fifth
// of a second later on some outputs: the picture would stand still that long
// at every cut. So the end is posted when the last frame's time is up.
void CMediaPlayer::WatchForLastFrame()
{
    if (state_ != Running || rate_ < 0 || pendingSeek_ >= 0)
        return;
    double position = 0;
    if (lastFrameFrom_ < 0 || mpv_get_property(mpv_, "time-pos", MPV_FORMAT_DOUBLE, &position) < 0 ||
        position < lastFrameFrom_)
        return;  // not the last frame
    // The clock may already stand at the end when the last picture comes:
    // each picture of the last stretch is shown for a whole frame's time,
    // counted from when it was shown.
    ArmEnd(std::max(endsAt_ - position, frameSeconds_) - sinceFrameShown_.nsecsElapsed() / 1e9 - TakeoverLead());
}

// A prepared next recording takes over in a few milliseconds; without one
// the end waits for the whole picture.
double CMediaPlayer::TakeoverLead() const
{
    return standbyFile_.isEmpty() ? 0.0 : takeoverSeconds_;
}

// The end posted when `seconds` of the recording have played from now.
void CMediaPlayer::ArmEnd(double seconds)
{
    const double speed = std::fabs(rate_) * nudge_;
    const int watch = ++endWatch_;
    endArmed_ = true;
    QTimer::singleShot(static_cast<int>(std::max(0.0, seconds) / speed * 1000), this, [this, watch] {
        if (watch != endWatch_)
            return;  // a seek or another file came between
        endArmed_ = false;
        // libmpv may have said the end already, while the last picture showed.
        if (opened_ && pendingSeek_ < 0 && (state_ == Running || eofReached_)) {
            eofReached_ = true;  // libmpv's own word, coming later, adds nothing
            NotifyEnd();
        }
    });
}

// How long it took from the end posted to the next recording's first picture
// painted, smoothed over the cuts; the next end is posted that much earlier,
// so the last picture stays for its own time and no longer.
void CMediaPlayer::LearnTakeover()
{
    timingTakeover_ = false;
    const double seconds = sinceEndPosted_.nsecsElapsed() / 1e9;
    if (seconds < kLongestTakeover)
        takeoverSeconds_ = std::min(kLongestTakeover / 2, (takeoverSeconds_ + seconds) / 2);
}

void CMediaPlayer::DisarmEnd()
{
    ++endWatch_;
    endArmed_ = false;
}
