// Repairs: a recording a power loss cut off, marked in the list; opening it
// offers to rebuild it from a healthy recording of the same camera, on a
// thread of its own while the window plays on; the repaired copy joins the
// list beside it and plays.

#include "PlayerDlg.h"

#include "ClipProgressPanel.h"
#include "skin/Layout.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString Listed(const std::vector<std::string>& items)
{
    QStringList words;
    for (const std::string& item : items)
        words << QString::fromStdString(item);
    return words.join(", ");
}

// What the repaired recording lacks that the reference has; empty when it
// has every track.
QString LeftOutText(const QString& damaged, const RepairReport& report)
{
    // Builds at most two lines: the missing tracks first, then the tracks left out, joined by a
    // newline only when both are present. For example, NotFound {"audio"} and NotRebuilt {"gps"}
    // give two lines, while two empty lists give an empty string.
    QString text;
    if (const QString missing = Listed(report.NotFound()); !missing.isEmpty())
        text = CPlayerDlg::tr("%1 is repaired only in part: the kept bytes hold none of its %2.").arg(FileName(damaged), missing);
    if (const QString left = Listed(report.NotRebuilt()); !left.isEmpty())
        text += (text.isEmpty() ? "" : "\n") + CPlayerDlg::tr("Not rebuilt in the repaired copy: %1.").arg(left);
    return text;
}

// Damage::None gives an empty string; callers test for None before they ask for the words.
QString DamageWords(Damage damage)
{
    switch (damage) {
    case Damage::NoIndex: return CPlayerDlg::tr("no index");
    case Damage::IndexCutShort: return CPlayerDlg::tr("index cut short");
    case Damage::MediaPastEnd: return CPlayerDlg::tr("media data past the file's end");
    case Damage::None: break;
    }
    return {};
}

// What is wrong, why, and what the repair would do (or that it has nothing
// to do it from).
QString QuestionText(const QString& damaged, const QString& damage, const QString& reference, bool ownIndex)
{
    const QString what = CPlayerDlg::tr("%1 is damaged: %2. A power loss cut this recording off before the camera "
                                        "finished it, so it cannot be played as it is.")
                             .arg(FileName(damaged), damage);
    // RepairedPath is called here without a folder, so only the file name is shown. RepairFrom may
    // still put the copy in another folder when this one cannot be written.
    const QString repaired = FileName(QString::fromStdString(RepairedPath(damaged.toStdString())));
    // An own index wins over a reference: even when a reference was found, the text speaks only of
    // keeping the index.
    if (ownIndex)
        return what + "\n\n" +
               CPlayerDlg::tr("Its index survived: what it places inside the file can be kept, as recorded, in %1. "
                              "The damaged file stays as it is.")
                   .arg(repaired);
    if (reference.isEmpty())
        return what + "\n\n" +
               CPlayerDlg::tr("No healthy recording of the same camera lies beside it to rebuild it from. "
                              "Choose one the same camera made.");
    return what + "\n\n" +
           CPlayerDlg::tr("It can be rebuilt from %1, a healthy recording of the same camera, into %2. "
                          "The damaged file stays as it is.")
               .arg(FileName(reference), repaired);
}

QString FileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << FileName(path);
    return names.join(", ");
}

}  // namespace

// Read as the list fills: only the top-level box headers, so a card of
// healthy recordings lists as fast as before.
QString CPlayerDlg::DamageNote(const std::string& path)
{
    // An empty result means healthy; the recordings list treats any other text as the row's note.
    const Damage damage = DamageOf(path);
    if (damage == Damage::None)
        return {};
    return tr("Damaged: %1 — a power loss cut this recording off. Double-click to repair it.").arg(DamageWords(damage));
}

void CPlayerDlg::CreateRepairControls()
{
    // The lambda captures nothing, so DamageNote is reached without an instance and its QString is
    // handed over as a std::string.
    session_.Recordings().SetDamageCheck([](const std::string& path) { return DamageNote(path).toStdString(); });
    const QRect video = Layout::kVideo.Rect();
    repairProgress_ = new ClipProgressPanel(this);
    // Above the clip's: both may run at once.
    repairProgress_->setGeometry(video.left() + 60, video.bottom() - 108, video.width() - 120, 48);
}

// Returns false only for a healthy file; true means the node was taken as damaged, whether a
// question follows or only a message.
bool CPlayerDlg::OfferRepair(const tagFileNode& node)
{
    const Damage damage = DamageOf(node.path);
    if (damage == Damage::None)
        return false;
    // Only one repair runs at a time: while one is busy there is a message and nothing is queued.
    if (repair_.Busy()) {
        ShowMessage(tr("%1 is damaged (%2). Another repair is under way: try again once it has ended.")
                        .arg(FileName(QString::fromStdString(node.path)), DamageWords(damage)),
                    false);
        return true;
    }
    repair_.Offer(node);
    return true;
}

