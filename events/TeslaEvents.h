#pragma once
// A Tesla's saved or sentry event (its event.json) as a camera event of the
// one recording of the event's folder whose span holds its moment.

#include "Event.h"

#include <optional>
#include <string>

struct TeslaEventFile;

// Where in a recording starting at `startSeconds` (the name's clock) and
// lasting `lengthSeconds` the event lies, with its position and, as its
// note, the reason and the city; nothing when its moment lies outside.
std::optional<TrackEvent> TeslaEventIn(const TeslaEventFile& file, double startSeconds, double lengthSeconds);

// The event of the recording's folder, for a recording named as a Tesla
// names it; nothing where there is none or it lies in another recording.
std::optional<TrackEvent> FindTeslaEvent(const std::string& recordingPath, double lengthSeconds);
