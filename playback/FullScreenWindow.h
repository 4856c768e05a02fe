#pragma once
// The player's full-screen picture: a black top-level window whose input goes
// to the video window, as the view's own input does. Private to the player.

#include "MediaPlayer.h"
#include "VideoPlacement.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

class CFullScreenWindow : public QWidget {
public:
    explicit CFullScreenWindow(CMediaPlayer* player) : player_(player)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::BlankCursor);
    }
    QRect VideoRect() const { return LetterboxRect(player_->videoSize_, size()); }

protected:
    void paintEvent(QPaintEvent*) override { player_->PaintVideo(this, VideoRect()); }
    void resizeEvent(QResizeEvent*) override { player_->DrawNow(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Forward(event); }
    void keyPressEvent(QKeyEvent* event) override { Forward(event); }

private:
    void Forward(QEvent* event)
    {
        if (QWidget* drain = player_->videoWindow_)
            QCoreApplication::sendEvent(drain, event);
    }
    CMediaPlayer* player_;
};
