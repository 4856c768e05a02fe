// The player's libmpv engines: made, connected and destroyed, the commands
// sent to them, and the playing engine's events drained.
#include "MediaPlayer.h"

#include "FrameRenderer.h"
#include "PlayerLog.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <mpv/client.h>

namespace {

constexpr int kLastFrameWaitMs = 20;  // a picture drawn at the end of a recording

}  // namespace

void CMediaPlayer::EnsureHandle()
{
    if (mpv_)
        return;
    CreateEngine(mpv_, renderer_);
    ConnectEngines();
}

// A libmpv player and its software renderer, set as every player here is.
void CMediaPlayer::CreateEngine(mpv_handle*& mpv, std::unique_ptr<FrameRenderer>& renderer)
{
    std::setlocale(LC_NUMERIC, "C");  // libmpv refuses other numeric locales
    mpv = mpv_create();
    if (!mpv)
        return;
    const char* options[][2] = {
        {"vo", "libmpv"},
        {"hwdec", "auto-safe"},
        {"keep-open", "yes"},           // the last frame stays; the end is eof-reached
        {"video-timing-offset", "0"},   // frames are handed over at their time, not early
        {"audio-fallback-to-null", "yes"},
        {"idle", "yes"},
        {"pause", "yes"},
        {"hr-seek", "yes"},
        {"input-default-bindings", "no"},
        {"terminal", "no"},
    };
    for (const auto& [name, value] : options)
        mpv_set_option_string(mpv, name, value);
    // SDL's audio is one per process: one player closing it while another
    // opens it can hang both, and the players here come and go in pairs.
    const char* audio = std::getenv("DUALDASH_AUDIO_OUTPUT");
    mpv_set_option_string(mpv, "ao", audio ? audio : "pipewire,pulse,alsa,jack");
    if (mpv_initialize(mpv) < 0) {
        mpv_terminate_destroy(mpv);
        mpv = nullptr;
        return;
    }
    mpv_request_log_messages(mpv, lcPlayer().isDebugEnabled() ? "v" : "no");
    mpv_observe_property(mpv, 0, "eof-reached", MPV_FORMAT_FLAG);
    // Every engine's pictures are taken on their own thread; the window is
    // told of the playing engine's new ones (a standby's are taken at the swap).
    renderer = std::make_unique<FrameRenderer>(mpv, [this] {
        QueueOnce(this, frameQueued_, [](CMediaPlayer* p) { p->TakeNewFrame(); });
    });
    if (!renderer->IsValid())
        renderer.reset();
}

void CMediaPlayer::DestroyEngine(mpv_handle*& mpv, std::unique_ptr<FrameRenderer>& renderer)
{
    renderer.reset();
    if (mpv) {
        mpv_set_wakeup_callback(mpv, nullptr, nullptr);
        mpv_terminate_destroy(mpv);
        mpv = nullptr;
    }
}

// libmpv calls from its own threads; the work is queued to the window thread,
// once until it has run.
void CMediaPlayer::QueueOnce(CMediaPlayer* self, std::atomic<bool>& queued, void (*work)(CMediaPlayer*))
{
    if (!queued.exchange(true))
        QMetaObject::invokeMethod(self, [self, work] { work(self); }, Qt::QueuedConnection);
}

// The playing engine's events are drained as the player's; the standby's
// prepare the next recording.
void CMediaPlayer::ConnectEngines()
{
    if (mpv_) {
        mpv_set_wakeup_callback(mpv_, [](void* c) {
            auto* self = static_cast<CMediaPlayer*>(c);
            QueueOnce(self, self->drainQueued_, [](CMediaPlayer* p) { p->DrainEvents(); });
        }, this);
    }
    if (standbyMpv_) {
        mpv_set_wakeup_callback(standbyMpv_, [](void* c) {
            auto* self = static_cast<CMediaPlayer*>(c);
            QueueOnce(self, self->standbyDrainQueued_, [](CMediaPlayer* p) { p->DrainStandby(); });
        }, this);
    }
}

void CMediaPlayer::Command(std::initializer_list<const char*> args) const
{
    RunCommand(mpv_, args);
}

void CMediaPlayer::RunCommand(mpv_handle* mpv, std::initializer_list<const char*> args, bool wait)
{
    if (!mpv)
        return;
    std::vector<const char*> argv(args);
    argv.push_back(nullptr);
    if (wait)
        mpv_command(mpv, argv.data());
    else
        mpv_command_async(mpv, 0, argv.data());
}

void CMediaPlayer::SetFlag(const char* name, bool value) const
{
    if (!mpv_)
        return;
    int flag = value ? 1 : 0;
    mpv_set_property(mpv_, name, MPV_FORMAT_FLAG, &flag);
}

bool CMediaPlayer::HasTrack(const char* type) const
{
    if (!mpv_ || !opened_)
        return false;
    const QByteArray name = QByteArray("current-tracks/") + type + "/id";
    char* id = mpv_get_property_string(mpv_, name.constData());
    mpv_free(id);
    return id != nullptr;
}

void CMediaPlayer::DrainEvents()
{
    drainQueued_ = false;
    if (!mpv_)
        return;
    for (;;) {
        mpv_event* event = mpv_wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE)
            return;
        if (event->event_id == MPV_EVENT_COMMAND_REPLY && event->reply_userdata == seekReply_) {
            seekTaken_ = true;
        } else if (event->event_id == MPV_EVENT_PLAYBACK_RESTART) {
            // A restart read before the latest seek was taken belongs to an
            // earlier one: the latest has not landed.
            if (seekTaken_)
                SeekLanded();
        } else if (event->event_id == MPV_EVENT_LOG_MESSAGE) {
            auto* message = static_cast<mpv_event_log_message*>(event->data);
            qCDebug(lcPlayer, "%s: %s", message->prefix, message->text);
        } else if (event->event_id == MPV_EVENT_PROPERTY_CHANGE) {
            auto* property = static_cast<mpv_event_property*>(event->data);
            if (std::strcmp(property->name, "eof-reached") == 0 && property->format == MPV_FORMAT_FLAG) {
                const bool eof = *static_cast<int*>(property->data) != 0;
                if (eof && !eofReached_ && opened_) {
                    // libmpv says the end as the last picture becomes due,
                    // often before it is drawn, and then sometimes draws it
                    // only when asked: it is drawn now and shown for its time.
                    const int before = framesShown_;
                    ShowNewFrame(true);
                    if (framesShown_ == before && !endArmed_ && renderer_ && renderer_->DrawNow(kLastFrameWaitMs))
                        ShowNewFrame(false);
                    if (!endArmed_)
                        ArmEnd(frameSeconds_ - sinceFrameShown_.nsecsElapsed() / 1e9 - TakeoverLead());
                }
                eofReached_ = eof;
            }
        }
    }
}
