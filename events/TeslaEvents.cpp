#include "TeslaEvents.h"

#include "library/TeslaEventFile.h"
#include "track/TimedSamples.h"

#include <cmath>

std::optional<TrackEvent> TeslaEventIn(const TeslaEventFile& file, double startSeconds, double lengthSeconds)
{
    const double offset = file.localSeconds - startSeconds;
    if (file.localSeconds < 0 || startSeconds < 0 || offset < 0 || offset > lengthSeconds)
        return std::nullopt;
    TrackEvent event;
    event.kind = EventKind::CameraEvent;
    event.slot = static_cast<int>(std::lround(offset * 10));
    if (file.hasPosition) {
        event.latitude = DecimalDegreesText(file.latitude, 90);
        event.longitude = DecimalDegreesText(file.longitude, 180);
    }
    event.note = file.reason;
    if (!file.city.empty())
        event.note += (event.note.empty() ? "" : ", ") + file.city;
    return event;
}

std::optional<TrackEvent> FindTeslaEvent(const std::string& recordingPath, double lengthSeconds)
{
    const double start = TeslaNameSeconds(recordingPath);
    if (start < 0)
        return std::nullopt;
    const auto file = ReadTeslaEventBeside(recordingPath);
    return file ? TeslaEventIn(*file, start, lengthSeconds) : std::nullopt;
}
