#include "Composition.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <deque>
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

struct ScalerFreer {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

constexpr int kLineAlign = 64;  // as FFmpeg aligns its pictures' lines, for its vector code

int Aligned(int bytes) { return (bytes + kLineAlign - 1) / kLineAlign * kLineAlign; }

bool FullRange(const AVFrame& frame)
{
    const auto format = static_cast<AVPixelFormat>(frame.format);
    return frame.color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P ||
           format == AV_PIX_FMT_YUVJ444P;
}

bool Overlap(const Inset& a, const Inset& b)
{
    return a.x < b.x + b.size.width && b.x < a.x + a.size.width && a.y < b.y + b.size.height && b.y < a.y + a.size.height;
}

// Whether the places cover the whole picture without one over another.
bool Tiled(const std::vector<Inset>& places, PictureSize whole)
{
    long long area = 0;
    for (std::size_t a = 0; a < places.size(); ++a) {
        area += static_cast<long long>(places[a].size.width) * places[a].size.height;
        for (std::size_t b = a + 1; b < places.size(); ++b)
            if (Overlap(places[a], places[b]))
                return false;
    }
    return area == static_cast<long long>(whole.width) * whole.height;
}

void FillBlack(AVFrame& canvas)
{
    const int chromaHeight = (canvas.height + 1) / 2;
    std::memset(canvas.data[0], 16, static_cast<std::size_t>(canvas.linesize[0]) * canvas.height);
    std::memset(canvas.data[1], 128, static_cast<std::size_t>(canvas.linesize[1]) * chromaHeight);
    std::memset(canvas.data[2], 128, static_cast<std::size_t>(canvas.linesize[2]) * chromaHeight);
}

}  // namespace

// One camera's pictures on their way into the clip's.
struct Composition::Camera {
    Inset place;                       // in the clip's picture
    std::deque<FramePtr> waiting;      // pushed, not yet due
    FramePtr shown;                    // the latest due
    int64_t interval = 0;              // between its last two pictures
    int64_t lastPts = AV_NOPTS_VALUE;  // of the latest pushed
    bool ended = false;
    std::unique_ptr<SwsContext, ScalerFreer> scaler;
    FramePtr scaled;  // at its size in the clip, before it is copied there

    // Whether what it shows at `at` is known: a later picture has come, or its end.
    bool Known(int64_t at) const { return ended || (!waiting.empty() && waiting.back()->pts > at); }

    // Its pictures due by `at` taken; the one to draw then, or null.
    const AVFrame* At(int64_t at)
    {
        while (!waiting.empty() && waiting.front()->pts <= at) {
            shown = std::move(waiting.front());
            waiting.pop_front();
        }
        // After its last picture, that one for as long as the others lasted.
        if (shown && ended && waiting.empty() && at >= shown->pts + std::max<int64_t>(interval, 1))
            shown.reset();
        return shown.get();
    }
};

Composition::Composition() = default;

Composition::~Composition() { av_buffer_pool_uninit(&pool_); }

bool Composition::Build(const Placement& placement, const std::vector<SourcePictures>& cameras, std::string& error)
{
    if (cameras.empty() || cameras.size() != placement.others.size() + 1) {
        error = "the composition: no place for each camera";
        return false;
    }
    size_ = placement.clip;
    std::vector<Inset> places{{placement.large, placement.largeX, placement.largeY}};
    places.insert(places.end(), placement.others.begin(), placement.others.end());
    cameras_.clear();
    for (const Inset& place : places) {
        cameras_.push_back(std::make_unique<Camera>());
        cameras_.back()->place = place;
    }
    tiled_ = Tiled(places, size_);
    lumaLine_ = Aligned(size_.width);
    chromaLine_ = Aligned((size_.width + 1) / 2);
    const std::size_t bytes = static_cast<std::size_t>(lumaLine_) * size_.height +
                              2 * static_cast<std::size_t>(chromaLine_) * ((size_.height + 1) / 2) + kLineAlign;
    av_buffer_pool_uninit(&pool_);
    if (!(pool_ = av_buffer_pool_init(bytes, av_buffer_alloc))) {
        error = "the composition: out of memory";
        return false;
    }
    return true;
}

