/*
 * Resolves a landed shot in CheckRemove and then waits, frame by frame, for the moment the fall
 * may start. A check runs the shot's own effect, the match search, the contact rules, the
 * announcements, the combo and the mirrors; the group leaves last because those steps read its
 * members from the board. skillRemoveTime, skillHighY_ and cameraFired_ carry the view's travel
 * between steps, while acted and comboNeutral tell CountCombo how to treat the shot. Update turns
 * the two fall flags into checkFall and FallBubble once the removal area is empty.
 */
#include "game/bubbles/RemoveController.h"

#include "engine/core/Log.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleDeadline.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/bubbles/RemoveSound.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"

namespace hexpop {

namespace {

// Game texts of this check ("KillBubble" + number).
constexpr int kTextFewElves = 3;
constexpr int kTextManyElves = 4;
constexpr int kTextThreeElements = 5;
constexpr int kTextFourElements = 6;
constexpr int kTextGroup = 7;
constexpr int kTextBigGroup = 8;
// Per-bubble score of a group counted in bulk, before the multiplier.
constexpr int kGroupBubbleScore = 10;

bool IsTrappedElf(int attributes) {
    return attributes == 100 || attributes == 101;
}

bool HasEffectFlag(const BubbleObj& b) {
    return b.skillhuo || b.skillmu || b.skilldian || b.skillbing || b.skillzhadan || b.skillbbb;
}

// Compares pointers, so a bubble whose stored cell has since been emptied or given to another
// bubble does not pass.
bool InItsCell(const BubbleSpawner& board, const BubbleObj* b) {
    return board.GetBubble(b->mBubbleData.row, b->mBubbleData.col) == b;
}

void GameText(int type, float x, float y, int score) {
    BoardHooks::Call(BoardHooks::Get().ShowGameText, type, x, y, 0.0f, score);
}

}  // namespace

int RemoveController::Multiplier() {
    BubbleSpawner* board = BubbleSpawner::Instance;
    return Multiplier(board ? board->Combo : 0);
}

void RemoveController::Awake() {
    Instance = this;
    bwhileturestart = false;
}

void RemoveController::OnDestroy() {
    // If another controller has already registered itself, the destruction of this one must not
    // clear that newer pointer.
    if (Instance == this) Instance = nullptr;
}

bool RemoveController::IsRemoving() const {
    BubbleSpawner* board = BubbleSpawner::Instance;
    eng::Node* area = board ? board->RemoveParent.get() : nullptr;
    return area && area->ChildCount() > 0;
}

// The fall watcher: marks the detached bubbles once every removal of the shot is over, and
// drops them once the in-place pops that marking started are over too.
void RemoveController::Update() {
    if (LevelManager::Instance().bflylevel) WatchDeadline();
    if (isFallBubbleCheck && !IsRemoving()) {
        isFallBubbleCheck = false;
        checkFall(true);
    }
    // checkFall(true) sets this flag, so the drop can follow in the same frame when marking
    // started no pop; otherwise the test repeats each frame until the area is empty.
    if (isFallBubble && !IsRemoving()) {
        isFallBubble = false;
        FallBubble(true);
    }
}

void RemoveController::WatchDeadline() {
    BubbleSpawner* board = BubbleSpawner::Instance;
    MapMoveSpawner* view = MapMoveSpawner::Instance;
    eng::Node* ball = board ? board->BallParent.get() : nullptr;
    if (!ball || !view) return;
    BubbleDeadline::CreateBand(view->node(), ball);
    for (const eng::Ref<BubbleObj>* r : {&board->ready_1, &board->ready_2, &board->ready_3})
        if (BubbleObj* b = r->get()) BubbleDeadline::Arm(b);
    // The full pass over the layer is skipped while its child count equals the last one seen. The
    // three waiting shots above are armed on every call, so Arm meets the same bubble repeatedly.
    if (ball->ChildCount() == armedChildren_) return;
    armedChildren_ = ball->ChildCount();
    for (size_t i = 0; i < ball->ChildCount(); ++i)
        if (BubbleObj* b = ball->Child(i)->GetComponent<BubbleObj>()) BubbleDeadline::Arm(b);
}

// A point up to kCameraReach above the view changes nothing: with the view at y 10, an effect at
// 16 is ignored and one at 17 counts. Time and height each keep their maximum, so several effects
// of one shot share a single journey.
void RemoveController::CameraRule(float y) {
    MapMoveSpawner* view = MapMoveSpawner::Instance;
    if (!view || y <= view->node()->position().y + kCameraReach) return;
    const float t = view->GetTime(y);
    if (t > skillRemoveTime) skillRemoveTime = t;
    if (y > skillHighY_) skillHighY_ = y;
    cameraFired_ = true;
}

void RemoveController::CheckRemove(BubbleObj* bubble, const std::string& mkey) {
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board || !bubble) return;
    BubbleObj* S = bubble;
    if (!board->isCheckMove) {
        board->isCheckMove = true;
        board->StartCheckMove();
    }
    // Cleared for each shot because CameraRule only raises these values; leftovers would delay
    // this shot's effects and send the view to an old height.
    skillRemoveTime = 0;
    skillHighY_ = kNoEffectY;
    cameraFired_ = false;

