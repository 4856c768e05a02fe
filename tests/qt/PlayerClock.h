#pragma once
// Time passing as a player shows it, for checks that something does not
// happen: a player of its own, in a view of its own, plays a recording on
// while the window goes about its work. What must not happen has had its
// chance by then: a later state waited for, in place of a sleep.

#include "WaitFor.h"
#include "playback/MediaPlayer.h"

#include <QWidget>

#include <functional>

// True once the player has played `seconds` of `path` with `holds` true at
// every turn meanwhile; false at once when `holds` fails.
inline bool AnotherPlayerHasPlayed(const QString& path, double seconds, const std::function<bool()>& holds = {})
{
    QWidget view;
    view.resize(160, 120);
    view.show();
    CMediaPlayer clock;
    if (!clock.OpenFile(path, &view))
        return false;
    clock.TogglePlayPause();
    bool held = true;
    WaitFor([&] {
        held = !holds || holds();
        return !held || clock.GetPosition() >= seconds;
    });
    return held && clock.GetPosition() >= seconds;
}
