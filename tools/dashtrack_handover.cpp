#include "dashtrack_handover.h"

#include "dashtrack_usage.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Beside dashtrack in the build; installed, in the package's own folder
// under lib (MEDIA_HELPER_FROM_BIN, relative to the bin folder).
fs::path FindMediaHelper()
{
    std::error_code ec;
    const fs::path bin = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (const fs::path& candidate : {bin / "dashtrack-media", bin / MEDIA_HELPER_FROM_BIN / "dashtrack-media"}) {
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return (bin / MEDIA_HELPER_FROM_BIN / "dashtrack-media").lexically_normal();
}

}  // namespace

bool IsMediaCommand(const char* command)
{
    return std::strcmp(command, "clip") == 0 || std::strcmp(command, "repair") == 0;
}

int HandOverToMedia(char** argv)
{
    const fs::path helper = FindMediaHelper();
    execv(helper.c_str(), argv);
    return Failed(helper.string(), std::strerror(errno));
}
