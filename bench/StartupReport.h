#pragma once
// What both start-up benchmarks print: the milliseconds from the process's
// launch (DUALDASH_LAUNCHED_NS, the wall clock the script read just before
// starting it, so that loading the libraries counts) to a painted window
// with its map page loaded.

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace startup {

// Far past a start-up on a busy machine: a page not loaded by then never will be.
constexpr int kPageDeadlineMs = 60000;

// Milliseconds since the launch, or since `sinceMain` began without one.
inline double MillisecondsSinceLaunch(qint64 mainStartedNs)
{
    const char* launched = std::getenv("DUALDASH_LAUNCHED_NS");
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000000;
    const qint64 from = launched ? std::atoll(launched) : mainStartedNs;
    return double(now - from) / 1e6;
}

// Waits for the page and a paint of the window, then prints the time; 1,
// with a line on stderr, when the page failed or did not load in time.
inline int Report(qint64 mainStartedNs, QWidget& window, QWebEngineView* view)
{
    bool loaded = false, ok = false, late = false;
    QObject::connect(view, &QWebEngineView::loadFinished, [&](bool success) {
        loaded = true;
        ok = success;
    });
    QTimer::singleShot(kPageDeadlineMs, [&] { late = true; });  // also wakes the loop below
    window.show();
    while (!loaded && !late)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!ok) {
        std::fprintf(stderr, "startup_bench: the map page %s\n", loaded ? "failed to load" : "did not load in time");
        return 1;
    }
    window.repaint();
    std::printf("%.1f\n", MillisecondsSinceLaunch(mainStartedNs));
    return 0;
}

}  // namespace startup
