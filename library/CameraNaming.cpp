#include "CameraNaming.h"

#include "track/BlackVueTrack.h"

#include <array>
#include <cctype>
#include <string_view>
#include <strings.h>

namespace {

struct NamedCamera {
    std::string_view tail;  // last in the stem, before the extension
    CameraPlace place;
};

// One family's naming: its cameras in the order the set lists them, and what
// the stem holds before the camera's tail (so that a stray "_R" or "NF" in a
// foreign name is not taken for a camera).
struct NamingRule {
    std::array<NamedCamera, kMaxCameras> cameras;
    std::size_t count;
    bool (*stemFits)(std::string_view stem);
};

bool AllDigits(std::string_view text)
{
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// YYYY-MM-DD_HH-MM-SS, a Tesla's clip names.
bool IsTeslaStem(std::string_view stem)
{
    constexpr std::string_view kShape = "0000-00-00_00-00-00";
    if (stem.size() != kShape.size())
        return false;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        if (kShape[i] == '0' ? !AllDigits(stem.substr(i, 1)) : stem[i] != kShape[i])
            return false;
    }
    return true;
}

// YYYYMMDD_HHMMSS_<type>: BlackVue's, whose camera letter follows the type.
bool IsBlackVueStem(std::string_view stem)
{
    return IsBlackVueName(std::string(stem) + 'F', 'F');
}

// Three-channel cameras count their files: ..._0001NF.
bool EndsInCounter(std::string_view stem)
{
    return !stem.empty() && AllDigits(stem.substr(stem.size() - 1));
}

bool AnyStem(std::string_view)
{
    return true;
}

// The first rule a name fits is its family's.
constexpr NamingRule kRules[] = {
    {{{{"-front", CameraPlace::Front},
       {"-back", CameraPlace::Rear},
       {"-left_repeater", CameraPlace::LeftRepeater},
       {"-right_repeater", CameraPlace::RightRepeater},
       {"-left_pillar", CameraPlace::LeftPillar},
       {"-right_pillar", CameraPlace::RightPillar}}},
     6,
     IsTeslaStem},
    {{{{"F", CameraPlace::Front}, {"R", CameraPlace::Rear}, {"I", CameraPlace::Interior}}}, 3, IsBlackVueStem},
    {{{{"NF", CameraPlace::Front}, {"NR", CameraPlace::Rear}, {"NI", CameraPlace::Interior}}}, 3, EndsInCounter},
    {{{{"_F", CameraPlace::Front}, {"_R", CameraPlace::Rear}, {"_I", CameraPlace::Interior}}}, 3, AnyStem},
};

std::optional<CameraName> ReadWithRule(const NamingRule& rule, std::string_view stem, std::string_view extension)
{
    for (std::size_t i = 0; i < rule.count; ++i) {
        const std::string_view tail = rule.cameras[i].tail;
        if (stem.size() < tail.size() || stem.substr(stem.size() - tail.size()) != tail)
            continue;
        const std::string_view shared = stem.substr(0, stem.size() - tail.size());
        if (!rule.stemFits(shared))
            continue;
        CameraName name{rule.cameras[i].place, {}, i};
        for (std::size_t j = 0; j < rule.count; ++j) {
            const NamedCamera& camera = rule.cameras[j];
            name.members.push_back({camera.place, std::string(shared) + std::string(camera.tail) + std::string(extension)});
        }
        return name;
    }
    return std::nullopt;
}

constexpr std::string_view kRepaired = ".repaired";

}  // namespace

std::optional<CameraName> ReadCameraName(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || !IsNamedLikeMp4(std::string_view(fileName).substr(dot)))
        return std::nullopt;
    const std::string stem = RecordedName(fileName.substr(0, dot));
    for (const NamingRule& rule : kRules) {
        if (auto name = ReadWithRule(rule, stem, std::string_view(fileName).substr(dot)))
            return name;
    }
    return std::nullopt;
}

bool IsNamedLikeMp4(std::string_view extension)
{
    return strcasecmp(std::string(extension).c_str(), ".mp4") == 0 || strcasecmp(std::string(extension).c_str(), ".ts") == 0;
}

std::string RecordedName(const std::string& stem)
{
    const std::size_t n = kRepaired.size();
    if (stem.size() > n && strcasecmp(stem.c_str() + stem.size() - n, kRepaired.data()) == 0)
        return stem.substr(0, stem.size() - n);
    return stem;
}

std::string RepairedName(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return fileName + std::string(kRepaired);
    return fileName.substr(0, dot) + std::string(kRepaired) + fileName.substr(dot);
}
