// Clips of mkrec recordings whose pictures carry their frame numbers, read
// back by ffmpeg, ffprobe, tesseract and xmllint: the pictures from the start
// mark to the end mark across a file cut, both cameras in their places, the
// overlay's text and route, the sound, the MP4's tags and the GPX beside it.

#include "BurntFrames.h"
#include "SharedFixtures.h"
#include "clips/Clip.h"
#include "clips/MediaLibraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <tuple>

namespace fs = std::filesystem;

namespace {

constexpr long kStart = 1778746500;  // 2026-05-14 08:15:00 UTC, the first recording's start
constexpr int kRate = 30;            // mkrec's pictures a second
const std::string kFrontSize = "640x360", kRearSize = "320x180";
// A car's cameras as its files name them, in the order their pictures are numbered.
const std::vector<std::string> kCarCameras = {"front", "back", "left_repeater", "right_repeater", "left_pillar", "right_pillar"};

std::string WithoutSpaces(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::string Probe(const std::string& clip, const std::string& entries)
{
    return Execute("ffprobe -v error -show_entries " + entries + " -of default=noprint_wrappers=1 " + Quote(clip)).out;
}

// How far `region` of `shown` is from `source` scaled into it: the mean
// difference of the colours, each averaged over a small block, at a grid of
// places below the burnt frame numbers (the same in every camera's picture),
// leaving out those under the `covered` regions (other pictures laid over it).
double DistanceFrom(const Picture& shown, const Region& region, const Picture& source,
                    const std::vector<Region>& covered = {})
{
    auto blockMean = [](const Picture& p, int x, int y, int half, int channel) {
        int sum = 0, count = 0;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx, ++count)
                sum += p.At(std::clamp(x + dx, 0, p.width - 1), std::clamp(y + dy, 0, p.height - 1))[channel];
        return double(sum) / count;
    };
    double difference = 0;
    int places = 0;
    for (int gy = 0; gy < 6; ++gy) {
        for (int gx = 0; gx < 8; ++gx, ++places) {
            const int rx = region.width * (2 * gx + 1) / 16, ry = region.height / 4 + region.height * 3 * (2 * gy + 1) / 48;
            const auto under = [&](const Region& r) {
                const int x = region.x + rx, y = region.y + ry, reach = 3 * region.width / source.width + 1;
                return x + reach >= r.x && x - reach < r.x + r.width && y + reach >= r.y && y - reach < r.y + r.height;
            };
            if (std::any_of(covered.begin(), covered.end(), under)) {
                --places;
                continue;
            }
            const int sx = rx * source.width / region.width, sy = ry * source.height / region.height;
            const int half = std::max(1, 3 * source.width / region.width);
            for (int channel = 0; channel < 3; ++channel)
                difference += std::abs(blockMean(shown, region.x + rx, region.y + ry, 3 * region.width / source.width + 1, channel) -
                                       blockMean(source, sx, sy, half, channel));
        }
    }
    return difference / (places * 3);
}

class ClipFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        SilenceMediaLibraries();
        fixtures_ = new std::string(SharedFixtureFolder("clip_files", MakeRecordings, MKREC_PATH));
        ASSERT_FALSE(fixtures_->empty());
        work_ = new std::string(fs::temp_directory_path() / ("clip_files_" + std::to_string(getpid())));
        fs::create_directories(*work_);
        slots_ = new std::vector<Slot>(ParseSlots(Execute(Dashtrack("slots " + Quote(FrontPath(0)))).out));
    }

    // Two recordings of 20 s, front and rear, the frame numbers going on
    // from one to the next; an AVI of MJPEG pictures and PCM sound, and an
    // HEVC recording, of 6 s each.
    static bool MakeRecordings(const std::string& folder)
    {
        const std::string route = folder + "/route.csv";
        bool made = Execute(Mkrec("route " + Quote(route) + " --seconds 40")).status == 0;
        for (int file = 0; file < 2; ++file) {
            const std::string name = std::string(1, static_cast<char>('A' + file));
            const std::string first = " --first-frame " + std::to_string(file * 20 * kRate);
            const std::string front = folder + "/" + name + "-front.mov";
            made = made && Execute(Mkrec("video " + Quote(front) + " --seconds 20 --size " + kFrontSize + first)).status == 0;
            made = made && Execute(Mkrec("video " + Quote(folder + "/" + name + "_R.MP4") + " --seconds 20 --rear --size " +
                                         kRearSize + first)).status == 0;
            made = made && Execute(Mkrec("mov " + Quote(folder + "/" + name + "_F.MP4") + " --layout freegps --video " +
                                         Quote(front) + " --route " + Quote(route) + " --from " + std::to_string(file * 20) +
                                         " --seconds 20 --start " + std::to_string(kStart + file * 20))).status == 0;
            fs::remove(front);
        }
        // A moment of three cameras, 6 s: the front, its rear and its cabin,
        // each filming a scene of its own.
        const std::string threeFront = folder + "/three-front.mov";
        made = made && Execute(Mkrec("video " + Quote(threeFront) + " --seconds 6 --size " + kFrontSize + " --first-frame 0")).status == 0;
        made = made && Execute(Mkrec("video " + Quote(folder + "/C_R.MP4") + " --seconds 6 --rear --size " + kRearSize +
                                     " --first-frame 0")).status == 0;
        made = made && Execute(Mkrec("video " + Quote(folder + "/C_I.MP4") + " --seconds 6 --scene 2 --size " + kRearSize +
                                     " --first-frame 0")).status == 0;
        made = made && Execute(Mkrec("mov " + Quote(folder + "/C_F.MP4") + " --layout freegps --video " + Quote(threeFront) +
                                     " --route " + Quote(route) + " --seconds 6 --start " + std::to_string(kStart))).status == 0;
        fs::remove(threeFront);
        // A car's six cameras, 3 s of 320x180 each, camera k's pictures numbered from k * 1000.
        const std::string car = folder + "/TeslaCam/SavedClips/2026-05-14_08-15-00";
        fs::create_directories(car);
        for (std::size_t k = 0; k < kCarCameras.size(); ++k)
            made = made && Execute(Mkrec("video " + Quote(car + "/2026-05-14_08-15-00-" + kCarCameras[k] + ".mp4") +
                                         " --seconds 3 --size 320x180 --scene " + std::to_string(k % 4) + " --first-frame " +
                                         std::to_string(k * 1000))).status == 0;
        const std::string avi = folder + "/mjpeg.avi", hevc = folder + "/hevc.mov";
        made = made && Execute(Mkrec("video " + Quote(avi) + " --seconds 6 --size 320x240 --frame-numbers")).status == 0;
        made = made && Execute(Mkrec("avi " + Quote(folder + "/OTHER.AVI") + " --video " + Quote(avi) + " --route " +
                                     Quote(route) + " --seconds 6 --start " + std::to_string(kStart))).status == 0;
        made = made && Execute(Mkrec("video " + Quote(hevc) + " --seconds 6 --size 320x240 --frame-numbers --hevc")).status == 0;
        made = made && Execute(Mkrec("mov " + Quote(folder + "/HEVC_F.MP4") + " --layout freegps --video " + Quote(hevc) +
                                     " --route " + Quote(route) + " --seconds 6 --start " + std::to_string(kStart))).status == 0;
        fs::remove(avi);
        fs::remove(hevc);
        return made;
    }

    static void TearDownTestSuite()
    {
        fs::remove_all(*work_);
        delete work_;
        delete fixtures_;
        delete slots_;
    }

    void SetUp() override { out_ = *work_ + "/out-" + ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    void TearDown() override { RemoveClip(); }
    void RemoveClip()
    {
        for (const char* ext : {".mp4", ".gpx"})
            fs::remove(out_ + ext);
    }

    static std::string Mkrec(const std::string& args) { return std::string(MKREC_PATH) + " " + args; }
    static std::string Dashtrack(const std::string& args) { return std::string(DASHTRACK_PATH) + " " + args; }
    static std::string FrontPath(int file) { return *fixtures_ + "/" + std::string(1, static_cast<char>('A' + file)) + "_F.MP4"; }

    // dashtrack clip over both recordings; its status and what it said.
    CommandResult Clip(const std::string& options, const std::string& output)
    {
        return RunSaying(Dashtrack("clip " + options + " --output " + Quote(output) + " " + Quote(FrontPath(0)) + " " +
                                   Quote(FrontPath(1))));
    }

    // What a clip left behind in the folder clips are written to.
    static std::vector<std::string> Leftovers()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(*work_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    static std::string* fixtures_;  // the recordings, shared by every case: only read
    static std::string* work_;      // this case's: what it writes
    static std::vector<Slot>* slots_;  // the first recording's track
    std::string out_;
};

std::string* ClipFiles::fixtures_ = nullptr;
std::string* ClipFiles::work_ = nullptr;
std::vector<Slot>* ClipFiles::slots_ = nullptr;

// From 15 s to 25 s: the second recording begins 5 s into the clip, at
// its picture 150.
TEST_F(ClipFiles, BothCamerasAcrossTheCutHoldExactlyThePicturesBetweenTheMarks)
{
    const std::string clip = out_ + ".mp4";
    ASSERT_EQ(Clip("--from 15 --to 25 --cameras both --layout pip", clip).status, 0);
    EXPECT_EQ(Probe(clip, "stream=codec_name,nb_frames"), "codec_name=h264\nnb_frames=300\ncodec_name=aac\nnb_frames=470\n");
    // The inset as the player's small view: a third of the width, a margin of
    // a fortieth of the height from the bottom right corner.
    const Region front{0, 0, 640, 360}, rear{640 - 214 - 10, 360 - 120 - 10, 214, 120};
    const std::vector<int> frames = {0, 1, 149, 150, 151, 299};
    const std::vector<Picture> pictures = Pictures(clip, frames, 640, 360);
    ASSERT_EQ(pictures.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int expected = 15 * kRate + frames[i];
        EXPECT_EQ(FrameNumber(pictures[i], front), expected) << "picture " << frames[i];
        EXPECT_NEAR(FrameNumber(pictures[i], rear), expected, 1) << "picture " << frames[i];
    }
    EXPECT_EQ(DecodeErrors(clip), "");
}

// A folder stands for its recordings and those in the folders below it, in
// time order, as for events; a folder without any makes nothing.
TEST_F(ClipFiles, AFolderIsTakenAsTheRecordingsInAndBelowIt)
{
    const std::string drive = *work_ + "/drive", below = drive + "/100MEDIA", empty = *work_ + "/empty";
    fs::create_directories(below);
    fs::create_directories(empty);
    for (const char* name : {"A_F.MP4", "A_R.MP4"})
        fs::copy_file(*fixtures_ + "/" + name, drive + "/" + name);
    for (const char* name : {"B_F.MP4", "B_R.MP4"})
        fs::copy_file(*fixtures_ + "/" + name, below + "/" + name);
    const std::string clip = out_ + ".mp4";
    const CommandResult made = RunSaying(Dashtrack("clip --from 15 --to 25 --no-audio --cameras both --output " + Quote(clip) +
                                                   " " + Quote(drive)));
    ASSERT_EQ(made.status, 0) << made.out;
    const std::vector<Picture> pictures = Pictures(clip, {0, 299}, 640, 360);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(FrameNumber(pictures[0], {0, 0, 640, 360}), 15 * kRate);
    EXPECT_EQ(FrameNumber(pictures[1], {0, 0, 640, 360}), 15 * kRate + 299);
    RemoveClip();
    const CommandResult none = RunSaying(Dashtrack("clip --from 1 --to 2 --output " + Quote(clip) + " " + Quote(empty)));
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("no recordings"), std::string::npos) << none.out;
    EXPECT_FALSE(fs::exists(clip));
    fs::remove_all(drive);
    fs::remove_all(empty);
}

