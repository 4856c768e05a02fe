// Files written whole or not at all, and an output never one of the inputs.

#include "FullDisk.h"
#include "TestFiles.h"
#include "library/SafeWrite.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Names are sorted so the comparison does not depend on directory order, and every entry is
// listed, so any temporary file left beside the target would make a check fail.
std::vector<std::string> Entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The text is captured by value, so the returned writer stays valid after the argument is gone.
auto Text(const std::string& text)
{
    return [text](std::ostream& out) { out << text; };
}

}  // namespace

TEST(WriteFileSafely, ReplacesTheTargetWholeAndLeavesNothingElse)
{
    TempDir dir;
    WriteFile(dir / "track.gpx", "old");
    std::string error;
    EXPECT_TRUE(WriteFileSafely(dir / "track.gpx", Text("new"), error)) << error;
    EXPECT_EQ(ReadFile(dir / "track.gpx"), "new");
    // Writing a new name must leave only the two targets in the folder, with no temporary file
    // beside them.
    EXPECT_TRUE(WriteFileSafely(dir / "fresh.kml", Text("made"), error)) << error;
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"fresh.kml", "track.gpx"}));
}

TEST(WriteFileSafely, AFailureIsSaidAndKeepsWhatWasThere)
{
    TempDir dir;
    std::string error;
    // A missing parent folder must fail and fill in the error.
    EXPECT_FALSE(WriteFileSafely(dir / "no/such/folder/x.gpx", Text("x"), error));
    EXPECT_FALSE(error.empty());
    // A directory already holding the target name must also be refused.
    std::filesystem::create_directories(dir / "taken.gpx");
    error.clear();
    EXPECT_FALSE(WriteFileSafely(dir / "taken.gpx", Text("x"), error));
    EXPECT_FALSE(error.empty());
    // The directory is kept and nothing new is created next to it.
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"taken.gpx"});

    FullDisk disk(dir / "full");
    // Skipping here still keeps the results of the checks above.
    if (!disk.Mounted())
        GTEST_SKIP() << "no file system could be mounted (not root): the full disk is left out";
    WriteFile(dir / "full/track.gpx", "the previous export");
    disk.Fill();
    error.clear();
    // The write is 64 KiB, so it cannot fit once the disk has been filled.
    EXPECT_FALSE(WriteFileSafely(dir / "full/track.gpx", Text(std::string(64 * 1024, 'y')), error));
    EXPECT_EQ(error, "No space left on device");
    EXPECT_EQ(ReadFile(dir / "full/track.gpx"), "the previous export");
    // Only the filler and the old target remain, so the failed write left no partial file behind.
    EXPECT_EQ(Entries(dir / "full"), (std::vector<std::string>{"filler", "track.gpx"}));
}

// A device is written where it is, and its refusal is a failure.
TEST(WriteFileSafely, DevicesAreWrittenInPlace)
{
    std::string error;
    EXPECT_TRUE(WriteFileSafely("/dev/null", Text("gone"), error)) << error;
    // Writes to /dev/full are always refused as out of space.
    EXPECT_FALSE(WriteFileSafely("/dev/full", Text("small"), error));
    EXPECT_EQ(error, "No space left on device");
}

TEST(SameFile, EveryPathToOneFile)
{
    TempDir dir;
    WriteFile(dir / "rec/A.MP4", "movie");
    WriteFile(dir / "rec/B.MP4", "movie");
    std::filesystem::create_symlink(dir / "rec/A.MP4", dir / "link.MP4");
    std::filesystem::create_hard_link(dir / "rec/A.MP4", dir / "hard.gpx");
    // Each spelling is checked: the same path, a dot, a dot-dot, a symlink and a hard link.
    for (const std::string& other : {dir / "rec/A.MP4", dir / "rec/./A.MP4", dir / "rec/../rec/A.MP4", dir / "link.MP4",
                                     dir / "hard.gpx"})
        EXPECT_TRUE(SameFile(dir / "rec/A.MP4", other)) << other;
    EXPECT_FALSE(SameFile(dir / "rec/A.MP4", dir / "rec/B.MP4"));
    EXPECT_FALSE(SameFile(dir / "rec/A.MP4", dir / "new.gpx"));
    // When neither path exists yet, the two are compared by name after "rec/.." is resolved.
    EXPECT_TRUE(SameFile(dir / "new.gpx", dir / "rec/../new.gpx"));  // neither there yet: by the name
}
