// A Tesla's recordings, written by mkrec and read back through dashtrack: the
// car's messages in the front camera's video give each slot its speed,
// position and controls; damaged messages and files give partial tracks.

#include "DashtrackRun.h"
#include "TestFiles.h"
#include "tools/mkrec_route.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <gtest/gtest.h>

namespace {

constexpr int kFrom = 2;  // the route's first fix is at its second 3
constexpr int kSeconds = 8;
constexpr const char* kStamp = "2026-05-14_08-15-00-";  // mkrec's default start

// A slot's line of `dashtrack slots`, with the car's columns after the ten of every track.
struct CarSlot {
    Slot slot;
    std::vector<std::string> controls;  // gear, steering, accelerator, brake, blinker, assist; empty fields when unknown
};

std::vector<CarSlot> ParseCarSlots(const std::string& csv)
{
    std::vector<CarSlot> out;
    const std::vector<Slot> slots = ParseSlots(csv);
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    for (std::size_t n = 0; n < slots.size() && std::getline(in, line); ++n) {
        std::vector<std::string> f;
        std::istringstream fields(line + ",");
        for (std::string v; std::getline(fields, v, ',');)
            f.push_back(v);
        f.resize(16);
        out.push_back({slots[n], std::vector<std::string>(f.begin() + 10, f.end())});
    }
    return out;
}

class TeslaFiles : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new TempDir;
        ASSERT_EQ(Mkrec("route " + Quote(*dir_ / "route.csv") + " --seconds 12"), 0);
        ASSERT_TRUE(LoadRoute(*dir_ / "route.csv", route_));
    }
    static void TearDownTestSuite() { delete dir_; }

    static int Mkrec(const std::string& args) { return Execute(std::string(MKREC_PATH) + " " + args).status; }
    static CommandResult Dashtrack(const std::string& args) { return Execute(std::string(DASHTRACK_PATH) + " " + args); }

    // The recording's folder, written with `args`.
    static std::string WriteTesla(const std::string& name, const std::string& args)
    {
        const std::string folder = *dir_ / name;
        EXPECT_EQ(Mkrec("tesla " + Quote(folder) + " --size 64x48 --route " + Quote(*dir_ / "route.csv") + " --from " +
                        std::to_string(kFrom) + " --seconds " + std::to_string(kSeconds) + " " + args),
                  0)
            << args;
        return folder;
    }

    static std::string Camera(const std::string& folder, const std::string& camera, const char* clips = "RecentClips")
    {
        return folder + "/TeslaCam/" + clips + "/" + kStamp + camera + ".mp4";
    }

    static std::vector<CarSlot> Slots(const std::string& path)
    {
        CommandResult run = Dashtrack("slots " + Quote(path));
        EXPECT_EQ(run.status, 0) << path;
        return ParseCarSlots(run.out);
    }

    static std::string Info(const std::string& path, const std::string& key)
    {
        return InfoValue(Dashtrack("info " + Quote(path)).out, key);
    }

    static const RoutePoint& Point(int second) { return route_[std::size_t(second + kFrom)]; }

    // Slot n shows second n/10's message, as mkrec makes it from the route.
    static void ExpectSecond(const CarSlot& car, int s, const std::string& what)
    {
        const RoutePoint& p = Point(s);
        const RoutePoint& next = s + 1 < kSeconds ? Point(s + 1) : p;
        const double kmh = p.knots * 1.852, gained = (next.knots - p.knots) * 1.852;
        const double steering = std::remainder(next.course - p.course, 360.0) * 10;
        EXPECT_NEAR(car.slot.speed, kmh, 1.0) << what;
        EXPECT_NEAR(car.slot.x, p.gx, 1e-4) << what;
        EXPECT_NEAR(car.slot.y, p.gy, 1e-4) << what;
        EXPECT_NEAR(car.slot.z, p.gz, 1e-4) << what;
        if (p.fix) {
            ASSERT_FALSE(car.slot.latitude.empty()) << what;
            EXPECT_NEAR(std::stod(car.slot.latitude), p.latitude, 1e-5) << what;
            EXPECT_NEAR(std::stod(car.slot.longitude), p.longitude, 1e-5) << what;
            EXPECT_NEAR(car.slot.course, p.course, 0.01) << what;
        } else {
            EXPECT_TRUE(car.slot.latitude.empty()) << what;
        }
        ASSERT_EQ(car.controls.size(), 6u) << what;
        EXPECT_EQ(car.controls[0], kmh > 0 ? "D" : "P") << what;
        EXPECT_NEAR(std::stod(car.controls[1]), steering, 0.06) << what;
        EXPECT_NEAR(std::stod(car.controls[2]), std::clamp(gained * 10, 0.0, 100.0), 0.06) << what;
        EXPECT_EQ(car.controls[3], gained < 0 ? "1" : "0") << what;
        EXPECT_EQ(car.controls[4], steering < -45 ? "left" : steering > 45 ? "right" : "none") << what;
        EXPECT_EQ(car.controls[5], kmh > 40 ? "autosteer" : "none") << what;
    }

    static TempDir* dir_;
    static Route route_;
};

