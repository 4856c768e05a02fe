// The transport commands: play, stop, cycle, clear, the view switches, the
// volume and the seek bar.

#include "PlayerDlg.h"
#include "SeekScale.h"

#include "map/DlgMap.h"
#include "skin/BitmapSlider.h"
#include "skin/PngButton.h"
#include "skin/ResourceImage.h"
#include "widgets/DlgVideoView.h"

#include <QLabel>
#include <algorithm>

namespace {

}  // namespace

void CPlayerDlg::OnBnClickedPlay()
{
    SetPairRate(0);  // the button plays at 1x, and the badge and [ ] must know it
    cameras_.TogglePlayPause();
    userStopped_ = 0;
}

// The Stop button stops a long import as well as the pair.
void CPlayerDlg::OnBnClickedStop()
{
    CancelImport();
    StopPair();
}

void CPlayerDlg::StopPair()
{
    userStopped_ = 1;
    cameras_.Stop();
    SyncToPosition();
}

void CPlayerDlg::OnBnClickedCycle()
{
    const int old = cycleMode_;
    cycleMode_ = !cycleMode_;
    Button(1018)->LoadImage(old ? 154 : 149);
    settings_.SetCycleMode(cycleMode_);
    ShowToggleStates();
    if (cycleMode_)
        PrepareFollowing();
    else
        cameras_.DropPrepared();
}

void CPlayerDlg::OnBnClickedClear()
{
    CancelImport();
    const PlayState s = mainPlayer_.GetState();
    if (IsOpen(s))
        StopPair();
    recordings_.RemoveAll();
    currentIndex_ = 0;  // the rows to come are another list
    ++driveTicket_;     // and no drive read from the old one is shown
    drivePaths_.clear();
    CancelEventScan();
    driveEvents_.clear();
    eventsDrive_.clear();
    ShowDriveEvents();
    driveRoutes_ = std::make_shared<SharedDriveRoutes>();
    if (mapView_)
        mapView_->ClearDrive();
    settings_.ClearFolders();  // the list is empty: nothing to bring back next time
}

// In the grid every camera shows already: the button brings the small views
// back beside the large one.
void CPlayerDlg::OnBnClickedVideo()
{
    if (cameraGrid_) {
        cameraGrid_ = false;
        ShowSecondView(true);
        return;
    }
    ShowSecondView(!secondViewShown_);
}

// The level is the window's: every recording opened later plays at it.
void CPlayerDlg::ApplyVolume(int level)
{
    volumeLevel_ = std::clamp(level, 0, 10);
    settings_.SetVolume(volumeLevel_);
    mainPlayer_.SetVolumeLevel(volumeLevel_);
    ShowVolumeLevel(volumeLevel_);
}

void CPlayerDlg::OnBnClickedVolumeDown()
{
    if (IsOpen(mainPlayer_.GetState()))
        ApplyVolume(volumeLevel_ - 1);
}

void CPlayerDlg::OnBnClickedVolumeUp()
{
    if (IsOpen(mainPlayer_.GetState()))
        ApplyVolume(volumeLevel_ + 1);
}

// At least one bar is lit: levels 0 and 1 both light the first.
void CPlayerDlg::ShowVolumeLevel(int level)
{
    QImage unlit, lit;
    LoadResourceImage(157, "BMP", unlit);
    LoadResourceImage(156, "BMP", lit);
    const int n = level > 0 ? level - 1 : 0;
    for (int k = 0; k < 10; ++k) {
        const bool on = k <= n;
        volumeBars_[static_cast<std::size_t>(k)]->setPixmap(QPixmap::fromImage(on ? lit : unlit));
        volumeBarLit_[static_cast<std::size_t>(k)] = on;
    }
    Button(1026)->setEnabled(true);
    Button(1027)->setEnabled(true);
}

void CPlayerDlg::OnSliderMoved(int id, int)
{
    if (id != seekBar_->ControlId())
        return;
    const double seconds = SeekScale::SecondsOf(seekBar_->GetPos());
    mainPlayer_.SetPosition(seconds);
    cameras_.SeekFollowers(seconds);
    SyncToPosition(true);
    if (IsOpen(mainPlayer_.GetState()))
        emit pairSought();
}
