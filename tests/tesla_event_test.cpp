// A Tesla's event.json: what a well-formed one gives, and what damaged or
// hostile ones give (nothing, or only their sound parts), placed in the
// recording that holds its moment.

#include "events/TeslaEvents.h"
#include "library/TeslaEventFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 2026-05-14T08:15:00 by the car's clock.
constexpr double kNameSeconds = 1778746500;

}  // namespace

TEST(TeslaEventFile, ReadsTheCarsFields)
{
    const auto file = ParseTeslaEventFile(
        R"({"timestamp":"2026-05-14T08:15:07","city":"M\u00fcnchen","est_lat":"48.1374","est_lon":"-11.5762",)"
        R"("reason":"user_interaction_honk","camera":"0"})");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->localSeconds, kNameSeconds + 7);
    EXPECT_EQ(file->reason, "user_interaction_honk");
    EXPECT_EQ(file->city, "München");
    ASSERT_TRUE(file->hasPosition);
    EXPECT_DOUBLE_EQ(file->latitude, 48.1374);
    EXPECT_DOUBLE_EQ(file->longitude, -11.5762);
    EXPECT_EQ(TeslaLocalTimeText(file->localSeconds), "2026-05-14T08:15:07");
}

TEST(TeslaEventFile, DamagedFilesGiveNothingOrTheirSoundParts)
{
    struct Case {
        const char* what;
        std::string text;
        bool object;  // parsed at all
        bool timed;
        bool positioned;
        const char* reason;
    };
    const std::string good = R"("timestamp":"2026-05-14T08:15:07","est_lat":"48.1","est_lon":"11.5","reason":"r")";
    const Case cases[] = {
        {"not JSON", "timestamp=2026-05-14T08:15:07", false, false, false, ""},
        {"cut short", "{" + good.substr(0, 30), false, false, false, ""},
        {"an array", "[" + good.substr(0, 0) + "1,2]", false, false, false, ""},
        {"empty", "", false, false, false, ""},
        {"larger than any event's file", "{" + good + ",\"x\":\"" + std::string(20000, 'a') + "\"}", false, false, false, ""},
        {"nested deep", std::string(5000, '[') + std::string(5000, ']'), false, false, false, ""},
        {"nested deep in an object", "{\"a\":" + std::string(50, '[') + std::string(50, ']') + "}", false, false, false, ""},
        {"no fields", "{}", true, false, false, ""},
        {"numbers for texts", R"({"timestamp":20260514,"reason":7,"est_lat":48.1,"est_lon":11.5})", true, false, true, ""},
        {"a day that does not exist", R"({"timestamp":"2026-02-30T08:15:07","reason":"r"})", true, false, false, "r"},
        {"an hour past 23", R"({"timestamp":"2026-05-14T24:15:07","reason":"r"})", true, false, false, "r"},
        {"a time with a zone", R"({"timestamp":"2026-05-14T08:15:07+02:00","reason":"r"})", true, true, false, "r"},
        {"a time cut short", R"({"timestamp":"2026-05-14T08:15"})", true, false, false, ""},
        {"digits with signs", R"({"timestamp":"2026-05-+4T08:15:07"})", true, false, false, ""},
        {"no fix", R"({"timestamp":"2026-05-14T08:15:07","est_lat":"0","est_lon":"0.0"})", true, true, false, ""},
        {"off the earth", R"({"timestamp":"2026-05-14T08:15:07","est_lat":"95","est_lon":"11"})", true, true, false, ""},
        {"not a number", R"({"timestamp":"2026-05-14T08:15:07","est_lat":"48.1x","est_lon":"11"})", true, true, false, ""},
        {"one coordinate", R"({"timestamp":"2026-05-14T08:15:07","est_lat":"48.1"})", true, true, false, ""},
        {"a long reason", "{\"reason\":\"" + std::string(1000, 'r') + "\"}", true, false, false, ""},
    };
    for (const Case& c : cases) {
        const auto file = ParseTeslaEventFile(c.text);
        ASSERT_EQ(file.has_value(), c.object) << c.what;
        if (!file)
            continue;
        EXPECT_EQ(file->localSeconds >= 0, c.timed) << c.what;
        EXPECT_EQ(file->hasPosition, c.positioned) << c.what;
        EXPECT_EQ(file->reason, c.reason) << c.what;
    }
}

TEST(TeslaEventFile, RecordingNamesGiveTheirStart)
{
    EXPECT_EQ(TeslaNameSeconds("/TeslaCam/SavedClips/x/2026-05-14_08-15-00-front.mp4"), kNameSeconds);
    EXPECT_EQ(TeslaNameSeconds("2026-05-14_08-15-00-left_repeater.mp4"), kNameSeconds);
    EXPECT_EQ(TeslaNameSeconds("2026-05-14_08-15-00.mp4"), -1);
    EXPECT_EQ(TeslaNameSeconds("2026_0514_081500_001.MP4"), -1);
    EXPECT_EQ(TeslaNameSeconds("2026-13-14_08-15-00-front.mp4"), -1);
}

// The moment lies in one recording of the folder: 7 s into the one that
// starts at the name's time and lasts 60 s, in no other.
TEST(TeslaEvents, TheRecordingHoldingTheMomentHasTheEvent)
{
    TeslaEventFile file;
    file.localSeconds = kNameSeconds + 7;
    file.reason = "sentry_aware_object_detection";
    file.city = "Berlin";
    file.hasPosition = true;
    file.latitude = 52.52;
    file.longitude = 13.405;
    const auto event = TeslaEventIn(file, kNameSeconds, 60);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, EventKind::CameraEvent);
    EXPECT_EQ(event->slot, 70);
    EXPECT_EQ(event->latitude, "52.520000");
    EXPECT_EQ(event->longitude, "13.405000");
    EXPECT_EQ(event->note, "sentry_aware_object_detection, Berlin");
    EXPECT_FALSE(TeslaEventIn(file, kNameSeconds + 60, 60));  // the next minute's
    EXPECT_FALSE(TeslaEventIn(file, kNameSeconds - 60, 60));  // the minute before
    file.localSeconds = -1;
    EXPECT_FALSE(TeslaEventIn(file, kNameSeconds, 60));
}
