/*
 * Chooses the colours of the bubbles handed to the player from what is still on the board.
 * GetBubbleShow lists the draw colours present anywhere in the grid, while GetBubbleShow1 adds one
 * entry per matching bubble near the bottom, so frequent colours there come up more often.
 * GetBubbleRandomKey1 refreshes both lists, draws from the second and uses the first to break up
 * repeats. GetBubbleRandomKeyStep2 works on the first list as the last refresh left it.
 */
#include "engine/core/Rng.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/data/LevelManager.h"

namespace hexpop {

namespace {

// Rows above the lowest occupied row that still count as "near the bottom".
constexpr int kBottomRows = 11;

// An entry with probability P / total; the empty key when the weights reach nothing.
std::string WeightedDraw(const std::vector<const BubbleShow*>& list) {
    int64_t total = 0;
    for (const BubbleShow* e : list) total += e->P;
    const int64_t r = total > 0 ? eng::Random::Game().Below(static_cast<uint32_t>(total)) : 0;
    // Starting at -1 makes the running sum the last value of r that belongs to an entry. Weights 3
    // and 2 give r in 0..4: the sum is 2 after the first entry, so 0..2 pick it and 3..4 pick the
    // second. A leading entry of weight 0 is passed over.
    int64_t sum = -1;
    for (const BubbleShow* e : list) {
        sum += e->P;
        if (sum >= r) return e->key;
    }
    return {};
}

// The result points into show, so it must be used before that vector is refilled.
std::vector<const BubbleShow*> Except(const std::vector<BubbleShow>& show, const std::string& key) {
    std::vector<const BubbleShow*> out;
    for (const BubbleShow& e : show)
        if (e.key != key) out.push_back(&e);
    return out;
}

const std::string& FirstDrawKey() {
    const auto& list = LevelManager::Instance().gemSpawnChance;
    if (list.empty()) throw BoardError("the level's colour list \"ObjChance\" is empty");
    return list.front().key;
}

// An index in 0 .. count - 2 (0 for a one-entry list): the last entry is never drawn.
size_t DrawBelowLast(size_t count) {
    return static_cast<size_t>(eng::Random::Game().Range(0, static_cast<int>(count) - 1));
}

}  // namespace

void BubbleSpawner::GetBubbleShow() {
    gameBubbleShow.clear();
    const BubbleObjKinds& kinds = BubbleObjKinds::Instance();
    for (const LevelManager::LevelObject& o : LevelManager::Instance().gemSpawnChance) {
        const int type = kinds.Get(o.key).type;
        bool found = false;
        for (int r = 0; r < rows && !found; ++r) {
            // Odd rows have one cell fewer than even rows, hence the r & 1.
            for (int c = 0; c < cols - (r & 1) && !found; ++c) {
                const BubbleObj* b = BubbleArray[r][c].get();
                found = b && !b->isFall && b->mType == type;
            }
        }
        if (found) gameBubbleShow.push_back({o.key, true, o.value});
    }
}

void BubbleSpawner::GetBubbleShow1() {
    gameBubbleShow1.clear();
    const auto& list = LevelManager::Instance().gemSpawnChance;
    const int lowrow = MapMoveSpawner::Instance ? MapMoveSpawner::Instance->lowrow : 0;
    // With lowrow 20 the scan goes from the last row up to row 9. Without a MapMoveSpawner lowrow
    // is 0, and the scan covers the whole grid.
    for (int r = rows - 1; r >= 0 && r >= lowrow - kBottomRows; --r) {
        for (int c = 0; c < cols - (r & 1); ++c) {
            const BubbleObj* b = BubbleArray[r][c].get();
            if (!b || b->isFall) continue;
            const std::string& key = b->mBubbleData.key;
            for (const LevelManager::LevelObject& o : list) {
                // A colour also counts in its "J" and "1" forms: "A", "AJ" and "A1" all add "A".
                // The break keeps one bubble from adding more than one entry.
                if (key == o.key || key == o.key + "J" || key == o.key + "1") {
                    gameBubbleShow1.push_back(o.key);
                    break;
                }
            }
        }
    }
}

std::string BubbleSpawner::GetBubbleRandomKey() {
    return GetBubbleRandomKey1();
}

std::string BubbleSpawner::GetBubbleRandomKey1() {
    GetBubbleShow();
    GetBubbleShow1();
    const auto& list = LevelManager::Instance().gemSpawnChance;
    // No matching bubble near the bottom: the level's list is used instead, and the repeat
    // tracking in readykey and readyindex is left untouched.
    if (gameBubbleShow1.empty()) {
        if (list.empty()) throw BoardError("the level's colour list \"ObjChance\" is empty");
        return list[DrawBelowLast(list.size())].key;
    }
    std::string k = gameBubbleShow1[DrawBelowLast(gameBubbleShow1.size())];
    if (k.empty()) k = FirstDrawKey();
    if (k == readykey) {
        ++readyindex;
        // If "A" was handed out last with readyindex 1 and is drawn again, the count reaches 2 and
        // another colour on the board replaces it. With a single colour left, the repeat stands.
        if (readyindex >= 2 && gameBubbleShow.size() >= 2) {
            const std::vector<const BubbleShow*> others = Except(gameBubbleShow, readykey);
            if (others.size() == 1) {
                k = others.front()->key;
            } else if (!others.empty()) {
                k = WeightedDraw(others);
                // The weighted draw returns an empty key when the weights add up to 0; the first
                // remaining colour is then used.
                if (k.empty()) k = others.front()->key;
            }
        }
    } else {
        readyindex = 1;
    }
    readykey = k;
    return k;
}

std::string BubbleSpawner::GetBubbleRandomKeyStep2(const std::string& _key) {
    std::vector<const BubbleShow*> all;
    for (const BubbleShow& e : gameBubbleShow) all.push_back(&e);
    std::string k = WeightedDraw(all);
    if (k.empty()) k = FirstDrawKey();
    // _key carries the "1" suffix, so a drawn "A" is compared as "A1". On a match the draw is
    // repeated without that colour.
    if (k + "1" == _key && gameBubbleShow.size() >= 2) {
        k = WeightedDraw(Except(gameBubbleShow, k));
        if (k.empty()) k = FirstDrawKey();
    }
    return k + "1";
}

std::string BubbleSpawner::GetKey(int index) const {
    int m = randomindex + index;
    if (m > 5) m -= 5;
    static const char* const kKeys[] = {"A", "B", "C", "D", "E"};
    // Uses the same wrap as the board's rotation: randomindex 3 and index 4 give 7, then 2, so
    // "B". Number 1 and results outside 1..5 give "A".
    return (m >= 2 && m <= 5) ? kKeys[m - 1] : "A";
}

}  // namespace hexpop
