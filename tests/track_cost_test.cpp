// What opening a recording reads from disk: a recording without GPS is not
// searched through, and one opened again is not read again while unchanged;
// hostile tables cost no more than their bytes.

#include "SharedFixtures.h"
#include "TestFiles.h"
#include "library/RecordingList.h"
#include "library/TrackCache.h"
#include "mkrec_route.h"
#include "mkrec_writers.h"
#include "track/BinaryFile.h"

#include <gtest/gtest.h>

namespace {

std::uint64_t BytesReadBy(const std::function<void()>& work)
{
    const std::uint64_t before = BinaryFile::BytesReadByAll();
    work();
    return BinaryFile::BytesReadByAll() - before;
}

class TrackCost : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new TempDir;
        fixtures_ = new std::string(SharedFixtureFolder("track_cost", MakeRecordings));
        ASSERT_FALSE(fixtures_->empty());
    }

    // Six seconds of 640x480 pictures without GPS, with freeGPS blocks in
    // their box, and with them among the media data.
    static bool MakeRecordings(const std::string& folder)
    {
        SyntheticVideo video;
        video.seconds = 6;
        video.size = "640x480";
        RecordingSpec spec;
        spec.videoPath = folder + "/v.mov";
        spec.route = MakeDemoRoute(6);
        spec.start = 1463213700;
        if (!MakeSyntheticVideo(spec.videoPath, video).empty() ||
            !WriteRecorderMov(folder + "/plain.mp4", MovLayout::Plain, spec).empty() ||
            !WriteRecorderMov(folder + "/gps.mp4", MovLayout::FreeGps, spec).empty())
            return false;
        spec.freeGpsPlace = FreeGpsPlace::MediaData;
        return WriteRecorderMov(folder + "/scanned.mp4", MovLayout::FreeGps, spec).empty();
    }
    static std::string Shared(const std::string& name) { return *fixtures_ + "/" + name; }

    static void TearDownTestSuite()
    {
        delete dir_;
        delete fixtures_;
    }
    static TempDir* dir_;           // this case's: what it writes
    static std::string* fixtures_;  // the recordings, shared by every case: only read
};

TempDir* TrackCost::dir_ = nullptr;
std::string* TrackCost::fixtures_ = nullptr;

}  // namespace

// Its media data is all pictures and sound, as the movie's tables say: there
// is nothing to search for blocks of a camera's own.
TEST_F(TrackCost, ARecordingWithoutGpsIsNotSearchedThrough)
{
    const std::string plain = Shared("plain.mp4");
    const auto size = std::filesystem::file_size(plain);
    ASSERT_GT(size, 400u * 1024);
    CTrackLoader track;
    const std::uint64_t read = BytesReadBy([&] { LoadNodeTrack(track, FileNodeOf(plain)); });
    EXPECT_EQ(track.Source(), TrackSource::None);
    EXPECT_LT(read, 64u * 1024) << "of " << size;
    // Blocks between the pictures are still found where the tables leave room.
    CTrackLoader scanned;
    LoadNodeTrack(scanned, FileNodeOf(Shared("scanned.mp4")));
    EXPECT_EQ(scanned.Source(), TrackSource::FreeGps);
    EXPECT_GT(scanned.GetCount(), 0);
}

TEST_F(TrackCost, AnUnchangedRecordingIsReadOnce)
{
    TrackCache cache;
    for (const char* name : {"plain.mp4", "gps.mp4"}) {
        const tagFileNode node = FileNodeOf(Shared(name));
        CTrackLoader first, again;
        EXPECT_GT(BytesReadBy([&] { first = cache.Load(node); }), 0u);
        EXPECT_EQ(BytesReadBy([&] { again = cache.Load(node); }), 0u) << name;
        EXPECT_EQ(again.GetCount(), first.GetCount());
        EXPECT_EQ(again.Source(), first.Source());
    }
    // Changed, it is read again.
    const std::string copy = *dir_ / "copy.mp4";
    std::filesystem::copy_file(Shared("gps.mp4"), copy);
    const tagFileNode node = FileNodeOf(copy);
    EXPECT_GT(cache.Load(node).GetCount(), 0);
    std::filesystem::copy_file(Shared("plain.mp4"), copy, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(cache.Load(node).GetCount(), 0);
}

// Files made to waste a reader's time cost no more than reading them: no
// byte is parsed twice, and no table is followed past the file's end.
TEST_F(TrackCost, AHostileTrackCostsNoMoreThanItsBytes)
{
    const std::pair<const char*, long> kinds[] = {{"overlap", 600}, {"past-end", 600}, {"deep", 20000}, {"million", 200000}};
    for (const auto& [kind, scale] : kinds) {
        const std::string path = *dir_ / (std::string("hostile-") + kind + ".mp4");
        ASSERT_EQ(WriteHostileMov(path, kind, scale), "");
        const auto size = std::filesystem::file_size(path);
        CTrackLoader track;
        const std::uint64_t read = BytesReadBy([&] { LoadNodeTrack(track, FileNodeOf(path)); });
        EXPECT_LE(read, 2 * size) << kind;
    }
}

// A video table whose entries all name one frame full of SEI units: the
// car's messages are looked for within what the file holds, not once per entry.
TEST_F(TrackCost, OverlappingVideoSamplesCostNoMoreThanTheirBytes)
{
    TeslaSpec spec;
    spec.route = MakeDemoRoute(2);
    spec.start = 1778746500;
    spec.size = "64x48";
    spec.damage = "overlap";
    ASSERT_EQ(WriteTeslaRecording(*dir_ / "overlap", spec), "");
    const std::string front = *dir_ / "overlap/TeslaCam/RecentClips/2026-05-14_08-15-00-front.mp4";
    const auto size = std::filesystem::file_size(front);
    CTrackLoader track;
    const std::uint64_t read = BytesReadBy([&] { LoadNodeTrack(track, FileNodeOf(front)); });
    EXPECT_EQ(track.Source(), TrackSource::TeslaSei);
    EXPECT_LE(read, 2 * size + (4u << 20)) << "of " << size;
}
