/*
 * Reads the front recording's track for each piece of a clip and answers, for any moment of the
 * clip, what the track holds there: the point, the car's controls, the overlay text, the
 * standstills, the route and a GPX of the clip's stretch. The constructor lays the pieces end to
 * end, each starting where the ones before it end, and EndAt can trim them afterwards. Every
 * lookup first finds the piece with PieceAt. It then turns clip seconds into seconds in the file
 * (from + clip − clipStart) and into one of the track's tenth-of-a-second slots by multiplying by
 * ten.
 */
#include "ClipData.h"

#include "library/ExportFormats.h"
#include "library/PartialFile.h"
#include "library/SafeWrite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

// Pieces 10–70 s and 0–30 s into their files get clipStart 0 and 60, and seconds_ becomes 90; each
// piece's points come from exporting its own recording alone.
ClipData::ClipData(const std::vector<ClipPiece>& pieces)
{
    for (const ClipPiece& p : pieces) {
        Piece piece;
        piece.clipStart = seconds_;
        piece.from = p.from;
        piece.to = p.to;
        piece.path = p.front;
        piece.recording = ReadRecordingTrack(p.front);
        piece.points = ExportPoints({piece.recording});
        seconds_ += p.to - p.from;
        pieces_.push_back(std::move(piece));
    }
}

void ClipData::EndAt(double clipSeconds)
{
    // With those pieces, EndAt(75) leaves the first at 70 (85 clamped) and cuts the second to 15
    // (0 + 75 − 60); a piece starting after the new end gets to == from and is kept, empty.
    for (Piece& piece : pieces_)
        piece.to = std::clamp(piece.from + clipSeconds - piece.clipStart, piece.from, piece.to);
    seconds_ = std::min(seconds_, clipSeconds);
}

double ClipData::StartUtc() const
{
    // Without pieces or a timed span there is no start to add the offset to.
    if (pieces_.empty() || !pieces_.front().recording.span.timed)
        return -1;
    return pieces_.front().recording.span.start + pieces_.front().from;
}

const ClipData::Piece* ClipData::PieceAt(double clipSeconds) const
{
    // Takes the last piece that has begun by clipSeconds, so the pieces must stay in clip order; a
    // time before the first piece falls to the first, and null comes only with no pieces.
    const Piece* found = pieces_.empty() ? nullptr : &pieces_.front();
    for (const Piece& piece : pieces_)
        if (piece.clipStart <= clipSeconds)
            found = &piece;
    return found;
}

const ExportPoint* ClipData::PointAt(double clipSeconds) const
{
    const Piece* piece = PieceAt(clipSeconds);
    if (!piece)
        return nullptr;
    // A hair over the picture's time, so that a picture on a slot's border reads that slot.
    const double slot = std::floor((piece->from + clipSeconds - piece->clipStart) * 10 + 1e-6);
    if (slot < 0 || slot >= static_cast<double>(piece->points.size()))
        return nullptr;
    return &piece->points[static_cast<std::size_t>(slot)];
}

std::vector<std::pair<double, double>> ClipData::Standstills() const
{
    std::vector<std::pair<double, double>> stops;
    double since = -1;  // the standstill under way began then; -1: none
    double at = 0;
    for (const Piece& piece : pieces_) {
        // Starts at the slot holding the piece's from and walks while the slot is before its to; a
        // stop still under way at a piece's end carries on into the next piece.
        const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(piece.from * 10)));
        for (std::size_t slot = first; slot < piece.points.size() && slot / 10.0 < piece.to; ++slot) {
            at = piece.clipStart + slot / 10.0 - piece.from;
            const ExportPoint& point = piece.points[slot];
            const bool still = point.fix && point.speedKmh == 0;
            if (still && since < 0)
                since = std::max(0.0, at);
            else if (!still && since >= 0) {
                stops.emplace_back(since, at);
                since = -1;
            }
        }
    }
    // A stop still under way at the end lasts to the clip's end.
    if (since >= 0)
        stops.emplace_back(since, seconds_);
    return stops;
}

std::vector<std::pair<double, std::string>> ClipData::RecordingStarts() const
{
    std::vector<std::pair<double, std::string>> starts;
    for (const Piece& piece : pieces_)
        starts.emplace_back(piece.clipStart, std::filesystem::path(piece.path).filename().string());
    return starts;
}

VehicleControls ClipData::ControlsAt(double clipSeconds) const
{
    const Piece* piece = PieceAt(clipSeconds);
    if (!piece)
        return {};
    const double slot = std::floor((piece->from + clipSeconds - piece->clipStart) * 10 + 1e-6);
    if (slot < 0 || slot >= static_cast<double>(piece->recording.track.size()))
        return {};
    return piece->recording.track[static_cast<std::size_t>(slot)].controls;
}

std::optional<ClipPlace> ClipData::FirstFix() const
{
    // Builds the whole route and returns its first place, or nothing without a fix.
    for (const auto& [when, place] : Route())
        return place;
    return std::nullopt;
}

