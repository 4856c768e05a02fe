#include "InventedFixes.h"

#include "GpmfTrack.h"

#include <algorithm>

namespace {

bool SamePlace(const GpsSample& a, const GpsSample& b)
{
    return a.latitude == b.latitude && a.longitude == b.longitude;
}

bool NoCarsJump(const GpsSample& from, const GpsSample& to)
{
    const double metres = DistanceMetres(from.latitude, from.longitude, to.latitude, to.longitude);
    return metres > std::max(kInventedFixJumpMetres, kFastestMetresPerSecond * (to.time - from.time));
}

}  // namespace

void LeaveOutInventedFixes(std::vector<GpsSample>& gps)
{
    auto nextFix = [&](std::size_t from) {
        return std::find_if(gps.begin() + static_cast<long>(from), gps.end(), [](const GpsSample& s) { return s.fix; });
    };
    for (auto first = nextFix(0); first != gps.end(); first = nextFix(static_cast<std::size_t>(first - gps.begin()))) {
        // The first fix at another place than `first` and its repeats.
        const auto other = std::find_if(first + 1, gps.end(), [&](const GpsSample& s) { return s.fix && !SamePlace(s, *first); });
        if (other == gps.end() || !NoCarsJump(*first, *other))
            return;
        for (auto s = first; s != other; ++s)
            s->fix = false;
        first = other;
    }
}

void FinishFixes(std::vector<GpsSample>& gps, bool courses)
{
    if (!courses)
        AddCoursesFromMovement(gps.begin(), gps.end());
    LeaveOutInventedFixes(gps);
}
