// The player's picture: the view it shows in or the full screen, the frames
// the renderer hands over, and their painting.
#include "MediaPlayer.h"

#include "FrameRenderer.h"
#include "FullScreenWindow.h"
#include "VideoPlacement.h"

#include <QPainter>
#include <QWidget>

namespace {

// A picture drawn again at a new size comes in a few milliseconds; the window
// does not wait longer than this for it.
constexpr int kDrawWaitMs = 500;

}  // namespace

void CMediaPlayer::ShowIn(QWidget* videoWindow)
{
    if (videoWindow_)
        videoWindow_->removeEventFilter(this);
    videoWindow_ = videoWindow;
    if (videoWindow_) {
        videoWindow_->installEventFilter(this);
        videoWindow_->show();
        videoWindow_->update();
    }
}

void CMediaPlayer::AttachVideoWindow(QWidget* videoWindow)
{
    if (videoWindow_)
        videoWindow_->removeEventFilter(this);
    videoWindow_ = videoWindow;
    if (!videoWindow_)
        return;
    videoWindow_->installEventFilter(this);
    videoWindow_->show();
    PlaceVideo();
}

void CMediaPlayer::PlaceVideo()
{
    if (!videoWindow_ || !opened_)
        return;
    // Placed once per open or attach: a later resize of the window does not move it.
    videoRect_ = LetterboxRect(videoSize_, videoWindow_->size());
    DrawNow();
    videoWindow_->update();
}

void CMediaPlayer::SetFullScreen(bool on)
{
    if (!opened_)
        return;
    if (on) {
        if (!fullScreen_)
            fullScreen_ = std::make_unique<CFullScreenWindow>(this);
        fullScreen_->showFullScreen();
        fullScreen_->activateWindow();
    } else if (fullScreen_) {
        fullScreen_->hide();
    }
    DrawNow();
}

QWidget* CMediaPlayer::RenderTarget() const
{
    if (fullScreen_ && fullScreen_->isVisible())
        return fullScreen_.get();
    return videoWindow_;
}

// The size the picture is drawn at: the full-screen window's when it shows.
QSize CMediaPlayer::TargetSize() const
{
    if (fullScreen_ && fullScreen_->isVisible())
        return fullScreen_->VideoRect().size();
    return videoRect_.size();
}

// The current picture drawn again at the size it is shown at, and waited
// for: a new size or window shows it at once.
void CMediaPlayer::DrawNow()
{
    if (!renderer_)
        return;
    renderer_->SetSize(TargetSize());
    if (renderer_->DrawNow(kDrawWaitMs))
        ShowNewFrame(false);
}

void CMediaPlayer::TakeNewFrame()
{
    frameQueued_ = false;
    ShowNewFrame(true);
}

// A frame the engine has handed over and the drawing thread has drawn.
void CMediaPlayer::ShowNewFrame(bool fromEngine)
{
    if (!renderer_ || !renderer_->TakeFrame(frame_))
        return;
    sinceFrameShown_.start();
    ++framesShown_;
    emit frameShown(fileName_);
    QWidget* target = RenderTarget();
    if (target)
        target->update(target == videoWindow_ ? videoRect_ : fullScreen_->VideoRect());
    if (fromEngine)
        WatchForLastFrame();
}

void CMediaPlayer::PaintVideo(QWidget* window, const QRect& target)
{
    QPainter painter(window);
    painter.fillRect(window->rect(), Qt::black);
    if (!frame_.image.isNull() && opened_)
        painter.drawImage(target, frame_.image);
}

bool CMediaPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == videoWindow_ && event->type() == QEvent::Paint) {
        PaintVideo(videoWindow_, videoRect_);
        if (timingTakeover_)
            LearnTakeover();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
