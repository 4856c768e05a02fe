// dashtrack: prints the track of a recording, what the player knows of it, and
// the rows an import would list.

#include "dashtrack_events.h"
#include "dashtrack_handover.h"
#include "dashtrack_paths.h"
#include "dashtrack_usage.h"
#include "library/CameraSet.h"
#include "events/TeslaEvents.h"
#include "library/Drives.h"
#include "library/ExportFile.h"
#include "library/Import.h"
#include "library/MemoryListView.h"
#include "library/RecordingList.h"
#include "library/TeslaEventFile.h"
#include "repair/Damage.h"
#include "track/BinaryFile.h"
#include "track/TrackLoader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {





// Gear, steering wheel degrees, accelerator %, brake 0/1, blinker
// (left, right, both or none), driver assistance; empty fields where the
// slot has no controls.
void PrintControls(const VehicleControls& c)
{
    if (!c.known) {
        std::fputs(",,,,,,", stdout);
        return;
    }
    const char* blinker = c.leftBlinker && c.rightBlinker ? "both" : c.leftBlinker ? "left" : c.rightBlinker ? "right" : "none";
    std::printf(",%s,%.1f,%.1f,%d,%s,%s", GearName(c.gear), c.steeringDegrees, c.acceleratorPercent, c.brake ? 1 : 0,
                blinker, DriverAssistName(c.assist));
}

int PrintSlots(const std::string& path)
{
    const tagFileNode node = FileNodeOf(path);
    CTrackLoader loader;
    if (!loader.IsSupported(node.datPath, node.path)) {
        std::fputs("UnSupported file!\n", stderr);
        return kExitUnsupported;
    }
    LoadNodeTrack(loader, node);
    // The car's controls only for a track that has them: every other
    // recording's lines stay as they were.
    const bool controls = std::any_of(loader.Slots().begin(), loader.Slots().end(),
                                      [](const tagAssistInfo& s) { return s.controls.known; });
    std::printf("slot,x,y,z,aux,status,latitude,longitude,speed,course%s\n",
                controls ? ",gear,steering,accelerator,brake,blinker,assist" : "");
    int index = 0;
    for (const tagAssistInfo& s : loader.Slots()) {
        std::printf("%d,%.9g,%.9g,%.9g,%.9g,%u,%s,%s,%d,%.17g", index++, s.x, s.y, s.z, s.aux, s.status,
                    s.latitude.c_str(), s.longitude.c_str(), s.speed, s.course);
        if (controls)
            PrintControls(s.controls);
        std::putchar('\n');
    }
    return 0;
}

