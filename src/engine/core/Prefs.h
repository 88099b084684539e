#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// A preference store that cannot be opened, read or written. The message names the file and,
// for writes, starts with "Could not store preference value".
class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PrefType { Int, Float, String };

using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
    PrefType type() const { return static_cast<PrefType>(value.index()); }
};

// Persistent key-value preferences: one SQLite database file per profile, in WAL mode.
// A key holds one value of one type; reading it as another type, or reading a missing key,
// gives the caller's default. Every write outside a Transaction is its own transaction and is
// durable against the process being killed once the call has returned.
// Single-threaded: one Prefs per file per process, used from the main thread.
class Prefs {
public:
    // Opens or creates the database, creating missing parent folders. A file that is corrupt or
    // not a database is logged as an error naming it, moved aside to FILE.corrupt-YYYYMMDD-HHMMSS
    // (never overwritten) and replaced by a fresh, empty profile. Throws PrefsError when the file
    // cannot be opened at all (permissions, a folder in the way, ...).
    explicit Prefs(std::string file);
    // Opens an existing database for inspection (listing, checking): never creates or moves a
    // file; a missing or unusable one is a PrefsError naming it and the reason.
    struct ExistingOnly {};
    Prefs(std::string file, ExistingOnly);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The per-user profile location: $XDG_DATA_HOME/hexpop/profile.db, falling back to
    // ~/.local/share/hexpop/profile.db, and to ./hexpop-profile.db when there is no home.
    static std::string DefaultProfilePath();

    int32_t GetInt(std::string_view key, int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    std::optional<PrefValue> Get(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Get(key).has_value(); }

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Set(std::string_view key, const PrefValue& value);
    void DeleteKey(std::string_view key);

    // Every stored key with its value, sorted by key (byte order).
    std::vector<PrefEntry> All() const;
    size_t Count() const;

    // The database's own integrity check plus a check that every value has one of the three
    // types. Empty when the store is sound; otherwise one line per problem.
    std::vector<std::string> Check() const;

    const std::string& File() const { return file_; }
    // Where an unusable file found at open was moved; empty when none was.
    const std::string& QuarantinedAs() const { return quarantined_; }

    // Groups the writes of one game operation: they land wholly (Commit) or not at all (the
    // Transaction is destroyed without Commit, e.g. by an exception). Transactions nest; an inner
    // one that is not committed undoes only its own writes. Writes become durable when the
    // outermost one commits. Must be destroyed in reverse order of creation.
    class Transaction {
    public:
        explicit Transaction(Prefs& prefs);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        Prefs& prefs_;
        int depth_;
        bool done_ = false;
    };
    bool InTransaction() const { return depth_ > 0; }

private:
    enum class OpenResult { Ok, Unusable };
    OpenResult TryOpen(std::string& reason, bool create);
    void Close();
    void Quarantine(const std::string& reason);
    void Exec(const char* sql, const char* what);
    void WriteValue(std::string_view key, const PrefValue* value);
    [[noreturn]] void Fail(const std::string& what) const;

    std::string file_;
    std::string quarantined_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    int depth_ = 0;
};

// Text form of a value for listings: integers in decimal, floats in the shortest form that
// reads back to the same float, strings as they are.
std::string PrefValueText(const PrefValue& v);
const char* PrefTypeName(PrefType t);

}  // namespace eng
