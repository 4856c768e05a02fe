#pragma once
// What a Tesla writes beside the recordings of a saved or sentry event: its
// event.json in the event's folder (TeslaCam/SavedClips/<event>/ or
// SentryClips/<event>/), one object of strings: the moment by the car's
// local clock ("timestamp": "2025-11-02T14:31:07"), why the event was kept
// ("reason": "user_interaction_honk", "sentry_aware_object_detection", ...),
// the town ("city") and an estimated position ("est_lat", "est_lon").
// The recordings' names give their start by the same clock:
// "2025-11-02_14-30-08-front.mp4".

#include <optional>
#include <string>
#include <string_view>

struct TeslaEventFile {
    // The timestamp as seconds since 1970 of the car's local clock (read as
    // if it were UTC: only differences to the names' times count); -1 when
    // missing or not a moment that exists.
    double localSeconds = -1;
    std::string reason;  // as written, empty when missing
    std::string city;
    bool hasPosition = false;  // both coordinates, on the earth and not 0,0
    double latitude = 0, longitude = 0;
};

// The file's text; nothing when it is not a JSON object (or nests deeper
// than an event's file ever does). Fields of another type count as missing.
std::optional<TeslaEventFile> ParseTeslaEventFile(std::string_view text);

// event.json in the recording's folder, read only when it is a few
// kilobytes at most; nothing when there is none.
std::optional<TeslaEventFile> ReadTeslaEventBeside(const std::string& recordingPath);

// The start a Tesla recording's name gives, in the clock's seconds as
// above; -1 for a name of another shape.
double TeslaNameSeconds(const std::string& recordingPath);

// "YYYY-MM-DDTHH:MM:SS" of those seconds.
std::string TeslaLocalTimeText(double localSeconds);