// The cameras of the recording's moment, one line each ("camera front:
// PATH"), when there is more than one: a lone camera's lines stay as they were.
void PrintCameras(const tagFileNode& node)
{
    const std::vector<CameraFile> cameras = CameraSetOf(node.path, node.isNT96650A != 0);
    if (cameras.size() < 2)
        return;
    for (const CameraFile& camera : cameras) {
        std::string place = CameraPlaceName(camera.place);
        std::transform(place.begin(), place.end(), place.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::printf("camera %s: %s\n", place.c_str(), camera.path.c_str());
    }
}

// A Tesla recording's folder event, from its event.json: lines only where
// there is one, and `eventAt:` (seconds into the recording) only where this
// recording holds its moment.
void PrintTeslaEvent(const std::string& path)
{
    const double start = TeslaNameSeconds(path);
    const auto file = start >= 0 ? ReadTeslaEventBeside(path) : std::nullopt;
    if (!file)
        return;
    std::printf("event: %s\neventReason: %s\n", file->localSeconds >= 0 ? TeslaLocalTimeText(file->localSeconds).c_str() : "-",
                file->reason.c_str());
    if (file->hasPosition)
        std::printf("eventPosition: %.6f,%.6f\n", file->latitude, file->longitude);
    std::printf("eventCity: %s\n", file->city.c_str());
    if (const auto event = TeslaEventIn(*file, start, RecordingTimes(path).seconds))
        std::printf("eventAt: %.1f\n", event->Seconds());
}

int PrintInfo(const std::string& path)
{
    const tagFileNode node = FileNodeOf(path);
    CTrackLoader loader;
    const int supported = loader.IsSupported(node.datPath, node.path);
    std::string loadResult = "-";
    if (supported)
        loadResult = std::to_string(LoadNodeTrack(loader, node));
    std::printf("path: %s\nname: %s\ndatPath: %s\ntimeText: %s\nisProtected: %d\nisA7L: %d\n"
                "isNT96650A: %d\nsupported: %d\nloadResult: %s\nslots: %d\nsource: %s\n",
                node.path.c_str(), node.name.c_str(), node.datPath.c_str(), node.timeText.c_str(),
                node.isProtected, node.isA7L, node.isNT96650A, supported, loadResult.c_str(), loader.GetCount(),
                TrackSourceName(loader.Source()));
    // Only a damaged recording says so: the lines of a healthy one stay as they were.
    if (const Damage damage = DamageOf(path); damage != Damage::None)
        std::printf("damaged: %s\n", DamageText(damage));
    PrintTeslaEvent(path);
    PrintCameras(node);
    return 0;
}

std::string UtcText(double seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc {};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string DurationText(double seconds)
{
    const long s = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// One line a drive: number, first and last file, start, end, duration, km.
int PrintDrives(const std::vector<std::string>& folders)
{
    std::vector<RecordingSpan> recordings;
    for (const std::string& folder : folders) {
        for (const ImportCandidate& c : ListImportFiles(folder))
            recordings.push_back(DescribeRecording(c.path));
    }
    int number = 0;
    for (const Drive& drive : GroupDrives(recordings)) {
        const bool timed = drive.recordings.front().timed;
        std::printf("%d\t%s\t%s\t%s\t%s\t%s\t%.2f\n", ++number, GetFileName(drive.recordings.front().path).c_str(),
                    GetFileName(drive.recordings.back().path).c_str(), timed ? UtcText(drive.Start()).c_str() : "-",
                    timed ? UtcText(drive.End()).c_str() : "-", DurationText(drive.End() - drive.Start()).c_str(),
                    drive.Kilometres());
    }
    return 0;
}

int PrintRows(const CMemoryListView& view)
{
    for (const auto& row : view.Rows())
        std::printf("%s\t%s\t%s\n", row[0].c_str(), row[1].c_str(), row[2].c_str());
    return 0;
}

struct ExportRequest {
    std::optional<ExportFormat> format;
    std::string output;
    ExportOptions options;
    std::vector<std::string> paths;
};

// False on an unknown option or a missing value.
bool ParseExport(int argc, char** argv, ExportRequest& request)
{
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--format" && hasValue) {
            request.format = ExportFormatNamed(argv[++i]);
            if (!request.format)
                return false;
        } else if (arg == "--output" && hasValue) {
            request.output = argv[++i];
        } else if (arg == "--units" && hasValue) {
            const std::string unit = argv[++i];
            if (unit != "kmh" && unit != "mph")
                return false;
            request.options.csvSpeedUnit = unit == "mph" ? ExportSpeedUnit::Mph : ExportSpeedUnit::Kmh;
        } else if (arg.rfind("--", 0) == 0) {
            return false;
        } else {
            request.paths.push_back(arg);
        }
    }
    if (!request.format && !request.output.empty())
        request.format = ExportFormatOfPath(request.output);
    return request.format && !request.paths.empty();
}



// To standard output, or into the file named; every failure said, and none
// of the recordings ever written over.
int Export(const ExportRequest& request)
{
    std::string unreadable;
    const std::vector<std::string> inputs = DistinctRecordings(request.paths, unreadable);
    if (!unreadable.empty()) {
        std::fprintf(stderr, "dashtrack: %s\n", unreadable.c_str());
        return kExitUnreadable;
    }
    ExportOptions options = request.options;
    if (request.output.empty()) {
        WriteExport(std::cout, *request.format, ReadExport(inputs, options), options);
        std::cout.flush();
        return std::cout.good() ? 0 : Failed("standard output", std::strerror(errno));
    }
    if (std::string error = WriteExportFile(request.output, *request.format, inputs, options); !error.empty())
        return Failed(request.output, error);
    return 0;
}

int Events(const EventsRequest& request)
{
    std::string unreadable;
    const std::vector<std::string> recordings = DistinctRecordings(request.paths, unreadable, true);
    if (!unreadable.empty()) {
        std::fprintf(stderr, "dashtrack: %s\n", unreadable.c_str());
        return kExitUnreadable;
    }
    WriteEvents(std::cout, recordings, request);
    std::cout.flush();
    return std::cout.good() ? 0 : Failed("standard output", std::strerror(errno));
}

int Run(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::printf("dashtrack %s\n", DUALDASH_VERSION);
        return 0;
    }
    if (argc >= 2 && IsMediaCommand(argv[1]))
        return HandOverToMedia(argv);
    if (argc >= 2 && std::string(argv[1]) == "events") {
        EventsRequest request;
        return ParseEvents(argc, argv, request) ? Events(request) : Usage();
    }
    if (argc >= 2 && std::string(argv[1]) == "export") {
        ExportRequest request;
        if (!ParseExport(argc, argv, request))
            return Usage();
        return Export(request);
    }
    if (argc >= 3 && std::string(argv[1]) == "drives") {
        std::vector<std::string> folders(argv + 2, argv + argc);
        for (const std::string& folder : folders) {
            if (std::string reason = Unreadable(folder, true); !reason.empty()) {
                std::fprintf(stderr, "dashtrack: %s: %s\n", folder.c_str(), reason.c_str());
                return kExitUnreadable;
            }
        }
        return PrintDrives(folders);
    }
    if (argc != 3)
        return Usage();
    const std::string command = argv[1];
    const std::string path = argv[2];
    const bool wantFolder = command == "import" || command == "card";
    if (!wantFolder && command != "slots" && command != "info")
        return Usage();
    if (std::string reason = Unreadable(path, wantFolder); !reason.empty()) {
        std::fprintf(stderr, "dashtrack: %s: %s\n", path.c_str(), reason.c_str());
        return kExitUnreadable;
    }
    if (command == "slots")
        return PrintSlots(path);
    if (command == "info")
        return PrintInfo(path);
    CMemoryListView view;
    CRecordingList recordings;
    recordings.SetView(&view);
    if (command == "import")
        ImportFolder(path, recordings);
    else
        ScanCard(path, recordings);
    return PrintRows(view);
}

}  // namespace

int main(int argc, char** argv)
{
    return RunSayingFolderErrors(Run, argc, argv);
}
