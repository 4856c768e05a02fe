#include "CopiedBehind.h"

#include "library/PartialFile.h"

namespace {

// How far the walk may run ahead of the copy: its window is 8 MiB, so a few
// hundred megabytes, all still in the page cache on any machine that plays
// the recording.
constexpr std::size_t kMostRangesAhead = 32;

}  // namespace

CopiedBehind::CopiedBehind(PartialFile& out, int source) : out_(out), source_(source), thread_([this] { Copy(); }) {}

CopiedBehind::~CopiedBehind()
{
    Finish();
}

bool CopiedBehind::Take(std::uint64_t from, const std::uint8_t*, std::size_t count)
{
    return Queue({from, count});
}

bool CopiedBehind::TakeUnread(std::uint64_t from, std::uint64_t count)
{
    return Queue({from, count});
}

bool CopiedBehind::Queue(Range range)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ranges_.size() < kMostRangesAhead || failed_; });
    if (failed_)
        return false;
    ranges_.push_back(range);
    changed_.notify_all();
    return true;
}

bool CopiedBehind::Finish()
{
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
    return !failed_;
}

void CopiedBehind::Abandon()
{
    {
        std::lock_guard lock(mutex_);
        ranges_.clear();
    }
    Finish();
}

void CopiedBehind::Copy()
{
    for (;;) {
        Range range{};
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !ranges_.empty() || finishing_; });
            if (ranges_.empty())
                return;
            range = ranges_.front();
            ranges_.pop_front();
            changed_.notify_all();
        }
        if (!out_.CopyFrom(source_, range.from, range.count)) {
            std::lock_guard lock(mutex_);
            failed_ = true;
            ranges_.clear();
            changed_.notify_all();
            return;
        }
        out_.StartWriting();  // the disk writes while the walk goes on
    }
}
