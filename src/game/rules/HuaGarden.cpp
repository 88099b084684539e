/*
 * Keeps the state of one growing flower in profile values: water and fertiliser move from a stock
 * into the flower as time passes, and their gauges decide its stage. No timer runs here;
 * RefreshState catches up on the ticks elapsed since a stored start time, so the getters show what
 * the last refresh left. A start time of 0 means that the clock for that resource is stopped.
 * Related writes are grouped in TestScript::Operation, and these calls nest, as when Refresh calls
 * RefreshState.
 */
#include "game/rules/HuaGarden.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/Util.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/TestScript.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

int Get(const char* key) {
    return DM().GetUserDataI(key);
}

void Set(const char* key, int value) {
    DM().SaveUserDate(key, value);
}

int Now() {
    return static_cast<int>(Util::GetTimeStamp());
}

// The amount for a full gauge, including the share the seed already starts with (SeedStart).
int Need(const HuaFlowerRow& f, HuaGarden::Kind kind) {
    return kind == HuaGarden::kShui ? f.ishui : f.ufei;
}

int SeedStart(const HuaFlowerRow& f, HuaGarden::Kind kind) {
    return kind == HuaGarden::kShui ? f.iinitshui : f.iinitfei;
}

}  // namespace

const HuaGarden::Keys& HuaGarden::KeysOf(Kind kind) {
    static constexpr Keys kShuiKeys{"DB_HuaShuiCount", "DB_HuaShuiStarTime", "iHuaShuiCount1",
                                    "iFeiliaoDoubleiTimeShui"};
    static constexpr Keys kFeiKeys{"DB_HuaFeiCount", "DB_HuaFeiStarTime", "iHuaFeiCount1",
                                   "iFeiliaoDoubleiTimeFei"};
    return kind == kShui ? kShuiKeys : kFeiKeys;
}

void HuaGarden::ShowChange() {
    // The hook is optional; nothing happens while none is set.
    if (auto& f = ProfileHooks::Get().RefreshFlower) f();
}

// Answers 0 both for no flower and for an id that is out of range or not in the table; the latter
// is logged and the stored value left as it is.
int HuaGarden::NowHuaID() {
    const int id = Get(kFlowerKey);
    if (id == 0) return 0;
    if (id < 1 || id > HuaTables::kFlowers || !DM().dDataHua2.Has(std::to_string(id))) {
        eng::Log::Error(std::string("flower garden: the profile's ") + kFlowerKey + " is " +
                        std::to_string(id) + ", a flower table hua2 does not hold; no flower is shown");
        return 0;
    }
    return id;
}

// Throws without a flower, so callers here test HasFlower first.
HuaFlowerRow HuaGarden::Flower() {
    const int id = NowHuaID();
    if (id == 0) throw TableError("flower garden: no flower grows");
    return HuaTables::Flower(id);
}

int HuaGarden::iCutTIme() {
    return HuaTables::TickSeconds();
}

// Units absorbed per tick, before any boost. The card's share is cut to a whole number and counts
// as 0 when negative.
int HuaGarden::ichengzhang() {
    if (!HasFlower()) return 0;
    const int card = std::max(0, static_cast<int>(DM().GetUserDataF(kCardGrowthKey)));
    return Flower().chengzhang + card;
}

int HuaGarden::Stock(Kind kind) {
    return Get(KeysOf(kind).stock);
}

int HuaGarden::Absorbed(Kind kind) {
    return Get(KeysOf(kind).absorbed);
}

int HuaGarden::StartTime(Kind kind) {
    return Get(KeysOf(kind).start);
}

int HuaGarden::BoostLeft(Kind kind) {
    return Get(KeysOf(kind).boost);
}

int HuaGarden::BoostEnd() {
    return Get(kBoostEndKey);
}

