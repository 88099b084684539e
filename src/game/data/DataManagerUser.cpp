#include "game/data/DataManager.h"
#include "game/profile/TestScript.h"

// The profile accessors of DataManager: every key is stored as SDBNO + key.
namespace hexpop {

void DataManager::SaveUserDate(const std::string& key, const std::string& value) {
    TestScript::Instance().SetString(SDBNO + key, value);
}
void DataManager::SaveUserDate(const std::string& key, int value) {
    TestScript::Instance().SetInt(SDBNO + key, value);
}
void DataManager::SaveUserDate(const std::string& key, float value) {
    TestScript::Instance().SetFloat(SDBNO + key, value);
}
int DataManager::GetUserDataI(const std::string& key) {
    return TestScript::Instance().GetInt(SDBNO + key, 0);
}
float DataManager::GetUserDataF(const std::string& key) {
    return TestScript::Instance().GetFloat(SDBNO + key, 0.0f);
}
std::string DataManager::GetUserDataS(const std::string& key) {
    return TestScript::Instance().GetString(SDBNO + key, "");
}

}  // namespace hexpop
