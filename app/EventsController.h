#pragma once
// The drive's events: found in the background (kept in the event catalogue,
// so a second look is quick), the user's bookmarks added and removed, and
// the moves from one event to the next. The window marks and lists them.

#include "PlaybackSession.h"
#include "PlayerSettings.h"
#include "events/DriveEvents.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class EventsController : public QObject {
    Q_OBJECT
public:
    EventsController(PlaybackSession& session, PlayerSettings& settings, QObject* parent = nullptr);

    const std::vector<DriveEvent>& Events() const { return events_; }
    // The drive the events belong to, in its order.
    const std::vector<std::string>& Drive() const { return drive_; }
    // Where the recording playing is in that drive; -1: not in it.
    int PlayingInDrive() const;

    // The current drive's events; a drive already looked through is only
    // marked again for the recording now playing unless `again`.
    void Search(bool again);
    bool Searching() const { return scan_ != nullptr; }
    int SearchDone() const;
    int SearchTotal() const;
    void Cancel();
    // The list emptied: no drive, no events.
    void Clear();

    // Plays the `row`th event from its lead-in, across the drive's files.
    void Play(int row);
    // The row of the next (previous) event from the moment playing; -1: none.
    int Neighbour(bool forward) const;

    // The current moment as a bookmark, before its note; nothing while nothing plays.
    std::optional<TrackEvent> MomentHere() const;
    void AddBookmark(const TrackEvent& moment);
    // Only the user's own marks can go.
    void RemoveBookmark(int row);

    // The jolt that counts as an impact, in g; 0: impacts not looked for.
    void SetImpactThreshold(double g);
    double ImpactThreshold() const { return eventSettings_.impactG; }

signals:
    // The events changed (`wholeDrive`) or only which of them are the
    // playing recording's (its marks).
    void changed(bool wholeDrive);
    void progress(double fraction, qint64 msLeft);
    // A search has ended with the drive's events found and marked.
    void finished();
    // A search was given up (another drive, Clear, closing).
    void stopped();
    // A catalogue or store set aside, or not to be opened: said once.
    void notice(const QString& text);
    void bookmarkFailed(bool adding);

private:
    struct Scan;
    void ChangeBookmarks(std::function<bool()> change, bool adding);
    void SayProgress();

    PlaybackSession& session_;
    PlayerSettings& settings_;
    std::vector<DriveEvent> events_;
    std::vector<std::string> drive_;
    std::shared_ptr<Scan> scan_;  // the search under way
    int ticket_ = 0;              // which search is wanted
    EventSettings eventSettings_;
    QTimer progressTimer_;  // while searching
    std::set<std::string> noticesSaid_;
};
