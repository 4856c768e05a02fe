// Opening and closing a recording, its state, rate and volume, and the end of
// the stream said. The engines, the picture, seeking, the
// play-through from one recording to the next and the captured frame have
// files of their own.
#include "MediaPlayer.h"

#include "FullScreenWindow.h"
#include "PlayerLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <cmath>

#include <mpv/client.h>

Q_LOGGING_CATEGORY(lcPlayer, "dualdash.player", QtInfoMsg)

namespace {

// A file whose first picture has not come in this time never shows one
// (damaged, cut short): the window is not held longer than this.
constexpr int kOpenTimeoutMs = 2000;

}  // namespace

CMediaPlayer::CMediaPlayer() = default;

CMediaPlayer::~CMediaPlayer()
{
    CloseClip();
    DestroyEngine(standbyMpv_, standbyRenderer_);
    DestroyEngine(mpv_, renderer_);
}

bool CMediaPlayer::OpenFile(const QString& path, QWidget* videoWindow)
{
    if (path.isEmpty())
        return false;
    if (path == standbyFile_ && StandbyReady())
        return OpenPrepared(videoWindow);
    DropPrepared();
    if (opened_)
        Command({"stop"});
    opened_ = false;
    ++endNotice_;
    frame_.image = QImage();
    videoSize_ = QSize();
    ShowIn(videoWindow);
    fileName_ = path;
    SetState(Stopped);
    EnsureHandle();
    if (!mpv_ || !renderer_) {
        qCDebug(lcPlayer, "no libmpv engine for %s", qUtf8Printable(path));
        SayFileChanged();
        return false;
    }
    StartFresh();
    SetFlag("pause", true);
    const QByteArray file = path.toUtf8();
    Command({"loadfile", file.constData(), "replace"});
    if (!WaitForOpen()) {
        qCDebug(lcPlayer, "%s does not open as a recording", qUtf8Printable(path));
        SayFileChanged();
        return false;
    }
    opened_ = true;
    StandReady();
    SayFileChanged();
    return true;
}

void CMediaPlayer::SetState(PlayState state)
{
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged(state);
}

void CMediaPlayer::SetRateValue(double rate)
{
    if (rate == rate_)
        return;
    rate_ = rate;
    emit rateChanged(rate);
}

// Said once the file is open, when its length can be asked for.
void CMediaPlayer::SayFileChanged()
{
    if (fileName_ == fileSaid_)
        return;
    fileSaid_ = fileName_;
    emit fileChanged(fileName_);
}

// A new file plays forward at 1x, with no seek or end under way.
void CMediaPlayer::StartFresh()
{
    SetRateValue(1.0);
    nudge_ = 1.0;
    seeksAsked_ = 0;
    mpv_set_property_string(mpv_, "speed", "1");
    mpv_set_property_string(mpv_, "play-direction", "forward");
    FromEarlierKeyFrame(false);
    eofReached_ = false;
    pendingSeek_ = -1;
    DisarmEnd();
}

// The open file's picture placed in the window, paused on its first frame.
void CMediaPlayer::StandReady()
{
    std::int64_t width = 0, height = 0;
    mpv_get_property(mpv_, "dwidth", MPV_FORMAT_INT64, &width);
    mpv_get_property(mpv_, "dheight", MPV_FORMAT_INT64, &height);
    videoSize_ = QSize(static_cast<int>(width), static_cast<int>(height));
    // Where the last frame begins (within a frame and a half of the end),
    // read once here rather than on every frame.
    double fps = 0;
    endsAt_ = GetDuration();
    frameSeconds_ = mpv_get_property(mpv_, "container-fps", MPV_FORMAT_DOUBLE, &fps) >= 0 && fps > 0 ? 1 / fps : 0;
    lastFrameFrom_ = frameSeconds_ > 0 && endsAt_ > 0 ? endsAt_ - 1.5 * frameSeconds_ : -1;
    PlaceVideo();
    SetState(Paused);
    if (videoWindow_)
        videoWindow_->setFocus();
}

