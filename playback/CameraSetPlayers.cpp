#include "CameraSetPlayers.h"

#include <algorithm>
#include <cmath>

CCameraSetPlayers::CCameraSetPlayers()
{
    for (auto& player : players_)
        player = std::make_unique<CMediaPlayer>();
    connect(&Leader(), &CMediaPlayer::ended, this, &CCameraSetPlayers::ended);
}

int CCameraSetPlayers::CameraOf(const CMediaPlayer* player) const
{
    for (std::size_t camera = 0; camera < players_.size(); ++camera)
        if (players_[camera].get() == player)
            return static_cast<int>(camera);
    return -1;
}

// A follower that cannot be opened stays closed in its view: the cameras
// keep their numbers whichever of them plays.
int CCameraSetPlayers::OpenFollowers(const std::vector<QString>& files, const ViewOf& viewOf)
{
    count_ = 1 + static_cast<int>(std::min(files.size(), players_.size() - 1));
    for (std::size_t camera = 1; camera < players_.size(); ++camera) {
        CMediaPlayer& follower = Player(camera);
        QWidget* view = viewOf(camera);
        const bool wanted = camera < static_cast<std::size_t>(count_);
        if (!wanted || !follower.OpenFile(files[camera - 1], view)) {
            follower.CloseClip();
            if (view)
                view->update();
            continue;
        }
        follower.SetVolumeLevel(0);  // only the leader is heard
    }
    return count_;
}

// The leader acts in every state (a stopped one starts); a follower only
// when it has a recording.
template <typename Action>
void CCameraSetPlayers::ForEachOpen(Action action)
{
    for (int camera = 0; camera < count_; ++camera) {
        CMediaPlayer& player = Player(static_cast<std::size_t>(camera));
        if (camera == 0 || player.GetState() != Closed)
            action(player);
    }
}

void CCameraSetPlayers::Start()
{
    ForEachOpen([](CMediaPlayer& p) {
        if (p.GetState() != Running)
            p.TogglePlayPause();
    });
}

void CCameraSetPlayers::TogglePlayPause()
{
    ForEachOpen([](CMediaPlayer& p) { p.TogglePlayPause(); });
}

void CCameraSetPlayers::Pause()
{
    ForEachOpen([](CMediaPlayer& p) { p.Pause(); });
}

void CCameraSetPlayers::Stop()
{
    ForEachOpen([](CMediaPlayer& p) { p.StopClip(); });
}

void CCameraSetPlayers::Close()
{
    for (auto& player : players_)
        player->CloseClip();
    count_ = 1;
}

void CCameraSetPlayers::StepFrame(bool forward)
{
    ForEachOpen([this, forward](CMediaPlayer& p) {
        if (&p == &Leader() || IsOpen(p.GetState()))
            p.StepFrame(forward);
    });
}

void CCameraSetPlayers::SetRate(int index)
{
    ForEachOpen([index](CMediaPlayer& p) { p.SetRate(index); });
}

void CCameraSetPlayers::SeekFollowers(double seconds)
{
    ForEachOpen([this, seconds](CMediaPlayer& p) {
        if (&p != &Leader() && IsOpen(p.GetState()))
            p.SetPosition(std::min(seconds, p.GetDuration()));
    });
}

void CCameraSetPlayers::PrepareNext(const std::vector<QString>& files)
{
    for (std::size_t camera = 0; camera < players_.size(); ++camera) {
        if (camera < files.size())
            Player(camera).PrepareNext(files[camera]);
        else
            Player(camera).DropPrepared();
    }
}

void CCameraSetPlayers::DropPrepared()
{
    for (auto& player : players_)
        player->DropPrepared();
}

void CCameraSetPlayers::KeepInStep()
{
    if (Leader().GetState() != Running || Leader().SeekPending())
        return;
    for (int camera = 1; camera < count_; ++camera)
        KeepFollowerInStep(Player(static_cast<std::size_t>(camera)));
}

// A small gap closes by playing the follower a little faster or slower (a
// seek would stall its picture); only a gap over half a second is sought
// across, and a seek under way is let land rather than asked for again. A
// change of speed shows in the position only after the audio buffered at the
// old speed has played (about 0.3 s), so the part of the gap the current
// speed is already closing is counted off. At the set's speed r a nudge
// closes the gap r times faster, so the nudge is divided by r: the loop
// behaves the same at every speed instead of swinging from ahead to behind
// at 3x and 8x.
void CCameraSetPlayers::KeepFollowerInStep(CMediaPlayer& follower)
{
    constexpr double kGain = 2.0;        // speed change per second of gap at 1x
    constexpr double kMostNudge = 0.15;  // at most 15 % faster or slower
    constexpr double kLatency = 0.3;     // seconds before a change of speed shows
    constexpr double kSeekGap = 0.5;     // seconds
    constexpr double kInStep = 0.008;    // seconds: close enough to leave alone
    if (follower.GetState() != Running || follower.SeekPending())
        return;
    const double front = Leader().GetPosition();
    if (front >= follower.GetDuration())
        return;
    const double gap = front - follower.GetPosition();  // positive: the follower is behind
    if (std::abs(gap) > kSeekGap) {
        follower.NudgeSpeed(1.0);
        follower.SetPosition(front);
        return;
    }
    const double rate = std::max(std::fabs(Leader().GetRate()), 0.25);
    const double coming = gap - (follower.SpeedNudge() - 1.0) * rate * kLatency;
    const double nudge = std::clamp(coming * kGain / rate, -kMostNudge, kMostNudge);
    follower.NudgeSpeed(std::abs(coming) < kInStep ? 1.0 : 1.0 + nudge);
}
