// Clips next to the ffmpeg program doing the same work on the same
// recordings, in the same run:
//  - a stream copy of 30 s of one camera against `ffmpeg -ss … -to … -c copy`
//    (aim: at most 1.2 times its time);
//  - a 30 s picture-in-picture clip of a 1080p front and a 720p rear camera
//    with every overlay against ffmpeg composing it with overlay and
//    drawtext, with the same encoder (x264, even where VAAPI would be
//    used), preset and quality (aim: at most 1.1x);
//  - a 30 s grid of a car's six 1280x960 cameras at 1080 lines, in the car's
//    arrangement, with the time and speed drawn in, against ffmpeg's xstack
//    and drawtext with the same encoder, preset and quality (aim: at most 1.0x);
//  - half an hour of a drive in one-minute recordings, parked for ten minutes,
//    as a film at 16x with the stop left out, against ffmpeg's concat, select
//    and setpts doing the same (aim: at most 0.8x: the stop is never decoded).
// Run: clip_bench [ROUNDS [WHICH]] (WHICH: a part of the comparisons' names, e.g. "grid";
// the recordings are made under the temp folder once)

#include "Median.h"
#include "clips/Clip.h"
#include "clips/MediaLibraries.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kFrom = 10, kTo = 40;

const fs::path kFolder = fs::temp_directory_path() / "dualdash-clip-bench";

bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

// A minute of a 1080p front camera with its track and a 720p rear camera.
bool MakeRecordings()
{
    const std::string front = (kFolder / "BENCH_F.MP4").string(), rear = (kFolder / "BENCH_R.MP4").string();
    if (fs::exists(front) && fs::exists(rear))
        return true;
    fs::create_directories(kFolder);
    const std::string mkrec = MKREC_PATH, route = (kFolder / "route.csv").string(), video = (kFolder / "front.mov").string();
    return Run(mkrec + " route " + route + " --seconds 60") &&
           Run(mkrec + " video " + video + " --seconds 60 --size 1920x1080 --frame-numbers") &&
           Run(mkrec + " mov " + front + " --layout freegps --video " + video + " --route " + route) &&
           Run(mkrec + " video " + rear + " --seconds 60 --size 1280x720 --rear --frame-numbers");
}

// The car's cameras as its files name them, in the order of the grid below:
// the pillars either side of the front above, the repeaters either side of
// the back below.
const char* const kCarCameras[] = {"left_pillar", "front", "right_pillar", "left_repeater", "back", "right_repeater"};
const CameraPlace kCarPlaces[] = {CameraPlace::LeftPillar, CameraPlace::Front, CameraPlace::RightPillar,
                                  CameraPlace::LeftRepeater, CameraPlace::Rear, CameraPlace::RightRepeater};

// Half an hour of a drive in one-minute recordings (720p), the car parked
// from the 10th to the 20th minute.
constexpr int kDriveMinutes = 30, kParkedFrom = 600, kParkedTo = 1200;

fs::path DriveRecording(int minute)
{
    char name[32];
    std::snprintf(name, sizeof name, "DRIVE_%02d_F.MP4", minute);
    return kFolder / "drive" / name;
}

bool MakeDriveRecordings()
{
    if (fs::exists(DriveRecording(kDriveMinutes - 1)))
        return true;
    fs::create_directories(kFolder / "drive");
    const std::string mkrec = MKREC_PATH, route = (kFolder / "drive-route.csv").string(),
                      video = (kFolder / "drive-video.mov").string();
    {
        std::ofstream out(route);
        out << "fix,latitude,longitude,knots,course,gx,gy,gz\n";
        double latitude = 48.137;
        for (int second = 0; second < kDriveMinutes * 60; ++second) {
            const bool parked = second >= kParkedFrom && second < kParkedTo;
            latitude += parked ? 0 : 0.00015;
            out << "1," << std::setprecision(9) << latitude << ",11.576," << (parked ? 0 : 30) << ",0,0,0,1\n";
        }
    }
    if (!Run(mkrec + " video " + video + " --seconds 60 --size 1280x720 --frame-numbers"))
        return false;
    for (int minute = 0; minute < kDriveMinutes; ++minute)
        if (!Run(mkrec + " mov " + DriveRecording(minute).string() + " --layout freegps --video " + video + " --route " +
                 route + " --from " + std::to_string(minute * 60) + " --seconds 60 --start " +
                 std::to_string(1778746500 + minute * 60) + " > /dev/null"))
            return false;
    return true;
}

fs::path CarCamera(const char* camera)
{
    return kFolder / "TeslaCam" / "RecentClips" / ("2026-05-14_08-15-00-" + std::string(camera) + ".mp4");
}

// A minute of a car's six cameras, its messages in the front's pictures.
bool MakeCarRecordings()
{
    if (fs::exists(CarCamera("right_pillar")))
        return true;
    const std::string mkrec = MKREC_PATH;
    return Run(mkrec + " tesla " + kFolder.string() + " --seconds 60 --size 1280x960 --fps 30 --route " +
               (kFolder / "route.csv").string());
}

