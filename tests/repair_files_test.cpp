// Recordings cut off as a power loss cuts them, written by mkrec and cut at
// chosen bytes: what dashtrack says of them, and what a repair keeps.

#include "BurntFrames.h"
#include "FullDisk.h"
#include "SharedFixtures.h"
#include "repair/Repair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <random>
#include <sstream>
#include <tuple>

namespace fs = std::filesystem;

namespace {

constexpr int kSeconds = 4;
constexpr int kWidth = 320, kHeight = 240;

// The packets of `stream` wholly before `cut`.
std::size_t WholeBefore(const std::vector<Packet>& packets, int stream, std::size_t cut)
{
    return static_cast<std::size_t>(std::count_if(packets.begin(), packets.end(),
                                                  [&](const Packet& p) { return p.stream == stream && p.End() <= cut; }));
}

// The number of the last picture shown of those wholly before `cut`: with
// B-frames, not always the last one written.
int LastShownBefore(const std::vector<Packet>& packets, std::size_t cut)
{
    double last = 0;
    for (const Packet& p : packets) {
        if (p.stream == 0 && p.End() <= cut)
            last = std::max(last, p.time);
    }
    return static_cast<int>(std::lround(last * 30));
}

// For the first `count` pictures in the order written, the place of each in
// the order the index says to show them.
std::vector<std::size_t> ShowingPlaces(const std::vector<Packet>& packets, std::size_t count)
{
    std::vector<double> times;
    for (const Packet& p : packets) {
        if (p.stream == 0 && times.size() < count)
            times.push_back(p.time);
    }
    std::vector<std::size_t> order(times.size()), places(times.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return times[a] < times[b]; });
    for (std::size_t k = 0; k < order.size(); ++k)
        places[order[k]] = k;
    return places;
}

// The numbers mkrec burnt into the pictures numbered `frames`.
std::vector<int> FrameNumbers(const std::string& path, const std::vector<int>& frames)
{
    std::vector<int> numbers;
    for (const Picture& picture : Pictures(path, frames, kWidth, kHeight))
        numbers.push_back(FrameNumber(picture, {0, 0, kWidth, kHeight}));
    return numbers;
}

std::string Field(const std::string& out, const std::string& key)
{
    const std::size_t at = out.find(key + ": ");
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + key.size() + 2;
    return out.substr(from, out.find('\n', from) - from);
}

class RepairFiles : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new TempDir;
        fixtures_ = new std::string(SharedFixtureFolder("repair_files", MakeVideos, MKREC_PATH));
        ASSERT_FALSE(fixtures_->empty());
    }

    // The route and the pictures every case's recordings are made of.
    static bool MakeVideos(const std::string& folder)
    {
        const std::string common = " --seconds 4 --size 320x240 --frame-numbers";
        return Mkrec("route " + Quote(folder + "/route.csv") + " --seconds 12") == 0 &&
               Mkrec("video " + Quote(folder + "/h264.mov") + common) == 0 &&
               Mkrec("video " + Quote(folder + "/hevc.mov") + common + " --hevc") == 0 &&
               Mkrec("video " + Quote(folder + "/h264-b.mov") + common + " --bframes") == 0 &&
               Mkrec("video " + Quote(folder + "/pcm.mov") + common + " --pcm") == 0 &&
               Mkrec("video " + Quote(folder + "/h264-small.mov") + " --seconds 4 --size 160x96 --frame-numbers") == 0;
    }

    static void TearDownTestSuite()
    {
        delete dir_;
        delete fixtures_;
    }

    static int Mkrec(const std::string& args) { return Execute(std::string(MKREC_PATH) + " " + args).status; }
    static CommandResult Dashtrack(const std::string& args) { return Execute(std::string(DASHTRACK_PATH) + " " + args); }

    // A recording of the route's seconds 2..5 as the camera writes it.
    static std::string Write(const std::string& name, const std::string& args, const std::string& video = "h264.mov",
                             int from = 2, int seconds = kSeconds)
    {
        const std::string path = *dir_ / name;
        fs::create_directories(fs::path(path).parent_path());
        EXPECT_EQ(Mkrec("mov " + Quote(path) + " " + args + " --video " + Quote(*fixtures_ + "/" + video) + " --route " +
                        Quote(*fixtures_ + "/route.csv") + " --from " + std::to_string(from) + " --seconds " +
                        std::to_string(seconds) + " --start " + std::to_string(1778746500 + from)),
                  0)
            << args;
        return path;
    }

    static CommandResult Repair(const std::string& args) { return RunSaying(std::string(DASHTRACK_PATH) + " repair " + args); }

    // The first `size` bytes of `path`, as a file of their own.
    static std::string Cut(const std::string& path, std::size_t size, const std::string& name)
    {
        const std::string cut = *dir_ / name;
        WriteFile(cut, ReadFile(path).substr(0, size));
        return cut;
    }

    static std::string DamageLine(const std::string& path)
    {
        const std::string out = Dashtrack("info " + Quote(path)).out;
        const std::size_t at = out.find("damaged: ");
        return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
    }

    static TempDir* dir_;           // this case's: what it writes
    static std::string* fixtures_;  // the pictures and route, shared by every case: only read
};

