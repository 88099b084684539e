/*
 * Loads a level into the manager's shared state and then adds help for lost attempts.
 * LoadLevelData settles the level number, resets the counters and either starts the remote fetch
 * or obtains the JSON document. ReadDocument copies that document into the members, calls the
 * scene hooks and ends in FailedGoGame, which needs the shot count and barrel flags already in
 * place. A document that cannot be used throws back to LoadLevelData, which keeps the message;
 * members filled before the throw hold their new values, so callers must look at bLoadOver first.
 */
#include "game/data/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "game/data/DataManager.h"
#include "game/data/LevelDocument.h"

namespace hexpop {

void LevelManager::LoadLevelData(int iLevelID, bool bwww, const JsonDocument& www_dJsonData) {
    DataManager& dm = DataManager::Instance();
    dm.bRateUsUIOpen = false;
    bBossHuang3Change = 0;
    // Cleared before anything can fail, so it also stays false while a remote fetch is pending.
    bLoadOver = false;
    bBossHuang = false;
    bBossHuangReward = true;
    sLoadError.clear();
    if (iLevelID == -1) iLevelID = iNowSelectLevelIndex;
    int n = iLevelID;

    try {
        if (IsBossLevel(n)) {
            // The remote source hands back the document of a number that was already advanced.
            // The step counts from the start of the range, so a restart draws a shipped level
            // again instead of walking past the last one.
            if (!bwww) {
                // A step of 3 selects level 80003; the range runs from 80001 to 80010. The two
                // conditions below can replace the drawn step.
                int step = eng::Random::Game().RangeInclusive(1, kBossSteps);
                // The first boss visit gets step 1, level 80001. The flag is saved at once, so
                // later loads keep their draw.
                if (dm.GetUserDataI("DB_FirstInHuangchong") == 0) {
                    step = 1;
                    dm.SaveUserDate("DB_FirstInHuangchong", 1);
                }
                // Takes precedence over both steps above: 80004 gives step 4. The strict
                // comparison keeps out 80000, which would give step 0.
                if (IsBossLevel(iDevBossLevel) && iDevBossLevel > kFirstBossLevel)
                    step = iDevBossLevel - kFirstBossLevel;
                // The selected index is moved too, because FailedGoGame looks up losses by it and
                // not by n.
                iNowSelectLevelIndex = kFirstBossLevel + step;
                n = iNowSelectLevelIndex;
            }
            bBossHuang = true;
            // ReadDocument appends to this list, so cells of an earlier boss load would otherwise
            // remain in it.
            LTbubbleBoss.clear();
            if (Hooks.CheckBossLevel) Hooks.CheckBossLevel();
        }
        const std::string source = "Data/level/" + LevelDocument::FileName(n);
        if (IsBossLevel(n)) bBossHuang = true;

        star1 = star2 = star3 = 0;
        iNowStar = 0;
        G1 = G2 = G3 = G4 = G5 = 0;
        RBubbleSum = 0;
        R1 = R2 = R3 = R4 = 0;
        iBubbleCount = iBubbleCountOver = iBubbleUseCount = 0;
        iLevelType = iLevelCount = 0;
        bstartbubble = false;
        bflylevel = false;
        ijiesuanScore = 1000;
        LSkillUse.clear();
        dm.bLevel3OpenPlay = false;

        // The document is not here yet. The counters are already reset, and the load is completed
        // by a call that passes bwww with the fetched document.
        if (!bwww && bWwwDataFlag) {
            LoadNetData(n);
            return;
        }
        if (!bWwwDataFlag) {
            dJsonData = LevelDocument::Parse(eng::Resources::LoadText(source), source);
        } else {
            // Tested before the assignment, so a document of the wrong kind does not replace the
            // one in dJsonData.
            if (!www_dJsonData.IsObject()) {
                throw LevelError(source + ": /: the document must be a JSON object, not " +
                                 JsonDocument::TypeName(www_dJsonData.Root().type));
            }
            dJsonData = www_dJsonData;
        }
        ReadDocument(n, source);
    } catch (const std::exception& e) {
        sLoadError = e.what();
        eng::Log::Error("LoadLevelData " + std::to_string(n) + ": " + sLoadError);
    }
}

void LevelManager::ReadDocument(int n, const std::string& source) {
    DataManager& dm = DataManager::Instance();
    // LevelDocument keeps references to dJsonData and source, so neither may change while doc is
    // in use.
    const LevelDocument doc(dJsonData, source);
    const LevelDocument::Value& root = doc.Root();

    // The shot count is settled in steps, each overriding the one before: the document's number,
    // the challenge chain's shared count, a saved count, then the minimum. A load at dareIndex 0
    // stores its number in iDareBushu, and challenge levels at later positions use that instead of
    // their own.
    iBubbleCount = doc.Number(root, "BallNumber", "");
    if (dareIndex == 0) {
        dm.iDareBushu = iBubbleCount;
    } else if (IsChallengeLevel(n)) {
        iBubbleCount = dm.iDareBushu;
    }
    iFailureAll += 1;
    const int stored = dm.GetUserDataI("DB_Level" + std::to_string(n));
    // A saved count of 0 means no override. With BallNumber 30 and 2 saved, the count becomes 2
    // and the next line raises it to 3.
    if (stored >= 1) iBubbleCount = stored;
    if (iBubbleCount < kMinShots) iBubbleCount = kMinShots;

    const auto& star = doc.Member(root, "Star", "");
    star1 = doc.Number(star, "star1", "/Star");
    star2 = doc.Number(star, "star2", "/Star");
    star3 = doc.Number(star, "star3", "/Star");
    const auto& ready = doc.Member(root, "ReadyBubble", "");
    R1 = doc.Number(ready, "R1", "/ReadyBubble");
    R2 = doc.Number(ready, "R2", "/ReadyBubble");
    R3 = doc.Number(ready, "R3", "/ReadyBubble");
    R4 = doc.Number(ready, "R4", "/ReadyBubble");
    const auto& gang = doc.Member(root, "Gang", "");
    G1 = doc.Number(gang, "Gang1", "/Gang");
    G2 = doc.Number(gang, "Gang2", "/Gang");
    G3 = doc.Number(gang, "Gang3", "/Gang");
    G4 = doc.Number(gang, "Gang4", "/Gang");
    G5 = doc.Number(gang, "Gang5", "/Gang");

    // Challenge levels draw extra barrel boosters on top of the document's. Below(1000) gives 0 to
    // 999, so 149 stands for 15% and 349 for 35%. G3 takes no part and keeps the document's value.
    if (IsChallengeLevel(n)) {
        eng::Rng& rng = eng::Random::Game();
        if (rng.Below(1000) <= 149) G1 = 1;
        if (rng.Below(1000) <= 349) G2 = 1;
        if (rng.Below(1000) <= 349) G4 = 1;
        if (rng.Below(1000) <= 349) G5 = 1;
        // With all four still 0, exactly one is switched on: G1 for 0..49 (5%), G2 for 50..349
        // (30%), G4 for 350..649 (30%) and G5 for the remaining 35%.
        if (G1 == 0 && G2 == 0 && G4 == 0 && G5 == 0) {
            const uint32_t r = rng.Below(1000);
            if (r <= 49) {
                G1 = 1;
            } else if (r <= 349) {
                G2 = 1;
            } else if (r <= 649) {
                G4 = 1;
            } else {
                G5 = 1;
            }
        }
    }

    const auto& type = doc.Member(root, "LevelType", "");
    iLevelType = doc.Number(type, "Type", "/LevelType");
    iLevelCount = doc.Number(type, "Number", "/LevelType");
    bRstart7 = false;

    gemSpawnChance.clear();
    const auto& chance = doc.Array("ObjChance");
    for (size_t k = 0; k < doc.Size(chance); ++k) {
        const std::string at = "/ObjChance/" + std::to_string(k);
        const auto& entry = doc.At(chance, k);
        LevelObject o;
        o.key = doc.Text(doc.Member(entry, "Key", at), at + "/Key");
        o.value = doc.Decimal(doc.Member(entry, "P", at), at + "/P");
        gemSpawnChance.push_back(std::move(o));
    }

    // ReadCells appends, so the lists must be empty before they are filled again.
    LTbubble.clear();
    LTsub.clear();
    Ljysub.clear();
    LTDown.clear();
    auto readList = [&](std::string_view key, std::vector<BUBBLEDATA>& out, std::vector<BUBBLEDATA>* copy) {
        // The copy holds what the list holds, also when a cell fails.
        try {
            doc.ReadCells(key, out);
        } catch (...) {
            if (copy) copy->insert(copy->end(), out.begin(), out.end());
            throw;
        }
        if (copy) copy->insert(copy->end(), out.begin(), out.end());
    };
    readList("bubble", LTbubble, bBossHuang ? &LTbubbleBoss : nullptr);
    readList("sub", LTsub, nullptr);
    readList("jysub", Ljysub, nullptr);
    // Must be set before the GoalIcons hook below, which is passed this value.
    bflylevel = !Ljysub.empty();
    readList("down", LTDown, nullptr);

    if (Hooks.GoalIcons) Hooks.GoalIcons(bflylevel);
    if (Hooks.InitMubiao) Hooks.InitMubiao();
    if (Hooks.Analytics) Hooks.Analytics("enter", n);
    bLoadOver = true;
    bGoNextMap = bExit = bFirstInMap = bRstart = bLastWin = bLoseGame = false;
    dm.bFirstLose = true;
    if (Hooks.ClearPlay) Hooks.ClearPlay();
    if (Hooks.InitStarData) Hooks.InitStarData();
    isNew = true;

    // Runs last because it adds to the final iBubbleCount, after the minimum was applied, and may
    // switch on a barrel booster that is still 0.
    FailedGoGame();
}

// Only the exact value 1 enables a booster, so a document value of 2 reads as off, as does an id
// outside 1..5.
bool LevelManager::GetGangSkill(int iGangID) const {
    switch (iGangID) {
        case 1:
            return G1 == 1;
        case 2:
            return G2 == 1;
        case 3:
            return G3 == 1;
        case 4:
            return G4 == 1;
        case 5:
            return G5 == 1;
        default:
            return false;
    }
}

void LevelManager::GrantBooster(int k) {
    DataManager::Instance().SaveUserDate("DB_Skill_SelectNew_" + std::to_string(k), 1);
    switch (k) {
        case 0:
            Skill_Select_0_Gamelose = true;
            break;
        case 1:
            Skill_Select_1_Gamelose = true;
            break;
        case 2:
            Skill_Select_2_Gamelose = true;
            break;
        case 3:
            Skill_Select_3_Gamelose = true;
            break;
    }
}

// Help grows with the losses stored for the selected level and depends on its number. Level 40
// with two losses gets 8 shots and boosters 1 and 2; level 120 with three gets 5 shots, boosters 1
// and 0, and a barrel. Boss and challenge numbers fall in the last branch and get 3 shots.
void LevelManager::FailedGoGame() {
    const int level = iNowSelectLevelIndex;
    const int losses = DataManager::Instance().GetUserDataI("UserLevelGamelose" + std::to_string(level));
    // Cleared before the early return, so help given on an earlier load does not carry over to a
    // level without losses.
    Skill_Select_0_Gamelose = Skill_Select_1_Gamelose = Skill_Select_2_Gamelose = Skill_Select_3_Gamelose =
        false;
    if (losses <= 0) return;

    if (level <= 50) {
        if (losses == 1) {
            iBubbleCount += 5;
            GrantBooster(1);
        } else {
            iBubbleCount += 8;
            GrantBooster(1);
            GrantBooster(2);
        }
    } else if (level <= 150) {
        if (losses == 1) {
            iBubbleCount += 3;
        } else if (losses == 2) {
            iBubbleCount += 3;
            GrantBooster(1);
        } else {
            iBubbleCount += 5;
            GrantBooster(1);
            // One barrel booster that the level does not enable yet, chosen uniformly.
            std::vector<int32_t*> off;
            if (G1 == 0) off.push_back(&G1);
            if (G2 == 0) off.push_back(&G2);
            if (G4 == 0) off.push_back(&G4);
            if (G5 == 0) off.push_back(&G5);
            if (!off.empty()) {
                // Each candidate owns a block of 100 values. With three candidates r is 0..299, so
                // 230 picks index 2 and the index stays in range.
                const uint32_t r = eng::Random::Game().Below(static_cast<uint32_t>(100 * off.size()));
                *off[r / 100] = 1;
            }
            GrantBooster(0);
        }
    } else if (level <= 200) {
        iBubbleCount += 3;
        if (losses >= 2) GrantBooster(1);
        if (losses >= 3) GrantBooster(2);
    } else {
        iBubbleCount += 3;
    }
}

}  // namespace hexpop