// Seconds of one round of `work`, which writes `output`; negative when it
// failed or wrote nothing.
double TimeOnce(const std::string& output, const std::function<bool()>& work)
{
    fs::remove(output);
    fs::remove(fs::path(output).replace_extension(".gpx"));
    const auto start = std::chrono::steady_clock::now();
    const bool done = work();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!done || !fs::exists(output) || fs::file_size(output) == 0) {
        std::fprintf(stderr, "clip_bench: %s was not written\n", output.c_str());
        return -1;
    }
    return seconds;
}

struct Timings {
    double ours = -1, theirs = -1;  // the median round's seconds; negative when a round failed
};

// The two sides' rounds taken in turn, each going first every other round:
// a machine that slows or speeds up during the run weighs on both alike.
Timings TimeInTurn(int rounds, const std::string& ours, const std::function<bool()>& oursWork,
                   const std::string& theirs, const std::function<bool()>& theirsWork)
{
    std::vector<double> oursSeconds, theirsSeconds;
    for (int r = 0; r < rounds; ++r) {
        for (int side = 0; side < 2; ++side) {
            const bool oursNow = (side == 0) == (r % 2 == 0);
            const double seconds = oursNow ? TimeOnce(ours, oursWork) : TimeOnce(theirs, theirsWork);
            if (seconds < 0)
                return {};
            (oursNow ? oursSeconds : theirsSeconds).push_back(seconds);
        }
    }
    return {Median(oursSeconds), Median(theirsSeconds)};
}

bool Ours(ClipRequest request, const std::string& output)
{
    const std::string front = (kFolder / "BENCH_F.MP4").string();
    request.pieces = {{front, (kFolder / "BENCH_R.MP4").string(), kFrom, kTo, {}}};
    request.output = output;
    return MakeClip(request).written;
}

bool OursOfTheCar(const std::string& output)
{
    ClipRequest request;
    ClipPiece piece{CarCamera("front").string(), CarCamera("back").string(), kFrom, kTo, {}};
    for (std::size_t k = 0; k < std::size(kCarCameras); ++k) {
        piece.cameras.push_back({kCarPlaces[k], CarCamera(kCarCameras[k]).string()});
        request.shown.push_back(kCarPlaces[k]);
    }
    std::swap(request.shown[0], request.shown[1]);  // the front the large one
    request.pieces = {piece};
    request.layout = ClipLayout::Grid;
    request.height = 1080;
    request.overlays = ClipOverlays{true, true, false, false, false};
    request.sound = false;
    request.output = output;
    return MakeClip(request).written;
}

// The half hour as a film at 16x, the parked stretch a card.
bool OursOfTheDrive(const std::string& output)
{
    ClipRequest request;
    request.cameras = ClipCameras::Front;
    for (int minute = 0; minute < kDriveMinutes; ++minute)
        request.pieces.push_back({DriveRecording(minute).string(), "", 0, 60, {}});
    request.overlays = ClipOverlays{false, false, false, false, false};
    request.speed = 16;
    request.skipStops = true;
    request.sound = false;
    request.output = output;
    return MakeClip(request).written;
}

// The same with ffmpeg: the recordings one after another, the parked stretch
// left out and every 16th picture of the rest kept.
bool FfmpegDrive(const std::string& output)
{
    const fs::path list = kFolder / "drive.txt";
    {
        std::ofstream out(list);
        for (int minute = 0; minute < kDriveMinutes; ++minute)
            out << "file '" << DriveRecording(minute).string() << "'\n";
    }
    const std::string filter = "select='lt(t\\," + std::to_string(kParkedFrom) + ")+gte(t\\," +
                               std::to_string(kParkedTo) + ")',select='not(mod(n\\,16))',setpts=N/(30*TB)";
    return Run("ffmpeg -nostdin -v error -y -f concat -safe 0 -i " + list.string() + " -vf \"" + filter +
               "\" -an -c:v libx264 -preset veryfast -crf 18 -g 60 -movflags +faststart " + output);
}

