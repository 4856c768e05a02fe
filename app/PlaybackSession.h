#pragma once
// What plays: the moment's cameras, the list of recordings and the row that
// plays, the stop and cycle state, the recording's track and its drive, read
// in the background. The window draws what it says; the features listen to
// it. Its clock keeps every display at the leader's position.

#include "DriveRoutes.h"
#include "TrackReads.h"
#include "library/RecordingList.h"
#include "library/TrackCache.h"
#include "playback/CameraSetPlayers.h"
#include "track/TrackLoader.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PlaybackSession : public QObject {
    Q_OBJECT
public:
    // `viewOf`: where each camera's picture goes (0: the large view).
    explicit PlaybackSession(CCameraSetPlayers::ViewOf viewOf, QObject* parent = nullptr);
    ~PlaybackSession() override;

    CCameraSetPlayers& Cameras() { return cameras_; }
    const CCameraSetPlayers& Cameras() const { return cameras_; }
    CMediaPlayer& Leader() { return cameras_.Leader(); }
    const CMediaPlayer& Leader() const { return cameras_.Player(0); }
    bool Playing() const { return IsOpen(Leader().GetState()); }
    double Position() const { return Leader().GetPosition(); }
    CRecordingList& Recordings() { return recordings_; }
    const CTrackLoader& Track() const { return track_; }
    CTrackLoader& Track() { return track_; }
    bool TrackReady() const { return trackReady_; }
    TrackReads& Reads() { return reads_; }
    const TrackReads& Reads() const { return reads_; }
    // The places of the moment's cameras, in the set's order.
    const std::vector<CameraPlace>& Places() const { return places_; }

    // The row that plays, or is to play next.
    int Current() const { return current_; }
    void SetCurrent(int row) { current_ = row; }
    // The main recording as opened; empty once it has gone or nothing opened.
    const QString& PlayingPath() const { return playingPath_; }
    bool CycleMode() const { return cycleMode_; }
    void SetCycleMode(bool on);
    bool UserStopped() const { return userStopped_; }

    // Called at the top of every opening: true when the recording is not
    // to be played but offered for something else (a damaged one, repair).
    using OpenGuard = std::function<bool(const tagFileNode& node)>;
    void SetOpenGuard(OpenGuard guard) { openGuard_ = std::move(guard); }
    // Called on the reading thread before a track is read (a test's slow card).
    using TrackReadHook = std::function<void(const std::string& path)>;
    void SetTrackReadHook(TrackReadHook hook) { trackReadHook_ = std::move(hook); }

    // Opening: row `row`, the next or previous row, or the current one again.
    void Open(int row);
    void Next();
    void Prev();
    void OpenCurrent() { Open(current_); }
    // `path` (a recording of the list) at `seconds`, opened first when it
    // is not the one playing; false when it could not be.
    bool PlayAt(const QString& path, double seconds);
    // Every camera stops at its start; the end of the recording then does
    // not go on to the next.
    void Stop();
    // Play or pause, as the Play button does; StartOrPause keeps the speed.
    void TogglePlay();
    void StartOrPause();
    // Every camera to `seconds`, never past the leader's end (that would
    // end the recording, not show its last moment); false when nothing is open.
    bool SeekTo(double seconds);
    // The list emptied, what plays stopped, the drive forgotten.
    void Clear();
    // The window goes: said to the features, which stop their work.
    void Close();

    // The other cameras of `node`'s moment that exist, in the set's order.
    static std::vector<QString> CompanionsOf(const tagFileNode& node);
    // The list's recordings that make one drive with the playing one, in time
    // order, as last read; the playing one alone until then.
    std::vector<std::string> CurrentDrive() const;
    const std::vector<std::string>& DriveShown() const { return drivePaths_; }
    std::shared_ptr<SharedDriveRoutes> Routes() const { return driveRoutes_; }
    // False, after stopping the cameras, when the recording being played has
    // gone from under them (the card pulled, the file deleted or cut).
    bool CheckRecordingPresent();
    // The drive of the recording playing read (again), for `driveShown`.
    void ReadDrive();

signals:
    // An opening begins: what waited to be opened gives way.
    void aboutToOpen();
    // The players are about to open into their views.
    void openingRow(int row);
    // The guard took the row: it is not played.
    void openRefused(int row);
    // The row could not be opened; `unsupported`: not a recording we play.
    void openFailed(int row, bool unsupported);
    // The moment's cameras are open, each in its view, not yet started.
    void camerasOpened();
    void opened(int row);
    // Every display to the leader's position; `jump`: after a seek.
    void positionChanged(bool jump);
    // The cameras were sent to another moment.
    void sought();
    // The leader played to its end (what comes next has been opened).
    void ended();
    void trackShown();
    // The drive of the recording playing, as the map draws it.
    void driveShown(const QString& json);
    void recordingGone(const QString& name);
    void cleared();
    void closing();

private:
    void StopForOpening();
    void OpenRow();
    void ReadTrack(const tagFileNode& node);
    void OpenCompanions(const tagFileNode& node);
    void PrepareFollowing();
    void OnTick();
    void OnLeaderEnded();

    CCameraSetPlayers cameras_;
    CCameraSetPlayers::ViewOf viewOf_;
    std::vector<CameraPlace> places_;
    CRecordingList recordings_;
    CTrackLoader track_;
    QTimer clock_;          // 100 ms: the displays follow the leader
    QTimer presenceTimer_;  // 1 s: the recording is still there
    int current_ = 0;
    bool cycleMode_ = true;
    bool userStopped_ = false;
    QString playingPath_;
    qint64 playingSize_ = 0;
    OpenGuard openGuard_;
    TrackReadHook trackReadHook_;
    // The drive on the map: its recordings as shown, and their times and routes.
    std::vector<std::string> drivePaths_;
    std::shared_ptr<SharedDriveRoutes> driveRoutes_ = std::make_shared<SharedDriveRoutes>();
    std::shared_ptr<TrackCache> trackCache_ = std::make_shared<TrackCache>();  // a cut reads no track twice
    // Which read is the one wanted: a newer opening makes older ones stale.
    int trackTicket_ = 0;
    int driveTicket_ = 0;  // the same for the drive: a newer drive read, an opening or Clear
    bool trackReady_ = false;
    TrackReads reads_;  // last: gone first, so no read's result reaches a half-destroyed session
};
