/*
 * Keeps typed key/value settings in one SQLite table and survives a damaged database by setting it
 * aside and starting again. A constructor runs TryOpen, which checks the file and prepares the
 * three statements that Get and WriteValue then reuse; the typed getters and setters are thin
 * layers over those two. Failures split in two: a file that is itself unusable is reported back to
 * the constructor, anything else is thrown as PrefsError. Transactions nest as savepoints named
 * after the shared depth_ counter, so they must end innermost first.
 */
#include "engine/core/Prefs.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// "hxpp": marks a database as a hexpop profile.
constexpr int kApplicationId = 0x68787070;
constexpr int kSchemaVersion = 1;
// How long SQLite keeps retrying on a lock held by another connection before a call fails as busy.
constexpr int kBusyTimeoutMs = 5000;

// Codes that say the file itself is unusable; every other failure (busy, permissions, I/O)
// must never send a good profile aside.
bool IsUnusable(int rc) {
    // TryOpen turns on extended codes, which keep the primary code in the low byte:
    // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Local time as fixed-width digits with no separators that a file name could refuse; month 3, day
// 5 gives "0305", so names sort by time.
std::string Stamp() {
    const LocalTime t = WallClock::Local();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

// Resets a cached statement when the call that used it ends, however it ends.
struct Stmt {
    sqlite3_stmt* s;
    explicit Stmt(sqlite3_stmt* st) : s(st) {}
    // A statement left unreset would keep its read or write open on the connection. Reset leaves
    // the bindings in place, so each use binds its parameters again before stepping.
    ~Stmt() { sqlite3_reset(s); }
};

}  // namespace

// Opens the profile, creating folder and file as needed. Only an Unusable result leads to the
// second attempt; a locked or unreadable file throws out of the first TryOpen and stays where it
// is.
Prefs::Prefs(std::string file) : file_(std::move(file)) {
    std::error_code ec;
    const fs::path parent = fs::path(file_).parent_path();
    if (!parent.empty() && !fs::exists(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) throw PrefsError("cannot create the profile folder " + parent.string() + ": " + ec.message());
    }
    std::string reason;
    if (TryOpen(reason, true) == OpenResult::Ok) return;
    // The connection has to be closed before the file is renamed, and TryOpen overwrites db_ on
    // the next attempt.
    Close();
    Quarantine(reason);
    if (TryOpen(reason, true) != OpenResult::Ok) {
        Close();
        throw PrefsError("cannot create a fresh profile " + file_ + ": " + reason);
    }
}

// Never creates or moves aside a file: a missing path, a folder or an unusable database all throw.
// The file is still opened for writing and put in WAL mode.
Prefs::Prefs(std::string file, ExistingOnly) : file_(std::move(file)) {
    std::error_code ec;
    if (!fs::is_regular_file(file_, ec)) throw PrefsError("no profile at " + file_);
    std::string reason;
    if (TryOpen(reason, false) != OpenResult::Ok) {
        Close();
        throw PrefsError("the profile " + file_ + " is not a usable database: " + reason);
    }
}

Prefs::~Prefs() {
    // A plain ROLLBACK drops every open savepoint at once, so nothing uncommitted is kept.
    if (depth_ > 0 && db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    Close();
}

// May run more than once: finalizing null does nothing and the pointers are cleared. Statements go
// first, because sqlite3_close_v2 keeps a connection alive while any remain. The constructors call
// it before throwing, since no destructor runs for a half-built object.
void Prefs::Close() {
    sqlite3_finalize(get_);
    sqlite3_finalize(put_);
    sqlite3_finalize(del_);
    get_ = put_ = del_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// On Unusable, reason is filled and the connection is left open for the caller to Close; when it
// throws, it has already closed it.
Prefs::OpenResult Prefs::TryOpen(std::string& reason, bool create) {
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0),
                             nullptr);
    if (rc != SQLITE_OK) {
        // SQLite normally hands back a connection even when opening fails, and it owns the
        // message, so the text is copied before Close. The handle is null only when it could not
        // be allocated.
        const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        throw PrefsError("cannot open the profile " + file_ + ": " + msg);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // Runs one statement, turning its failure into either "unusable" or a thrown error.
    auto run = [&](const char* sql, std::string* firstRow) -> bool {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        // SQLITE_ROW is just the way into the loop; a failed prepare skips it and keeps its own
        // code for the checks below.
        if (rc == SQLITE_OK) rc = SQLITE_ROW;
        while (rc == SQLITE_ROW && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            // Only the first non-empty row is kept, but the statement is still stepped to its end
            // so that late errors show.
            if (firstRow && firstRow->empty()) {
                const unsigned char* t = sqlite3_column_text(st, 0);
                *firstRow = t ? reinterpret_cast<const char*>(t) : "";
            }
        }
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE || rc == SQLITE_OK) return true;
        reason = sqlite3_errmsg(db_);
        if (IsUnusable(rc)) return false;
        const std::string msg = reason;
        Close();
        throw PrefsError("cannot open the profile " + file_ + ": " + msg);
    };

    // Opening does not read the file, so one that is not a database is usually first noticed by
    // this statement.
    std::string mode;
    if (!run("PRAGMA journal_mode=WAL", &mode)) return OpenResult::Unusable;
    // SQLite answers with the mode in force rather than an error when it cannot switch, so the
    // returned text has to be compared.
    if (mode != "wal") {
        Close();
        throw PrefsError("cannot open the profile " + file_ + ": WAL journal refused (" + mode + ")");
    }
    // Under WAL this syncs at checkpoints rather than at each commit: a power cut may lose the
    // latest commits but does not corrupt the database.
    if (!run("PRAGMA synchronous=NORMAL", nullptr)) return OpenResult::Unusable;
    std::string check;
    if (!run("PRAGMA quick_check", &check)) return OpenResult::Unusable;
    if (check != "ok") {
        reason = "integrity check failed: " + check;
        return OpenResult::Unusable;
    }
    std::string tables;
    if (!run("SELECT count(*) FROM sqlite_schema", &tables)) return OpenResult::Unusable;
    // Only a database with an empty schema gets the two header values; one that already holds
    // tables keeps its own.
    if (create && tables == "0") {
        const std::string init = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                                 "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";";
        if (sqlite3_exec(db_, init.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string msg = sqlite3_errmsg(db_);
            Close();
            throw PrefsError("cannot open the profile " + file_ + ": " + msg);
        }
    }
    // The value column has no declared type, so each value keeps the type it was written with.
    if (create &&
        !run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr))
        return OpenResult::Unusable;

    auto prepare = [&](const char* sql, sqlite3_stmt** out) {
        // With create the table was ensured above, so a missing prefs table fails here only for an
        // existing-only open; a table lacking the expected columns fails in both.
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK)
            return true;
        reason = std::string("not a hexpop profile: ") + sqlite3_errmsg(db_);
        return false;
    };
    if (!prepare("SELECT value FROM prefs WHERE key = ?1", &get_) ||
        !prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                 "excluded.value",
                 &put_) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", &del_))
        return OpenResult::Unusable;
    return OpenResult::Ok;
}

