#pragma once
// Long work on a thread of its own (a clip made, a recording repaired): how
// far it has come, whether it has been asked to stop, and its result handed
// back to the thread of the object that started it. A job stopped or
// destroyed while its work runs asks the work to stop and waits for its
// thread; its result is then not handed back, so nothing the result's
// handler holds is used after its owner has gone.

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

// What the work sees of its job: it says how far it has come and hears
// whether to go on.
class JobControl {
public:
    // Records the fraction done; false once the job has been cancelled.
    bool Report(double fraction)
    {
        fraction_ = fraction;
        return GoOn();
    }
    bool GoOn() const { return !cancelled_; }

private:
    friend class BackgroundJob;
    std::atomic<double> fraction_{0};
    std::atomic<bool> cancelled_{false};
    bool forgotten_ = false;  // stopped by its owner: no result handed back (the owner's thread only)
};

class BackgroundJob {
public:
    BackgroundJob() = default;
    ~BackgroundJob() { StopAndWait(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // `work` runs on a thread of its own; `done` gets its result on
    // `context`'s thread, after the thread has ended, unless the job was
    // stopped first. A job already running is stopped first.
    template <class Result>
    void Start(QObject* context, std::function<Result(JobControl&)> work, std::function<void(const Result&)> done)
    {
        StopAndWait();
        auto control = std::make_shared<JobControl>();
        control_ = control;
        clock_.start();
        thread_ = std::thread([this, context, control, work = std::move(work), done = std::move(done)] {
            Result result = work(*control);
            QMetaObject::invokeMethod(
                context,
                [this, control, result = std::move(result), done] {
                    if (control->forgotten_)
                        return;
                    Forget();
                    done(result);
                },
                Qt::QueuedConnection);
        });
    }

    bool Running() const { return control_ != nullptr; }
    bool Cancelled() const { return control_ && !control_->GoOn(); }
    double Fraction() const { return control_ ? control_->fraction_.load() : 0.0; }
    qint64 ElapsedMs() const { return clock_.elapsed(); }

    // The work stops at its next step, and reports itself as it ends.
    void Cancel()
    {
        if (control_)
            control_->cancelled_ = true;
    }

    // Cancelled, waited for and forgotten: its result is not handed back.
    void StopAndWait()
    {
        if (!control_)
            return;
        control_->cancelled_ = true;
        control_->forgotten_ = true;
        Forget();
    }

private:
    void Forget()
    {
        if (thread_.joinable())
            thread_.join();
        control_.reset();
    }

    std::shared_ptr<JobControl> control_;
    std::thread thread_;
    QElapsedTimer clock_;
};