void HuaGarden::RefreshState(Kind kind) {
    if (!HasFlower()) return;
    TestScript::Operation([&] {
        const Keys& k = KeysOf(kind);
        const HuaFlowerRow f = Flower();
        int stock = Get(k.stock);
        int start = Get(k.start);
        int absorbed = Get(k.absorbed);
        // What remains to be absorbed beyond the seed's share: a need of 100 with a seed start of
        // 20 leaves 80.
        const int need = Need(f, kind) - SeedStart(f, kind);
        if (stock <= 0) {
            // Stopping the clock on an empty stock lets Add start it afresh, so the time spent
            // empty is not counted.
            if (start != 0) Set(k.start, 0);
            return;
        }
        if (start == 0) return;
        const int tick = iCutTIme();
        const int now = Now();
        if (now - start < tick) return;
        // Whole ticks only. With a tick of 60, a start of 1000 and now at 1150 this is 2; start
        // then moves to 1120, and the odd 30 seconds count towards the next tick.
        const int64_t ticks = (static_cast<int64_t>(now) - start) / tick;
        if (absorbed < need) {
            const int64_t units = static_cast<int64_t>(ichengzhang()) * ticks;
            int64_t took = 0;
            // Stops early once the need is met or the stock is used up, which also bounds the work
            // after a long absence.
            for (int64_t i = 0; i < units && absorbed < need && stock > 0; ++i) {
                ++absorbed;
                --stock;
                ++took;
                // Each boost unit absorbs one extra unit from the stock, so 6 units can take up to
                // 12. The limits are tested again because the first unit may just have reached
                // one.
                if (Get(k.boost) > 0 && absorbed < need && stock > 0) {
                    CutDouble(kind);
                    ++absorbed;
                    --stock;
                }
            }
            if (took > 0) {
                Set(k.absorbed, absorbed);
                Set(k.stock, stock);
                start = static_cast<int>(start + ticks * tick);
                Set(k.start, start);
            }
        }
        // Comes after the start was moved on, so that a full flower or an empty stock ends with
        // the clock stopped.
        if (absorbed >= need || stock <= 0) Set(k.start, 0);
    });
}

void HuaGarden::Refresh() {
    TestScript::Operation([] {
        RefreshState(kShui);
        RefreshState(kFei);
        // Last on purpose: clearing an expired boost first would take its remaining units from the
        // ticks just being caught up.
        ResFeiliaoDouble();
    });
}

void HuaGarden::Add(Kind kind, int amount) {
    TestScript::Operation([&] {
        // Settles the elapsed ticks against the old stock first; otherwise past time could absorb
        // what is only now being added.
        RefreshState(kind);
        const Keys& k = KeysOf(kind);
        const int stock = Get(k.stock) + amount;
        Set(k.stock, stock);
        // A clock already running keeps its start, so adding stock does not lose a partly elapsed
        // tick.
        if (stock > 0 && Get(k.start) == 0 && HasFlower()) Set(k.start, Now());
    });
    ShowChange();
}

// Absorbed 30 plus a seed start of 20 against a need of 100 gives 0.5. Uses the stored values
// without refreshing them.
double HuaGarden::Gauge(Kind kind) {
    if (!HasFlower()) return 0;
    const HuaFlowerRow f = Flower();
    const double g = static_cast<double>(Absorbed(kind) + SeedStart(f, kind)) / Need(f, kind);
    return std::clamp(g, 0.0, 1.0);
}

// Goes by the mean of the two gauges, so one can make up for the other. A mean equal to a
// threshold already belongs to the higher stage.
int HuaGarden::StageOf(double water, double fertiliser) {
    const double g = (water + fertiliser) / 2;
    if (g < kStage1From) return 0;
    if (g < kStage2From) return 1;
    if (g < kStage3From) return 2;
    return kLastStage;
}

int HuaGarden::StoredStage() {
    return Get(kStageKey);
}

int HuaGarden::PaidStage() {
    return Get(kStagePaidKey);
}

// Stores the current stage, whether it rose or fell, and reports whether it lies above the last
// paid one. The paid stage is not changed here, so `due` stays true on later calls until it is.
HuaGarden::StageCheck HuaGarden::Checkjieduanjiangli() {
    StageCheck c;
    if (!HasFlower()) return c;
    TestScript::Operation([&] {
        // The flag separates a health that really is 0 from one never set, which takes the
        // flower's initial value.
        if (Get(kHealthSetKey) != 1 && Get(kHealthKey) == 0) {
            Set(kHealthKey, Flower().iinitjiankang);
            Set(kHealthSetKey, 1);
        }
        c.before = Get(kStageKey);
        c.stage = StageOf(Gauge(kShui), Gauge(kFei));
        if (c.stage != c.before) Set(kStageKey, c.stage);
        c.due = Get(kStagePaidKey) < c.stage;
    });
    return c;
}