TempDir* RepairFiles::dir_ = nullptr;
std::string* RepairFiles::fixtures_ = nullptr;

// Where a recording is cut decides what dashtrack info says of it; a whole
// recording, moov first or last, says nothing.
TEST_F(RepairFiles, InfoSaysWhatThePowerLossLeft)
{
    const std::string last = Write("last.mp4", "--layout gpmf --index-last");
    const std::string first = Write("first.mp4", "--layout gpmf");
    const std::string bytes = ReadFile(last);
    const std::size_t moov = bytes.rfind("moov") - 4;
    struct Case {
        std::string path;
        std::size_t size;
        const char* line;
    };
    const Case cases[] = {
        {last, bytes.size(), ""},
        {first, ReadFile(first).size(), ""},
        {last, 40, "damaged: no index"},          // just after mdat's header
        {last, bytes.size() / 2, "damaged: no index"},
        {last, moov, "damaged: no index"},        // mdat whole, nothing after it
        {last, moov + 100, "damaged: index cut short"},
        {last, bytes.size() - 1, "damaged: index cut short"},
        {first, ReadFile(first).size() / 2, "damaged: media past the file's end"},
    };
    for (const Case& c : cases) {
        const std::string cut = Cut(c.path, c.size, "cut.mp4");
        EXPECT_EQ(DamageLine(cut), c.line) << c.path << " cut at " << c.size;
    }
}

// The lines dashtrack info gives a healthy recording stay as they were.
TEST_F(RepairFiles, HealthyRecordingsSayNothingMore)
{
    const std::string path = Write("healthy.mp4", "--layout gpmf");
    const std::string out = Dashtrack("info " + Quote(path)).out;
    EXPECT_EQ(out.find("damaged"), std::string::npos);
    EXPECT_NE(out.find("\nsource: gpmf\n"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.find("\nsource: ")), "\nsource: gpmf\n");
}

// One kind of recording: how mkrec writes it and where its track's samples are.
struct Layout {
    const char* name;
    const char* args;
    int dataStream;  // the data track's stream for ffprobe, -1: freeGPS blocks in mdat
    const char* video = "h264.mov";
    bool pcm = false;  // ffmpeg's packets of PCM hold 1024 samples
    int descriptors = -1;  // the stream of a track of descriptors before each chunk; -1: none
    int soundStream = 1;
    int keySamples = 0;          // data samples that hold no second of track (the generic layout's key)
    int referenceSeconds = kSeconds;
    const char* ext = ".mp4";   // the recorders' own are read as .MOV only
    int timecode = -1;          // the stream of a time code track, one sample after the first chunk; -1: none
    int samplesASecond = 1;     // of the data track: a chunk a second of this many
};

const Layout kLayouts[] = {
    {"gpmf", "--layout gpmf", 2},
    {"freegps", "--layout freegps", -1},
    {"nmea-text", "--layout nmea-text", 2},
    {"hevc-gpmf", "--layout gpmf", 2, "hevc.mov"},  // B-frames: shown in another order than written
    {"h264-bframes-gpmf", "--layout gpmf", 2, "h264-b.mov"},
    {"pcm-gpmf", "--layout gpmf", 2, "pcm.mov", true},
    // A GPMF sample of two devices' payloads (the camera's and its drone's).
    {"gpmf-karma", "--layout gpmf-karma", 2},
    // A 16-byte descriptor before every chunk and data sample, in a track of its own.
    {"descriptors-gpmf", "--layout gpmf --descriptors", 2, "h264.mov", false, 3},
    // The recorders' own layouts: a chunk a second of track, read chunk by
    // chunk; NT96650A's are 64 KiB blocks, learnt from a longer reference.
    {"generic", "--layout generic", 2, "h264.mov", false, -1, 1, 1, kSeconds, ".MOV"},
    {"a7l", "--layout a7l", 2, "h264.mov", false, -1, 1, 1, kSeconds, ".MOV"},
    {"nt96650a", "--layout nt96650a", 1, "h264.mov", false, -1, 2, 0, 10, ".MOV"},
    // GoPro's five tracks: a time code's one sample after the first chunk
    // (the reference written as the camera writes, so that it shows where).
    {"timecode-gpmf", "--layout gpmf --descriptors --timecode --index-last", 2, "h264.mov", false, 3, 1, 0, kSeconds,
     ".mp4", 4},
    // Camera motion metadata: a chunk a second of a fix and twenty readings,
    // each packet at its own time (the fix lasting none).
    {"camm", "--layout camm", 2, "h264.mov", false, -1, 1, 0, kSeconds, ".mp4", -1, 21},
};

