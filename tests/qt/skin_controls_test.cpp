/*
 * Tests the skin's resource pictures, image button, bitmap seek slider, skinned list with its
 * outside scroll bars, waveform plot, speed texts and polyline reduction under Qt Test, mostly by
 * grabbing widgets and comparing pixels against expected colours or images. Render gives every
 * grab the same RGB32 format, so pixels compare directly with QColor values. SideFile writes a
 * track file that CTrackLoader reads for the waveform tests. SeekBar and MakeList build the slider
 * and list the same way for several tests. Each test parents its widgets to a stack QWidget, so
 * they are destroyed when the test returns.
 */
#include "WaitFor.h"
#include "TestFiles.h"
#include "skin/BitmapSlider.h"
#include "skin/Layout.h"
#include "skin/PngButton.h"
#include "skin/ResourceImage.h"
#include "skin/SkinListCtrl.h"
#include "track/TrackLoader.h"
#include "widgets/SpeedDash.h"
#include "widgets/WaveFormCtrl.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <random>

namespace {

// grab() paints the widget offscreen. Converting to RGB32 makes pixel() give opaque 0xffRRGGBB
// values, whatever format the grab came back in.
QImage Render(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A side file whose every second has the given G values.
std::string SideFile(const TempDir& dir, const std::vector<std::array<int, 3>>& seconds, const char* knots = "20.0")
{
    // The header line is written as it stands, before the per-second lines.
    std::string text = "11111111\n";
    // Each entry becomes one line: its three G values separated by tabs, then an RMC sentence with
    // a fixed position, the given knots and a course of 90, all passed through ScrambledLine with
    // 10.
    for (const auto& g : seconds)
        text += ScrambledLine(std::to_string(g[0]) + "\t" + std::to_string(g[1]) + "\t" + std::to_string(g[2]) +
                                  "\t$GPRMC,1,A,4807.0380,N,01131.0000,E," + knots + ",90.0,230394",
                              10);
    // The name is always w.DAT, so a second call on the same directory overwrites the first file.
    WriteFile(dir / "w.DAT", text);
    return dir / "w.DAT";
}

}  // namespace

class SkinControlsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a picture id, its resource type and its expected pixel size. Rows are named
    // by id, so a failure names the picture.
    void picturesAreCarriedAtTheirSizes_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QSize>("size");
        const struct {
            int id;
            const char* type;
            int w, h;
        } pictures[] = {{150, "PNG", 1024, 768}, {168, "JPG", 680, 480}, {149, "PNG", 208, 51}, {154, "PNG", 208, 51},
                        {152, "PNG", 208, 51},   {167, "PNG", 208, 51},  {164, "PNG", 260, 29}, {171, "PNG", 260, 29},
                        {173, "PNG", 260, 29},   {174, "PNG", 120, 120},   {160, "PNG", 92, 23},   {159, "PNG", 92, 23},  {165, "PNG", 116, 21},
                        {163, "PNG", 116, 21},   {169, "BMP", 20, 72},   {129, "BMP", 675, 9},  {130, "BMP", 675, 9},
                        {131, "BMP", 18, 18},    {132, "BMP", 18, 18},   {135, "BMP", 4, 24},   {136, "BMP", 2, 24},
                        {137, "BMP", 4, 24},     {138, "BMP", 26, 12},   {140, "BMP", 1, 12},   {141, "BMP", 26, 12},
                        {143, "BMP", 11, 11},    {144, "BMP", 12, 26},   {145, "BMP", 12, 1},   {146, "BMP", 12, 26},
                        {147, "BMP", 12, 11},    {148, "BMP", 12, 26},   {156, "BMP", 2, 11},   {157, "BMP", 2, 11}};
        for (const auto& p : pictures)
            QTest::addRow("%d", p.id) << p.id << QString(p.type) << QSize(p.w, p.h);
    }

    void picturesAreCarriedAtTheirSizes()
    {
        QFETCH(int, id);
        QFETCH(QString, type);
        QFETCH(QSize, size);
        QImage image;
        // A return of 1 means the picture was found and decoded into image.
        QCOMPARE(LoadResourceImage(id, type.toLatin1().constData(), image), 1);
        QCOMPARE(image.size(), size);
    }

    void missingPictureLeavesTheTargetAlone()
    {
        QImage image(3, 3, QImage::Format_RGB32);
        // Id 150 exists only as PNG (see the data rows), so asking for it as JPG must fail like an
        // unknown id. Neither failure may resize the 3x3 target.
        QCOMPARE(LoadResourceImage(999, "PNG", image), 0);
        QCOMPARE(LoadResourceImage(150, "JPG", image), 0);
        QCOMPARE(image.size(), QSize(3, 3));
    }

    // The needle is 20x72. Column 0 must be all magenta, and for d = 1..9 columns 10-d and 10+d
    // must agree on being magenta. That makes each row mirror-symmetric about column 10.
    void compassNeedleIsSymmetricOnMagenta()
    {
        QImage needle;
        QVERIFY(LoadResourceImage(169, "BMP", needle));
        const QColor magenta(255, 0, 255);
        int needlePixels = 0;
        for (int y = 0; y < 72; ++y) {
            QCOMPARE(needle.pixelColor(0, y), magenta);
            for (int d = 1; d <= 9; ++d)
                QCOMPARE(needle.pixelColor(10 - d, y) == magenta, needle.pixelColor(10 + d, y) == magenta);
            for (int x = 0; x < 20; ++x)
                needlePixels += needle.pixelColor(x, y) != magenta;
        }
        // Without a minimum count, an all-magenta picture would pass the symmetry check.
        QVERIFY(needlePixels > 300);
        QVERIFY(needle.pixelColor(10, 10).red() > 200);  // the north half is red
    }

    // The strip 152 is 208 pixels wide, which makes four 52-pixel frames. expected() paints the
    // listed frames in order over the background colour, so {2, 1} is frame 1 drawn over frame 2.
    void buttonShowsOnePicturePerState()
    {
        QWidget parent;
        parent.resize(200, 100);
        QImage background(200, 100, QImage::Format_RGB32);
        background.fill(QColor(40, 50, 60));
        auto* button = new CPngButton(&parent, 1008);
        // The second button is a focus target, so focus has somewhere to go when the first is
        // disabled.
        auto* other = new CPngButton(&parent, 1009);
        button->move(10, 20);
        other->move(100, 20);
        button->SetBackground(&background);
        button->LoadImage(152);
        other->LoadImage(155);
        QCOMPARE(button->size(), QSize(52, 51));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QImage strip;
        LoadResourceImage(152, "PNG", strip);
        auto expected = [&](std::initializer_list<int> pictures) {
            QImage image(52, 51, QImage::Format_RGB32);
            image.fill(QColor(40, 50, 60));
            QPainter p(&image);
            for (int n : pictures)
                p.drawImage(QPoint(0, 0), strip, QRect(n * 52, 0, 52, 51));
            return image;
        };
        // Moving focus away first makes the button start in state 0, unfocused.
        other->setFocus();
        QCOMPARE(button->CurrentState(), 0);
        QCOMPARE(Render(*button), expected({0}));
        // The local point is (5,5). The window and screen points add the button's (10,20) offset.
        QEnterEvent enter(QPointF(5, 5), QPointF(15, 25), QPointF(15, 25));
        QApplication::sendEvent(button, &enter);
        QCOMPARE(button->CurrentState(), 2);
        QCOMPARE(Render(*button), expected({2}));
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(Render(*button), expected({2, 1}));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(button->CurrentState(), 2);  // released inside: focused
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QCOMPARE(button->CurrentState(), 0);
        // Leaving drops the state to 0 even though the button kept the focus it took on the press.
        QVERIFY(button->hasFocus());
        // Disabling shows frame 3, and Qt passes the focus to the next tab stop.
        button->setEnabled(false);
        QCOMPARE(Render(*button), expected({3}));
        QVERIFY(other->hasFocus());  // the focus moved on to the next tab stop
    }

    // The first image fixes the size: 149 is 208x51, giving 52x51. Loading 165 (116x21) keeps
    // 52x51, but its state width becomes 116 / 4 = 29.
    void reloadKeepsTheSize()
    {
        QWidget parent;
        auto* button = new CPngButton(&parent, 1018);
        button->LoadImage(149);
        QCOMPARE(button->size(), QSize(52, 51));
        button->LoadImage(165);
        QCOMPARE(button->size(), QSize(52, 51));
        QCOMPARE(button->StateWidth(), 29);
        auto* missing = new CPngButton(&parent, 1);
        missing->LoadImage(999);
        // An id with no picture leaves a state width of 0.
        QCOMPARE(missing->StateWidth(), 0);
    }

    void seekBarThumbAndChannels()
    {
        QWidget parent;
        parent.resize(700, 40);
        CBitmapSlider* slider = SeekBar(&parent);
        // The slider takes its size from the 675x9 channel bitmap.
        QCOMPARE(slider->size(), QSize(675, 9));
        // With an 18-pixel thumb, centres run from 9 to 666, which is 657 pixels over 100 steps.
        // For example, 37 maps to 9 + 243 = 252.
        for (int pos : {0, 1, 37, 50, 99, 100})
            QCOMPARE(slider->PositionToPixel(pos), 9 + static_cast<int>(657.0 * pos / 100));
        // SetPos clamps out-of-range values to the range ends.
        slider->SetPos(150);
        QCOMPARE(slider->GetPos(), 100);
        slider->SetPos(-3);
        QCOMPARE(slider->GetPos(), 0);
        slider->SetPos(50);
        parent.show();
        QImage passed, ahead;
        LoadResourceImage(130, "BMP", passed);
        LoadResourceImage(129, "BMP", ahead);
        const QImage shown = Render(*slider);
        const int centre = slider->PositionToPixel(50);
        // Left of the thumb the passed bitmap (130) shows, and right of it the one ahead (129).
        // Forty pixels keeps both samples clear of the 18-pixel thumb.
        QCOMPARE(shown.pixel(centre - 40, 4), passed.pixel(centre - 40, 4));
        QCOMPARE(shown.pixel(centre + 40, 4), ahead.pixel(centre + 40, 4));
        // The two channel bitmaps must differ on that row, or the checks above would prove
        // nothing.
        QVERIFY(passed.pixel(100, 4) != ahead.pixel(100, 4));
    }

    void clickBesideTheThumbMovesItThenReportsMoved()
    {
        QWidget parent;
        CBitmapSlider* slider = SeekBar(&parent);
        slider->SetPos(50);
        QSignalSpy moving(slider, &CBitmapSlider::sliderMoving), moved(slider, &CBitmapSlider::sliderMoved);
        // The channel is 675 pixels, the thumb 18: positions 0..100 put the
        // thumb's centre on 9..666, 6.57 pixels a step; 50 is at 337.
        const int click = 358;  // 20 pixels to the right of the thumb
        QCOMPARE(slider->PositionToPixel(50), 337);
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(click, 4));
        QCOMPARE(moving.count(), 0);  // delivered after the handler, as a posted message
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(click, 4));
        WAIT_COMPARE(moved.count(), 1);
        QCOMPARE(moving.count(), 1);
        QCOMPARE(slider->GetPos(), 53);  // (358 - 9) / 6.57
        // The first argument of sliderMoving is the control id that SeekBar gave, 1023.
        QCOMPARE(moving.at(0).at(0).toInt(), 1023);
        // The second argument of sliderMoved is the new position.
        QCOMPARE(moved.at(0).at(1).toInt(), slider->GetPos());
        // The thumb centres on the click, to the position's resolution (6.57 pixels a step).
        QVERIFY2(std::abs(slider->PositionToPixel(slider->GetPos()) - click) <= 7,
                 qPrintable(QString("%1 %2 %3").arg(click).arg(slider->GetPos()).arg(slider->PositionToPixel(slider->GetPos()))));
    }

    void draggingBeyondTheEndsStopsThere()
    {
        QWidget parent;
        CBitmapSlider* slider = SeekBar(&parent);
        slider->SetPos(50);
        const int centre = slider->PositionToPixel(50);
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(centre, 4));
        // These moves are sent straight to the slider with the left button held. Without QTest
        // they carry no press, so the drag begun by mousePress is what is tested.
        QMouseEvent far(QEvent::MouseMove, QPointF(5000, 4), QPointF(5000, 4), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(slider, &far);
        // x = 5000 clamps to position 100, whose thumb centre is 666.
        QCOMPARE(slider->GetPos(), 100);
        QCOMPARE(slider->PositionToPixel(slider->GetPos()), 675 - 9);
        QMouseEvent back(QEvent::MouseMove, QPointF(-500, 4), QPointF(-500, 4), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(slider, &back);
        QCOMPARE(slider->GetPos(), 0);
        QCOMPARE(slider->PositionToPixel(0), 9);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(0, 4));
    }

    void keysMoveAndReport()
    {
        QWidget parent;
        CBitmapSlider* slider = SeekBar(&parent);
        QSignalSpy moved(slider, &CBitmapSlider::sliderMoved);
        // End and Home go to the ends, and Left steps down by one. Down steps up by one (0 to 1).
        // PageDown adds 20 (1 to 21) and PageUp takes 20 away (21 to 1).
        const std::pair<Qt::Key, int> steps[] = {{Qt::Key_End, 100}, {Qt::Key_Left, 99}, {Qt::Key_Home, 0},
                                                 {Qt::Key_Down, 1},  {Qt::Key_PageDown, 21}, {Qt::Key_PageUp, 1}};
        for (auto [key, expected] : steps) {
            QTest::keyClick(slider, key);
            QCOMPARE(slider->GetPos(), expected);
        }
        slider->SetPos(95);
        // 95 plus a page would be 115, which clamps to 100.
        QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(slider->GetPos(), 100);
        // Seven key clicks give seven reports, so SetPos sends none. WAIT_COMPARE allows them to
        // arrive as posted events.
        WAIT_COMPARE(moved.count(), 7);
        QCOMPARE(moved.last().at(1).toInt(), 100);
    }

    void listColoursSelectedRows()
    {
        QWidget parent;
        parent.resize(400, 300);
        auto* list = MakeList(&parent, 5);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        list->SelectRow(2);
        const QImage shown = Render(*list);
        const QRect row = list->visualItemRect(list->topLevelItem(2));
        // visualItemRect is in viewport coordinates, but the grab also includes the header, so the
        // header's height is added. Sampling 60 pixels right of centre stays off the row's text.
        const QPoint inside = row.center() + QPoint(0, list->header()->height());
        QCOMPARE(QColor(shown.pixel(inside.x() + 60, inside.y())), QColor(115, 123, 165));
        const QRect plain = list->visualItemRect(list->topLevelItem(0));
        QCOMPARE(QColor(shown.pixel(plain.center().x() + 60, plain.center().y() + list->header()->height())),
                 QColor(224, 234, 244));
        QCOMPARE(list->SelectedRow(), 2);
        QCOMPARE(list->header()->height(), 24);
    }

    void scrollBarsSitBesideTheListAndFollowIt()
    {
        QWidget parent;
        parent.resize(500, 400);
        auto* list = MakeList(&parent, 100);
        list->setGeometry(10, 10, 300, 229);
        list->setColumnWidth(2, 120);  // narrower than the list: nothing to scroll sideways
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        auto* v = list->VerticalBar();
        auto* h = list->HorizontalBar();
        // The bars are siblings placed outside the list. The vertical one is 12 wide, to its
        // right, and 12 taller than the list. The horizontal one is 12 high, under it, and 301
        // wide.
        QCOMPARE(v->geometry(), QRect(10 + 300, 10, 12, 229 + 12));
        QCOMPARE(h->geometry(), QRect(10, 10 + 229, 301, 12));
        const int H = v->height();
        QCOMPARE(v->Thumb(), 36);
        // Drag the thumb to the bottom, then to the top.
        QTest::mousePress(v, Qt::LeftButton, {}, QPoint(6, 36 + 5));
        QMouseEvent down(QEvent::MouseMove, QPointF(6, 5000), QPointF(6, 5000), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(v, &down);
        // A drag far past the bottom parks the thumb at its lowest spot and scrolls the list to
        // its maximum.
        QCOMPARE(v->Thumb(), H - 62);
        QCOMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
        QMouseEvent up(QEvent::MouseMove, QPointF(6, -5000), QPointF(6, -5000), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(v, &up);
        QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(6, 20));
        QCOMPARE(v->Thumb(), 36);
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        // A press on the down arrow held goes on stepping while held.
        QTest::mousePress(v, Qt::LeftButton, {}, QPoint(6, H - 30));
        // Auto-repeat keeps stepping while the button is held. WaitFor polls until at least three
        // steps have happened.
        QVERIFY(WaitFor([&] { return list->verticalScrollBar()->value() >= 3; }));
        QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(6, H - 30));
        // The horizontal bar has nothing to scroll: no thumb, and clicks change nothing.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QTest::mouseClick(h, Qt::LeftButton, {}, QPoint(150, 6));
        QCOMPARE(list->horizontalScrollBar()->value(), 0);
        // The bars follow the list's visibility even though they are not its children.
        list->hide();
        QVERIFY(!v->isVisible());
        QVERIFY(!h->isVisible());
    }

    void verticalArrowsActOnlyWhenPressedThere()
    {
        QWidget parent;
        parent.resize(500, 400);
        auto* list = MakeList(&parent, 100);
        parent.show();
        auto* v = list->VerticalBar();
        list->verticalScrollBar()->setValue(30);
        const int before = list->verticalScrollBar()->value();
        // The release over the up arrow adds no step. The only change is the single page step,
        // which lowers the value by one pageStep.
        QTest::mousePress(v, Qt::LeftButton, {}, QPoint(6, 150));  // the channel below the thumb
        QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(6, 20));  // over the up arrow
        QCOMPARE(list->verticalScrollBar()->value(), before - list->verticalScrollBar()->pageStep());
    }

    void waveformGeometryCurvesAndTexts()
    {
        TempDir dir;
        CTrackLoader track;
        // One second at +1 g on X, -1 g on Y, 0.5 g on Z; then one at 0.
        track.LoadTrack(SideFile(dir, {{1000, -1000, 500}, {0, 0, 0}}), "w.MOV");
        CWaveFormCtrl wave;
        wave.resize(677, 161);
        wave.SetTrack(&track);
        float x = 7, y = 7, z = 7;
        std::string lon = "keep", lat = "keep";
        // With no cursor set, GetCursorValues writes nothing to its outputs.
        wave.GetCursorValues(x, y, z, lon, lat);  // cursor -1: untouched
        QCOMPARE(x, 7.0f);
        QCOMPARE(lon, std::string("keep"));
        wave.SetTotalSeconds(4000);
        wave.Refresh();
        wave.SetElapsedSeconds(3725);
        QCOMPARE(wave.Cursor(), 0);
        // Both -1 and 21 are rejected and leave the cursor at 0. The plot has 19 steps, so columns
        // run from 0 to 19.
        wave.SetCursor(-1);
        wave.SetCursor(21);
        QCOMPARE(wave.Cursor(), 0);
        wave.SetCursor(5);
        wave.GetCursorValues(x, y, z, lon, lat);
        QCOMPARE(x, 1.0f);
        // The sentence's 4807.0380 is degrees and minutes: 48 + 7.038 / 60 = 48.1173.
        QCOMPARE(lat, std::string("48.117300"));
        const QImage shown = Render(wave);
        const QRect plot = wave.PlotRect();
        // Here L = 24, T = 14, B = 147 and H = 133.
        const int L = plot.left(), T = plot.top(), H = plot.bottom() + 1 - T, B = plot.bottom() + 1;
        QCOMPARE(QPoint(L, T), QPoint(24, 14));
        QCOMPARE(QPoint(plot.right() + 1, B), QPoint(677 - 1, 161 - 14));
        const float xStep = wave.XStep();
        // The step is 652 / 19, about 34.32 pixels per column.
        QCOMPARE(xStep, static_cast<float>(plot.width()) / 19.0f);
        const int yMid = T + H / 2;
        // One g is 10 * H / 40 pixels, so the plot spans ±2 g. Here yMid = 80, yPlus1 = int(80 -
        // 33.25) = 46, and yMinus1 = int(113.25) = 113.
        const int yPlus1 = static_cast<int>(yMid - 1.0f * 10 * (H / 40.0f));
        const int yMinus1 = static_cast<int>(yMid + 1.0f * 10 * (H / 40.0f));
        // At column 2 (x = 24 + 68 = 92), X is drawn white at +1 g and Y red at -1 g.
        QCOMPARE(QColor(shown.pixel(L + 2 * static_cast<int>(xStep), yPlus1)), QColor(255, 255, 255));
        QCOMPARE(QColor(shown.pixel(L + 2 * static_cast<int>(xStep), yMinus1)), QColor(255, 0, 0));
        QCOMPARE(QColor(shown.pixel(L + 15 * static_cast<int>(xStep) + 3, yMid)), QColor(0, 255, 0));  // Z at 0 on top
        // The cursor is a green vertical line at 24 + 5 * 34.32, which is x = 195.
        const int cursorX = static_cast<int>(L + 5 * xStep);
        QCOMPARE(QColor(shown.pixel(cursorX, T + 5)), QColor(0, 255, 0));
        QCOMPARE(QColor(shown.pixel(L + 3, T + 3)), QColor(19, 19, 19));  // plot fill
        QCOMPARE(QColor(shown.pixel(5, 3)), QColor(10, 10, 10));           // background
        // T + 2 * (H / 4) is 14 + 66 = 80, the middle row, where the 0 g grid line runs.
        QCOMPARE(QColor(shown.pixel(L + 40, T + 2 * (H / 4))), QColor(32, 37, 42));  // the 0 g grid line
        // 3725 s is 1 h 2 min 5 s, and 4000 s is 1 h 6 min 40 s.
        QCOMPARE(ClockText(3725) + "/" + ClockText(4000), QString("01:02:05/01:06:40"));
        // Labels and value texts leave text-coloured pixels where they are written.
        auto hasColour = [&](QRect area, QColor colour) {
            for (int yy = area.top(); yy <= area.bottom(); ++yy)
                for (int xx = area.left(); xx <= area.right(); ++xx)
                    if (QColor(shown.pixel(xx, yy)) == colour)
                        return true;
            return false;
        };
        QVERIFY(hasColour(QRect(L - 22, T, 20, 14), QColor(130, 149, 179)));     // +2G
        QVERIFY(hasColour(QRect(L + 200, B, 70, 13), QColor(255, 255, 255)));   // X: 1.0000
        QVERIFY(hasColour(QRect(L + 280, B, 70, 13), QColor(255, 0, 0)));       // Y: -1.0000
        QVERIFY(hasColour(QRect(plot.right() - 92, B, 90, 13), QColor(130, 149, 179)));  // the time
    }

    // At the longest texts the times end inside the plot's right edge and the
    // speed keeps clear of them.
    void waveformLongestTextsStayApart()
    {
        TempDir dir;
        CTrackLoader track;
        // 140.6 knots * 1.852 = 260.4, which the loader keeps as 260 km/h, the largest speed
        // tested.
        track.LoadTrack(SideFile(dir, {{0, 0, 0}}, "140.6"), "w.MOV");
        QCOMPARE(track.Slots().at(0).speed, 260);
        CWaveFormCtrl wave;
        wave.resize(677, 161);
        wave.SetTrack(&track);
        // 86399 s is 23:59:59, the widest clock text.
        wave.SetTotalSeconds(86399);
        wave.Refresh();
        wave.SetElapsedSeconds(86399);
        wave.SetCursor(0);
        const QImage shown = Render(wave);
        const QRect plot = wave.PlotRect();
        // Columns right of Z's value with text-coloured pixels below the plot.
        std::vector<int> lit;
        // Each column from L + 440 rightward that has a label-coloured pixel below the plot is
        // recorded once, so lit is in ascending order.
        for (int x = plot.left() + 440; x < shown.width(); ++x) {
            for (int y = plot.bottom() + 1; y < shown.height(); ++y) {
                if (QColor(shown.pixel(x, y)) == QColor(130, 149, 179)) {
                    lit.push_back(x);
                    break;
                }
            }
        }
        QVERIFY(!lit.empty());
        QVERIFY2(lit.back() <= plot.right(), qPrintable(QString::number(lit.back())));
        int widestGap = 0;
        // The widest run of unlit columns between two lit ones must be at least 8, or the speed
        // and time texts run together.
        for (std::size_t i = 1; i < lit.size(); ++i)
            widestGap = std::max(widestGap, lit[i] - lit[i - 1] - 1);
        QVERIFY2(widestGap >= 8, qPrintable(QString::number(widestGap)));  // speed, a gap, then the times
    }

    void speedTextsInBothUnits()
    {
        QCOMPARE(SpeedDash::SpeedText(47, SpeedDash::SpeedUnit::Kmh), QString("47Km/H"));
        // Conversion truncates: 47 km/h is 29.2 mph, and 260 km/h is 161.56 mph, shown as 161.
        QCOMPARE(SpeedDash::SpeedText(47, SpeedDash::SpeedUnit::Mph), QString("29MPH"));
        QCOMPARE(SpeedDash::SpeedText(260, SpeedDash::SpeedUnit::Mph), QString("161MPH"));
        QCOMPARE(SpeedDash::SpeedText(0, SpeedDash::SpeedUnit::Mph), QString("0MPH"));
    }

    void waveformWithoutDataShowsAnEmptyPlot()
    {
        CTrackLoader track;
        CWaveFormCtrl wave;
        wave.resize(400, 120);
        wave.SetTrack(&track);
        wave.Refresh();
        const QImage shown = Render(wave);
        const QRect plot = wave.PlotRect();
        // With a track holding no data, the green cursor line still sits at the plot's left edge.
        QCOMPARE(QColor(shown.pixel(plot.left(), plot.top() + 10)), QColor(0, 255, 0));  // cursor at L
        CWaveFormCtrl none;
        none.resize(200, 100);
        Render(none);  // no track at all: nothing to read, nothing breaks
    }

    // Drawing a column's extremes looks exactly like drawing every point.
    void columnExtremesDrawTheSameLine()
    {
        // The fixed seed makes every run draw the same 20 random lines.
        std::mt19937 random(7);
        for (int round = 0; round < 20; ++round) {
            std::vector<QPoint> points;
            // Between 50 and 5049 points spread over x = 0 to 300, so many points share a pixel
            // column.
            const int n = 50 + static_cast<int>(random() % 5000);
            const float step = 300.0f / static_cast<float>(n - 1);
            for (int i = 0; i < n; ++i)
                points.emplace_back(static_cast<int>(i * step), static_cast<int>(50 + (random() % 100) - 50 * std::sin(i * 0.01)));
            auto draw = [](const std::vector<QPoint>& line) {
                QImage image(310, 220, QImage::Format_RGB32);
                image.fill(Qt::black);
                QPainter p(&image);
                p.setPen(QPen(Qt::white, 1));
                p.drawPolyline(line.data(), static_cast<int>(line.size()));
                return image;
            };
            const auto reduced = ColumnExtremes(points);
            // At most four points remain for each of the 301 columns.
            QVERIFY(reduced.size() <= 4 * 301u);
            // Both versions are drawn with the same 1-pixel pen and must match pixel for pixel.
            QCOMPARE(draw(reduced), draw(points));
        }
    }

