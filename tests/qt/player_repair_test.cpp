// Recordings a power loss cut off, in the window: listed with a mark that
// says what is wrong, opening one offers the repair, the repaired copy joins
// the list and its drive and plays, with its route on the map; the damaged
// file is never changed, and a repair refused or cancelled writes nothing.

#include "WaitFor.h"
#include "MapPage.h"
#include "MediaFiles.h"
#include "PlayerTestMain.h"
#include "app/ClipProgressPanel.h"
#include "app/PlayerDlg.h"
#include "skin/SkinListCtrl.h"
#include "widgets/DlgVideoView.h"
#include "track/TrackLoader.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <atomic>
#include <chrono>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <set>
#include <thread>

namespace {

constexpr qint64 kStart = 1463213700;  // 2016-05-14 08:15:00 UTC
constexpr int kSeconds = 4;            // each recording's length

QByteArray Slurp(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Spill(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Everything in `folder`, hidden files too.
QStringList Contents(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Where a power loss cuts a recording whose index comes last (`bytes`).
// BeforeFirstSecondsData: before the first sample of the data track (GPMF),
// written after the first second's pictures and sound.
enum class Cut { InsideIndex, BeforeIndex, MediaOfIndexFirst, BeforeFirstSecondsData };

int CutAt(const QByteArray& bytes, Cut cut)
{
    const int index = static_cast<int>(bytes.lastIndexOf("moov")) - 4;
    switch (cut) {
    case Cut::InsideIndex: return index + 100;
    case Cut::BeforeIndex: return index;
    case Cut::MediaOfIndexFirst: return static_cast<int>(bytes.size()) / 2;
    case Cut::BeforeFirstSecondsData: return static_cast<int>(bytes.indexOf("DEVC")) - 8;
    }
    return 0;
}

// The recording's slots that carry a position (what its route draws), and
// the first of them.
struct Route {
    int positions = 0;
    QString firstLatitude;
};

Route RouteOf(const QString& path)
{
    CTrackLoader loader;
    LoadNodeTrack(loader, FileNodeOf(path.toStdString()));
    Route route;
    for (const tagAssistInfo& slot : loader.Slots()) {
        if (!HasPosition(slot))
            continue;
        if (route.positions++ == 0)
            route.firstLatitude = QString::fromStdString(slot.latitude);
    }
    return route;
}

// "WIDTH,HEIGHT" of the recording's pictures, as ffprobe reads them.
QString PictureSize(const QString& path)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "stream=width,height", "-of",
                            "csv=p=0", path});
    probe.waitForFinished(-1);
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// A folder nobody may write into while this lives, as a locked card is: its
// permissions taken away, and for root, whom they do not stop, a read-only
// mount of it over itself, in a mount namespace of the test's own where the
// system allows one.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path.toStdString())
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        if (!QFileInfo(path).isWritable())
            return;
        unshare(CLONE_NEWNS);  // else the mount is made where everyone sees it, and taken down below
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        mounted_ = mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                   mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (mounted_)
            umount(path_.c_str());
        QFile::setPermissions(QString::fromStdString(path_), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::string path_;
    bool mounted_ = false;
};

QAbstractButton* ButtonOf(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

}  // namespace

// How work under way is stopped: Cancel, closing the window, the window destroyed.
enum class Stop { Cancel, Close, Destroy };

class PlayerRepairTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QStringList said_;

    // The `k`th recording of the drive (seconds k*4 .. k*4+4 of the route),
    // its index last when `indexLast`.
    // `video`: the camera's pictures, the front's unless said.
    QString Mkrec(const QString& path, int k, bool indexLast = false, const QString& video = "v.mov")
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const int from = k * kSeconds;
        QStringList args = {"mov", path, "--layout", "gpmf", "--video", dir_.filePath(video), "--route",
                            dir_.filePath("route.csv"), "--from", QString::number(from), "--seconds",
                            QString::number(kSeconds), "--start", QString::number(kStart + from)};
        if (indexLast)
            args << "--index-last";
        return QProcess::execute(MKREC_PATH, args) == 0 ? path : QString();
    }

