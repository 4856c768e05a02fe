#include "RouteOverlay.h"

#include "YuvDrawing.h"

#include <algorithm>
#include <cmath>

RouteBox PlaceRouteBox(const Placement& p)
{
    RouteBox box;
    box.size = std::max(24, p.large.height / 4);
    box.padding = std::max(3, box.size / 10);
    box.x = std::max(p.largeX, p.largeX + p.large.width - box.size - p.margin);
    // Above the small pictures laid over the large one under it.
    int foot = p.largeY + p.large.height;
    for (const Inset& inset : p.others)
        if (inset.y >= p.largeY && inset.y < foot && inset.x < box.x + box.size && inset.x + inset.size.width > box.x)
            foot = inset.y;
    box.y = std::max(p.largeY, foot - box.size - p.margin);
    return box;
}

RouteOverlay::RouteOverlay(std::vector<std::pair<double, ClipPlace>> route, RouteBox box)
    : route_(std::move(route)), box_(box)
{
    if (route_.empty())
        return;
    // A flat projection fits a clip's few hundred metres: longitude shrunk
    // by the cosine of the latitude, so a turn keeps its angle.
    double minLat = 90, maxLat = -90, minLon = 180, maxLon = -180;
    for (const auto& [when, place] : route_) {
        minLat = std::min(minLat, place.latitude);
        maxLat = std::max(maxLat, place.latitude);
        minLon = std::min(minLon, place.longitude);
        maxLon = std::max(maxLon, place.longitude);
    }
    cosLatitude_ = std::cos((minLat + maxLat) / 2 * M_PI / 180);
    const double width = (maxLon - minLon) * cosLatitude_, height = maxLat - minLat;
    const double room = box_.size - 2 * box_.padding;
    scale_ = room / std::max({width, height, 1e-9});
    originX_ = box_.x + box_.padding + (room - width * scale_) / 2 - minLon * cosLatitude_ * scale_;
    originY_ = box_.y + box_.padding + (room - height * scale_) / 2 + maxLat * scale_;
    for (const auto& [when, place] : route_)
        points_.push_back(PixelOf(place));
}

std::pair<double, double> RouteOverlay::PixelOf(const ClipPlace& place) const
{
    return {originX_ + place.longitude * cosLatitude_ * scale_, originY_ - place.latitude * scale_};
}

namespace {

constexpr YuvColour kLine{235, 128, 128};  // white
constexpr YuvColour kCar{81, 90, 240};     // red

}  // namespace

void RouteOverlay::Draw(AVFrame* frame, double clipSeconds) const
{
    if (points_.empty())
        return;
    Dim(frame, box_.x, box_.y, box_.size, box_.size);
    const double width = std::max(2.0, box_.size / 40.0);
    for (std::size_t i = 1; i < points_.size(); ++i)
        Line(frame, points_[i - 1], points_[i], width, kLine);
    if (points_.size() == 1)
        Dot(frame, points_[0].first, points_[0].second, width, kLine);
    // The car at its last fix at or before the picture.
    std::size_t at = 0;
    while (at + 1 < route_.size() && route_[at + 1].first <= clipSeconds + 1e-6)
        ++at;
    Dot(frame, points_[at].first, points_[at].second, std::max(3.0, box_.size / 16.0), kCar);
}
