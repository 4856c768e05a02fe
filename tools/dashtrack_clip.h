#pragma once
// `dashtrack clip`: a stretch of recordings written as one MP4, as the
// player's "Save clip…" writes it.

#include "clips/Clip.h"

#include <string>
#include <vector>

struct ClipCommand {
    std::vector<std::string> paths;  // the front camera's recordings
    std::string from, to;            // seconds from the first one's start, or UTC (2026-05-14T08:15:10Z)
    ClipRequest request;
    bool allCameras = false;  // every camera of the moment, in the set's order
};

// clip --from T --to T [--cameras front|rear|both|all|PLACE,PLACE...]
// [--layout pip|side|stack|grid]
// [--overlay time,speed,position,g,route,controls] [--no-audio] [--quality CRF]
// [--size source|1080|720] [--speed N] [--skip-stops] [--swap] [--local-time] [--mph] [--replace]
// --output OUT.mp4 PATH...; false when the arguments are not such a command.
bool ParseClip(int argc, char** argv, ClipCommand& command);

// Makes the clip with its progress on standard error: the exit status.
int RunClip(ClipCommand& command);
