#pragma once
// Fixtures the cases of a suite share across processes. ctest runs each
// case in a process of its own, so a suite's set-up ran once per case:
// making its recordings again for every case cost more than most cases.
// Here the first case to come makes them while the others wait on its lock,
// and every later case of the run reads them. A folder made by an earlier
// build of the test binary (or of mkrec) is made again.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace shared_fixtures {

inline std::string Stamp(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    return ec ? "0" : std::to_string(time.time_since_epoch().count());
}

// Held while the fixtures are made or looked at; let go when it goes.
class Lock {
public:
    explicit Lock(const std::filesystem::path& path) : fd_(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644))
    {
        if (fd_ >= 0)
            flock(fd_, LOCK_EX);
    }
    ~Lock()
    {
        if (fd_ >= 0)
            close(fd_);  // lets go of the lock too
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    int fd_;
};

}  // namespace shared_fixtures

// The folder of `suite`'s shared fixtures in the build's fixture folder,
// made by `make` (which fills the folder it is given, true when all went
// well) when this build has not made it yet; empty when `make` failed. The
// cases only read what is in it. `alsoMadeBy`: a program that writes them.
inline std::string SharedFixtureFolder(const std::string& suite, const std::function<bool(const std::string& folder)>& make,
                                       const std::string& alsoMadeBy = {})
{
    namespace fs = std::filesystem;
    const fs::path base = fs::path(FIXTURE_ROOT) / suite;
    fs::create_directories(base);
    const shared_fixtures::Lock lock(base / ".lock");
    const std::string stamp = shared_fixtures::Stamp("/proc/self/exe") + "-" +
                              (alsoMadeBy.empty() ? "0" : shared_fixtures::Stamp(alsoMadeBy));
    const fs::path folder = base / stamp;
    if (fs::exists(folder / ".made"))
        return folder.string();
    std::error_code ignored;
    for (const fs::directory_entry& older : fs::directory_iterator(base, ignored))
        if (older.is_directory())
            fs::remove_all(older.path(), ignored);  // an earlier build's, or one left half made
    fs::create_directories(folder);
    if (!make(folder.string()))
        return {};
    std::ofstream(folder / ".made") << stamp << '\n';
    return folder.string();
}