TEST_F(ClipFiles, LayoutsPutEachCameraInItsPlace)
{
    struct Case {
        std::string options;
        int width, height;
        Region large, other;
    };
    const Case cases[] = {
        // The rear's 320x180 scaled to the front's height beside it, or its width under it.
        {"--layout side", 1280, 360, {0, 0, 640, 360}, {640, 0, 640, 360}},
        {"--layout stack", 640, 720, {0, 0, 640, 360}, {0, 360, 640, 360}},
        // Swap: the rear camera large, at the front's height, the front inset.
        {"--layout pip --swap", 640, 360, {0, 0, 640, 360}, {640 - 214 - 10, 360 - 120 - 10, 214, 120}},
        // 720p: the front scaled from 360 lines, the rear beside it at the same height.
        {"--layout side --size 720", 2560, 720, {0, 0, 1280, 720}, {1280, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        const std::string clip = out_ + ".mp4";
        ASSERT_EQ(Clip("--from 2 --to 3 --no-audio " + c.options, clip).status, 0) << c.options;
        EXPECT_EQ(Probe(clip, "stream=width,height"),
                  "width=" + std::to_string(c.width) + "\nheight=" + std::to_string(c.height) + "\n") << c.options;
        const std::vector<Picture> first = Pictures(clip, {0}, c.width, c.height);
        ASSERT_EQ(first.size(), 1u) << c.options;
        EXPECT_EQ(FrameNumber(first[0], c.large), 2 * kRate) << c.options;
        EXPECT_NEAR(FrameNumber(first[0], c.other), 2 * kRate, 1) << c.options;
        // Each region shows its own camera's picture (the cameras film other
        // scenes), not the other's, nor a second copy of one.
        const bool swapped = c.options.find("--swap") != std::string::npos;
        const Picture front = Pictures(FrontPath(0), {2 * kRate}, 640, 360).at(0);
        const Picture rear = Pictures(*fixtures_ + "/A_R.MP4", {2 * kRate}, 320, 180).at(0);
        const Picture& large = swapped ? rear : front;
        const Picture& other = swapped ? front : rear;
        for (const auto& [region, own, not_] : {std::tuple{c.large, &large, &other}, std::tuple{c.other, &other, &large}}) {
            const double fromOwn = DistanceFrom(first[0], region, *own), fromOther = DistanceFrom(first[0], region, *not_);
            EXPECT_LT(fromOwn, 40) << c.options;  // the inset covers a corner of the large picture
            EXPECT_GT(fromOther, 2 * fromOwn + 10) << c.options;
        }
        RemoveClip();
    }
}

// The cameras of a three-camera moment chosen by place, the first large:
// each region holds its own camera's picture (not another's) at the front's
// frame. The places are worked out by hand: the front 640x360, the rear and
// the cabin 320x180.
TEST_F(ClipFiles, EachCameraOfAThreeCameraMomentInItsPlace)
{
    struct Case {
        std::string options;
        int width, height;
        std::vector<std::pair<std::string, Region>> regions;  // the camera's file, where it shows
    };
    const Case cases[] = {
        // The cabin large at the tallest camera's height; the front and the rear
        // along its foot from the right corner, a third of the width each, a
        // margin of a fortieth of the height between.
        {"--cameras cabin,front,rear --layout pip", 640, 360,
         {{"C_I.MP4", {0, 0, 640, 360}}, {"C_F.MP4", {416, 230, 214, 120}}, {"C_R.MP4", {192, 230, 214, 120}}}},
        // Two columns: the front, the cabin beside it, the rear below, each cell the front's size.
        {"--cameras front,cabin,rear --layout grid", 1280, 720,
         {{"C_F.MP4", {0, 0, 640, 360}}, {"C_I.MP4", {640, 0, 640, 360}}, {"C_R.MP4", {0, 360, 640, 360}}}},
        // Every camera of the moment, the front first.
        {"--cameras all --layout grid", 1280, 720, {{"C_F.MP4", {0, 0, 640, 360}}}},
        // Side by side at the taller one's height: both are 320x180.
        {"--cameras rear,cabin --layout side", 640, 180, {{"C_R.MP4", {0, 0, 320, 180}}, {"C_I.MP4", {320, 0, 320, 180}}}},
    };
    std::map<std::string, Picture> sources;
    for (const std::string name : {"C_F.MP4", "C_R.MP4", "C_I.MP4"}) {
        const bool front = name == "C_F.MP4";
        sources.emplace(name, Pictures(*fixtures_ + "/" + name, {2 * kRate}, front ? 640 : 320, front ? 360 : 180).at(0));
    }
    for (const Case& c : cases) {
        const std::string clip = out_ + ".mp4";
        ASSERT_EQ(RunSaying(Dashtrack("clip --from 2 --to 3 --no-audio " + c.options + " --output " + Quote(clip) + " " +
                                      Quote(*fixtures_ + "/C_F.MP4"))).status, 0) << c.options;
        EXPECT_EQ(Probe(clip, "stream=width,height"),
                  "width=" + std::to_string(c.width) + "\nheight=" + std::to_string(c.height) + "\n") << c.options;
        const std::vector<Picture> first = Pictures(clip, {0}, c.width, c.height);
        ASSERT_EQ(first.size(), 1u) << c.options;
        for (const auto& [name, region] : c.regions) {
            EXPECT_NEAR(FrameNumber(first[0], region), 2 * kRate, name == "C_F.MP4" ? 0 : 1) << c.options << " " << name;
            // The places the other pictures cover, where they lie over this one.
            std::vector<Region> covered;
            for (const auto& [other, place] : c.regions)
                if (other != name && place.width * place.height < region.width * region.height)
                    covered.push_back(place);
            const Region shownAt = region;  // a lambda may not take a structured binding
            const auto distanceFrom = [&](const Picture& source) { return DistanceFrom(first[0], shownAt, source, covered); };
            const double fromOwn = distanceFrom(sources.at(name));
            EXPECT_LT(fromOwn, 40) << c.options << " " << name;
            for (const auto& [other, picture] : sources) {
                if (other == name)
                    continue;
                EXPECT_GT(distanceFrom(picture), 2 * fromOwn + 10) << c.options << " " << name << " not " << other;
            }
        }
        RemoveClip();
    }
}

// A grid of a car's side cameras follows the car, three cells by two, as
// seen from the driver's seat: the pillars either side of the front above,
// the repeaters either side of the back below; a camera left out leaves its
// cell black, and the large one keeps its own cell.
TEST_F(ClipFiles, ACarsCamerasInAGridFollowTheCar)
{
    struct Case {
        std::string cameras;
        std::vector<std::pair<int, Region>> cells;  // the camera (its number in kCarCameras), where it shows
    };
    const Case cases[] = {
        {"all", {{4, {0, 0, 320, 180}}, {0, {320, 0, 320, 180}}, {5, {640, 0, 320, 180}},
                 {2, {0, 180, 320, 180}}, {1, {320, 180, 320, 180}}, {3, {640, 180, 320, 180}}}},
        {"left_repeater,front", {{2, {0, 180, 320, 180}}, {0, {320, 0, 320, 180}}}},
    };
    const std::string front = *fixtures_ + "/TeslaCam/SavedClips/2026-05-14_08-15-00/2026-05-14_08-15-00-front.mp4";
    for (const Case& c : cases) {
        const std::string clip = out_ + ".mp4";
        const CommandResult made = RunSaying(Dashtrack("clip --from 2 --to 2.5 --no-audio --layout grid --cameras " + c.cameras +
                                                       " --output " + Quote(clip) + " " + Quote(front)));
        ASSERT_EQ(made.status, 0) << c.cameras << ": " << made.out;
        EXPECT_EQ(Probe(clip, "stream=width,height"), "width=960\nheight=360\n") << c.cameras;
        const std::vector<Picture> first = Pictures(clip, {0}, 960, 360);
        ASSERT_EQ(first.size(), 1u) << c.cameras;
        for (const auto& [camera, cell] : c.cells)
            EXPECT_NEAR(FrameNumber(first[0], cell), camera * 1000 + 2 * kRate, camera == 0 ? 0 : 1) << c.cameras << " " << camera;
        RemoveClip();
    }
}

// The car's controls drawn in as the player draws them: at 2 s it drives
// straight on, at 4 s it turns hard right and brakes (the route below says
// so). The wheel's lower spoke and the brake bar are read back from the
// pixels where the column's geometry puts them, for the steering angle and
// the brake the recording's track holds at those moments.
TEST_F(ClipFiles, TheCarsControlsAreDrawnWhereThePlayerDrawsThem)
{
    const std::string folder = *work_ + "/controls";
    fs::create_directories(folder);
    {
        std::ofstream route(folder + "/route.csv");
        route << "fix,latitude,longitude,knots,course,gx,gy,gz\n";
        const double knots[] = {20, 20, 20, 20, 20, 14, 14, 14}, course[] = {20, 20, 20, 20, 20, 29, 29, 29};
        for (int k = 0; k < 8; ++k)
            route << "1," << 48.137 + k * 0.0001 << "," << 11.576 + k * 0.00005 << "," << knots[k] << "," << course[k] << ",0,0,1\n";
    }
    ASSERT_EQ(Execute(Mkrec("tesla " + Quote(folder) + " --seconds 6 --size 320x240 --fps 30 --route " + Quote(folder + "/route.csv"))).status, 0);
    const std::string front = folder + "/TeslaCam/RecentClips/2026-05-14_08-15-00-front.mp4";
    ASSERT_TRUE(fs::exists(front));
    // The steering (degrees) and the brake of each slot, as dashtrack slots prints them.
    struct Controls {
        double steering = 0;
        bool brake = false;
    };
    std::vector<Controls> slots;
    std::istringstream csv(Execute(Dashtrack("slots " + Quote(front))).out);
    std::string line;
    std::getline(csv, line);
    while (std::getline(csv, line)) {
        const std::vector<std::string> f = CsvFields(line);
        ASSERT_GE(f.size(), 14u) << line;
        slots.push_back({std::stod(f[11]), f[13] == "1"});
    }
    ASSERT_GT(slots.size(), 40u);
    const std::string clip = out_ + ".mp4";
    const CommandResult made = RunSaying(Dashtrack("clip --from 2 --to 5 --no-audio --cameras front --overlay controls --output " +
                                                   Quote(clip) + " " + Quote(front)));
    ASSERT_EQ(made.status, 0) << made.out;
    const std::vector<Picture> pictures = Pictures(clip, {0, 60}, 320, 240);
    ASSERT_EQ(pictures.size(), 2u);
    // The player's column is 36 x 130; here a third of 240 lines tall, at the
    // top right 6 px (a fortieth of the height) from the edges.
    const double scale = 240 / 3.0 / 130;
    const int left = 320 - static_cast<int>(36 * scale) - 6, top = 6;
    const double cx = left + 18 * scale, cy = top + 54 * scale, radius = 13 * scale;
    for (const auto& [picture, slot] : {std::pair{pictures[0], 20}, std::pair{pictures[1], 40}}) {
        const Controls& at = slots[static_cast<std::size_t>(slot)];
        const double turn = at.steering * M_PI / 180;
        // The lower spoke points down, turned clockwise by the wheel's angle; nothing points the other way.
        const double dx = -std::sin(turn) * 0.6 * radius, dy = std::cos(turn) * 0.6 * radius;
        EXPECT_GT(picture.Grey(static_cast<int>(std::lround(cx + dx)), static_cast<int>(std::lround(cy + dy))), 140)
            << "spoke at slot " << slot << ", " << at.steering << "°";
        EXPECT_LT(picture.Grey(static_cast<int>(std::lround(cx - dx)), static_cast<int>(std::lround(cy - dy))), 110)
            << "no spoke at slot " << slot << ", " << at.steering << "°";
        // The brake bar, right of the wheel's foot: red when braking, dark grey when not.
        const unsigned char* bar = picture.At(left + static_cast<int>(25 * scale), top + static_cast<int>(91 * scale));
        EXPECT_EQ(bar[0] > 170 && bar[1] < 120, at.brake) << "brake at slot " << slot << ": " << int(bar[0]) << "," << int(bar[1]);
    }
    EXPECT_EQ(slots[20].steering, 0);
    EXPECT_GT(std::fabs(slots[40].steering), 30);
    EXPECT_TRUE(slots[40].brake);
    fs::remove_all(folder);
}

// A route of `seconds` fixes going north at 30 knots, standing still from
// `parkedFrom` to `parkedTo`.
void WriteParkedRoute(const std::string& path, int seconds, int parkedFrom, int parkedTo)
{
    std::ofstream route(path);
    route << "fix,latitude,longitude,knots,course,gx,gy,gz\n";
    double latitude = 48.137;
    for (int second = 0; second < seconds; ++second) {
        const bool parked = second >= parkedFrom && second < parkedTo;
        latitude += parked ? 0 : 0.00015;
        route << "1," << std::setprecision(9) << latitude << ",11.576," << (parked ? 0 : 30) << ",0,0,0,1\n";
    }
}

// A ten-minute drive of ten recordings as a short film at 16x, the car
// parked from 200 s to 320 s: 200 s of driving in 12.5 s, a one-second card
// for the standstill, 280 s in 17.5 s; 31 s in all, a chapter a recording.
TEST_F(ClipFiles, AWholeDriveAsAShortFilm)
{
    const std::string folder = *work_ + "/film";
    fs::create_directories(folder);
    WriteParkedRoute(folder + "/route.csv", 600, 200, 320);
    const std::string video = folder + "/video.mov";
    ASSERT_EQ(Execute(Mkrec("video " + Quote(video) + " --seconds 60 --size 320x180 --first-frame 0")).status, 0);
    for (int k = 0; k < 10; ++k)
        ASSERT_EQ(Execute(Mkrec("mov " + Quote(folder + "/D" + std::to_string(k) + "_F.MP4") + " --layout freegps --video " +
                                Quote(video) + " --route " + Quote(folder + "/route.csv") + " --from " + std::to_string(k * 60) +
                                " --seconds 60 --start " + std::to_string(kStart + k * 60))).status, 0);
    fs::remove(video);
    const std::string clip = out_ + ".mp4";
    const CommandResult made = RunSaying(Dashtrack("clip --from 0 --to 600 --speed 16 --skip-stops --overlay speed --output " +
                                                   Quote(clip) + " " + Quote(folder)));
    ASSERT_EQ(made.status, 0) << made.out;
    EXPECT_NEAR(std::stod(Probe(clip, "format=duration").substr(9)), 31.0, 0.1);
    // No sound sped up; the chapters' own track beside the pictures.
    EXPECT_EQ(Probe(clip, "stream=codec_type"), "codec_type=video\ncodec_type=data\n");
    // Each recording a chapter, starting where its first moment is in the film.
    const std::string chapters = Probe(clip, "chapter=start_time:chapter_tags=title");
    const double starts[] = {0, 3.75, 7.5, 11.25, 12.8333, 13.3333, 16, 19.75, 23.5, 27.25};
    std::istringstream lines(chapters);
    std::vector<std::pair<double, std::string>> found;
    for (std::string start, title; std::getline(lines, start) && std::getline(lines, title);)
        found.emplace_back(std::stod(start.substr(start.find('=') + 1)), title.substr(title.find('=') + 1));
    ASSERT_EQ(found.size(), 10u) << chapters;
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(found[k].first, starts[k], 0.01) << k;
        EXPECT_EQ(found[k].second, "D" + std::to_string(k) + "_F.MP4");
    }
    // Pictures taken every 16th: 1 s into the film is 16 s into the drive; 14 s
    // in is 328 s, 28 s into its recording. Between, the card.
    const std::vector<Picture> pictures = Pictures(clip, {30, 390, 420}, 320, 180);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(FrameNumber(pictures[0], {0, 0, 320, 180}), 16 * kRate);
    EXPECT_EQ(FrameNumber(pictures[2], {0, 0, 320, 180}), 28 * kRate);
    int dark = 0;
    for (int y = 0; y < 120; y += 4)
        for (int x = 0; x < 320; x += 4)
            dark += pictures[1].Grey(x, y) < 40;
    EXPECT_GT(dark, 30 * 80 * 95 / 100) << "the card is black above its words";
    const std::string png = out_ + ".png";
    Execute("ffmpeg -nostdin -v error -y -i " + Quote(clip) + " -vf " + Quote("select=eq(n\\,390),crop=200:40:0:140,scale=iw*3:ih*3") +
            " -vsync 0 " + Quote(png));
    EXPECT_NE(WithoutSpaces(Execute("tesseract " + Quote(png) + " -").out).find("+2minparked"), std::string::npos);
    fs::remove(png);
    fs::remove_all(folder);
}

// What `seconds` of the clip's sound from `from` sound like, decoded by ffmpeg
// as mono 16-bit at 48 kHz and taken in 10 ms windows: the loudest sample,
// the pitch of the loud windows (by the wave's crossings) and how many times
// the sound starts after a quiet window.
struct Heard {
    int peak = 0;
    double hertz = 0;
    int onsets = 0;
};

Heard Listen(const std::string& clip, double from, double seconds)
{
    const std::string raw = clip + ".raw";
    Execute("ffmpeg -nostdin -v error -y -ss " + std::to_string(from) + " -t " + std::to_string(seconds) + " -i " +
            Quote(clip) + " -vn -ac 1 -ar 48000 -f s16le " + Quote(raw));
    const std::string bytes = ReadFile(raw);
    fs::remove(raw);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    constexpr std::size_t kWindow = 480;
    Heard heard;
    std::vector<bool> loud;
    std::vector<int> crossings;
    for (std::size_t w = 0; w + kWindow <= samples.size(); w += kWindow) {
        int windowPeak = 0, windowCrossings = 0, side = 0;  // side: +1 or -1 once the wave is clearly there
        for (std::size_t k = w; k < w + kWindow; ++k) {
            windowPeak = std::max(windowPeak, std::abs(static_cast<int>(samples[k])));
            // Crossings between clear highs and lows: the noise around silence is not the tone.
            const int now = samples[k] > 500 ? 1 : samples[k] < -500 ? -1 : 0;
            windowCrossings += now != 0 && side != 0 && now != side;
            side = now != 0 ? now : side;
        }
        heard.peak = std::max(heard.peak, windowPeak);
        heard.onsets += windowPeak > 1000 && !loud.empty() && !loud.back();
        loud.push_back(windowPeak > 1000);
        crossings.push_back(windowCrossings);
    }
    // The pitch from windows inside a beep (loud, and so are both neighbours):
    // one at a beep's edge is only partly sound.
    int inside = 0, insideCrossings = 0;
    for (std::size_t w = 1; w + 1 < loud.size(); ++w) {
        if (loud[w - 1] && loud[w] && loud[w + 1]) {
            ++inside;
            insideCrossings += crossings[w];
        }
    }
    heard.hertz = inside > 0 ? insideCrossings / 2.0 / (inside * kWindow / 48000.0) : 0;
    return heard;
}

TEST_F(ClipFiles, AFilmAtTwiceTheSpeedKeepsItsSoundAtItsPitch)
{
    const std::string folder = *work_ + "/film2x";
    fs::create_directories(folder);
    WriteParkedRoute(folder + "/route.csv", 120, 40, 80);
    // Half a second of tone each second: 440 Hz in the first two recordings, 660 Hz in the last.
    const std::string video = folder + "/video.mov", last = folder + "/last.mov";
    ASSERT_EQ(Execute(Mkrec("video " + Quote(video + ".mono.mov") + " --seconds 40 --size 160x90 --beeps")).status, 0);
    // The first ones' sound in stereo, as many cameras record it (the clip's sound takes the first one's channels).
    ASSERT_EQ(Execute("ffmpeg -nostdin -v error -i " + Quote(video + ".mono.mov") + " -c:v copy -ac 2 -c:a aac " + Quote(video)).status, 0);
    fs::remove(video + ".mono.mov");
    ASSERT_EQ(Execute(Mkrec("video " + Quote(last) + " --seconds 40 --size 160x90 --beeps --rear")).status, 0);
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(Execute(Mkrec("mov " + Quote(folder + "/D" + std::to_string(k) + "_F.MP4") + " --layout freegps --video " +
                                Quote(k == 2 ? last : video) + " --route " + Quote(folder + "/route.csv") + " --from " +
                                std::to_string(k * 40) + " --seconds 40 --start " + std::to_string(kStart + k * 40))).status, 0);
    fs::remove(video);
    fs::remove(last);
    const std::string clip = out_ + ".mp4";
    const CommandResult made = RunSaying(Dashtrack("clip --from 0 --to 120 --speed 2 --skip-stops --output " + Quote(clip) +
                                                   " " + Quote(folder)));
    ASSERT_EQ(made.status, 0) << made.out;
    // 40 s driving at 2x, 40 s parked a second's card, 40 s at 2x.
    EXPECT_NEAR(std::stod(Probe(clip, "format=duration").substr(9)), 41.0, 0.1);
    const std::string audio = Probe(clip, "stream=codec_type,duration");
    std::smatch duration;
    ASSERT_TRUE(std::regex_search(audio, duration, std::regex("codec_type=audio\nduration=([0-9.]+)"))) << audio;
    EXPECT_NEAR(std::stod(duration[1]), 41.0, 0.1);
    // Four seconds of the film hold eight of the drive's beeps, each at its own
    // pitch (not an octave up): the first recording's before the card, the
    // last one's after it; the card silent.
    for (const auto& [at, hertz] : {std::pair{10.0, 440.0}, std::pair{30.0, 660.0}}) {
        const Heard driving = Listen(clip, at, 4);
        EXPECT_GT(driving.peak, 3000) << at;
        EXPECT_NEAR(driving.hertz, hertz, 20) << at;
        EXPECT_NEAR(driving.onsets, 8, 1) << at;
    }
    EXPECT_LT(Listen(clip, 20.2, 0.6).peak, 100) << "the card is not silent";
    fs::remove_all(folder);
}

TEST_F(ClipFiles, OverlayTextReadsBackAsTheTrackSaysIt)
{
    const Slot& slot = (*slots_)[120];
    char position[64];
    std::snprintf(position, sizeof position, "%.5f° N %.5f° E", std::stod(slot.latitude), std::stod(slot.longitude));
    const std::string mph = std::to_string(static_cast<int>(std::lround(slot.speed / 1.609344))) + " mph";
    struct Case {
        std::string options, environment;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"--overlay time,speed,position,g", "",
         {"2026-05-14 08:15:12 UTC", std::to_string(slot.speed) + " km/h", position, "G x"}},
        {"--overlay time,speed --local-time --mph", "TZ=Europe/Berlin ", {"2026-05-14 10:15:12 CEST", mph}},
    };
    for (const Case& c : cases) {
        const std::string clip = out_ + ".mp4";
        ASSERT_EQ(RunSaying(c.environment + Dashtrack("clip --from 12 --to 13 --cameras front " + c.options + " --output " +
                                                      Quote(clip) + " " + Quote(FrontPath(0))))
                      .status,
                  0);
        // The bottom left corner read by tesseract, magnified three times.
        const std::string png = out_ + ".png";
        Execute("ffmpeg -nostdin -v error -y -i " + Quote(clip) + " -vf " +
                Quote("select=eq(n\\,0),crop=320:100:0:260,scale=iw*3:ih*3") + " -vsync 0 " + Quote(png));
        // Compared without spaces: tesseract reads the gap before a letter as it likes.
        const std::string text = WithoutSpaces(Execute("tesseract " + Quote(png) + " -").out);
        fs::remove(png);
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(WithoutSpaces(line)), std::string::npos) << "no \"" << line << "\" in:\n" << text;
        RemoveClip();
    }
}

