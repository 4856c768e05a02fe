// Capture (the large view's frame as a JPEG file) and Print (one page about
// the current moment).

#include "PlayerDlg.h"

#include "playback/JpegWriter.h"
#include "skin/Layout.h"
#include "widgets/DlgVideoView.h"
#include "widgets/WaveFormCtrl.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Windows-style rectangles: right and bottom are exclusive edges.
struct PageBox {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    QRect Rect() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
};

}  // namespace

// Both commands act only on a loaded recording, pause a running pair for
// their length and let it run on afterwards.
void CPlayerDlg::WithPairPaused(const std::function<void()>& command)
{
    const PlayState s = session_.Leader().GetState();
    if (s == Stopped || s == Closed)
        return;
    const bool resume = s == Running;
    if (resume)
        session_.Cameras().Pause();
    command();
    if (resume)
        session_.Cameras().TogglePlayPause();
}

// The JPEG's name, asked in the last capture's folder; empty: cancelled.
QString CPlayerDlg::AskCaptureName()
{
    const QString folder = FolderOrHome(captureFolder_);
    const QString name = hooks_.saveName
        ? hooks_.saveName(folder)
        : QFileDialog::getSaveFileName(this, tr("Set file name..."), folder, tr("Photo File(*.jpg)"));
    if (!name.isEmpty()) {
        captureFolder_ = QFileInfo(name).absolutePath();
        settings_.SetCaptureFolder(captureFolder_);
    }
    return name;
}

// `write` puts the picture into the file named, paused; a failure is said.
void CPlayerDlg::Capture(const std::function<bool(const QString& name)>& write)
{
    WithPairPaused([this, &write] {
        const QString name = AskCaptureName();
        if (name.isEmpty())
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool written = write(name);
        QApplication::restoreOverrideCursor();
        if (!written)
            ShowMessage(tr("Capture failed! %1 could not be written.").arg(name), true);
    });
}

void CPlayerDlg::OnBnClickedCapture()
{
    Capture([this](const QString& name) { return LargePlayer().CaptureImage(name) != 0; });  // the picture in the large view
}

namespace {

// The pictures in a grid as the player's, each cell the first picture's
// size, the others fitted in, centred.
QImage Grid(const std::vector<QImage>& pictures)
{
    const int count = std::max(2, static_cast<int>(pictures.size()));  // a grid, even of one picture
    const int columns = Layout::TileColumns(count), rows = (count + columns - 1) / columns;
    const QSize cell = pictures.front().size();
    QImage grid(cell.width() * columns, cell.height() * rows, QImage::Format_RGB32);
    grid.fill(Qt::black);
    QPainter p(&grid);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int k = 0; k < static_cast<int>(pictures.size()); ++k) {
        const QRect place = Layout::TileRect(grid.rect(), k, count);
        QSize size = pictures[static_cast<std::size_t>(k)].size().scaled(cell, Qt::KeepAspectRatio);
        QRect fitted(QPoint(), size);
        fitted.moveCenter(place.center());
        p.drawImage(fitted, pictures[static_cast<std::size_t>(k)]);
    }
    return grid;
}

}  // namespace

// Every camera's picture of the moment in a grid: the large view's first,
// then the small views' in their order; null when none is shown.
QImage CPlayerDlg::EveryCameraPicture() const
{
    std::vector<QImage> pictures;
    for (int k = 0; k < session_.Cameras().Count(); ++k) {
        const CMediaPlayer* player = views_[static_cast<std::size_t>(k)]->Player();
        if (player && IsOpen(player->GetState()))
            pictures.push_back(player->GetCurrentImage());
    }
    return pictures.empty() || pictures.front().isNull() ? QImage() : Grid(pictures);
}

void CPlayerDlg::CaptureEveryCamera()
{
    Capture([this](const QString& name) {
        const QImage grid = EveryCameraPicture();
        return !grid.isNull() && WriteJpeg(name.toStdString(), grid) != 0;
    });
}