// Waits for the file to load and to stand ready on its first frame (its
// picture decoded, when it has one); false when it is not media or time runs out.
bool CMediaPlayer::WaitForOpen()
{
    QDeadlineTimer deadline(kOpenTimeoutMs);
    bool loaded = false, pictureKnown = false, ready = false;
    while (!deadline.hasExpired()) {
        mpv_event* event = mpv_wait_event(mpv_, 0.01);
        switch (event->event_id) {
        case MPV_EVENT_FILE_LOADED:
            loaded = true;
            pictureKnown = !HasTrack("video");
            break;
        case MPV_EVENT_VIDEO_RECONFIG:
            pictureKnown = pictureKnown || loaded;
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            ready = loaded;
            break;
        case MPV_EVENT_END_FILE:
            // An error, or the end before the first frame stood ready.
            if (static_cast<mpv_event_end_file*>(event->data)->reason == MPV_END_FILE_REASON_ERROR || (loaded && !ready))
                return false;
            break;
        default:
            break;
        }
        if (loaded && pictureKnown && ready)
            return true;
    }
    return false;
}

// Said from the event loop: whoever listens may open the next file, which
// it must not do from inside the engine's event handling that found the end.
void CMediaPlayer::NotifyEnd()
{
    sinceEndPosted_.start();
    const int notice = endNotice_;
    QMetaObject::invokeMethod(
        this,
        [this, notice] {
            if (notice == endNotice_)
                emit ended();
        },
        Qt::QueuedConnection);
}

void CMediaPlayer::RewindAfterEnd()
{
    if (!opened_)
        return;
    SeekExact(0);
    SetFlag("pause", true);
    SetState(Stopped);
}

void CMediaPlayer::TogglePlayPause()
{
    if (!opened_)
        return;
    if (state_ == Paused || state_ == Stopped) {
        SetFlag("pause", false);
        SetState(Running);
    } else {
        SetFlag("pause", true);
        SetState(Paused);
    }
}

void CMediaPlayer::Pause()
{
    if (!opened_)
        return;
    SetFlag("pause", true);
    SetState(Paused);
}

void CMediaPlayer::SetMuted(bool muted)
{
    muted_ = muted;
    if (mpv_)
        SetFlag("mute", muted);
}

void CMediaPlayer::StopClip()
{
    if (!opened_ || (state_ != Paused && state_ != Running))
        return;
    SetFlag("pause", true);
    SetState(Stopped);
    SeekExact(0);
}

void CMediaPlayer::CloseClip()
{
    DisarmEnd();
    if (opened_)
        Command({"stop"});
    opened_ = false;
    if (fullScreen_)
        fullScreen_->hide();
    fileName_.clear();
    SetState(Closed);
    ++endNotice_;
    SayFileChanged();
    frame_.image = QImage();
    videoSize_ = QSize();
    if (videoWindow_)
        videoWindow_->update();
}

double CMediaPlayer::GetPosition() const
{
    if (!opened_)
        return 0.0;
    if (pendingSeek_ >= 0)
        return pendingSeek_;
    double seconds = 0.0;
    if (mpv_get_property(mpv_, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0)
        return 0.0;
    return seconds;
}

double CMediaPlayer::GetDuration() const
{
    double seconds = 0.0;
    if (!opened_ || mpv_get_property(mpv_, "duration", MPV_FORMAT_DOUBLE, &seconds) < 0)
        return 0.0;
    return seconds;
}

void CMediaPlayer::NudgeSpeed(double factor)
{
    if (!opened_ || std::fabs(factor - nudge_) < 0.002)
        return;
    nudge_ = factor;
    double speed = std::fabs(rate_) * nudge_;
    mpv_set_property(mpv_, "speed", MPV_FORMAT_DOUBLE, &speed);
}

void CMediaPlayer::SetRate(int index)
{
    const int forward = static_cast<int>(kForwardRates.size());
    const double rate = index >= 0 && index < 2 * forward ? (index < forward ? 1 : -1) * kForwardRates[index % forward] : 1.0;
    if (!opened_)
        return;
    mpv_set_property_string(mpv_, "play-direction", rate < 0 ? "backward" : "forward");
    nudge_ = 1.0;
    double speed = std::fabs(rate);
    mpv_set_property(mpv_, "speed", MPV_FORMAT_DOUBLE, &speed);
    SetRateValue(rate);
}

int CMediaPlayer::GetVolumeLevel() const
{
    if (!HasTrack("audio"))
        return 0;
    return VolumeLevelFromHundredths(volumeHundredths_);
}

void CMediaPlayer::SetVolumeLevel(int level)
{
    if (!opened_)
        return;
    volumeHundredths_ = level * 300 - 3000;
    ApplyVolume();
}

void CMediaPlayer::ApplyVolume()
{
    // libmpv's volume is a cubic gain: decibels = 60 log10(volume / 100).
    double volume = std::min(100.0, 100.0 * std::pow(10.0, volumeHundredths_ / 100.0 / 60.0));
    mpv_set_property(mpv_, "volume", MPV_FORMAT_DOUBLE, &volume);
}
