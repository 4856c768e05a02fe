// The keys of Linux video players (mpv, Celluloid, Haruna), applied to the
// pair: one table gives both what each key does and the help that lists them.

#include "PlayerDlg.h"

#include "skin/SkinListCtrl.h"
#include "widgets/DlgVideoView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

// One row of the keys' table. A press matches a row only when both the key and the modifiers left
// by Relevant() are equal. The help shows the keys and what text through tr() under the CPlayerDlg
// context.
struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* keys;  // as the help shows them; empty: listed with the one before
    const char* what;
    // A plain function pointer, so each row's lambda must capture nothing; the window is passed in
    // instead.
    void (*action)(CPlayerDlg&);
};

// The order matters twice. HandleKey runs the first row that matches, and KeyHelpText lists the
// rows in this order. A row with empty text must therefore follow the row whose help line covers
// it. The same key with other modifiers is a separate row (O and Ctrl+O, S and Ctrl+S). "[" at
// rate index 0 asks for -1, which SetPairRate clamps back to 0.
const KeyBinding kBindings[] = {
    {Qt::Key_Space, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "Space"), QT_TRANSLATE_NOOP("CPlayerDlg", "play / pause"), [](CPlayerDlg& d) { d.TogglePair(); }},
    {Qt::Key_Left, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "\u2190 / \u2192"), QT_TRANSLATE_NOOP("CPlayerDlg", "5 s back / forward"), [](CPlayerDlg& d) { d.SeekPairBy(-5); }},
    {Qt::Key_Right, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.SeekPairBy(5); }},
    {Qt::Key_Left, Qt::ShiftModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "Shift+\u2190 / \u2192"), QT_TRANSLATE_NOOP("CPlayerDlg", "1 s back / forward"), [](CPlayerDlg& d) { d.SeekPairBy(-1); }},
    {Qt::Key_Right, Qt::ShiftModifier, "", "", [](CPlayerDlg& d) { d.SeekPairBy(1); }},
    {Qt::Key_Down, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "\u2193 / \u2191"), QT_TRANSLATE_NOOP("CPlayerDlg", "60 s back / forward"), [](CPlayerDlg& d) { d.SeekPairBy(-60); }},
    {Qt::Key_Up, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.SeekPairBy(60); }},
    {Qt::Key_Comma, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", ", / ."), QT_TRANSLATE_NOOP("CPlayerDlg", "one frame back / forward"), [](CPlayerDlg& d) { d.StepPair(false); }},
    {Qt::Key_Period, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.StepPair(true); }},
    {Qt::Key_BracketLeft, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "[ / ]"), QT_TRANSLATE_NOOP("CPlayerDlg", "slower / faster"), [](CPlayerDlg& d) { d.SetPairRate(d.RateIndex() - 1); }},
    {Qt::Key_BracketRight, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.SetPairRate(d.RateIndex() + 1); }},
    {Qt::Key_Backspace, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "Backspace"), QT_TRANSLATE_NOOP("CPlayerDlg", "normal speed"), [](CPlayerDlg& d) { d.SetPairRate(0); }},
    {Qt::Key_M, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "m"), QT_TRANSLATE_NOOP("CPlayerDlg", "mute"), [](CPlayerDlg& d) { d.ToggleMute(); }},
    {Qt::Key_9, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "9 / 0"), QT_TRANSLATE_NOOP("CPlayerDlg", "volume down / up"), [](CPlayerDlg& d) { d.OnBnClickedVolumeDown(); }},
    {Qt::Key_0, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.OnBnClickedVolumeUp(); }},
    {Qt::Key_1, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "1 \u2026 6 / g"), QT_TRANSLATE_NOOP("CPlayerDlg", "that camera large / all in a grid"), [](CPlayerDlg& d) { d.ShowCameraLarge(0); }},
    {Qt::Key_2, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.ShowCameraLarge(1); }},
    {Qt::Key_3, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.ShowCameraLarge(2); }},
    {Qt::Key_4, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.ShowCameraLarge(3); }},
    {Qt::Key_5, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.ShowCameraLarge(4); }},
    {Qt::Key_6, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.ShowCameraLarge(5); }},
    {Qt::Key_G, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.SetCameraGrid(!d.CameraGrid()); }},
    {Qt::Key_F, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "f, F11"), QT_TRANSLATE_NOOP("CPlayerDlg", "full screen (Escape leaves it)"), [](CPlayerDlg& d) { d.ToggleFullScreen(); }},
    {Qt::Key_F11, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.ToggleFullScreen(); }},
    {Qt::Key_PageUp, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "PgUp / PgDn"), QT_TRANSLATE_NOOP("CPlayerDlg", "previous / next recording"), [](CPlayerDlg& d) { d.OnBnClickedPrev(); }},
    {Qt::Key_PageDown, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.OnBnClickedNext(); }},
    {Qt::Key_E, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "e / Shift+E"), QT_TRANSLATE_NOOP("CPlayerDlg", "10 s before the next / previous event"), [](CPlayerDlg& d) { d.JumpToEvent(true); }},
    {Qt::Key_E, Qt::ShiftModifier, "", "", [](CPlayerDlg& d) { d.JumpToEvent(false); }},
    {Qt::Key_B, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "b / Shift+B"), QT_TRANSLATE_NOOP("CPlayerDlg", "bookmark the moment / with a note"), [](CPlayerDlg& d) { d.AddBookmark(false); }},
    {Qt::Key_B, Qt::ShiftModifier, "", "", [](CPlayerDlg& d) { d.AddBookmark(true); }},
    {Qt::Key_L, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "l"), QT_TRANSLATE_NOOP("CPlayerDlg", "events list / recordings"), [](CPlayerDlg& d) { d.ShowEventsList(!d.EventsListShown()); }},
    {Qt::Key_Delete, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "Delete"), QT_TRANSLATE_NOOP("CPlayerDlg", "remove the bookmark chosen in the events list"), [](CPlayerDlg& d) { d.RemoveChosenBookmark(); }},
    {Qt::Key_I, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "i / o"), QT_TRANSLATE_NOOP("CPlayerDlg", "clip start / end at this moment"), [](CPlayerDlg& d) { d.SetClipStart(); }},
    {Qt::Key_O, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.SetClipEnd(); }},
    {Qt::Key_S, Qt::ControlModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "Ctrl+S"), QT_TRANSLATE_NOOP("CPlayerDlg", "save the clip between the marks"), [](CPlayerDlg& d) { d.SaveClip(); }},
    {Qt::Key_O, Qt::ControlModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "Ctrl+O"), QT_TRANSLATE_NOOP("CPlayerDlg", "import a folder"), [](CPlayerDlg& d) { d.OnBnClickedImport(); }},
    {Qt::Key_S, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "s"), QT_TRANSLATE_NOOP("CPlayerDlg", "capture the large picture"), [](CPlayerDlg& d) { d.OnBnClickedCapture(); }},
    {Qt::Key_P, Qt::ControlModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "Ctrl+P"), QT_TRANSLATE_NOOP("CPlayerDlg", "print the moment"), [](CPlayerDlg& d) { d.OnBnClickedPrint(); }},
    {Qt::Key_Question, Qt::NoModifier, QT_TRANSLATE_NOOP("CPlayerDlg", "? or F1"), QT_TRANSLATE_NOOP("CPlayerDlg", "this help"), [](CPlayerDlg& d) { d.ToggleKeyHelp(); }},
    {Qt::Key_F1, Qt::NoModifier, "", "", [](CPlayerDlg& d) { d.ToggleKeyHelp(); }},
};

