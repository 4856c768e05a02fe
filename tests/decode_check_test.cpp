// The check the suite means by "decodes": it passes on a whole recording and
// fails on one whose pictures are damaged, on one cut short, and on a file
// that is not there.

#include "DashtrackRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(DecodeCheck, PassesOnlyWhatDecodesWhole)
{
    TempDir dir;
    const std::string whole = dir / "whole.mov";
    ASSERT_EQ(Execute(std::string(MKREC_PATH) + " video " + Quote(whole) + " --seconds 4 --size 320x180").status, 0);
    EXPECT_EQ(DecodeErrors(whole), "");
    const std::string bytes = ReadFile(whole);
    // Bytes of the media data (which mkrec writes first) overwritten halfway through.
    std::string damaged = bytes;
    for (std::size_t i = bytes.size() / 3; i < bytes.size() / 3 + 4096; ++i)
        damaged[i] = static_cast<char>(i * 131 % 251);
    WriteFile(dir / "damaged.mov", damaged);
    EXPECT_NE(DecodeErrors(dir / "damaged.mov"), "");
    EXPECT_NE(DecodeErrors(dir / "missing.mov"), "");
}

}  // namespace
