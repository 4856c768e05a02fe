// Where the window meets what plays and the features around it: what each
// says, drawn, in the order the window has always done it. A new feature is
// a controller, a few lines here, and a row in a menu or the keys' table.

#include "PlayerDlg.h"

#include "ClipProgressPanel.h"
#include "map/DlgMap.h"
#include "skin/SkinListCtrl.h"

#include <QFileInfo>
#include <QLabel>

void CPlayerDlg::ConnectFeatures()
{
    // Opening: a damaged recording is offered for repair instead; a
    // recording given waits no more once another is chosen.
    session_.SetOpenGuard([this](const tagFileNode& node) { return OfferRepair(node); });
    connect(&session_, &PlaybackSession::aboutToOpen, &import_, &ImportController::ForgetGiven);
    connect(&session_, &PlaybackSession::openingRow, this, &CPlayerDlg::PutPlayersInTheirViews);
    connect(&session_, &PlaybackSession::openRefused, listView_, &CSkinListCtrl::SelectRow);
    connect(&session_, &PlaybackSession::openFailed, this, &CPlayerDlg::ShowOpenFailed);
    connect(&session_, &PlaybackSession::camerasOpened, this, [this] {
        PlaceViews();
        ShowSecondView(session_.Cameras().Count() > 1);
    });
    connect(&session_, &PlaybackSession::opened, this, &CPlayerDlg::ShowOpened);

    // Playing.
    connect(&session_, &PlaybackSession::positionChanged, this, &CPlayerDlg::SyncToPosition);
    connect(&session_, &PlaybackSession::sought, this, &CPlayerDlg::pairSought);
    connect(&session_.Leader(), &CMediaPlayer::stateChanged, this, &CPlayerDlg::ShowPlayState);
    connect(&session_, &PlaybackSession::recordingGone, this, &CPlayerDlg::ShowRecordingGone);

    // The track, then the drive, then the drive's events.
    connect(&session_, &PlaybackSession::trackShown, this, &CPlayerDlg::ShowTrack);
    connect(&session_, &PlaybackSession::driveShown, this, &CPlayerDlg::ShowDrive);
    connect(&session_, &PlaybackSession::driveShown, &events_, [this] { events_.Search(false); });

    // Importing.
    connect(&import_, &ImportController::progress, this, &CPlayerDlg::ShowImportProgress);
    connect(&import_, &ImportController::finished, importProgress_, &QWidget::hide);
    connect(&import_, &ImportController::givenOpened, this, &CPlayerDlg::ShowGivenLarge);

    // Events and bookmarks.
    connect(&events_, &EventsController::changed, this, [this](bool wholeDrive) {
        if (wholeDrive)
            ShowDriveEvents();
        else
            ShowEventMarks();
    });
    connect(&events_, &EventsController::progress, this, &CPlayerDlg::ShowEventScanProgress);
    connect(&events_, &EventsController::stopped, eventsProgress_, &QWidget::hide);
    connect(&events_, &EventsController::notice, this, [this](const QString& text) { ShowMessage(text, false); });
    connect(&events_, &EventsController::finished, this, [this] {
        eventsProgress_->hide();
        emit eventsShown();
    });
    connect(&events_, &EventsController::bookmarkFailed, this, [this](bool adding) {
        ShowMessage(adding ? tr("The bookmark could not be kept.") : tr("The bookmark could not be removed."), true);
    });

    // Clips.
    connect(&clips_, &ClipController::changed, this, &CPlayerDlg::ShowClipMarks);
    connect(&clips_, &ClipController::planned, this, &CPlayerDlg::AskForClip);
    connect(&clips_, &ClipController::finished, this, &CPlayerDlg::ShowClipFinished);
    connect(clipProgress_, &ClipProgressPanel::cancelRequested, this, [this] { clipProgress_->CancelJob(clips_.Job()); });

    // Repairs.
    connect(&repair_, &RepairController::asked, this, &CPlayerDlg::AskForRepair);
    connect(&repair_, &RepairController::started, this, [this](const QString& damaged) {
        repairProgress_->Follow(repair_.Job(), tr("Repairing %1"), QFileInfo(damaged).fileName());
    });
    connect(&repair_, &RepairController::finished, this, &CPlayerDlg::ShowRepairFinished);
    connect(repairProgress_, &ClipProgressPanel::cancelRequested, this, [this] { repairProgress_->CancelJob(repair_.Job()); });

    // The list emptied.
    connect(&session_, &PlaybackSession::cleared, this, [this] {
        if (mapView_)
            mapView_->ClearDrive();
    });
    connect(&session_, &PlaybackSession::cleared, &events_, &EventsController::Clear);

    // Closing: every feature's work stops, and its thread ends before the window does.
    connect(&session_, &PlaybackSession::closing, &import_, &ImportController::Cancel);
    connect(&session_, &PlaybackSession::closing, &events_, &EventsController::Cancel);
    connect(&session_, &PlaybackSession::closing, this, [this] {
        clips_.StopAndWait();
        clipProgress_->hide();
        repair_.StopAndWait();
        repairProgress_->hide();
    });
}
