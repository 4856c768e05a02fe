#pragma once
// The cameras that recorded the same moment as one recording: a pair's
// front and rear, a three-channel camera's cabin view too, or a Tesla's six.
// Each family names its cameras' files its own way; the set is found from
// those names and the files that exist.

#include <cstddef>
#include <string>
#include <vector>

enum class CameraPlace { Front, Rear, Interior, LeftRepeater, RightRepeater, LeftPillar, RightPillar };

struct CameraFile {
    CameraPlace place = CameraPlace::Front;
    std::string path;
};

// No car records more views than a Tesla's six.
inline constexpr std::size_t kMaxCameras = 6;

// The recording at `path` first (as the front, or as the camera its name
// says), then the other cameras of its moment that exist, in the family's
// order; at most kMaxCameras. A lone camera's set holds itself alone.
// `isNT96650A`: the chip's own naming of the pair (read from its side file).
std::vector<CameraFile> CameraSetOf(const std::string& path, bool isNT96650A);

// A short name of the place, as the user sees it ("Front", "Rear", "Cabin",
// "Left repeater", ...), in English; the window translates it.
const char* CameraPlaceName(CameraPlace place);
