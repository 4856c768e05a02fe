#include "PartialFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestName = NAME_MAX;
constexpr const char* kUniqueTail = "XXXXXX";  // what mkstemp fills in
constexpr std::time_t kLeftoverAge = 24 * 60 * 60;

// ".NAME." before mkstemp's six characters: NAME shortened (at a character's
// start) so that the hidden name fits where the target's own does.
std::string HiddenPrefix(const std::string& name)
{
    const std::size_t room = kLongestName - 2 - std::char_traits<char>::length(kUniqueTail);
    std::size_t keep = std::min(name.size(), room);
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xc0) == 0x80)
        --keep;  // not inside a UTF-8 sequence
    return "." + name.substr(0, keep) + ".";
}

bool IsLeftoverName(const std::string& name, const std::string& prefix)
{
    const std::size_t tail = std::char_traits<char>::length(kUniqueTail);
    if (name.size() != prefix.size() + tail || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.end() - static_cast<long>(tail), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

std::string RefusedTarget(const std::string& target, bool replace)
{
    const fs::path path(target);
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return target + ": no such folder: " + folder.string();
    if (stat(target.c_str(), &info) != 0)
        return {};
    if (S_ISDIR(info.st_mode))
        return target + " is a folder";
    if (!S_ISREG(info.st_mode))
        return target + " is not a regular file (a device or a pipe): nothing is written in its place";
    if (!replace)
        return target + " exists already";
    return {};
}

std::vector<std::string> PartialFile::RemoveLeftovers(const std::string& target)
{
    const fs::path path(target);
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string prefix = HiddenPrefix(path.filename().string());
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> removed;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        struct stat info {};
        const std::string found = entry.path().string();
        if (!IsLeftoverName(entry.path().filename().string(), prefix) || lstat(found.c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != geteuid() || now - info.st_mtime < kLeftoverAge)
            continue;
        if (::unlink(found.c_str()) == 0)
            removed.push_back(found);
    }
    return removed;
}

PartialFile::PartialFile(const std::string& target) : target_(target)
{
    const fs::path path(target);
    partial_ = (path.parent_path() / (HiddenPrefix(path.filename().string()) + kUniqueTail)).string();
    fd_ = mkstemp(partial_.data());
    if (fd_ < 0) {
        Fail(errno);
        partial_.clear();
    }
}

PartialFile::~PartialFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!partial_.empty())
        ::unlink(partial_.c_str());
}

bool PartialFile::Fail(int number)
{
    error_ = std::strerror(number);
    return false;
}

bool PartialFile::Write(const void* bytes, std::size_t count)
{
    return WriteAll(bytes, count, std::nullopt);
}

bool PartialFile::WriteAt(const void* bytes, std::size_t count, std::uint64_t offset)
{
    return WriteAll(bytes, count, offset);
}

bool PartialFile::WriteAll(const void* bytes, std::size_t count, std::optional<std::uint64_t> offset)
{
    if (fd_ < 0)
        return false;
    for (std::size_t done = 0; done < count;) {
        const char* from = static_cast<const char*>(bytes) + done;
        const ssize_t n = offset ? ::pwrite(fd_, from, count - done, static_cast<off_t>(*offset + done))
                                 : ::write(fd_, from, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail(n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void PartialFile::StartWriting()
{
    if (fd_ >= 0)
        ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);  // a hint: its failure changes nothing
}

bool PartialFile::TruncateTo(std::uint64_t size)
{
    if (fd_ < 0)
        return false;
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
        return Fail(errno);
    return ::lseek(fd_, static_cast<off_t>(size), SEEK_SET) >= 0 || Fail(errno);
}

// In the kernel, without the bytes passing through this process
// (copy_file_range); by reading and writing where it cannot (another file
// system, an old kernel).
bool PartialFile::CopyFrom(int source, std::uint64_t from, std::uint64_t count)
{
    if (fd_ < 0)
        return false;
    auto offset = static_cast<off_t>(from);
    std::uint64_t done = 0;
    while (done < count && kernelCopies_) {
        const ssize_t n = ::copy_file_range(source, &offset, fd_, nullptr, static_cast<std::size_t>(count - done), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            kernelCopies_ = false;
            break;
        }
        if (n <= 0)
            return Fail(n < 0 ? errno : EIO);  // 0: the source ended before `count`
        done += static_cast<std::uint64_t>(n);
    }
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(count - done, 1u << 20)));
    while (done < count) {
        const ssize_t n = ::pread(source, buffer.data(), static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), count - done)), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail(n < 0 ? errno : EIO);
        if (!Write(buffer.data(), static_cast<std::size_t>(n)))
            return false;
        offset += n;
        done += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool PartialFile::Commit(bool replace)
{
    if (fd_ < 0)
        return false;
    const mode_t mask = umask(0);
    umask(mask);
    bool ok = (fchmod(fd_, 0666 & ~mask) == 0 || Fail(errno)) && (fsync(fd_) == 0 || Fail(errno));
    if (::close(fd_) != 0 && ok)
        ok = Fail(errno);
    fd_ = -1;
    if (ok && renameat2(AT_FDCWD, partial_.c_str(), AT_FDCWD, target_.c_str(), replace ? 0 : RENAME_NOREPLACE) != 0)
        ok = Fail(errno);
    if (ok)
        partial_.clear();
    return ok;
}