TempDir* TeslaFiles::dir_ = nullptr;
Route TeslaFiles::route_;

}  // namespace

TEST_F(TeslaFiles, FrontCameraMessagesFillEverySlot)
{
    const std::string front = Camera(WriteTesla("recent", ""), "front");
    EXPECT_EQ(Info(front, "source"), "tesla-sei");
    EXPECT_EQ(Info(front, "loadResult"), "0");
    const auto slots = Slots(front);
    ASSERT_EQ(slots.size(), std::size_t(kSeconds * 10));
    for (std::size_t n = 0; n < slots.size(); ++n)
        ExpectSecond(slots[n], int(n / 10), "slot " + std::to_string(n));
    // The route's fix comes at its second 3: both with and without a position.
    EXPECT_TRUE(slots.front().slot.latitude.empty());
    EXPECT_FALSE(slots.back().slot.latitude.empty());
}

// Only the front camera carries the messages; a car that wrote none leaves
// its recordings without a track, and the slots' lines without its columns.
TEST_F(TeslaFiles, CamerasWithoutMessagesHaveNoTrack)
{
    const std::string withMessages = WriteTesla("cameras", "");
    const std::string without = WriteTesla("no-sei", "--no-sei");
    for (const std::string& path : {Camera(withMessages, "back"), Camera(withMessages, "left_pillar"),
                                    Camera(without, "front")}) {
        EXPECT_EQ(Info(path, "source"), "none") << path;
        const std::string out = Dashtrack("slots " + Quote(path)).out;
        EXPECT_EQ(out.substr(0, out.find('\n')), "slot,x,y,z,aux,status,latitude,longitude,speed,course") << path;
    }
}

TEST_F(TeslaFiles, RecordingsPlayInFfmpeg)
{
    const std::string folder = WriteTesla("play", "");
    for (const char* camera : {"front", "back", "left_repeater", "right_repeater", "left_pillar", "right_pillar"}) {
        const std::string path = Camera(folder, camera);
        ASSERT_TRUE(std::filesystem::exists(path)) << camera;
        EXPECT_EQ(DecodeErrors(path), "") << camera;
    }
}

// The front's second half damaged (from second 4): the first half reads as
// written; after the damage a message held for at most two seconds, then
// nothing, or only what the damaged messages still say right.
TEST_F(TeslaFiles, DamagedMessagesGivePartialTracks)
{
    struct Case {
        const char* damage;
        bool decodes;  // the damaged messages still decode, their misplaced fields passed over
    };
    const Case cases[] = {{"cut-sei", false}, {"huge-length", false}, {"wrong-types", true},
                          {"garbage-nal", false}, {"past-end", false}};
    for (const Case& c : cases) {
        const std::string front = Camera(WriteTesla(std::string("damaged-") + c.damage, std::string("--damage ") + c.damage), "front");
        EXPECT_EQ(Info(front, "source"), "tesla-sei") << c.damage;
        const auto slots = Slots(front);
        ASSERT_GE(slots.size(), 40u) << c.damage;
        for (std::size_t n = 0; n < 40; ++n)
            ExpectSecond(slots[n], int(n / 10), std::string(c.damage) + " slot " + std::to_string(n));
        for (std::size_t n = 61; n < slots.size(); ++n) {
            const std::string what = std::string(c.damage) + " slot " + std::to_string(n);
            EXPECT_TRUE(slots[n].slot.latitude.empty()) << what;
            EXPECT_EQ(slots[n].slot.speed, 0) << what;
            EXPECT_EQ(slots[n].controls[0].empty(), !c.decodes) << what;
        }
    }
}

