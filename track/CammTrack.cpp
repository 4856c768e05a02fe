#include "CammTrack.h"

#include "BinaryFile.h"
#include "GpmfTrack.h"
#include "MovieIndex.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kStandardGravity = 9.80665;
constexpr double kGpsEpochIn1970 = 315964800;  // 1980-01-06T00:00:00Z
// Below this a velocity's direction is noise: the course stays as it was.
constexpr double kMovingMetresPerSecond = 0.5;
constexpr std::size_t kLargestPacket = 60;

std::int32_t LoadInt32(const unsigned char* p)
{
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

bool IsPosition(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
           std::fabs(longitude) <= 180;
}

// The format counts GPS time from 1980, but writers are seen counting from
// 1970 (the system clock as it is): a time more than five years before the
// movie was made is taken as counted from 1980, as ExifTool does. Without
// the movie's date, a count from 1980 would be past 2027 where one from
// 1970 is already after 2017.
double UtcOfGpsTime(double seconds, double createdSeconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return -1;
    constexpr double kFiveYears = 5 * 365 * 86400.0;
    const bool from1980 = createdSeconds > 0 ? createdSeconds - seconds > kFiveYears : seconds < 1.5e9;
    return from1980 ? seconds + kGpsEpochIn1970 : seconds;
}

// Type 6: time, fix type, latitude, longitude (doubles), altitude, two
// accuracies, the velocity east, north and up, the speed's accuracy (floats).
void ReadFix(const unsigned char* p, double time, double createdSeconds, TimedSamples& out)
{
    GpsSample s;
    s.time = time;
    const std::int32_t fixType = LoadInt32(p + 12);
    s.latitude = LoadLEDouble(p + 16);
    s.longitude = LoadLEDouble(p + 24);
    s.fix = fixType >= 2 && IsPosition(s.latitude, s.longitude);
    if (!s.fix)
        s.latitude = s.longitude = 0;
    const double east = LoadLEFloat(p + 44), north = LoadLEFloat(p + 48);
    const double metresPerSecond = std::hypot(east, north);
    if (s.fix && std::isfinite(metresPerSecond) && metresPerSecond < 1000) {
        // Single floats carry seven digits: 41.99999 km/h is 42 written so.
        s.kmh = std::round(metresPerSecond * 3.6 * 1e4) / 1e4;
        if (metresPerSecond >= kMovingMetresPerSecond) {
            const double degrees = std::atan2(east, north) * 180 / kPi;
            s.course = degrees < 0 ? degrees + 360 : degrees;
        } else if (!out.gps.empty()) {
            s.course = out.gps.back().course;
        }
    }
    s.utc = s.fix ? UtcOfGpsTime(LoadLEDouble(p + 4), createdSeconds) : -1;
    out.gps.push_back(s);
}

// Type 5: latitude, longitude, altitude; nothing says whether it is a fix.
void ReadPosition(const unsigned char* p, double time, TimedSamples& out)
{
    GpsSample s;
    s.time = time;
    s.latitude = LoadLEDouble(p + 4);
    s.longitude = LoadLEDouble(p + 12);
    s.fix = IsPosition(s.latitude, s.longitude) && (s.latitude != 0 || s.longitude != 0);
    if (!s.fix)
        s.latitude = s.longitude = 0;
    out.gps.push_back(s);
}

void ReadAcceleration(const unsigned char* p, double time, TimedSamples& out)
{
    GSample g;
    g.time = time;
    float* axes[] = {&g.x, &g.y, &g.z};
    for (int i = 0; i < 3; ++i) {
        const double value = LoadLEFloat(p + 4 + 4 * i) / kStandardGravity;
        // Far beyond any crash: not a reading.
        if (!std::isfinite(value) || std::fabs(value) > 1000)
            return;
        *axes[i] = static_cast<float>(value);
    }
    out.g.push_back(g);
}

}  // namespace

bool IsCammPacket(const unsigned char* data, std::size_t size)
{
    if (size < 4 || data[0] != 0 || data[1] != 0 || data[3] != 0)
        return false;
    const std::uint16_t type = data[2];
    const std::size_t length = CammPacketSize(type);
    if (length == 0 || size < length)
        return false;
    if (type == 1)  // exposure and rolling shutter times, in ns
        return LoadInt32(data + 4) >= 0 && LoadInt32(data + 8) >= 0;
    const std::size_t firstFloat = type == 6 ? 32 : type == 5 ? length : 4;
    for (std::size_t at = firstFloat; at + 4 <= length; at += 4) {
        const float f = LoadLEFloat(data + at);
        if (!std::isfinite(f) || std::fabs(f) > 1e6f)
            return false;
    }
    if (type == 5)
        return IsPosition(LoadLEDouble(data + 4), LoadLEDouble(data + 12)) && std::isfinite(LoadLEDouble(data + 20));
    if (type == 6) {
        const std::int32_t fix = LoadInt32(data + 12);
        return fix >= 0 && fix <= 3 && std::isfinite(LoadLEDouble(data + 4)) &&
               IsPosition(LoadLEDouble(data + 16), LoadLEDouble(data + 24));
    }
    return true;
}

std::size_t CammPacketSize(std::uint16_t type)
{
    constexpr std::size_t kSizes[] = {16, 12, 16, 16, 16, 28, 60, 16};
    return type < std::size(kSizes) ? kSizes[type] : 0;
}

bool ReadCammPacket(const unsigned char* data, std::size_t size, double time, double createdSeconds,
                    TimedSamples& out)
{
    if (size < 4 || data[0] != 0 || data[1] != 0)
        return false;
    const auto type = static_cast<std::uint16_t>(data[2] | data[3] << 8);
    const std::size_t need = CammPacketSize(type);
    if (need == 0 || size < need)
        return false;
    if (out.gps.size() >= kMaxTimedSamples || out.g.size() >= kMaxTimedSamples)
        return true;
    if (type == 6)
        ReadFix(data, time, createdSeconds, out);
    else if (type == 5)
        ReadPosition(data, time, out);
    else if (type == 3)
        ReadAcceleration(data, time, out);
    return true;
}

bool ReadCammTrack(BinaryFile& file, const MovieIndex& index, TimedSamples& out)
{
    const MediaTrack* track = index.TrackWith(nullptr, {"camm"});
    if (!track)
        return false;
    const std::size_t firstGps = out.gps.size();
    unsigned char packet[kLargestPacket];
    bool positionsOnly = true;
    for (const MediaSample& sample : ReadTrackSamples(file, *track)) {
        const std::size_t size = std::min<std::size_t>(sample.size, kLargestPacket);
        if (!file.Seek(sample.offset) || !file.ReadExact(packet, size))
            continue;
        ReadCammPacket(packet, size, sample.time, index.createdSeconds, out);
        if (size >= 4 && packet[2] == 6)
            positionsOnly = false;
    }
    // Bare positions carry no velocity: their course is the movement's.
    if (positionsOnly)
        AddCoursesFromMovement(out.gps.begin() + static_cast<long>(firstGps), out.gps.end());
    return true;
}
