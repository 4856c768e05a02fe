// Opening a recording and its companion, and the clock that keeps every
// display at the main player's position.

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
    if (messageHook_) {
        messageHook_(text, error);
        return;
    }
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, tr("Player"), text, QMessageBox::Ok, this);
    box.exec();
}

void CPlayerDlg::PlayFile(int direction)
{
    playWhenListed_.clear();  // one chosen while a recording given waited for its import wins
    if (IsOpen(mainPlayer_.GetState()) || IsOpen(cameras_.Player(1).GetState()))
        StopPair();
    if (direction == 1) {
        if (currentIndex_ >= listView_->RowCount() - 1)
            return;
        ++currentIndex_;
    } else if (direction == 2) {
        if (currentIndex_ < 1)
            return;
        --currentIndex_;
    }
    tagFileNode node;
    PutPlayersInTheirViews();
    if (recordings_.GetCount() >= 1 && recordings_.GetNode(currentIndex_, node) == 0) {
        if (OfferRepair(node)) {
            listView_->SelectRow(currentIndex_);
            return;
        }
        if (!track_.IsSupported(node.datPath, node.path)) {
            ShowMessage(tr("UnSupported file!"), false);
            return;
        }
        if (!mainPlayer_.OpenFile(QString::fromStdString(node.path), mainView_)) {
            ShowMessage(tr("Play file failed!"), true);
        } else {
            playingPath_ = QString::fromStdString(node.path);
            playingSize_ = QFileInfo(playingPath_).size();
            const int seconds = static_cast<int>(mainPlayer_.GetDuration());
            seekBar_->SetRange(0, SeekScale::StepOf(seconds), false);
            track_.Clear();
            waveform_->SetTotalSeconds(seconds);
            waveform_->Refresh();
            ShowEventMarks();  // none of another recording's marks stay on this one
            ShowClipMarks();
            SendRoute();  // the last recording's route goes at once
            ReadTrack(node);
            // Every camera stands on its first frame before any starts, so
            // the set begins in step.
            OpenCompanions(node);
            cameras_.TogglePlayPause();
            ApplyVolume(volumeLevel_);
            QTimer::singleShot(0, this, &CPlayerDlg::PrepareFollowing);
        }
        listView_->setFocus();
        listView_->SelectRow(currentIndex_);
    }
    idlePlaceholder_->hide();
}

// The track comes when it has been read, and with it the route, the
// instruments and the drive; the picture plays meanwhile.
void CPlayerDlg::ReadTrack(const tagFileNode& node)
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
            waveform_->Refresh();
            SendRoute();
            SyncToPosition();
            SendDrive();
            emit trackShown();
        });
}

