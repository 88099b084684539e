/*
 * Creates the rows in Start and scrolls them by moving their common parent. OnUpdate separates
 * taps from scrolls by vertical travel and leaves the answer in dragged_, which Pick and the rows'
 * reward handler check before acting. An accepted pick closes the list and hands the map to MapUI,
 * and picked_ then blocks further picks on this panel.
 */
#include "game/map/MapPanelUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Canvas.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "game/data/BaseUIAnimation.h"
#include "game/map/MapObjChina.h"
#include "game/map/MapUI.h"
#include "game/rules/MapLayout.h"
#include "game/ui/PanelBind.h"
#include "game/ui/SettingPanelUI.h"
#include "game/ui/UI.h"
#include "game/ui/UISound.h"

namespace hexpop {

void MapPanelUI::Awake() {
    panel = this;
}

void MapPanelUI::OnDestroy() {
    // A newer list may already have registered itself, and its pointer must be kept.
    if (panel == this) panel = nullptr;
}

void MapPanelUI::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::maplistPanel));
    b.Label("bg/title", "MapTitle1");
    b.Label("bg/Header/Subtitle", "SetMapUITitle");
    b.Button("bg/btnClose", [] { UI::Instance().ClosePanel(true, false); });
    content_ = b.Node("bg/List/Content");
    eng::Node* content = content_.get();
    if (!content) return;
    for (int m = 0; m < MapLayout::kMapCount; ++m) {
        eng::Node* e = eng::Instantiate(kEntryTemplate, content);
        if (!e) break;
        e->SetName("Map" + std::to_string(m + 1));
        // Rows run downwards at a fixed pitch: 300, 110, -80 and so on.
        e->SetLocalPosition({0, kFirstEntryY - m * kEntryPitch, 0});
        if (auto* entry = e->GetComponent<MapObjChina>()) {
            entry->Load(m);
            entries_.emplace_back(entry);
        }
    }
    // The shown map's entry at the top of the view.
    if (MapUI* map = MapUI::instance) SetScroll(map->iMapIndex * kEntryPitch);
}

float MapPanelUI::Scroll() const {
    return content_ ? content_->localPosition().y : 0;
}

float MapPanelUI::MaxScroll() const {
    // With 26 maps this is 26 * 190 - 900 = 4040. Opening on the last map asks for 4750 and is
    // held at 4040, so the list ends at the bottom of the view.
    return std::max(0.0f, MapLayout::kMapCount * kEntryPitch - kViewHeight);
}

void MapPanelUI::SetScroll(float y) {
    if (eng::Node* c = content_.get()) {
        const eng::Vec3 p = c->localPosition();
        c->SetLocalPosition({p.x, std::clamp(y, 0.0f, MaxScroll()), p.z});
    }
}

void MapPanelUI::OnUpdate() {
    if (!interactable()) return;
    const eng::Vec2 at = eng::Canvas::ScreenToCanvas(eng::Input::mousePosition());
    if (eng::Input::GetMouseButtonDown()) {
        pressed_ = true;
        // The mark is cleared at the next press and not at release, so a tap handler run on
        // release can still tell that the list was scrolled.
        dragged_ = false;
        pressAt_ = last_ = at;
    }
    if (pressed_ && eng::Input::GetMouseButton()) {
        if (std::fabs(at.y - pressAt_.y) >= kDragPixels) dragged_ = true;
        if (dragged_) SetScroll(Scroll() + (at.y - last_.y));
        // The position is followed even below the drag threshold, so the list starts with the
        // latest frame's movement and does not jump by the first 12 pixels.
        last_ = at;
    }
    if (eng::Input::GetMouseButtonUp()) pressed_ = false;
}

void MapPanelUI::OnResume() {
    for (const auto& e : entries_)
        if (e) e->RefreshDot();
}

void MapPanelUI::Pick(int map, eng::Node* entry) {
    if (dragged_ || picked_) return;
    UISound::Play("ButtonClick");
    MapUI* shown = MapUI::instance;
    // A tap on the map already shown makes the click sound but leaves the list open.
    if (!shown || map == shown->iMapIndex || !BaseUIAnimation::bClickButton) return;
    // Set only after every refusal above, so a refused tap can be tried again.
    picked_ = true;
    if (entry) {
        eng::KillTweens(entry);
        // Two yoyo loops of half the button time bring the row back to its own scale within one
        // full button time.
        eng::DOScale(entry, eng::Vec3{1.05f, 1.05f, 1}, BaseUIAnimation::btnAnimationTime / 2)
            ->SetLoops(2, eng::LoopType::Yoyo);
    }
    if (SettingPanelUI* drawer = SettingPanelUI::action) drawer->ChangeMapCloseSetting();
    UI::Instance().ClosePanel(true, false);
    shown->GoMapLater(map);
}

}  // namespace hexpop
