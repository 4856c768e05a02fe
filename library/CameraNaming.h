#pragma once
// How the cameras of one moment name their files: each family writes the
// same stem for all its cameras and tells them apart by a tail before the
// extension (_F / _R / _I, ...NF / NR / NI, BlackVue's <type>F / R / I, a
// Tesla's -front, -back, -left_repeater ...). One table holds the families;
// a name is read against it, and its siblings' names come from it.

#include "CameraSet.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A file name (no folder) as the table reads it.
struct CameraName {
    CameraPlace place = CameraPlace::Front;
    // The names every camera of its family would give the same moment, in the
    // family's order, the name read among them (at `own`); each with the
    // extension as written.
    std::vector<CameraFile> members;
    std::size_t own = 0;
};

// The name's place and siblings when a family of the table wrote it; none for
// a name no family writes (a single camera's, or a pair's A / B naming).
// Only MP4 and TS recordings (the extension in either case) are named this way. A
// repaired copy (NAME.repaired.EXT) is read as its camera named it; its
// siblings are named as the cameras name them.
std::optional<CameraName> ReadCameraName(const std::string& fileName);

// ".MP4" or ".TS" in either case ("." included): the recordings today's
// cameras name by their families' rules, a transport stream as an MP4.
bool IsNamedLikeMp4(std::string_view extension);

// A repaired recording keeps its camera's name, ".repaired" (in any case)
// after the stem: the stem as the camera wrote it.
std::string RecordedName(const std::string& stem);

// The name a repair gives the copy of `fileName`: NAME.repaired.EXT.
std::string RepairedName(const std::string& fileName);
