// Plays four recordings to their ends at once, in the four views of one
// window, as a car with four cameras is watched, and reports the process's
// CPU seconds and, for each view, the frames painted against the frames in
// its file. bench/four_views_bench.sh runs it next to four mpv command-line
// players playing the same files, whose CPU time counts from their start:
// so does this one's, the files' opening included.

#include "ProcessCpu.h"
#include "playback/MediaPlayer.h"
#include "widgets/DlgVideoView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kViews = 4;
constexpr int kViewWidth = 640, kViewHeight = 480;  // a 1280x960 picture at half size

// One view's count of the frames that reached the screen: a frame the player
// took counts once it is painted; one replaced by the next before a paint
// came was never seen. Installed after the player's own filter, it is asked
// first and lets the paint through to the player.
class PaintedFrames : public QObject {
public:
    PaintedFrames(CMediaPlayer& player, QWidget& view) : view_(view)
    {
        connect(&player, &CMediaPlayer::frameShown, this, [this] { unpainted_ = true; });
    }
    void Watch() { view_.installEventFilter(this); }
    long Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &view_ && event->type() == QEvent::Paint && unpainted_) {
            unpainted_ = false;
            ++painted_;
        }
        return false;
    }

private:
    QWidget& view_;
    bool unpainted_ = false;
    long painted_ = 0;
};

// Told by one player that its recording has ended; the last one to end
// closes the run. The players stay on their last frames.
class EndWatch {
public:
    EndWatch(CMediaPlayer& player, int& playing) : playing_(playing)
    {
        QObject::connect(&player, &CMediaPlayer::ended, qApp, [this] { Ended(); });
    }

private:
    void Ended()
    {
        if (ended_)
            return;
        ended_ = true;
        if (--playing_ == 0)
            QTimer::singleShot(0, qApp, &QApplication::quit);
    }

    int& playing_;
    bool ended_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 2 + kViews) {
        std::fprintf(stderr, "usage: four_views_bench FRAMES FRONT BACK LEFT RIGHT\n");
        return 64;
    }
    const long frames = std::atol(argv[1]);
    QWidget window;
    window.setGeometry(0, 0, 2 * kViewWidth, 2 * kViewHeight);
    std::array<CDlgVideoView*, kViews> views {};
    std::array<CMediaPlayer, kViews> players;
    std::array<std::unique_ptr<PaintedFrames>, kViews> painted;
    int playing = kViews;
    std::array<std::unique_ptr<EndWatch>, kViews> ends;
    for (int i = 0; i < kViews; ++i) {
        views[i] = new CDlgVideoView(&window);
        views[i]->setGeometry(i % 2 * kViewWidth, i / 2 * kViewHeight, kViewWidth, kViewHeight);
        views[i]->SetPlayer(&players[i]);
        painted[i] = std::make_unique<PaintedFrames>(players[i], *views[i]);
        ends[i] = std::make_unique<EndWatch>(players[i], playing);
    }
    window.show();
    for (int i = 0; i < kViews; ++i) {
        if (!players[i].OpenFile(argv[2 + i], views[i])) {
            std::fprintf(stderr, "four_views_bench: cannot open %s\n", argv[2 + i]);
            return 1;
        }
        painted[i]->Watch();
    }
    QElapsedTimer wall;
    wall.start();
    for (CMediaPlayer& player : players)
        player.TogglePlayPause();
    // Far longer than the files at ten frames a second: a player that never
    // ends fails the run.
    bool timedOut = false;
    QTimer::singleShot(static_cast<int>(frames * 100 + 10000), &app, [&] {
        timedOut = true;
        app.quit();
    });
    app.exec();
    const double cpu = CpuSeconds();
    long undrawn = 0;
    std::printf("dualdash: %.2f s wall, %.2f CPU s\n", wall.elapsed() / 1000.0, cpu);
    for (int i = 0; i < kViews; ++i) {
        const long missing = std::max(0L, frames - painted[i]->Painted());
        undrawn += missing;
        std::printf("  view %d: painted %ld of %ld frames, undrawn %ld (frames taken %ld)\n", i + 1,
                    painted[i]->Painted(), frames, missing, players[i].FramesShown());
    }
    std::printf("dualdash undrawn: %ld\n", undrawn);
    if (timedOut) {
        std::fputs("four_views_bench: a recording did not play to its end\n", stderr);
        return 1;
    }
    return 0;
}