    bool acted = false;
    bool comboNeutral = false;
    if (HasEffectFlag(*S)) {
        if (S->skillbing && S->ElementCount() <= 2) {
            // An ice shot that has to wait ends the whole check here: the combo, shootIndex and
            // the fall check stay untouched.
            if (!CheckSkillBing(S)) return;
        } else {
            // Has to run before RemoveBubble, which takes the travel time it may raise as its
            // delay; within reach the delay stays 0.
            CameraRule(S->node()->position().y);
            S->RemoveBubble(false, skillRemoveTime, false, true);
        }
        acted = true;
    }
    const int shotAttributes = BubbleObjKinds::Instance().Get(S->mBubbleData.key).attributes;
    if (shotAttributes == 15) {
        RemoveJingling(S, mkey);
        acted = true;
    } else if (shotAttributes == 14) {
        acted = true;
    }

    // Read before CountCombo raises the combo, so a shot that takes it from 4 to 5 still announces
    // its group at multiplier 1.
    const int multiplier = Multiplier(board->Combo);
    // The match is settled before the contact rules run, so what they remove or dye cannot change
    // which cells belong to the group.
    std::vector<Cell> group = findClearBubble(S);
    for (const Cell& c : group) board->BubbleArray[c.row][c.col]->isReadyRemove = true;

    ContactRules(S, acted, comboNeutral);
    Announce(S, group, multiplier, acted);
    CountCombo(group, acted, comboNeutral);

    BoardHooks::Call(BoardHooks::Get().BubbleCombo, board->Combo);
    board->SetBubbleCheck();
    // Needs the members still in their cells, since it reads each one's colour there; it must stay
    // ahead of the removal loop.
    Mirrors(group);
    for (const Cell& c : group) {
        // The cell is looked up again because a contact rule may have emptied it since the search.
        if (BubbleObj* b = board->GetBubble(c.row, c.col)) b->RemoveBubble(false, 0, false, true);
    }

    MapMoveSpawner* view = MapMoveSpawner::Instance;
    if (cameraFired_ && view) {
        view->MoveCamera(skillHighY_);
    } else {
        isFallBubbleCheck = true;
    }

    shootIndex += 1;
    DataManager::Instance().bPlayzhizhuOne = true;
    StartCoroutine(FindSuo());

    LevelManager& lm = LevelManager::Instance();
    if (lm.bBossHuang) {
        lm.bBossHuang3Change += 1;
        // The counter was just raised, so shots 3, 6 and 9 pass. The flag is set before the
        // coroutine starts, so the rebuild already shows as due.
        if (lm.bBossHuang3Change % 3 == 0 && !BossLevelWon()) {
            bBoss3Change = true;
            eng::Log::Debug("bBoss3Change=true");
            StartCoroutine(IEBossHuangChange3());
        }
    }
}

