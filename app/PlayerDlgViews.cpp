// Which camera shows where: the large view and the small ones beside it, or
// every camera in a grid; Swap, a click on a small view and the keys 1 to 6
// choose the large one.

#include "PlayerDlg.h"

#include "ClipDialog.h"

#include "skin/Layout.h"
#include "skin/SkinListCtrl.h"
#include "widgets/DlgVideoView.h"

#include <QLabel>
#include <QMenu>
#include <algorithm>

namespace {

// The places' names as the menu shows them, in the user's language.
QString PlaceName(CameraPlace place)
{
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("CPlayerDlg", "Front camera"),   QT_TRANSLATE_NOOP("CPlayerDlg", "Rear camera"),
        QT_TRANSLATE_NOOP("CPlayerDlg", "Cabin camera"),   QT_TRANSLATE_NOOP("CPlayerDlg", "Left repeater"),
        QT_TRANSLATE_NOOP("CPlayerDlg", "Right repeater"), QT_TRANSLATE_NOOP("CPlayerDlg", "Left pillar"),
        QT_TRANSLATE_NOOP("CPlayerDlg", "Right pillar"),
    };
    return CPlayerDlg::tr(kNames[static_cast<std::size_t>(place)]);
}

}  // namespace

bool CPlayerDlg::Swapped() const
{
    return mainView_->Player() != &session_.Cameras().Player(0);
}

CMediaPlayer& CPlayerDlg::LargePlayer()
{
    return *mainView_->Player();
}

int CPlayerDlg::LargeCamera() const
{
    return session_.Cameras().CameraOf(mainView_->Player());
}

bool CPlayerDlg::IsCameraView(const QObject* object) const
{
    return std::find(views_.begin(), views_.end(), object) != views_.end();
}

// The views the moment's cameras play in take their places; a view whose
// place changed letterboxes its picture again.
void CPlayerDlg::PlaceViews()
{
    const int count = session_.Cameras().Count();
    const bool grid = cameraGrid_ && count > 1;
    const int smallCount = count - 1;
    for (int k = 0; k < static_cast<int>(views_.size()); ++k) {
        CDlgVideoView* view = views_[static_cast<std::size_t>(k)];
        QRect place;
        if (grid)
            place = Layout::TileRect(Layout::kVideo.Rect(), k, count);
        else if (k == 0)
            place = Layout::kVideo.Rect();
        else
            place = Layout::TileRect(Layout::SecondViewRect(), k - 1, smallCount);
        const bool shown = k == 0 || (k < count && (grid || secondViewShown_));
        if (view->geometry() != place) {
            view->setGeometry(place);
            view->Player()->PlaceVideo();
        }
        view->setVisible(shown);
    }
    const bool smallViews = secondViewShown_ && !grid;
    listView_->setVisible(!smallViews && !eventsShown_);
    eventsView_->setVisible(!smallViews && eventsShown_);
    ShowVideoSwitch(smallViews);
    rateText_->raise();
    keyHelp_->raise();
}

// The players of two views change places.
void CPlayerDlg::ExchangeViews(std::size_t a, std::size_t b)
{
    CMediaPlayer* first = views_[a]->Player();
    CMediaPlayer* second = views_[b]->Player();
    second->AttachVideoWindow(views_[a]);
    first->AttachVideoWindow(views_[b]);
    views_[a]->SetPlayer(second);
    views_[b]->SetPlayer(first);
}

bool CPlayerDlg::ShowCameraLarge(int camera)
{
    if (camera < 0 || camera >= session_.Cameras().Count() || !session_.Cameras().Showing(static_cast<std::size_t>(camera)))
        return false;
    for (std::size_t k = 1; k < views_.size(); ++k) {
        if (views_[k]->Player() == &session_.Cameras().Player(static_cast<std::size_t>(camera)))
            ExchangeViews(0, k);
    }
    cameraGrid_ = false;  // a camera chosen in the grid is shown large
    PlaceViews();
    ShowToggleStates();
    return true;
}

// Only a set can swap: without a rear camera open the button does nothing.
void CPlayerDlg::OnBnClickedSwap()
{
    if (!IsOpen(mainView_->Player()->GetState()) || !IsOpen(secondView_->Player()->GetState())) {
        ShowToggleStates();  // a click on nothing to swap leaves the button as it was
        return;
    }
    ExchangeViews(0, 1);
    PlaceViews();
    ShowToggleStates();
}

// Every camera back in its own view, the front large, as every recording opens.
void CPlayerDlg::PutPlayersInTheirViews()
{
    for (std::size_t camera = 0; camera < views_.size(); ++camera) {
        CMediaPlayer& player = session_.Cameras().Player(camera);
        if (views_[camera]->Player() == &player)
            continue;
        player.AttachVideoWindow(views_[camera]);
        views_[camera]->SetPlayer(&player);
    }
    PlaceViews();
    ShowToggleStates();
}

void CPlayerDlg::SetCameraGrid(bool on)
{
    cameraGrid_ = on;
    PlaceViews();
}

void CPlayerDlg::AddViewMenu(QMenu& menu)
{
    QAction* grid = menu.addAction(tr("Cameras in a grid"), this, [this](bool on) { SetCameraGrid(on); });
    grid->setCheckable(true);
    grid->setChecked(cameraGrid_);
    grid->setEnabled(session_.Cameras().Count() > 2);
    if (session_.Cameras().Count() < 2)
        return;  // one camera: nothing to choose
    for (int camera = 0; camera < session_.Cameras().Count(); ++camera) {
        const QString place = camera < static_cast<int>(session_.Places().size())
            ? PlaceName(session_.Places()[static_cast<std::size_t>(camera)])
            : QString();
        QAction* large = menu.addAction(tr("%1  %2 large").arg(camera + 1).arg(place), this,
                                        [this, camera] { ShowCameraLarge(camera); });
        large->setEnabled(session_.Cameras().Showing(static_cast<std::size_t>(camera)));
    }
    menu.addAction(tr("Capture every camera…"), this, &CPlayerDlg::CaptureEveryCamera);
    menu.addAction(tr("Print every camera…"), this, &CPlayerDlg::PrintEveryCamera);
}

QWidget* CPlayerDlg::CameraView(std::size_t camera) const
{
    return views_[camera];
}

std::vector<ClipDialog::CameraChoice> CPlayerDlg::ViewedCameras() const
{
    std::vector<ClipDialog::CameraChoice> cameras;
    const std::vector<CameraPlace>& places = session_.Places();
    for (int k = 0; k < session_.Cameras().Count(); ++k) {
        const int camera = session_.Cameras().CameraOf(views_[static_cast<std::size_t>(k)]->Player());
        if (camera >= 0 && static_cast<std::size_t>(camera) < places.size())
            cameras.push_back({places[static_cast<std::size_t>(camera)], PlaceName(places[static_cast<std::size_t>(camera)])});
    }
    return cameras;
}
