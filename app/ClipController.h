#pragma once
// Clips: the marks of a clip's start and end, the stretch of the drive
// between them (or around an event) worked out in the background, and the
// clip made on a thread of its own while the window plays on. The window
// asks the user and says how it went.

#include "BackgroundJob.h"
#include "PlaybackSession.h"
#include "clips/Clip.h"
#include "events/DriveEvents.h"

#include <QObject>
#include <optional>
#include <string>
#include <vector>

class ClipController : public QObject {
    Q_OBJECT
public:
    explicit ClipController(PlaybackSession& session, QObject* parent = nullptr);

    // A clip's end: the recording and the seconds into it (its place in the
    // drive may change while the drive is read).
    struct Mark {
        QString path;
        double seconds = 0;
    };
    // At the moment playing; nothing while nothing plays.
    void SetStart();
    void SetEnd();
    void ClearMarks();
    const std::optional<Mark>& Start() const { return start_; }
    const std::optional<Mark>& End() const { return end_; }
    bool HasMarks() const { return start_ || end_; }

    // The pieces between the marks (either way round), handed over by
    // `planned`. Nothing is planned while a mark is missing, the marks are
    // not in one drive or a clip is being made.
    enum class Plan { Planned, MarksMissing, NotInOneDrive, Busy };
    Plan PlanFromMarks();
    // 15 s before to 15 s after `event` of `drive`, across its files.
    Plan PlanAround(const std::vector<std::string>& drive, const DriveEvent& event);
    // The whole drive of the recording playing, to be a short film.
    Plan PlanWholeDrive();

    // The clip `request` asks for, made in the background; `finished` says how it went.
    void Make(const ClipRequest& request);
    bool Running() const { return job_.Running(); }
    BackgroundJob& Job() { return job_; }
    // Closing: the clip stops, and its thread ends before the window does.
    void StopAndWait() { job_.StopAndWait(); }

signals:
    // The marks moved or went.
    void changed();
    // The recordings' lengths read: the clip's pieces, empty when the marks
    // are too close to make one.
    void planned(const std::vector<ClipPiece>& pieces, bool wholeDrive);
    // `startMark`: seconds into the first file, to say how far before it a copy begins.
    void finished(const ClipResult& result, const QString& output, double startMark);

private:
    Plan PlanPieces(const std::vector<std::string>& drive, ClipMoment from, ClipMoment to, bool wholeDrive = false);

    PlaybackSession& session_;
    std::optional<Mark> start_;
    std::optional<Mark> end_;
    BackgroundJob job_;  // the clip being made
};
