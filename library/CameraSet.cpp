#include "CameraSet.h"

#include "CameraNaming.h"
#include "CompanionPath.h"

#include <cctype>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

bool FileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string WithExtensionCase(const fs::path& path, bool upper)
{
    std::string extension = path.extension().string();
    for (char& c : extension) {
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
    }
    return fs::path(path).replace_extension(extension).string();
}

// A repaired copy of the sibling, else its file as written, each as written
// or with its extension upper or lower case (the cameras agree on their
// names' case, not always on the extension's). A copy is repaired only when
// its original cannot be played: the copy stands for its camera.
std::optional<std::string> ExistingSpelling(const fs::path& sibling,
                                            const std::function<bool(const std::string&)>& exists)
{
    for (const fs::path& name : {sibling.parent_path() / RepairedName(sibling.filename().string()), sibling}) {
        for (const std::string& spelling : {name.string(), WithExtensionCase(name, true), WithExtensionCase(name, false)}) {
            if (exists(spelling))
                return spelling;
        }
    }
    return std::nullopt;
}

std::vector<CameraFile> NamedSet(const std::string& path, const CameraName& name,
                                 const std::function<bool(const std::string&)>& exists)
{
    const fs::path folder = fs::path(path).parent_path();
    std::vector<CameraFile> set;
    for (std::size_t i = 0; i < name.members.size() && set.size() < kMaxCameras; ++i) {
        if (i == name.own)
            set.push_back({name.place, path});
        else if (auto found = ExistingSpelling(folder / name.members[i].path, exists))
            set.push_back({name.members[i].place, *found});
    }
    return set;
}

// The recording as its camera named it: a repaired copy's name without ".repaired".
std::string RecordedPath(const std::string& path)
{
    const fs::path p(path);
    return (p.parent_path() / (RecordedName(p.stem().string()) + p.extension().string())).string();
}

std::string RepairedPathOf(const std::string& path)
{
    const fs::path p(path);
    return (p.parent_path() / RepairedName(p.filename().string())).string();
}

// A repaired front pairs as its damaged original did; a rear that was
// repaired stands for its damaged original.
std::vector<CameraFile> PairSet(const std::string& path, bool isNT96650A,
                                const std::function<bool(const std::string&)>& exists)
{
    std::vector<CameraFile> set{{CameraPlace::Front, path}};
    const std::string recorded = RecordedPath(path);
    auto existsOrRepaired = [&](const std::string& p) { return exists(p) || exists(RepairedPathOf(p)); };
    const std::string rear = DeriveCompanionPath(recorded, isNT96650A, existsOrRepaired);
    if (rear == recorded)
        return set;
    if (exists(RepairedPathOf(rear)))
        set.push_back({CameraPlace::Rear, RepairedPathOf(rear)});
    else if (exists(rear))
        set.push_back({CameraPlace::Rear, rear});
    return set;
}

}  // namespace

std::vector<CameraFile> CameraSetOf(const std::string& path, bool isNT96650A)
{
    return CameraSetOf(path, isNT96650A, FileExists);
}

std::vector<CameraFile> CameraSetOf(const std::string& path, bool isNT96650A,
                                    const std::function<bool(const std::string&)>& exists)
{
    if (auto name = ReadCameraName(fs::path(path).filename().string()))
        return NamedSet(path, *name, exists);
    return PairSet(path, isNT96650A, exists);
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

const char* CameraPlaceKey(CameraPlace place)
{
    switch (place) {
    case CameraPlace::Front: return "front";
    case CameraPlace::Rear: return "rear";
    case CameraPlace::Interior: return "cabin";
    case CameraPlace::LeftRepeater: return "left_repeater";
    case CameraPlace::RightRepeater: return "right_repeater";
    case CameraPlace::LeftPillar: return "left_pillar";
    case CameraPlace::RightPillar: return "right_pillar";
    }
    return "";
}
