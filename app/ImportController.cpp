#include "ImportController.h"

#include <QFileInfo>

ImportController::ImportController(PlaybackSession& session, PlayerSettings& settings, QObject* parent)
    : QObject(parent), session_(session), settings_(settings)
{
    sliceTimer_.setSingleShot(true);
    connect(&sliceTimer_, &QTimer::timeout, this, &ImportController::ReadSlice);
    cardTimer_.setSingleShot(true);
    connect(&cardTimer_, &QTimer::timeout, this, &ImportController::ScanCard);
    cardTimer_.start(1000);
}

// The files join a queue read a slice at a time: a short import is done
// before this returns, a long one goes on between the window's events, so a
// large card shows its rows arriving while the window paints, moves and
// answers Stop and Escape.
void ImportController::Add(const std::vector<ImportCandidate>& candidates)
{
    if (pending_.empty()) {
        total_ = done_ = 0;
        clock_.start();
    }
    pending_.insert(pending_.end(), candidates.begin(), candidates.end());
    total_ += static_cast<int>(candidates.size());
    ReadSlice();
}

void ImportController::ReadSlice()
{
    QElapsedTimer slice;
    slice.start();
    do {  // at least one file a slice
        if (pending_.empty())
            break;
        const ImportCandidate c = std::move(pending_.front());
        pending_.pop_front();
        session_.Recordings().AddFile(c.path, c.name, c.extension);
        ++done_;
    } while (slice.elapsed() < sliceMs_);
    if (pending_.empty()) {
        sliceTimer_.stop();
        emit finished();
        PlayGivenRecording();
        return;
    }
    const qint64 msLeft = clock_.elapsed() * (total_ - done_) / std::max(done_, 1);
    emit progress(static_cast<double>(done_) / total_, msLeft);
    sliceTimer_.start(0);
}

void ImportController::Cancel()
{
    const bool wasImporting = Importing();
    pending_.clear();
    playWhenListed_.clear();
    sliceTimer_.stop();
    if (wasImporting)
        emit finished();
}

void ImportController::ImportFolder(const QString& folder)
{
    settings_.AddFolder(QFileInfo(folder).absoluteFilePath());
    Add(ListImportFiles(folder.toStdString()));
}

void ImportController::ImportRememberedFolders()
{
    if (!settings_.ReimportFolders())
        return;
    for (const QString& folder : settings_.Folders()) {
        if (QFileInfo(folder).isDir())
            ImportFolder(folder);
    }
}

void ImportController::StartSession(const QStringList& paths)
{
    session_.SetCurrent(0);  // the first recording given
    if (paths.isEmpty())
        ImportRememberedFolders();
    else
        OpenPaths(paths);
}

namespace {

ImportController::VolumeSource& DefaultVolumeSource()
{
    static ImportController::VolumeSource source;
    return source;
}

// The recording a file given is listed by (a companion's front); empty for
// a folder or a file the player does not list.
QString ListedPathFor(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return QString::fromStdString(RecordingListedFor(info.absoluteFilePath().toStdString()));
}

}  // namespace

void ImportController::SetDefaultVolumeSource(VolumeSource source)
{
    DefaultVolumeSource() = std::move(source);
}

void ImportController::ScanCard()
{
    std::string root;
    const VolumeSource& source = volumeSource_ ? volumeSource_ : DefaultVolumeSource();
    const auto volumes = source ? source() : ListMountedVolumes();
    if (!FindCardRoot(volumes, root))
        return;
    Add(ListCardFiles(root));
}

void ImportController::ImportPaths(const QStringList& paths)
{
    ImportGivenPaths(paths);
}

// The first file given that is listed, and the recording that lists it.
std::optional<std::pair<QString, QString>> ImportController::ImportGivenPaths(const QStringList& paths)
{
    std::optional<std::pair<QString, QString>> first;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            ImportFolder(info.absoluteFilePath());
            continue;
        }
        const QFileInfo listed(ListedPathFor(path));
        if (listed.filePath().isEmpty())
            continue;
        Add({{listed.filePath().toStdString(), listed.fileName().toStdString(),
              "." + listed.suffix().toUpper().toStdString()}});
        if (!first)
            first.emplace(path, listed.filePath());
    }
    return first;
}

void ImportController::OpenPaths(const QStringList& paths)
{
    const auto first = ImportGivenPaths(paths);
    if (!first)
        return;
    givenCamera_ = first->first;
    playWhenListed_ = first->second;
    if (!Importing())
        PlayGivenRecording();
}

// Once its import is done. A recording the import did not list is not played.
void ImportController::PlayGivenRecording()
{
    const QString listed = std::exchange(playWhenListed_, QString());
    const QString camera = std::exchange(givenCamera_, QString());
    const int row = listed.isEmpty() ? -1 : session_.Recordings().IndexOf(listed.toStdString());
    if (row < 0)
        return;
    session_.Open(row);
    emit givenOpened(camera);
}
