/*
 * Reads the running level into plain data and changes nothing in the scene. Board and Queue
 * collect keys from the spawner, while Won and Lost ask the level flow and the game UI. Json and
 * Checksum are both built on Board and Queue, so a report and a hash taken at the same moment
 * describe the same bubbles. Objects that do not exist count as empty lists, zeros or false, so a
 * call outside a level still returns a result.
 */
#include "game/play/PlayState.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/LevelManager.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"

namespace hexpop {

namespace {

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// Each byte is xored in before the multiply, so the result depends on the order of the bytes as
// well as their values.
void Mix(uint64_t& h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= kFnvPrime;
    }
}
// The closing 0xff marks where a string ends: without it "ab" then "c" would hash the same as "a"
// then "bc". An empty string still adds this one byte.
void Mix(uint64_t& h, const std::string& s) {
    Mix(h, s.data(), s.size());
    const unsigned char end = 0xff;
    Mix(h, &end, 1);
}
// Takes the bytes as they lie in memory, so hashes compare between machines of the same byte
// order.
void Mix(uint64_t& h, int32_t v) {
    Mix(h, &v, sizeof v);
}

// The order of the tests is the order in the report and in the checksum; moving a line changes the
// hash of boards whose bubbles carry several overlays.
std::vector<std::string> TopKeys(const BubbleObj& b) {
    std::vector<std::string> out;
    if (b.fx_cloud_obj) out.emplace_back("S");
    if (b.fx_lian_obj) out.emplace_back("L");
    if (b.fx_suo_obj) out.emplace_back("Suo");
    if (b.fx_DianDian_obj) out.emplace_back("YunDian");
    if (b.SubMenObj) out.emplace_back(b.bMenOpen ? "Men1" : "Men");
    if (b.fx_ganran_obj) out.emplace_back("web");
    return out;
}

// An empty optional becomes JSON null, so the field stays in the report.
nlohmann::ordered_json CellPair(const std::optional<std::pair<int, int>>& c) {
    if (!c) return nullptr;
    return nlohmann::ordered_json::array({c->first, c->second});
}

}  // namespace

std::vector<PlayState::Cell> PlayState::Board() {
    std::vector<Cell> out;
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return out;
    for (int r = 0; r < BubbleSpawner::rows; ++r) {
        // Odd rows are one cell shorter: r & 1 is 1 for row 3, which gives cols - 1 cells, and 0
        // for row 4, which gives all of them.
        for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) {
            const BubbleObj* b = board->GetBubble(r, c);
            // A bubble on its way out can still be found in the grid; skipping it keeps popped
            // bubbles out of the report and the hash.
            if (!b || b->node()->IsDestroying()) continue;
            Cell cell;
            cell.row = r;
            cell.col = c;
            cell.key = b->mBubbleData.key;
            cell.top = TopKeys(*b);
            // An iDownType of 2 gives "MF2"; at 0 the string stays empty, which Json writes as
            // null.
            if (b->iDownType > 0) cell.down = "MF" + std::to_string(b->iDownType);
            out.push_back(std::move(cell));
        }
    }
    return out;
}

std::vector<std::string> PlayState::Queue() {
    std::vector<std::string> out;
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return out;
    // An empty slot is skipped, not marked, so the list can be shorter than three and an index in
    // it need not match the slot's number.
    for (const eng::Ref<BubbleObj>* slot : {&board->ready_1, &board->ready_2, &board->ready_3})
        if (const BubbleObj* b = slot->get(); b && !b->node()->IsDestroying())
            out.push_back(b->mBubbleData.key);
    return out;
}

// Either source is enough, so a met goal counts as won even while gameIsWin is still false.
bool PlayState::Won() {
    const PassLevel* flow = PassLevel::action;
    const GameUI* ui = GameUI::instance;
    return (flow && flow->GoalMet()) || (ui && ui->gameIsWin);
}

