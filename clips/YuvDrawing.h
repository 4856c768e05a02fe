#pragma once
// Shapes drawn straight into a yuv420p picture: a square dimmed, round dots,
// lines, bars and triangles, in the picture's own colours. Enough for a
// route or the car's controls without a painter of the window's.

#include "LibAv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

struct YuvColour {
    uint8_t y, u, v;
};

// A rectangle darkened and its colour taken out, so what is drawn in it
// reads over any picture.
inline void Dim(AVFrame* f, int left, int top, int width, int height)
{
    const int right = std::min(f->width, left + width), bottom = std::min(f->height, top + height);
    for (int y = std::max(0, top); y < bottom; ++y)
        for (int x = std::max(0, left); x < right; ++x) {
            uint8_t& luma = f->data[0][y * f->linesize[0] + x];
            luma = static_cast<uint8_t>(16 + (luma - 16) / 3);
        }
    for (int y = std::max(0, top) / 2; y < bottom / 2; ++y)
        for (int x = std::max(0, left) / 2; x < right / 2; ++x)
            for (int plane = 1; plane <= 2; ++plane) {
                uint8_t& chroma = f->data[plane][y * f->linesize[plane] + x];
                chroma = 128;
            }
}

// A round dot of `radius`; chroma in the 2x2 blocks it covers.
inline void Dot(AVFrame* f, double cx, double cy, double radius, YuvColour c)
{
    const int x0 = static_cast<int>(std::floor(cx - radius)), x1 = static_cast<int>(std::ceil(cx + radius));
    const int y0 = static_cast<int>(std::floor(cy - radius)), y1 = static_cast<int>(std::ceil(cy + radius));
    for (int y = std::max(0, y0); y <= std::min(f->height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(f->width - 1, x1); ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius)
                continue;
            f->data[0][y * f->linesize[0] + x] = c.y;
            f->data[1][(y / 2) * f->linesize[1] + x / 2] = c.u;
            f->data[2][(y / 2) * f->linesize[2] + x / 2] = c.v;
        }
}

inline void Line(AVFrame* f, std::pair<double, double> a, std::pair<double, double> b, double width, YuvColour c)
{
    const double length = std::hypot(b.first - a.first, b.second - a.second);
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        Dot(f, a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t, width / 2, c);
    }
}


// A rectangle filled; chroma in the 2x2 blocks it covers.
inline void FillRect(AVFrame* f, int x0, int y0, int width, int height, YuvColour c)
{
    for (int y = std::max(0, y0); y < std::min(f->height, y0 + height); ++y)
        for (int x = std::max(0, x0); x < std::min(f->width, x0 + width); ++x) {
            f->data[0][y * f->linesize[0] + x] = c.y;
            f->data[1][(y / 2) * f->linesize[1] + x / 2] = c.u;
            f->data[2][(y / 2) * f->linesize[2] + x / 2] = c.v;
        }
}

// A triangle filled: the pixels on the inner side of its three edges.
inline void FillTriangle(AVFrame* f, std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> c,
                         YuvColour colour)
{
    const auto side = [](std::pair<double, double> p, std::pair<double, double> q, double x, double y) {
        return (q.first - p.first) * (y - p.second) - (q.second - p.second) * (x - p.first);
    };
    const int x0 = static_cast<int>(std::floor(std::min({a.first, b.first, c.first})));
    const int x1 = static_cast<int>(std::ceil(std::max({a.first, b.first, c.first})));
    const int y0 = static_cast<int>(std::floor(std::min({a.second, b.second, c.second})));
    const int y1 = static_cast<int>(std::ceil(std::max({a.second, b.second, c.second})));
    for (int y = std::max(0, y0); y <= std::min(f->height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(f->width - 1, x1); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double d1 = side(a, b, px, py), d2 = side(b, c, px, py), d3 = side(c, a, px, py);
            if ((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0))
                continue;
            FillRect(f, x, y, 1, 1, colour);
        }
}
