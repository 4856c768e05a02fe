// What `dashtrack clip` and `dashtrack repair` write, and refuse to write,
// when they are given what a careless or hostile caller gives: devices and
// FIFOs, a clip named as its own GPX, marks that are not times, a file cut
// short, a name at the length limit; when they are stopped by a signal; and
// side files that are FIFOs.

#include "DashtrackRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct SplitResult {
    int status = -1;
    std::string out, err;
};

class DashtrackOutputs : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new TempDir;
        const std::string route = *dir_ / "route.csv";
        ASSERT_EQ(Execute(Mkrec("route " + Quote(route) + " --seconds 20")).status, 0);
        // A front camera at 30 pictures a second, its rear at 25.
        const std::string front = *dir_ / "front.mov";
        ASSERT_EQ(Execute(Mkrec("video " + Quote(front) + " --seconds 6 --size 320x180")).status, 0);
        ASSERT_EQ(Execute(Mkrec("video " + Quote(*dir_ / "A_R.MP4") + " --seconds 6 --rear --fps 25 --size 160x90")).status, 0);
        ASSERT_EQ(Execute(Mkrec("mov " + Quote(Front()) + " --layout freegps --video " + Quote(front) + " --route " +
                                Quote(route) + " --seconds 6 --start 1778746500"))
                      .status,
                  0);
        // The same camera's recording a power loss cut off, and a healthy one beside it.
        ASSERT_EQ(Execute(Mkrec("video " + Quote(*dir_ / "h264.mov") + " --seconds 6 --size 320x180")).status, 0);
        for (const std::string name : {"whole.mp4", "healthy.mp4"})
            ASSERT_EQ(Execute(Mkrec("mov " + Quote(*dir_ / ("repair/" + name)) + " --layout gpmf --video " +
                                    Quote(*dir_ / "h264.mov") + " --route " + Quote(route) + " --seconds 6 --start 1778746500" +
                                    (name == std::string("whole.mp4") ? " --index-last" : "")))
                          .status,
                      0);
        const std::string whole = ReadFile(*dir_ / "repair/whole.mp4");
        WriteFile(Damaged(), whole.substr(0, whole.size() * 3 / 4));
        fs::remove(*dir_ / "repair/whole.mp4");
    }
    static void TearDownTestSuite() { delete dir_; }

    void SetUp() override
    {
        out_ = *dir_ / ("out-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(out_);
    }
    void TearDown() override { fs::remove_all(out_); }

    static std::string Mkrec(const std::string& args) { return std::string(MKREC_PATH) + " " + args; }
    static std::string Front() { return *dir_ / "A_F.MP4"; }
    static std::string Damaged() { return *dir_ / "repair/damaged.mp4"; }

    // A command's status and its two outputs apart.
    static SplitResult Run(const std::string& command)
    {
        const std::string err = *dir_ / ("stderr-" + std::to_string(getpid()));
        const CommandResult run = Execute("{ " + command + " 2>" + Quote(err) + "; }");
        SplitResult result{run.status, run.out, ReadFile(err)};
        fs::remove(err);
        return result;
    }
    static SplitResult Dashtrack(const std::string& args) { return Run(std::string(DASHTRACK_PATH) + " " + args); }

    static double VideoSeconds(const std::string& clip)
    {
        const std::string text = Execute("ffprobe -v error -select_streams v:0 -show_entries stream=duration -of csv=p=0 " +
                                         Quote(clip)).out;
        return text.empty() ? -1 : std::stod(text);
    }

    static int VideoWidth(const std::string& clip)
    {
        const std::string text =
            Execute("ffprobe -v error -select_streams v:0 -show_entries stream=width -of csv=p=0 " + Quote(clip)).out;
        return text.empty() ? -1 : std::stoi(text);
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(out_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static TempDir* dir_;
    std::string out_;
};

TempDir* DashtrackOutputs::dir_ = nullptr;

// A device or a FIFO named as the output keeps being what it is: nothing is
// renamed over it and no GPX appears beside it.
TEST_F(DashtrackOutputs, DevicesAndFifosAreNeverReplaced)
{
    const std::string fifo = out_ + "/fifo.mp4", device = out_ + "/null.mp4";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const bool root = mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // the null device's numbers
    const std::vector<std::string> commands = {
        "clip --replace --from 1 --to 2 --output %s " + Quote(Front()),
        "clip --replace --from 1 --to 2 --cameras front --output %s " + Quote(Front()),
        "repair --reference " + Quote(*dir_ / "repair/healthy.mp4") + " --output %s " + Quote(Damaged()),
    };
    for (const std::string& node : root ? std::vector<std::string>{fifo, device} : std::vector<std::string>{fifo}) {
        for (std::string command : commands) {
            command.replace(command.find("%s"), 2, Quote(node));
            const SplitResult run = Dashtrack(command);
            EXPECT_EQ(run.status, 1) << command;
            EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << command << ": " << run.err;
            struct stat info {};
            ASSERT_EQ(lstat(node.c_str(), &info), 0);
            EXPECT_TRUE(node == fifo ? S_ISFIFO(info.st_mode) : S_ISCHR(info.st_mode)) << command;
        }
    }
    EXPECT_EQ(Names(), root ? (std::vector<std::string>{"fifo.mp4", "null.mp4"}) : std::vector<std::string>{"fifo.mp4"});
    if (!root)
        GTEST_SKIP() << "no device could be made (not root): only the FIFO was tried";
}

TEST_F(DashtrackOutputs, AClipNamedAsItsOwnGpxIsRefusedBeforeAnyWork)
{
    WriteFile(out_ + "/c.gpx", "the user's track");
    const SplitResult run = Dashtrack("clip --replace --from 0 --to 2 --output " + Quote(out_ + "/c.gpx") + " " + Quote(Front()));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("both the clip and its GPX"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("clip:"), std::string::npos) << "work began: " << run.err;
    EXPECT_EQ(ReadFile(out_ + "/c.gpx"), "the user's track");
    EXPECT_EQ(Names(), std::vector<std::string>{"c.gpx"});
}

// A start mark within a millisecond after a picture: that picture is on the
// mark, the clip starts with it, and both cameras are in it.
TEST_F(DashtrackOutputs, APictureJustBeforeTheStartMarkIsOnIt)
{
    const std::string reference = out_ + "/reference.mp4";
    ASSERT_EQ(Dashtrack("clip --from 0.5 --to 3 --layout side --no-audio --output " + Quote(reference) + " " + Quote(Front())).status, 0);
    const int bothWide = VideoWidth(reference);
    ASSERT_GT(bothWide, 320);  // the front's 320 and the rear beside it
    for (const char* from : {"0.001", "0.0005", "0.0343", "0.0405", "1.0001"}) {
        const std::string clip = out_ + "/clip.mp4";
        const SplitResult run = Dashtrack("clip --replace --from " + std::string(from) + " --to 3 --layout side --no-audio --output " +
                                          Quote(clip) + " " + Quote(Front()));
        ASSERT_EQ(run.status, 0) << from << ": " << run.err;
        EXPECT_EQ(VideoWidth(clip), bothWide) << from;
        EXPECT_NEAR(VideoSeconds(clip), 3 - std::stod(from), 1.0 / 30 + 1e-3) << from;
    }
}

// A recording cut short ends the clip before the end mark: the clip says
// what it holds, and the status says it is shorter than asked.
TEST_F(DashtrackOutputs, AClipShorterThanAskedSaysSo)
{
    const std::string whole = ReadFile(Front());
    const std::string cut = out_ + "/CUT_F.MP4";
    WriteFile(cut, whole.substr(0, whole.size() * 3 / 10));
    for (const char* cameras : {"both", "front"}) {
        const std::string clip = out_ + "/clip-" + cameras + ".mp4";
        const SplitResult run = Dashtrack("clip --from 1 --to 5 --cameras " + std::string(cameras) + " --output " +
                                          Quote(clip) + " " + Quote(cut));
        EXPECT_EQ(run.status, 3) << cameras << ": " << run.err;
        EXPECT_NE(run.err.find("shorter than asked"), std::string::npos) << run.err;
        const double held = VideoSeconds(clip);
        ASSERT_GT(held, 0) << cameras;
        ASSERT_LT(held, 3.5) << cameras;
        const std::size_t said = run.out.find(": ");
        ASSERT_NE(said, std::string::npos) << run.out;
        EXPECT_NEAR(std::stod(run.out.substr(said + 2)), held, 0.05) << cameras << ": " << run.out;
    }
}

TEST_F(DashtrackOutputs, MarksThatAreNotTimesOfTheDriveAreRefused)
{
    struct Case {
        const char* from;
        const char* to;
        const char* said;
    };
    const Case cases[] = {
        {"2026-13-45T99:99:99Z", "2026-05-14T08:15:04Z", "no such date or time"},
        {"2026-02-30T08:15:01Z", "2026-05-14T08:15:04Z", "no such date or time"},
        {"0x1", "3", "not a time"},
        {"-1", "3", "not a time"},
        {"1", "inf", "not a time"},
        {"1", "1e308", "not a time"},
        {"1", "nan", "not a time"},
        {"1", "60", "past the end of the recordings"},
        {"1", "2026-05-14T09:00:00Z", "past the end of the recordings"},
        {"2026-05-14T08:14:00Z", "3", "before the first recording starts"},
        {"3", "2", "is not after"},
        {"2", "2", "is not after"},
    };
    for (const Case& c : cases) {
        const SplitResult run = Dashtrack("clip --from " + std::string(c.from) + " --to " + c.to + " --output " +
                                          Quote(out_ + "/c.mp4") + " " + Quote(Front()));
        EXPECT_EQ(run.status, 64) << c.from << " " << c.to;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << c.from << " " << c.to << ": " << run.err;
    }
    EXPECT_EQ(Names(), std::vector<std::string>{});
    // The same forms, as times of the drive, are taken.
    EXPECT_EQ(Dashtrack("clip --from 2026-05-14T08:15:01Z --to 2.5 --no-audio --output " + Quote(out_ + "/c.mp4") + " " +
                        Quote(Front()))
                  .status,
              0);
}

TEST_F(DashtrackOutputs, MessagesNameWhatIsWrong)
{
    const SplitResult noFolder =
        Dashtrack("clip --from 1 --to 2 --output " + Quote(out_ + "/nodir/x.mp4") + " " + Quote(Front()));
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_NE(noFolder.err.find(out_ + "/nodir/x.mp4"), std::string::npos) << noFolder.err;
    WriteFile(out_ + "/empty.mp4", "");
    std::string noise(5000, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>(i * 7919 % 251);
    WriteFile(out_ + "/noise.mp4", noise);
    for (const auto& [name, said] : {std::pair{"empty.mp4", "is empty"}, std::pair{"noise.mp4", "is not an MP4 or MOV"}}) {
        const SplitResult run = Dashtrack("repair --reference " + Quote(*dir_ / "repair/healthy.mp4") + " " + Quote(out_ + "/" + name));
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_NE(run.err.find(said), std::string::npos) << name << ": " << run.err;
    }
    // The longest name a folder takes, whose hidden file's name would not fit whole.
    const std::string longest = out_ + "/" + std::string(251, 'c') + ".mp4";
    const SplitResult run = Dashtrack("clip --from 1 --to 2 --no-audio --output " + Quote(longest) + " " + Quote(Front()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(longest));
}

// dashtrack hands clips over to dashtrack-media, beside it in the build or
// in lib/dualdash installed; without it, the clip fails naming what is missing.
TEST_F(DashtrackOutputs, AClipIsMadeByTheProgramBesideOrInstalled)
{
    const fs::path helper = fs::path(DASHTRACK_PATH).parent_path() / "dashtrack-media";
    struct Case {
        const char* where;  // of the helper, from the bin folder; empty: none
        int status;
    };
    for (const Case c : {Case{"", 1}, Case{".", 0}, Case{"../lib/dualdash", 0}}) {
        const fs::path bin = fs::path(out_) / "usr" / "bin";
        fs::remove_all(fs::path(out_) / "usr");
        fs::create_directories(bin);
        fs::copy_file(DASHTRACK_PATH, bin / "dashtrack");
        if (*c.where) {
            fs::create_directories(bin / c.where);
            fs::copy_file(helper, bin / c.where / "dashtrack-media");
        }
        const std::string clip = out_ + "/copied.mp4";
        fs::remove(clip);
        const SplitResult run = Run(Quote((bin / "dashtrack").string()) + " clip --from 1 --to 2 --cameras front --overlay '' --output " +
                                    Quote(clip) + " " + Quote(Front()));
        EXPECT_EQ(run.status, c.status) << c.where << ": " << run.err;
        EXPECT_EQ(fs::exists(clip), c.status == 0) << c.where;
        if (c.status != 0) {
            EXPECT_NE(run.err.find("usr/lib/dualdash/dashtrack-media: No such file or directory"), std::string::npos) << run.err;
        }
    }
}

// A child whose standard error is a pipe the test holds full: its first
// line of progress waits there, with its hidden file open, until the test
// reads. A signal sent meanwhile is seen at the progress's next step.
class StoppedChild {
public:
    explicit StoppedChild(const std::vector<std::string>& args)
    {
        int pipe[2];
        EXPECT_EQ(pipe2(pipe, O_CLOEXEC), 0);
        fcntl(pipe[1], F_SETPIPE_SZ, 4096);
        fcntl(pipe[1], F_SETFL, O_NONBLOCK);
        const std::string filler(4096, '.');
        while (::write(pipe[1], filler.data(), filler.size()) > 0) {
        }
        fcntl(pipe[1], F_SETFL, 0);
        read_ = pipe[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
    }
    ~StoppedChild() { ::close(read_); }

    // The signal sent, the pipe read to its end; the exit status and what it said.
    std::pair<int, std::string> Stop(int signal)
    {
        kill(pid_, signal);
        std::string said;
        char buffer[4096];
        for (ssize_t n; (n = ::read(read_, buffer, sizeof buffer)) != 0;) {
            if (n > 0)
                said.append(buffer, static_cast<std::size_t>(n));
            else if (errno != EINTR)
                break;
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        said.erase(0, said.find_first_not_of('.'));
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), said};
    }

private:
    pid_t pid_ = -1;
    int read_ = -1;
};

// Waits for a hidden file in `folder`: the work is under way.
bool HiddenFileAppears(const std::string& folder)
{
    for (int turn = 0; turn < 60000; ++turn) {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().front() == '.')
                return true;
        usleep(1000);
    }
    return false;
}

TEST_F(DashtrackOutputs, StoppedBySignalLeavesNothingBehind)
{
    struct Case {
        std::vector<std::string> args;
        int signal;
    };
    const std::string clip = out_ + "/c.mp4";
    const Case cases[] = {
        {{DASHTRACK_PATH, "clip", "--from", "0", "--to", "6", "--overlay", "time,speed", "--output", clip, Front()}, SIGINT},
        {{DASHTRACK_PATH, "clip", "--from", "0", "--to", "6", "--cameras", "front", "--output", clip, Front()}, SIGTERM},
        {{DASHTRACK_PATH, "repair", "--reference", *dir_ / "repair/healthy.mp4", "--output", out_, Damaged()}, SIGINT},
        {{DASHTRACK_PATH, "repair", "--reference", *dir_ / "repair/healthy.mp4", "--output", out_, Damaged()}, SIGTERM},
    };
    for (const Case& c : cases) {
        StoppedChild child(c.args);
        ASSERT_TRUE(HiddenFileAppears(out_)) << c.args[1];
        const auto [status, said] = child.Stop(c.signal);
        EXPECT_EQ(status, 128 + c.signal) << c.args[1] << ": " << said;
        EXPECT_NE(said.find(c.signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM"), std::string::npos) << said;
        EXPECT_EQ(Names(), std::vector<std::string>{}) << c.args[1];
    }
}

// What a killed clip or repair left a day ago and more goes, and is said;
// what a writer may be at now stays, and so does what is not ours.
TEST_F(DashtrackOutputs, LeftoversOlderThanADayAreRemovedAndSaid)
{
    const std::vector<std::string> ours = {".c.mp4.aB3dE9", ".c.gpx.Zz0091", ".damaged.repaired.mp4.q1W2e3"};
    const std::vector<std::string> kept = {".c.mp4.fresh1", ".c.mp4.old", "c.mp4.aB3dE9"};
    const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
    for (const std::string& name : ours) {
        WriteFile(out_ + "/" + name, "half");
        fs::last_write_time(out_ + "/" + name, twoDaysAgo);
    }
    for (const std::string& name : kept) {
        WriteFile(out_ + "/" + name, "other");
        if (name != ".c.mp4.fresh1")
            fs::last_write_time(out_ + "/" + name, twoDaysAgo);
    }
    const SplitResult clip = Dashtrack("clip --from 1 --to 2 --no-audio --output " + Quote(out_ + "/c.mp4") + " " + Quote(Front()));
    ASSERT_EQ(clip.status, 0) << clip.err;
    const SplitResult repair = Dashtrack("repair --reference " + Quote(*dir_ / "repair/healthy.mp4") + " --output " +
                                         Quote(out_) + " " + Quote(Damaged()));
    ASSERT_EQ(repair.status, 0) << repair.err;
    for (const std::string& name : ours)
        EXPECT_NE((clip.err + repair.err).find("removed " + out_ + "/" + name), std::string::npos) << clip.err << repair.err;
    std::vector<std::string> expected = kept, names = Names();
    expected.insert(expected.end(), {"c.mp4", "damaged.repaired.mp4"});
    std::sort(expected.begin(), expected.end());
    names.erase(std::remove(names.begin(), names.end(), "c.gpx"), names.end());  // as the track has fixes or not
    EXPECT_EQ(names, expected);
}

// A FIFO where a side file or a recording should be is not waited on.
TEST_F(DashtrackOutputs, FifosInPlaceOfFilesAreNotWaitedOn)
{
    ASSERT_EQ(Execute(Mkrec("tesla " + Quote(out_) + " --seconds 2 --kind saved")).status, 0);
    std::string event, tesla;
    for (const auto& entry : fs::recursive_directory_iterator(out_)) {
        if (entry.path().filename() == "event.json")
            event = entry.path().string();
        if (entry.path().filename().string().ends_with("-front.mp4"))
            tesla = entry.path().string();
    }
    ASSERT_FALSE(event.empty());
    ASSERT_FALSE(tesla.empty());
    fs::remove(event);
    ASSERT_EQ(mkfifo(event.c_str(), 0600), 0);
    const std::string recording = out_ + "/A60514081500_0001.MOV";
    fs::copy_file(Front(), recording);
    ASSERT_EQ(mkfifo((out_ + "/A60514081500_0001.DAT").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((out_ + "/A60514081500_0001.SRT").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((out_ + "/fifo.MOV").c_str(), 0600), 0);
    // `timeout` only ends a hang the test would otherwise wait on for ever;
    // the catalogue is kept in the test's folder.
    const std::string dashtrack = "XDG_CACHE_HOME=" + Quote(out_ + "/xdg") + " XDG_DATA_HOME=" + Quote(out_ + "/xdg") +
                                  " timeout 120 " + DASHTRACK_PATH + " ";
    for (const std::string& args : {"info " + Quote(tesla), "events " + Quote(out_), "info " + Quote(recording),
                                    "slots " + Quote(recording)}) {
        const SplitResult run = Run(dashtrack + args);
        EXPECT_EQ(run.status, 0) << args << ": " << run.err;
    }
    const SplitResult fifo = Run(dashtrack + "info " + Quote(out_ + "/fifo.MOV"));
    EXPECT_EQ(fifo.status, 1) << fifo.err;
    EXPECT_NE(fifo.err.find("Not a regular file"), std::string::npos) << fifo.err;
}

}  // namespace
