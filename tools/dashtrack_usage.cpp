#include "dashtrack_usage.h"

#include <cstdio>
#include <filesystem>

int Usage()
{
    std::fputs("usage: dashtrack slots PATH    the track as CSV, one line per 100 ms slot\n"
               "       dashtrack --version      the version of DualDash it comes with\n"
               "       dashtrack info PATH     what the player works out for a recording, what a power loss\n"
               "                               left damaged (damaged: no index, index cut short, ...), and\n"
               "                               the cameras of its moment when it has more than one\n"
               "       dashtrack import FOLDER the list rows (No., Files, Time) after importing FOLDER\n"
               "       dashtrack card ROOT     the list rows after scanning a memory card at ROOT\n"
               "       dashtrack drives FOLDER... the drives the folders' recordings make: number, first and\n"
               "                               last file, start, end (UTC), duration, km\n"
               "       dashtrack export --format gpx|kml|csv|geojson [--output FILE] [--units kmh|mph] PATH...\n"
               "                               the track of the recordings (and folders' recordings) named,\n"
               "                               in time order, as one file (standard output without --output)\n"
               "       dashtrack events [--format csv|json] [--threshold G|off] PATH...\n"
               "                               the events of the recordings named and of every recording in\n"
               "                               and below the folders named: time (UTC), file, offset (s),\n"
               "                               kind, strength (g), speed (km/h), position; G from 0.1 to 2.\n"
               "                               What was found is kept in $XDG_CACHE_HOME/DualDash/events.sqlite\n"
               "       dashtrack clip --from T --to T [--cameras front|rear|both|all|PLACE,...] [--layout pip|side|stack|grid]\n"
               "                      [--overlay time,speed,position,g,route,controls] [--no-audio] [--quality CRF]\n"
               "                      [--size source|1080|720] [--speed N] [--skip-stops] [--swap] [--local-time] [--mph] [--replace]\n"
               "                      --output OUT.mp4 PATH...\n"
               "                               the stretch from T to T of the recordings (front camera's; the\n"
               "                               rear's found beside them) as one MP4 and a GPX beside it; T in\n"
               "                               seconds from the first one's start or UTC (2026-05-14T08:15:10Z).\n"
               "                               One camera without overlays is copied from the key frame before T\n"
               "       dashtrack repair [--reference HEALTHY] [--output OUT] DAMAGED\n"
               "                               a recording a power loss left without its index rebuilt, its\n"
               "                               tracks set as in HEALTHY (by default the nearest healthy one\n"
               "                               beside it), as NAME.repaired.EXT beside it (or OUT, a file or\n"
               "                               folder); prints what it kept\n"
               "exit status: 0 done, 1 failed, 2 a recording it cannot read, 3 a clip shorter than its marks,\n"
               "             64 a wrong command line, 130/143 a clip or repair stopped by SIGINT/SIGTERM\n",
               stderr);
    return kExitUsage;
}

int Failed(const std::string& what, const std::string& reason)
{
    std::fprintf(stderr, "dashtrack: %s: %s\n", what.c_str(), reason.c_str());
    return kExitUnreadable;
}

int RunSayingFolderErrors(int (*run)(int, char**), int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::filesystem::filesystem_error& e) {
        return Failed(e.path1().string(), e.code().message());
    }
}
