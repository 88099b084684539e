#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Prefs.h"
#include "engine/core/Singleton.h"

namespace hexpop {

// The game's facade over the persistent preferences: reads and writes forward unchanged to the
// profile database, with no caching. The run opens its profile once (`--profile`); until then
// every access is a PrefsError, so no code can write into a profile by accident.
class TestScript : public eng::Singleton<TestScript> {
public:
    static const char* TypeName() { return "TestScript"; }

    // Opens (or creates) the profile database of this run, replacing any open one.
    void Open(const std::string& file);
    void Close();
    bool IsOpen() const { return prefs_ != nullptr; }
    eng::Prefs& Prefs();

    int GetInt(const std::string& key, int def = 0);
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float def = 0.0f);
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& def = "");
    void SetString(const std::string& key, const std::string& value);

    // One game operation's writes: they land wholly when Commit() is called, or not at all.
    class Transaction {
    public:
        Transaction() : t_(TestScript::Instance().Prefs()) {}
        void Commit() { t_.Commit(); }

    private:
        eng::Prefs::Transaction t_;
    };

    // Runs one game operation as one transaction: its writes land wholly when `op` returns and
    // not at all when it throws (the exception goes on). Operations called inside join it.
    template <class F>
    static decltype(auto) Operation(F&& op) {
        Transaction t;
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            op();
            t.Commit();
        } else {
            auto result = op();
            t.Commit();
            return result;
        }
    }

private:
    std::unique_ptr<eng::Prefs> prefs_;
};

}  // namespace hexpop
