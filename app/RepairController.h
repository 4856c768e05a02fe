#pragma once
// Repairs: a recording a power loss cut off is rebuilt from a healthy
// recording of the same camera, on a thread of its own while the window
// plays on, into NAME.repaired.EXT; the repaired copy joins the list beside
// it and plays. The damaged file is never changed. The window asks the user
// and says how it went.

#include "BackgroundJob.h"
#include "PlaybackSession.h"
#include "repair/Repair.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class RepairController : public QObject {
    Q_OBJECT
public:
    explicit RepairController(PlaybackSession& session, QObject* parent = nullptr);

    // What the user is asked about a damaged recording. `reference`: the
    // healthy neighbour found, empty when there is none; `ownIndex`: none
    // needed, the recording's index survived. `companions`: the other
    // cameras of its moment that were cut off too, offered with it.
    struct Question {
        QString damaged;
        Damage damage = Damage::None;
        QString reference;
        bool ownIndex = false;
        QStringList companions;
    };
    // A repair runs, or one is being offered (its neighbour sought, its question open).
    bool Busy() const { return job_.Running() || asking_; }
    // The question about `node`, damaged: at once when its index survived,
    // else once its healthy neighbour has been looked for in the background.
    void Offer(const tagFileNode& node);
    // The question has been answered (the offer is over).
    void Answered() { asking_ = false; }

    // One repair agreed to.
    struct Repair {
        QString damaged, reference, output;
        bool replace = false;
    };
    // Each in turn; the last is opened once repaired.
    void Start(std::vector<Repair> repairs);
    bool Running() const { return job_.Running(); }
    BackgroundJob& Job() { return job_; }
    // Closing: what waits is dropped, the repair stops, and its thread ends.
    void StopAndWait();

    // Called on the repair's thread before the repair reads: a test's
    // stand-in for a recording long enough to be cancelled halfway.
    using StartHook = std::function<void(const std::function<bool()>& goOn)>;
    void SetStartHook(StartHook hook) { startHook_ = std::move(hook); }

    // What a repair came to.
    struct Outcome {
        QString damaged, output;
        std::string error;
        RepairReport report;
        bool opened = false;  // the repaired copy was listed and opened
    };

signals:
    void asked(const Question& question);
    // A repair has ended: written (listed, the last one opened), cancelled
    // (what waited with it dropped) or failed.
    void finished(const Outcome& outcome);
    // The next repair agreed to begins.
    void started(const QString& damaged);

private:
    void StartNext();
    void Finish(Outcome outcome, bool play);
    void ListRepaired(const QString& damaged, const QString& repaired, bool opened);

    PlaybackSession& session_;
    std::vector<Repair> queue_;  // the repairs agreed to that wait for the one under way
    bool asking_ = false;
    StartHook startHook_;
    BackgroundJob job_;  // the repair under way
};