// Shift is part of some keys themselves ('?' on most layouts).
Qt::KeyboardModifiers Relevant(const QKeyEvent* event)
{
    // Only Shift, Control and Alt count. Meta and the keypad flag are dropped, so a keypad digit
    // reaches the same row as the top-row digit.
    Qt::KeyboardModifiers m = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // On most layouts "?" is typed with Shift. Removing Shift lets it match the NoModifier row for
    // Key_Question.
    if (event->key() == Qt::Key_Question)
        m &= ~Qt::ShiftModifier;
    return m;
}

}  // namespace

// Builds a rich-text table with one row per binding that has help text, in table order. Escape is
// added last by hand because it has no row in the table: HandleKey and keyPressEvent handle it.
QString CPlayerDlg::KeyHelpText()
{
    QString rows;
    for (std::size_t i = 0; i < std::size(kBindings); ++i) {
        // Checks the first character, so rows whose keys text is "" add nothing and share the line
        // of the row before them.
        if (*kBindings[i].keys)
            rows += QString("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>").arg(tr(kBindings[i].keys), tr(kBindings[i].what));
    }
    return "<table>" + rows + QString("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr></table>")
                                  .arg(tr("Escape"), tr("leave full screen, else clear the clip's marks, else close"));
}

// Returns true when the key was used. False lets keyPressEvent or the focused widget handle it.
// The checks run in order: help, full screen, clip marks, list navigation, then the table. So
// Escape leaves full screen before it clears marks, and it closes the window only when nothing
// here takes it.
bool CPlayerDlg::HandleKey(QKeyEvent* event)
{
    // "?" and F1 are left out here so their table row can toggle the help off. Hiding it first
    // would let the toggle show it again.
    if (keyHelp_->isVisible() && event->key() != Qt::Key_Question && event->key() != Qt::Key_F1) {
        keyHelp_->hide();  // any key closes the help, Escape without closing the window
        // Only Escape is used up. Any other key still goes on to its own action after closing the
        // help.
        if (event->key() == Qt::Key_Escape)
            return true;
    }
    // Escape acts on either view being full screen, and both are reset so neither stays full
    // screen.
    if (event->key() == Qt::Key_Escape && (mainView_->IsFullScreen() || secondView_->IsFullScreen())) {
        mainView_->SetFullScreen(false);
        secondView_->SetFullScreen(false);
        return true;
    }
    // With marks set, Escape clears them rather than closing. A second Escape then reaches
    // keyPressEvent and closes the window.
    if (event->key() == Qt::Key_Escape && HasClipMarks()) {
        ClearClipMarks();
        return true;
    }
    // The list, while it shows and has the keyboard, moves through its rows.
    const bool listKeys = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                          event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    // Returning false hands the arrows and page keys to the list, so they do not seek or change
    // recording while a list has the keyboard.
    for (CSkinListCtrl* list : {listView_, eventsView_}) {
        if (listKeys && list->isVisible() && list->hasFocus())
            return false;
    }
    for (const KeyBinding& b : kBindings) {
        // The modifiers must be equal, not just included: Ctrl+Shift+S matches no row.
        if (b.key == event->key() && b.modifiers == Relevant(event)) {
            b.action(*this);
            return true;
        }
    }
    return false;
}

