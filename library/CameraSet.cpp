#include "CameraSet.h"

#include "CompanionPath.h"

#include <filesystem>

namespace {

bool FileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<CameraFile> CameraSetOf(const std::string& path, bool isNT96650A)
{
    std::vector<CameraFile> set{{CameraPlace::Front, path}};
    const std::string rear = DeriveCompanionPath(path, isNT96650A, FileExists);
    if (rear != path && FileExists(rear))
        set.push_back({CameraPlace::Rear, rear});
    return set;
}

const char* CameraPlaceName(CameraPlace place)
{
    switch (place) {
    case CameraPlace::Front: return "Front";
    case CameraPlace::Rear: return "Rear";
    case CameraPlace::Interior: return "Cabin";
    case CameraPlace::LeftRepeater: return "Left repeater";
    case CameraPlace::RightRepeater: return "Right repeater";
    case CameraPlace::LeftPillar: return "Left pillar";
    case CameraPlace::RightPillar: return "Right pillar";
    }
    return "";
}