void CPlayerDlg::OnBnClickedPrint() { Print(false); }

void CPlayerDlg::PrintEveryCamera() { Print(true); }

void CPlayerDlg::Print(bool everyCamera)
{
    WithPairPaused([this, everyCamera] {
        QPrinter printer(QPrinter::HighResolution);
        if (hooks_.printer) {
            if (!hooks_.printer(printer))
                return;
        } else {
            QPrintDialog dialog(&printer, this);
            dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
            if (dialog.exec() != QDialog::Accepted)
                return;
        }
        PrintInformation(printer, everyCamera);
    });
}

void CPlayerDlg::PrintInformation(QPrinter& printer, bool everyCamera)
{
    const std::string path = session_.PlayingPath().toStdString();  // what plays, whichever row is current
    printer.setDocName(tr("Player print information"));
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setResolution(300);  // a printer's pixels: the page's layout is given in them
    QPainter p;
    if (!p.begin(&printer))
        return;
    const int W = printer.width() - 80, H = printer.height() - 100;
    QFont font("Liberation Sans");
    font.setPointSize(10);
    p.setFont(font);
    p.setPen(QPen(Qt::black, 1));
    const int centred = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextDontClip;
    p.drawText(PageBox{40, 60, W, H}.Rect(), centred, tr("Player print information"));
    p.drawLine(40, 120, W, 120);

    PageBox t{80, 160, W - 80, 320};
    float x = 0, y = 0, z = 0;
    std::string longitude, latitude;
    waveform_->GetCursorValues(x, y, z, longitude, latitude);
    const auto g = [](float value) { return QString::asprintf("%0.3f", value); };
    const QString text =
        tr("File: %1\n\nG-Sensor data:  x - %2  y - %3  z - %4]\n\nGPS coordinate: Longitude - %5  Latitude - %6")
            .arg(QString::fromStdString(path), g(x), g(y), g(z), QString::fromStdString(longitude),
                 QString::fromStdString(latitude));
    const int left = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextDontClip;
    p.drawText(t.Rect(), left, text);
    // The pictures start below the text even when it needs more than its box,
    // so that no frame is drawn over the coordinates.
    t.bottom = std::max(t.bottom, p.boundingRect(t.Rect(), left, text).bottom() + 1);

    // The frames straight from memory, the main one (or every camera's grid)
    // full width, the other half width and centred, each keeping its proportions.
    const QImage front = everyCamera ? EveryCameraPicture() : session_.Leader().GetCurrentImage();
    if (!front.isNull()) {
        t.top = t.bottom + 10;
        t.bottom = static_cast<int>(t.Width() * (static_cast<double>(front.height()) / front.width()) + t.top);
        p.drawImage(t.Rect(), front);
    }
    const QImage rear = everyCamera ? QImage() : session_.Cameras().Player(1).GetCurrentImage();
    if (!rear.isNull()) {
        t.top = t.bottom + 10;
        t.bottom = static_cast<int>((t.Width() / 2) * (static_cast<double>(rear.height()) / rear.width()) + t.top);
        t.left = t.left + t.Width() / 4;
        t.right = W - t.left;
        p.drawImage(t.Rect(), rear);
    }
    t.left = 80;
    t.right = W - 80;
    const QSize q = waveform_->size();
    t.top = t.bottom + 10;
    t.bottom = static_cast<int>(static_cast<double>(q.height()) / q.width() * t.Width() + t.top);
    QImage wave(q, QImage::Format_RGB32);
    QPainter wavePainter(&wave);
    waveform_->DrawTo(wavePainter);
    wavePainter.end();
    p.drawImage(t.Rect(), wave);

    p.drawText(PageBox{10, H - 50, W, H}.Rect(), centred,
               tr("Print time: %1").arg(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss")));
    p.drawLine(10, H - 60, W, H - 60);
    p.end();
}