    // The `k`th recording as a power loss leaves it at `path`; written last
    // when its recording ended, as the camera writes it. The whole recording
    // is kept beside the test's folders, to compare with.
    QString Damaged(const QString& path, int k, Cut cut, const QString& video = "v.mov")
    {
        const QString whole =
            Mkrec(dir_.filePath("whole/" + QFileInfo(path).fileName()), k, cut != Cut::MediaOfIndexFirst, video);
        const QByteArray bytes = Slurp(whole);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (whole.isEmpty() || !Spill(path, bytes.left(CutAt(bytes, cut))))
            return {};
        QFile file(path);
        const QDateTime ended = QDateTime::fromSecsSinceEpoch(kStart + (k + 1) * kSeconds);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(ended, QFileDevice::FileModificationTime) ? path
                                                                                                             : QString();
    }

    std::unique_ptr<CPlayerDlg> Window(const QString& folder)
    {
        auto dlg = std::make_unique<CPlayerDlg>();
        dlg->SetMessageHook([this](const QString& text, bool) { said_ << text; });
        dlg->show();
        dlg->ImportFolder(folder);
        WaitFor([&] { return !dlg->Importing(); });
        return dlg;
    }

    static int Row(CPlayerDlg& dlg, const QString& path) { return dlg.Recordings().IndexOf(path.toStdString()); }

