#pragma once
// Long work in the background (a clip being made, a recording repaired),
// over the foot of the large picture: how far it has come, the time left and
// Cancel. The window plays on meanwhile.

#include <QFrame>
#include <QTimer>

class BackgroundJob;
class QLabel;
class QProgressBar;
class QPushButton;

class ClipProgressPanel : public QFrame {
    Q_OBJECT
public:
    explicit ClipProgressPanel(QWidget* parent);

    // The first line: what is being done (`doing`, with %1 for the file) to `file`.
    void Start(const QString& doing, const QString& file);
    // `fraction` of the work done after `elapsedMs`.
    void ShowProgress(double fraction, qint64 elapsedMs);
    void ShowCancelling();
    // Started, then how far `job` has come, ten times a second, until the
    // panel is hidden. `job` outlives the panel's showing.
    void Follow(const BackgroundJob& job, const QString& doing, const QString& file);
    // The job stops at its next step; the panel says so until it has.
    void CancelJob(BackgroundJob& job);

    QProgressBar* Bar() const { return bar_; }
    QLabel* Text() const { return text_; }
    QPushButton* CancelButton() const { return cancel_; }

    // "1:23 left", from the pace so far; empty while too little is done to tell.
    static QString TimeLeft(double fraction, qint64 elapsedMs);

signals:
    void cancelRequested();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // How far `job` has come; a job not running or cancelled leaves the panel as it is.
    void ShowProgressOf(const BackgroundJob& job);
    void ShowLines(const QString& state);
    QString doing_, file_;
    QProgressBar* bar_;
    QLabel* text_;
    QPushButton* cancel_;
    QTimer follow_;
    const BackgroundJob* followed_ = nullptr;
};