TEST_F(ClipFiles, OtherRecordingKindsBecomeMp4sThatDecode)
{
    struct Case {
        std::string recording, options, streams;
        bool copied;
        int frames;
    };
    const Case cases[] = {
        // MJPEG plays in few places: encoded even without overlays; its PCM sound as AAC.
        {"OTHER.AVI", "--cameras front", "codec_name=h264\ncodec_name=aac\n", false, 75},
        {"OTHER.AVI", "--cameras front --overlay speed", "codec_name=h264\ncodec_name=aac\n", false, 75},
        // HEVC copied as hvc1 from its key frame at 1 s, with the key frame at 4 s its
        // last pictures refer to.
        {"HEVC_F.MP4", "--cameras front", "codec_name=hevc\ncodec_name=aac\n", true, 91},
        {"HEVC_F.MP4", "--cameras front --overlay time", "codec_name=h264\ncodec_name=aac\n", false, 75},
    };
    for (const Case& c : cases) {
        const std::string clip = out_ + ".mp4";
        const CommandResult run = RunSaying(Dashtrack("clip --from 1.5 --to 4 " + c.options + " --output " + Quote(clip) +
                                                      " " + Quote(*fixtures_ + "/" + c.recording)));
        ASSERT_EQ(run.status, 0) << c.recording << " " << c.options << "\n" << run.out;
        EXPECT_EQ(run.out.find("copied from the key frame") != std::string::npos, c.copied) << run.out;
        EXPECT_EQ(Probe(clip, "stream=codec_name"), c.streams) << c.recording << " " << c.options;
        EXPECT_EQ(Probe(clip, "stream=nb_frames").substr(0, 13), "nb_frames=" + std::to_string(c.frames) + "\n");
        EXPECT_EQ(DecodeErrors(clip), "") << c.recording;
        const int first = FrameNumber(Pictures(clip, {0}, 320, 240).at(0), {0, 0, 320, 240});
        EXPECT_EQ(first, c.copied ? 30 : 45) << c.recording << " " << c.options;
        if (c.streams.find("hevc") != std::string::npos) {
            EXPECT_EQ(Probe(clip, "stream=codec_tag_string").substr(0, 22), "codec_tag_string=hvc1\n");
        }
        RemoveClip();
    }
}