// The film's length by ffprobe: what a round made must be the whole drive's film.
double Duration(const std::string& path)
{
    std::string text;
    if (FILE* pipe = popen(("ffprobe -v error -show_entries format=duration -of csv=p=0 " + path).c_str(), "r")) {
        char buffer[64];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    return text.empty() ? -1 : std::atof(text.c_str());
}

std::string Span() { return " -ss " + std::to_string(kFrom) + " -to " + std::to_string(kTo); }

// Six cells of 720x540 in the car's arrangement, the time and speed in a box
// bottom left, as ours draws them.
bool FfmpegCarGrid(const std::string& output)
{
    std::string inputs, graph, stack;
    for (std::size_t k = 0; k < std::size(kCarCameras); ++k) {
        inputs += Span() + " -i " + CarCamera(kCarCameras[k]).string();
        graph += "[" + std::to_string(k) + ":v]scale=720:540,format=yuv420p[c" + std::to_string(k) + "];";
        stack += "[c" + std::to_string(k) + "]";
    }
    const std::string text = "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf:expansion=normal:"
                             "text='%{pts\\:gmtime\\:1778746510}\n48 km/h':fontsize=19:fontcolor=white:line_spacing=5:box=1:"
                             "boxcolor=black@0.6:boxborderw=6:x=14:y=h-th-14";
    graph += stack + "xstack=inputs=6:layout=0_0|720_0|1440_0|0_540|720_540|1440_540," + text;
    return Run("ffmpeg -nostdin -v error -y" + inputs + " -filter_complex \"" + graph +
               "\" -an -c:v libx264 -preset veryfast -crf 18 -g 60 -movflags +faststart " + output);
}

bool FfmpegCopy(const std::string& output)
{
    return Run("ffmpeg -nostdin -v error -y" + Span() + " -i " + (kFolder / "BENCH_F.MP4").string() +
               " -map 0:v -map 0:a -c copy -movflags +faststart " + output);
}

// The same picture as ours: the rear a third of the width in the bottom right
// corner, the text in a box bottom left, x264 veryfast at CRF 18, AAC sound.
bool FfmpegComposition(const std::string& output)
{
    const std::string text = "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf:expansion=normal:"
                             "text='%{pts\\:gmtime\\:1778746510}\n48 km/h\n48.13856 N  11.57689 E\nG  x +0.00  y +0.00  z +0.00':"
                             "fontsize=38:fontcolor=white:line_spacing=9:box=1:boxcolor=black@0.6:boxborderw=12:x=28:y=h-th-28";
    const std::string graph = "[1:v]scale=640:360,format=yuv420p[s];[0:v]scale=1920:1080,format=yuv420p[m];"
                              "[m][s]overlay=x=1252:y=692:eof_action=pass,format=yuv420p," + text;
    return Run("ffmpeg -nostdin -v error -y" + Span() + " -i " + (kFolder / "BENCH_F.MP4").string() + Span() + " -i " +
               (kFolder / "BENCH_R.MP4").string() + " -filter_complex \"" + graph +
               "\" -map 0:a -c:v libx264 -preset veryfast -crf 18 -g 60 -c:a aac -b:a 128k -movflags +faststart " + output);
}

bool Report(const char* what, double ours, double theirs, double aim)
{
    if (ours < 0 || theirs < 0)
        return false;
    const double ratio = ours / theirs;
    std::printf("%-28s ours %7.3f s  ffmpeg %7.3f s  ratio %.2f (aim <= %.1f)%s\n", what, ours, theirs, ratio, aim,
                ratio <= aim ? "" : "  ABOVE AIM");
    return true;
}

// The film's length checked: what a round made must be the whole drive's film.
bool WholeFilms(const std::string& ours, const std::string& theirs)
{
    const double driving = (kDriveMinutes * 60 - (kParkedTo - kParkedFrom)) / 16.0;
    bool whole = true;
    // Ours has the card's second besides the driving.
    for (const auto& [path, expected] : {std::pair{ours, driving + 1}, std::pair{theirs, driving}}) {
        if (std::abs(Duration(path) - expected) > 0.5) {
            std::fprintf(stderr, "clip_bench: %s is %.3f s long, not %.3f s\n", path.c_str(), Duration(path), expected);
            whole = false;
        }
    }
    return whole;
}

struct Comparison {
    const char* what;
    double aim;
    std::function<bool(const std::string&)> ours, theirs;
    std::function<bool(const std::string&, const std::string&)> check;  // of what both wrote
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string only = argc > 2 ? argv[2] : "";  // the comparisons whose name holds this
    SilenceMediaLibraries();
    setenv("DUALDASH_CLIP_ENCODER", "software", 1);  // x264 on both sides, whatever chip the machine has
    if (!MakeRecordings() || !MakeCarRecordings() || !MakeDriveRecordings()) {
        std::fprintf(stderr, "clip_bench: cannot make the recordings\n");
        return 1;
    }
    ClipRequest copy;
    copy.cameras = ClipCameras::Front;
    copy.overlays = ClipOverlays{false, false, false, false, false};
    ClipRequest composed;
    composed.overlays = ClipOverlays{true, true, true, true, true};
    const Comparison comparisons[] = {
        {"stream copy, 30 s", 1.2, [&](const std::string& out) { return Ours(copy, out); }, FfmpegCopy, nullptr},
        {"picture in picture, 30 s", 1.1, [&](const std::string& out) { return Ours(composed, out); }, FfmpegComposition,
         nullptr},
        {"car's six cameras, grid, 30 s", 1.0, OursOfTheCar, FfmpegCarGrid, nullptr},
        {"30 min drive at 16x, parked left out", 0.8, OursOfTheDrive, FfmpegDrive, WholeFilms},
    };
    const std::string ours = (kFolder / "ours.mp4").string(), theirs = (kFolder / "theirs.mp4").string();
    bool all = true;
    for (const Comparison& c : comparisons) {
        if (std::string(c.what).find(only) == std::string::npos)
            continue;
        const Timings t = TimeInTurn(rounds, ours, [&] { return c.ours(ours); }, theirs, [&] { return c.theirs(theirs); });
        all = Report(c.what, t.ours, t.theirs, c.aim) && (!c.check || c.check(ours, theirs)) && all;
    }
    return all ? 0 : 1;
}
