/*
 * Lets spiders near the bottom of the board throw webs onto colour bubbles on certain shots.
 * Playzhizhu checks a one-time flag and the shot number, has Collect sort the ball's children into
 * targets and spiders, then hands each spider random targets from the shared list. PlayZhiZhuSi
 * flies one web across, and the bubble is changed by AddTop only when that flight ends. Collect
 * must run first in a turn, because its target list shrinks as spiders choose.
 */
#include "game/bubbles/SpiderStep.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rng.h"
#include "engine/core/Tween.h"
#include "game/audio/SoundController.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjFx.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/bubbles/ObstacleFx.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/DataManager.h"

namespace hexpop {

namespace {

// The spider's figure and the kinds a web can land on (plain, plus-shots and minus-shots).
constexpr int kFirstNonColourType = 6;

bool Webbable(int attributes) {
    return attributes == 0 || attributes == 7 || attributes == 8;
}

}  // namespace

// Shot 0 is excluded explicitly, since 0 modulo any period is 0 and would otherwise count as a
// spider turn.
bool SpiderStep::IsSpiderShot(int shootIndex) {
    return shootIndex > 0 && shootIndex % ObstacleFx::kSpiderShots == 0;
}

void SpiderStep::Collect(const BubbleSpawner& board, std::vector<BubbleObj*>& targets,
                         std::vector<BubbleObj*>& spiders) {
    targets.clear();
    spiders.clear();
    const eng::Node* ball = board.BallParent.get();
    if (!ball) return;
    // The row equal to low still takes part, because only smaller rows are skipped below.
    const int low = ObstacleFx::LowestRow(board) - ObstacleFx::kLowRows;
    const BubbleObjKinds& kinds = BubbleObjKinds::Instance();
    for (size_t i = 0; i < ball->ChildCount(); ++i) {
        BubbleObj* b = ball->Child(i)->GetComponent<BubbleObj>();
        if (!b || b->isRemove || b->mBubbleData.row < low) continue;
        const std::string& key = b->mBubbleData.key;
        const BubbleObjKinds::Kind* k = kinds.Find(key);
        // The colour test comes first, so a bubble of a colour type is never taken for a spider,
        // whatever its key. A target also needs an entry in the kinds table and none of the listed
        // attachments.
        if (BubbleObjKinds::IsColourType(b->mType)) {
            if (!b->HasDoor() && key != "H" && !b->fx_suo_obj && !b->fx_lian_obj && !b->fx_ganran_obj && k &&
                Webbable(k->attributes))
                targets.push_back(b);
        } else if (b->mType >= kFirstNonColourType && key == "GR") {
            spiders.push_back(b);
        }
    }
}

void RemoveController::Playzhizhu() {
    DataManager& dm = DataManager::Instance();
    if (!dm.bPlayzhizhuOne || !SpiderStep::IsSpiderShot(shootIndex)) return;
    // Cleared before any work, so a second call for the same shot does nothing until the flag is
    // set again elsewhere.
    dm.bPlayzhizhuOne = false;
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    std::vector<BubbleObj*> targets, spiders;
    SpiderStep::Collect(*board, targets, spiders);
    eng::Rng& rng = eng::Random::Game();
    for (BubbleObj* spider : spiders) {
        // Recomputed for each spider because the list shrinks: with three webs per spider and four
        // targets, the first spider takes three and the second takes one. The cap also keeps the
        // random range above zero.
        const size_t k = std::min<size_t>(ObstacleFx::kWebsPerSpider, targets.size());
        for (size_t j = 0; j < k; ++j) {
            const size_t pick = rng.Below(static_cast<uint32_t>(targets.size()));
            BubbleObj* target = targets[pick];
            // Erasing the pick is what stops a bubble from getting two webs in one turn. The draw
            // runs over the whole list and ignores distance.
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(pick));
            spider->PlayZhiZhuSi(target);
        }
        spider->SwitchZhiZhu(spider->fx_zhizhu_obj.get(), "attack");
    }
}

void BubbleObj::PlayZhiZhuSi(BubbleObj* obj) {
    if (!obj) return;
    eng::Node* parent = node()->parent();
    eng::Node* flyer = BubbleObjFx::Spawn(ObstacleFx::fx_zhizhu_play, parent);
    const eng::Vec3 from = node()->localPosition();
    const eng::Vec3 to = obj->node()->localPosition();
    flyer->SetLocalPosition({from.x, from.y, from.z - ObstacleFx::kWebNearer});
    // The flight time is the flat distance over kWebSpeed, so offsets of 3 and 4 give 5 /
    // kWebSpeed; depth is left out.
    const float d = std::hypot(to.x - from.x, to.y - from.y);
    eng::Ref<eng::Node> web(flyer);
    // Held as references rather than raw pointers because either object may be gone when the
    // flight ends. The web is destroyed even if the target no longer qualifies.
    eng::Ref<BubbleObj> target(obj);
    eng::DOLocalMove(flyer, {to.x, to.y, to.z - ObstacleFx::kWebNearer}, d / ObstacleFx::kWebSpeed)
        ->OnComplete([web, target] {
            BubbleObj* t = target.get();
            if (t && !t->isRemove && !t->isFall) {
                if (SoundController* s = SoundController::instance)
                    s->play("b_spider_web_attach", SoundController::kDefaultInterval);
                t->AddTop();
            }
            if (eng::Node* w = web.get()) eng::Object::Destroy(w);
        });
}

}  // namespace hexpop