void CPlayerDlg::AskForRepair(const RepairController::Question& question)
{
    // A repair is possible from a found reference or from the file's own index.
    const bool canRepair = !question.reference.isEmpty() || question.ownIndex;
    QString text = QuestionText(question.damaged, DamageWords(question.damage), question.reference, question.ownIndex);
    if (!question.companions.isEmpty())
        text += "\n\n" + tr("The other cameras of this moment were cut off too: %1.").arg(FileNames(question.companions));
    QMessageBox box(QMessageBox::Warning, tr("Repair recording"), text, QMessageBox::NoButton, this);
    // With an own index there is no chooser button. With neither a reference nor an index, only
    // the chooser and Cancel are offered, so the default falls to the chooser.
    QPushButton* repair = canRepair ? box.addButton(tr("Repair…"), QMessageBox::AcceptRole) : nullptr;
    QPushButton* choose =
        question.ownIndex ? nullptr
                          : box.addButton(canRepair ? tr("Choose another…") : tr("Choose a recording…"),
                                          QMessageBox::ActionRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(repair ? repair : choose);
    if (!question.companions.isEmpty()) {
        // The box is the checkbox's parent, so the checkbox goes with it. The checkbox is ticked
        // by default.
        auto* too = new QCheckBox(tr("Repair them too, each from a recording of its own camera"), &box);
        too->setChecked(true);
        box.setCheckBox(too);
    }
    // The hook takes the place of exec: it can set the answer without the box being shown.
    if (hooks_.repairQuestion)
        hooks_.repairQuestion(box);
    else
        box.exec();
    // Companions go along only when the checkbox exists and is still ticked.
    const QStringList companions = box.checkBox() && box.checkBox()->isChecked() ? question.companions : QStringList();
    const bool repairClicked = repair && box.clickedButton() == repair;
    QString from;
    if (repairClicked)
        from = question.reference;
    else if (choose && box.clickedButton() == choose)
        from = ChooseReference(question.damaged);
    // An empty source stops the repair (Cancel, or the file chooser cancelled), except for a
    // Repair click on a file with its own index, which needs no reference.
    if (!from.isEmpty() || (question.ownIndex && repairClicked))
        RepairFrom(question.damaged, from, companions);
    // Answered is called on every path, Cancel included, after any repair has been started.
    repair_.Answered();
}

void CPlayerDlg::RepairFrom(const QString& damaged, const QString& reference, const QStringList& companions)
{
    const QString folder = RepairFolder(damaged);
    // An empty folder means the user cancelled choosing one, so nothing starts.
    if (folder.isEmpty())
        return;
    // Asks before overwriting an existing copy; a refusal gives nullopt. The exists flag travels
    // with the repair.
    auto agreed = [&](const QString& path, const QString& from) -> std::optional<RepairController::Repair> {
        const QString output = QString::fromStdString(RepairedPath(path.toStdString(), folder.toStdString()));
        const bool exists = QFileInfo::exists(output);
        if (exists && !MayReplace(output, tr("Repair recording")))
            return std::nullopt;
        return RepairController::Repair{path, from, output, exists};
    };
    const std::optional<RepairController::Repair> own = agreed(damaged, reference);
    // If the user refuses to replace the damaged file's own copy, the companions are not asked
    // about at all.
    if (!own)
        return;
    std::vector<RepairController::Repair> repairs;
    // Companions carry an empty reference. Any whose overwrite is refused are dropped without a
    // message.
    for (const QString& companion : companions)
        if (auto other = agreed(companion, {}))
            repairs.push_back(*other);
    // The recording the user opened is added last, after its companions.
    repairs.push_back(*own);
    repair_.Start(std::move(repairs));
}

QString CPlayerDlg::ChooseReference(const QString& damaged)
{
    // The chooser opens in the damaged file's folder; an empty path means it was cancelled.
    const QString folder = QFileInfo(damaged).absolutePath();
    if (hooks_.reference)
        return hooks_.reference(folder);
    return QFileDialog::getOpenFileName(this, tr("A healthy recording of the same camera"), folder,
                                        tr("Recordings (*.mov *.MOV *.mp4 *.MP4);;All files (*)"));
}

// Beside the damaged recording, unless its folder cannot be written (a
// card locked, a folder of someone else's): then where the user says.
QString CPlayerDlg::RepairFolder(const QString& damaged)
{
    const QString beside = QFileInfo(damaged).absolutePath();
    if (QFileInfo(beside).isWritable())
        return beside;
    // Either route may return an empty string, which makes RepairFrom give up.
    return hooks_.folder ? hooks_.folder()
                       : QFileDialog::getExistingDirectory(
                             this, tr("%1 cannot be written: a folder for the repaired recording").arg(beside));
}

void CPlayerDlg::CancelRepair()
{
    repairProgress_->CancelJob(repair_.Job());
}

// A written copy has been listed, and the last of those agreed to opened.
void CPlayerDlg::ShowRepairFinished(const RepairController::Outcome& outcome)
{
    repairProgress_->hide();
    const QString& damaged = outcome.damaged;
    const RepairReport& report = outcome.report;
    // Only one message is shown, in this order: cancelled, failed, partly repaired. A full repair
    // shows none.
    if (report.cancelled)
        ShowMessage(tr("Repairing %1 was cancelled; nothing was written.").arg(FileName(damaged)), false);
    else if (!outcome.error.empty())
        ShowMessage(tr("Repair failed! %1: %2").arg(FileName(damaged), QString::fromStdString(outcome.error)), true);
    else if (const QString leftOut = LeftOutText(damaged, report); !leftOut.isEmpty())
        ShowMessage(leftOut, false);
    // Success here means only an empty error, so a cancelled repair is reported as successful with
    // cancelled set; listeners must check that flag as well.
    emit repairFinished(damaged, outcome.output, outcome.error.empty(), report.cancelled);
}