TEST_F(ClipFiles, RouteRunsFromTheCarsFirstPlaceToItsLast)
{
    const std::string clip = out_ + ".mp4";
    ASSERT_EQ(Clip("--from 5 --to 35 --cameras front --overlay route --no-audio", clip).status, 0);
    const std::vector<Picture> ends = Pictures(clip, {0, 899}, 640, 360);
    ASSERT_EQ(ends.size(), 2u);
    // The car: the red dot in the square on the right, a quarter of the height.
    auto car = [](const Picture& p, double& x, double& y) {
        int count = 0;
        x = y = 0;
        for (int py = 360 - 90 - 10; py < 360 - 10; ++py)
            for (int px = 640 - 90 - 10; px < 640 - 10; ++px)
                if (p.At(px, py)[0] > 180 && p.At(px, py)[1] < 90 && p.At(px, py)[2] < 90) {
                    x += px;
                    y += py;
                    ++count;
                }
        x /= std::max(count, 1);
        y /= std::max(count, 1);
        return count;
    };
    double x0, y0, x1, y1;
    ASSERT_GT(car(ends[0], x0, y0), 5);
    ASSERT_GT(car(ends[1], x1, y1), 5);
    // Its way across the square goes the way the track does: east is right, north is up.
    const std::vector<Slot> second = ParseSlots(Execute(Dashtrack("slots " + Quote(FrontPath(1)))).out);
    const double east = std::stod(second[150].longitude) - std::stod((*slots_)[50].longitude);
    const double north = std::stod(second[150].latitude) - std::stod((*slots_)[50].latitude);
    EXPECT_GT((x1 - x0) * east, 0) << x0 << "→" << x1;
    EXPECT_GT((y0 - y1) * north, 0) << y0 << "→" << y1;
    EXPECT_GT(std::hypot(x1 - x0, y1 - y0), 20);
}

