#pragma once
// A tiny file system for tests of writes that fail for want of room.

#include <filesystem>
#include <fstream>
#include <string>
#include <sched.h>
#include <sys/mount.h>

// A tiny file system filled to the last byte, while the test runs as root
// (as CI does); none otherwise. Mounted in a mount namespace of the test's
// own where the system allows one (and so seen only by the test and the
// programs it starts), else where everyone sees it until it goes.
class FullDisk {
public:
    explicit FullDisk(const std::string& folder, const std::string& size = "16k") : folder_(folder)
    {
        std::filesystem::create_directories(folder);
        if (unshare(CLONE_NEWNS) == 0)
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
    std::string folder_;
    bool mounted_ = false;
};

