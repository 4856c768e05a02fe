#include "dashtrack_paths.h"

#include "library/Import.h"
#include "library/RecordingList.h"
#include "track/BinaryFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The recordings a path names: itself, or a folder's front recordings (and
// those of the folders below it).
std::vector<std::string> RecordingsNamed(const std::string& path, bool below)
{
    if (!IsFolder(path))
        return {path};
    std::vector<std::string> paths;
    for (const ImportCandidate& c : below ? ListImportFilesBelow(path) : ListImportFiles(path))
        paths.push_back(c.path);
    return paths;
}

}  // namespace

std::string Unreadable(const std::string& path, bool wantFolder)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return std::strerror(errno);
    if (wantFolder != S_ISDIR(info.st_mode))
        return wantFolder ? "Not a directory" : "Is a directory";
    if (!wantFolder && !S_ISREG(info.st_mode))
        return "Not a regular file";
    if (!wantFolder) {
        const int fd = OpenRegularFile(path);
        if (fd < 0)
            return std::strerror(errno);
        close(fd);
    }
    return {};
}

bool IsFolder(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// Each recording once, however many paths lead to it: twice in the list,
// its points would be written twice with the time running back.
std::vector<std::string> DistinctRecordings(const std::vector<std::string>& paths, std::string& unreadable,
                                            bool below)
{
    std::vector<std::string> recordings;
    std::set<std::string> seen;
    for (const std::string& path : paths) {
        if (std::string reason = Unreadable(path, IsFolder(path)); !reason.empty()) {
            unreadable = path + ": " + reason;
            return {};
        }
        for (const std::string& recording : RecordingsNamed(path, below)) {
            if (seen.insert(CanonicalFilePath(recording)).second)
                recordings.push_back(recording);
        }
    }
    return recordings;
}
