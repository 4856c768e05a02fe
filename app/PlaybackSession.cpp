#include "PlaybackSession.h"

#include "library/CameraSet.h"

#include <QFileInfo>
#include <algorithm>
#include <mutex>

PlaybackSession::PlaybackSession(CCameraSetPlayers::ViewOf viewOf, QObject* parent)
    : QObject(parent), viewOf_(std::move(viewOf))
{
    connect(&clock_, &QTimer::timeout, this, &PlaybackSession::OnTick);
    clock_.start(100);
    connect(&presenceTimer_, &QTimer::timeout, this, &PlaybackSession::CheckRecordingPresent);
    presenceTimer_.start(1000);
    connect(&cameras_, &CCameraSetPlayers::ended, this, &PlaybackSession::OnLeaderEnded);
}

PlaybackSession::~PlaybackSession()
{
    clock_.stop();
    presenceTimer_.stop();
}

void PlaybackSession::SetCycleMode(bool on)
{
    cycleMode_ = on;
    if (cycleMode_)
        PrepareFollowing();
    else
        cameras_.DropPrepared();
}

void PlaybackSession::StopForOpening()
{
    emit aboutToOpen();
    if (Playing() || IsOpen(cameras_.Player(1).GetState()))
        Stop();
}

void PlaybackSession::Open(int row)
{
    StopForOpening();
    current_ = row;
    OpenRow();
}

void PlaybackSession::Next()
{
    StopForOpening();
    if (current_ >= recordings_.GetCount() - 1)
        return;
    ++current_;
    OpenRow();
}

void PlaybackSession::Prev()
{
    StopForOpening();
    if (current_ < 1)
        return;
    --current_;
    OpenRow();
}

// Every camera stands on its first frame before any starts, so the set
// begins in step; the track comes when it has been read.
void PlaybackSession::OpenRow()
{
    const int row = current_;
    emit openingRow(row);
    tagFileNode node;
    if (recordings_.GetCount() < 1 || recordings_.GetNode(row, node) != 0)
        return;
    if (openGuard_ && openGuard_(node)) {
        emit openRefused(row);
        return;
    }
    if (!track_.IsSupported(node.datPath, node.path)) {
        emit openFailed(row, true);
        return;
    }
    if (!Leader().OpenFile(QString::fromStdString(node.path), viewOf_(0))) {
        emit openFailed(row, false);
        return;
    }
    playingPath_ = QString::fromStdString(node.path);
    playingSize_ = QFileInfo(playingPath_).size();
    userStopped_ = false;  // the stop before opening was not the user's: the recording chosen goes on at its end
    track_.Clear();
    ReadTrack(node);
    OpenCompanions(node);
    cameras_.TogglePlayPause();
    QTimer::singleShot(0, this, &PlaybackSession::PrepareFollowing);
    emit opened(row);
}

bool PlaybackSession::PlayAt(const QString& path, double seconds)
{
    if (path != playingPath_) {
        const int index = recordings_.IndexOf(path.toStdString());
        if (index < 0)
            return false;  // it has left the list
        Open(index);
        if (playingPath_ != path)
            return false;  // it did not open; the opening has said why
    }
    return SeekTo(seconds);
}

void PlaybackSession::Stop()
{
    userStopped_ = true;
    cameras_.Stop();
    emit positionChanged(false);
}

void PlaybackSession::TogglePlay()
{
    cameras_.TogglePlayPause();
    userStopped_ = false;
}

void PlaybackSession::StartOrPause()
{
    if (Leader().GetState() == Closed)
        return;
    if (Leader().GetState() != Running)
        cameras_.Start();
    else
        cameras_.Pause();
    userStopped_ = false;
}

bool PlaybackSession::SeekTo(double seconds)
{
    if (!Playing())
        return false;
    const double to = std::clamp(seconds, 0.0, std::max(0.0, Leader().GetDuration() - 0.1));
    Leader().SetPosition(to);
    cameras_.SeekFollowers(to);
    emit positionChanged(true);
    emit sought();
    return true;
}

void PlaybackSession::Clear()
{
    if (Playing())
        Stop();
    recordings_.RemoveAll();
    current_ = 0;    // the rows to come are another list
    ++driveTicket_;  // and no drive read from the old one is shown
    drivePaths_.clear();
    driveRoutes_ = std::make_shared<SharedDriveRoutes>();
    emit cleared();
}

void PlaybackSession::Close()
{
    emit closing();
}

