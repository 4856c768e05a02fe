// The repair's window over the media data hands every byte it walks past to
// the writer once, in order, whether it read it or jumped over it.

#include "TestFiles.h"
#include "repair/MediaWindow.h"
#include "track/BinaryFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// What a repair's writer gets: the bytes read, and the file's bytes of
// the ranges passed over, one after the other.
class Collected : public MediaSink {
public:
    Collected(const std::string& file, std::size_t refuseAfter = SIZE_MAX) : file_(ReadFile(file)), refuseAfter_(refuseAfter) {}
    bool Take(std::uint64_t from, const std::uint8_t* bytes, std::size_t count) override
    {
        EXPECT_EQ(file_.substr(from, count), std::string(reinterpret_cast<const char*>(bytes), count));
        read += count;
        return Append(std::string(reinterpret_cast<const char*>(bytes), count));
    }
    bool TakeUnread(std::uint64_t from, std::uint64_t count) override
    {
        unread += count;
        return Append(file_.substr(from, count));
    }
    std::string bytes;
    std::uint64_t read = 0, unread = 0;

private:
    bool Append(const std::string& more)
    {
        if (bytes.size() + more.size() > refuseAfter_)
            return false;
        bytes += more;
        return true;
    }
    std::string file_;
    std::size_t refuseAfter_;
};

std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

}  // namespace

// Small steps, steps back, and jumps longer than the window, from several
// seeds: what the writer gets is the file's bytes from the start on, each
// once, at least up to the end asked for.
TEST(MediaWindow, HandsOverEveryByteOnceInOrder)
{
    TempDir dir;
    const std::string path = dir / "media";
    constexpr std::size_t kWindow = 4096, kSize = 200000, kFrom = 100;
    WriteFile(path, RandomBytes(kSize, 7));
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BinaryFile file(path);
        MediaWindow window(file, kSize, kWindow);
        Collected sink(path);
        window.HandTo(&sink, kFrom);
        std::mt19937 random(seed);
        std::uint64_t at = kFrom, furthest = kFrom;
        while (at < kSize - 64) {
            std::size_t got = 0;
            ASSERT_NE(window.Upto(at, 1 + random() % 64, got), nullptr);
            furthest = std::max(furthest, at + got);
            const unsigned kind = random() % 10;
            if (kind == 0)
                at += kWindow * (1 + random() % 3);  // a sample larger than the window
            else if (kind == 1 && at > kFrom + 100)
                at -= random() % 100;  // a look back
            else
                at += 1 + random() % 700;
        }
        const std::uint64_t upTo = kSize - 1000 + seed;
        ASSERT_TRUE(window.HandOver(upTo));
        // Bytes the window read past the end asked for were handed over as it read on.
        ASSERT_GE(sink.bytes.size(), upTo - kFrom);
        const std::string expected = ReadFile(path).substr(kFrom, sink.bytes.size());
        ASSERT_EQ(sink.bytes.size(), expected.size());
        const auto differ = std::mismatch(sink.bytes.begin(), sink.bytes.end(), expected.begin());
        EXPECT_EQ(differ.first - sink.bytes.begin(), expected.end() - expected.begin()) << "the first byte that differs";
        EXPECT_GT(sink.read, 0u);
        EXPECT_GT(sink.unread, 0u);
    }
}

// A writer that cannot take more (a full disk) stops the hand-over for good.
TEST(MediaWindow, ARefusalIsKept)
{
    TempDir dir;
    const std::string path = dir / "media";
    WriteFile(path, RandomBytes(50000, 3));
    BinaryFile file(path);
    MediaWindow window(file, 50000, 4096);
    Collected sink(path, 10000);
    window.HandTo(&sink, 0);
    for (std::uint64_t at = 0; at < 40000; at += 1000)
        window.At(at, 16);
    EXPECT_TRUE(window.Refused());
    EXPECT_FALSE(window.HandOver(50000));
    EXPECT_LE(sink.bytes.size(), 10000u);
}