// The freeGPS blocks wholly before `cut`.
std::size_t BlocksBefore(const std::string& bytes, std::size_t cut)
{
    std::size_t count = 0;
    for (std::size_t at = bytes.find("freeGPS "); at != std::string::npos; at = bytes.find("freeGPS ", at + 1))
        count += at + 252 <= cut;
    return count;
}

class RepairLayouts : public RepairFiles, public testing::WithParamInterface<Layout> {};

// Cut anywhere, a recording repaired from a healthy one of the same camera
// decodes without an error and holds every picture written before the cut,
// the sound with them, and the track as the whole recording has it.
TEST_P(RepairLayouts, KeepsWhatWasWrittenBeforeTheCut)
{
    const Layout& layout = GetParam();
    const std::string folder = std::string(layout.name) + "/";
    const std::string ext = layout.ext;
    const std::string whole = Write(folder + "whole" + ext, std::string(layout.args) + " --index-last", layout.video);
    const std::string reference =
        Write(folder + "reference" + ext, layout.args, layout.video, std::min(6, 12 - layout.referenceSeconds), layout.referenceSeconds);
    const std::string bytes = ReadFile(whole);
    const std::vector<Packet> packets = Packets(whole);
    std::vector<Packet> video, sound;
    for (const Packet& p : packets) {
        if (p.stream == 0)
            video.push_back(p);
        else if (p.stream == layout.soundStream)
            sound.push_back(p);
    }
    ASSERT_GT(video.size(), 60u);
    const std::size_t moov = bytes.rfind("moov") - 4;
    const std::string wholeSlots = Dashtrack("slots " + Quote(whole)).out;
    ASSERT_EQ(Lines(wholeSlots, SIZE_MAX).size(), 1u + 10 * kSeconds) << "the whole recording's track is read";
    const std::size_t cuts[] = {
        video[40].pos + video[40].size / 2,  // inside a picture
        video[70].End(),                      // just after one
        sound[60].pos + 3,                    // inside a frame of sound
        moov,                                 // after the whole of mdat
        moov + 60,                            // inside the index
        video[5].pos + 1,
    };
    std::vector<std::size_t> cutsHere(std::begin(cuts), std::end(cuts));
    // With B-frames: right after a picture shown later than the ones written after it.
    for (std::size_t i = 60; i + 1 < video.size(); ++i) {
        if (video[i].time > video[i + 1].time) {
            cutsHere.push_back(video[i].End());
            break;
        }
    }
    for (std::size_t cut : cutsHere) {
        SCOPED_TRACE(std::string(layout.name) + " cut at " + std::to_string(cut));
        const std::string damaged = Cut(whole, cut, folder + "damaged" + ext);
        const std::string repaired = *dir_ / (folder + "repaired" + ext);
        fs::remove(repaired);
        const CommandResult run = Repair("--reference " + Quote(reference) + " --output " + Quote(repaired) + " " + Quote(damaged));
        const std::size_t samples = layout.dataStream < 0 ? BlocksBefore(bytes, cut) : WholeBefore(packets, layout.dataStream, cut);
        const std::size_t timecodes = layout.timecode < 0 ? 1 : WholeBefore(packets, layout.timecode, cut);
        // Cut before the first second's data sample: the repair is partial, and says so.
        const bool partial = samples == 0 || timecodes == 0;
        ASSERT_EQ(run.status, partial ? 3 : 0) << run.out;
        EXPECT_EQ(run.out.find("not found in the kept bytes") != std::string::npos, partial) << run.out;
        if (layout.timecode >= 0) {
            EXPECT_NE(Field(run.out, "tracks").find("time code (tmcd) " + std::to_string(timecodes)), std::string::npos) << run.out;
            EXPECT_EQ(Execute("ffprobe -v error -show_entries stream_tags=timecode -of csv=p=0 " + Quote(repaired)).out,
                      timecodes ? Execute("ffprobe -v error -show_entries stream_tags=timecode -of csv=p=0 " + Quote(whole)).out
                                : std::string());
        }
        EXPECT_EQ(DecodeErrors(repaired), "");
        const std::size_t pictures = WholeBefore(packets, 0, cut);
        EXPECT_EQ(Field(run.out, "pictures").substr(0, Field(run.out, "pictures").find(' ')), std::to_string(pictures)) << run.out;
        EXPECT_EQ(FrameNumbers(repaired, {0, int(pictures) - 1}), (std::vector<int>{0, LastShownBefore(packets, cut)}));
        // The index shows the pictures in the camera's order, B-frames included.
        EXPECT_EQ(ShowingPlaces(Packets(repaired), pictures), ShowingPlaces(packets, pictures));
        // The last AAC frame before a cut inside the next may be lost with it;
        // PCM is kept to the last whole sample.
        const std::size_t packetsBefore = WholeBefore(packets, layout.soundStream, cut);
        const std::size_t kept = std::stoul(Field(run.out, "sound"));
        if (layout.pcm) {
            std::size_t bytesBefore = 0;  // mono, 16 bits: two bytes a sample
            for (const Packet& p : sound)
                bytesBefore += p.End() <= cut ? p.size : 0;
            EXPECT_GE(kept, bytesBefore / 2);
            EXPECT_LE(kept, bytesBefore / 2 + 1024);
        } else {
            EXPECT_LE(kept, packetsBefore);
            EXPECT_GE(kept + 1, packetsBefore);
        }
        EXPECT_EQ(std::stoul(Field(run.out, layout.dataStream < 0 ? "freeGPS blocks" : "track samples")), samples);
        const std::size_t seconds = (samples - std::min<std::size_t>(samples, layout.keySamples)) / layout.samplesASecond;
        EXPECT_EQ(Lines(Dashtrack("slots " + Quote(repaired)).out, 1 + 10 * seconds), Lines(wholeSlots, 1 + 10 * seconds));
        if (layout.descriptors >= 0) {
            const std::size_t descriptors = WholeBefore(packets, layout.descriptors, cut);
            EXPECT_EQ(WholeBefore(Packets(repaired), layout.descriptors, SIZE_MAX), descriptors);
            EXPECT_NE(Field(run.out, "tracks").find("descriptors (dscr) " + std::to_string(descriptors)), std::string::npos)
                << run.out;
        }
    }
}

