// Start-up of the player to a painted window with its map page loaded,
// from its launch; bench/startup_bench.sh runs it in turns with
// startup_bare, a window of the same page alone.

#include "StartupReport.h"
#include "app/PlayerDlg.h"
#include "map/DlgMap.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    const qint64 started = QDateTime::currentMSecsSinceEpoch() * 1000000;
    PrepareWebEngineEnvironment();
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    CPlayerDlg window;
    return startup::Report(started, window, window.MapView()->View());
}