bool PlayState::Lost() {
    const GameUI* ui = GameUI::instance;
    return ui && ui->LoseShown();
}

nlohmann::ordered_json PlayState::Json(uint64_t seed, std::optional<eng::Vec2> launcher,
                                       const std::optional<ShotReport>& last) {
    const LevelManager& lm = LevelManager::Instance();
    const BubbleSpawner* board = BubbleSpawner::Instance;
    const PassLevel* flow = PassLevel::action;
    nlohmann::ordered_json j;
    j["level"] = lm.iNowSelectLevelIndex;
    j["seed"] = seed;
    // The report stops at 0, while Checksum mixes in the raw count, negative or not.
    j["shots_left"] = std::max(0, lm.iBubbleCount);
    j["score"] = lm.iNowScore;
    j["stars"] = lm.iNowStar;
    j["combo"] = board ? board->Combo : 0;
    j["nokill"] = board ? board->NoKill : 0;
    j["won"] = Won();
    j["lost"] = Lost();
    // Without a level flow the progress reads 0 out of the level's own count.
    int done = flow ? flow->iNowMubiaoCount : 0, target = flow ? flow->iMubiaoSum : lm.iLevelCount;
    // A flying-elf level has a single goal, so it reads 0 of 1 until the goal is met and 1 of 1
    // after that.
    if (lm.bflylevel) {
        target = 1;
        done = flow && flow->GoalMet() ? 1 : 0;
    }
    j["goal"] = {{"done", done}, {"target", target}};
    // When there is no elf the key is left out altogether, unlike last_shot, which is written as
    // null.
    if (const BubbleObj* elf = lm.bflylevel && board ? board->BubbleFlyObj.get() : nullptr)
        j["elf"] = {elf->mBubbleData.row, elf->mBubbleData.col};
    if (lm.bBossHuang) {
        const RemoveController* rc = RemoveController::Instance;
        j["boss"] = {{"hp", GameUI::instance ? GameUI::instance->iBossHp : 0},
                     {"shots", lm.bBossHuang3Change},
                     {"rebuilding", rc && rc->bBoss3Change}};
    }
    j["queue"] = Queue();
    // Both branches are spelled out as JSON values because the conditional needs one common type;
    // the same goes for "down" below.
    j["launcher"] = launcher ? nlohmann::ordered_json::array({launcher->x, launcher->y})
                             : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const Cell& c : Board()) {
        nlohmann::ordered_json cj = {{"row", c.row}, {"col", c.col}, {"key", c.key}, {"top", c.top}};
        cj["down"] = c.down.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(c.down);
        cells.push_back(std::move(cj));
    }
    j["board"] = std::move(cells);
    if (last) {
        j["last_shot"] = {{"dir", {last->dir.x, last->dir.y}},
                          {"landed", CellPair(last->landed)},
                          {"touched", CellPair(last->touched)},
                          {"popped", last->popped},
                          {"fell", last->fell}};
    } else {
        j["last_shot"] = nullptr;
    }
    return j;
}

// The sequence of Mix calls is part of the result, so adding or moving one makes earlier hashes
// useless for comparison. Stars, combo and goal progress are not mixed in: states that differ in
// those alone hash the same.
uint64_t PlayState::Checksum() {
    uint64_t h = kFnvOffset;
    for (const Cell& c : Board()) {
        Mix(h, c.row);
        Mix(h, c.col);
        Mix(h, c.key);
        for (const std::string& t : c.top) Mix(h, t);
        Mix(h, c.down);
    }
    for (const std::string& k : Queue()) Mix(h, k);
    const LevelManager& lm = LevelManager::Instance();
    Mix(h, lm.iBubbleCount);
    Mix(h, lm.iNowScore);
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (const BubbleObj* elf = lm.bflylevel && board ? board->BubbleFlyObj.get() : nullptr) {
        Mix(h, elf->mBubbleData.row);
        Mix(h, elf->mBubbleData.col);
    }
    return h;
}

}  // namespace hexpop
