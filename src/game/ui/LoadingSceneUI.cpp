/*
 * Keeps a single loading overlay alive across scenes and switches its LoginObj child on and off.
 * Awake finds that child, and the show, hide and IsShown methods test it first, so a template
 * without it simply shows nothing.
 */
#include "game/ui/LoadingSceneUI.h"

#include "engine/core/Canvas.h"
#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/data/DataManager.h"
#include "game/ui/MapHooks.h"
#include "game/ui/SettingPanelUI.h"

namespace hexpop {

void LoadingSceneUI::Awake() {
    if (action && action != this) {
        eng::Object::Destroy(node());
        return;
    }
    action = this;
    if (node()->parent() == node()->world()->sceneRoot()) node()->world()->DontDestroyOnLoad(node());
    LoginObj = node()->Find(kLoginObj);
    DataManager& dm = DataManager::Instance();
    // The flag is used up here: the overlay that finds it set stays visible, and one created later
    // starts hidden.
    if (dm.bLogo_) {
        dm.bLogo_ = false;
    } else if (LoginObj) {
        LoginObj->SetActive(false);
    }
}

void LoadingSceneUI::OnDestroy() {
    if (action == this) action = nullptr;
}

void LoadingSceneUI::ShowLoadingSceneUI() {
    MapHooks::Call(MapHooks::HideMapUI);
    if (SettingPanelUI::action) SettingPanelUI::action->node()->SetActive(false);
    if (!LoginObj) return;
    LoginObj->SetActive(true);
    // A scale tween left from an earlier showing would compete with the new one, which shrinks
    // from 1.04 to 1.0.
    eng::KillTweens(LoginObj.get());
    LoginObj->SetLocalScale(1.04f);
    eng::DOScale(LoginObj.get(), 1.0f, kShowSeconds)->SetEase(eng::Ease::OutSine);
}

void LoadingSceneUI::HideLoadingSceneUI() {
    if (LoginObj) LoginObj->SetActive(false);
}

void LoadingSceneUI::ChangeCanvasCamera(eng::Camera* camera) {
    if (auto* c = node()->GetComponent<eng::Canvas>()) c->SetWorldCamera(camera);
}

bool LoadingSceneUI::IsShown() const {
    return LoginObj && LoginObj->activeSelf();
}

}  // namespace hexpop
