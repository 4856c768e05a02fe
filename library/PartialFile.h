#pragma once
// A file written as the program writes every file: into a hidden file of its
// own beside the target, which takes the target's name only when whole and
// on the disk. Dropped before Commit, it leaves nothing behind.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Why nothing may be written at `target`, for the user; empty when it may:
// its folder missing, a folder, device or FIFO in its place (a rename would
// put a file where the system's node was), or a file there the user did not
// ask to replace.
std::string RefusedTarget(const std::string& target, bool replace);

class PartialFile {
public:
    explicit PartialFile(const std::string& target);
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The hidden file, for writers that open it by name (it is synced through
    // this one's descriptor all the same).
    const std::string& Path() const { return partial_; }
    bool Write(const void* bytes, std::size_t count);
    // `count` bytes of the open file `source` from `from` on, appended.
    bool CopyFrom(int source, std::uint64_t from, std::uint64_t count);
    // Written over what is at `offset` (a header whose size is known last);
    // where the next Write goes is not changed.
    bool WriteAt(const void* bytes, std::size_t count, std::uint64_t offset);
    // What lies past `size` dropped; the next Write goes at the new end.
    bool TruncateTo(std::uint64_t size);
    // The disk starts on what has been written so far, while the writer goes
    // on: Commit then waits for less.
    void StartWriting();
    // Synced, given the usual permissions, and renamed to the target; over an
    // existing target only when `replace`.
    bool Commit(bool replace = true);
    // Why the last step failed, in a few words.
    const std::string& Error() const { return error_; }

    // The hidden files a PartialFile of `target` leaves when its program is
    // killed (a power loss, a second Ctrl+C) that are older than a day, so
    // that no writer still at work is touched: removed, their paths returned.
    static std::vector<std::string> RemoveLeftovers(const std::string& target);

private:
    bool Fail(int number);
    // All `count` bytes written where the next Write goes, or at `offset`.
    bool WriteAll(const void* bytes, std::size_t count, std::optional<std::uint64_t> offset);

    std::string target_, partial_;
    int fd_ = -1;
    bool kernelCopies_ = true;  // until the kernel says it cannot copy between these two
    std::string error_;
};
