#pragma once
// A tiny file system for tests of writes that fail for want of room.

#include <filesystem>
#include <fstream>
#include <string>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A tiny file system filled to the last byte, mounted in a mount namespace
// of the test's own (seen only by the test and the programs it starts):
// root's, or a user namespace's where the system allows one; where neither
// can be had, mounted where everyone sees it until it goes, and for a user
// who may not mount at all, none.
class FullDisk {
public:
    explicit FullDisk(const std::string& folder, const std::string& size = "16k") : folder_(folder)
    {
        std::filesystem::create_directories(folder);
        if (OwnMountNamespace())
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~FullDisk()
    {
        if (mounted_)
            umount(folder_.c_str());
    }
    bool Mounted() const { return mounted_; }
    void Fill() const
    {
        std::ofstream filler(folder_ + "/filler", std::ios::binary);
        const std::string block(1024, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

private:
    // Root's own, or else, for a user the system lets have one, a user
    // namespace of the process's own (it must have one thread) in which it
    // may mount, as `unshare -Urm` does.
    static bool OwnMountNamespace()
    {
        if (unshare(CLONE_NEWNS) == 0)
            return true;
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        return WriteTo("/proc/self/setgroups", "deny") && WriteTo("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
               WriteTo("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    static bool WriteTo(const char* path, const std::string& text)
    {
        std::ofstream out(path);
        return static_cast<bool>(out << text << std::flush);
    }

    std::string folder_;
    bool mounted_ = false;
};

