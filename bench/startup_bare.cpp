// The start-up benchmark's baseline: a bare window holding only a web view
// with the player's map page, a program of its own linked with nothing of
// the player's but the page, so that the player's libraries are not loaded
// on this side too.

#include "StartupReport.h"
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
    QWidget window;
    window.resize(1024, 768);
    auto* view = new QWebEngineView(&window);
    view->setGeometry(693, 315, 322, 283);
    view->setUrl(QUrl("qrc:/map/map.html"));
    return startup::Report(started, window, view);
}
