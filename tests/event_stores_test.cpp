// The user's bookmarks and the event catalogue as `dashtrack events` meets
// them when they are not as this program left them: held by another program,
// damaged with their last writes still in the write-ahead log, holding rows
// another program wrote; and file names that are not UTF-8 in its JSON.

#include "DashtrackRun.h"
#include "TestFiles.h"
#include "events/Bookmarks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct SplitResult {
    int status = -1;
    std::string out, err;
};

// An SQLite connection of the test's own: another program's, as far as
// dashtrack can tell.
class Connection {
public:
    explicit Connection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Run(const std::string& sql)
    {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << error;
    }
    long long Count(const std::string& table)
    {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db_, ("SELECT count(*) FROM " + table).c_str(), -1, &count, nullptr);
        const long long n = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
        sqlite3_finalize(count);
        return n;
    }

private:
    sqlite3* db_ = nullptr;
};

class EventStores : public testing::Test {
protected:
    void SetUp() override
    {
        recording_ = dir_ / "card/A60514081510_0001.MOV";
        fs::create_directories(dir_ / "card");
        ASSERT_EQ(Execute(Mkrec("video " + Quote(dir_ / "v.mov") + " --seconds 10 --size 96x72")).status, 0);
        ASSERT_EQ(Execute(Mkrec("route " + Quote(dir_ / "r.csv") + " --seconds 30 --incidents 'impact@15'")).status, 0);
        ASSERT_EQ(Execute(Mkrec("mov " + Quote(recording_) + " --layout generic --video " + Quote(dir_ / "v.mov") +
                                " --route " + Quote(dir_ / "r.csv") + " --from 10 --seconds 10 --start 1778746510"))
                      .status,
                  0);
    }

    static std::string Mkrec(const std::string& args) { return std::string(MKREC_PATH) + " " + args; }

    // dashtrack events with this test's own cache and data folders.
    SplitResult Events(const std::string& args)
    {
        const std::string err = dir_ / "stderr.txt";
        const std::string environment = "XDG_CACHE_HOME=" + Quote(dir_ / "cache") + " XDG_DATA_HOME=" +
                                        Quote(dir_ / "data") + " XDG_CONFIG_HOME=" + Quote(dir_ / "config") + " ";
        const CommandResult run =
            Execute("{ " + environment + DASHTRACK_PATH + " events " + args + " 2>" + Quote(err) + "; }");
        return {run.status, run.out, ReadFile(err)};
    }

    std::string StorePath() const { return dir_ / "data/DualDash/bookmarks.sqlite"; }
    std::string CataloguePath() const { return dir_ / "cache/DualDash/events.sqlite"; }

    void AddBookmarks(const std::string& recording, int count)
    {
        BookmarkStore store(StorePath());
        ASSERT_TRUE(store.IsOpen()) << store.Notice();
        for (int i = 0; i < count; ++i) {
            TrackEvent moment;
            moment.kind = EventKind::Bookmark;
            moment.slot = 10 + i;
            moment.latitude = "48.137154";
            moment.longitude = "11.576124";
            moment.note = "mark " + std::to_string(i);
            ASSERT_TRUE(store.Add(recording, moment).has_value());
        }
    }

    std::vector<std::string> StoreFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_ / "data/DualDash"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static int Bookmarks(const std::string& json)
    {
        int n = 0;
        for (const auto& e : nlohmann::json::parse(json))
            n += e.at("kind") == "bookmark";
        return n;
    }

    TempDir dir_;
    std::string recording_;
};

// Another program keeps the store locked, five bookmarks of six only in its
// write-ahead log: the store is busy, not damaged, and stays as it is.
TEST_F(EventStores, AStoreHeldByAnotherProgramIsLeftAsItIs)
{
    AddBookmarks(recording_, 1);
    {
        Connection holder(StorePath());
        holder.Run("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0");
        holder.Run("BEGIN; INSERT INTO bookmarks(content, slot, speed, latitude, longitude, note)"
                   " SELECT content, slot + 1, speed, latitude, longitude, 'more' FROM bookmarks;"
                   " INSERT INTO bookmarks(content, slot, speed, latitude, longitude, note)"
                   " SELECT content, slot + 2, speed, latitude, longitude, 'more' FROM bookmarks;"
                   " INSERT INTO bookmarks(content, slot, speed, latitude, longitude, note)"
                   " SELECT content, slot + 40, speed, latitude, longitude, 'more' FROM bookmarks LIMIT 2; COMMIT");
        ASSERT_EQ(holder.Count("bookmarks"), 6);
        const SplitResult busy = Events("--format json " + Quote(dir_ / "card"));
        EXPECT_EQ(busy.status, 0) << busy.err;
        EXPECT_NE(busy.err.find("in use by another program"), std::string::npos) << busy.err;
        EXPECT_EQ(busy.err.find("set aside"), std::string::npos) << busy.err;
        for (const std::string& name : StoreFolder())
            EXPECT_EQ(name.find("set-aside"), std::string::npos) << name;
    }
    const SplitResult after = Events("--format json " + Quote(dir_ / "card"));
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(Bookmarks(after.out), 6) << after.out;
    EXPECT_EQ(after.err, "");
}

