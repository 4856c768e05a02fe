#pragma once
// Waiting for a state in the window tests. The deadline is generous: the
// suite runs on busy machines, and a test asserts the state it waits for,
// never how fast it came (that is for the benchmarks).

#include <QDeadlineTimer>
#include <QTest>

#include <functional>

constexpr int kGenerousMs = 20000;

// True once `condition` holds, events being processed meanwhile; false if it
// still does not hold when `ms` have passed. The condition is asked once a
// turn, so it may act as well as look.
inline bool WaitFor(const std::function<bool()>& condition, int ms = kGenerousMs)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
}

// QCOMPARE and QVERIFY once the state has come, or the deadline above has
// passed (then with the values as they are): for states the window reaches
// in its own time.
#define WAIT_COMPARE(actual, expected)                                   \
    do {                                                                 \
        WaitFor([&] { return (actual) == (expected); });                \
        QCOMPARE(actual, expected);                                      \
    } while (false)
#define WAIT_VERIFY(condition) QVERIFY(WaitFor([&] { return bool(condition); }))