TEST_F(ClipFiles, OneCameraWithoutOverlaysIsCopiedFromTheKeyFrameBefore)
{
    const std::string clip = out_ + ".mp4";
    // mkrec's key frames come every second: 15.5 s copies from 15 s.
    const CommandResult run = Clip("--from 15.5 --to 25 --cameras front", clip);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("copied from the key frame at 15.000 s"), std::string::npos) << run.out;
    EXPECT_EQ(Probe(clip, "stream=codec_name,nb_frames"), "codec_name=h264\nnb_frames=300\ncodec_name=aac\nnb_frames=469\n");
    const std::vector<Picture> ends = Pictures(clip, {0, 150, 299}, 640, 360);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(FrameNumber(ends[0], {0, 0, 640, 360}), 450);
    EXPECT_EQ(FrameNumber(ends[1], {0, 0, 640, 360}), 600);
    EXPECT_EQ(FrameNumber(ends[2], {0, 0, 640, 360}), 749);
    // Copied, not encoded again: the packets are the recording's own.
    auto hashes = [](const std::string& path, const std::string& span) {
        const std::string out = Execute("ffmpeg -nostdin -v error " + span + " -i " + Quote(path) +
                                        " -map 0:v -c copy -f framemd5 -").out;
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#')
                lines.push_back(line.substr(line.rfind(',') + 1));
        return lines;
    };
    const std::vector<std::string> copied = hashes(clip, ""), recorded = hashes(FrontPath(0), "-ss 15");
    ASSERT_GE(copied.size(), 150u);
    ASSERT_GE(recorded.size(), 150u);
    EXPECT_EQ(std::vector<std::string>(copied.begin(), copied.begin() + 150),
              std::vector<std::string>(recorded.begin(), recorded.begin() + 150));
}