// Gives the flower's initial health while none has been stored. An out-of-range value is clamped
// for the result only, not written back.
int HuaGarden::Health() {
    if (!HasFlower()) return 0;
    if (Get(kHealthSetKey) != 1 && Get(kHealthKey) == 0) return Flower().iinitjiankang;
    const int h = Get(kHealthKey);
    if (h < 0 || h > kMaxHealth)
        eng::Log::Error(std::string("flower garden: the profile's ") + kHealthKey + " is " +
                        std::to_string(h) + ", outside 0..100; counted as " +
                        std::to_string(std::clamp(h, 0, kMaxHealth)));
    return std::clamp(h, 0, kMaxHealth);
}

void HuaGarden::AddJianKangDu(int iJiankang) {
    TestScript::Operation([&] {
        // Judged by the size of this change, not by the resulting health, and done even when no
        // flower grows.
        if (iJiankang >= kSnailLeavesAt) Set(kSnailKey, 0);
        if (!HasFlower()) return;
        Set(kHealthKey, std::clamp(Health() + iJiankang, 0, kMaxHealth));
        Set(kHealthSetKey, 1);
    });
    ShowChange();
}

bool HuaGarden::HasSnail() {
    return Get(kSnailKey) == 1;
}

// The stocks and the boost are not reset, so they carry over to the next flower.
void HuaGarden::KillHua() {
    TestScript::Operation([] {
        for (Kind kind : {kShui, kFei}) {
            Set(KeysOf(kind).absorbed, 0);
            Set(KeysOf(kind).start, 0);
        }
        for (const char* key :
             {kStageKey, kStagePaidKey, kFlowerKey, kRandIdKey, kSnailKey, kHealthKey, kHealthSetKey})
            Set(key, 0);
    });
    ShowChange();
}

void HuaGarden::Plant(int id, int randId) {
    TestScript::Operation([&] {
        // Read before the first write, so an exception from the lookup leaves the profile as it
        // was.
        const HuaFlowerRow f = HuaTables::Flower(id);
        Set(kFlowerKey, id);
        Set(kRandIdKey, randId);
        Set(kHealthKey, f.iinitjiankang);
        Set(kHealthSetKey, 1);
        Set(kStageKey, 0);
        Set(kStagePaidKey, 0);
        Set(kSnailKey, 0);
        for (Kind kind : {kShui, kFei}) {
            Set(KeysOf(kind).absorbed, 0);
            // Stock left from before starts being absorbed at once.
            Set(KeysOf(kind).start, Stock(kind) > 0 ? Now() : 0);
        }
    });
    ShowChange();
}

void HuaGarden::AddFeiliaoDouble(int iCount) {
    if (iCount < 1) return;
    TestScript::Operation([&] {
        const int seconds = iCount * HuaTables::Config(HuaTables::kBoostHoursRow) * kSecondsPerHour;
        // Without a flower the boost still runs its time, counted at the least growth rate.
        const int units = std::max(1, ichengzhang()) * (seconds / kBoostStepSeconds);
        const int now = Now();
        const int end = Get(kBoostEndKey);
        // A running boost is extended, otherwise a new one replaces any leftover units. With 600
        // seconds added and an end of 1000, now at 900 gives 1600, while now at 1100 gives 1700.
        if (end > 0 && now <= end) {
            for (Kind kind : {kShui, kFei}) Set(KeysOf(kind).boost, Get(KeysOf(kind).boost) + units);
            Set(kBoostEndKey, end + seconds);
        } else {
            for (Kind kind : {kShui, kFei}) Set(KeysOf(kind).boost, units);
            Set(kBoostEndKey, now + seconds);
        }
    });
    ShowChange();
}

// Uses up one boost unit and stops at 0. An iType other than kFei counts as kShui.
void HuaGarden::CutDouble(int iType) {
    const Keys& k = KeysOf(iType == kFei ? kFei : kShui);
    TestScript::Operation([&] {
        const int left = Get(k.boost);
        if (left > 0) Set(k.boost, left - 1);
    });
}

// Tells whether the boost is running and clears it once its time is over. The end second itself
// still counts as running, as in AddFeiliaoDouble.
bool HuaGarden::ResFeiliaoDouble() {
    const int end = Get(kBoostEndKey);
    if (end <= 0) return false;
    if (Now() <= end) return true;
    TestScript::Operation([] {
        for (Kind kind : {kShui, kFei}) Set(KeysOf(kind).boost, 0);
        Set(kBoostEndKey, 0);
    });
    return false;
}

}  // namespace hexpop