void Prefs::Quarantine(const std::string& reason) {
    std::error_code ec;
    const std::string base = file_ + ".corrupt-" + Stamp();
    std::string target = base;
    // Tries base, then base-2, base-3 and so on. The "-wal" name is tested too, because a rename
    // can silently replace an older log kept under it.
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(file_, target, ec);
    if (ec) {
        throw PrefsError("the profile " + file_ + " is not a usable database (" + reason +
                         ") and cannot be moved aside: " + ec.message());
    }
    // The write-ahead log goes with its database, so the pair can still be examined together.
    if (fs::exists(file_ + "-wal", ec)) fs::rename(file_ + "-wal", target + "-wal", ec);
    // The shared-memory file is only an index of the log, which SQLite rebuilds, so it is not
    // kept.
    fs::remove(file_ + "-shm", ec);
    quarantined_ = target;
    Log::Error("profile " + file_ + " is not a usable database (" + reason + "); kept as " + target +
               "; starting a fresh profile");
}

// A relative XDG_DATA_HOME is ignored: with "data" there and HOME=/home/u the result is
// /home/u/.local/share/hexpop/profile.db. With neither usable, the path is relative to the working
// directory.
std::string Prefs::DefaultProfilePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "hexpop" / "profile.db").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return (fs::path(home) / ".local" / "share" / "hexpop" / "profile.db").string();
    return "hexpop-profile.db";
}

