#pragma once
#include <string>
#include <vector>

#include "game/board/BoosterKeys.h"

namespace hexpop {

class MuTong;

// The booster catalogue. Types 0..6 have a stock in the profile ("DB_Skill_Count_" + type):
// 0..3 are chosen on the pre-level tiles and applied when the start banner ends, 4..6 are the
// in-level buttons that turn the next shot into a bomb, a magic arrow or a magic elf. The barrel
// boosters (barrels 1..5) have no stock: a full barrel turns the next shot into its element.
class Booster : public BoosterKeys {
public:
    static constexpr int kTypes = 7;
    static constexpr int kPreLevelTypes = 4;
    enum Type : int {
        BarrelCharge = 0,
        LongAimLine = 1,
        ThirdSlot = 2,
        TenShots = 3,
        Bomb = 4,
        Arrow = 5,
        MagicElf = 6,
    };
    // The level on which a type gives one free use (shown in the count, not taken from stock).
    static constexpr int kGiftLevel[kTypes] = {81, 16, 28, 61, 21, 46, 56};
    // Shots the ten-extra-shots booster adds.
    static constexpr int kExtraShots = 10;
    // The stock type of in-level button n (1..3), and the button of a stock type (0 for none).
    static constexpr int ButtonType(int n) { return n + 3; }
    static constexpr int TypeButton(int type) { return type >= 4 && type <= 6 ? type - 3 : 0; }
    static bool IsGift(int type, int level) {
        return type >= 0 && type < kTypes && kGiftLevel[type] == level;
    }

    // Profile state (the profile must be open): the type is unlocked ("DB_SkillOpen_" + type);
    // pre-level booster k is chosen for the next start ("DB_Skill_Select_" + k); failure
    // assistance granted it ("DB_Skill_SelectNew_" + k).
    static bool Unlocked(int type);
    static bool Selected(int k);
    static void SetSelected(int k, bool selected);
    static bool Granted(int k);
    static void SetGranted(int k, bool granted);
    // Clears the four pre-level selections (the map starting, the pre-level panel opening).
    static void ClearSelections();

    // The barrel charge's draw runs 1..kChargeDraws (0: not drawn).
    static constexpr int kChargeDraws = 100;
    // The barrel (MuTong::PowerUp index 0..4) the level enables, or null.
    static MuTong* EnabledBarrel(int index);
    // The barrel the chosen barrel charge fills for draw r, or null when none of the barrels it
    // may fill is enabled.
    static MuTong* ChargedBarrel(int r);
    // The barrels a free barrel charge of failure assistance draws from (uniformly): every enabled
    // one but the one the chosen barrel charge fills for draw r; the fourth barrel is listed twice.
    static std::vector<MuTong*> FreeChargeCandidates(int r);
};

}  // namespace hexpop
