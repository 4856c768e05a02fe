// Moments recorded by more than two cameras, in the window: a three-channel
// camera's front, rear and cabin, and a Tesla's six. Every camera's frame
// numbers start at its own thousand, so a picture tells which camera and
// which frame it shows.

#include "MediaFiles.h"
#include "PlayerTestMain.h"
#include "app/ClipDialog.h"
#include "WaitFor.h"
#include "skin/Layout.h"
#include "skin/PngButton.h"
#include "skin/SkinListCtrl.h"
#include "widgets/DlgVideoView.h"
#include "widgets/VehicleControlsView.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>

namespace {

constexpr int kCameraNumbers = 1000;  // camera k's pictures are numbered from k * 1000

struct CameraSetFiles {
    QString folder;
    QString lead;  // the file the list shows
    int cameras = 0;
    QStringList names;  // camera k's file, its pictures numbered from k * kCameraNumbers
};

// The frame number the view shows; -1 when none can be read.
int NumberShown(const CDlgVideoView* view)
{
    const CMediaPlayer* player = view->Player();
    if (!view->isVisible() || !player || !IsOpen(player->GetState()))
        return -1;
    const int number = FrameNumberShown(const_cast<CDlgVideoView*>(view)->grab().toImage(), player->VideoRect());
    return number >= 0 && number < 6 * kCameraNumbers + 999 ? number : -1;
}

}  // namespace

class PlayerCamerasTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    CameraSetFiles threeChannel_, tesla_;

    // One camera's recording: `seconds` of numbered pictures from `first`.
    bool Camera(const QString& path, int first, int seconds, const QString& size = "192x144")
    {
        const QString video = path + ".video.mov";
        return QProcess::execute(MKREC_PATH, {"video", video, "--seconds", QString::number(seconds), "--size", size,
                                              "--first-frame", QString::number(first)}) == 0 &&
               QProcess::execute(MKREC_PATH, {"mov", path, "--layout", "generic", "--video", video, "--route",
                                              dir_.filePath("route.csv"), "--seconds", QString::number(seconds)}) == 0 &&
               QFile::remove(video);
    }

    CameraSetFiles MakeSet(const QString& folder, const QStringList& names, int seconds)
    {
        QDir().mkpath(folder);
        for (int k = 0; k < names.size(); ++k)
            if (!Camera(folder + "/" + names[k], k * kCameraNumbers, seconds))
                return {};
        return {folder, names.front(), static_cast<int>(names.size()), names};
    }

    std::unique_ptr<CPlayerDlg> Play(const CameraSetFiles& set)
    {
        auto dlg = std::make_unique<CPlayerDlg>();
        dlg->SetMessageHook([](const QString& text, bool) { qWarning() << text; });
        dlg->show();
        dlg->ImportFolder(set.folder);
        emit dlg->ListView()->rowDoubleClicked(dlg->Recordings().IndexOf((set.folder + "/" + set.lead).toStdString()));
        return dlg;
    }

    static int Camera(const CDlgVideoView* view) { return NumberShown(view) / kCameraNumbers; }

    // The three-channel moment paused with the cabin (camera 2) large.
    static void PauseWithTheCabinLarge(CPlayerDlg& dlg)
    {
        QVERIFY(WaitFor([&] { return dlg.MainPlayer().GetState() == Running && NumberShown(dlg.View(2)) >= 0; }));
        QTest::keyClick(&dlg, Qt::Key_3);
        QVERIFY(WaitFor([&] { return Camera(dlg.View(0)) == 2; }));
        QTest::keyClick(&dlg, Qt::Key_Space);
        QVERIFY(WaitFor([&] { return dlg.MainPlayer().GetState() == Paused; }));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QCOMPARE(QProcess::execute(MKREC_PATH, {"route", dir_.filePath("route.csv"), "--seconds", "60"}), 0);
        threeChannel_ = MakeSet(dir_.filePath("three"), {"20261211_101500_F.MP4", "20261211_101500_R.MP4",
                                                         "20261211_101500_I.MP4"}, 4);
        tesla_ = MakeSet(dir_.filePath("TeslaCam/SavedClips/2026-12-11_10-15-00"),
                         {"2026-12-11_10-15-00-front.mp4", "2026-12-11_10-15-00-back.mp4",
                          "2026-12-11_10-15-00-left_repeater.mp4", "2026-12-11_10-15-00-right_repeater.mp4",
                          "2026-12-11_10-15-00-left_pillar.mp4", "2026-12-11_10-15-00-right_pillar.mp4"},
                         4);
        QVERIFY(threeChannel_.cameras == 3 && tesla_.cameras == 6);
    }

    void init() { ForgetPlayerSettings(); }

    void eachMomentIsListedOnceWithItsCameras_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("three-channel") << 0;
        QTest::newRow("tesla") << 1;
    }
    void eachMomentIsListedOnceWithItsCameras()
    {
        QFETCH(int, which);
        const CameraSetFiles& set = which == 0 ? threeChannel_ : tesla_;
        CPlayerDlg dlg;
        dlg.SetMessageHook([](const QString&, bool) {});
        dlg.ImportFolder(set.folder);
        QVERIFY(WaitFor([&] { return !dlg.Importing(); }));
        QCOMPARE(dlg.Recordings().GetCount(), 1);
        QCOMPARE(QFileInfo(QString::fromStdString(dlg.Recordings().Paths().front())).fileName(), set.lead);
        const QTreeWidgetItem* row = dlg.ListView()->topLevelItem(0);
        QCOMPARE(row->toolTip(1), QString("%1 cameras").arg(set.cameras));
        QVERIFY(!row->icon(1).isNull());
        QVERIFY(!dlg.ListView()->RowMarkedDamaged(0));
    }

    // Opened before the window shows, as the program starts on a recording:
    // the small views have their place to themselves, with nothing of the
    // list (its scroll bars included) shown over them.
    void theSmallViewsHaveTheirPlaceToThemselves()
    {
        CPlayerDlg dlg;
        dlg.SetMessageHook([](const QString& text, bool) { qWarning() << text; });
        dlg.StartSession({threeChannel_.folder + "/" + threeChannel_.lead});
        dlg.show();
        QVERIFY(WaitFor([&] { return dlg.MainPlayer().GetState() == Running && dlg.CameraCount() == 3; }));
        const std::vector<QWidget*> small = {dlg.View(1), dlg.View(2)};
        for (QWidget* view : small)
            QVERIFY(view->isVisible());
        for (QWidget* widget : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!widget->isVisible() || std::find(small.begin(), small.end(), widget) != small.end())
                continue;
            for (QWidget* view : small)
                QVERIFY2(!widget->geometry().intersects(view->geometry()), widget->metaObject()->className());
        }
    }

    // Sampled whenever the front shows a new picture, every other view shows
    // the same moment, within one frame, in at least 95 % of the samples.
    void everyViewPlaysInStepWithTheFront_data() { eachMomentIsListedOnceWithItsCameras_data(); }
    void everyViewPlaysInStepWithTheFront()
    {
        QFETCH(int, which);
        const CameraSetFiles& set = which == 0 ? threeChannel_ : tesla_;
        auto dlg = Play(set);
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().GetState() == Running; }));
        QCOMPARE(dlg->CameraCount(), set.cameras);
        std::vector<int> samples(static_cast<std::size_t>(set.cameras)), inStep(samples.size());
        QObject::connect(&dlg->MainPlayer(), &CMediaPlayer::frameShown, dlg.get(), [&] {
            const int front = NumberShown(dlg->View(0));
            if (front < 0 || front < 10)
                return;  // the first pictures: the followers are still starting
            for (int k = 1; k < set.cameras; ++k) {
                const int shown = NumberShown(dlg->View(k));
                if (shown < 0)
                    continue;
                ++samples[static_cast<std::size_t>(k)];
                inStep[static_cast<std::size_t>(k)] += std::abs(shown % kCameraNumbers - front) <= 1;
            }
        });
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().GetPosition() > 3.0 || dlg->MainPlayer().GetState() != Running; }));
        for (int k = 1; k < set.cameras; ++k) {
            const auto n = static_cast<std::size_t>(k);
            QVERIFY2(samples[n] >= 20, qPrintable(QString("view %1: %2 samples").arg(k).arg(samples[n])));
            QVERIFY2(inStep[n] * 100 >= samples[n] * 95,
                     qPrintable(QString("view %1: %2 of %3 in step").arg(k).arg(inStep[n]).arg(samples[n])));
        }
    }

    // A camera's file opened by itself (a file manager's Open with) lists and
    // plays its moment, that camera in the large view.
    void aCameraOpenedByItselfPlaysItsMomentLarge_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("camera");
        QTest::newRow("three-channel cabin") << 0 << 2;
        QTest::newRow("tesla left pillar") << 1 << 4;
        QTest::newRow("tesla front") << 1 << 0;
    }
    void aCameraOpenedByItselfPlaysItsMomentLarge()
    {
        QFETCH(int, which);
        QFETCH(int, camera);
        const CameraSetFiles& set = which == 0 ? threeChannel_ : tesla_;
        const QString given = set.folder + "/" + set.names[camera];
        CPlayerDlg dlg;
        dlg.SetMessageHook([](const QString& text, bool) { qWarning() << text; });
        dlg.show();
        dlg.OpenPaths({given});
        QCOMPARE(dlg.Recordings().GetCount(), 1);
        QCOMPARE(dlg.MainPlayer().FileName(), set.folder + "/" + set.lead);
        QCOMPARE(dlg.CameraCount(), set.cameras);
        QCOMPARE(dlg.LargeCamera(), camera);
        QVERIFY(WaitFor([&] { return Camera(dlg.View(0)) == camera; }));
    }

    // The small views show the other cameras in the set's order; a click on
    // one, or a key from 1 to 6, puts that camera in the large view, and
    // Capture takes the large view's picture.
    void theLargeViewFollowsClicksAndKeys()
    {
        auto dlg = Play(tesla_);
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().GetState() == Running && NumberShown(dlg->View(5)) >= 0; }));
        for (int k = 0; k < 6; ++k)
            QVERIFY(WaitFor([&] { return Camera(dlg->View(k)) == k; }));
        QTest::mouseClick(dlg->View(3), Qt::LeftButton);
        QCOMPARE(dlg->LargeCamera(), 3);
        QVERIFY(WaitFor([&] { return Camera(dlg->View(0)) == 3 && Camera(dlg->View(3)) == 0; }));
        for (const auto& [key, camera] : std::map<int, int>{{Qt::Key_5, 4}, {Qt::Key_1, 0}, {Qt::Key_6, 5}}) {
            QTest::keyClick(dlg.get(), key);
            QCOMPARE(dlg->LargeCamera(), camera);
            QVERIFY(WaitFor([&, camera = camera] { return Camera(dlg->View(0)) == camera; }));
        }
        QTest::keyClick(dlg.get(), Qt::Key_Space);  // paused: the capture and the view show one picture
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().GetState() == Paused; }));
        const QString jpeg = dir_.filePath("large.jpg");
        dlg->SetSaveNameHook([&](const QString&) { return jpeg; });
        dlg->OnBnClickedCapture();
        const QImage captured(jpeg);
        QVERIFY(!captured.isNull());
        QCOMPARE(FrameNumberShown(captured, captured.rect()) / kCameraNumbers, 5);
        QVERIFY(std::abs(FrameNumberShown(captured, captured.rect()) - NumberShown(dlg->View(0))) <= 1);
    }

    // A camera the moment has not does nothing; a three-channel moment's
    // keys stop at 3.
    void keysBeyondTheSetChangeNothing()
    {
        auto dlg = Play(threeChannel_);
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().GetState() == Running; }));
        QTest::keyClick(dlg.get(), Qt::Key_3);
        QCOMPARE(dlg->LargeCamera(), 2);
        QTest::keyClick(dlg.get(), Qt::Key_4);
        QCOMPARE(dlg->LargeCamera(), 2);
        QVERIFY(!dlg->View(3)->isVisible());
    }

    // The grid puts every camera of the moment over the pictures' place,
    // side by side without overlapping; g turns it on and off.
    void theGridShowsEveryCamera_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("columns");
        QTest::newRow("three-channel: 2x2") << 0 << 2;
        QTest::newRow("tesla: 3x2") << 1 << 3;
    }
    void theGridShowsEveryCamera()
    {
        QFETCH(int, which);
        QFETCH(int, columns);
        const CameraSetFiles& set = which == 0 ? threeChannel_ : tesla_;
        auto dlg = Play(set);
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().GetState() == Running; }));
        QTest::keyClick(dlg.get(), Qt::Key_G);
        QVERIFY(dlg->CameraGrid());
        const QRect pictures = Layout::kVideo.Rect();
        QRegion covered;
        for (int k = 0; k < set.cameras; ++k) {
            const QRect place = dlg->View(k)->geometry();
            QVERIFY(dlg->View(k)->isVisible());
            QVERIFY(pictures.contains(place));
            QCOMPARE(place.width(), pictures.width() / columns);
            QVERIFY(!covered.intersects(place));
            covered += place;
            QVERIFY(WaitFor([&] { return Camera(dlg->View(k)) == k; }));
        }
        QVERIFY(dlg->ListView()->isVisible());  // the list keeps its place
        QCOMPARE(dlg->Button(1043)->text(), QString("Video"));  // and the button offers the pictures
        QTest::keyClick(dlg.get(), Qt::Key_G);
        QVERIFY(!dlg->CameraGrid());
        QCOMPARE(dlg->View(0)->geometry(), pictures);
        QCOMPARE(dlg->Button(1043)->text(), QString("List"));
        // Video in the grid brings the small views back beside the large one.
        dlg->SetCameraGrid(true);
        dlg->OnBnClickedVideo();
        QVERIFY(!dlg->CameraGrid());
        QVERIFY(dlg->View(set.cameras - 1)->isVisible() && !dlg->ListView()->isVisible());
        QCOMPARE(dlg->Button(1043)->text(), QString("List"));
    }

    // A Tesla's recording shows the car's controls between the dial and the
    // compass as its track has them at the moment shown; a camera that
    // writes none leaves them hidden.
    void theCarsControlsFollowThePicture()
    {
        QTemporaryDir folder;
        QCOMPARE(QProcess::execute(MKREC_PATH, {"tesla", folder.path(), "--seconds", "4", "--route", dir_.filePath("route.csv"),
                                                "--size", "192x144", "--kind", "recent"}),
                 0);
        const QString clips = folder.filePath("TeslaCam/RecentClips");
        const QStringList fronts = QDir(clips).entryList({"*-front.mp4"});
        QCOMPARE(fronts.size(), 1);
        auto dlg = Play({clips, fronts.front(), 6, {}});
        QVERIFY(WaitFor([&] { return dlg->TrackReady() && dlg->MainPlayer().GetPosition() > 1.0; }));
        QCOMPARE(dlg->CameraCount(), 6);
        QTest::keyClick(dlg.get(), Qt::Key_Space);
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().GetState() == Paused && !dlg->MainPlayer().SeekPending(); }));
        tagAssistInfo slot;
        QCOMPARE(dlg->Track().GetAssistInfo(static_cast<int>(dlg->MainPlayer().GetPosition() * 10), slot), 0);
        QVERIFY(slot.controls.known);
        QVERIFY(WaitFor([&] { return dlg->ControlsView()->Controls() == slot.controls; }));
        QVERIFY(dlg->ControlsView()->isVisible());
        QVERIFY(dlg->ControlsView()->accessibleDescription().startsWith(QString("Gear ") + GearName(slot.controls.gear)));

        auto other = Play(threeChannel_);
        QVERIFY(WaitFor([&] { return other->TrackReady() && other->MainPlayer().GetPosition() > 0.5; }));
        QVERIFY(!other->ControlsView()->isVisible());
    }

    // With Cycle on, every view goes from one moment to the next: each
    // camera's pictures come from its own files in turn.
    // A clip of a moment of three cameras with the cabin large: the dialog
    // offers each camera in the order of the views, and the clip shows the
    // cabin large and the front and the rear along its foot, in step.
    void aClipShowsTheCameraThePlayerShowsLarge()
    {
        auto dlg = Play(threeChannel_);
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().GetState() == Running && dlg->TrackReady() && dlg->BackgroundReads() == 0; }));
        QTest::keyClick(dlg.get(), Qt::Key_3);
        QCOMPARE(dlg->LargeCamera(), 2);
        QTest::keyClick(dlg.get(), Qt::Key_Space);
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().GetState() == Paused; }));
        const auto markAt = [&](double seconds, Qt::Key key) {
            dlg->SeekPairBy(seconds - dlg->MainPlayer().GetPosition());
            QVERIFY(WaitFor([&] { return !dlg->MainPlayer().SeekPending() && std::abs(dlg->MainPlayer().GetPosition() - seconds) < 0.02; }));
            QTest::keyClick(dlg.get(), key);
        };
        markAt(1, Qt::Key_I);
        markAt(2, Qt::Key_O);
        const QString clip = dir_.filePath("three.mp4");
        std::vector<CameraPlace> shown;
        QStringList ticks;
        dlg->SetClipDialogHook([&](ClipDialog& dialog) {
            for (QCheckBox* tick : dialog.findChildren<QCheckBox*>())  // in the order they were made
                if (tick->objectName().startsWith("camera-") && tick->isChecked())
                    ticks << tick->objectName().mid(7);
            for (const char* overlay : {"time", "speed", "position", "g", "route"})
                dialog.findChild<QCheckBox*>(overlay)->setChecked(false);
            dialog.OutputEdit()->setText(clip);
            shown = dialog.Request().shown;
            return true;
        });
        QSignalSpy finished(dlg.get(), &CPlayerDlg::clipFinished);
        dlg->SaveClip();
        QVERIFY(WaitFor([&] { return finished.size() == 1; }, 60000));
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QCOMPARE(ticks.size(), 3);
        QCOMPARE(ticks.front(), QString("cabin"));
        QVERIFY(ticks.contains("front") && ticks.contains("rear"));
        QCOMPARE(shown.size(), std::size_t{3});
        QCOMPARE(shown.front(), CameraPlace::Interior);
        // 192x144 each: the cabin large; the other two a third of its width
        // (64x48) along its foot, 4 px from the edges and each other.
        const QImage first = ReferenceFrame(clip, 0, dir_.filePath("three.png"));
        QCOMPARE(first.size(), QSize(192, 144));
        const int large = FrameNumberShown(first, QRect(0, 0, 192, 144));
        QCOMPARE(large / kCameraNumbers, 2);
        QVERIFY2(std::abs(large % kCameraNumbers - 30) <= 1, qPrintable(QString::number(large)));
        std::vector<int> small;
        for (const QRect inset : {QRect(124, 92, 64, 48), QRect(56, 92, 64, 48)})
            small.push_back(FrameNumberShown(first, inset) / kCameraNumbers);
        std::sort(small.begin(), small.end());
        QCOMPARE(small, std::vector<int>({0, 1}));
    }

    // Every camera of the moment captured as one picture: a grid of 192x144
    // cells, the large view's camera first, then the small views' in order.
    void everyCameraCapturedAsOnePicture()
    {
        auto dlg = Play(threeChannel_);
        PauseWithTheCabinLarge(*dlg);
        if (QTest::currentTestFailed())
            return;
        const QString jpeg = dir_.filePath("every.jpg");
        dlg->SetSaveNameHook([&](const QString&) { return jpeg; });
        dlg->CaptureEveryCamera();
        const QImage captured(jpeg);
        QCOMPARE(captured.size(), QSize(2 * 192, 2 * 144));
        const QRect cells[] = {{0, 0, 192, 144}, {192, 0, 192, 144}, {0, 144, 192, 144}};
        for (int k = 0; k < 3; ++k)
            QCOMPARE(FrameNumberShown(captured, cells[k]) / kCameraNumbers, Camera(dlg->View(k)));
        QVERIFY(Camera(dlg->View(1)) != Camera(dlg->View(2)));
    }

    // The printed page with every camera: the grid drawn full width under
    // the text, found on the page as it comes out of the PDF.
    void everyCameraPrintedOnThePage()
    {
        auto dlg = Play(threeChannel_);
        PauseWithTheCabinLarge(*dlg);
        if (QTest::currentTestFailed())
            return;
        const QString pdf = dir_.filePath("every.pdf"), png = dir_.filePath("every-page");
        dlg->SetPrinterHook([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        });
        dlg->PrintEveryCamera();
        QCOMPARE(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, png}), 0);
        const QImage page(png + ".png");
        QCOMPARE(page.size(), QSize(827, 1170));  // A4, 210 by 297 mm, at 100 dots an inch, rounded up
        // Under the grid comes the waveform, dark and as wide: found up from
        // the page's foot (a rule across it is one row), it gives the grid's
        // sides; up past it and the gap above it, the grid's last row.
        const auto darkShare = [&](int y, int from, int to, int below) {
            int count = 0;
            for (int x = from; x <= to; ++x)
                count += qGray(page.pixel(x, y)) < below;
            return count * 10 / (to - from + 1);  // in tenths
        };
        int bottom = page.height() - 1;
        for (int dark = 0; bottom > 0 && dark < 20; --bottom)
            dark = darkShare(bottom, page.width() / 4, page.width() * 3 / 4, 100) >= 9 ? dark + 1 : 0;
        int left = 0, right = page.width() - 1;
        while (left < right && qGray(page.pixel(left, bottom)) >= 100)
            ++left;
        while (right > left && qGray(page.pixel(right, bottom)) >= 100)
            --right;
        while (bottom > 0 && darkShare(bottom, left, right, 100) >= 9)
            --bottom;
        while (bottom > 0 && darkShare(bottom, left, right, 235) < 9)
            --bottom;
        const QRect across(left, 0, right - left + 1, 0);
        const int top = bottom + 1 - across.width() * 288 / 384;
        QVERIFY2(top > page.height() / 20 && across.width() > page.width() / 2, "no grid under the text");
        // Two columns of 192x144 pictures, the large view's first.
        const int cellWidth = across.width() / 2, cellHeight = cellWidth * 144 / 192;
        const QRect cells[] = {{across.left(), top, cellWidth, cellHeight},
                               {across.left() + cellWidth, top, cellWidth, cellHeight},
                               {across.left(), top + cellHeight, cellWidth, cellHeight}};
        for (int k = 0; k < 3; ++k)
            QCOMPARE(FrameNumberShown(page, cells[k]) / kCameraNumbers, Camera(dlg->View(k)));
    }

    void playThroughTakesEveryCameraAlong()
    {
        QTemporaryDir folder;
        const QStringList cameras{"F", "R", "I"};
        for (int moment = 0; moment < 2; ++moment)
            for (int k = 0; k < 3; ++k)
                QVERIFY(Camera(folder.filePath(QString("20261211_10150%1_%2.MP4").arg(moment * 2).arg(cameras[k])),
                               k * kCameraNumbers + moment * 100, 2));
        auto dlg = Play({folder.path(), "20261211_101500_F.MP4", 3, {}});
        std::vector<QStringList> files(3);
        for (int k = 0; k < 3; ++k) {
            connect(&dlg->Cameras().Player(static_cast<std::size_t>(k)), &CMediaPlayer::frameShown, dlg.get(),
                    [&files, k](const QString& path) {
                        QStringList& seen = files[static_cast<std::size_t>(k)];
                        const QString file = QFileInfo(path).fileName();
                        if (seen.isEmpty() || seen.last() != file)
                            seen << file;
                    });
        }
        QVERIFY(WaitFor([&] { return dlg->CurrentIndex() == 1 && dlg->MainPlayer().GetState() == Stopped; }));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(files[static_cast<std::size_t>(k)],
                     QStringList({QString("20261211_101500_%1.MP4").arg(cameras[k]),
                                  QString("20261211_101502_%1.MP4").arg(cameras[k])}));
    }
};

DUALDASH_PLAYER_TEST_MAIN(PlayerCamerasTest)
#include "player_cameras_test.moc"
