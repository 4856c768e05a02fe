#include "EventsController.h"

#include "events/Bookmarks.h"
#include "events/Catalogue.h"
#include "events/SlotFacts.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <cmath>

// A search through a drive's recordings: how far it has come, and whether a
// newer drive, Clear or closing has made it pointless.
struct EventsController::Scan {
    std::vector<std::string> drive;
    std::atomic<int> done{0};
    int total = 0;
    std::atomic<bool> cancelled{false};
    QElapsedTimer clock;
};

namespace {

struct FoundEvents {
    std::vector<DriveEvent> events;
    std::string notice;  // a catalogue or store set aside, or not to be opened
};

}  // namespace

EventsController::EventsController(PlaybackSession& session, PlayerSettings& settings, QObject* parent)
    : QObject(parent), session_(session), settings_(settings)
{
    eventSettings_.impactG = settings_.ImpactThreshold(EventSettings{}.impactG);
    progressTimer_.setInterval(100);
    connect(&progressTimer_, &QTimer::timeout, this, &EventsController::SayProgress);
}

int EventsController::PlayingInDrive() const
{
    return PlaceInDrive(drive_, session_.PlayingPath());
}

int EventsController::SearchDone() const
{
    return scan_ ? scan_->done.load() : 0;
}

int EventsController::SearchTotal() const
{
    return scan_ ? scan_->total : 0;
}

// The drive's recordings are looked through on a thread of their own; the
// catalogue answers for those seen before.
void EventsController::Search(bool again)
{
    const std::vector<std::string> drive = session_.CurrentDrive();
    if (!again && scan_ && scan_->drive == drive) {
        emit changed(false);  // the search under way marks the rest when done
        return;
    }
    if (!again && drive == drive_ && !scan_) {
        emit changed(false);
        emit finished();
        return;
    }
    Cancel();
    auto scan = std::make_shared<Scan>();
    scan->drive = drive;
    scan->total = static_cast<int>(drive.size());
    scan->clock.start();
    scan_ = scan;
    progressTimer_.start();
    const int ticket = ++ticket_;
    session_.Reads().Read<FoundEvents>(
        [drive, settings = eventSettings_, scan] {
            EventCatalogue catalogue(EventCatalogue::DefaultPath());
            BookmarkStore bookmarks(BookmarkStore::DefaultPath());
            FoundEvents found;
            found.events = FindDriveEvents(drive, settings, &catalogue, &bookmarks, [&scan](int done) {
                scan->done = done;
                return !scan->cancelled;
            });
            found.notice = !catalogue.Notice().empty() ? catalogue.Notice() : bookmarks.Notice();
            return found;
        },
        [this, ticket, drive](FoundEvents found) {
            if (ticket != ticket_)
                return;  // another drive, another threshold or Clear since
            scan_.reset();
            progressTimer_.stop();
            events_ = std::move(found.events);
            drive_ = drive;
            emit changed(true);
            // Said once: a catalogue that cannot be opened stays so for every drive.
            if (!found.notice.empty() && noticesSaid_.insert(found.notice).second)
                emit notice(QString::fromStdString(found.notice));
            emit finished();
        });
}

void EventsController::SayProgress()
{
    if (!scan_ || scan_->total < 1)
        return;
    const int done = scan_->done.load();
    const qint64 msLeft = done > 0 ? scan_->clock.elapsed() * (scan_->total - done) / done : -1;
    emit progress(static_cast<double>(done) / scan_->total, msLeft);
}

void EventsController::Cancel()
{
    ++ticket_;
    if (scan_)
        scan_->cancelled = true;
    scan_.reset();
    progressTimer_.stop();
    emit stopped();
}

void EventsController::Clear()
{
    Cancel();
    events_.clear();
    drive_.clear();
    emit changed(true);
}

void EventsController::Play(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= events_.size())
        return;
    const DriveEvent e = events_[static_cast<std::size_t>(row)];
    if (e.recording < 0 || static_cast<std::size_t>(e.recording) >= drive_.size())
        return;
    session_.PlayAt(QString::fromStdString(drive_[static_cast<std::size_t>(e.recording)]), e.LeadIn());
}

int EventsController::Neighbour(bool forward) const
{
    const int playing = PlayingInDrive();
    if (playing < 0 || !session_.Playing())
        return -1;
    const DriveEvent* next = NeighbourEvent(events_, {playing, session_.Position()}, forward);
    return next ? static_cast<int>(next - events_.data()) : -1;
}

std::optional<TrackEvent> EventsController::MomentHere() const
{
    if (!session_.Playing() || session_.PlayingPath().isEmpty())
        return std::nullopt;
    const int slot = static_cast<int>(std::lround(session_.Position() * 10));
    const TrackSlots& track = session_.Track().Slots();
    TrackEvent moment;
    if (slot >= 0 && static_cast<std::size_t>(slot) < track.size())
        moment = EventAt(EventKind::Bookmark, track, slot, 0);
    moment.kind = EventKind::Bookmark;
    moment.slot = std::max(0, slot);
    return moment;
}

// The store is written on a thread of its own (the hash reads the recording,
// which may be on a slow card); the events are then looked for again.
void EventsController::ChangeBookmarks(std::function<bool()> change, bool adding)
{
    session_.Reads().Read<bool>(std::move(change), [this, adding](bool done) {
        if (!done)
            emit bookmarkFailed(adding);
        Search(true);
    });
}

void EventsController::AddBookmark(const TrackEvent& moment)
{
    if (session_.PlayingPath().isEmpty())
        return;
    ChangeBookmarks(
        [recording = session_.PlayingPath().toStdString(), moment] {
            return BookmarkStore(BookmarkStore::DefaultPath()).Add(recording, moment).has_value();
        },
        true);
}

void EventsController::RemoveBookmark(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= events_.size())
        return;
    const long long id = events_[static_cast<std::size_t>(row)].found.bookmark;
    if (id == 0)
        return;
    ChangeBookmarks([id] { return BookmarkStore(BookmarkStore::DefaultPath()).Remove(id); }, false);
}

void EventsController::SetImpactThreshold(double g)
{
    eventSettings_.impactG = g <= 0 ? 0 : std::clamp(g, kLowestImpactG, kHighestImpactG);
    settings_.SetImpactThreshold(eventSettings_.impactG);
    if (!session_.PlayingPath().isEmpty())
        Search(true);
}
