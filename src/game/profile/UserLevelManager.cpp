/*
 * Keeps a score in the profile that a win lowers by SL and repeated losses on the selected level
 * raise. Wins and losses read their tuning row first and then write loss count and score in one
 * transaction, so a bad table cell throws before the profile changes. The score is read from the
 * profile before each change, and UserLevelScore only mirrors the last value seen.
 */
#include "game/profile/UserLevelManager.h"

#include <algorithm>
#include <charconv>

#include "game/core/Util.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/profile/TestScript.h"

namespace hexpop {
namespace {

constexpr int64_t kDaySeconds = 86400;

std::string LossKey() {
    return "UserLevelGamelose" + std::to_string(LevelManager::Instance().iNowSelectLevelIndex);
}

}  // namespace

UserLevelManager::Tuning UserLevelManager::ReadTuning() const {
    const ConfigTable& t = DataManager::Instance().dDataUserLevel;
    const std::string row = std::to_string(GetUserLevel());
    Tuning tuning{t.Int(row, "SL"), t.Int(row, "S"), 0.0f};
    const std::string& z = t.Cell(row, "Z");
    const auto r = std::from_chars(z.data(), z.data() + z.size(), tuning.Z);
    // The end pointer is checked too, because from_chars accepts a numeric prefix: "1.5x" would
    // otherwise pass as 1.5.
    if (r.ec != std::errc() || r.ptr != z.data() + z.size())
        throw TableError("UserLevelManager row " + row + " column Z: \"" + z + "\" is not a number");
    return tuning;
}

int UserLevelManager::GetUserLevelScore() {
    UserLevelScore =
        TestScript::Instance().GetInt(DataManager::SDBNO + std::string("UserLevelScore"), kStartScore);
    return UserLevelScore;
}

void UserLevelManager::SetUserLevelScore(int score) {
    // Summed in 64 bits so that a score near INT32_MAX is clamped instead of overflowing.
    const int64_t sum = static_cast<int64_t>(GetUserLevelScore()) + score;
    const int value = static_cast<int>(std::clamp<int64_t>(sum, 0, INT32_MAX));
    DataManager::Instance().SaveUserDate("UserLevelScore", value);
    UserLevelScore = value;
}

void UserLevelManager::GameWin() {
    const Tuning t = ReadTuning();
    TestScript::Operation([&] {
        DataManager::Instance().SaveUserDate(LossKey(), 0);
        SetUserLevelScore(-t.SL);
    });
}

void UserLevelManager::Gamelose() {
    const Tuning t = ReadTuning();
    TestScript::Operation([&] {
        DataManager& dm = DataManager::Instance();
        const int losses = dm.GetUserDataI(LossKey()) + 1;
        dm.SaveUserDate(LossKey(), losses);
        // The count is already saved and still commits on this return. With S=3, SL=10, Z=0.5 the
        // third loss adds 0, the fourth 5 and the fifth 10.
        if (losses < t.S) return;
        SetUserLevelScore(
            static_cast<int>(t.Z * static_cast<float>(losses - t.S) * static_cast<float>(t.SL)));
    });
}

// The highest tier is tested first, so a player with several flags gets the largest reduction.
int UserLevelManager::CheckPay() {
    DataManager& dm = DataManager::Instance();
    if (dm.GetUserDataI("CheckPay99") > 0) return -10;
    if (dm.GetUserDataI("CheckPay49") > 0) return -5;
    if (dm.GetUserDataI("CheckPay9") > 0) return -2;
    return 0;
}

void UserLevelManager::UseAdded() {
    DataManager& dm = DataManager::Instance();
    dm.AddUserDataI("UseAdded", 1);
}

int UserLevelManager::GetAdded() {
    return DataManager::Instance().GetUserDataI("UseAdded");
}

void UserLevelManager::LoginGame() {
    const int64_t now = Util::GetNowTime();
    // A first login falls back to now and gives day 0. Days are full 86400-second spans: 47 hours
    // give 1.
    const int64_t last = TestScript::Instance().GetInt(DataManager::SDBNO + std::string("LoginGameTime"),
                                                       static_cast<int>(now));
    day = static_cast<int>((now - last) / kDaySeconds);
    DataManager::Instance().SaveUserDate("LoginGameTime", static_cast<int>(now));
}

}  // namespace hexpop