// Always throws. It reads the connection's latest error, so call it before any other SQLite call
// on db_.
void Prefs::Fail(const std::string& what) const {
    throw PrefsError(what + ": " + sqlite3_errmsg(db_) + " (" + file_ + ")");
}

// Empty when the key is absent, and also when the stored value is none of the three supported
// types.
std::optional<PrefValue> Prefs::Get(std::string_view key) const {
    Stmt st(get_);
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying; they need only last until
    // the step below. The length is passed because a string_view need not end in a zero.
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("Could not read preference value \"" + std::string(key) + "\"");
    switch (sqlite3_column_type(get_, 0)) {
        case SQLITE_INTEGER:
            return PrefValue(static_cast<int32_t>(sqlite3_column_int64(get_, 0)));
        case SQLITE_FLOAT:
            // WriteValue widened the float to a double, which is exact, so narrowing gives back
            // the same value.
            return PrefValue(static_cast<float>(sqlite3_column_double(get_, 0)));
        case SQLITE_TEXT: {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
            // The byte count, taken after the text is fetched, keeps zero bytes inside a string.
            return PrefValue(std::string(t, static_cast<size_t>(sqlite3_column_bytes(get_, 0))));
        }
        // NULL and blobs end here. SQLite stores a NaN as NULL, so a NaN float reads back as
        // absent.
        default:
            return std::nullopt;
    }
}

// No conversion between types: a key stored as the float 3.0 yields def here, not 3. GetFloat and
// GetString follow the same rule.
int32_t Prefs::GetInt(std::string_view key, int32_t def) const {
    auto v = Get(key);
    return v && std::holds_alternative<int32_t>(*v) ? std::get<int32_t>(*v) : def;
}

float Prefs::GetFloat(std::string_view key, float def) const {
    auto v = Get(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) const {
    auto v = Get(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(std::move(*v))
                                                        : std::string(def);
}

// A null value means delete, and deleting an absent key succeeds. Outside a Transaction each call
// commits by itself; inside one it waits for the outermost Commit.
void Prefs::WriteValue(std::string_view key, const PrefValue* value) {
    sqlite3_stmt* s = value ? put_ : del_;
    Stmt st(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        if (auto* i = std::get_if<int32_t>(value)) sqlite3_bind_int64(s, 2, *i);
        if (auto* f = std::get_if<float>(value)) sqlite3_bind_double(s, 2, *f);
        if (auto* t = std::get_if<std::string>(value))
            sqlite3_bind_text(s, 2, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
    }
    if (sqlite3_step(s) != SQLITE_DONE) {
        Fail(std::string(value ? "Could not store preference value \""
                               : "Could not delete preference value \"") +
             std::string(key) + "\"");
    }
}

void Prefs::Set(std::string_view key, const PrefValue& value) {
    WriteValue(key, &value);
}
void Prefs::SetInt(std::string_view key, int32_t value) {
    Set(key, PrefValue(value));
}
void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, PrefValue(value));
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, PrefValue(std::string(value)));
}
void Prefs::DeleteKey(std::string_view key) {
    WriteValue(key, nullptr);
}

