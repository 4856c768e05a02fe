#pragma once
// The seek bar's scale: it moves in steps of 0.2 s, two of the track's
// 100 ms slots, whatever the recording's length.

namespace SeekScale {

inline constexpr int kStepsPerSecond = 5;
inline constexpr int kSlotsPerStep = 2;

// The step `seconds` into the recording falls in.
inline int StepOf(double seconds)
{
    return static_cast<int>(seconds * kStepsPerSecond);
}

inline double SecondsOf(int step)
{
    return step / static_cast<double>(kStepsPerSecond);
}

}  // namespace SeekScale
