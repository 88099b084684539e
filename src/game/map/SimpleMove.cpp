/*
 * Moves the map container with the pointer and keeps it inside the picture. A press decides
 * whether a drag may start, later frames add the pointer's movement, and the release ends it. It
 * relies on MapUI having set MapHooks::bClickUI earlier in the same frame.
 */
#include "game/map/SimpleMove.h"

#include <cmath>

#include "engine/core/Canvas.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/map/BtnManager.h"
#include "game/map/MapManagerUI.h"
#include "game/ui/MapHooks.h"
#include "game/ui/SettingPanelUI.h"
#include "game/ui/UI.h"
#include "game/ui/UIStacking.h"

namespace hexpop {

// Shared with the wheel zoom in SimpleRotateScale, so a condition added here stops both dragging
// and zooming.
bool SimpleMove::Blocked() {
    const DataManager& dm = DataManager::Instance();
    return dm.bGrilMoveing || UI::Instance().GetPanelCount() > 0 || Util::GetNowOpenUI() || dm.bUiIsOpen ||
           SettingPanelUI::bSettingPanelUIOpen || SettingPanelUI::bSettingPanelUIReadyOpen ||
           MapHooks::bClickUI || UIStacking::Top() != nullptr;
}

void SimpleMove::Update() {
    BtnManager::bClickTimeDown = eng::Input::GetMouseButton();
    MapManagerUI* view = node()->GetComponent<MapManagerUI>();
    const eng::Vec2 at = eng::Canvas::ScreenToCanvas(eng::Input::mousePosition());
    // The heads-up press is marked by the map controller in the same frame, before this runs.
    if (eng::Input::GetMouseButtonDown()) {
        dragging_ = !Blocked();
        // last_ moves on with each dragged frame, while pressAt_ stays at the press to measure the
        // total distance.
        last_ = pressAt_ = at;
    }
    if (dragging_ && eng::Input::GetMouseButton() && !Blocked()) {
        const eng::Vec2 d = at - last_;
        last_ = at;
        // The second pair of tests catches slow drags: at 2 pixels a frame the first pair never
        // fires, but after 6 frames the total reaches 12 and the tap is disarmed.
        if (std::fabs(d.x) >= kDisarmPixels || std::fabs(d.y) >= kDisarmPixels ||
            std::fabs(at.x - pressAt_.x) >= kTapSlopPixels || std::fabs(at.y - pressAt_.y) >= kTapSlopPixels)
            BtnManager::bClickBtn = false;
        if (d.x != 0 || d.y != 0) node()->SetLocalPosition(node()->localPosition() + eng::Vec3{d.x, d.y, 0});
    }
    if (eng::Input::GetMouseButtonUp()) dragging_ = false;
    // Runs without a drag too, so a container moved by other code is also brought back; it is left
    // alone during a zoom.
    if (view && !view->zooming()) {
        const eng::Vec3 p = node()->localPosition();
        const eng::Vec3 kept = view->Clamp(p, view->scale());
        if (kept.x != p.x || kept.y != p.y) node()->SetLocalPosition(kept);
    }
}

}  // namespace hexpop