std::vector<std::pair<double, ClipPlace>> ClipData::Route() const
{
    std::vector<std::pair<double, ClipPlace>> route;
    for (const Piece& piece : pieces_) {
        const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(piece.from * 10)));
        // From 10.05 to 20.01 takes slots 100 to 200, so the first time can fall a little before
        // the piece's clipStart.
        const auto end = static_cast<std::size_t>(std::max(0.0, std::ceil(piece.to * 10)));
        for (std::size_t s = first; s < end && s < piece.points.size(); ++s)
            if (piece.points[s].fix)
                route.push_back({piece.clipStart + static_cast<double>(s) / 10 - piece.from,
                                 {piece.points[s].latitude, piece.points[s].longitude}});
    }
    return route;
}

namespace {

std::string TimeLine(double utc, bool local)
{
    // Whole seconds only; the local form names its zone with %Z, the other says UTC.
    const std::time_t whole = static_cast<std::time_t>(std::floor(utc));
    std::tm parts{};
    if (local)
        localtime_r(&whole, &parts);
    else
        gmtime_r(&whole, &parts);
    char text[64];
    std::strftime(text, sizeof text, local ? "%Y-%m-%d %H:%M:%S %Z" : "%Y-%m-%d %H:%M:%S UTC", &parts);
    return text;
}

std::string Format(const char* format, auto... values)
{
    // Text past 95 characters is cut off by snprintf.
    char text[96];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

std::string ClipData::TextAt(double clipSeconds, const ClipOverlays& overlays) const
{
    const ExportPoint* point = PointAt(clipSeconds);
    const bool fix = point && point->fix;
    std::string lines;
    // Lines come in a fixed order (time, speed, position, G, controls), joined by newlines with
    // none at the end.
    auto add = [&lines](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; };
    if (overlays.time && StartUtc() >= 0)
        add(TimeLine(StartUtc() + clipSeconds, overlays.localTime));
    if (overlays.speed) {
        const char* unit = overlays.mph ? "mph" : "km/h";
        // 100 km/h reads as 62 mph after dividing by 1.609344 and rounding.
        add(fix ? Format("%d %s", static_cast<int>(std::lround(point->speedKmh / (overlays.mph ? 1.609344 : 1.0))), unit)
                : Format("-- %s", unit));
    }
    if (overlays.position)
        add(fix ? Format("%.5f° %c  %.5f° %c", std::fabs(point->latitude), point->latitude < 0 ? 'S' : 'N',
                         std::fabs(point->longitude), point->longitude < 0 ? 'W' : 'E')
                : std::string("no GPS fix"));
    // The G values need a slot but not a fix.
    if (overlays.g && point)
        add(Format("G  x %+.2f  y %+.2f  z %+.2f", point->gx, point->gy, point->gz));
    if (const VehicleControls controls = ControlsAt(clipSeconds); overlays.controls && controls.known)
        add(Format("gear %s", GearName(controls.gear)) +
            (controls.assist == DriverAssist::None ? std::string() : std::string("  ") + DriverAssistName(controls.assist)));
    return lines;
}

bool ClipData::InClip(double utc) const
{
    for (const Piece& piece : pieces_) {
        // Seconds into this piece's file; the range [from, to) is shifted by a millionth, so a
        // point on the end mark is out.
        const double at = utc - piece.recording.span.start;
        if (at >= piece.from - 1e-6 && at < piece.to - 1e-6)
            return true;
    }
    return false;
}

std::string ClipGpxPath(const std::string& clipPath)
{
    // "drive.mp4" becomes "drive.gpx".
    return std::filesystem::path(clipPath).replace_extension(".gpx").string();
}

std::string ClipData::WriteGpx(const std::string& clipPath, bool replace, std::string& error) const
{
    // The drive's points as one (its segments go on across the files), then those in the clip.
    std::vector<RecordingTrack> recordings;
    for (const Piece& piece : pieces_)
        recordings.push_back(piece.recording);
    std::vector<ExportPoint> points;
    for (const ExportPoint& p : ExportPoints(std::move(recordings)))
        if (InClip(p.time))
            points.push_back(p);
    // No fix in the clip: empty path and `error` untouched, so the caller can tell this from a
    // failure.
    if (std::none_of(points.begin(), points.end(), [](const ExportPoint& p) { return p.fix; }))
        return {};
    const std::string target = ClipGpxPath(clipPath);
    // An existing GPX is refused unless `replace` allows it, as for the clip.
    if (std::string refused = RefusedTarget(target, replace); !refused.empty()) {
        error = refused;
        return {};
    }
    ExportOptions options;
    // The track is named after the clip's file without its extension.
    options.name = std::filesystem::path(clipPath).stem().string();
    if (!WriteFileSafely(target, [&](std::ostream& out) { WriteExport(out, ExportFormat::Gpx, points, options); }, error))
        return {};
    return target;
}
