// The player's exact seeks: the seek pending until it lands, the seek made
// again from an earlier key frame, and stepping frame by frame.
#include "MediaPlayer.h"

#include <QByteArray>

#include <mpv/client.h>

void CMediaPlayer::StepFrame(bool forward)
{
    if (!opened_)
        return;
    pendingSeek_ = -1;
    Command({forward ? "frame-step" : "frame-back-step"});
    SetState(Paused);
}

double CMediaPlayer::EngineLandedAt() const
{
    int seeking = 1;
    double seconds = -1;
    if (!opened_ || mpv_get_property(mpv_, "seeking", MPV_FORMAT_FLAG, &seeking) < 0 || seeking ||
        mpv_get_property(mpv_, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0)
        return -1;
    return seconds;
}

void CMediaPlayer::SeekExact(double seconds)
{
    if (!mpv_)
        return;
    ++seeksAsked_;
    pendingSeek_ = seconds < 0 ? 0 : seconds;
    DisarmEnd();
    FromEarlierKeyFrame(false);
    SendSeek();
}

// Sent without waiting; the reply says libmpv has taken it.
void CMediaPlayer::SendSeek()
{
    const QByteArray target = QByteArray::number(pendingSeek_, 'f', 6);
    const char* args[] = {"seek", target.constData(), "absolute+exact", nullptr};
    seekTaken_ = false;
    mpv_command_async(mpv_, ++seekReply_, args);
}

// A picture shown just before a key frame but stored after it (a leading
// picture of an open group, common in HEVC) cannot be decoded from that key
// frame, and libmpv's demuxer goes to it: the seek lands a frame or more
// late. Seen on landing, the seek is made once more from the key frame
// before, which libmpv reaches by seeking the demuxer a little earlier.
void CMediaPlayer::SeekLanded()
{
    double at = 0;
    if (!fromEarlierKeyFrame_ && pendingSeek_ >= 0 && frameSeconds_ > 0 &&
        mpv_get_property(mpv_, "time-pos", MPV_FORMAT_DOUBLE, &at) >= 0 && at > pendingSeek_ + frameSeconds_ / 2) {
        FromEarlierKeyFrame(true);
        SendSeek();
        return;
    }
    FromEarlierKeyFrame(false);
    pendingSeek_ = -1;
}

// Half a second before the target is before any leading picture's key frame.
void CMediaPlayer::FromEarlierKeyFrame(bool on)
{
    if (on == fromEarlierKeyFrame_)
        return;
    fromEarlierKeyFrame_ = on;
    mpv_set_property_string(mpv_, "hr-seek-demuxer-offset", on ? "0.5" : "0");
}

void CMediaPlayer::SetPosition(double seconds)
{
    if (opened_)
        SeekExact(seconds);
}