TEST_F(ClipFiles, SoundIsThereOrNotAsChosen)
{
    const std::string clip = out_ + ".mp4";
    ASSERT_EQ(Clip("--from 18 --to 22 --cameras both", clip).status, 0);
    const std::string withSound = Probe(clip, "stream=codec_type,duration");
    EXPECT_NE(withSound.find("codec_type=audio\nduration=4.0"), std::string::npos) << withSound;
    // The tone is there on both sides of the cut: not silence.
    const std::string levels = RunSaying("ffmpeg -nostdin -i " + Quote(clip) + " -af volumedetect -f null -").out;
    std::smatch mean;
    ASSERT_TRUE(std::regex_search(levels, mean, std::regex("mean_volume: (-?[0-9.]+) dB"))) << levels;
    EXPECT_GT(std::stod(mean[1]), -40);
    RemoveClip();
    ASSERT_EQ(Clip("--from 18 --to 22 --cameras both --no-audio", clip).status, 0);
    EXPECT_EQ(Probe(clip, "stream=codec_type"), "codec_type=video\n");
    RemoveClip();
    ASSERT_EQ(Clip("--from 18 --to 22 --cameras front --no-audio", clip).status, 0);
    EXPECT_EQ(Probe(clip, "stream=codec_type"), "codec_type=video\n");
}

