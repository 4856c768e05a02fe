#include "MediaWindow.h"

#include "track/BinaryFile.h"

#include <algorithm>

MediaWindow::MediaWindow(BinaryFile& file, std::uint64_t end, std::size_t size)
    : file_(file), end_(std::min(end, file.Size()))
{
    // A small file needs no more than its size.
    buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, end_)));
}

void MediaWindow::HandTo(MediaSink* sink, std::uint64_t from)
{
    sink_ = sink;
    handed_ = from;
    refused_ = false;
}

bool MediaWindow::HandOver(std::uint64_t upTo)
{
    upTo = std::min(upTo, end_);
    while (sink_ && !refused_ && handed_ < upTo) {
        const std::uint64_t bufferEnd = start_ + filled_;
        std::uint64_t next = upTo;
        if (handed_ >= start_ && handed_ < bufferEnd) {
            next = std::min(upTo, bufferEnd);
            refused_ = !sink_->Take(handed_, buffer_.data() + (handed_ - start_), static_cast<std::size_t>(next - handed_));
        } else {
            if (start_ > handed_ && start_ < upTo)
                next = start_;  // unread up to the buffer, which then hands over the rest
            refused_ = !sink_->TakeUnread(handed_, next - handed_);
        }
        handed_ = next;
    }
    return !refused_;
}

bool MediaWindow::Load(std::uint64_t at)
{
    HandOver(at);  // what lies before `at` is not looked at again
    filled_ = 0;
    start_ = at;
    if (!file_.Seek(at))
        return false;
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), end_ - at));
    filled_ = file_.Read(buffer_.data(), wanted);
    return filled_ > 0;
}

const std::uint8_t* MediaWindow::Upto(std::uint64_t at, std::size_t count, std::size_t& got)
{
    got = 0;
    if (at >= end_)
        return nullptr;
    count = static_cast<std::size_t>(std::min<std::uint64_t>({count, end_ - at, buffer_.size()}));
    const bool inside = at >= start_ && at + count <= start_ + filled_;
    if (!inside && !Load(at))
        return nullptr;
    const std::size_t offset = static_cast<std::size_t>(at - start_);
    got = std::min(count, filled_ - offset);
    return buffer_.data() + offset;
}

const std::uint8_t* MediaWindow::At(std::uint64_t at, std::size_t count)
{
    std::size_t got = 0;
    const std::uint8_t* bytes = Upto(at, count, got);
    return got == count ? bytes : nullptr;
}