// The track comes when it has been read, and with it the drive.
void PlaybackSession::ReadTrack(const tagFileNode& node)
{
    const int ticket = ++trackTicket_;
    ++driveTicket_;
    trackReady_ = false;
    reads_.Read<CTrackLoader>(
        [node, hook = trackReadHook_, cache = trackCache_] {
            if (hook)
                hook(node.path);
            return cache->Load(node);
        },
        [this, ticket](CTrackLoader loaded) {
            if (ticket != trackTicket_)
                return;  // another recording was opened meanwhile
            track_ = std::move(loaded);
            trackReady_ = true;
            emit trackShown();
            ReadDrive();
        });
}

std::vector<std::string> PlaybackSession::CurrentDrive() const
{
    if (playingPath_.isEmpty())
        return {};
    return drivePaths_.empty() ? std::vector<std::string>{playingPath_.toStdString()} : drivePaths_;
}

// The other recordings' times and tracks are read in the background: a drive
// of hundreds of files, or one of them hostile, never holds up the window.
void PlaybackSession::ReadDrive()
{
    if (playingPath_.isEmpty())
        return;
    struct Shown {
        std::vector<std::string> paths;
        QString json;
    };
    const int ticket = ++driveTicket_;
    reads_.Read<Shown>(
        [routes = driveRoutes_, listed = recordings_.UndamagedPaths(), playing = playingPath_.toStdString(),
         playingSlots = track_.Slots()] {
            std::lock_guard<std::mutex> hold(routes->lock);
            Shown shown;
            shown.paths = routes->routes.DriveOf(listed, playing);
            shown.json = routes->routes.DriveJson(shown.paths, playing, playingSlots);
            return shown;
        },
        [this, ticket](Shown shown) {
            if (ticket != driveTicket_)
                return;  // another recording, another drive read or another list since
            drivePaths_ = std::move(shown.paths);
            emit driveShown(shown.json);
        });
}

namespace {

std::vector<QString> OthersThan(const std::string& path, const std::vector<CameraFile>& set)
{
    std::vector<QString> others;
    for (const CameraFile& camera : set)
        if (camera.path != path)
            others.push_back(QString::fromStdString(camera.path));
    return others;
}

}  // namespace

std::vector<QString> PlaybackSession::CompanionsOf(const tagFileNode& node)
{
    return OthersThan(node.path, CameraSetOf(node.path, node.isNT96650A != 0));
}

// Without other cameras their players are closed, so that nothing stale
// shows or starts. Each follower's notices go to its own view, as its
// picture does.
void PlaybackSession::OpenCompanions(const tagFileNode& node)
{
    const std::vector<CameraFile> set = CameraSetOf(node.path, node.isNT96650A != 0);
    places_.clear();
    for (const CameraFile& camera : set)
        places_.push_back(camera.place);
    cameras_.OpenFollowers(OthersThan(node.path, set), viewOf_);
    emit camerasOpened();
}

// With Cycle on, the next recording of the list (every camera of it) waits
// on its first frame while this one plays, so the cut between them shows no
// black picture and no pause.
void PlaybackSession::PrepareFollowing()
{
    tagFileNode next;
    if (!cycleMode_ || !Playing() || recordings_.GetNode(current_ + 1, next) != 0 ||
        !next.damage.empty())  // a damaged one cannot be played: it is offered for repair instead
        return;
    std::vector<QString> files{QString::fromStdString(next.path)};
    for (const QString& other : CompanionsOf(next))
        files.push_back(other);
    cameras_.PrepareNext(files);
}

void PlaybackSession::OnTick()
{
    if (!Playing())
        return;
    emit positionChanged(false);
    cameras_.KeepInStep();
}

bool PlaybackSession::CheckRecordingPresent()
{
    if (playingPath_.isEmpty() || !Playing())
        return true;
    const QFileInfo file(playingPath_);
    if (file.exists() && file.size() >= playingSize_)
        return true;
    // The list and the place in it stay: the user picks what to play next.
    playingPath_.clear();
    userStopped_ = true;
    cameras_.Close();
    emit recordingGone(file.fileName());
    return false;
}

// The end of the main recording: the next one (Cycle on) or the same again;
// nothing when the recording has gone from under the player.
void PlaybackSession::OnLeaderEnded()
{
    const PlayState before = Leader().GetState();
    if (!CheckRecordingPresent())
        return;
    Leader().RewindAfterEnd();
    if (before != Stopped && Leader().GetState() == Stopped) {
        if (!userStopped_) {
            if (cycleMode_)
                Next();
            else
                OpenCurrent();
        }
        emit positionChanged(false);
        userStopped_ = false;
    }
    emit ended();
}
