#include "ClipController.h"

#include "ClipSpan.h"
#include "library/CameraSet.h"
#include "library/Drives.h"
#include "library/RecordingList.h"

#include <algorithm>
#include <map>

namespace {

constexpr double kAroundEvent = 15;  // seconds before and after an event a clip takes

}  // namespace

ClipController::ClipController(PlaybackSession& session, QObject* parent) : QObject(parent), session_(session) {}

void ClipController::SetStart()
{
    if (!session_.Playing() || session_.PlayingPath().isEmpty())
        return;
    start_ = Mark{session_.PlayingPath(), session_.Position()};
    emit changed();
}

void ClipController::SetEnd()
{
    if (!session_.Playing() || session_.PlayingPath().isEmpty())
        return;
    end_ = Mark{session_.PlayingPath(), session_.Position()};
    emit changed();
}

void ClipController::ClearMarks()
{
    start_.reset();
    end_.reset();
    emit changed();
}

ClipController::Plan ClipController::PlanFromMarks()
{
    if (!start_ || !end_)
        return Plan::MarksMissing;
    const std::vector<std::string> drive = session_.CurrentDrive();
    const int from = PlaceInDrive(drive, start_->path), to = PlaceInDrive(drive, end_->path);
    if (from < 0 || to < 0)
        return Plan::NotInOneDrive;
    return PlanPieces(drive, {from, start_->seconds}, {to, end_->seconds});
}

ClipController::Plan ClipController::PlanAround(const std::vector<std::string>& drive, const DriveEvent& event)
{
    const double at = event.found.event.Seconds();
    return PlanPieces(drive, {event.recording, at - kAroundEvent}, {event.recording, at + kAroundEvent});
}

ClipController::Plan ClipController::PlanWholeDrive()
{
    const std::vector<std::string> drive = session_.CurrentDrive();
    if (drive.empty())
        return Plan::NotInOneDrive;
    // The end is carried to the drive's last moment, however long its files are.
    return PlanPieces(drive, {0, 0}, {static_cast<int>(drive.size()) - 1, 1e9}, true);
}

// The recordings' lengths are read from their headers, on a thread of its
// own: they may be on a slow card.
ClipController::Plan ClipController::PlanPieces(const std::vector<std::string>& drive, ClipMoment from, ClipMoment to,
                                                bool wholeDrive)
{
    if (Running())
        return Plan::Busy;
    session_.Reads().Read<std::vector<ClipPiece>>(
        [drive, from, to] {
            std::map<int, double> lengths;
            const RecordingLength lengthOf = [&](int index) {
                const auto known = lengths.find(index);
                if (known != lengths.end())
                    return known->second;
                return lengths[index] = RecordingTimes(drive[static_cast<std::size_t>(index)]).seconds;
            };
            const int count = static_cast<int>(drive.size());
            const ClipMoment start = CarriedMoment(from, count, lengthOf), end = CarriedMoment(to, count, lengthOf);
            const std::vector<ClipSource> sources =
                ClipSources(drive, std::min(start.recording, end.recording), std::max(start.recording, end.recording), lengthOf);
            return ClipPieces(sources, start, end, [](const std::string& front) {
                const tagFileNode node = FileNodeOf(front);
                return CameraSetOf(node.path, node.isNT96650A != 0);  // as the player opens them
            });
        },
        [this, wholeDrive](std::vector<ClipPiece> pieces) { emit planned(pieces, wholeDrive); });
    return Plan::Planned;
}

// The result comes back to this object's thread.
void ClipController::Make(const ClipRequest& request)
{
    const QString output = QString::fromStdString(request.output);
    const double startMark = request.pieces.front().from;
    job_.Start<ClipResult>(
        this, [request](JobControl& job) { return MakeClip(request, [&job](double f) { return job.Report(f); }); },
        [this, output, startMark](const ClipResult& result) { emit finished(result, output, startMark); });
}