// The keys reach the window whichever of its parts has the keyboard (the
// map, the list, a button), and from a full-screen picture too (its window
// hands them to the view): the application's key presses pass here first.
class KeyRouter : public QObject {
public:
    // Parented to the window, so it is deleted with the window. It filters every object in the
    // application, so the checks below must be cheap.
    explicit KeyRouter(CPlayerDlg* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's own presses are skipped here so that keyPressEvent does not handle them a
        // second time.
        if (event->type() != QEvent::KeyPress || watched == window_)
            return false;  // the window's own keys come through keyPressEvent
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only widgets inside this window count. True stops the press before the focused child
        // sees it; false lets it go on as usual.
        return widget && widget->window() == window_ && window_->HandleKey(static_cast<QKeyEvent*>(event));
    }

private:
    CPlayerDlg* window_;
};

void CPlayerDlg::RouteKeys()
{
    // Ownership passes to the window through the QObject parent, so the pointer need not be kept.
    new KeyRouter(this);
}

void CPlayerDlg::TogglePair()
{
    session_.StartOrPause();
}

void CPlayerDlg::SeekPairBy(double seconds)
{
    // Relative seek: at 12.0 s, the Left key asks for 7.0 s.
    session_.SeekTo(session_.Position() + seconds);  // nothing while nothing is open
}

void CPlayerDlg::StepPair(bool forward)
{
    session_.Cameras().StepFrame(forward);
}

// A linear scan for the rate closest to the given one. The strict comparison keeps the lower index
// on a tie. Index 0 is the normal speed, as SetPairRate shows.
int CPlayerDlg::NearestRateIndex(double rate)
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(kForwardRates.size()); ++i) {
        if (std::fabs(kForwardRates[i] - rate) < std::fabs(kForwardRates[best] - rate))
            best = i;
    }
    return best;
}

void CPlayerDlg::SetPairRate(int index)
{
    // Out-of-range indexes from the [ and ] keys are pinned to the ends of the table rather than
    // wrapping around.
    rateIndex_ = std::clamp(index, 0, static_cast<int>(kForwardRates.size()) - 1);
    // The cameras take the index, not the rate value.
    session_.Cameras().SetRate(rateIndex_);
    // The speed stays on screen while it is not 1x.
    rateText_->setText(QString("%1x").arg(kForwardRates[rateIndex_]));
    // Hidden at index 0, which is the 1x rate, so the label shows only while the speed differs
    // from normal.
    rateText_->setVisible(rateIndex_ != 0);
    rateText_->raise();
}

void CPlayerDlg::ToggleMute()
{
    session_.Leader().SetMuted(!session_.Leader().IsMuted());
}

void CPlayerDlg::ToggleFullScreen()
{
    // Ignored while nothing is playing.
    if (session_.Playing())
        mainView_->SetFullScreen(!mainView_->IsFullScreen());
}

void CPlayerDlg::ToggleKeyHelp()
{
    keyHelp_->setVisible(!keyHelp_->isVisible());
    // Raised so the help sits above the video views, which were created after it.
    keyHelp_->raise();
}
