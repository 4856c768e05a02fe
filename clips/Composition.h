#pragma once
// How the cameras share the clip's picture, and the filter graph that puts
// them there: the large picture scaled to the clip's height, the others
// inset along its foot, beside it, under it, or all in a grid.

#include "Clip.h"
#include "LibAv.h"

#include <memory>
#include <string>
#include <vector>

// The clips' time base: fine enough for any camera's frame times.
inline constexpr AVRational kClipTimeBase{1, 90000};

struct PictureSize {
    int width = 0, height = 0;
};

// Another camera's picture in the clip: its size and top left corner.
struct Inset {
    PictureSize size;
    int x = 0, y = 0;
};

struct Placement {
    PictureSize clip;      // the whole picture
    PictureSize large;     // the main camera's, at (largeX, largeY)
    int largeX = 0, largeY = 0;
    std::vector<Inset> others;  // the other cameras', in the order given
    int margin = 0;        // between the edges and what is drawn in
};

// Where the pictures go: `main` is the large picture's source size, `others`
// the other cameras', `height` the large picture's (0: the tallest
// camera's; in a grid, the grid's). `places`: the cameras' places, the main
// one's first; a grid of a car's side cameras follows the car.
Placement PlacePictures(PictureSize main, const std::vector<PictureSize>& others, ClipLayout layout, int height,
                        const std::vector<CameraPlace>& places = {});

// A camera's pictures as they come from its decoder.
struct SourcePictures {
    PictureSize size;
    AVPixelFormat format = AV_PIX_FMT_NONE;
};

// The cameras' pictures put together: each scaled into its place in the
// clip's picture, at the main camera's pictures' times. At each of those,
// another camera shows its latest picture not later (for a frame's time
// after its last one, then nothing), so the clip has the main camera's
// frame rate whatever the others'.
class Composition {
public:
    Composition();
    ~Composition();
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

    // For the cameras' pictures, the main camera's first, placed as `placement` says.
    bool Build(const Placement& placement, const std::vector<SourcePictures>& cameras, std::string& error);
    // A picture of the main camera (0) or another one (1 on), pts in
    // kClipTimeBase, taken over (left empty); null: that camera has no more.
    bool Push(int input, AVFrame* frame, std::string& error);
    // The next composed picture, or null when none is ready yet (or at the end: Ended()).
    FramePtr Pull(std::string& error);
    bool Ended() const { return ended_; }

private:
    struct Camera;
    bool Due(int64_t at) const;
    FramePtr Canvas();
    bool Draw(Camera& camera, const AVFrame& picture, AVFrame& canvas, std::string& error);

    PictureSize size_;
    std::vector<std::unique_ptr<Camera>> cameras_;
    AVBufferPool* pool_ = nullptr;
    int lumaLine_ = 0, chromaLine_ = 0;
    bool tiled_ = false;  // the cameras' places cover the picture, none over another
    bool ended_ = false;
};
