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

void CPlayerDlg::OnBnClickedPlay()
{
    SetPairRate(0);  // the button plays at 1x, and the badge and [ ] must know it
    session_.TogglePlay();
}

// The Stop button stops a long import as well as the pair.
void CPlayerDlg::OnBnClickedStop()
{
    import_.Cancel();
    StopPair();
}

void CPlayerDlg::StopPair()
{
    session_.Stop();
}

void CPlayerDlg::OnBnClickedCycle()
{
    const bool on = !session_.CycleMode();
    session_.SetCycleMode(on);
    Button(1018)->LoadImage(on ? 149 : 154);
    settings_.SetCycleMode(on);
    ShowToggleStates();
}

// Nothing to bring back next time: the list is empty.
void CPlayerDlg::OnBnClickedClear()
{
    import_.Cancel();
    session_.Clear();
    settings_.ClearFolders();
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
    volume_.level = std::clamp(level, 0, 10);
    settings_.SetVolume(volume_.level);
    session_.Leader().SetVolumeLevel(volume_.level);
    ShowVolumeLevel(volume_.level);
}

void CPlayerDlg::OnBnClickedVolumeDown()
{
    if (session_.Playing())
        ApplyVolume(volume_.level - 1);
}

void CPlayerDlg::OnBnClickedVolumeUp()
{
    if (session_.Playing())
        ApplyVolume(volume_.level + 1);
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
        volume_.bars[static_cast<std::size_t>(k)]->setPixmap(QPixmap::fromImage(on ? lit : unlit));
        volume_.lit[static_cast<std::size_t>(k)] = on;
    }
    Button(1026)->setEnabled(true);
    Button(1027)->setEnabled(true);
}

void CPlayerDlg::OnSliderMoved(int id, int)
{
    if (id != seekBar_->ControlId())
        return;
    if (!session_.SeekTo(SeekScale::SecondsOf(seekBar_->GetPos())))
        SyncToPosition(true);  // nothing open: the bar goes back to what is shown
}