    // Opens the row of `path` as a double-click does, answering the repair's
    // question with the button `answer`: the question's text.
    static QString Answer(CPlayerDlg& dlg, const QString& path, const QString& answer, QStringList* buttons = nullptr)
    {
        QString asked;
        dlg.SetRepairQuestionHook([&](QMessageBox& box) {
            asked = box.text();
            if (buttons) {
                for (QAbstractButton* b : box.buttons())
                    *buttons << b->text();
            }
            if (QAbstractButton* button = ButtonOf(box, answer))
                button->click();
        });
        emit dlg.ListView()->rowDoubleClicked(Row(dlg, path));
        WaitFor([&] { return !asked.isEmpty(); });
        dlg.SetRepairQuestionHook({});
        return asked;
    }

private slots:
    void init()
    {
        ForgetPlayerSettings();
        said_.clear();
    }

    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QCOMPARE(QProcess::execute(MKREC_PATH, {"route", dir_.filePath("route.csv"), "--seconds", "30"}), 0);
        QVERIFY(MakeVideo(dir_.filePath("v.mov"), kSeconds, "320x240", false, true));
        QVERIFY(MakeVideo(dir_.filePath("rear.mov"), kSeconds, "160x96", true, true));
    }

    // Each way a power loss leaves a recording is listed, not hidden, with
    // the mark and what is wrong; the healthy one beside them is unmarked.
    void damagedRecordingsAreListedWithTheirMark()
    {
        const QString folder = dir_.filePath("kinds");
        QVERIFY(!Mkrec(folder + "/GH010001.MP4", 0).isEmpty());
        const std::pair<QString, QString> damaged[] = {
            {Damaged(folder + "/GH010002.MP4", 1, Cut::InsideIndex), "Damaged: index cut short"},
            {Damaged(folder + "/GH010003.MP4", 2, Cut::BeforeIndex), "Damaged: no index"},
            {Damaged(folder + "/GH010004.MP4", 3, Cut::MediaOfIndexFirst), "Damaged: media data past the file's end"},
        };
        auto dlg = Window(folder);
        QCOMPARE(dlg->Recordings().GetCount(), 4);
        QVERIFY(!dlg->ListView()->RowMarkedDamaged(0));
        QCOMPARE(dlg->ListView()->topLevelItem(0)->toolTip(1), QString());
        for (const auto& [path, note] : damaged) {
            QVERIFY2(!path.isEmpty(), "the damaged recording was not written");
            const int row = Row(*dlg, path);
            QVERIFY2(row > 0, qPrintable(path));
            QVERIFY2(dlg->ListView()->RowMarkedDamaged(row), qPrintable(path));
            for (int column = 0; column < 3; ++column) {
                const QString tip = dlg->ListView()->topLevelItem(row)->toolTip(column);
                QVERIFY2(tip.startsWith(note + " — a power loss cut this recording off"), qPrintable(tip));
                QVERIFY2(tip.contains("Double-click to repair it."), qPrintable(tip));
            }
        }
    }

    // Opening the damaged recording asks, naming its healthy neighbour; the
    // repaired copy is written beside it, listed after it and played: its
    // pictures reach the view, its route the map, and it stands in the
    // drive in the damaged one's place. The damaged one stays as it was.
    void aRepairedRecordingJoinsItsDriveAndPlays()
    {
        const QString folder = dir_.filePath("drive");
        const QString healthy = Mkrec(folder + "/GH010001.MP4", 0);
        const QString damaged = Damaged(folder + "/GH010002.MP4", 1, Cut::InsideIndex);
        QVERIFY(!healthy.isEmpty() && !damaged.isEmpty());
        const QByteArray before = Slurp(damaged);
        auto dlg = Window(folder);
        QSignalSpy finished(dlg.get(), &CPlayerDlg::repairFinished);
        std::set<int> shown;
        connect(&dlg->MainPlayer(), &CMediaPlayer::frameShown, [&] {
            const int number = FrameNumberShown(dlg->MainView()->grab().toImage(), dlg->MainPlayer().VideoRect());
            if (number >= 0)
                shown.insert(number);
        });

        const QString asked = Answer(*dlg, damaged, "Repair…");
        QVERIFY2(asked.contains("GH010002.MP4 is damaged: index cut short"), qPrintable(asked));
        QVERIFY2(asked.contains("rebuilt from GH010001.MP4") && asked.contains("into GH010002.repaired.MP4"),
                 qPrintable(asked));
        QVERIFY(WaitFor([&] { return !finished.isEmpty(); }));
        const QString repaired = folder + "/GH010002.repaired.MP4";
        QCOMPARE(finished[0][0].toString(), damaged);
        QCOMPARE(finished[0][1].toString(), repaired);
        QCOMPARE(finished[0][2].toBool(), true);
        QVERIFY(QFileInfo(repaired).isFile());
        // Every track came back: nothing more is said.
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('\n')));

        // Listed right after the damaged one, which keeps its row and mark.
        QCOMPARE(dlg->Recordings().GetCount(), 3);
        QCOMPARE(Row(*dlg, repaired), Row(*dlg, damaged) + 1);
        QVERIFY(dlg->ListView()->RowMarkedDamaged(Row(*dlg, damaged)));
        QVERIFY(!dlg->ListView()->RowMarkedDamaged(Row(*dlg, repaired)));
        QCOMPARE(dlg->CurrentIndex(), Row(*dlg, repaired));

        QVERIFY(WaitFor([&] { return dlg->TrackReady() && dlg->DriveShown().size() == 2 && dlg->BackgroundReads() == 0; }));
        QCOMPARE(dlg->MainPlayer().FileName(), repaired);
        QCOMPARE(dlg->DriveShown(), (std::vector<std::string>{healthy.toStdString(), repaired.toStdString()}));
        // Its route is the whole recording's, from its first fix on (the
        // sound, a little longer than the pictures, may add a last slot).
        const Route whole = RouteOf(dir_.filePath("whole/GH010002.MP4"));
        const Route route = RouteOf(repaired);
        QVERIFY(whole.positions > 0);
        QVERIFY(route.positions >= whole.positions && route.positions <= whole.positions + 1);
        QCOMPARE(route.firstLatitude, whole.firstLatitude);
        QVERIFY(WaitForMapPage(*dlg->MapView()));
        WAIT_COMPARE(Evaluate(dlg->MapView(), "polyLine.getLatLngs().length").toInt(), route.positions);
        QCOMPARE(Evaluate(dlg->MapView(), "polyLine.getLatLngs()[0].lat.toFixed(6)").toString(), whole.firstLatitude);
        // Its pictures, numbered as recorded, reach the view one after another.
        QVERIFY(WaitFor([&] { return shown.size() >= 10; }));
        QVERIFY2(*shown.rbegin() < kSeconds * 30, qPrintable(QString::number(*shown.rbegin())));

        QVERIFY(Slurp(damaged) == before);
    }

    // Cut before its first second of track: the repaired copy plays its
    // pictures, and the window says what it lacks.
    void aPartialRepairSaysWhatItLacks()
    {
        const QString folder = dir_.filePath("partial");
        QVERIFY(!Mkrec(folder + "/GH010001.MP4", 0).isEmpty());
        const QString damaged = Damaged(folder + "/GH010002.MP4", 1, Cut::BeforeFirstSecondsData);
        QVERIFY(!damaged.isEmpty());
        auto dlg = Window(folder);
        QSignalSpy finished(dlg.get(), &CPlayerDlg::repairFinished);
        Answer(*dlg, damaged, "Repair…");
        QVERIFY(WaitFor([&] { return !finished.isEmpty(); }));
        QCOMPARE(finished[0][2].toBool(), true);
        const QString repaired = folder + "/GH010002.repaired.MP4";
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().FileName() == repaired && dlg->TrackReady(); }));
        QCOMPARE(said_, QStringList{"GH010002.MP4 is repaired only in part: the kept bytes hold none of its track (gpmd)."});
    }

    // Front and rear cut off by the same power loss: opening the front offers
    // both, each rebuilt from a recording of its own camera (the rear's
    // pictures are of another size), and the repaired front then plays with
    // its repaired rear. Unticked, only the front is repaired.
    void bothCamerasCutOffAreRepairedTogether_data()
    {
        QTest::addColumn<bool>("both");
        QTest::newRow("both") << true;
        QTest::newRow("the front alone") << false;
    }

    void bothCamerasCutOffAreRepairedTogether()
    {
        QFETCH(bool, both);
        const QString folder = dir_.filePath(both ? "pair" : "front-alone");
        QVERIFY(!Mkrec(folder + "/GH010001_F.MP4", 0).isEmpty());
        QVERIFY(!Mkrec(folder + "/GH010001_R.MP4", 0, false, "rear.mov").isEmpty());
        const QString front = Damaged(folder + "/GH010002_F.MP4", 1, Cut::InsideIndex);
        const QString rear = Damaged(folder + "/GH010002_R.MP4", 1, Cut::BeforeIndex, "rear.mov");
        QVERIFY(!front.isEmpty() && !rear.isEmpty());
        auto dlg = Window(folder);
        QCOMPARE(dlg->Recordings().GetCount(), 2);  // a moment a row
        QSignalSpy finished(dlg.get(), &CPlayerDlg::repairFinished);
        QString asked, offered;
        dlg->SetRepairQuestionHook([&](QMessageBox& box) {
            asked = box.text();
            if (QCheckBox* too = box.checkBox()) {
                offered = too->isChecked() ? too->text() : "unticked";
                too->setChecked(both);
            }
            ButtonOf(box, "Repair…")->click();
        });
        emit dlg->ListView()->rowDoubleClicked(Row(*dlg, front));
        QVERIFY(WaitFor([&] { return finished.size() == (both ? 2 : 1); }));
        QVERIFY2(asked.contains("The other cameras of this moment were cut off too: GH010002_R.MP4."), qPrintable(asked));
        QCOMPARE(offered, QString("Repair them too, each from a recording of its own camera"));
        const QString repairedFront = folder + "/GH010002_F.repaired.MP4";
        const QString repairedRear = folder + "/GH010002_R.repaired.MP4";
        QCOMPARE(finished.last()[0].toString(), front);
        QCOMPARE(finished.last()[2].toBool(), true);
        if (both) {
            QCOMPARE(finished[0][0].toString(), rear);
            QCOMPARE(finished[0][1].toString(), repairedRear);
            QCOMPARE(finished[0][2].toBool(), true);
        }
        QCOMPARE(QFileInfo::exists(repairedRear), both);
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().FileName() == repairedFront && dlg->TrackReady(); }));
        QCOMPARE(dlg->Recordings().GetCount(), 3);  // the repaired front, beside its damaged one
        QCOMPARE(dlg->CameraCount(), 2);
        if (both) {
            QCOMPARE(dlg->Cameras().Player(1).FileName(), repairedRear);
            // The rear's own pictures, not the front's made to fit: its
            // size, and its frames shown one after another.
            std::set<int> shown;
            CMediaPlayer& follower = dlg->Cameras().Player(1);
            connect(&follower, &CMediaPlayer::frameShown, [&] {
                const int number = FrameNumberShown(dlg->View(1)->grab().toImage(), follower.VideoRect());
                if (number >= 0)
                    shown.insert(number);
            });
            QVERIFY(WaitFor([&] { return shown.size() >= 5; }));
            QCOMPARE(PictureSize(repairedRear), QString("160,96"));
        }
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('\n')));
    }

    // A recording whose index was written first and survived: nothing to
    // rebuild it from is needed or looked for; what its index places in the
    // file is kept and plays, and what it lacks is said.
    void aRecordingWhoseIndexSurvivedIsRepairedFromIt()
    {
        const QString folder = dir_.filePath("index-first");
        const QString damaged = Damaged(folder + "/GH010002.MP4", 1, Cut::MediaOfIndexFirst);
        QVERIFY(!damaged.isEmpty());
        auto dlg = Window(folder);
        QSignalSpy finished(dlg.get(), &CPlayerDlg::repairFinished);
        QStringList buttons;
        const QString asked = Answer(*dlg, damaged, "Repair…", &buttons);
        QVERIFY2(asked.contains("Its index survived") && asked.contains("GH010002.repaired.MP4"), qPrintable(asked));
        QCOMPARE(buttons, (QStringList{"Repair…", "Cancel"}));
        QVERIFY(WaitFor([&] { return !finished.isEmpty(); }));
        QCOMPARE(finished[0][2].toBool(), true);
        const QString repaired = folder + "/GH010002.repaired.MP4";
        QVERIFY(WaitFor([&] { return dlg->MainPlayer().FileName() == repaired && dlg->TrackReady(); }));
        // The camera writes each second's GPMF after all its pictures: cut in
        // half, the file holds none of it.
        QCOMPARE(said_, QStringList{"GH010002.MP4 is repaired only in part: the kept bytes hold none of its track (gpmd)."});
    }

    // The question is answered otherwise: no neighbour to rebuild from, one
    // chosen instead, or a folder that cannot be written. `written`: where
    // the repaired copy goes, empty when nothing is.
    void whatTheQuestionLeadsTo_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("neighbour");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("written");
        // Folders of their own: the folders beside a recording's are looked through too.
        QTest::newRow("no neighbour, cancelled")
            << "apart/alone" << false << "Cancel" << "No healthy recording of the same camera lies beside it" << "";
        QTest::newRow("no neighbour, one chosen")
            << "apart/chosen" << false << "Choose a recording…" << "Choose one the same camera made" << "apart/chosen";
        QTest::newRow("folder locked") << "locked" << true << "Repair…" << "rebuilt from GH010001.MP4" << "elsewhere";
    }

    void whatTheQuestionLeadsTo()
    {
        QFETCH(QString, folder);
        QFETCH(bool, neighbour);
        QFETCH(QString, answer);
        QFETCH(QString, said);
        QFETCH(QString, written);
        const QString here = dir_.filePath(folder);
        const QString elsewhere = dir_.filePath("elsewhere");
        QDir().mkpath(elsewhere);
        if (neighbour)
            QVERIFY(!Mkrec(here + "/GH010001.MP4", 0).isEmpty());
        const QString damaged = Damaged(here + "/GH010002.MP4", 1, Cut::InsideIndex);
        QVERIFY(!damaged.isEmpty());
        const QString reference = Mkrec(dir_.filePath("references/GH010001.MP4"), 0);
        std::optional<ReadOnlyFolder> locked;
        if (written == "elsewhere") {
            locked.emplace(here);
            QVERIFY2(!QFileInfo(here).isWritable(), "the folder could not be locked");
        }
        const QStringList contents = Contents(here);
        const QByteArray before = Slurp(damaged);
        auto dlg = Window(here);
        QSignalSpy finished(dlg.get(), &CPlayerDlg::repairFinished);
        dlg->SetReferenceHook([&](const QString& from) {
            return from == here ? reference : QString();
        });
        dlg->SetFolderHook([&] { return elsewhere; });
        QStringList buttons;
        const QString asked = Answer(*dlg, damaged, answer, &buttons);
        QVERIFY2(asked.contains(said), qPrintable(asked));
        QCOMPARE(buttons.contains("Repair…"), neighbour);
        QVERIFY(buttons.contains("Cancel"));
        if (written.isEmpty()) {
            QTest::qWait(0);  // what the answer started, had it started anything
            QVERIFY(!dlg->RepairRunning());
            QVERIFY(finished.isEmpty());
        } else {
            QVERIFY(WaitFor([&] { return !finished.isEmpty(); }));
            QVERIFY2(finished[0][2].toBool(), qPrintable(said_.join('\n')));
            const QString repaired = dir_.filePath(written + "/GH010002.repaired.MP4");
            QCOMPARE(finished[0][1].toString(), repaired);
            QVERIFY(QFileInfo(repaired).isFile());
            QVERIFY(WaitFor([&] { return dlg->MainPlayer().FileName() == repaired && dlg->TrackReady(); }));
        }
        locked.reset();
        QVERIFY(!said_.join('\n').contains("Play file failed"));
        if (written != folder)
            QCOMPARE(Contents(here), contents);
        QVERIFY(Slurp(damaged) == before);
    }

    // A repair cancelled once under way, with Cancel, by closing the window
    // or by its going (as at the program's end): nothing left in the folder,
    // not even a hidden partial file, and the repair's thread ended by the
    // time the window has gone.
    void aCancelledRepairLeavesNothingBehind_data()
    {
        QTest::addColumn<Stop>("stop");
        QTest::newRow("Cancel") << Stop::Cancel;
        QTest::newRow("closing the window") << Stop::Close;
        QTest::newRow("the window destroyed") << Stop::Destroy;
    }

    void aCancelledRepairLeavesNothingBehind()
    {
        QFETCH(Stop, stop);
        const QString here = dir_.filePath(QString("stopped-%1").arg(static_cast<int>(stop)));
        QVERIFY(!Mkrec(here + "/GH010001.MP4", 0).isEmpty());
        const QString damaged = Damaged(here + "/GH010002.MP4", 1, Cut::InsideIndex);
        QVERIFY(!damaged.isEmpty());
        const QStringList contents = Contents(here);
        const QByteArray before = Slurp(damaged);
        auto dlg = Window(here);
        // The repair holds on until cancelled: a long recording's, caught halfway.
        auto heldOff = std::make_shared<std::atomic<bool>>(false);
        dlg->SetRepairStartHook([heldOff](const std::function<bool()>& goOn) {
            while (goOn())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            *heldOff = true;
        });
        QSignalSpy finished(dlg.get(), &CPlayerDlg::repairFinished);
        Answer(*dlg, damaged, "Repair…");
        ClipProgressPanel* panel = dlg->RepairProgress();
        QVERIFY(dlg->RepairRunning());
        QVERIFY(WaitFor([&] { return panel->isVisible(); }));
        QVERIFY2(panel->Text()->text().startsWith("Repairing GH010002.MP4"), qPrintable(panel->Text()->text()));
        if (stop == Stop::Close) {
            dlg->reject();  // returns once the repair's thread has ended
            QVERIFY(!dlg->RepairRunning());
            QVERIFY(*heldOff);
        } else if (stop == Stop::Destroy) {
            dlg.reset();  // returns once the repair's thread has ended
            QVERIFY(*heldOff);
            QCoreApplication::processEvents();  // nothing comes back to the window that went
        } else {
            QTest::mouseClick(panel->CancelButton(), Qt::LeftButton);
            QVERIFY(WaitFor([&] { return !finished.isEmpty(); }));
            QCOMPARE(finished[0][2].toBool(), false);
            QCOMPARE(finished[0][3].toBool(), true);
            QVERIFY(!panel->isVisible());
            QVERIFY(!said_.isEmpty() && said_.last().contains("was cancelled; nothing was written"));
            QCOMPARE(dlg->Recordings().GetCount(), 2);
        }
        QCOMPARE(Contents(here), contents);
        QVERIFY(Slurp(damaged) == before);
    }
};

DUALDASH_PLAYER_TEST_MAIN(PlayerRepairTest)
#include "player_repair_test.moc"
