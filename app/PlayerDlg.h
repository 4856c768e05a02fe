#pragma once
// The player's only window: a caption-less 1024 x 768 panel painted from its
// skin, with the camera views, the list, the map, the waveform, the seek bar,
// the instruments and fifteen image buttons. It draws what the playback
// session and the features' controllers say, and hands them the user's
// commands; the connections between them are made in one place.

#include "ClipController.h"
#include "ClipDialog.h"
#include "EventsController.h"
#include "ImportController.h"
#include "PlaybackSession.h"
#include "PlayerSettings.h"
#include "RepairController.h"
#include "widgets/SpeedDash.h"

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CBitmapSlider;
class ClipProgressPanel;
class CDlgMap;
class CDlgVideoView;
class CPngButton;
class CSkinListCtrl;
class CVehicleControlsView;
class CWaveFormCtrl;
class QLabel;
class QMenu;
class QMessageBox;
class QPrinter;
class MprisService;

class CPlayerDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPlayerDlg(QWidget* parent = nullptr);
    ~CPlayerDlg() override;

    // Opening and playing.
    void PlayFile(int direction);  // 0 current, 1 next, 2 previous
    // `jump`: after a seek; the map moves at once instead of gliding, and the
    // seek bar moves also while paused.
    void SyncToPosition(bool jump = false);
    void ShowSecondView(bool show);
    // The cameras of the moment: the large view and the others in small
    // views beside it, or all of them in a grid over the pictures' place.
    int CameraCount() const { return session_.Cameras().Count(); }
    // Camera `camera` (0: the front, in the set's order) into the large view;
    // false when the moment has no such camera.
    bool ShowCameraLarge(int camera);
    // The camera the large view shows.
    int LargeCamera() const;
    void SetCameraGrid(bool on);
    bool CameraGrid() const { return cameraGrid_; }
    // View 0 is the large one; the others are the small ones, in order.
    CDlgVideoView* View(int k) const { return views_[static_cast<std::size_t>(k)]; }
    void ShowVolumeLevel(int level);

    // Instruments.
    void DrawSpeedNeedle(int speed);
    // km/h or mph for the dial, the speed text and the waveform; remembered.
    void SetSpeedUnit(SpeedDash::SpeedUnit unit);
    SpeedDash::SpeedUnit SpeedUnit() const { return speedUnit_; }
    void DrawCompassNeedle(double course);

    // Importing.
    // Rows appear as files are read; a long import goes on between events,
    // with its progress shown over the list, until done or cancelled (Stop).
    void ImportFolder(const QString& folder) { import_.ImportFolder(folder); }
    bool Importing() const { return import_.Importing(); }
    void CancelImport() { import_.Cancel(); }
    QLabel* ImportProgress() const { return importProgress_; }
    void ImportPaths(const QStringList& paths) { import_.ImportPaths(paths); }  // folders and files, as on the command line
    // As ImportPaths, and the first recording given by itself plays as soon
    // as it is listed: a file opened from a file manager, dropped on the
    // window or opened over the media interface. Folders are only listed.
    void OpenPaths(const QStringList& paths) { import_.OpenPaths(paths); }
    // The last session's folders again, when the settings say so.
    void ImportRememberedFolders() { import_.ImportRememberedFolders(); }
    // What the program was started on is the session; without paths, the
    // last session's folders come back.
    void StartSession(const QStringList& paths) { import_.StartSession(paths); }
    void ScanCard() { import_.ScanCard(); }

    // The keys, as Linux video players have them (the help lists them).
    bool HandleKey(QKeyEvent* event);
    static QString KeyHelpText();
    void TogglePair();                 // Space: keeps the speed, unlike the Play button
    void SeekPairBy(double seconds);
    void StepPair(bool forward);
    void SetPairRate(int index);       // 0..3: 1x, 2x, 3x, 8x
    // The index of the pair's rate nearest to `rate`.
    static int NearestRateIndex(double rate);
    int RateIndex() const { return rateIndex_; }
    void ToggleMute();
    void ToggleFullScreen();
    void ToggleKeyHelp();
    QLabel* KeyHelp() const { return keyHelp_; }
    QLabel* RateText() const { return rateText_; }
    MprisService* Mpris() const { return mpris_; }

    // Commands.
    void OnBnClickedPlay();
    void OnBnClickedStop();
    void StopPair();
    void OnBnClickedPrev() { PlayFile(2); }
    void OnBnClickedNext() { PlayFile(1); }
    void OnBnClickedCycle();
    void OnBnClickedClear();
    void OnBnClickedVideo();
    void OnBnClickedSwap();
    void OnBnClickedVolumeDown();
    void OnBnClickedVolumeUp();
    void OnBnClickedImport();
    void OnSliderMoved(int id, int pos);
    void OnBnClickedCapture();
    // Every camera of the moment as one picture, in a grid (the large view's first).
    void CaptureEveryCamera();
    // The page of the moment with every camera's picture in a grid in place
    // of the large and small ones.
    void PrintEveryCamera();
    void OnBnClickedPrint();
    // The current recording's track, or its whole drive's, into a file the
    // save dialog names (GPX, KML, CSV or GeoJSON by its extension).
    void ExportTrack(bool wholeDrive);
    // The list's recordings that make one drive with the playing one, in time
    // order, as last shown on the map; the playing one alone until then.
    std::vector<std::string> CurrentDrive() const { return session_.CurrentDrive(); }
    // The map shows the current drive's route coloured by speed, with a legend.
    void SetSpeedColours(bool on);
    bool SpeedColours() const { return speedColours_; }
    // A click on the drive's route: `slot` of the drive's `recording`th file,
    // which opens first when it is not the one playing.
    void SeekToRoutePoint(int recording, int slot);
    const std::vector<std::string>& DriveShown() const { return session_.DriveShown(); }
    // Events: the current drive's, found in the background (kept in the
    // event catalogue, so a second look is quick) and marked on the seek bar,
    // the waveform, the map and in the events list.
    const std::vector<DriveEvent>& DriveEvents() const { return events_.Events(); }
    // The drive the events belong to, in its order.
    const std::vector<std::string>& EventsDrive() const { return events_.Drive(); }
    bool EventScanRunning() const { return events_.Searching(); }
    // Both players to 10 s before the next (previous) event, across the drive's files.
    void JumpToEvent(bool forward);
    // Plays the drive's `row`th event from its lead-in.
    void PlayEvent(int row) { events_.Play(row); }
    // A bookmark at the current moment; `askNote`: with a short note asked for.
    void AddBookmark(bool askNote);
    // The events list's chosen row, when it is a bookmark.
    void RemoveChosenBookmark();
    // The list beside the pictures: the recordings, or the drive's events.
    void ShowEventsList(bool show);
    bool EventsListShown() const { return eventsShown_; }
    CSkinListCtrl* EventsView() const { return eventsView_; }
    QLabel* EventScanProgress() const { return eventsProgress_; }
    // The jolt that counts as an impact, in g; 0: impacts not looked for.
    void SetImpactThreshold(double g) { events_.SetImpactThreshold(g); }
    double ImpactThreshold() const { return events_.ImpactThreshold(); }
    // The note dialog's answer (nothing: cancelled).
    using NoteHook = std::function<std::optional<QString>()>;
    void SetNoteHook(NoteHook hook) { hooks_.note = std::move(hook); }

    // Clips: a stretch of the drive, both cameras and the track's data drawn
    // in, written as one MP4 in the background while the window plays on.
    // The clip's start and end at the moment playing (i and o); shown on the
    // seek bar of the recordings they fall in.
    void SetClipStart() { clips_.SetStart(); }
    void SetClipEnd() { clips_.SetEnd(); }
    void ClearClipMarks() { clips_.ClearMarks(); }
    bool HasClipMarks() const { return clips_.HasMarks(); }
    // The stretch between the marks (either way round), after the dialog.
    void SaveClip();
    // 15 s before to 15 s after the drive's `row`th event, across its files.
    void SaveEventClip(int row);
    // The whole drive of the recording playing as a short film: 16 times as
    // fast, its stops left out, unless the dialog says otherwise.
    void SaveWholeDrive();
    bool ClipRunning() const { return clips_.Running(); }
    // Asks the clip being made to stop; it reports itself cancelled.
    void CancelClip();
    ClipProgressPanel* ClipProgress() const { return clipProgress_; }
    // In place of the dialog's own answer: the dialog, set up, is handed over
    // (true: Save). Tests make their choices through it.
    using ClipDialogHook = std::function<bool(ClipDialog& dialog)>;
    void SetClipDialogHook(ClipDialogHook hook) { hooks_.clipDialog = std::move(hook); }

    // Repairs: a recording a power loss cut off is listed with a mark, and
    // opening it offers to rebuild it from a healthy recording of the same
    // camera, on a thread of its own while the window plays on, into
    // NAME.repaired.EXT beside it; that one then joins the list and plays.
    // The damaged file is never changed.
    bool RepairRunning() const { return repair_.Running(); }
    // Asks the repair under way to stop; it reports itself cancelled.
    void CancelRepair();
    ClipProgressPanel* RepairProgress() const { return repairProgress_; }
    // What the list's mark says of the recording at `path`; empty: it is whole.
    static QString DamageNote(const std::string& path);
    // In place of the question's own answer: the question, set up, is handed
    // over; tests click one of its buttons (none: cancelled).
    using QuestionHook = std::function<void(QMessageBox& box)>;
    void SetRepairQuestionHook(QuestionHook hook) { hooks_.repairQuestion = std::move(hook); }
    // The open dialog's answer when a healthy recording to repair from is
    // picked (empty: cancelled); `folder` is where it opens.
    using OpenNameHook = std::function<QString(const QString& folder)>;
    void SetReferenceHook(OpenNameHook hook) { hooks_.reference = std::move(hook); }
    // Called on the repair's thread before the repair reads: a test's
    // stand-in for a recording long enough to be cancelled halfway. `goOn`
    // turns false once the repair has been cancelled.
    void SetRepairStartHook(RepairController::StartHook hook) { repair_.SetStartHook(std::move(hook)); }

    // The page of the current moment, into a printer already set up.
    void PrintInformation(QPrinter& printer, bool everyCamera = false);

    // What the tests and the benchmarks look at and replace.
    using MessageHook = std::function<void(const QString& text, bool error)>;
    void SetMessageHook(MessageHook hook) { hooks_.message = std::move(hook); }
    // The save dialog's answer (empty: cancelled), and the print dialog's.
    using SaveNameHook = std::function<QString(const QString& folder)>;
    // The folder chooser's answer (empty: cancelled).
    using FolderHook = std::function<QString()>;
    void SetFolderHook(FolderHook hook) { hooks_.folder = std::move(hook); }
    void SetSaveNameHook(SaveNameHook hook) { hooks_.saveName = std::move(hook); }
    // The answer to "replace the file that is there?" (yes: true).
    using ReplaceHook = std::function<bool(const QString& file)>;
    void SetReplaceHook(ReplaceHook hook) { hooks_.replace = std::move(hook); }
    using PrinterHook = std::function<bool(QPrinter& printer)>;
    void SetPrinterHook(PrinterHook hook) { hooks_.printer = std::move(hook); }
    // How long each slice of a long import reads (a slow card is slow to read).
    void SetImportSliceMs(int ms) { import_.SetSliceMs(ms); }
    // Called on the reading thread before a recording's track is read: a
    // test's stand-in for a card that is slow to answer.
    void SetTrackReadHook(PlaybackSession::TrackReadHook hook) { session_.SetTrackReadHook(std::move(hook)); }
    using VolumeSource = ImportController::VolumeSource;
    void SetVolumeSource(VolumeSource source) { import_.SetVolumeSource(std::move(source)); }
    // Where windows without a source of their own look for a card, in place
    // of the machine's mounts (the window tests give an empty list).
    static void SetDefaultVolumeSource(VolumeSource source) { ImportController::SetDefaultVolumeSource(std::move(source)); }
    PlaybackSession& Session() { return session_; }
    CMediaPlayer& MainPlayer() { return session_.Leader(); }
    CMediaPlayer& SecondPlayer() { return session_.Cameras().Player(1); }
    CCameraSetPlayers& Cameras() { return session_.Cameras(); }
    CRecordingList& Recordings() { return session_.Recordings(); }
    CTrackLoader& Track() { return session_.Track(); }
    // The playing recording's track has been read and shown (it is read in
    // the background: the picture does not wait for it).
    bool TrackReady() const { return session_.TrackReady(); }
    // Background reads (tracks, drives, exports) not yet come back.
    int BackgroundReads() const { return session_.Reads().Pending(); }
    CSkinListCtrl* ListView() const { return listView_; }
    CBitmapSlider* SeekBar() const { return seekBar_; }
    CWaveFormCtrl* Waveform() const { return waveform_; }
    CDlgMap* MapView() const { return mapView_; }
    CDlgVideoView* MainView() const { return mainView_; }
    CDlgVideoView* SecondView() const { return secondView_; }
    QWidget* IdlePlaceholder() const { return idlePlaceholder_; }
    CPngButton* Button(int id) const;
    QLabel* SpeedText() const { return speedText_; }
    CVehicleControlsView* ControlsView() const { return controlsView_; }
    QLabel* VolumeBar(int k) const { return volume_.bars[static_cast<std::size_t>(k)]; }
    int VolumeBarLevelShown(int k) const { return volume_.lit[static_cast<std::size_t>(k)]; }
    int CurrentIndex() const { return session_.Current(); }
    int CycleMode() const { return session_.CycleMode() ? 1 : 0; }
    // The views say which player shows where: swapped when the rear camera is large.
    bool Swapped() const;
    CMediaPlayer& LargePlayer();
    bool SecondViewShown() const { return secondViewShown_; }
    int LastSpeed() const { return needles_.speed; }
    double LastCourse() const { return needles_.course; }
    bool UserStopped() const { return session_.UserStopped(); }

    // Closing ends a long import, the events' search, a clip and a repair.
    void done(int result) override;