// A store that is not ours, open in another program with its rows still
// in its write-ahead log: set aside with the log, every row still there.
TEST_F(EventStores, AStoreSetAsideKeepsItsWriteAheadLog)
{
    fs::create_directories(dir_ / "data/DualDash");
    Connection writer(StorePath());
    writer.Run("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE notes(text);"
               " INSERT INTO notes VALUES('a'),('b'),('c'),('d'),('e')");
    const SplitResult run = Events(Quote(dir_ / "card"));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("was set aside as"), std::string::npos) << run.err;
    std::string aside;
    for (const std::string& name : StoreFolder())
        if (name.find(".set-aside-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
            aside = dir_ / ("data/DualDash/" + name);
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(Connection(aside).Count("notes"), 5);
}

// Rows with text where a number belongs (another program's, a damaged
// file's) are skipped and said once; the others are listed.
TEST_F(EventStores, RowsThatAreNotOursAreSkippedAndSaid)
{
    struct Case {
        const char* name;
        const char* change;
        bool bookmark;  // the store changed, else the catalogue
    };
    const Case cases[] = {
        {"latitude as text", "UPDATE bookmarks SET latitude='x' WHERE note='mark 0'", true},
        {"slot as text", "UPDATE bookmarks SET slot='early' WHERE note='mark 0'", true},
        {"longitude out of range", "UPDATE bookmarks SET longitude='999' WHERE note='mark 0'", true},
        {"catalogue latitude as text", "UPDATE events SET latitude='x'", false},
        {"catalogue kind unknown", "UPDATE events SET kind=99", false},
    };
    AddBookmarks(recording_, 2);
    const SplitResult first = Events("--format json " + Quote(dir_ / "card"));
    ASSERT_EQ(first.status, 0) << first.err;
    const nlohmann::json whole = nlohmann::json::parse(first.out);
    ASSERT_EQ(Bookmarks(first.out), 2);
    fs::copy_file(StorePath(), dir_ / "bookmarks.kept");
    fs::copy_file(CataloguePath(), dir_ / "events.kept");
    for (const Case& c : cases) {
        fs::copy_file(dir_ / "bookmarks.kept", StorePath(), fs::copy_options::overwrite_existing);
        fs::copy_file(dir_ / "events.kept", CataloguePath(), fs::copy_options::overwrite_existing);
        Connection(c.bookmark ? StorePath() : CataloguePath()).Run(c.change);
        const SplitResult run = Events("--format json " + Quote(dir_ / "card"));
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        const nlohmann::json listed = nlohmann::json::parse(run.out);
        if (c.bookmark) {
            EXPECT_EQ(Bookmarks(run.out), 1) << c.name;
            EXPECT_EQ(listed.size(), whole.size() - 1) << c.name;
        } else {
            EXPECT_EQ(listed, whole) << c.name;  // found again from the recording
        }
        const std::size_t said = run.err.find("1 row of the");
        EXPECT_NE(said, std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(run.err.find("not what this program writes", said + 1), run.err.rfind("not what this program writes"))
            << c.name << ": said more than once: " << run.err;
    }
}

// A name that is not UTF-8 still names its file in the JSON.
TEST_F(EventStores, JsonKeepsTheBytesOfANameThatIsNotUtf8)
{
    const std::string odd = dir_ / "card/A\xff\xfe" "0002.MOV";
    fs::copy_file(recording_, odd);
    AddBookmarks(odd, 1);
    const SplitResult run = Events("--format json " + Quote(odd));
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json listed = nlohmann::json::parse(run.out);
    ASSERT_FALSE(listed.empty());
    for (const auto& e : listed) {
        // %XX for every byte outside printable ASCII and for '%'.
        std::string bytes;
        const std::string encoded = e.at("file_bytes").get<std::string>();
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            if (encoded[i] == '%') {
                bytes += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                bytes += encoded[i];
            }
        }
        EXPECT_EQ(bytes, odd);
        EXPECT_TRUE(fs::exists(bytes));
    }
    // A UTF-8 name has no such field: it is the name.
    const nlohmann::json plain = nlohmann::json::parse(Events("--format json " + Quote(recording_)).out);
    ASSERT_FALSE(plain.empty());
    EXPECT_FALSE(plain.front().contains("file_bytes"));
    EXPECT_EQ(plain.front().at("file"), recording_);
}

}  // namespace
