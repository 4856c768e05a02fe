#include "TeslaEventFile.h"

#include "track/BinaryFile.h"
#include "track/TimedSamples.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

// A real event.json is a couple of hundred bytes.
constexpr std::size_t kMaxFileBytes = 16 * 1024;
constexpr std::size_t kMaxTextBytes = 256;
constexpr int kMaxNesting = 8;

// The seconds of "YYYY?MM?DD?hh?mm?ss" at `text`'s start, the separators
// given; -1 when it is not that or not a moment that exists.
double DateTimeSeconds(std::string_view text, const char* separators)
{
    constexpr int kWidths[] = {4, 2, 2, 2, 2, 2};
    int parts[6] = {};
    std::size_t at = 0;
    for (int i = 0; i < 6; ++i) {
        if (i > 0 && (at >= text.size() || text[at++] != separators[i - 1]))
            return -1;
        const std::size_t end = at + static_cast<std::size_t>(kWidths[i]);
        if (end > text.size())
            return -1;
        const auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + end, parts[i]);
        if (ec != std::errc() || ptr != text.data() + end || parts[i] < 0)
            return -1;
        at = end;
    }
    if (parts[0] < 1970 || parts[3] > 23 || parts[4] > 59 || parts[5] > 59)
        return -1;
    return UtcSeconds(parts[0], parts[1], parts[2], parts[3] * 3600.0 + parts[4] * 60.0 + parts[5]);
}

// Deeper nesting than an event's file has is not one: it is not parsed.
bool NestsWithin(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit)
                return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

std::string Text(const nlohmann::json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    const std::string& text = it->get_ref<const std::string&>();
    return text.size() <= kMaxTextBytes ? text : std::string();
}

// A coordinate written as text (as the car writes it) or as a number.
bool Coordinate(const nlohmann::json& object, const char* key, double limit, double& value)
{
    const auto it = object.find(key);
    if (it == object.end())
        return false;
    if (it->is_number()) {
        value = it->get<double>();
    } else {
        const std::string text = Text(object, key);
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
            return false;
    }
    return std::isfinite(value) && std::fabs(value) <= limit;
}

}  // namespace

std::optional<TeslaEventFile> ParseTeslaEventFile(std::string_view text)
{
    if (text.size() > kMaxFileBytes || !NestsWithin(text, kMaxNesting))
        return std::nullopt;
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    TeslaEventFile event;
    event.localSeconds = DateTimeSeconds(Text(object, "timestamp"), "--T::");
    event.reason = Text(object, "reason");
    event.city = Text(object, "city");
    event.hasPosition = Coordinate(object, "est_lat", 90, event.latitude) &&
                        Coordinate(object, "est_lon", 180, event.longitude) &&
                        !(event.latitude == 0 && event.longitude == 0);
    if (!event.hasPosition)
        event.latitude = event.longitude = 0;
    return event;
}

std::optional<TeslaEventFile> ReadTeslaEventBeside(const std::string& recordingPath)
{
    const std::filesystem::path path = std::filesystem::path(recordingPath).parent_path() / "event.json";
    BinaryFile in(path.string());
    if (!in.IsOpen())
        return std::nullopt;
    std::string text(static_cast<std::size_t>(std::min<std::uint64_t>(in.Size(), kMaxFileBytes + 1)), '\0');
    text.resize(in.Read(text.data(), text.size()));
    return ParseTeslaEventFile(text);
}

double TeslaNameSeconds(const std::string& recordingPath)
{
    const std::string name = std::filesystem::path(recordingPath).filename().string();
    // The time, then "-" and the camera: front, back, left_repeater, ...
    if (name.size() < 21 || name[19] != '-')
        return -1;
    return DateTimeSeconds(name, "--_--");
}

std::string TeslaLocalTimeText(double localSeconds)
{
    const auto t = static_cast<std::time_t>(localSeconds);
    std::tm clock {};
    gmtime_r(&t, &clock);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &clock);
    return text;
}
