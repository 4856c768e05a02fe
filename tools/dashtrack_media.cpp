// dashtrack-media: dashtrack's commands that decode and encode pictures and
// sound (clip, repair). They live in a program of their own so that the
// others start without loading FFmpeg's libraries, which take a tenth of a
// second each time; dashtrack hands these commands over to it.

#include "dashtrack_clip.h"
#include "dashtrack_paths.h"
#include "dashtrack_repair.h"
#include "dashtrack_usage.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

int Run(int argc, char** argv)
{
    const std::string command = argc >= 2 ? argv[1] : "";
    if (command == "repair") {
        RepairRequest request;
        return ParseRepair(argc, argv, request) ? RunRepair(request) : Usage();
    }
    if (command != "clip")
        return Usage();
    ClipCommand clip;
    if (!ParseClip(argc, argv, clip))
        return Usage();
    // Folders as events takes them: their recordings and those below.
    std::string unreadable;
    clip.paths = DistinctRecordings(clip.paths, unreadable, true);
    if (!unreadable.empty()) {
        std::fprintf(stderr, "dashtrack: %s\n", unreadable.c_str());
        return kExitUnreadable;
    }
    return RunClip(clip);
}

}  // namespace

int main(int argc, char** argv)
{
    return RunSayingFolderErrors(Run, argc, argv);
}
