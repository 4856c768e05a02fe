#pragma once
// The media data of a file read forward through one large buffer: a walk
// that looks at a few bytes here and there reads each byte from disk once.
// A sink, when given, is handed every byte from where it was given on, in
// order and once each: those the window read as it moves on from them, so
// that a repair writes what it walks without reading it again.

#include <cstdint>
#include <vector>

class BinaryFile;

class MediaSink {
public:
    virtual ~MediaSink() = default;
    // Bytes the window read, `count` of them from `from` in the file, right
    // after reading them (a kernel copy finds them in the page cache);
    // false: they could not be taken, the walk stops.
    virtual bool Take(std::uint64_t from, const std::uint8_t* bytes, std::size_t count) = 0;
    // Bytes it passed over without reading (a sample larger than the window):
    // `count` bytes of the file from `from`.
    virtual bool TakeUnread(std::uint64_t from, std::uint64_t count) = 0;
};

class MediaWindow {
public:
    MediaWindow(BinaryFile& file, std::uint64_t end, std::size_t size = 8u << 20);

    // At least `count` bytes from `at`, or nullptr when fewer lie before the end
    // (or `count` is more than the window holds).
    const std::uint8_t* At(std::uint64_t at, std::size_t count);
    // As many bytes from `at` as lie before the end, at most `count`; how many in `got`.
    const std::uint8_t* Upto(std::uint64_t at, std::size_t count, std::size_t& got);
    std::uint64_t End() const { return end_; }
    std::size_t Capacity() const { return buffer_.size(); }

    // The bytes from `from` on go to `sink` (nullptr: to none).
    void HandTo(MediaSink* sink, std::uint64_t from);
    // Every byte before `upTo` handed over; false once the sink has refused any.
    bool HandOver(std::uint64_t upTo);
    bool Refused() const { return refused_; }

private:
    bool Load(std::uint64_t at);

    BinaryFile& file_;
    std::uint64_t end_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t start_ = 0;
    std::size_t filled_ = 0;
    MediaSink* sink_ = nullptr;
    std::uint64_t handed_ = 0;  // the sink has every byte before this
    bool refused_ = false;
};
