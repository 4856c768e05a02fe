#pragma once
// The car's controls drawn into a clip's pictures as the player draws them
// between its dial and compass: the blinkers, the steering wheel turned by
// its angle, the accelerator and the brake as two bars, over a dimmed column
// at the large picture's top right. The gear and the driver assistance go
// into the overlay's text.

#include "Composition.h"
#include "track/VehicleControls.h"

// The player's column is 36 x 130: the clip's is that, scaled.
struct ControlsBox {
    int x = 0, y = 0;
    double scale = 1;

    static constexpr int kWidth = 36, kHeight = 130;
    int Width() const { return static_cast<int>(kWidth * scale); }
    int Height() const { return static_cast<int>(kHeight * scale); }
};

// A third of the large picture's height, at its top right.
ControlsBox PlaceControlsBox(const Placement& placement);

class ControlsOverlay {
public:
    explicit ControlsOverlay(ControlsBox box) : box_(box) {}
    // Into `frame` (yuv420p, writable); nothing where the controls are not known.
    void Draw(AVFrame* frame, const VehicleControls& controls) const;
    const ControlsBox& Box() const { return box_; }

private:
    ControlsBox box_;
};
