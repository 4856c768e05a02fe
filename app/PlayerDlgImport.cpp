// Importing, as the window shows it: the progress over the list, the Import
// button, folders and recordings dropped on the window.

#include "PlayerDlg.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

void CPlayerDlg::ShowImportProgress()
{
    importProgress_->setText(tr("Importing: %1 of %2 files").arg(import_.Done()).arg(import_.Total()));
    importProgress_->show();
    importProgress_->raise();
}

void CPlayerDlg::OnBnClickedImport()
{
    const QString folder = hooks_.folder ? hooks_.folder() : QFileDialog::getExistingDirectory(this, tr("Select directory"));
    if (!folder.isEmpty())
        import_.ImportFolder(folder);
}

// A file given for a companion of its moment shows that camera large.
void CPlayerDlg::ShowGivenLarge(const QString& camera)
{
    const QString given = QFileInfo(camera).canonicalFilePath();
    for (int k = 1; k < session_.Cameras().Count(); ++k) {
        if (QFileInfo(session_.Cameras().Player(static_cast<std::size_t>(k)).FileName()).canonicalFilePath() == given)
            ShowCameraLarge(k);
    }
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
    import_.OpenPaths(paths);
}

