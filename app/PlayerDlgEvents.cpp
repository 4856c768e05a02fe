// The drive's events: found in the background, marked on the seek bar, the
// waveform and the map, listed beside the pictures, and the keys that go from
// one to the next and set the user's bookmarks.

#include "PlayerDlg.h"
#include "SeekScale.h"

#include "map/DlgMap.h"
#include "skin/BitmapSlider.h"
#include "skin/SkinListCtrl.h"
#include "widgets/EventColours.h"
#include "widgets/WaveFormCtrl.h"

#include <QDateTime>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <cmath>

namespace {

constexpr int kLongestNote = 200;  // characters; a note, not a report
constexpr double kThresholdChoices[] = {0.1, 0.2, 0.3, 0.5, 0.75, 1.0, 1.5, 2.0};

QString EventTime(const DriveEvent& e)
{
    if (!e.found.timed)
        return ClockText(static_cast<int>(e.found.event.Seconds()));
    const auto utc = static_cast<qint64>(std::floor(e.found.Utc()));
    return QDateTime::fromSecsSinceEpoch(utc).toString("HH:mm:ss");
}

QString EventSpeed(const TrackEvent& e, SpeedDash::SpeedUnit unit)
{
    if (e.latitude.empty())
        return {};
    return SpeedDash::SpeedText(e.speedKmh, unit);
}

}  // namespace

void CPlayerDlg::CreateEventsPanel()
{
    eventsView_->Init();
    const QStringList headers = {tr("Time"), tr("Event"), tr("g"), tr("Speed"), tr("Note")};
    eventsView_->setHeaderLabels(headers);
    // Each column as wide as its widest text, its title's included; the notes take what is left.
    const QStringList widest[] = {{"00:00:00"}, EventKindTitles(), {"0.00"}, {"000Km/H"}};
    for (int column = 0; column < 4; ++column) {
        int width = CSkinHeaderCtrl::TitleWidth(headers[column]);
        for (const QString& text : widest[column])
            width = std::max(width, eventsView_->TextWidthWithMargins(text) + 2);
        eventsView_->setColumnWidth(column, width);
    }
    eventsView_->hide();
    connect(eventsView_, &CSkinListCtrl::rowDoubleClicked, &events_, &EventsController::Play);
}

// A search of more than a few recordings says how far it is, in the events list.
void CPlayerDlg::ShowEventScanProgress()
{
    if (!events_.Searching() || !eventsShown_ || !eventsView_->isVisible() || events_.SearchTotal() < 2)
        return;
    eventsProgress_->setText(tr("Looking for events: %1 of %2").arg(events_.SearchDone()).arg(events_.SearchTotal()));
    eventsProgress_->show();
    eventsProgress_->raise();
}

// The marks of the recording playing; the rest of the drive's show on the map and in the list.
void CPlayerDlg::ShowEventMarks()
{
    const int playing = events_.PlayingInDrive();
    std::vector<TimeMark> seekMarks, waveMarks;
    for (const DriveEvent& e : events_.Events()) {
        if (e.recording != playing)
            continue;
        const QColor colour = EventColour(e.found.event.kind);
        seekMarks.push_back({e.found.event.slot / SeekScale::kSlotsPerStep, colour});
        waveMarks.push_back({e.found.event.slot, colour});
    }
    seekBar_->SetMarks(std::move(seekMarks));
    waveform_->SetMarks(std::move(waveMarks));
}

// What changes only with the drive's events, not with the recording playing.
void CPlayerDlg::ShowDriveEvents()
{
    ShowEventMarks();
    FillEventsList();
    if (!mapView_)
        return;
    QJsonArray dots;
    for (const DriveEvent& e : events_.Events()) {
        const TrackEvent& event = e.found.event;
        if (event.latitude.empty())
            continue;
        const int leadIn = static_cast<int>(std::lround(e.LeadIn() * 10));
        dots.append(QJsonArray{QString::fromStdString(event.latitude), QString::fromStdString(event.longitude),
                               EventColour(event.kind).name(), EventKindTitle(event.kind), e.recording, leadIn});
    }
    mapView_->ShowEvents(QString::fromUtf8(QJsonDocument(dots).toJson(QJsonDocument::Compact)));
}

void CPlayerDlg::FillEventsList()
{
    const int chosen = eventsView_->SelectedRow();
    eventsView_->clear();
    for (const DriveEvent& e : events_.Events()) {
        const TrackEvent& event = e.found.event;
        const bool hasStrength = event.kind == EventKind::Impact || event.kind == EventKind::HardBraking ||
                                 event.kind == EventKind::HardAcceleration;
        auto* item = new QTreeWidgetItem({EventTime(e), EventKindTitle(event.kind),
                                          hasStrength ? QString::number(event.strength, 'f', 2) : QString(),
                                          EventSpeed(event, speedUnit_), QString::fromStdString(event.note)});
        item->setForeground(1, EventColour(event.kind));
        item->setToolTip(0, tr("%1, %2 in").arg(QString::fromStdString(e.found.path), ClockText(static_cast<int>(event.Seconds()))));
        item->setSizeHint(0, QSize(0, eventsView_->fontMetrics().height() + 3));
        eventsView_->addTopLevelItem(item);
    }
    if (chosen >= 0 && chosen < eventsView_->RowCount())
        eventsView_->SelectRow(chosen);
}

void CPlayerDlg::ShowEventsList(bool show)
{
    eventsShown_ = show;
    ShowSecondView(false);  // the list asked for takes the rear picture's place, as the List button does
    (show ? static_cast<QWidget*>(eventsView_) : listView_)->setFocus();
    if (!show)
        eventsProgress_->hide();
}

void CPlayerDlg::JumpToEvent(bool forward)
{
    const int row = events_.Neighbour(forward);
    if (row < 0)
        return;
    eventsView_->SelectRow(row);
    events_.Play(row);
}

void CPlayerDlg::AddBookmark(bool askNote)
{
    std::optional<TrackEvent> moment = events_.MomentHere();
    if (!moment)
        return;
    if (askNote) {
        std::optional<QString> note;
        if (hooks_.note) {
            note = hooks_.note();
        } else {
            bool ok = false;
            const QString text = QInputDialog::getText(this, tr("Bookmark"), tr("A note for this moment:"), QLineEdit::Normal, {}, &ok);
            if (ok)
                note = text;
        }
        if (!note)
            return;
        moment->note = note->trimmed().left(kLongestNote).toStdString();
    }
    events_.AddBookmark(*moment);
}

void CPlayerDlg::RemoveChosenBookmark()
{
    events_.RemoveBookmark(eventsView_->SelectedRow());
}

void CPlayerDlg::AddEventsMenu(QMenu& menu)
{
    QMenu* thresholds = menu.addMenu(tr("Impact threshold"));
    const auto add = [&](const QString& text, double g) {
        QAction* action = thresholds->addAction(text, this, [this, g] { events_.SetImpactThreshold(g); });
        action->setCheckable(true);
        action->setChecked(std::fabs(events_.ImpactThreshold() - g) < 1e-6);
    };
    for (double g : kThresholdChoices)
        add(tr("%1 g").arg(g), g);
    add(tr("Off"), 0);
    QAction* list = menu.addAction(tr("Events list"), this, [this](bool on) { ShowEventsList(on); });
    list->setCheckable(true);
    list->setChecked(eventsShown_);
}