// Each stream's packets wholly before `cut`: when shown, and how large.
std::vector<std::tuple<int, double, std::size_t>> ShownBefore(const std::vector<Packet>& packets, std::size_t cut)
{
    std::vector<std::tuple<int, double, std::size_t>> shown;
    for (const Packet& p : packets)
        if (p.End() <= cut)
            shown.emplace_back(p.stream, p.time, p.size);
    std::stable_sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return std::get<0>(a) < std::get<0>(b); });
    return shown;
}

// A recording whose index was written first, its media cut short: every
// sample the index places wholly inside the file is kept, at its own time
// and size, in every track, B-frames included, with no other recording
// beside it to learn from.
TEST_F(RepairFiles, AnIndexWrittenFirstKeepsWhatItPlacesInTheFile)
{
    for (const char* layout : {"gpmf", "freegps"}) {
        const std::string folder = std::string("index-first-") + layout + "/";
        const std::string whole = Write(folder + "whole.mp4", std::string("--layout ") + layout, "h264-b.mov");
        const std::string bytes = ReadFile(whole);
        const std::vector<Packet> packets = Packets(whole);
        const std::string wholeSlots = Dashtrack("slots " + Quote(whole)).out;
        const std::size_t firstData = bytes.find(std::string(layout) == "gpmf" ? "DEVC" : "freeGPS ") - 4;
        const std::size_t cuts[] = {bytes.size() * 6 / 10, firstData + 600, bytes.size() - 3};
        for (std::size_t cut : cuts) {
            SCOPED_TRACE(std::string(layout) + " cut at " + std::to_string(cut));
            fs::remove_all(*dir_ / (folder + "cut"));
            const std::string damaged = Cut(whole, cut, folder + "cut/damaged.mp4");
            ASSERT_EQ(DamageLine(damaged), "damaged: media past the file's end");
            const std::string repaired = *dir_ / (folder + "cut/repaired.mp4");
            const CommandResult run = Repair("--output " + Quote(repaired) + " " + Quote(damaged));
            const std::size_t seconds = std::string(layout) == "gpmf" ? WholeBefore(packets, 2, cut) : BlocksBefore(bytes, cut);
            ASSERT_EQ(run.status, seconds == 0 ? 3 : 0) << run.out;
            EXPECT_EQ(Field(run.out, "reference"), "none, its own index");
            EXPECT_EQ(ShownBefore(Packets(repaired), SIZE_MAX), ShownBefore(packets, cut));
            EXPECT_EQ(DecodeErrors(repaired), "");
            const int pictures = static_cast<int>(WholeBefore(packets, 0, cut));
            EXPECT_EQ(FrameNumbers(repaired, {0, pictures - 1}), (std::vector<int>{0, LastShownBefore(packets, cut)}));
            EXPECT_EQ(std::stoul(Field(run.out, std::string(layout) == "gpmf" ? "track samples" : "freeGPS blocks")), seconds);
            EXPECT_EQ(Lines(Dashtrack("slots " + Quote(repaired)).out, 1 + 10 * seconds), Lines(wholeSlots, 1 + 10 * seconds));
        }
    }
}

