#include "ControlsOverlay.h"

#include "YuvDrawing.h"

#include <cmath>

namespace {

// BT.601 as the encoder takes it (limited range).
constexpr YuvColour Yuv(int r, int g, int b)
{
    return {static_cast<uint8_t>(16 + (66 * r + 129 * g + 25 * b + 128) / 256),
            static_cast<uint8_t>(128 + (-38 * r - 74 * g + 112 * b + 128) / 256),
            static_cast<uint8_t>(128 + (112 * r - 94 * g - 18 * b + 128) / 256)};
}

constexpr YuvColour kUnlit = Yuv(70, 80, 95);
constexpr YuvColour kText = Yuv(200, 212, 230);
constexpr YuvColour kBlinker = Yuv(80, 220, 110);
constexpr YuvColour kAccelerator = Yuv(80, 200, 120);
constexpr YuvColour kBrake = Yuv(235, 70, 60);

}  // namespace

ControlsBox PlaceControlsBox(const Placement& p)
{
    ControlsBox box;
    box.scale = p.large.height / 3.0 / ControlsBox::kHeight;
    box.x = p.largeX + p.large.width - box.Width() - p.margin;
    box.y = p.largeY + p.margin;
    return box;
}

void ControlsOverlay::Draw(AVFrame* f, const VehicleControls& c) const
{
    if (!c.known)
        return;
    const double s = box_.scale;
    // The player's column's points, in the clip's pixels.
    const auto at = [&](double x, double y) { return std::pair{box_.x + x * s, box_.y + y * s}; };
    Dim(f, box_.x, box_.y, box_.Width(), box_.Height());
    // The blinkers: arrows at the top corners.
    const double right = ControlsBox::kWidth - 3;
    FillTriangle(f, at(3, 6), at(10, 1), at(10, 11), c.leftBlinker ? kBlinker : kUnlit);
    FillTriangle(f, at(right, 6), at(right - 7, 1), at(right - 7, 11), c.rightBlinker ? kBlinker : kUnlit);
    // The wheel, turned as the car's is (positive: to the right, clockwise).
    const double radius = 13, turn = c.steeringDegrees * M_PI / 180;
    const auto turned = [&](double x, double y) {
        return at(ControlsBox::kWidth / 2.0 + x * std::cos(turn) - y * std::sin(turn), 54 + x * std::sin(turn) + y * std::cos(turn));
    };
    const double rim = std::max(1.0, 2.5 * s), spoke = std::max(1.0, 2 * s);
    for (int k = 0; k < 48; ++k) {
        const double a = 2 * M_PI * k / 48, b = 2 * M_PI * (k + 1) / 48;
        Line(f, turned(radius * std::cos(a), radius * std::sin(a)), turned(radius * std::cos(b), radius * std::sin(b)), rim, kText);
    }
    Line(f, turned(-radius, 0), turned(radius, 0), spoke, kText);
    Line(f, turned(0, 0), turned(0, radius), spoke, kText);
    // The pedals: bars filled from the bottom.
    const auto bar = [&](double x, double share, YuvColour colour) {
        const auto [left, top] = at(x, 74);
        const int width = static_cast<int>(10 * s), height = static_cast<int>(34 * s);
        FillRect(f, static_cast<int>(left), static_cast<int>(top), width, height, kUnlit);
        const int filled = static_cast<int>(std::lround((height - 2) * std::clamp(share, 0.0, 1.0)));
        FillRect(f, static_cast<int>(left) + 1, static_cast<int>(top) + height - 1 - filled, width - 2, filled, colour);
    };
    bar(6, c.acceleratorPercent / 100.0, kAccelerator);
    bar(ControlsBox::kWidth - 16, c.brake ? 1.0 : 0.0, kBrake);
}
