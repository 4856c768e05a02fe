#pragma once
// The media data a walk reads, copied into the repaired file by a thread of
// its own a little behind the walk: the kernel copies each range from the
// page cache the walk has just read it into, and the disk writes while the
// walk goes on, so that walking and writing take hardly longer than writing.

#include "MediaWindow.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

class PartialFile;

class CopiedBehind : public MediaSink {
public:
    // `out`'s next bytes are the source's from where the walk begins; `source`
    // an open file the thread reads by offset.
    CopiedBehind(PartialFile& out, int source);
    // Waits for what was handed over to be copied.
    ~CopiedBehind() override;
    CopiedBehind(const CopiedBehind&) = delete;
    CopiedBehind& operator=(const CopiedBehind&) = delete;

    bool Take(std::uint64_t from, const std::uint8_t* bytes, std::size_t count) override;
    bool TakeUnread(std::uint64_t from, std::uint64_t count) override;
    // Every range handed over copied; false when a copy failed (the file's
    // Error() says why).
    bool Finish();
    // What is still waiting is not copied (the repair was cancelled).
    void Abandon();

private:
    struct Range {
        std::uint64_t from, count;
    };
    bool Queue(Range range);
    void Copy();

    PartialFile& out_;
    int source_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Range> ranges_;
    bool finishing_ = false, failed_ = false;
    std::thread thread_;
};
