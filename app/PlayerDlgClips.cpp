// Clips: the marks of a clip's start and end on the seek bar, "Save clip…"
// from them or from an event, the dialog, and the clip made on a thread of
// its own while the window plays on.

#include "PlayerDlg.h"
#include "SeekScale.h"

#include "ClipDialog.h"
#include "ClipProgressPanel.h"
#include "library/Drives.h"
#include "library/RecordingList.h"
#include "library/SafeWrite.h"
#include "skin/BitmapSlider.h"
#include "skin/Layout.h"
#include "skin/SkinListCtrl.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <cmath>

namespace {

const QColor kClipColour(0, 220, 235);  // apart from every event's colour
constexpr int kNearMarkPixels = 6;      // a right click this close to an event's mark is on it
constexpr double kFilmSpeed = 16;       // a drive's hour in under four minutes

// "<first recording>_clip_1m04s.mp4": which recording and where in it.
QString ClipName(const ClipPiece& first)
{
    const auto seconds = static_cast<long long>(std::floor(first.from));
    return QString("%1_clip_%2m%3s.mp4")
        .arg(QFileInfo(QString::fromStdString(first.front)).completeBaseName())
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QChar('0'));
}

// A copy begins at the key frame at or before the start mark: how far before.
QString CopiedText(const ClipResult& result, double startMark)
{
    if (!result.copied)
        return {};
    return CPlayerDlg::tr("\nCopied as recorded, from the key frame %1 s before the start.")
        .arg(std::max(0.0, startMark - result.copiedFrom), 0, 'f', 1);
}

// A recording cut short ends the clip before the end mark: where.
QString ShorterText(const ClipResult& result)
{
    if (!result.Shorter())
        return {};
    return CPlayerDlg::tr("\nThe recordings end %1 s into it, %2 s before the end mark.")
        .arg(result.seconds, 0, 'f', 1)
        .arg(result.asked - result.seconds, 0, 'f', 1);
}

bool Earlier(ClipMoment a, ClipMoment b)
{
    return a.recording != b.recording ? a.recording < b.recording : a.seconds < b.seconds;
}

// Of the clip's pieces, the one that reuses a recording as its output.
bool WritesOverAnInput(const ClipRequest& request)
{
    for (const ClipPiece& piece : request.pieces) {
        for (const std::string& input : {piece.front, piece.rear}) {
            if (!input.empty() && SameFile(input, request.output))
                return true;
        }
    }
    return false;
}

}  // namespace

void CPlayerDlg::CreateClipControls()
{
    const QRect video = Layout::kVideo.Rect();
    clipProgress_ = new ClipProgressPanel(this);
    clipProgress_->setGeometry(video.left() + 60, video.bottom() - 56, video.width() - 120, 48);
    eventsView_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(eventsView_, &QWidget::customContextMenuRequested, this, &CPlayerDlg::ShowEventsListMenu);
}

// Both marks in the drive: the part of it in the recording playing, shaded,
// with a bracket at each end that falls in it. Otherwise (one mark, or the
// drive not read yet) only the marks in the recording playing.
void CPlayerDlg::ShowClipMarks()
{
    const std::vector<std::string> drive = CurrentDrive();
    const int playing = PlaceInDrive(drive, session_.PlayingPath());
    const auto inDrive = [&](const std::optional<ClipController::Mark>& mark) {
        return ClipMoment{mark ? PlaceInDrive(drive, mark->path) : -1, mark ? mark->seconds : 0};
    };
    const std::optional<ClipController::Mark>& start = clips_.Start();
    const std::optional<ClipController::Mark>& end = clips_.End();
    ClipMoment from = inDrive(start), to = inDrive(end);
    std::optional<TimeSpan> span;
    if (playing >= 0 && from.recording >= 0 && to.recording >= 0) {
        if (Earlier(to, from))
            std::swap(from, to);
        if (from.recording <= playing && playing <= to.recording) {
            span = TimeSpan{from.recording == playing ? SeekScale::StepOf(from.seconds) : 0,
                            to.recording == playing ? SeekScale::StepOf(to.seconds) : seekBar_->GetRangeMax(),
                            from.recording == playing, to.recording == playing, kClipColour};
        }
    } else if (start && start->path == session_.PlayingPath()) {
        span = TimeSpan{SeekScale::StepOf(start->seconds), SeekScale::StepOf(start->seconds), true, false, kClipColour};
    } else if (end && end->path == session_.PlayingPath()) {
        span = TimeSpan{SeekScale::StepOf(end->seconds), SeekScale::StepOf(end->seconds), false, true, kClipColour};
    }
    seekBar_->SetSpan(span);
}

void CPlayerDlg::SaveClip()
{
    SayWhyNotPlanned(clips_.PlanFromMarks());
}

void CPlayerDlg::SaveEventClip(int row)
{
    if (row >= 0 && static_cast<std::size_t>(row) < events_.Events().size())
        SayWhyNotPlanned(clips_.PlanAround(events_.Drive(), events_.Events()[static_cast<std::size_t>(row)]));
}

void CPlayerDlg::SaveWholeDrive()
{
    SayWhyNotPlanned(clips_.PlanWholeDrive());
}

void CPlayerDlg::SayWhyNotPlanned(ClipController::Plan plan)
{
    switch (plan) {
    case ClipController::Plan::MarksMissing:
        ShowMessage(tr("Set the clip's start (i) and end (o) first."), false);
        break;
    case ClipController::Plan::NotInOneDrive:
        ShowMessage(tr("The clip's start and end are not in one drive."), true);
        break;
    case ClipController::Plan::Busy:
        ShowMessage(tr("A clip is being saved: wait for it, or cancel it."), false);
        break;
    case ClipController::Plan::Planned:
        break;
    }
}

