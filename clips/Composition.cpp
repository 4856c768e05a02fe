#include "Composition.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <map>
#include <set>

namespace {

int Even(double value) { return std::max(2, static_cast<int>(value / 2 + 0.5) * 2); }

PictureSize ScaledToHeight(PictureSize size, int height)
{
    return {Even(static_cast<double>(size.width) * height / std::max(size.height, 1)), height};
}

PictureSize ScaledToWidth(PictureSize size, int width)
{
    return {width, Even(static_cast<double>(size.height) * width / std::max(size.width, 1))};
}

}  // namespace

namespace {

int TallestOf(PictureSize main, const std::vector<PictureSize>& others)
{
    int tallest = main.height;
    for (const PictureSize& other : others)
        tallest = std::max(tallest, other.height);
    return tallest;
}

// As the player's small views: a third of the width each, along the foot
// from the corner away from the overlay's text; more than two share the width.
void PlaceAlongTheFoot(Placement& p, const std::vector<PictureSize>& others)
{
    const int count = static_cast<int>(others.size());
    const int width = Even(count <= 2 ? p.large.width / 3.0 : (p.large.width - (count + 1) * p.margin) / double(count));
    int right = p.large.width - p.margin;
    for (const PictureSize& other : others) {
        Inset inset{ScaledToWidth(other, width)};
        inset.x = right - inset.size.width;
        inset.y = p.large.height - inset.size.height - p.margin;
        right = inset.x - p.margin;
        p.others.push_back(inset);
    }
}

// A camera's picture fitted into a cell, centred.
Inset InCell(PictureSize source, PictureSize cell, int column, int row)
{
    PictureSize size = ScaledToHeight(source, cell.height);
    if (size.width > cell.width)
        size = ScaledToWidth(source, cell.width);
    return {size, column * cell.width + (cell.width - size.width) / 2, row * cell.height + (cell.height - size.height) / 2};
}

// Every camera in a cell of its own, the main one first, as the player's
// grid: two columns for up to four cameras, three for more. A cell is the
// main picture's shape; another camera's picture is fitted into it, centred.
Placement PlaceInAGrid(PictureSize main, const std::vector<PictureSize>& others, int height)
{
    const int count = 1 + static_cast<int>(others.size());
    const int columns = count <= 4 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    Placement p;
    p.large = ScaledToHeight(main, Even(height > 0 ? height / double(rows) : TallestOf(main, others)));
    p.clip = {p.large.width * columns, p.large.height * rows};
    p.margin = Even(p.large.height / 40.0);
    for (int k = 1; k < count; ++k)
        p.others.push_back(InCell(others[static_cast<std::size_t>(k - 1)], p.large, k % columns, k / columns));
    return p;
}

bool IsSideCamera(CameraPlace place)
{
    return place == CameraPlace::LeftRepeater || place == CameraPlace::RightRepeater || place == CameraPlace::LeftPillar ||
           place == CameraPlace::RightPillar;
}

// The car's own arrangement, three columns by two rows, as seen from the
// driver's seat: the pillars either side of the front above, the repeaters
// either side of the back below. A camera of no such cell (a cabin) takes
// the first one free.
Placement PlaceAsTheCar(PictureSize main, const std::vector<PictureSize>& others, int height,
                        const std::vector<CameraPlace>& places)
{
    const std::map<CameraPlace, std::pair<int, int>> kCells = {
        {CameraPlace::LeftPillar, {0, 0}},    {CameraPlace::Front, {1, 0}}, {CameraPlace::RightPillar, {2, 0}},
        {CameraPlace::LeftRepeater, {0, 1}}, {CameraPlace::Rear, {1, 1}},  {CameraPlace::RightRepeater, {2, 1}}};
    std::set<std::pair<int, int>> taken;
    for (const CameraPlace place : places)
        if (const auto cell = kCells.find(place); cell != kCells.end())
            taken.insert(cell->second);
    const auto cellOf = [&](CameraPlace place) {
        if (const auto cell = kCells.find(place); cell != kCells.end())
            return cell->second;
        for (int k = 0; k < 6; ++k)
            if (taken.insert({k % 3, k / 3}).second)
                return std::pair{k % 3, k / 3};
        return std::pair{0, 0};
    };
    Placement p;
    const PictureSize cell = ScaledToHeight(main, Even(height > 0 ? height / 2.0 : TallestOf(main, others)));
    p.clip = {cell.width * 3, cell.height * 2};
    p.margin = Even(cell.height / 40.0);
    const auto [column, row] = cellOf(places.front());
    const Inset large = InCell(main, cell, column, row);
    p.large = large.size;
    p.largeX = large.x;
    p.largeY = large.y;
    for (std::size_t k = 0; k < others.size(); ++k) {
        const auto [c, r] = cellOf(places[k + 1]);
        p.others.push_back(InCell(others[k], cell, c, r));
    }
    return p;
}

}  // namespace