// Every slot with a position, in order; the bridge sends them as one script.
void CPlayerDlg::SendRoute()
{
    if (!mapView_)
        return;
    mapView_->newPolyLine();
    for (const tagAssistInfo& slot : track_.Slots()) {
        if (HasPosition(slot))
            mapView_->putMarkerToLine(QString::fromStdString(slot.latitude), QString::fromStdString(slot.longitude));
    }
    mapView_->renderPolyLine();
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

// The other cameras of `node`'s moment that exist, in the set's order.
std::vector<QString> CPlayerDlg::CompanionsOf(const tagFileNode& node)
{
    return OthersThan(node.path, CameraSetOf(node.path, node.isNT96650A != 0));
}

// Without other cameras their players are closed, so that nothing stale
// shows or starts, and the list takes the secondary place. Each follower's
// notices go to its own view, as its picture does.
void CPlayerDlg::OpenCompanions(const tagFileNode& node)
{
    const std::vector<CameraFile> set = CameraSetOf(node.path, node.isNT96650A != 0);
    cameraPlaces_.clear();
    for (const CameraFile& camera : set)
        cameraPlaces_.push_back(camera.place);
    cameras_.OpenFollowers(OthersThan(node.path, set), [this](std::size_t camera) {
        return static_cast<QWidget*>(views_[camera]);
    });
    PlaceViews();
    ShowSecondView(cameras_.Count() > 1);
}

// With Cycle on, the next recording of the list (every camera of it) waits
// on its first frame while this one plays, so the cut between them shows no
// black picture and no pause.
void CPlayerDlg::PrepareFollowing()
{
    tagFileNode next;
    if (!cycleMode_ || !IsOpen(mainPlayer_.GetState()) || recordings_.GetNode(currentIndex_ + 1, next) != 0 ||
        !next.damage.empty())  // a damaged one cannot be played: it is offered for repair instead
        return;
    std::vector<QString> files{QString::fromStdString(next.path)};
    for (const QString& other : CompanionsOf(next))
        files.push_back(other);
    cameras_.PrepareNext(files);
}

void CPlayerDlg::OnTimer1()
{
    const PlayState s = mainPlayer_.GetState();
    if (IsOpen(s)) {
        SyncToPosition();
        cameras_.KeepInStep();
    }
    ShowEventScanProgress();
    CPngButton* play = Button(1008);
    const QString label = s == Running ? tr("Pause") : tr("Play");
    if (play->text() != label) {  // only on a change: the button is not repainted every tick
        play->setText(label);
        play->LoadImage(s == Running ? 167 : 152);
    }
}

void CPlayerDlg::SyncToPosition(bool jump)
{
    const PlayState s = mainPlayer_.GetState();
    const double p = mainPlayer_.GetPosition();
    // Paused, the bar stays where the user may be dragging it, but a seek moves it.
    if (jump || s == Running || s == Stopped)
        seekBar_->SetPos(SeekScale::StepOf(p));
    waveform_->SetCursor(static_cast<int>(p * 1000 / 100));
    waveform_->SetElapsedSeconds(static_cast<int>(p));
    const int slot = static_cast<int>(p * 1000 / 100);
    tagAssistInfo info;
    const bool known = slot >= 0 && slot < track_.GetCount() && track_.GetAssistInfo(slot, info) == 0;
    if (controlsView_)
        controlsView_->SetControls(info.controls);
    if (known) {
        if (!HasPosition(info))
            return;  // no fix: map, speed and compass keep their last values
        if (mapView_)
            mapView_->SetLgtLat(QString::fromStdString(info.latitude), QString::fromStdString(info.longitude), "0", jump);
        if (info.speed != lastSpeed_)
            DrawSpeedNeedle(info.speed);
        if (info.course != lastCourse_)
            DrawCompassNeedle(info.course);
        return;
    }
    DrawCompassNeedle(180.0);
    DrawSpeedNeedle(0);
}

bool CPlayerDlg::CheckRecordingPresent()
{
    if (playingPath_.isEmpty() || !IsOpen(mainPlayer_.GetState()))
        return true;
    const QFileInfo file(playingPath_);
    if (file.exists() && file.size() >= playingSize_)
        return true;
    // The list and the place in it stay: the user picks what to play next.
    const QString name = file.fileName();
    playingPath_.clear();
    userStopped_ = 1;
    cameras_.Close();
    for (CDlgVideoView* view : views_)
        view->update();
    SyncToPosition();
    ShowMessage(tr("The recording is no longer there: %1").arg(name), true);
    return false;
}

// The end of the main recording: the next one (Cycle on) or the same again;
// nothing when the recording has gone from under the player.
void CPlayerDlg::OnLeaderEnded()
{
    const PlayState before = mainPlayer_.GetState();
    if (!CheckRecordingPresent())
        return;
    mainPlayer_.RewindAfterEnd();
    if (before != Stopped && mainPlayer_.GetState() == Stopped) {
        if (!userStopped_)
            PlayFile(cycleMode_ ? 1 : 0);
        SyncToPosition();
        userStopped_ = 0;
    }
}

bool CPlayerDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only the left button seeks: the pair pauses for it alone.
    if (event->type() == QEvent::MouseButtonPress && watched == seekBar_ &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        cameras_.Pause();
    }
    if (event->type() == QEvent::MouseButtonPress && watched != mainView_ && IsCameraView(watched) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        ShowCameraLarge(cameras_.CameraOf(static_cast<CDlgVideoView*>(watched)->Player()));
    if (event->type() == QEvent::ContextMenu && watched == seekBar_) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        if (ShowSeekBarEventMenu(menu->pos(), menu->globalPos()))
            return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == idlePlaceholder_) {
        mainPlayer_.SetFullScreen(fullScreenNext_);
        fullScreenNext_ = !fullScreenNext_;
    }
    return QDialog::eventFilter(watched, event);
}
