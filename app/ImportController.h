#pragma once
// Importing: the memory card a second after start, a chosen folder, and
// folders and files given on the command line or dropped, the first file
// given then played. Rows appear as files are read: a long import goes on a
// slice at a time between the window's events, until done or cancelled.

#include "PlaybackSession.h"
#include "PlayerSettings.h"
#include "library/Import.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ImportController : public QObject {
    Q_OBJECT
public:
    ImportController(PlaybackSession& session, PlayerSettings& settings, QObject* parent = nullptr);

    void ImportFolder(const QString& folder);
    void ImportPaths(const QStringList& paths);  // folders and files, as on the command line
    // As ImportPaths, and the first recording given by itself plays as soon
    // as it is listed. Folders are only listed.
    void OpenPaths(const QStringList& paths);
    // The last session's folders again, when the settings say so.
    void ImportRememberedFolders();
    // What the program was started on is the session; without paths, the
    // last session's folders come back.
    void StartSession(const QStringList& paths);
    void ScanCard();
    bool Importing() const { return !pending_.empty(); }
    // The rest of the files are not read; a recording waiting for its
    // import is not played.
    void Cancel();
    // The recording given waits no more: another was chosen.
    void ForgetGiven() { playWhenListed_.clear(); }
    int Done() const { return done_; }
    int Total() const { return total_; }

    // How long each slice reads (a slow card is slow to read).
    void SetSliceMs(int ms) { sliceMs_ = ms; }
    using VolumeSource = std::function<std::vector<MountedVolume>()>;
    void SetVolumeSource(VolumeSource source) { volumeSource_ = std::move(source); }
    // Where controllers without a source of their own look for a card, in
    // place of the machine's mounts.
    static void SetDefaultVolumeSource(VolumeSource source);

signals:
    // Files read so far, of those found; `msLeft` at the pace so far.
    void progress(double fraction, qint64 msLeft);
    // The import has ended, read to the end or cancelled.
    void finished();
    // The recording given by itself is open; `camera`: the file given for it
    // (a companion of its moment, to be shown large).
    void givenOpened(const QString& camera);

private:
    void Add(const std::vector<ImportCandidate>& candidates);
    void ReadSlice();
    std::optional<std::pair<QString, QString>> ImportGivenPaths(const QStringList& paths);
    void PlayGivenRecording();

    PlaybackSession& session_;
    PlayerSettings& settings_;
    std::deque<ImportCandidate> pending_;
    QTimer sliceTimer_;  // reads the next files of a long import
    QTimer cardTimer_;   // once, a second after start
    QElapsedTimer clock_;
    QString playWhenListed_;  // a recording given by itself, until its import is done
    QString givenCamera_;     // the file given for it, a companion shown large
    int total_ = 0;
    int done_ = 0;
    int sliceMs_ = 20;  // files are read this long at a time; the window answers in between
    VolumeSource volumeSource_;
};