// Uses its own statement rather than get_. Keys come in byte order, so "B" precedes "a", and
// values of unsupported types are skipped, which can make the list shorter than Count().
std::vector<PrefEntry> Prefs::All() const {
    std::vector<PrefEntry> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs ORDER BY key", -1, &st, nullptr) != SQLITE_OK)
        Fail("Could not list preferences");
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER:
                out.push_back({std::move(key), static_cast<int32_t>(sqlite3_column_int64(st, 1))});
                break;
            case SQLITE_FLOAT:
                out.push_back({std::move(key), static_cast<float>(sqlite3_column_double(st, 1))});
                break;
            case SQLITE_TEXT: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                out.push_back(
                    {std::move(key), std::string(t, static_cast<size_t>(sqlite3_column_bytes(st, 1)))});
                break;
            }
            default:
                break;
        }
    }
    // Finalized before the check because Fail throws and would leak the statement; the connection
    // still holds the step's error.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) Fail("Could not list preferences");
    return out;
}

// Counts rows of every value type, and gives 0 rather than throwing when the query fails.
size_t Prefs::Count() const {
    sqlite3_stmt* st = nullptr;
    size_t n = 0;
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = static_cast<size_t>(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    return n;
}

// An empty result means no problem was found. A check that cannot run is added as a problem
// instead of thrown, so the other one still runs.
std::vector<std::string> Prefs::Check() const {
    std::vector<std::string> problems;
    auto collect = [&](const char* sql, bool okRowMeansFine) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) rc = SQLITE_ROW;
        while (rc == SQLITE_ROW && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            std::string line = t ? t : "";
            if (!(okRowMeansFine && line == "ok")) problems.push_back(std::move(line));
        }
        if (rc != SQLITE_DONE) problems.push_back(std::string("check could not run: ") + sqlite3_errmsg(db_));
        sqlite3_finalize(st);
    };
    collect("PRAGMA integrity_check", true);
    // Returns one row per offending value, so every row is a problem; a NULL under key a reads:
    // key "a" holds a value of type null.
    collect(
        "SELECT 'key \"' || key || '\" holds a value of type ' || typeof(value) FROM prefs "
        "WHERE typeof(value) NOT IN ('integer', 'real', 'text')",
        false);
    return problems;
}

void Prefs::Exec(const char* sql, const char* what) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(what);
}

Prefs::Transaction::Transaction(Prefs& prefs) : prefs_(prefs), depth_(prefs.depth_) {
    const std::string sql = "SAVEPOINT t" + std::to_string(depth_);
    prefs_.Exec(sql.c_str(), "Could not begin a preference transaction");
    ++prefs_.depth_;
}

void Prefs::Transaction::Commit() {
    if (done_) return;
    // Releasing t0 would also release a t1 still open inside it. With both open the counter is 2
    // where the outer one expects 1, so its Commit throws.
    if (prefs_.depth_ != depth_ + 1) throw PrefsError("preference transactions committed out of order");
    const std::string sql = "RELEASE t" + std::to_string(depth_);
    // Only releasing the outermost savepoint commits to the database; an inner one merges into its
    // parent and can still be undone with it. If this throws, done_ stays false and the destructor
    // rolls back.
    prefs_.Exec(sql.c_str(), "Could not store preference value (commit)");
    done_ = true;
    --prefs_.depth_;
}

Prefs::Transaction::~Transaction() {
    if (done_) return;
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE must follow to
    // remove it.
    const std::string sql = "ROLLBACK TO t" + std::to_string(depth_) + "; RELEASE t" + std::to_string(depth_);
    if (sqlite3_exec(prefs_.db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error(std::string("preference rollback failed: ") + sqlite3_errmsg(prefs_.db_) + " (" +
                   prefs_.file_ + ")");
        // A full ROLLBACK would discard the enclosing transactions' work too, so only the
        // outermost level does it, and only if SQLite has not already ended the transaction.
        if (depth_ == 0 && !sqlite3_get_autocommit(prefs_.db_))
            sqlite3_exec(prefs_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    prefs_.depth_ = depth_;
}

std::string PrefValueText(const PrefValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        char buf[32];
        // Gives the shortest text that reads back as the same float, whatever the locale: 0.1f
        // becomes "0.1", not the longer digits of its double value.
        auto r = std::to_chars(buf, buf + sizeof buf, *f);
        return std::string(buf, r.ptr);
    }
    return std::get<std::string>(v);
}

const char* PrefTypeName(PrefType t) {
    switch (t) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "?";
}

}  // namespace eng
