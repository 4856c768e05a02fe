#pragma once
// The players of one moment's cameras. The front camera's player leads: its
// clock is the moment's, and it alone is heard; the others follow it in step.

#include "MediaPlayer.h"
#include "library/CameraSet.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class CCameraSetPlayers : public QObject {
    Q_OBJECT
public:
    CCameraSetPlayers();

    // Camera 0 is the leader; there are always kMaxCameras players, closed
    // when the moment has fewer cameras.
    CMediaPlayer& Player(std::size_t camera) { return *players_[camera]; }
    const CMediaPlayer& Player(std::size_t camera) const { return *players_[camera]; }
    CMediaPlayer& Leader() { return Player(0); }
    // The camera a player belongs to; -1 for a player of no camera.
    int CameraOf(const CMediaPlayer* player) const;
    // The followers of this moment opened (`files` from camera 1 on, each into
    // the view the window gives it), the others closed. How many cameras the
    // moment shows, the leader included.
    using ViewOf = std::function<QWidget*(std::size_t camera)>;
    int OpenFollowers(const std::vector<QString>& files, const ViewOf& viewOf);
    // The cameras opened for this moment, the leader included.
    int Count() const { return count_; }
    // Camera `camera` is open and shows a picture.
    bool Showing(std::size_t camera) const { return IsOpen(Player(camera).GetState()); }

    // What the transport does to every camera that is open.
    void Start();  // from paused or stopped
    void TogglePlayPause();
    void Pause();
    void Stop();
    void Close();
    void StepFrame(bool forward);
    void SetRate(int index);
    // The followers to `seconds`, each within its own length.
    void SeekFollowers(double seconds);

    // The next moment's cameras, each waiting on its first frame.
    void PrepareNext(const std::vector<QString>& files);
    void DropPrepared();

    // Called on the window's clock while the leader runs: every follower
    // keeps to the leader's position.
    void KeepInStep();

signals:
    // The leader has played to its end (its `ended`): the moment is over.
    void ended();

private:
    void KeepFollowerInStep(CMediaPlayer& follower);
    template <typename Action>
    void ForEachOpen(Action action);

    std::array<std::unique_ptr<CMediaPlayer>, kMaxCameras> players_;
    int count_ = 1;
};