signals:
    // The pair was sent to another moment (keys, seek bar, map, media controls).
    void pairSought();
    // The playing recording's track is in, and shown.
    void trackShown();
    // The playing recording's drive is on the map.
    void driveShown();
    // The drive's events have been found again and marked.
    void eventsShown();
    // An export has ended, written or not (a failure has been said).
    void trackExported(const QString& file, bool written);
    // A clip has ended: written, cancelled or failed (what happened has been said).
    void clipFinished(const QString& file, bool written, bool cancelled);
    // A repair has ended: `output` written, cancelled or failed (what
    // happened has been said); a written one is listed and opened.
    void repairFinished(const QString& damaged, const QString& output, bool written, bool cancelled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction, by concern.
    void CreateControls();
    void CreateButtons();
    void PlaceLabelledButtons();
    void DescribeControls();
    void SetTabOrder();
    void ShowToggleStates();
    void DescribeInstruments();
    void CreateViews();
    void InitDialog();
    CPngButton* MakeButton(int id, int png, bool onSkin, void (CPlayerDlg::*handler)());
    // What the session and each feature say, to what the window shows, in
    // the order the window has always done it.
    void ConnectFeatures();

    // What the session says.
    void ShowOpened(int row);
    void ShowOpenFailed(int row, bool unsupported);
    void ShowTrack();
    void ShowDrive(const QString& json);
    void ShowRecordingGone(const QString& name);
    void ShowPlayState(PlayState state);
    void SendRoute();
    void WriteExport(const QString& file, bool wholeDrive);
    bool MayReplace(const QString& file, const QString& title);
    void PlaceViews();
    // Where camera `camera` (0: the front) shows its picture.
    QWidget* CameraView(std::size_t camera) const;
    void ShowVideoSwitch(bool offersList);
    bool IsCameraView(const QObject* object) const;
    void ExchangeViews(std::size_t a, std::size_t b);
    void AddViewMenu(QMenu& menu);
    void PutPlayersInTheirViews();
    void ApplyVolume(int level);
    void ShowMessage(const QString& text, bool error);
    void ShowImportProgress();
    void ShowGivenLarge(const QString& camera);

    void ShowAbout();
    // Events.
    void CreateEventsPanel();
    void ShowEventMarks();
    void ShowDriveEvents();
    void FillEventsList();
    void ShowEventScanProgress();
    void AddEventsMenu(QMenu& menu);
    void RouteKeys();
    void WithPairPaused(const std::function<void()>& command);
    QString AskCaptureName();
    void Capture(const std::function<bool(const QString& name)>& write);
    void Print(bool everyCamera);
    QImage EveryCameraPicture() const;
    // Clips.
    void CreateClipControls();
    void ShowClipMarks();
    void AddClipMenu(QMenu& menu);
    void ShowEventsListMenu(const QPoint& at);
    bool ShowSeekBarEventMenu(const QPoint& at, const QPoint& global);
    void SayWhyNotPlanned(ClipController::Plan plan);
    // The moment's cameras in the order of the views, the large one first.
    std::vector<ClipDialog::CameraChoice> ViewedCameras() const;
    void AskForClip(std::vector<ClipPiece> pieces, bool wholeDrive);
    void StartClip(const ClipRequest& request);
    void ShowClipFinished(const ClipResult& result, const QString& output, double startMark);
    // Repairs.
    void CreateRepairControls();
    // True when `node` is damaged: the repair is offered instead of playing it.
    bool OfferRepair(const tagFileNode& node);
    void AskForRepair(const RepairController::Question& question);
    QString ChooseReference(const QString& damaged);
    // Into NAME.repaired.EXT, once its folder is known and replacing a file
    // there has been agreed to: the companions first, each from a recording
    // of its own camera, then `damaged`, which then plays with them.
    void RepairFrom(const QString& damaged, const QString& reference, const QStringList& companions = {});
    // The folder the repaired recording goes into; empty: cancelled.
    QString RepairFolder(const QString& damaged);
    void ShowRepairFinished(const RepairController::Outcome& outcome);

    // The skin's pictures, and the compass needle as last turned, and for which course.
    struct SkinImages {
        QImage skin, idle, compassNeedle, mphFace, turnedNeedle;
        double turnedNeedleDegrees = 0;
    };
    // The instruments as last drawn.
    struct Needles {
        int speed = 0;
        double course = 180.0;
        int describedHeading = -1;  // the compass's words say this heading
    };
    // The volume as set with the buttons, kept for every recording, and its bars.
    struct Volume {
        int level = 10;
        QLabel* text = nullptr;
        std::array<QLabel*, 10> bars{};
        std::array<int, 10> lit{};
    };
    // The answers tests and benchmarks give in place of the user's.
    struct Hooks {
        MessageHook message;
        SaveNameHook saveName;
        ReplaceHook replace;
        FolderHook folder;
        PrinterHook printer;
        NoteHook note;
        ClipDialogHook clipDialog;
        QuestionHook repairQuestion;
        OpenNameHook reference;
    };
    // A window dragged by its skin, where the window manager does not move it.
    struct Drag {
        QPoint offset;
        bool active = false;
    };

    PlayerSettings settings_;
    SkinImages images_;
    CDlgVideoView* mainView_ = nullptr;
    CDlgVideoView* secondView_ = nullptr;
    std::array<CDlgVideoView*, kMaxCameras> views_{};  // the large view, then the small ones
    bool cameraGrid_ = false;
    bool switchOffersList_ = false;  // the Video/List button says List
    QWidget* idlePlaceholder_ = nullptr;   // control 1000
    QLabel* mapPlaceholder_ = nullptr;     // control 1002
    CDlgMap* mapView_ = nullptr;
    CSkinListCtrl* listView_ = nullptr;
    CBitmapSlider* seekBar_ = nullptr;
    CWaveFormCtrl* waveform_ = nullptr;
    QLabel* speedText_ = nullptr;
    CVehicleControlsView* controlsView_ = nullptr;  // shown where the car writes its controls
    QLabel* titleText_ = nullptr;   // the skin's words, in the user's language
    QWidget* compass_ = nullptr;  // drawn by the window; says the heading
    Volume volume_;
    Needles needles_;
    std::vector<CPngButton*> buttons_;
    QTimer needleTimer_;  // 1000 ms: the needles redrawn
    QLabel* importProgress_ = nullptr;
    QLabel* keyHelp_ = nullptr;   // the keys, over the large picture
    QLabel* rateText_ = nullptr;  // the pair's speed while it is not 1x
    int rateIndex_ = 0;
    SpeedDash::SpeedUnit speedUnit_ = SpeedDash::SpeedUnit::Kmh;
    MprisService* mpris_ = nullptr;
    bool secondViewShown_ = false;
    bool fullScreenNext_ = true;
    Drag drag_;
    Hooks hooks_;
    QString captureFolder_;  // where the last snapshot went; the home folder at first
    bool speedColours_ = false;
    CSkinListCtrl* eventsView_ = nullptr;
    QLabel* eventsProgress_ = nullptr;
    bool eventsShown_ = false;
    ClipProgressPanel* clipProgress_ = nullptr;
    ClipProgressPanel* repairProgress_ = nullptr;
    // What plays, and the features around it. The controllers go before the
    // session, each stopping and waiting for its work; no read's result
    // reaches them meanwhile (the session drops its reads' results as it goes).
    PlaybackSession session_{[this](std::size_t camera) { return CameraView(camera); }};
    ImportController import_{session_, settings_};
    EventsController events_{session_, settings_};
    ClipController clips_{session_};
    RepairController repair_{session_};
};
