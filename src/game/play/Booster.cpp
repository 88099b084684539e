/*
 * Keeps per-type booster flags in the profile as 1 or 0 under numbered keys, and turns a draw r
 * into barrels to charge. Both barrel pickers look barrels up through EnabledBarrel, so neither
 * returns one that is absent or that the level leaves disabled.
 */
#include "game/play/Booster.h"

#include "game/bubbles/MuTong.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/profile/TestScript.h"

namespace hexpop {

namespace {

DataManager& DM() {
    return DataManager::Instance();
}

std::string Key(const char* base, int n) {
    return base + std::to_string(n);
}

}  // namespace

bool Booster::Unlocked(int type) {
    return DM().GetUserDataI(Key("DB_SkillOpen_", type)) == 1;
}

bool Booster::Selected(int k) {
    return DM().GetUserDataI(Key("DB_Skill_Select_", k)) == 1;
}

void Booster::SetSelected(int k, bool selected) {
    DM().SaveUserDate(Key("DB_Skill_Select_", k), selected ? 1 : 0);
}

bool Booster::Granted(int k) {
    return DM().GetUserDataI(Key("DB_Skill_SelectNew_", k)) == 1;
}

void Booster::SetGranted(int k, bool granted) {
    DM().SaveUserDate(Key("DB_Skill_SelectNew_", k), granted ? 1 : 0);
}

void Booster::ClearSelections() {
    TestScript::Operation([] {
        for (int k = 0; k < kPreLevelTypes; ++k) SetSelected(k, false);
    });
}

// Read from the level directly, so that it holds before the barrel's own start has read it.
MuTong* Booster::EnabledBarrel(int index) {
    if (index < 0 || index >= MuTong::kBarrels) return nullptr;
    MuTong* b = MuTong::PowerUp[index].get();
    return b && LevelManager::Instance().GetGangSkill(b->mtIndex) ? b : nullptr;
}

MuTong* Booster::ChargedBarrel(int r) {
    if (r <= 14) {
        if (MuTong* b = EnabledBarrel(0)) return b;
    } else if (r <= 54) {
        if (MuTong* b = EnabledBarrel(1)) return b;
    }
    if (r >= 55)
        if (MuTong* b = EnabledBarrel(3)) return b;
    // The barrel drawn is not enabled, so another stands in, in this fixed order: r = 30 with
    // index 1 disabled gives index 3, or index 0 if 3 is disabled too.
    for (int index : {1, 3, 0})
        if (MuTong* b = EnabledBarrel(index)) return b;
    return nullptr;
}

// With all barrels enabled, r = 10 gives the indices 1, 3, 3 and r = 60 gives 0, 1, 3, since just
// one of the two entries for index 3 is dropped; r = 0 drops nothing.
std::vector<MuTong*> Booster::FreeChargeCandidates(int r) {
    std::vector<MuTong*> out;
    auto add = [&](int index, bool excluded) {
        if (excluded) return;
        if (MuTong* b = EnabledBarrel(index)) out.push_back(b);
    };
    add(0, r >= 1 && r <= 14);
    add(1, r >= 15 && r <= 54);
    add(3, r >= 55 && r <= 84);
    add(3, r >= 85);
    return out;
}

}  // namespace hexpop