// Where the media data's payload begins, and where its box's header does.
std::pair<std::size_t, std::size_t> MediaData(const std::string& bytes)
{
    const std::size_t type = bytes.find("mdat");
    return {type - 4, type + 4};
}

// A camera that writes its index ahead and brings it up to date now and
// then, cut off a while after the last time: the index lists five seconds,
// the media data (claiming the space set aside for it) holds nearly seven.
// Built from FFmpeg's own files: an 8 s recording with its index first, and
// its first 5 s copied with theirs, whose media data is the longer one's
// beginning byte for byte. Every whole picture and frame of sound in the
// kept bytes comes back, past the index's reach too, in the camera's order.
TEST_F(RepairFiles, MediaPastASurvivingIndexIsWalkedAsTheIndexShows)
{
    for (const char* bframes : {"0", "2"}) {
        SCOPED_TRACE(std::string("B-frames ") + bframes);
        const std::string folder = *dir_ / (std::string("ahead-") + bframes);
        fs::create_directories(folder);
        const std::string longer = folder + "/longer.mp4", shorter = folder + "/shorter.mp4";
        ASSERT_EQ(RunSaying("ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=320x240:rate=30 -f lavfi -i "
                            "sine=frequency=440:sample_rate=48000 -t 8 -c:v libx264 -preset veryfast -g 30 -bf " +
                            std::string(bframes) + " -c:a aac -b:a 96k -movflags +faststart " + Quote(longer)).status, 0);
        ASSERT_EQ(RunSaying("ffmpeg -nostdin -v error -y -i " + Quote(longer) + " -t 5 -c copy -movflags +faststart " +
                            Quote(shorter)).status, 0);
        const std::string all = ReadFile(longer), first = ReadFile(shorter);
        const auto [allHeader, allPayload] = MediaData(all);
        const auto [firstHeader, firstPayload] = MediaData(first);
        const std::string media = all.substr(allPayload), listed = first.substr(firstPayload);
        ASSERT_EQ(media.substr(0, listed.size()), listed) << "the shorter one's media data begins the longer one's";
        // The shorter one's index before the longer one's media data, cut at 85 %.
        const std::size_t kept = media.size() * 85 / 100;
        std::string damaged = first.substr(0, firstHeader);
        const std::uint32_t claimed = static_cast<std::uint32_t>(8 + media.size() + (5u << 20));
        for (int shift : {24, 16, 8, 0})
            damaged += static_cast<char>(claimed >> shift);
        damaged += "mdat" + media.substr(0, kept);
        const std::string path = folder + "/damaged.mp4", repaired = folder + "/repaired.mp4";
        WriteFile(path, damaged);
        ASSERT_EQ(DamageLine(path), "damaged: media past the file's end");
        const CommandResult run = Repair("--output " + Quote(repaired) + " " + Quote(path));
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(Field(run.out, "reference"), "none, its own index and the media past its reach walked as it shows");
        // The longer one's packets wholly inside the kept media data.
        const std::vector<Packet> packets = Packets(longer);
        const std::size_t cut = allPayload + kept;
        const std::size_t pictures = WholeBefore(packets, 0, cut), sound = WholeBefore(packets, 1, cut);
        ASSERT_GT(pictures, 5u * 30);
        EXPECT_EQ(std::stoul(Field(run.out, "pictures")), pictures) << run.out;
        EXPECT_EQ(std::stoul(Field(run.out, "sound")), sound) << run.out;
        EXPECT_EQ(ShowingPlaces(Packets(repaired), pictures), ShowingPlaces(packets, pictures));
        EXPECT_EQ(DecodeErrors(repaired), "");
    }
}

// Another encoder's pictures, made by FFmpeg with three B-frames.
struct Encoder {
    const char* name;
    const char* options;
};

std::ostream& operator<<(std::ostream& out, const Encoder& e)
{
    return out << e.name;
}

class OtherEncoders : public RepairFiles, public testing::WithParamInterface<Encoder> {};