bool Composition::Push(int input, AVFrame* frame, std::string& error)
{
    if (input < 0 || static_cast<std::size_t>(input) >= cameras_.size())
        return true;
    Camera& camera = *cameras_[static_cast<std::size_t>(input)];
    if (!frame) {
        camera.ended = true;
        return true;
    }
    FramePtr picture = NewFrame();
    if (!picture) {
        error = "composing the pictures: out of memory";
        return false;
    }
    av_frame_move_ref(picture.get(), frame);
    if (camera.lastPts != AV_NOPTS_VALUE && picture->pts > camera.lastPts)
        camera.interval = picture->pts - camera.lastPts;
    camera.lastPts = picture->pts;
    camera.waiting.push_back(std::move(picture));
    return true;
}

// Whether every other camera's picture at `at` is known.
bool Composition::Due(int64_t at) const
{
    return std::all_of(cameras_.begin() + 1, cameras_.end(), [at](const auto& camera) { return camera->Known(at); });
}

// A picture of the clip's size from the pool, black unless every place will be drawn over.
FramePtr Composition::Canvas()
{
    FramePtr canvas = NewFrame();
    if (!canvas || !(canvas->buf[0] = av_buffer_pool_get(pool_)))
        return nullptr;
    const int chromaHeight = (size_.height + 1) / 2;
    canvas->format = AV_PIX_FMT_YUV420P;
    canvas->width = size_.width;
    canvas->height = size_.height;
    canvas->data[0] = canvas->buf[0]->data;
    canvas->data[1] = canvas->data[0] + static_cast<std::ptrdiff_t>(lumaLine_) * size_.height;
    canvas->data[2] = canvas->data[1] + static_cast<std::ptrdiff_t>(chromaLine_) * chromaHeight;
    canvas->linesize[0] = lumaLine_;
    canvas->linesize[1] = canvas->linesize[2] = chromaLine_;
    return canvas;
}

// The picture scaled to its place's size (full range brought to the
// clip's limited one), then copied there.
bool Composition::Draw(Camera& camera, const AVFrame& picture, AVFrame& canvas, std::string& error)
{
    const PictureSize size = camera.place.size;
    camera.scaler.reset(sws_getCachedContext(camera.scaler.release(), picture.width, picture.height,
                                             static_cast<AVPixelFormat>(picture.format), size.width, size.height,
                                             AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!camera.scaled) {
        camera.scaled = NewFrame();
        camera.scaled->format = AV_PIX_FMT_YUV420P;
        camera.scaled->width = size.width;
        camera.scaled->height = size.height;
        if (av_frame_get_buffer(camera.scaled.get(), kLineAlign) < 0)
            camera.scaled.reset();
    }
    if (!camera.scaler || !camera.scaled) {
        error = "composing the pictures: cannot scale a camera's pictures";
        return false;
    }
    const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
    sws_setColorspaceDetails(camera.scaler.get(), coefficients, FullRange(picture) ? 1 : 0, coefficients, 0, 0, 1 << 16,
                             1 << 16);
    sws_scale(camera.scaler.get(), picture.data, picture.linesize, 0, picture.height, camera.scaled->data,
              camera.scaled->linesize);
    const int x = camera.place.x, y = camera.place.y;
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        av_image_copy_plane(canvas.data[plane] + static_cast<std::ptrdiff_t>(y >> shift) * canvas.linesize[plane] + (x >> shift),
                            canvas.linesize[plane], camera.scaled->data[plane], camera.scaled->linesize[plane],
                            (size.width + shift) >> shift, (size.height + shift) >> shift);
    }
    return true;
}

FramePtr Composition::Pull(std::string& error)
{
    if (cameras_.empty())
        return nullptr;
    Camera& main = *cameras_.front();
    if (main.waiting.empty()) {
        ended_ = main.ended;
        return nullptr;
    }
    const int64_t at = main.waiting.front()->pts;
    if (!Due(at))
        return nullptr;
    const FramePtr mainPicture = std::move(main.waiting.front());
    main.waiting.pop_front();
    std::vector<const AVFrame*> pictures{mainPicture.get()};
    for (auto camera = cameras_.begin() + 1; camera != cameras_.end(); ++camera)
        pictures.push_back((*camera)->At(at));
    FramePtr canvas = Canvas();
    if (!canvas) {
        error = "composing the pictures: out of memory";
        return nullptr;
    }
    if (!tiled_ || std::find(pictures.begin(), pictures.end(), nullptr) != pictures.end())
        FillBlack(*canvas);
    for (std::size_t k = 0; k < cameras_.size(); ++k)
        if (pictures[k] && !Draw(*cameras_[k], *pictures[k], *canvas, error))
            return nullptr;
    canvas->pts = at;
    return canvas;
}