// Visits the shot's neighbours once and branches on the attribute number of each one's key. Both
// flags are only ever raised here, so an acted already set by the shot's own effect survives.
void RemoveController::ContactRules(BubbleObj* S, bool& acted, bool& comboNeutral) {
    BubbleSpawner& board = *BubbleSpawner::Instance;
    const BubbleObjKinds& kinds = BubbleObjKinds::Instance();
    const Cell at{S->mBubbleData.row, S->mBubbleData.col};
    // The shot leaves its cell with an effect neighbour, after the view has reached it.
    auto consumeShot = [&](float delay) {
        // Several neighbours may each try to take the shot; once its removal has begun or it has
        // left its cell, further calls do nothing.
        if (InItsCell(board, S) && !S->isRemove) {
            S->ResetPos();
            S->RemoveBubble(false, delay, false, true);
        }
    };
    for (const Cell& c : BubbleSpawner::GetAround(at.row, at.col)) {
        BubbleObj* N = board.GetBubble(c.row, c.col);
        if (!N || N->isCheck) continue;
        N->PlayRemoveCloud();
        N->PlayRemoveGanran();
        const int a = kinds.Get(N->mBubbleData.key).attributes;
        // These neighbours only sound, though their cloud and web have already been cleared above;
        // the five excepted attributes go on to the switch.
        if (N->mType == 8 && a != 3 && a != 4 && a != 5 && a != 6 && a != 31) {
            RemoveSound("b_stone");
            continue;
        }
        switch (a) {
            case 3:
                N->RemoveBubble(false, 0, false, true);
                break;
            case 4:
                // Sweeps the cells around the shot, not around N, so one contact removes each
                // neighbour keyed "G". acted is left alone: without a group or another effect the
                // shot still ends the combo.
                for (const Cell& g : BubbleSpawner::GetAround(at.row, at.col)) {
                    BubbleObj* x = board.GetBubble(g.row, g.col);
                    if (x && x->mBubbleData.key == "G") x->RemoveBubble(false, 0, false, true);
                }
                if (!S->isRemove) {
                    S->isRemoveByTiechi = true;
                    S->RemoveBubble(false, 0, false, true);
                }
                RemoveSound("b_spikey");
                break;
            case 5:
                N->RemoveBubble(false, 0, false, true);
                acted = true;
                // Even if the same shot also matches a group, Combo and NoKill then keep their
                // values.
                comboNeutral = true;
                break;
            case 6:
            case 31:
                N->RemoveBubble(false, 0, false, true);
                consumeShot(0);
                acted = true;
                break;
            case 9: {
                const std::string& key = S->mBubbleData.key;
                const bool plain = key == "A" || key == "B" || key == "C" || key == "D" || key == "E";
                N->Ranse(plain ? key : std::string());
                RemoveSound("b_color_ball");
                if (!S->isRemove) {
                    S->isRemoveByTiechi = true;
                    S->RemoveBubble(false, 0, false, true);
                }
                acted = true;
                break;
            }
            case 10:
            case 12:
            case 13:
            case 32:
                acted = true;
                // Comes first so that the shot and the neighbour leave after the same delay, once
                // the view has arrived.
                CameraRule(S->node()->position().y);
                consumeShot(skillRemoveTime);
                N->RemoveBubble(false, skillRemoveTime, false, true);
                break;
            // Differs from the case above in that the shot is not consumed and stays in its cell.
            case 11:
                acted = true;
                CameraRule(S->node()->position().y);
                N->RemoveBubble(false, skillRemoveTime, false, true);
                break;
            default:
                break;
        }
    }
}