// A front camera recording made without mkrec: each second's message
// encoded by protobuf from the car maker's published dashcam.proto, put into
// x264's frames and muxed by FFmpeg (tests/data/tesla/tesla_fixture.py). The
// expected lines are worked out by hand from the values sent: 12.5 m/s is
// 45 km/h; 1.5, -0.5 and 9.80665 m/s² are 0.152957425, -0.0509858094 and 1 g;
// fields left at 0 are not sent at all (proto3).
TEST_F(TeslaFiles, MessagesEncodedFromTheCarMakersSchema)
{
    const std::string messages = *dir_ / "schema-messages.json", front = *dir_ / "schema-front.mp4";
    WriteFile(messages, R"({"fps": 36, "seconds": [
        {"version": 1, "gear_state": "GEAR_DRIVE", "vehicle_speed_mps": 12.5, "accelerator_pedal_position": 33.5,
         "steering_wheel_angle": -12.5, "blinker_on_left": true, "autopilot_state": "AUTOSTEER",
         "latitude_deg": 37.3948, "longitude_deg": -122.1503, "heading_deg": 90.0,
         "linear_acceleration_mps2_x": 1.5, "linear_acceleration_mps2_y": -0.5, "linear_acceleration_mps2_z": 9.80665},
        {"version": 1, "brake_applied": true, "blinker_on_right": true, "autopilot_state": "TACC",
         "latitude_deg": 48.1371, "longitude_deg": 11.5754, "heading_deg": 180.25, "linear_acceleration_mps2_z": -2.0},
        {"version": 1, "gear_state": "GEAR_REVERSE", "vehicle_speed_mps": 2.0, "steering_wheel_angle": 400.0,
         "blinker_on_left": true, "blinker_on_right": true, "autopilot_state": "SELF_DRIVING"}]})");
    // Debian's Python, which python3-protobuf is for, whatever python3 comes first on PATH.
    ASSERT_EQ(RunSaying("/usr/bin/python3 " + Quote(std::string(TESLA_DATA_DIR) + "/tesla_fixture.py") + " " +
                        Quote(messages) + " " + Quote(front)).status, 0);
    EXPECT_EQ(Info(front, "source"), "tesla-sei");
    const std::vector<std::string> lines = Lines(Dashtrack("slots " + Quote(front)).out, 31);
    ASSERT_EQ(lines.size(), 31u);
    const std::pair<int, const char*> expected[] = {
        {0, "0,0.152957425,-0.0509858094,1,0,0,37.394800,-122.150300,45,90,D,-12.5,33.5,0,left,autosteer"},
        {9, "9,0.152957425,-0.0509858094,1,0,0,37.394800,-122.150300,45,90,D,-12.5,33.5,0,left,autosteer"},
        {10, "10,0,0,-0.203943238,0,0,48.137100,11.575400,0,180.25,P,0.0,0.0,1,right,tacc"},
        {19, "19,0,0,-0.203943238,0,0,48.137100,11.575400,0,180.25,P,0.0,0.0,1,right,tacc"},
        {20, "20,0,0,0,0,0,,,7,0,R,400.0,0.0,0,both,self-driving"},
        {29, "29,0,0,0,0,0,,,7,0,R,400.0,0.0,0,both,self-driving"},
    };
    for (const auto& [slot, line] : expected)
        EXPECT_EQ(lines[std::size_t(slot) + 1], line) << "slot " << slot;
}

// When the first frame touched by damage at byte `at` is shown; none when
// the damage lies before the frames (in the index): then nothing is owed.
std::optional<double> FirstFrameDamagedAt(const std::vector<Packet>& frames, std::size_t at)
{
    if (frames.empty() || at < frames.front().pos)
        return std::nullopt;
    for (const Packet& p : frames)
        if (p.End() > at)
            return p.time;
    return 1e9;
}

// Copies cut short or with bytes turned to all ones: never a crash, every
// position shown is the route's at that second, and every second with a
// fix whose frames lie before the damage still shows its position.
TEST_F(TeslaFiles, DamagedCopiesShowOnlyTheRoutesPositions)
{
    const std::string front = Camera(WriteTesla("copies", ""), "front");
    const std::string bytes = ReadFile(front);
    const std::vector<Packet> frames = Packets(front);
    ASSERT_GT(frames.size(), std::size_t(kSeconds * 20));
    std::vector<std::string> copies;
    std::vector<std::size_t> damagedAt;
    for (double cut : {0.01, 0.3, 0.6, 0.999}) {
        copies.push_back(bytes.substr(0, std::size_t(bytes.size() * cut)));
        damagedAt.push_back(copies.back().size());
    }
    for (std::size_t at = 0; at + 8 < bytes.size(); at += bytes.size() / 23) {
        std::string flipped = bytes;
        for (int i = 0; i < 4; ++i)
            flipped[at + i] = '\xff';
        copies.push_back(flipped);
        damagedAt.push_back(at);
    }
    std::vector<std::string> commands;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const std::string copy = *dir_ / ("copy-" + std::to_string(i) + ".mp4");
        WriteFile(copy, copies[i]);
        commands.push_back(std::string(DASHTRACK_PATH) + " slots " + Quote(copy));
    }
    const std::vector<CommandResult> runs = ExecuteAll(commands);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        ASSERT_EQ(runs[i].status, 0) << "copy " << i;
        const auto slots = ParseCarSlots(runs[i].out);
        // A slot takes the frame nearest it, within 0.1 s.
        if (const auto damaged = FirstFrameDamagedAt(frames, damagedAt[i])) {
            for (int n = 0; n < kSeconds * 10 && n / 10.0 + 0.1 < *damaged; ++n) {
                const bool shown = std::size_t(n) < slots.size() && !slots[std::size_t(n)].slot.latitude.empty();
                EXPECT_TRUE(shown || !Point(n / 10).fix) << "copy " << i << " damaged at " << damagedAt[i] << " slot " << n;
            }
        }
        for (std::size_t n = 0; n < slots.size() && n < std::size_t(kSeconds * 10); ++n) {
            if (slots[n].slot.latitude.empty())
                continue;
            // Held for at most two seconds after the last message read.
            bool seen = false;
            for (int s = std::max(0, int(n / 10) - 2); s <= int(n / 10) && !seen; ++s)
                seen = std::fabs(std::stod(slots[n].slot.latitude) - Point(s).latitude) < 1e-5;
            EXPECT_TRUE(seen) << "copy " << i << " slot " << n;
        }
    }
}

