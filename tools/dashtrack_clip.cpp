#include "dashtrack_clip.h"

#include "dashtrack_signals.h"
#include "clips/MediaLibraries.h"
#include "library/CompanionPath.h"
#include "library/Drives.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitShorter = 3;
constexpr int kExitUsage = 64;

bool ParseOverlays(const std::string& list, ClipOverlays& overlays)
{
    overlays = ClipOverlays{false, false, false, false, false, false, overlays.localTime, overlays.mph};
    std::stringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        static const std::map<std::string, bool ClipOverlays::*> kNames = {
            {"time", &ClipOverlays::time}, {"speed", &ClipOverlays::speed}, {"position", &ClipOverlays::position},
            {"g", &ClipOverlays::g}, {"route", &ClipOverlays::route}, {"controls", &ClipOverlays::controls}};
        const auto named = kNames.find(item);
        if (named == kNames.end())
            return false;
        overlays.*(named->second) = true;
    }
    return true;
}

// "front", "rear" or "both" as before; "all" the moment's cameras; or a
// list of places, the large picture's first ("cabin,front,rear").
bool ParseCameras(const std::string& value, ClipCommand& c)
{
    static const std::map<std::string, ClipCameras> kPair = {
        {"front", ClipCameras::Front}, {"rear", ClipCameras::Rear}, {"both", ClipCameras::Both}};
    if (const auto pair = kPair.find(value); pair != kPair.end()) {
        c.request.cameras = pair->second;
        return true;
    }
    if (value == "all") {
        c.allCameras = true;
        return true;
    }
    const CameraPlace kPlaces[] = {CameraPlace::Front,        CameraPlace::Rear,          CameraPlace::Interior,
                                   CameraPlace::LeftRepeater, CameraPlace::RightRepeater, CameraPlace::LeftPillar,
                                   CameraPlace::RightPillar};
    std::vector<CameraPlace> places;
    std::stringstream items(value);
    for (std::string item; std::getline(items, item, ',');) {
        const auto place = std::find_if(std::begin(kPlaces), std::end(kPlaces),
                                        [&item](CameraPlace p) { return item == CameraPlaceKey(p); });
        if (place == std::end(kPlaces) || std::find(places.begin(), places.end(), *place) != places.end())
            return false;
        places.push_back(*place);
    }
    c.request.shown = places;
    return !places.empty();
}

template <typename T>
bool Choose(const std::string& text, const std::map<std::string, T>& choices, T& chosen)
{
    const auto found = choices.find(text);
    if (found == choices.end())
        return false;
    chosen = found->second;
    return true;
}

bool ParseOption(const std::string& name, const std::string& value, ClipCommand& c)
{
    ClipRequest& r = c.request;
    if (name == "--from")
        c.from = value;
    else if (name == "--to")
        c.to = value;
    else if (name == "--output")
        r.output = value;
    else if (name == "--cameras")
        return ParseCameras(value, c);
    else if (name == "--layout")
        return Choose<ClipLayout>(value, {{"pip", ClipLayout::PictureInPicture}, {"side", ClipLayout::SideBySide},
                                          {"stack", ClipLayout::Stacked}, {"grid", ClipLayout::Grid}},
                                  r.layout);
    else if (name == "--overlay")
        return ParseOverlays(value, r.overlays);
    else if (name == "--quality")
        return (r.quality = std::atoi(value.c_str())) >= 0 && r.quality <= 51 && !value.empty();
    else if (name == "--speed")
        return (r.speed = std::atoi(value.c_str())) >= 1 && r.speed <= 64 && value.find_first_not_of("0123456789") == std::string::npos;
    else if (name == "--size")
        return Choose<int>(value, {{"source", 0}, {"1080", 1080}, {"720", 720}}, r.height);
    else
        return false;
    return true;
}

}  // namespace

bool ParseClip(int argc, char** argv, ClipCommand& command)
{
    ClipRequest& r = command.request;
    r.overlays = ClipOverlays{false, false, false, false, false, false};
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-audio")
            r.sound = false;
        else if (a == "--swap")
            r.swapped = true;
        else if (a == "--local-time")
            r.overlays.localTime = true;
        else if (a == "--mph")
            r.overlays.mph = true;
        else if (a == "--replace")
            r.replace = true;
        else if (a == "--skip-stops")
            r.skipStops = true;
        else if (a.rfind("--", 0) == 0 && (i + 1 >= argc || !ParseOption(a, argv[++i], command)))
            return false;
        else if (a.rfind("--", 0) != 0)
            command.paths.push_back(a);
    }
    return !command.paths.empty() && !command.from.empty() && !command.to.empty() && !r.output.empty();
}