// A recording of another encoder (FFmpeg's x264 or x265 with three B-frames,
// AAC in small chunks between the pictures), cut anywhere: every whole
// picture in its order, every whole frame of sound but the one the cut may
// split, and a clean decode, though AAC frames hold bytes that look like a
// picture's beginning.
TEST_P(OtherEncoders, BFramesAndSoundComeBackWhole)
{
    const std::string folder = *dir_ / GetParam().name;
    const std::string whole = folder + "/whole.mp4", reference = folder + "/reference.mp4";
    fs::create_directories(folder);
    for (const std::string& path : {whole, reference}) {
        const std::string make = "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=320x240:rate=30 -f lavfi -i "
                                 "sine=frequency=440:sample_rate=48000 -t 8 " +
                                 std::string(GetParam().options) + " -c:a aac -b:a 128k -ac 2 ";
        ASSERT_EQ(RunSaying(make + Quote(path)).status, 0);
    }
    const std::string bytes = ReadFile(whole);
    const std::vector<Packet> packets = Packets(whole);
    for (int percent : {30, 50, 70, 90}) {
        const std::size_t cut = bytes.size() * percent / 100;
        SCOPED_TRACE("cut at " + std::to_string(percent) + " %");
        const std::string damaged = Cut(whole, cut, std::string(GetParam().name) + "/damaged.mp4");
        const std::string repaired = folder + "/repaired.mp4";
        fs::remove(repaired);
        const CommandResult run = Repair("--reference " + Quote(reference) + " --output " + Quote(repaired) + " " + Quote(damaged));
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(DecodeErrors(repaired), "");
        const std::size_t pictures = WholeBefore(packets, 0, cut), sound = WholeBefore(packets, 1, cut);
        EXPECT_EQ(std::stoul(Field(run.out, "pictures")), pictures) << run.out;
        EXPECT_EQ(ShowingPlaces(Packets(repaired), pictures), ShowingPlaces(packets, pictures));
        const std::size_t kept = std::stoul(Field(run.out, "sound"));
        EXPECT_LE(kept, sound);
        EXPECT_GE(kept + 1, sound);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FFmpeg, OtherEncoders,
    testing::Values(Encoder{"x264", "-c:v libx264 -preset veryfast -bf 3 -g 60"},
                    Encoder{"x265", "-c:v libx265 -preset veryfast -x265-params bframes=3:keyint=60:log-level=error"}),
    [](const testing::TestParamInfo<Encoder>& info) { return std::string(info.param.name); });

void SetModified(const std::string& path, int secondsAgo)
{
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// With none beside it, a recording of the same camera elsewhere on the card
// serves: in a folder beside the damaged one's (a camera starts a new one
// every so many files), another camera's there, nearer in time, does not.
TEST_F(RepairFiles, TakesARecordingOfTheSameCameraFromElsewhereOnTheCard)
{
    const std::string whole = Write("card/DCIM/whole.mp4", "--layout gpmf --index-last");
    const std::string damaged = Cut(whole, ReadFile(whole).size() / 2, "card/DCIM/101GOPRO/GH010003.mp4");
    fs::remove(whole);
    const std::string other = Write("card/DCIM/100GOPRO/GH010002.mp4", "--layout gpmf", "hevc.mov", 6);
    const std::string same = Write("card/DCIM/100GOPRO/GH010001.mp4", "--layout gpmf", "h264.mov", 6);
    SetModified(same, 120);
    SetModified(other, 60);
    SetModified(damaged, 30);
    const CommandResult run = Repair(Quote(damaged));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(Field(run.out, "reference"), same);
    EXPECT_EQ(DecodeErrors(Field(run.out, "repaired")), "");
    // A folder of its own, nothing beside it: none is found, and it says where it looked.
    const std::string apart = Cut(damaged, ReadFile(damaged).size(), "apart/alone/GH010003.mp4");
    const CommandResult alone = Repair(Quote(apart));
    EXPECT_EQ(alone.status, 1);
    EXPECT_NE(alone.out.find("or elsewhere on its card"), std::string::npos) << alone.out;
}

// A rear camera's damaged recording is rebuilt from a rear camera's
// recording: the front's pictures, of another size, follow the same layout
// and would pass, nearer in time as they are.
TEST_F(RepairFiles, ARearCameraIsRebuiltFromARearCamerasRecording)
{
    const std::string whole = Write("pair/whole.mp4", "--layout gpmf --index-last", "h264-small.mov");
    const std::string damaged = Cut(whole, ReadFile(whole).size() / 2, "pair/drive2_R.mp4");
    fs::remove(whole);
    const std::string front = Write("pair/drive2_F.mp4", "--layout gpmf", "h264.mov", 6);
    const std::string earlierRear = Write("pair/drive1_R.mp4", "--layout gpmf", "h264-small.mov", 6);
    SetModified(front, 30);
    SetModified(earlierRear, 90);
    SetModified(damaged, 30);
    const CommandResult run = Repair(Quote(damaged));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(Field(run.out, "reference"), earlierRear);
    const std::string repaired = Field(run.out, "repaired");
    EXPECT_EQ(DecodeErrors(repaired), "");
    EXPECT_EQ(Execute("ffprobe -v error -select_streams v -show_entries stream=width,height -of csv=p=0 " +
                      Quote(repaired)).out,
              "160,96\n");
}

// Without a reference named, the nearest healthy recording beside the
// damaged one that is of the same camera is taken: another camera's, even
// nearer, is not. The damaged one is left as it was, the repaired one is
// beside it and never written over, and nothing else is left behind.
TEST_F(RepairFiles, TakesTheNearestRecordingOfTheSameCamera)
{
    const std::string whole = Write("auto/whole.mp4", "--layout gpmf --index-last");
    const std::string damaged = Cut(whole, ReadFile(whole).size() / 2, "auto/A_0003.mp4");
    fs::remove(whole);
    const std::string same = Write("auto/A_0001.mp4", "--layout gpmf", "h264.mov", 6);
    const std::string other = Write("auto/A_0002.mp4", "--layout gpmf", "hevc.mov", 6);
    const std::string alsoDamaged = Cut(same, ReadFile(same).size() / 3, "auto/A_0004.mp4");
    SetModified(same, 120);
    SetModified(other, 60);
    SetModified(alsoDamaged, 1);
    SetModified(damaged, 30);
    const std::string before = ReadFile(damaged);
    const CommandResult run = Repair(Quote(damaged));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(Field(run.out, "reference"), same);
    EXPECT_EQ(Field(run.out, "repaired"), *dir_ / "auto/A_0003.repaired.mp4");
    EXPECT_EQ(ReadFile(damaged), before);
    EXPECT_EQ(Names(*dir_ / "auto"), (std::vector<std::string>{"A_0001.mp4", "A_0002.mp4", "A_0003.mp4", "A_0003.repaired.mp4",
                                                                "A_0004.mp4"}));
    // It carries the recording's time, so that it sorts and joins its drive as the recording would.
    EXPECT_EQ(fs::last_write_time(*dir_ / "auto/A_0003.repaired.mp4"), fs::last_write_time(damaged));
    const std::string repaired = ReadFile(*dir_ / "auto/A_0003.repaired.mp4");
    const CommandResult again = Repair(Quote(damaged));
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.out.find("exists already"), std::string::npos) << again.out;
    EXPECT_EQ(ReadFile(*dir_ / "auto/A_0003.repaired.mp4"), repaired);
}

// What cannot be repaired is said in words, and nothing is written.
TEST_F(RepairFiles, SaysWhyNothingCanBeKept)
{
    const std::string whole = Write("alone/whole.mp4", "--layout gpmf --index-last");
    const std::string healthy = Write("alone/healthy.mp4", "--layout gpmf", "h264.mov", 6);
    const std::string hevc = Write("hevc/healthy.mp4", "--layout gpmf", "hevc.mov", 6);
    const std::string damaged = Cut(whole, ReadFile(whole).size() / 2, "alone/damaged.mp4");
    const std::string empty = Cut(whole, 32, "alone/empty.mp4");  // just after mdat's header
    fs::remove(whole);
    struct Case {
        std::string args;
        const char* said;
    };
    const Case cases[] = {
        {Quote(damaged), "no healthy recording of the same camera"},
        {"--reference " + Quote(hevc) + " " + Quote(damaged), "not a recording of the same camera"},
        {"--reference " + Quote(healthy) + " " + Quote(empty), "holds no media data"},
        {"--reference " + Quote(healthy) + " " + Quote(healthy), "is not damaged"},
        {"--reference " + Quote(damaged) + " " + Quote(damaged), "is damaged itself"},
        {"--reference " + Quote(healthy) + " --output " + Quote(healthy) + " " + Quote(damaged), "never written over"},
    };
    fs::remove(healthy + ".keep");
    fs::rename(healthy, healthy + ".keep");  // out of the folder's choice for the first case
    for (const Case& c : cases) {
        if (c.args.find(Quote(healthy)) != std::string::npos && !fs::exists(healthy))
            fs::rename(healthy + ".keep", healthy);
        const CommandResult run = Repair(c.args);
        EXPECT_EQ(run.status, 1) << c.args;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << c.args << ": " << run.out;
    }
    EXPECT_EQ(Names(*dir_ / "alone"), (std::vector<std::string>{"damaged.mp4", "empty.mp4", "healthy.mp4"}));
}

// A repair cancelled from its progress leaves nothing behind; one let run
// is told its progress up to the whole.
TEST_F(RepairFiles, CancelledRepairLeavesNothingBehind)
{
    const std::string whole = Write("cancel/whole.mp4", "--layout gpmf --index-last");
    const std::string reference = Write("cancel/reference.mp4", "--layout gpmf", "h264.mov", 6);
    RepairRequest request;
    request.damaged = Cut(whole, ReadFile(whole).size() * 3 / 4, "cancel/damaged.mp4");
    request.reference = reference;
    fs::remove(whole);
    double told = 0;
    request.progress = [&](double share) {
        told = share;
        return false;
    };
    RepairReport report;
    EXPECT_EQ(RepairRecording(request, report), "cancelled");
    EXPECT_TRUE(report.cancelled);
    EXPECT_GT(told, 0);
    EXPECT_EQ(Names(*dir_ / "cancel"), (std::vector<std::string>{"damaged.mp4", "reference.mp4"}));
    request.progress = [&](double share) {
        EXPECT_GE(share, told);
        told = share;
        return true;
    };
    told = 0;
    report = {};
    EXPECT_EQ(RepairRecording(request, report), "");
    EXPECT_FALSE(report.cancelled);
    EXPECT_EQ(told, 1.0);
    const std::string repaired = *dir_ / "cancel/damaged.repaired.mp4";
    EXPECT_TRUE(fs::exists(repaired));
    // Repaired again: refused over the first, unless the user said to replace it.
    const std::string first = ReadFile(repaired);
    WriteFile(repaired, "the user's own");
    EXPECT_NE(RepairRecording(request, report).find("exists already"), std::string::npos);
    EXPECT_EQ(ReadFile(repaired), "the user's own");
    request.replace = true;
    told = 0;
    EXPECT_EQ(RepairRecording(request, report), "");
    EXPECT_EQ(ReadFile(repaired), first);
    EXPECT_EQ(Names(*dir_ / "cancel"), (std::vector<std::string>{"damaged.mp4", "damaged.repaired.mp4", "reference.mp4"}));
}

// A disk that fills up while the media data is copied (by the copy that
// runs behind the walk): the repair stops there, says so and leaves no file.
TEST_F(RepairFiles, AFullDiskEndsTheRepairWithNothingLeft)
{
    const std::string whole = Write("full/whole.mp4", "--layout gpmf --index-last");
    const std::string reference = Write("full/reference.mp4", "--layout gpmf", "h264.mov", 6);
    RepairRequest request;
    request.damaged = Cut(whole, ReadFile(whole).size() * 3 / 4, "full/damaged.mp4");
    request.reference = reference;
    ASSERT_GT(fs::file_size(request.damaged), 256u << 10);
    const std::string disk = *dir_ / "full/disk";
    FullDisk full(disk, "128k");
    if (!full.Mounted())
        GTEST_SKIP() << "no file system could be mounted (not root): the full disk is left out";
    request.output = disk;
    double told = 0;
    request.progress = [&](double share) {
        told = share;
        return true;
    };
    RepairReport report;
    const std::string error = RepairRecording(request, report);
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_EQ(Names(disk), std::vector<std::string>{});
    // It stopped when the copy failed, not at the end of the walk.
    EXPECT_LT(told, 1.0);
}

// Bytes made to mislead (random data, sizes claiming more than the file
// holds, a NAL unit claiming gigabytes) end the repair with what came
// before them, or with a word on why nothing could be kept.
TEST_F(RepairFiles, HostileMediaDataEndsWithWhatCouldBeKept)
{
    const std::string whole = Write("hostile/whole.mp4", "--layout gpmf --index-last");
    const std::string reference = Write("hostile/reference.mp4", "--layout gpmf", "h264.mov", 6);
    const std::string bytes = ReadFile(whole);
    const std::vector<Packet> packets = Packets(whole);
    std::mt19937 random(22);
    auto noise = [&](std::size_t size) {
        std::string b(size, '\0');
        for (char& c : b)
            c = static_cast<char>(random());
        return b;
    };
    const std::string ftyp = bytes.substr(0, 24);
    const std::string hugeMdat = std::string("\0\0\0\1mdat\0\0\x10\0\0\0\0\0", 16);  // 2^44 bytes claimed
    const std::size_t goodPart = packets[30].End();
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t pictures;  // at least
    };
    const Case cases[] = {
        {"random", ftyp + hugeMdat + noise(3u << 20), 0},
        {"good then random", bytes.substr(0, goodPart) + noise(2u << 20), WholeBefore(packets, 0, goodPart)},
        {"huge NAL unit", ftyp + hugeMdat + std::string("\x7f\xff\xff\xf0\x65\x88", 6) + noise(1u << 20), 0},
        {"zeros", ftyp + hugeMdat + std::string(2u << 20, '\0'), 0},
    };
    for (const Case& c : cases) {
        const std::string damaged = *dir_ / "hostile/damaged.mp4";
        WriteFile(damaged, c.bytes);
        const std::string repaired = *dir_ / "hostile/repaired.mp4";
        fs::remove(repaired);
        const CommandResult run = Repair("--reference " + Quote(reference) + " --output " + Quote(repaired) + " " + Quote(damaged));
        if (c.pictures == 0) {
            EXPECT_TRUE(run.status == 1 ? run.out.find("dashtrack: ") != std::string::npos : fs::exists(repaired))
                << c.name << ": " << run.out;
            continue;
        }
        // Partial (3) where the good part held no data sample or sound.
        ASSERT_TRUE(run.status == 0 || (run.status == 3 && run.out.find("not found in the kept bytes") != std::string::npos))
            << c.name << ": " << run.out;
        EXPECT_GE(std::stoul(Field(run.out, "pictures")), c.pictures) << c.name;
        EXPECT_EQ(FrameNumbers(repaired, {0, int(c.pictures) - 1}), (std::vector<int>{0, int(c.pictures) - 1})) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RepairLayouts, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