private:
    static CBitmapSlider* SeekBar(QWidget* parent)
    {
        // 1023 is the id the slider reports in its sliderMoving signal.
        auto* slider = new CBitmapSlider(parent, 1023);
        slider->move(10, 10);
        // Bitmap 129 is shown ahead of the thumb and 130 behind it, as the pixel checks in
        // seekBarThumbAndChannels expect.
        slider->SetChannelBitmaps(129, 130, false, 0xFF000000, 0, 0);
        slider->SetThumbBitmaps(131, 132, true, 0xFF000000, 0, 0);
        slider->SetFocusRect(false, false);
        // A range of 0 to 100 gives the 657 / 100 pixels per step used throughout.
        slider->SetRange(0, 100, false);
        slider->SetPos(0);
        slider->SetMargins(0, -5, 0, 5);
        return slider;
    }

    static CSkinListCtrl* MakeList(QWidget* parent, int rows)
    {
        // The list starts at 300x229 at (10,10), which the scroll-bar tests take as the list's
        // geometry.
        auto* list = new CSkinListCtrl(parent);
        list->setGeometry(10, 10, 300, 229);
        // Columns are set and Init is called before any row is inserted. Each row then gets a
        // number, a file name and a time text.
        list->SetColumns();
        list->Init();
        for (int i = 0; i < rows; ++i) {
            list->InsertRow(i, " " + std::to_string(i + 1));
            list->SetRowText(i, 1, "A0000" + std::to_string(i) + ".MOV");
            list->SetRowText(i, 2, "08:15:00 05-14-2026");
        }
        return list;
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SkinControlsTest)
#include "skin_controls_test.moc"