namespace {

constexpr double kMarkTolerance = 1e-3;  // seconds: a mark this near the drive's end is on it

// Seconds as a person writes them, "12" or "12.5": no sign, exponent,
// hexadecimal, infinity or NaN, which strtod would all take.
std::optional<double> PlainSeconds(const std::string& text)
{
    static const std::regex kSeconds(R"([0-9]+(\.[0-9]+)?)");
    if (!std::regex_match(text, kSeconds))
        return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

const std::regex kUtcForm(R"(([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2}(\.[0-9]+)?)Z)");

// 2026-05-14T08:15:10Z (or with a fraction) as UTC seconds; nothing for a
// date or time that does not exist (month 13, 25:00), which timegm would
// roll over into another.
std::optional<double> UtcOf(const std::smatch& parts)
{
    using namespace std::chrono;
    const year_month_day date{year(std::stoi(parts[1])), month(static_cast<unsigned>(std::stoi(parts[2]))),
                              day(static_cast<unsigned>(std::stoi(parts[3])))};
    const int hour = std::stoi(parts[4]), minute = std::stoi(parts[5]);
    const double second = std::strtod(parts[6].str().c_str(), nullptr);
    if (!date.ok() || hour > 23 || minute > 59 || second >= 60)
        return std::nullopt;
    return static_cast<double>(sys_days(date).time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
}

// A time of the command line as seconds from the drive's start; nothing
// with `error` said when it is not a time, or not one of the drive.
std::optional<double> DriveSeconds(const std::string& option, const std::string& text,
                                   const std::vector<RecordingSpan>& spans, std::string& error)
{
    const std::string given = option + " " + text + ": ";
    std::optional<double> offset = PlainSeconds(text);
    if (std::smatch parts; !offset && std::regex_match(text, parts, kUtcForm)) {
        const std::optional<double> utc = UtcOf(parts);
        if (!utc) {
            error = given + "no such date or time";
            return std::nullopt;
        }
        if (!spans.front().timed) {
            error = given + "the recordings' time is not known: give seconds from the first one's start";
            return std::nullopt;
        }
        offset = *utc - spans.front().start;
        if (*offset < 0) {
            error = given + "before the first recording starts";
            return std::nullopt;
        }
    } else if (!offset) {
        error = given + "not a time: give seconds from the first recording's start (12.5) or a UTC time "
                        "(2026-05-14T08:15:10Z)";
        return std::nullopt;
    }
    double total = 0;
    for (const RecordingSpan& span : spans)
        total += span.seconds;
    if (*offset > total + kMarkTolerance) {
        char length[64];
        std::snprintf(length, sizeof length, "%.3f s", total);
        error = given + "past the end of the recordings (" + length + " long)";
        return std::nullopt;
    }
    return offset;
}

// Seconds from the drive's start as a moment of the drive `spans` make:
// offsets go on from file to file as the drive plays.
ClipMoment MomentOf(double offset, const std::vector<RecordingSpan>& spans)
{
    for (std::size_t r = 0; r + 1 < spans.size(); ++r) {
        if (offset < spans[r].seconds)
            return ClipMoment{static_cast<int>(r), offset};
        offset -= spans[r].seconds;
    }
    return ClipMoment{static_cast<int>(spans.size()) - 1, std::min(offset, spans.back().seconds)};
}

// What the user is told of the clip, on standard output and error; the exit status.
int Report(const ClipCommand& command, const ClipResult& result)
{
    for (const std::string& removed : result.leftoversRemoved)
        std::fprintf(stderr, "dashtrack: removed %s, left more than a day ago by a clip that did not finish\n",
                     removed.c_str());
    if (result.cancelled && StopSignal())
        return SayStopped("the clip was not written");
    if (!result.written) {
        std::fprintf(stderr, "dashtrack: %s\n", result.error.c_str());
        return kExitFailed;
    }
    if (!result.error.empty())
        std::fprintf(stderr, "dashtrack: %s\n", result.error.c_str());
    std::printf("%s: %.3f s", command.request.output.c_str(), result.seconds);
    if (result.copied)
        std::printf(", copied from the key frame at %.3f s", result.copiedFrom);
    if (!result.gpx.empty())
        std::printf(", track in %s", result.gpx.c_str());
    std::printf("\n");
    if (result.Shorter())
        std::fprintf(stderr, "dashtrack: the recordings end %.3f s into the clip, %.3f s before the end mark: the clip "
                             "is shorter than asked\n", result.seconds, result.asked - result.seconds);
    if (!result.error.empty())
        return kExitFailed;
    return result.Shorter() ? kExitShorter : 0;
}

}  // namespace

int RunClip(ClipCommand& command)
{
    if (command.paths.empty()) {
        std::fprintf(stderr, "dashtrack: no recordings in the paths given\n");
        return kExitFailed;
    }
    SilenceMediaLibraries();
    std::vector<RecordingSpan> spans;
    for (const std::string& path : command.paths)
        spans.push_back(RecordingTimes(path));
    std::stable_sort(spans.begin(), spans.end(), [](const RecordingSpan& a, const RecordingSpan& b) { return a.start < b.start; });
    std::string error, toError;
    const std::optional<double> from = DriveSeconds("--from", command.from, spans, error);
    const std::optional<double> to = DriveSeconds("--to", command.to, spans, toError);
    if (error.empty())
        error = toError;
    if (error.empty() && !(to.value_or(0) > from.value_or(0)))
        error = "--to " + command.to + " is not after --from " + command.from + ": nothing between the marks";
    if (!error.empty()) {
        std::fprintf(stderr, "dashtrack: %s\n", error.c_str());
        return kExitUsage;
    }
    std::vector<ClipSource> drive;
    for (const RecordingSpan& span : spans)
        drive.push_back({span.path, span.seconds});
    command.request.pieces =
        ClipPieces(drive, MomentOf(from.value_or(0), spans), MomentOf(to.value_or(0), spans), MomentCameraFiles);
    if (command.allCameras && !command.request.pieces.empty())
        for (const CameraFile& camera : command.request.pieces.front().cameras)
            command.request.shown.push_back(camera.place);
    CatchStopSignals();
    // On a terminal one line counting up; in a log a line every tenth.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    int shown = -1;
    const ClipResult result = MakeClip(command.request, [&shown, terminal](double fraction) {
        const int percent = static_cast<int>(fraction * 100);
        if (percent != shown && (terminal || percent % 10 == 0))
            std::fprintf(stderr, terminal ? "\rclip: %3d%%" : "clip: %3d%%\n", shown = percent);
        return StopSignal() == 0;
    });
    if (shown >= 0 && terminal)
        std::fputs("\n", stderr);
    return Report(command, result);
}
