/*
 * Holds the run's one open preference store and forwards each read and write to it through
 * Prefs(), which throws while none is open. Open therefore has to come before any access.
 */
#include "game/profile/TestScript.h"

namespace hexpop {

void TestScript::Open(const std::string& file) {
    // The old store is released before the new one is built, so reopening the same file does not
    // put two instances on it. If construction throws, no profile is open.
    prefs_.reset();
    prefs_ = std::make_unique<eng::Prefs>(file);
}

void TestScript::Close() {
    prefs_.reset();
}

eng::Prefs& TestScript::Prefs() {
    if (!prefs_) throw eng::PrefsError("Could not store preference value: no profile is open");
    return *prefs_;
}

int TestScript::GetInt(const std::string& key, int def) {
    return Prefs().GetInt(key, def);
}
void TestScript::SetInt(const std::string& key, int value) {
    Prefs().SetInt(key, value);
}
float TestScript::GetFloat(const std::string& key, float def) {
    return Prefs().GetFloat(key, def);
}
void TestScript::SetFloat(const std::string& key, float value) {
    Prefs().SetFloat(key, value);
}
std::string TestScript::GetString(const std::string& key, const std::string& def) {
    return Prefs().GetString(key, def);
}
void TestScript::SetString(const std::string& key, const std::string& value) {
    Prefs().SetString(key, value);
}

}  // namespace hexpop