void RemoveController::Announce(BubbleObj* S, const std::vector<Cell>& group, int multiplier, bool acted) {
    BubbleSpawner& board = *BubbleSpawner::Instance;
    const BoardHooks& hooks = BoardHooks::Get();
    const int E = S->ElementCount();
    const int n = static_cast<int>(group.size());
    // A mix of three or four elements replaces the group announcement: the return skips the group
    // text, its bulk score and the moods below.
    if (E == 3 || E == 4) {
        RemoveSound("combo1");
        GameText(E == 3 ? kTextThreeElements : kTextFourElements, 0, 0, 0);
        BoardHooks::Call(hooks.GirlAni_fault, true);
        return;
    }
    if (n >= kGroupTextSmall) {
        RemoveSound("combo1");
        for (const Cell& c : group) {
            BubbleObj* b = board.GetBubble(c.row, c.col);
            // The group's score is passed as one sum with the text, so coloured members are told
            // not to add their own. Eight bubbles at multiplier 2 give 8 * 10 * 2 = 160.
            if (b && BubbleObjKinds::IsColourType(b->mType)) b->isAddScore = false;
        }
        const float x = S->node()->position().x >= 0 ? kGroupTextX : -kGroupTextX;
        GameText(n >= kGroupTextBig ? kTextBigGroup : kTextGroup, x, kGroupTextY,
                 n * kGroupBubbleScore * multiplier);
    }
    if (n >= kGroupTextBig) {
        BoardHooks::Call(hooks.GirlAni_lively1, false);
    } else {
        BoardHooks::Call(hooks.GirlAni_happy2, true);
    }
    // Passes false only for a complete miss: no group, no elements, nothing acted on and no
    // skillzhadan.
    BoardHooks::Call(hooks.GirlAni_fault, !(n == 0 && E == 0 && !acted && !S->skillzhadan));
}

void RemoveController::CountCombo(const std::vector<Cell>& group, bool acted, bool comboNeutral) {
    BubbleSpawner& board = *BubbleSpawner::Instance;
    if (group.empty()) {
        // Without a group, a shot that set something off leaves both counters as they were; only a
        // plain miss resets the combo and adds to NoKill.
        if (!acted) {
            RemoveSound("b_hit_no_match");
            board.Combo = 0;
            board.NoKill += 1;
        }
        return;
    }
    const BubbleObjKinds& kinds = BubbleObjKinds::Instance();
    int elves = 0;
    for (const Cell& c : group) {
        const BubbleObj* b = board.GetBubble(c.row, c.col);
        if (b && BubbleObjKinds::IsColourType(b->mType) &&
            IsTrappedElf(kinds.Get(b->mBubbleData.key).attributes))
            ++elves;
    }
    // The larger threshold is tested first, so six elves earn one text rather than both; three to
    // five fall through to the smaller one.
    if (elves >= kElfTextBig) {
        RemoveSound("combo1");
        GameText(kTextManyElves, 0, 0, 0);
    } else if (elves >= kElfTextSmall) {
        RemoveSound("combo1");
        GameText(kTextFewElves, 0, 0, 0);
    }
    if (!comboNeutral) {
        board.Combo += 1;
        board.NoKill = 0;
    }
}

void RemoveController::Mirrors(const std::vector<Cell>& group) {
    static const char* const kPlain[] = {"A", "B", "C", "D", "E"};
    BubbleSpawner& board = *BubbleSpawner::Instance;
    const BubbleObjKinds& kinds = BubbleObjKinds::Instance();
    for (const Cell& c : group) {
        const BubbleObj* member = board.GetBubble(c.row, c.col);
        if (!member || !BubbleObjKinds::IsColourType(member->mType)) continue;
        // Colour types count from 1, so type 3 picks "C"; the IsColourType test above keeps the
        // index inside the table.
        const std::string key = kPlain[member->mType - 1];
        for (const Cell& m : BubbleSpawner::GetAround(c.row, c.col)) {
            BubbleObj* mirror = board.GetBubble(m.row, m.col);
            if (mirror && !mirror->isCheck && kinds.Get(mirror->mBubbleData.key).attributes == 2)
                mirror->ChangeTo(key, false);
        }
    }
}

}  // namespace hexpop
