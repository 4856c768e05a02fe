// How far each other camera's picture strays from the front one while a
// moment plays in the window, read from the rendered views: every recording
// carries its frame numbers (mkrec video --frame-numbers), and each sample
// grabs the views and reads the numbers they show. Prints, for each small
// view, the distribution of it - front in frames from the first second on,
// and the players' own clocks beside it.
// Run: rear_sync_bench [--rate R] FOLDER_WITH_ONE_PAIR (bench/rear_sync_bench.sh makes
// the pairs and runs it).

#include "PairWindow.h"

#include <QElapsedTimer>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <map>

namespace {

// What one follower's view showed against the front's.
struct FollowerSamples {
    std::map<int, int> frames;  // follower - front, in frames: samples
    std::vector<double> clocks;  // the players' own positions, follower - front
    int samples = 0, within = 0, unread = 0;
};

void Sample(CPlayerDlg& dlg, int view, int front, int limit, FollowerSamples& out)
{
    CMediaPlayer& follower = *dlg.View(view)->Player();
    if (follower.GetState() != Running)
        return;
    out.clocks.push_back(follower.GetPosition() - dlg.MainPlayer().GetPosition());
    const int shown = ShownFrame(dlg.View(view));
    if (front < 0 || shown < 0 || front > limit || shown > limit) {
        ++out.unread;
        return;
    }
    ++out.frames[shown - front];
    ++out.samples;
    out.within += std::abs(shown - front) <= 1;
}

// Without a sample read from both views there is no distance to print: 0 would read as perfect.
bool Print(int view, const FollowerSamples& s)
{
    if (s.samples == 0) {
        std::fprintf(stderr, "rear_sync_bench: view %d: no sample read from both views (%zu taken, %d unread)\n", view,
                     s.clocks.size(), s.unread);
        return false;
    }
    std::vector<double> clocks = s.clocks;
    std::sort(clocks.begin(), clocks.end());
    const auto at = [&](double q) { return clocks[static_cast<std::size_t>(q * (clocks.size() - 1))]; };
    std::printf("view %d, %d samples from the views (%d unread): it - front in frames:", view, s.samples, s.unread);
    for (const auto& [difference, count] : s.frames)
        std::printf(" %+d:%d", difference, count);
    std::printf("\n  within one frame: %.1f%%; players' clocks it - front: median %.3f s, 1st %.3f s, 99th %.3f s\n",
                100.0 * s.within / s.samples, at(0.5), at(0.01), at(0.99));
    return true;
}

// Every small view against the large one, which shows the front.
int Measure(CPlayerDlg& dlg)
{
    const double duration = dlg.MainPlayer().GetDuration();
    const int limit = static_cast<int>(duration * 30) + 30;
    std::vector<FollowerSamples> followers(static_cast<std::size_t>(dlg.CameraCount()));
    while (dlg.MainPlayer().GetState() == Running && dlg.MainPlayer().GetPosition() < duration - 0.5) {
        QTest::qWait(50);
        if (dlg.MainPlayer().GetPosition() < 1.0)
            continue;
        const int front = ShownFrame(dlg.MainView());
        for (int view = 1; view < dlg.CameraCount(); ++view)
            Sample(dlg, view, front, limit, followers[static_cast<std::size_t>(view)]);
    }
    std::printf("%d cameras, %.0f s:\n", dlg.CameraCount(), duration);
    bool printed = true;
    for (int view = 1; view < dlg.CameraCount(); ++view)
        printed = Print(view, followers[static_cast<std::size_t>(view)]) && printed;
    return printed ? 0 : 1;
}

}  // namespace

// rear_sync_bench [--rate R] FOLDER: R (1, 2, 3 or 8) is the speed the pair
// plays at while it is measured, as [ and ] set it.
int main(int argc, char** argv)
{
    double rate = 1;
    if (argc >= 3 && std::strcmp(argv[1], "--rate") == 0) {
        rate = std::atof(argv[2]);
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    return RunOnPair(argc, argv, [rate](CPlayerDlg& dlg) {
        dlg.SetPairRate(CPlayerDlg::NearestRateIndex(rate));
        std::printf("at %gx: ", dlg.MainPlayer().GetRate());
        return Measure(dlg);
    });
}
