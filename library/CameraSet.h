#pragma once
// The cameras that recorded the same moment as one recording: a pair's
// front and rear, a three-channel camera's cabin view too, or a Tesla's six.
// Each family names its cameras' files its own way; the set is found from
// those names and the files that exist.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

enum class CameraPlace { Front, Rear, Interior, LeftRepeater, RightRepeater, LeftPillar, RightPillar };

struct CameraFile {
    CameraPlace place = CameraPlace::Front;
    std::string path;
};

// No car records more views than a Tesla's six.
inline constexpr std::size_t kMaxCameras = 6;

// The cameras of the moment the recording at `path` belongs to, in the
// family's order (the front first when it exists, whichever camera `path`
// is): `path` itself at the place its name says, and the others whose files
// exist (the extension in either case); at most kMaxCameras. A name no
// family writes is a front, followed by its rear of the A / B naming when
// that exists. A lone camera's set holds itself alone.
// `isNT96650A`: the chip's own naming of the pair (read from its side file).
std::vector<CameraFile> CameraSetOf(const std::string& path, bool isNT96650A);
// The same with `exists` telling whether a file is there (a folder's listing).
std::vector<CameraFile> CameraSetOf(const std::string& path, bool isNT96650A,
                                    const std::function<bool(const std::string&)>& exists);

// A short name of the place, as the user sees it ("Front", "Rear", "Cabin",
// "Left repeater", ...), in English; the window translates it.
const char* CameraPlaceName(CameraPlace place);
// The place as the command line names it: "front", "rear", "cabin",
// "left_repeater", "right_repeater", "left_pillar", "right_pillar".
const char* CameraPlaceKey(CameraPlace place);
