// Importing: the memory card a second after start, a folder chosen with the
// Import button, and folders and files given on the command line, the first
// file given then played.

#include "PlayerDlg.h"

#include <utility>

#include <QElapsedTimer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

// The files join a queue read a slice at a time: a short import is done
// before this returns, a long one goes on between the window's events, so a
// large card shows its rows arriving while the window paints, moves and
// answers Stop and Escape.
void CPlayerDlg::AddImportCandidates(const std::vector<ImportCandidate>& candidates)
{
    if (pendingImport_.empty())
        importTotal_ = importDone_ = 0;
    pendingImport_.insert(pendingImport_.end(), candidates.begin(), candidates.end());
    importTotal_ += static_cast<int>(candidates.size());
    ImportSome();
}

void CPlayerDlg::ImportSome()
{
    QElapsedTimer slice;
    slice.start();
    do {  // at least one file a slice
        if (pendingImport_.empty())
            break;
        const ImportCandidate c = std::move(pendingImport_.front());
        pendingImport_.pop_front();
        recordings_.AddFile(c.path, c.name, c.extension);
        ++importDone_;
    } while (slice.elapsed() < importSliceMs_);
    if (pendingImport_.empty()) {
        importTimer_.stop();
        importProgress_->hide();
        PlayGivenRecording();
        return;
    }
    importProgress_->setText(tr("Importing: %1 of %2 files").arg(importDone_).arg(importTotal_));
    importProgress_->show();
    importProgress_->raise();
    importTimer_.start(0);
}

void CPlayerDlg::done(int result)
{
    CancelImport();
    CancelEventScan();
    StopClipAndWait();
    StopRepairAndWait();
    QDialog::done(result);
}

void CPlayerDlg::CancelImport()
{
    pendingImport_.clear();
    playWhenListed_.clear();
    importTimer_.stop();
    importProgress_->hide();
}

void CPlayerDlg::ImportFolder(const QString& folder)
{
    settings_.AddFolder(QFileInfo(folder).absoluteFilePath());
    AddImportCandidates(ListImportFiles(folder.toStdString()));
}

void CPlayerDlg::ImportRememberedFolders()
{
    if (!settings_.ReimportFolders())
        return;
    for (const QString& folder : settings_.Folders()) {
        if (QFileInfo(folder).isDir())
            ImportFolder(folder);
    }
}

void CPlayerDlg::StartSession(const QStringList& paths)
{
    currentIndex_ = 0;  // the first recording given
    if (paths.isEmpty())
        ImportRememberedFolders();
    else
        OpenPaths(paths);
}

void CPlayerDlg::OnBnClickedImport()
{
    const QString folder = folderHook_ ? folderHook_() : QFileDialog::getExistingDirectory(this, tr("Select directory"));
    if (!folder.isEmpty())
        ImportFolder(folder);
}

namespace {

CPlayerDlg::VolumeSource& DefaultVolumeSource()
{
    static CPlayerDlg::VolumeSource source;
    return source;
}

}  // namespace

void CPlayerDlg::SetDefaultVolumeSource(VolumeSource source)
{
    DefaultVolumeSource() = std::move(source);
}

void CPlayerDlg::ScanCard()
{
    std::string root;
    const VolumeSource& source = volumeSource_ ? volumeSource_ : DefaultVolumeSource();
    const auto volumes = source ? source() : ListMountedVolumes();
    if (!FindCardRoot(volumes, root))
        return;
    AddImportCandidates(ListCardFiles(root));
}

namespace {

QStringList LocalPaths(const QMimeData* data)
{
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

}  // namespace

// Folders and recordings dropped on the window are imported as the command
// line imports them.
void CPlayerDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CPlayerDlg::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    OpenPaths(paths);
}

namespace {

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

void CPlayerDlg::ImportPaths(const QStringList& paths)
{
    ImportGivenPaths(paths);
}

// The first file given that is listed, and the recording that lists it.
std::optional<std::pair<QString, QString>> CPlayerDlg::ImportGivenPaths(const QStringList& paths)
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
        AddImportCandidates({{listed.filePath().toStdString(), listed.fileName().toStdString(),
                              "." + listed.suffix().toUpper().toStdString()}});
        if (!first)
            first.emplace(path, listed.filePath());
    }
    return first;
}

void CPlayerDlg::OpenPaths(const QStringList& paths)
{
    const auto first = ImportGivenPaths(paths);
    if (!first)
        return;
    givenCamera_ = first->first;
    playWhenListed_ = first->second;
    if (!Importing())
        PlayGivenRecording();
}

// Once its import is done; a companion given plays its moment with itself
// in the large view. A recording the import did not list is not played.
void CPlayerDlg::PlayGivenRecording()
{
    const QString listed = std::exchange(playWhenListed_, QString());
    const QString camera = QFileInfo(std::exchange(givenCamera_, QString())).canonicalFilePath();
    const int row = listed.isEmpty() ? -1 : recordings_.IndexOf(listed.toStdString());
    if (row < 0)
        return;
    currentIndex_ = row;
    PlayFile(0);
    for (int k = 1; k < cameras_.Count(); ++k) {
        if (QFileInfo(cameras_.Player(static_cast<std::size_t>(k)).FileName()).canonicalFilePath() == camera)
            ShowCameraLarge(k);
    }
}
