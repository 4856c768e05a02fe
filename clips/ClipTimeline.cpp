#include "ClipTimeline.h"

#include <algorithm>
#include <cmath>

ClipTimeline::ClipTimeline(double seconds, double speed, const std::vector<std::pair<double, double>>& stops)
    : speed_(std::max(speed, 1.0))
{
    double at = 0;
    const auto add = [this, &at](double to, bool parked) {
        if (to <= at)
            return;
        Stretch stretch{at, to, 0, parked};
        stretch.filmFrom = stretches_.empty() ? 0 : stretches_.back().filmFrom + LengthInFilm(stretches_.back());
        stretches_.push_back(stretch);
        at = to;
    };
    for (const auto& [from, to] : stops) {
        if (to - from <= kLongestStop || from < at)
            continue;
        add(std::min(from, seconds), false);
        add(std::min(to, seconds), true);
    }
    add(seconds, false);
    if (stretches_.empty())
        stretches_.push_back({0, 0, 0, false});
}

double ClipTimeline::LengthInFilm(const Stretch& stretch) const
{
    return stretch.parked ? kCardSeconds : (stretch.to - stretch.from) / speed_;
}

bool ClipTimeline::AsRecorded() const
{
    return speed_ == 1 && std::none_of(stretches_.begin(), stretches_.end(), [](const Stretch& s) { return s.parked; });
}

std::vector<std::pair<double, double>> ClipTimeline::Parked() const
{
    std::vector<std::pair<double, double>> parked;
    for (const Stretch& stretch : stretches_)
        if (stretch.parked)
            parked.emplace_back(stretch.from, stretch.to);
    return parked;
}

double ClipTimeline::FilmSeconds() const
{
    return stretches_.back().filmFrom + LengthInFilm(stretches_.back());
}

const ClipTimeline::Stretch& ClipTimeline::StretchAt(double clipSeconds) const
{
    for (const Stretch& stretch : stretches_)
        if (clipSeconds < stretch.to)
            return stretch;
    return stretches_.back();
}

double ClipTimeline::FilmAt(double clipSeconds) const
{
    const Stretch& s = StretchAt(clipSeconds);
    const double into = std::clamp(clipSeconds - s.from, 0.0, s.to - s.from);
    const double length = s.to - s.from;
    return s.filmFrom + (s.parked ? (length > 0 ? into / length * kCardSeconds : 0) : into / speed_);
}

std::string ParkedText(double seconds)
{
    const long minutes = std::lround(seconds / 60);
    if (minutes >= 60)
        return "+" + std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min parked";
    if (minutes >= 1)
        return "+" + std::to_string(minutes) + " min parked";
    return "+" + std::to_string(std::lround(seconds)) + " s parked";
}
