#include "KeptDatabase.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

constexpr int kBusyMs = 5000;  // another program writing: wait this long for it

// The first column of the one row `sql` gives; its step's error code when it gives none.
struct Answer {
    int code = SQLITE_ERROR;
    long long value = 0;
};

Answer AskOne(sqlite3* db, const char* sql)
{
    Statement ask(db, sql);
    Answer answer;
    answer.code = ask.Step();
    if (answer.code == SQLITE_ROW)
        answer.value = ask.Integer(0);
    return answer;
}

int PragmaValue(sqlite3* db, const char* pragma)
{
    const Answer answer = AskOne(db, pragma);
    return answer.code == SQLITE_ROW ? static_cast<int>(answer.value) : -1;
}

// Another program holds the file (a writer, or one that keeps it locked):
// the file is not damaged, only not to be had now.
bool IsBusy(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string NowStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm t {};
    localtime_r(&now, &t);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &t);
    return text;
}

}  // namespace

std::string KeptFilePath(const char* kind, const std::string& name)
{
    const std::string variable = std::string("XDG_") + kind + "_HOME";
    const char* set = std::getenv(variable.c_str());
    const char* home = std::getenv("HOME");
    const std::string fallback = std::string(kind) == "DATA" ? "/.local/share" : "/.cache";
    const std::string base = set && *set ? set : std::string(home ? home : ".") + fallback;
    return base + "/DualDash/" + name;
}

bool IsIntegerIn(const Statement& row, int column, long long lowest, long long highest)
{
    return row.Type(column) == SQLITE_INTEGER && row.Integer(column) >= lowest && row.Integer(column) <= highest;
}

bool IsNumber(const Statement& row, int column)
{
    return (row.Type(column) == SQLITE_FLOAT || row.Type(column) == SQLITE_INTEGER) && std::isfinite(row.Real(column));
}

bool IsDegreesText(const Statement& row, int column, double limit)
{
    if (row.Type(column) != SQLITE_TEXT)
        return false;
    const std::string text = row.Text(column);
    if (text.empty())
        return true;
    char* end = nullptr;
    const double degrees = std::strtod(text.c_str(), &end);
    const bool decimal = text.find_first_not_of("+-.0123456789") == std::string::npos;
    return decimal && end == text.c_str() + text.size() && std::fabs(degrees) <= limit;
}

bool IsTextOrNull(const Statement& row, int column)
{
    return row.Type(column) == SQLITE_TEXT || row.Type(column) == SQLITE_NULL;
}

KeptDatabase::KeptDatabase(const std::string& path, const KeptDatabaseKind& kind) : path_(path), kind_(kind)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    Open();
    if (!db_)
        return;
    switch (Prepare()) {
    case Found::Ready:
        break;
    case Found::Busy:
        Close();
        notice_ = "The " + std::string(kind_.what) + " is in use by another program and was left as it is: " + path_ +
                  ". " + kind_.whileBusy;
        break;
    case Found::Unusable:
        if (kind_.remakeOlder && OlderOfOurs())
            Remake();
        else
            SetAside();
        break;
    }
}

KeptDatabase::~KeptDatabase()
{
    Close();
}

void KeptDatabase::Open()
{
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        notice_ = "The " + std::string(kind_.what) + " could not be opened (" + sqlite3_errmsg(db_) + "): " + path_;
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, kBusyMs);
}

// Ours, of this version, its tables there: Ready. A new file is made ours.
KeptDatabase::Found KeptDatabase::Prepare()
{
    const auto failed = [](int code) { return IsBusy(code) ? Found::Busy : Found::Unusable; };
    const Answer tables = AskOne(db_, "SELECT count(*) FROM sqlite_master");
    if (tables.code != SQLITE_ROW)
        return failed(tables.code);
    if (tables.value == 0) {
        const std::string setup = "PRAGMA application_id=" + std::to_string(kind_.applicationId) +
                                  ";PRAGMA user_version=" + std::to_string(kind_.version) + ";";
        if (const int code = ExecCode(setup.c_str()); code != SQLITE_OK)
            return failed(code);
    }
    const Answer id = AskOne(db_, "PRAGMA application_id"), version = AskOne(db_, "PRAGMA user_version");
    for (const Answer& answer : {id, version})
        if (answer.code != SQLITE_ROW)
            return failed(answer.code);
    if (id.value != kind_.applicationId || version.value != kind_.version)
        return Found::Unusable;
    // Readers do not wait for a writer.
    Exec("PRAGMA journal_mode=WAL");
    Exec(("PRAGMA synchronous=" + std::string(kind_.synchronous)).c_str());
    const int code = ExecCode(kind_.schema);
    return code == SQLITE_OK ? Found::Ready : failed(code);
}

bool KeptDatabase::OlderOfOurs()
{
    const int version = PragmaValue(db_, "PRAGMA user_version");
    return PragmaValue(db_, "PRAGMA application_id") == kind_.applicationId && version >= 0 && version < kind_.version;
}

// What an earlier version kept is found again from the recordings.
void KeptDatabase::Remake()
{
    Close();
    std::error_code ec;
    for (const char* part : {"", "-wal", "-shm"})
        std::filesystem::remove(path_ + part, ec);
    Open();
    if (db_ && Prepare() != Found::Ready)
        SetAside();
}

void KeptDatabase::SetAside()
{
    Close();
    const std::string aside = path_ + ".set-aside-" + NowStamp();
    // Its write-ahead log goes with it: what was last written may be there
    // alone, not yet in the file itself.
    for (const char* part : {"", "-wal", "-shm"}) {
        std::error_code ec;
        if (std::filesystem::exists(path_ + part, ec))
            std::filesystem::rename(path_ + part, aside + part, ec);
    }
    Open();
    if (db_ && Prepare() != Found::Ready)
        Close();
    notice_ = "The " + std::string(kind_.what) + " was set aside as " + aside +
              ": it is not this program's, or it is damaged. " + kind_.afterSetAside;
}

void KeptDatabase::Close()
{
    for (const auto& [sql, statement] : prepared_)
        sqlite3_finalize(statement);
    prepared_.clear();
    sqlite3_close(db_);
    db_ = nullptr;
}

sqlite3_stmt* KeptDatabase::Prepared(const char* sql)
{
    sqlite3_stmt*& statement = prepared_[sql];
    if (!statement && db_)
        sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    return statement;
}

bool KeptDatabase::Exec(const char* sql)
{
    return ExecCode(sql) == SQLITE_OK;
}

int KeptDatabase::ExecCode(const char* sql)
{
    return db_ ? sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) : SQLITE_MISUSE;
}

std::string KeptDatabase::SkippedRowsNotice() const
{
    if (skippedRows_ == 0)
        return {};
    return std::to_string(skippedRows_) + (skippedRows_ == 1 ? " row" : " rows") + " of the " + kind_.what + " (" +
           path_ + ") " + (skippedRows_ == 1 ? "is" : "are") + " not what this program writes and " +
           (skippedRows_ == 1 ? "was" : "were") + " skipped.";
}
