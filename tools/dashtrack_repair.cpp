#include "dashtrack_repair.h"

#include "dashtrack_signals.h"

#include <cstdio>
#include <string>

bool ParseRepair(int argc, char** argv, RepairRequest& request)
{
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--reference" && hasValue)
            request.reference = argv[++i];
        else if (a == "--output" && hasValue)
            request.output = argv[++i];
        else if (a.rfind("--", 0) == 0 || !request.damaged.empty())
            return false;
        else
            request.damaged = a;
    }
    return !request.damaged.empty();
}

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitPartial = 3;

std::string Listed(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

const char* OwnIndexText(const RepairReport& r)
{
    return r.walkedPastIndex ? "none, its own index and the media past its reach walked as it shows" : "none, its own index";
}

void PrintKept(const RepairReport& r)
{
    std::printf("repaired: %s\nreference: %s\ndamaged: %s\n", r.output.c_str(),
                r.reference.empty() ? OwnIndexText(r) : r.reference.c_str(), DamageText(r.damage));
    std::printf("pictures: %llu (%.3f s)\n", static_cast<unsigned long long>(r.pictures), r.videoSeconds);
    std::printf("sound: %llu samples (%.3f s)\n", static_cast<unsigned long long>(r.soundSamples), r.soundSeconds);
    std::printf("track samples: %llu\nfreeGPS blocks: %llu\n", static_cast<unsigned long long>(r.dataSamples),
                static_cast<unsigned long long>(r.freeGpsBlocks));
    if (!r.stop.empty())
        std::printf("stopped at: %s\n", r.stop.c_str());
    std::string kept;
    for (const RepairedTrack& t : r.tracks)
        if (t.rebuilt)
            kept += (kept.empty() ? "" : ", ") + t.what + " " + std::to_string(t.samples);
    std::printf("tracks: %s\n", kept.c_str());
    if (const std::string missing = Listed(r.NotFound()); !missing.empty())
        std::printf("not found in the kept bytes: %s\n", missing.c_str());
    if (const std::string left = Listed(r.NotRebuilt()); !left.empty())
        std::printf("not rebuilt: %s\n", left.c_str());
}

}  // namespace

int RunRepair(const RepairRequest& request)
{
    RepairRequest withProgress = request;
    int told = -1;
    CatchStopSignals();
    withProgress.progress = [&](double share) {
        const int percent = static_cast<int>(share * 100);
        if (percent != told)
            std::fprintf(stderr, "\r%3d %%", told = percent);
        return StopSignal() == 0;
    };
    RepairReport report;
    const std::string error = RepairRecording(withProgress, report);
    if (told >= 0)
        std::fputs("\n", stderr);
    for (const std::string& removed : report.leftoversRemoved)
        std::fprintf(stderr, "dashtrack: removed %s, left more than a day ago by a repair that did not finish\n",
                     removed.c_str());
    if (report.cancelled && StopSignal())
        return SayStopped("the repaired recording was not written");
    if (!error.empty()) {
        std::fprintf(stderr, "dashtrack: %s\n", error.c_str());
        return kExitFailed;
    }
    PrintKept(report);
    if (const std::string missing = Listed(report.NotFound()); !missing.empty()) {
        std::fprintf(stderr, "dashtrack: %s is partial: the kept bytes hold none of the reference's %s\n",
                     report.output.c_str(), missing.c_str());
        return kExitPartial;
    }
    return 0;
}