// A saved or sentry event's folder: event.json's moment, reason, place and
// town on every camera's recording, and in the events listed for the folder.
TEST_F(TeslaFiles, SavedAndSentryEventsAtTheirMoment)
{
    struct Case {
        const char* kind;
        const char* clips;
        const char* reason;
    };
    const Case cases[] = {{"saved", "SavedClips", "user_interaction_honk"},
                          {"sentry", "SentryClips", "sentry_aware_object_detection"}};
    for (const Case& c : cases) {
        const std::string folder = WriteTesla(c.kind, std::string("--kind ") + c.kind);
        const std::string clips = std::string(c.clips) + "/2026-05-14_08-15-00";
        for (const char* camera : {"front", "back"}) {
            const std::string path = Camera(folder, camera, clips.c_str());
            EXPECT_EQ(Info(path, "event"), "2026-05-14T08:15:04") << c.kind << " " << camera;
            EXPECT_EQ(Info(path, "eventReason"), c.reason) << c.kind << " " << camera;
            EXPECT_EQ(Info(path, "eventCity"), "München") << c.kind << " " << camera;
            EXPECT_EQ(Info(path, "eventAt"), "4.0") << c.kind << " " << camera;
            const std::string position = Info(path, "eventPosition");
            ASSERT_NE(position.find(','), std::string::npos) << c.kind << " " << camera;
            EXPECT_NEAR(std::stod(position), Point(4).latitude, 1e-4) << c.kind;
            EXPECT_NEAR(std::stod(position.substr(position.find(',') + 1)), Point(4).longitude, 1e-4) << c.kind;
        }
        const std::string listed = Execute("XDG_CACHE_HOME=" + Quote(*dir_ / "cache") + " " + DASHTRACK_PATH + " events " +
                                           Quote(folder + "/TeslaCam/" + clips))
                                       .out;
        const std::string front = Camera(folder, "front", clips.c_str());
        EXPECT_NE(listed.find(front + ",4.0,camera-event,,"), std::string::npos) << listed;
        EXPECT_NE(listed.find(std::string("\"") + c.reason + ", München\""), std::string::npos) << listed;
    }
}

// A recording of the recent clips has no event; a damaged event.json none
// either, or none in a recording its moment lies outside of.
TEST_F(TeslaFiles, NoEventWhereTheFolderSaysNoneForTheRecording)
{
    const std::string recent = Camera(WriteTesla("recent-no-event", ""), "front");
    EXPECT_EQ(Info(recent, "event"), "");
    const std::string folder = WriteTesla("saved-damaged", "--kind saved");
    const std::string clips = folder + "/TeslaCam/SavedClips/2026-05-14_08-15-00";
    const std::string front = clips + "/" + kStamp + "front.mp4";
    struct Case {
        const char* what;
        std::string json;
        const char* event;  // the event line; "" for none
    };
    const Case cases[] = {
        {"not JSON", "\x89PNG\r\n", ""},
        {"huge", "{\"reason\":\"" + std::string(1 << 20, 'x') + "\"}", ""},
        {"the next minute", R"({"timestamp":"2026-05-14T08:16:04","reason":"user_interaction_honk"})", "2026-05-14T08:16:04"},
        {"no time", R"({"reason":"user_interaction_honk","est_lat":"48.1","est_lon":"11.5"})", "-"},
    };
    for (const Case& c : cases) {
        WriteFile(clips + "/event.json", c.json);
        CommandResult run = Dashtrack("info " + Quote(front));
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_EQ(Info(front, "event"), c.event) << c.what;
        EXPECT_EQ(Info(front, "eventAt"), "") << c.what;
        EXPECT_EQ(Info(front, "source"), "tesla-sei") << c.what;
        const std::string listed = Execute("XDG_CACHE_HOME=" + Quote(*dir_ / "cache") + " " + DASHTRACK_PATH + " events " +
                                           Quote(front)).out;
        EXPECT_EQ(listed.find("camera-event"), std::string::npos) << c.what;
    }
}
