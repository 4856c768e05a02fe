#pragma once
// A recording's slots read in the test's own process, as `dashtrack slots`
// prints them: for tests that read many copies of a file, where starting
// dashtrack for each (and the media libraries it loads) would cost far more
// than the reading.

#include "DashtrackRun.h"
#include "library/RecordingList.h"
#include "track/TrackLoader.h"

#include <optional>
#include <string>
#include <vector>

// None when no reader takes the file (dashtrack says "UnSupported file!").
inline std::optional<std::vector<Slot>> LoadedSlots(const std::string& path)
{
    const tagFileNode node = FileNodeOf(path);
    CTrackLoader loader;
    if (!loader.IsSupported(node.datPath, node.path))
        return std::nullopt;
    LoadNodeTrack(loader, node);
    std::vector<Slot> slots;
    for (const tagAssistInfo& s : loader.Slots())
        slots.push_back({s.x, s.y, s.z, s.aux, s.status, s.latitude, s.longitude, s.speed, s.course});
    return slots;
}