Placement PlacePictures(PictureSize main, const std::vector<PictureSize>& others, ClipLayout layout, int height,
                        const std::vector<CameraPlace>& places)
{
    if (layout == ClipLayout::Grid && places.size() == others.size() + 1 &&
        std::any_of(places.begin(), places.end(), IsSideCamera))
        return PlaceAsTheCar(main, others, height, places);
    if (layout == ClipLayout::Grid && !others.empty())
        return PlaceInAGrid(main, others, height);
    Placement p;
    // At the source's size, the tallest camera's sets the height: a rear
    // camera swapped into the large picture is not shown smaller than it is.
    p.large = ScaledToHeight(main, Even(height > 0 ? height : TallestOf(main, others)));
    p.clip = p.large;
    p.margin = Even(p.large.height / 40.0);
    switch (layout) {
    case ClipLayout::PictureInPicture:
    case ClipLayout::Grid:
        PlaceAlongTheFoot(p, others);
        break;
    case ClipLayout::SideBySide:
        for (const PictureSize& other : others) {
            p.others.push_back({ScaledToHeight(other, p.large.height), p.clip.width, 0});
            p.clip.width += p.others.back().size.width;
        }
        break;
    case ClipLayout::Stacked:
        for (const PictureSize& other : others) {
            p.others.push_back({ScaledToWidth(other, p.large.width), 0, p.clip.height});
            p.clip.height += p.others.back().size.height;
        }
        break;
    }
    return p;
}

namespace {

std::string SourceArguments(PictureSize size, AVPixelFormat format)
{
    return "video_size=" + std::to_string(size.width) + "x" + std::to_string(size.height) +
           ":pix_fmt=" + std::to_string(static_cast<int>(format)) + ":time_base=" + std::to_string(kClipTimeBase.num) +
           "/" + std::to_string(kClipTimeBase.den) + ":pixel_aspect=1/1";
}

std::string Size(PictureSize size) { return std::to_string(size.width) + ":" + std::to_string(size.height); }

// The main picture scaled and padded to the clip's size, the others laid
// over it one after another: each overlay follows the main camera's
// pictures, holding the other's latest, so the clip has the main camera's
// frame rate whatever the others'.
std::string GraphText(const Placement& p)
{
    std::string text = "[in0]scale=" + Size(p.large) + ",format=yuv420p";
    if (p.clip.width != p.large.width || p.clip.height != p.large.height)
        text += ",pad=" + Size(p.clip) + ":" + std::to_string(p.largeX) + ":" + std::to_string(p.largeY) + ":black";
    for (std::size_t k = 1; k <= p.others.size(); ++k) {
        const Inset& inset = p.others[k - 1];
        const std::string n = std::to_string(k);
        text += "[m" + n + "];[in" + n + "]scale=" + Size(inset.size) + ",format=yuv420p[s" + n + "];[m" + n + "][s" + n +
                "]overlay=x=" + std::to_string(inset.x) + ":y=" + std::to_string(inset.y) + ":eof_action=pass,format=yuv420p";
    }
    return text + "[out]";
}

std::string InputName(std::size_t k) { return "in" + std::to_string(k); }

AVFilterInOut* Link(const char* name, AVFilterContext* filter, AVFilterInOut* next)
{
    AVFilterInOut* link = avfilter_inout_alloc();
    link->name = av_strdup(name);
    link->filter_ctx = filter;
    link->pad_idx = 0;
    link->next = next;
    return link;
}

}  // namespace

bool Composition::Build(const Placement& placement, const std::vector<SourcePictures>& cameras, std::string& error)
{
    graph_.reset(avfilter_graph_alloc());
    sources_.assign(cameras.size(), nullptr);
    auto fail = [&error](const std::string& what, int e) {
        error = what + ": " + AvErrorText(e);
        return false;
    };
    AVFilterInOut* outputs = nullptr;
    for (std::size_t k = cameras.size(); k-- > 0;) {
        const int e = avfilter_graph_create_filter(&sources_[k], avfilter_get_by_name("buffer"), InputName(k).c_str(),
                                                   SourceArguments(cameras[k].size, cameras[k].format).c_str(), nullptr,
                                                   graph_.get());
        if (e < 0) {
            avfilter_inout_free(&outputs);
            return fail(k == 0 ? "the main camera's pictures" : "another camera's pictures", e);
        }
        outputs = Link(InputName(k).c_str(), sources_[k], outputs);
    }
    int e = avfilter_graph_create_filter(&sink_, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, graph_.get());
    if (e < 0) {
        avfilter_inout_free(&outputs);
        return fail("the clip's pictures", e);
    }
    AVFilterInOut* inputs = Link("out", sink_, nullptr);
    e = avfilter_graph_parse_ptr(graph_.get(), GraphText(placement).c_str(), &inputs, &outputs, nullptr);
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    if (e < 0 || (e = avfilter_graph_config(graph_.get(), nullptr)) < 0)
        return fail("the composition", e);
    return true;
}

bool Composition::Push(int input, AVFrame* frame, std::string& error)
{
    if (input < 0 || static_cast<std::size_t>(input) >= sources_.size() || !sources_[static_cast<std::size_t>(input)])
        return true;
    if (int e = av_buffersrc_add_frame(sources_[static_cast<std::size_t>(input)], frame); e < 0) {
        error = "composing the pictures: " + AvErrorText(e);
        return false;
    }
    return true;
}

FramePtr Composition::Pull(std::string& error)
{
    FramePtr frame = NewFrame();
    const int e = av_buffersink_get_frame(sink_, frame.get());
    if (e == 0)
        return frame;
    if (e == AVERROR_EOF)
        ended_ = true;
    else if (e != AVERROR(EAGAIN))
        error = "composing the pictures: " + AvErrorText(e);
    return nullptr;
}
