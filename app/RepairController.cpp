#include "RepairController.h"

#include <QFileInfo>

RepairController::RepairController(PlaybackSession& session, QObject* parent) : QObject(parent), session_(session) {}

namespace {

QStringList DamagedCompanions(const tagFileNode& node)
{
    QStringList damaged;
    for (const QString& companion : PlaybackSession::CompanionsOf(node))
        if (DamageOf(companion.toStdString()) != Damage::None)
            damaged << companion;
    return damaged;
}

}  // namespace

// The healthy neighbour is sought in the background: trying a few
// recordings' layouts on the damaged one's pictures takes a moment.
void RepairController::Offer(const tagFileNode& node)
{
    const Damage damage = DamageOf(node.path);
    Question question{QString::fromStdString(node.path), damage, {}, damage == Damage::MediaPastEnd,
                      DamagedCompanions(node)};
    asking_ = true;
    if (question.ownIndex) {
        emit asked(question);
        return;
    }
    session_.Reads().Read<std::string>(
        [path = node.path] {
            std::string unused;  // the question says it in the user's words
            return NearestReference(path, unused);
        },
        [this, question](std::string reference) mutable {
            question.reference = QString::fromStdString(reference);
            emit asked(question);
        });
}

void RepairController::Start(std::vector<Repair> repairs)
{
    queue_.insert(queue_.end(), repairs.begin(), repairs.end());
    if (!queue_.empty() && !job_.Running())
        StartNext();
}

// The result comes back to this object's thread.
void RepairController::StartNext()
{
    const Repair next = queue_.front();
    queue_.erase(queue_.begin());
    const bool play = queue_.empty();
    RepairRequest request;
    request.damaged = next.damaged.toStdString();
    request.reference = next.reference.toStdString();
    request.output = next.output.toStdString();
    request.replace = next.replace;
    emit started(next.damaged);
    job_.Start<Outcome>(
        this,
        [request, next, hook = startHook_](JobControl& job) {
            if (hook)
                hook([&job] { return job.GoOn(); });
            RepairRequest withProgress = request;
            withProgress.progress = [&job](double fraction) { return job.Report(fraction); };
            Outcome outcome{next.damaged, next.output, {}, {}, false};
            outcome.error = RepairRecording(withProgress, outcome.report);
            return outcome;
        },
        [this, play](const Outcome& outcome) { Finish(outcome, play); });
}

void RepairController::Finish(Outcome outcome, bool play)
{
    if (outcome.report.cancelled) {
        queue_.clear();  // what was agreed to with it goes too
    } else if (outcome.error.empty()) {
        const QString repaired = QString::fromStdString(outcome.report.output);
        ListRepaired(outcome.damaged, repaired, play);
        if (play) {
            session_.Open(session_.Recordings().IndexOf(repaired.toStdString()));
            outcome.opened = true;
        }
    }
    emit finished(outcome);
    if (!queue_.empty())
        StartNext();
}

// Right after the damaged one, as a folder's import sorts them; the drives
// then take it by its time as any other recording. Another camera of the
// moment, not listed itself (its moment is, by its front), is not either.
void RepairController::ListRepaired(const QString& damaged, const QString& repaired, bool opened)
{
    const std::string path = repaired.toStdString();
    CRecordingList& recordings = session_.Recordings();
    const int row = recordings.IndexOf(damaged.toStdString());
    if (recordings.IndexOf(path) >= 0 || (row < 0 && !opened))
        return;
    recordings.Insert(row < 0 ? recordings.GetCount() : row + 1, FileNodeOf(path));
}

void RepairController::StopAndWait()
{
    queue_.clear();
    job_.StopAndWait();
}