TEST_F(ClipFiles, TheMp4IsTaggedAndStreamsAndItsGpxFollowsTheTrack)
{
    const std::string clip = out_ + ".mp4";
    ASSERT_EQ(Clip("--from 2026-05-14T08:15:15Z --to 2026-05-14T08:15:25Z --overlay speed", clip).status, 0);
    const std::string bytes = ReadFile(clip);
    EXPECT_LT(bytes.find("moov"), bytes.find("mdat")) << "the index is not before the media";
    const Slot& first = (*slots_)[150];
    char location[48];
    std::snprintf(location, sizeof location, "%+08.4f%+09.4f/", std::stod(first.latitude), std::stod(first.longitude));
    const std::string tags = Probe(clip, "format_tags=creation_time,location");
    EXPECT_NE(tags.find("creation_time=2026-05-14T08:15:15.000000Z"), std::string::npos) << tags;
    EXPECT_NE(tags.find(std::string("location=") + location), std::string::npos) << tags;

    const std::string gpx = out_ + ".gpx";
    ASSERT_TRUE(fs::exists(gpx));
    EXPECT_EQ(Execute("xmllint --noout --schema " + Quote(SCHEMA_DIR "/export.xsd") + " " + Quote(gpx)).status, 0);
    const std::string text = ReadFile(gpx);
    const std::regex point(R"re(<trkpt lat="([-0-9.]+)" lon="([-0-9.]+)">\s*<time>([^<]+)</time>)re");
    std::vector<std::smatch> points;
    for (std::sregex_iterator it(text.begin(), text.end(), point), end; it != end; ++it)
        points.push_back(*it);
    // mkrec's receiver gives a fix a second: ten of them in the clip, from its first second.
    ASSERT_EQ(points.size(), 10u) << text;
    EXPECT_EQ(points.front()[3].str(), "2026-05-14T08:15:15Z");
    EXPECT_EQ(points.back()[3].str(), "2026-05-14T08:15:24Z");
    EXPECT_NEAR(std::stod(points.front()[1]), std::stod(first.latitude), 1e-6);
    EXPECT_NEAR(std::stod(points.front()[2]), std::stod(first.longitude), 1e-6);
}

