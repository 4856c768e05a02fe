// What the playback session says, drawn: a recording opened, its track and
// route, every display at the leader's position, a recording gone.

#include "PlayerDlg.h"
#include "SeekScale.h"

#include "library/CameraSet.h"
#include "map/DlgMap.h"
#include "skin/BitmapSlider.h"
#include "skin/PngButton.h"
#include "skin/SkinListCtrl.h"
#include "widgets/DlgVideoView.h"
#include "widgets/VehicleControlsView.h"
#include "widgets/WaveFormCtrl.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

void CPlayerDlg::ShowMessage(const QString& text, bool error)
{
    if (hooks_.message) {
        hooks_.message(text, error);
        return;
    }
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, tr("Player"), text, QMessageBox::Ok, this);
    box.exec();
}

void CPlayerDlg::PlayFile(int direction)
{
    if (direction == 1)
        session_.Next();
    else if (direction == 2)
        session_.Prev();
    else
        session_.OpenCurrent();
}

// The seek bar, the waveform and the marks are the new recording's; the
// last recording's route goes at once, this one's comes with its track.
void CPlayerDlg::ShowOpened(int row)
{
    const int seconds = static_cast<int>(session_.Leader().GetDuration());
    seekBar_->SetRange(0, SeekScale::StepOf(seconds), false);
    waveform_->SetTotalSeconds(seconds);
    waveform_->Refresh();
    ShowEventMarks();  // none of another recording's marks stay on this one
    ShowClipMarks();
    SendRoute();
    ApplyVolume(volume_.level);
    listView_->setFocus();
    listView_->SelectRow(row);
    idlePlaceholder_->hide();
}

void CPlayerDlg::ShowOpenFailed(int row, bool unsupported)
{
    if (unsupported) {
        ShowMessage(tr("UnSupported file!"), false);
        return;
    }
    ShowMessage(tr("Play file failed!"), true);
    listView_->setFocus();
    listView_->SelectRow(row);
    idlePlaceholder_->hide();
}

void CPlayerDlg::ShowTrack()
{
    waveform_->Refresh();
    SendRoute();
    SyncToPosition();
    emit trackShown();
}

// The cameras stopped when their recording went; the list and the place in
// it stay: the user picks what to play next.
void CPlayerDlg::ShowRecordingGone(const QString& name)
{
    for (CDlgVideoView* view : views_)
        view->update();
    SyncToPosition();
    ShowMessage(tr("The recording is no longer there: %1").arg(name), true);
}

// The button says what a press does: Pause while playing, else Play.
void CPlayerDlg::ShowPlayState(PlayState state)
{
    CPngButton* play = Button(1008);
    const QString label = state == Running ? tr("Pause") : tr("Play");
    if (play->text() != label) {  // only on a change: the button is not repainted for nothing
        play->setText(label);
        play->LoadImage(state == Running ? 167 : 152);
    }
}

// Every slot with a position, in order; the bridge sends them as one script.
void CPlayerDlg::SendRoute()
{
    if (!mapView_)
        return;
    mapView_->newPolyLine();
    for (const tagAssistInfo& slot : session_.Track().Slots()) {
        if (HasPosition(slot))
            mapView_->putMarkerToLine(QString::fromStdString(slot.latitude), QString::fromStdString(slot.longitude));
    }
    mapView_->renderPolyLine();
}

void CPlayerDlg::SyncToPosition(bool jump)
{
    const PlayState s = session_.Leader().GetState();
    const double p = session_.Leader().GetPosition();
    // Paused, the bar stays where the user may be dragging it, but a seek moves it.
    if (jump || s == Running || s == Stopped)
        seekBar_->SetPos(SeekScale::StepOf(p));
    waveform_->SetCursor(static_cast<int>(p * 1000 / 100));
    waveform_->SetElapsedSeconds(static_cast<int>(p));
    const int slot = static_cast<int>(p * 1000 / 100);
    tagAssistInfo info;
    const bool known = slot >= 0 && slot < session_.Track().GetCount() && session_.Track().GetAssistInfo(slot, info) == 0;
    if (controlsView_)
        controlsView_->SetControls(info.controls);
    if (known) {
        if (!HasPosition(info))
            return;  // no fix: map, speed and compass keep their last values
        if (mapView_)
            mapView_->SetLgtLat(QString::fromStdString(info.latitude), QString::fromStdString(info.longitude), "0", jump);
        if (info.speed != needles_.speed)
            DrawSpeedNeedle(info.speed);
        if (info.course != needles_.course)
            DrawCompassNeedle(info.course);
        return;
    }
    DrawCompassNeedle(180.0);
    DrawSpeedNeedle(0);
}

bool CPlayerDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only the left button seeks: the pair pauses for it alone.
    if (event->type() == QEvent::MouseButtonPress && watched == seekBar_ &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        session_.Cameras().Pause();
    }
    if (event->type() == QEvent::MouseButtonPress && watched != mainView_ && IsCameraView(watched) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        ShowCameraLarge(session_.Cameras().CameraOf(static_cast<CDlgVideoView*>(watched)->Player()));
    if (event->type() == QEvent::ContextMenu && watched == seekBar_) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        if (ShowSeekBarEventMenu(menu->pos(), menu->globalPos()))
            return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == idlePlaceholder_) {
        session_.Leader().SetFullScreen(fullScreenNext_);
        fullScreenNext_ = !fullScreenNext_;
    }
    return QDialog::eventFilter(watched, event);
}
