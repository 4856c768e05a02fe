// Two hundred short recordings played end to end with Cycle on, each sought
// to just before its end: every one is reached in order, nothing is left
// running, and memory does not grow along the way. A leak is looked for in the
// memory the program holds from the allocator, not in its resident size: the
// allocator keeps pages it was given back, so resident memory climbs in steps
// of tens of megabytes whenever a busy moment queues more frames than before
// (on a loaded machine a step came after the 120th recording). What is held
// moves by about ten megabytes with the frames in flight, so each recording
// gives the lowest reading taken while it was current, and the floor of those
// (a tenth of the way up) over the 80th to 120th recordings is compared with
// that of the last forty: by then the players' pools, four engines' with the
// standby ones, are full. Threads are counted the same way, since a thread
// left behind holds little heap.

#include "MediaFiles.h"
#include "WaitFor.h"
#include "PlayerTestMain.h"
#include "app/PlayerDlg.h"
#include "skin/SkinListCtrl.h"

#include <QFile>
#include <algorithm>
#include <numeric>
#include <fstream>
#include <climits>
#include <malloc.h>
#include <string>

namespace {

struct Reading {
    long heldKiB = 0;  // given out by the allocator and not yet freed
    long threads = 0;
};

long ThreadCount()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0)
            return std::stol(line.substr(8));
    return -1;
}

Reading ReadMemory()
{
    const struct mallinfo2 info = mallinfo2();
    return {long((info.uordblks + info.hblkhd) / 1024), ThreadCount()};
}

// The value a tenth of the way up values[from..to): the floor the readings
// come back to, however many of them caught a recording's frames in flight.
long Floor(const std::vector<long>& values, int from, int to)
{
    std::vector<long> part(values.begin() + from, values.begin() + to);
    std::nth_element(part.begin(), part.begin() + part.size() / 10, part.end());
    return part[part.size() / 10];
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ForgetPlayerSettings(); }

    void twoHundredRecordingsInOrder()
    {
        constexpr int kCount = 200;
        QTemporaryDir dir;
        QVERIFY(MakeVideo(dir.filePath("front.mov"), 1, "96x72"));
        QVERIFY(MakeVideo(dir.filePath("rear.mov"), 1, "96x72", true));
        const QString folder = dir.filePath("card");
        QDir().mkpath(folder);
        for (int i = 0; i < kCount; ++i) {
            const QString time = QString::asprintf("0514%02d%02d%02d", 8 + i / 3600, (i / 60) % 60, i % 60);
            QVERIFY(QFile::copy(dir.filePath("front.mov"), folder + QString::asprintf("/A6%s_%04d.MOV", qPrintable(time), 2 * i + 1)));
            QVERIFY(QFile::copy(dir.filePath("rear.mov"), folder + QString::asprintf("/B6%s_%04d.MOV", qPrintable(time), 2 * i + 2)));
        }
        CPlayerDlg dlg;
        dlg.SetMessageHook([](const QString& text, bool) { QFAIL(qPrintable(text)); });
        dlg.show();
        dlg.ImportFolder(folder);
        WAIT_COMPARE(dlg.Recordings().GetCount(), kCount);
        std::vector<int> reached;
        std::vector<long> held, threads;  // the lowest while each recording was current
        emit dlg.ListView()->rowDoubleClicked(0);
        QDeadlineTimer deadline(600000);
        while (!deadline.hasExpired()) {
            const int index = dlg.CurrentIndex();
            if (reached.empty() || reached.back() != index) {
                reached.push_back(index);
                held.push_back(LONG_MAX);
                threads.push_back(LONG_MAX);
            }
            const Reading reading = ReadMemory();
            held.back() = std::min(held.back(), reading.heldKiB);
            threads.back() = std::min(threads.back(), reading.threads);
            CMediaPlayer& main = dlg.MainPlayer();
            if (main.GetState() == Running && main.GetPosition() < 0.5)
                main.SetPosition(0.8);  // near the end: on to the next
            if (index == kCount - 1 && main.GetState() == Stopped)
                break;
            QTest::qWait(20);
        }
        std::vector<int> expected(kCount);
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(reached, expected);
        QCOMPARE(dlg.MainPlayer().GetState(), Stopped);
        QVERIFY(dlg.SecondPlayer().GetState() != Running);
        const long early = Floor(held, 80, 120), late = Floor(held, kCount - 40, kCount);
        qInfo("memory held: %ld KiB over the 80th to 120th recordings, %ld KiB over the last forty; threads %ld, %ld",
              early, late, Floor(threads, 80, 120), Floor(threads, kCount - 40, kCount));
        // 8 MiB over the 80 recordings between the two: a leak of 100 KiB a
        // recording, a tenth of one of these small recordings' frames.
        QVERIFY2(late - early < 8 * 1024, qPrintable(QString::number(late - early)));
        QVERIFY2(Floor(threads, kCount - 40, kCount) <= Floor(threads, 80, 120) + 2,
                 qPrintable(QString::number(threads.back())));
    }
};

DUALDASH_PLAYER_TEST_MAIN(SoakTest)
#include "soak_test.moc"