void CPlayerDlg::AskForClip(std::vector<ClipPiece> pieces, bool wholeDrive)
{
    if (pieces.empty()) {
        ShowMessage(tr("The clip would be empty: set its start and end apart."), false);
        return;
    }
    if (ClipRunning())
        return;  // one began while the lengths were read
    ClipRequest proposal = settings_.ClipChoices();
    const ClipCameras remembered = proposal.cameras;
    const QString folder = FolderOrHome(settings_.ClipFolder());
    proposal.output = QDir(folder).filePath(ClipName(pieces.front())).toStdString();
    proposal.pieces = std::move(pieces);
    proposal.swapped = Swapped();
    proposal.overlays.mph = speedUnit_ == SpeedDash::SpeedUnit::Mph;
    if (wholeDrive) {
        proposal.speed = kFilmSpeed;
        proposal.skipStops = true;
    }
    ClipDialog dialog(proposal, ViewedCameras(), this);
    if (!(hooks_.clipDialog ? hooks_.clipDialog(dialog) : dialog.exec() == QDialog::Accepted))
        return;
    ClipRequest request = dialog.Request();
    ClipRequest remember = request;
    if (!dialog.HasRear())
        remember.cameras = remembered;  // a drive without a rear camera forces the front: not a choice
    settings_.SetClipChoices(remember);
    const QString output = QString::fromStdString(request.output);
    settings_.SetClipFolder(QFileInfo(output).absolutePath());
    if (WritesOverAnInput(request)) {
        ShowMessage(tr("Save clip failed! %1 is one of the clip's recordings.").arg(output), true);
        return;
    }
    for (const QString& file : {output, QString::fromStdString(ClipGpxPath(output.toStdString()))}) {
        if (QFileInfo::exists(file) && !request.replace) {
            if (!MayReplace(file, tr("Save clip")))
                return;
            request.replace = true;
        }
    }
    StartClip(request);
}

// The panel follows the clip's progress.
void CPlayerDlg::StartClip(const ClipRequest& request)
{
    clipProgress_->Follow(clips_.Job(), tr("Saving %1"), QFileInfo(QString::fromStdString(request.output)).fileName());
    clips_.Make(request);
}

void CPlayerDlg::CancelClip()
{
    clipProgress_->CancelJob(clips_.Job());
}

// `startMark`: seconds into the first file, to say how far before it a copy begins.
void CPlayerDlg::ShowClipFinished(const ClipResult& result, const QString& output, double startMark)
{
    clipProgress_->hide();
    const QString name = QFileInfo(output).fileName();
    if (result.written)
        ShowMessage(tr("The clip is saved: %1").arg(output) + CopiedText(result, startMark) + ShorterText(result), false);
    else if (result.cancelled)
        ShowMessage(tr("Saving %1 was cancelled; nothing was written.").arg(name), false);
    else
        ShowMessage(tr("Save clip failed! %1: %2").arg(name, QString::fromStdString(result.error)), true);
    emit clipFinished(output, result.written, result.cancelled);
}

void CPlayerDlg::AddClipMenu(QMenu& menu)
{
    const bool open = session_.Playing();
    menu.addAction(tr("Clip start here"), &clips_, &ClipController::SetStart)->setEnabled(open);
    menu.addAction(tr("Clip end here"), &clips_, &ClipController::SetEnd)->setEnabled(open);
    menu.addAction(tr("Clear the clip's marks"), &clips_, &ClipController::ClearMarks)->setEnabled(HasClipMarks());
    if (ClipRunning())
        menu.addAction(tr("Cancel the clip"), this, &CPlayerDlg::CancelClip);
    else
        menu.addAction(tr("Save clip…"), this, &CPlayerDlg::SaveClip)->setEnabled(clips_.Start() && clips_.End());
    menu.addAction(tr("Save the whole drive as a film…"), this, &CPlayerDlg::SaveWholeDrive)->setEnabled(open && !ClipRunning());
}

void CPlayerDlg::ShowEventsListMenu(const QPoint& at)
{
    QTreeWidgetItem* item = eventsView_->itemAt(at);
    if (!item)
        return;
    const int row = eventsView_->indexOfTopLevelItem(item);
    QMenu menu(this);
    menu.addAction(tr("Play"), this, [this, row] { events_.Play(row); });
    menu.addAction(tr("Save clip…"), this, [this, row] { SaveEventClip(row); })->setEnabled(!ClipRunning());
    menu.exec(eventsView_->viewport()->mapToGlobal(at));
}

// A right click on an event's mark on the seek bar; elsewhere on the bar
// the window's menu comes, as on the skin.
bool CPlayerDlg::ShowSeekBarEventMenu(const QPoint& at, const QPoint& global)
{
    const int playing = events_.PlayingInDrive();
    int nearest = -1, nearestDistance = kNearMarkPixels + 1;
    for (std::size_t i = 0; i < events_.Events().size(); ++i) {
        const DriveEvent& e = events_.Events()[i];
        if (e.recording != playing)
            continue;
        const int distance = std::abs(seekBar_->PositionToPixel(SeekScale::StepOf(e.found.event.Seconds())) - at.x());
        if (distance < nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    if (nearest < 0)
        return false;
    QMenu menu(this);
    menu.addAction(tr("Play from before it"), this, [this, nearest] { events_.Play(nearest); });
    menu.addAction(tr("Save clip…"), this, [this, nearest] { SaveEventClip(nearest); })->setEnabled(!ClipRunning());
    menu.exec(global);
    return true;
}