TEST_F(ClipFiles, CancelledOrRefusedClipsLeaveNothingBehind)
{
    ClipRequest request;
    request.pieces = ClipPieces({{FrontPath(0), 20}, {FrontPath(1), 20}}, {0, 10}, {1, 10}, [](const std::string& front) {
        return std::vector<CameraFile>{{CameraPlace::Front, front}, {CameraPlace::Rear, front.substr(0, front.size() - 6) + "_R.MP4"}};
    });
    ASSERT_EQ(request.pieces.size(), 2u);
    request.output = out_ + ".mp4";
    for (const ClipCameras cameras : {ClipCameras::Both, ClipCameras::Front}) {
        request.cameras = cameras;
        request.overlays = cameras == ClipCameras::Both ? ClipOverlays{} : ClipOverlays{false, false, false, false, false};
        double reached = 0;
        const ClipResult result = MakeClip(request, [&reached](double fraction) {
            reached = fraction;
            return fraction < 0.3;
        });
        EXPECT_TRUE(result.cancelled);
        EXPECT_FALSE(result.written);
        EXPECT_GE(reached, 0.3);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }
    // A clip over one of its recordings, or over a file without asking.
    request.overlays = ClipOverlays{false, false, false, false, false};
    request.output = FrontPath(0);
    const std::string before = ReadFile(FrontPath(0));
    EXPECT_NE(MakeClip(request).error.find("is one of the recordings"), std::string::npos);
    WriteFile(out_ + ".mp4", "mine");
    request.output = out_ + ".mp4";
    EXPECT_NE(MakeClip(request).error.find("exists"), std::string::npos);
    EXPECT_EQ(ReadFile(out_ + ".mp4"), "mine");
    EXPECT_EQ(ReadFile(FrontPath(0)), before);
    request.replace = true;
    EXPECT_TRUE(MakeClip(request).written);
    EXPECT_NE(ReadFile(out_ + ".mp4"), "mine");
}

TEST_F(ClipFiles, RecordingsThatAreNotVideoGiveAnErrorAndNoFile)
{
    const std::string text = *work_ + "/notes.MP4";
    WriteFile(text, std::string(100000, 'x'));
    ClipRequest request;
    request.pieces = {{text, "", 0, 5, {}}};
    request.output = out_ + ".mp4";
    for (const ClipCameras cameras : {ClipCameras::Both, ClipCameras::Front, ClipCameras::Rear}) {
        request.cameras = cameras;
        request.overlays = ClipOverlays{false, false, false, false, false};
        const ClipResult result = MakeClip(request);
        EXPECT_FALSE(result.written);
        EXPECT_FALSE(result.error.empty());
    }
    fs::remove(text);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

}  // namespace
