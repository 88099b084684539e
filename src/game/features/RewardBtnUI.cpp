/*
 * Offers three windows and passes the chosen one on through DataManager::NextOpenUI. It does not
 * open the window itself: Choose stores the type and then closes this menu after the button
 * animation. Choices whose window has no prefab are marked when the menu starts and ignored when
 * tapped.
 */
#include "game/features/RewardBtnUI.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Tween.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/features/SignInMap.h"
#include "game/ui/Leftdown.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UIPathDefines.h"

namespace hexpop {
namespace {

constexpr const char* kOwner = "RewardBtnUI";
struct Choice {
    const char* button;
    const char* label;
    EnumUIType window;
};
// OnStart binds by position, so entry 0 must stay the one ClickBtn1 opens, and likewise for the
// other two; reordering the rows would part the labels from their actions.
constexpr Choice kChoices[] = {{"Panel/Btn1", "RewardBtnUI1", EnumUIType::DayTaskUI},
                               {"Panel/Btn2", "RewardBtnUI2", EnumUIType::SignRewardUI},
                               {"Panel/Btn3", "RewardBtnUI3", EnumUIType::cdkeyUI}};

}  // namespace

// A window counts as built when its type has a path and a .json resource is found there; an empty
// path is rejected before the lookup.
bool RewardBtnUI::Built(EnumUIType type) {
    const std::string path = UIPathDefines::GetPrefabPathByType(type);
    return !path.empty() && eng::Resources::Resolve(path, {".json"}).has_value();
}

void RewardBtnUI::Awake() {
    BaseUI::Awake();
    action = this;
}

void RewardBtnUI::OnDestroy() {
    if (action == this) action = nullptr;
}

void RewardBtnUI::OnStart() {
    const PanelBind b(node(), kOwner);
    b.Label("Panel/title", "RewardBtnUITitle");
    b.Button("Panel/btnClose", [this] { CloseUI(); });
    b.Button(kChoices[0].button, [this] { ClickBtn1(); });
    b.Button(kChoices[1].button, [this] { ClickBtn2(); });
    b.Button(kChoices[2].button, [this] { ClickBtn3(); });
    for (const Choice& c : kChoices) {
        b.Label(std::string(c.button) + "/Text", c.label);
        if (!Built(c.window)) Leftdown::ShowUnbuilt(b.Node(c.button));
    }
    dian = b.Node("Panel/Btn2/dian");
    // Sets the dot at once instead of leaving it in its template state until the first update.
    OnUpdate(0);
}

void RewardBtnUI::OnUpdate(float) {
    if (dian) dian->SetActive(SignInMap::isCanQiandao);
}

void RewardBtnUI::ClickBtn1() {
    Choose(EnumUIType::DayTaskUI);
}

void RewardBtnUI::ClickBtn2() {
    Choose(EnumUIType::SignRewardUI);
}

void RewardBtnUI::ClickBtn3() {
    Choose(EnumUIType::cdkeyUI);
}

void RewardBtnUI::Choose(EnumUIType next) {
    // The first valid tap wins, so a second one during the delay cannot replace NextOpenUI. An
    // unbuilt choice returns before the latch is set, leaving the other buttons working.
    if (chosen_ || !Built(next)) return;
    chosen_ = true;
    DataManager::Instance().NextOpenUI = next;
    // The menu may be destroyed during the delay, so the callback holds a reference it can test
    // rather than a bare this.
    eng::Ref<RewardBtnUI> self(this);
    eng::DelayedCall(BaseUIAnimation::btnAnimationTime, [self] {
        if (self) self->CloseUI();
    });
}

}  // namespace hexpop
