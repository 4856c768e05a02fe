#include "SsmdTrack.h"

#include "BinaryFile.h"
#include "InventedFixes.h"
#include "LigoGps.h"
#include "MovieIndex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kFixSize = 32;
constexpr std::size_t kAccelerometerSize = 12;
constexpr std::size_t kLargestSample = 64u << 10;  // a LIGOGPS block of a few hundred records
constexpr double kNoFix = 4294967295.0;            // the latitude of a sample without a fix

// DDMM.mmmm, negative for south and west.
bool FromDdmm(double value, double limit, double& degrees)
{
    if (!DdmmToDegrees(std::fabs(value), degrees))
        return false;
    degrees = std::copysign(degrees, value);
    return std::fabs(degrees) <= limit;
}

void ReadFix(const unsigned char* p, double time, TimedSamples& out)
{
    GpsSample s;
    s.time = time;
    const double latitude = LoadLEDouble(p), longitude = LoadLEDouble(p + 8);
    s.fix = latitude != kNoFix && FromDdmm(latitude, 90, s.latitude) && FromDdmm(longitude, 180, s.longitude) &&
            (s.latitude != 0 || s.longitude != 0);
    if (!s.fix)
        s.latitude = s.longitude = 0;
    s.kmh = s.fix ? LoadLE16(p + 20) * kKnotsToKmh : 0;
    const unsigned char* t = p + 22;  // year - 2000, month, day, hour, minute, second
    if (t[3] < 24 && t[4] < 60 && t[5] < 61)
        s.utc = UtcSeconds(t[0], t[1], t[2], t[3] * 3600.0 + t[4] * 60.0 + t[5]);
    out.gps.push_back(s);
}

void ReadAccelerometer(const unsigned char* p, double time, TimedSamples& out)
{
    const float x = LoadLEFloat(p), y = LoadLEFloat(p + 4), z = LoadLEFloat(p + 8);
    if (std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::fabs(x) < 100 && std::fabs(y) < 100 &&
        std::fabs(z) < 100)
        out.g.push_back({time, x, y, z});
}

}  // namespace

bool ReadSsmdTrack(BinaryFile& file, const MovieIndex& index, TimedSamples& out)
{
    const MediaTrack* track = index.TrackWith(nullptr, {"ssmd"});
    if (!track)
        return false;
    std::vector<unsigned char> sample;
    bool ligoCourses = true;
    for (const MediaSample& s : ReadTrackSamples(file, *track)) {
        if (out.gps.size() >= kMaxTimedSamples || out.g.size() >= kMaxTimedSamples)
            break;
        sample.resize(std::min<std::size_t>(s.size, kLargestSample));
        if (!file.Seek(s.offset) || !file.ReadExact(sample.data(), sample.size()))
            continue;
        if (StartsLigoBlock(sample.data(), sample.size())) {
            for (const LigoFix& fix : ReadLigoBlock(sample.data(), sample.size())) {
                AppendLigoFix(fix, s.time, out);
                ligoCourses = ligoCourses && fix.course >= 0;
            }
        } else if (sample.size() == kFixSize) {
            ReadFix(sample.data(), s.time, out);
            ligoCourses = false;  // the fix carries no course
        } else if (sample.size() == kAccelerometerSize) {
            ReadAccelerometer(sample.data(), s.time, out);
        }
    }
    FinishFixes(out.gps, ligoCourses);
    return true;
}
