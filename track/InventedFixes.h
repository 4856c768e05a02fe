#pragma once
// Some cameras' receivers report fixes before they have one: a default place
// (the factory's, or the last one before the camera was moved), at a
// standstill, repeated until the first real fix, which lies far away. Such a
// fix would put the start of the route on another street or continent.

#include "TimedSamples.h"

#include <vector>

// A jump no car makes: more than a kilometre, and faster than 250 km/h.
inline constexpr double kInventedFixJumpMetres = 1000;
inline constexpr double kFastestMetresPerSecond = 70;

// Takes the fix away from each leading fix that the next fix at another
// place lies a jump no car makes from (a fix repeated at one place counts
// with the first one after it that differs), until the first pair that
// agrees; fixes after that are left as they are.
void LeaveOutInventedFixes(std::vector<GpsSample>& gps);

// After a reader's last fix: the bearing of the movement where its records
// give no course (`courses` false), then the invented fixes left out.
void FinishFixes(std::vector<GpsSample>& gps, bool courses);
