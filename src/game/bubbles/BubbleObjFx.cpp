/*
 * Builds effect instances, gives bubbles their pictures and drives the clips and skins of marker
 * nodes. An effect played on a bubble starts at the bubble's position and goes to a task, which
 * waits, chooses the final place from the template's name, moves the effect to the shared layer
 * and sets its end. The task tests its refs after each wait, since the bubble or the effect may be
 * gone by then. Bubble pictures come from the board's sprite list through a cache kept by index
 * and dropped when the sprite revision changes.
 */
#include "game/bubbles/BubbleObjFx.h"

#include <string_view>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Task.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/Template.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"

namespace hexpop {

namespace {

// Depth of one-shot effects placed at a cell, and how far behind the bubble arrival effects sit.
constexpr float kFxZ = -20.0f;
constexpr float kArrivalBehind = 10.0f;
constexpr double kPlaceDelay = 0.02;

// Compares the last path segment: "Prefabs/Remove/fx_4skill_bg" matches "fx_4skill_bg", but
// "my_fx_4skill_bg" does not, as the character before the match is no slash. The size test comes
// first so that the subtractions cannot wrap.
bool Named(const std::string& tmpl, std::string_view name) {
    return tmpl.size() >= name.size() && tmpl.compare(tmpl.size() - name.size(), name.size(), name) == 0 &&
           (tmpl.size() == name.size() || tmpl[tmpl.size() - name.size() - 1] == '/');
}

// Arrival effects and the four-element glow sit behind the bubble.
bool IsArrival(const std::string& tmpl) {
    return tmpl == BubbleObj::fx_prop4 || tmpl == BubbleObj::fx_prop5 || tmpl == BubbleObj::fx_prop6 ||
           Named(tmpl, "fx_4skill_ball");
}

// The three- and four-element backgrounds and sweeps fill the view: they stand at its centre
// line, at the bubble's depth.
bool IsWide(const std::string& tmpl) {
    return Named(tmpl, "fx_3skill_bg") || Named(tmpl, "fx_4skill_bg") || Named(tmpl, "fx_4skill_remove") ||
           Named(tmpl, "fx_4skill_remove2");
}

// The path is taken by value, because the coroutine goes on after the caller's string may have
// died.
eng::Task PlayTask(eng::Ref<BubbleObj> bubble, eng::Ref<eng::Node> fx, std::string tmpl, float fxtime,
                   bool isRemove) {
    co_await eng::Wait(kPlaceDelay);
    if (eng::Node* f = fx.get()) {
        BubbleObj* b = bubble.get();
        BubbleSpawner* s = BubbleSpawner::Instance;
        eng::Vec3 at = f->position();
        if (b) at = b->node()->position();
        if (IsArrival(tmpl)) {
            at.z += kArrivalBehind;
        } else if (IsWide(tmpl)) {
            at.x = 0;
            if (MapMoveSpawner* view = MapMoveSpawner::Instance) at.y = view->node()->position().y;
        } else {
            // The cell's own position is used, not the node's, so a bubble that is off its place
            // for a moment still gets the effect on its cell. Without a valid cell the node's x
            // and y stay.
            if (b && s && BubbleSpawner::IsValidPos(b->mBubbleData.row, b->mBubbleData.col)) {
                at = s->GetSquarePosition(b->mBubbleData.row, b->mBubbleData.col);
            }
            at.z = kFxZ;
            // The lightning sweep crosses the whole row.
            if (Named(tmpl, "fx_zap_remove")) at.x = 0;
        }
        // Parent first, then position, so that the reparenting cannot shift the final place.
        // fxtime counts from here, not from the call to Play.
        if (s && s->FXParent) f->SetParent(s->FXParent.get());
        f->SetPosition(at);
        eng::Object::Destroy(f, fxtime);
    }
    co_await eng::Wait(kPlaceDelay);
    // This stands outside the test of the effect node, so a bubble due to go still goes when its
    // effect is already gone. fx_prop4 keeps its bubble whatever isRemove says.
    if (isRemove && tmpl != BubbleObj::fx_prop4) {
        if (BubbleObj* b = bubble.get()) eng::Object::Destroy(b->node());
    }
}

}  // namespace

eng::Node* BubbleObjFx::Spawn(std::string_view tmpl, eng::Node* parent) {
    if (eng::Node* n = eng::Instantiate(tmpl, parent)) return n;
    // The template's error is logged; an empty stand-in keeps the bubble's rules working.
    const size_t slash = tmpl.rfind('/');
    return eng::Node::Create(std::string(slash == std::string_view::npos ? tmpl : tmpl.substr(slash + 1)),
                             parent);
}

std::string BubbleObjFx::SpritePath(int index) {
    BubbleSpawner* s = BubbleSpawner::Instance;
    // The list is 0-based while the fallback names start at 1: index 4 without a list entry gives
    // "Img/bubble/5".
    if (s && index >= 0 && index < static_cast<int>(s->BubbleSprite.size())) return s->BubbleSprite[index];
    return "Img/bubble/" + std::to_string(index + 1);
}

void BubbleObjFx::SetSprite(eng::Node* render, const std::string& path) {
    eng::SpriteRenderer* r = render->GetComponent<eng::SpriteRenderer>();
    if (!r) r = render->AddComponent<eng::SpriteRenderer>();
    if (!r->sprite() || r->sprite()->path() != path) r->SetSprite(path);
}

void BubbleObjFx::SetBubbleSprite(eng::Node* render, int index) {
    BubbleSpawner* s = BubbleSpawner::Instance;
    if (!s || index < 0 || index >= static_cast<int>(s->BubbleSprite.size())) {
        SetSprite(render, SpritePath(index));
        return;
    }
    const std::string& path = s->BubbleSprite[index];
    eng::SpriteRenderer* r = render->GetComponent<eng::SpriteRenderer>();
    if (!r) r = render->AddComponent<eng::SpriteRenderer>();
    if (r->sprite() && r->sprite()->path() == path) return;
    // Found sprites by index; a missing picture is asked for again, as Find would be.
    static std::vector<eng::SpritePtr> found;
    static uint32_t revision = 0;
    if (revision != eng::Sprite::Revision()) {
        found.clear();
        revision = eng::Sprite::Revision();
    }
    if (found.size() <= static_cast<size_t>(index)) found.resize(static_cast<size_t>(index) + 1);
    eng::SpritePtr& sprite = found[static_cast<size_t>(index)];
    // An entry is reused only if its path still fits, so a board with another picture at the same
    // index gets its own.
    if (!sprite || sprite->path() != path) sprite = eng::Sprite::Find(path);
    r->SetSprite(sprite);
}

void BubbleObjFx::Queue(eng::Node* obj, const std::string& clip, bool loop) {
    if (eng::Animator* a = obj ? obj->GetComponent<eng::Animator>() : nullptr) a->Queue(clip, loop);
}

void BubbleObjFx::Loop(eng::Node* obj, const std::string& clip) {
    if (eng::Animator* a = obj ? obj->GetComponent<eng::Animator>() : nullptr) a->Play(clip, true);
}

bool BubbleObjFx::PlayOnce(eng::Node* obj, const std::string& clip, std::function<void()> onEnd) {
    eng::Animator* a = obj ? obj->GetComponent<eng::Animator>() : nullptr;
    return a && a->Play(clip, false, std::move(onEnd));
}

void BubbleObjFx::SetSkin(eng::Node* obj, const std::string& part, const std::string& skin) {
    if (eng::Animator* a = obj ? obj->GetComponent<eng::Animator>() : nullptr) a->SetSkin(skin);
}

void BubbleObjFx::Play(BubbleObj* bubble, const std::string& tmpl, float fxtime, bool isRemove) {
    eng::Node* fx = Spawn(tmpl, nullptr);
    fx->SetPosition(bubble->node()->position());
    eng::TaskRunner::Current().Start(PlayTask(bubble, fx, tmpl, fxtime, isRemove));
}

}  // namespace hexpop
