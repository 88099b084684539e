/*
 * Turns window requests into nodes under the scene's canvas and tracks them by type until they
 * close. A request that passes the checks in OpenUI waits in stackOpenUIs, and AfterPush drains
 * that stack at once through AsyncLoadData, which builds, raises and registers each window before
 * handing it its parameters. Closing by type clears the gate DataManager.bUiIsOpen, releases the
 * window and lets ReturnRule reopen a remembered one. References in dicOpenUIs can turn null when
 * a node is destroyed elsewhere, so lookups test the reference as well as the key.
 */
#include "game/ui/UIManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/profile/TestScript.h"
#include "game/ui/BaseUI.h"
#include "game/ui/MapHooks.h"
#include "game/ui/ScreenToast.h"
#include "game/ui/SettingPanelUI.h"
#include "game/ui/UI.h"
#include "game/ui/UIPathDefines.h"
#include "game/ui/UISound.h"
#include "game/ui/UIStacking.h"
#include "game/ui/WindowHooks.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

// TestOne counts as empty like None, so a return slot holding it can be overwritten by a later
// request and is never reopened.
bool SlotEmpty(EnumUIType t) {
    return t == EnumUIType::None || t == EnumUIType::TestOne;
}

// Windows that may open over another window or the settings drawer.
bool MayStack(EnumUIType t) {
    return t == EnumUIType::BuyDaojuUI || t == EnumUIType::cdkeyUI || t == EnumUIType::MapRewardUI ||
           t == EnumUIType::LanguageUI || t == EnumUIType::aboutChinaUI;
}

// Swaps the win window for the rating window after a three-star win, as long as no score is
// stored. Level 7 and multiples of 20 qualify: 40 % 20 is 0, while 27 leaves 7 and does not.
bool RateUsInstead() {
    DataManager& dm = DM();
    LevelManager& lm = LevelManager::Instance();
    if (!dm.bGooglePay || dm.bChinaIos || dm.bRateUsUIOpen) return false;
    if (dm.GetUserDataI("DB_Google_Score") != 0 || lm.iNowStar != 3) return false;
    const int level = lm.iNowSelectLevelIndex;
    return level == 7 || level % 20 == 0;
}

}  // namespace

UIManager::UIManager() {
    Init();
    // The hook captures this, so the destructor has to empty it before the manager is gone.
    Util::Hooks.IsWindowOpen = [this](EnumUIType t) { return IsOpen(t); };
}

UIManager::~UIManager() {
    Util::Hooks.IsWindowOpen = nullptr;
}

void UIManager::Init() {
    dicOpenUIs.clear();
    stackOpenUIs.clear();
}

// Drops a type that is already open or pending, so one batch cannot build the same window twice.
void UIManager::Push(EnumUIType type, const std::vector<std::any>& params) {
    if (IsOpen(type)) return;
    for (const UIInfoData& p : stackOpenUIs)
        if (p.UIType == type) return;
    stackOpenUIs.push_back(UIInfoData{type, UIPathDefines::GetPrefabPathByType(type), params});
}

void UIManager::AfterPush() {
    if (stackOpenUIs.empty()) return;
    DM().bUiIsOpen = true;
    MapHooks::Call(MapHooks::RefreshInviteMarker);
    MapHooks::Call(MapHooks::ResetDoubleTap);
    AsyncLoadData();
}

void UIManager::OpenUI(const std::vector<EnumUIType>& uiTypes) {
    if (uiTypes.empty()) return;
    std::vector<EnumUIType> types = uiTypes;
    if (InitGame::bChinaVersion && types[0] == EnumUIType::BuyGoldUI) types[0] = EnumUIType::ChinaShopUI;
    // The second type opens now and is also remembered for ReturnRule. With all five slots filled
    // it still opens but is not remembered.
    if (types.size() > 1) {
        for (int i = 0; i < kReturnSlots; ++i) {
            if (SlotEmpty(oldUI[i])) {
                oldUI[i] = types[1];
                break;
            }
        }
    }
    // The stack is drained from its end, so for {A, B} window B is built first and A is raised
    // over it: orders 20 and 22 when nothing else is raised.
    for (EnumUIType t : types) Push(t, {});
    AfterPush();
}

void UIManager::OpenUI(EnumUIType uiType, const std::vector<std::any>& uiObjParams) {
    DataManager& dm = DM();
    LevelManager& lm = LevelManager::Instance();
    // On such a level no win window opens; a pending reward is handed out once, since the flag is
    // cleared after the hook has run.
    if (uiType == EnumUIType::WinUI && lm.bBossHuang) {
        if (lm.bBossHuangReward) {
            if (WindowHooks::BossWinReward) WindowHooks::BossWinReward();
            lm.bBossHuangReward = false;
        }
        return;
    }
    if (dm.bGrilMoveing) return;
    if (uiType == EnumUIType::WinUI && RateUsInstead()) uiType = EnumUIType::RateUsUI;
    if ((SettingPanelUI::bSettingPanelUIOpen || dm.bUiIsOpen) && !MayStack(uiType)) return;

    if (uiType == EnumUIType::PlayUI) {
        UISound::Play("ui_popup_start_level_appear");
    } else if (uiType != EnumUIType::GuideMaxUI && uiType != EnumUIType::GuideMinUI &&
               uiType != EnumUIType::ChinaShopUI) {
        UISound::Play("ui_info_swoop");
    }
    dm.bUiIsOpen = true;
    MapHooks::Call(MapHooks::RefreshInviteMarker);
    Push(uiType, uiObjParams);
    AfterPush();
}

void UIManager::OpenUI(bool _isCloseOthers, const std::vector<EnumUIType>& _uiTypes,
                       const std::vector<std::any>& _uiParams) {
    if (_isCloseOthers) CloseUIAll();
    if (_uiTypes.size() == 1) {
        OpenUI(_uiTypes[0], _uiParams);
        return;
    }
    OpenUI(_uiTypes);
}

void UIManager::OpenUICloseOthers(const std::vector<EnumUIType>& _uiTypes,
                                  const std::vector<std::any>& _uiParams) {
    OpenUI(true, _uiTypes, _uiParams);
}

void UIManager::AsyncLoadData() {
    while (!stackOpenUIs.empty()) {
        // The entry leaves the stack before its window is built, so a nested request that drains
        // the stack meanwhile cannot build this entry a second time.
        UIInfoData info = std::move(stackOpenUIs.back());
        stackOpenUIs.pop_back();
        if (IsOpen(info.UIType)) continue;
        const std::string name = EnumUITypeName(info.UIType);
        eng::Node* canvas = UI::Instance().CanvasTransform();
        eng::Node* obj = nullptr;
        if (!canvas) {
            eng::Log::Error("UI error window " + name + " (" + info.Path + "): the scene has no \"Canvas\"");
        } else if (!UI::LoadTemplate) {
            eng::Log::Error("UI error window " + name + " (" + info.Path + "): no template loader");
        } else {
            // A loader exception is logged and handled like a null result, so the remaining
            // windows still get built.
            try {
                obj = UI::LoadTemplate(info.Path, canvas);
                if (!obj)
                    eng::Log::Error("UI error window " + name + " (" + info.Path +
                                    "): the template could not be built");
            } catch (const std::exception& e) {
                eng::Log::Error("UI error window " + name + " (" + info.Path + "): " + e.what());
            }
        }
        if (!obj) {
            // The window does not appear; without it the gate must not stay shut, and the
            // player learns that it cannot come.
            if (dicOpenUIs.empty()) DM().bUiIsOpen = false;
            ScreenToast::Unavailable();
            continue;
        }
        UIStacking::Raise(obj);
        // Registered before the component gets its parameters, so IsOpen and GetUI already answer
        // for this window inside SetUIWhenOpening.
        dicOpenUIs[info.UIType] = obj;
        if (BaseUI* ui = obj->GetComponent<BaseUI>()) {
            ui->SetUIType(info.UIType);
            ui->SetUIWhenOpening(info.UIParams);
        }
    }
}

void UIManager::Forget(EnumUIType type) {
    dicOpenUIs.erase(type);
}

void UIManager::CloseUI(EnumUIType _uiType, eng::Node* _uiObj) {
    if (!_uiObj) {
        Forget(_uiType);
        return;
    }
    if (BaseUI* ui = _uiObj->GetComponent<BaseUI>()) {
        // The listener is attached before Release so that a Closing change reported during that
        // call is caught; the entry stays registered until then.
        ui->StateChanged.push_back([this, _uiType](BaseUI*, EnumObjectState s, EnumObjectState) {
            if (s == EnumObjectState::Closing) Forget(_uiType);
        });
        ui->Release();
    } else {
        eng::Object::Destroy(_uiObj);
        Forget(_uiType);
    }
}

// Looks at the highest filled slot and no further. With A in slot 0 and B in slot 1, closing C
// reopens B and leaves A for a later close, while closing B itself reopens nothing and keeps both
// slots.
void UIManager::ReturnRule(EnumUIType closed) {
    for (int i = kReturnSlots - 1; i >= 0; --i) {
        const EnumUIType slot = oldUI[i];
        if (SlotEmpty(slot)) continue;
        if (closed == EnumUIType::LoadingbyOut || closed == slot) return;
        oldUI[i] = EnumUIType::None;
        OpenUI(slot, {});
        return;
    }
}

void UIManager::CloseUI(EnumUIType _uiType, bool bDouble) {
    // Clearing the gate has to precede ReturnRule: the OpenUI call there refuses types outside
    // MayStack while bUiIsOpen is set.
    if (_uiType != EnumUIType::GuideMinUI && !bDouble) {
        DM().bUiIsOpen = false;
        MapHooks::Call(MapHooks::RefreshInviteMarker);
    }
    if (auto it = dicOpenUIs.find(_uiType); it != dicOpenUIs.end()) CloseUI(_uiType, it->second.get());
    ReturnRule(_uiType);
}

void UIManager::CloseUI(const std::vector<EnumUIType>& _uiTypes) {
    for (EnumUIType t : _uiTypes) CloseUI(t, false);
}

void UIManager::CloseUIAll() {
    // Works on a copy because closing erases from dicOpenUIs; a node destroyed along the way reads
    // as null and is just forgotten.
    std::vector<std::pair<EnumUIType, eng::Ref<eng::Node>>> open(dicOpenUIs.begin(), dicOpenUIs.end());
    for (auto& [type, obj] : open)
        if (type != EnumUIType::LoadingSceneUI) CloseUI(type, obj.get());
    // Windows that have not reported Closing yet leave the map now, so IsOpen is false for them at
    // once.
    for (auto it = dicOpenUIs.begin(); it != dicOpenUIs.end();)
        it = it->first == EnumUIType::LoadingSceneUI ? std::next(it) : dicOpenUIs.erase(it);
}

eng::Node* UIManager::GetUIObject(EnumUIType _uiType) {
    auto it = dicOpenUIs.find(_uiType);
    if (it == dicOpenUIs.end() || !it->second)
        throw std::runtime_error("dicOpenUIs TryGetValue Failure! _uiType :" + EnumUITypeName(_uiType));
    return it->second.get();
}

BaseUI* UIManager::GetUI(EnumUIType _uiType) {
    auto it = dicOpenUIs.find(_uiType);
    if (it == dicOpenUIs.end() || !it->second) return nullptr;
    return it->second->GetComponent<BaseUI>();
}

// Asking can erase an entry, so do not call this while iterating dicOpenUIs.
bool UIManager::IsOpen(EnumUIType _uiType) {
    auto it = dicOpenUIs.find(_uiType);
    if (it == dicOpenUIs.end()) return false;
    if (!it->second) {
        dicOpenUIs.erase(it);  // went with its scene
        return false;
    }
    return true;
}

int UIManager::OpenCount() {
    int n = 0;
    for (auto it = dicOpenUIs.begin(); it != dicOpenUIs.end();) {
        if (!it->second) {
            it = dicOpenUIs.erase(it);
        } else {
            ++n;
            ++it;
        }
    }
    return n;
}

void UIManager::PreloadUI(const std::vector<EnumUIType>& _uiTypes) {
    for (EnumUIType t : _uiTypes) {
        const std::string path = UIPathDefines::GetPrefabPathByType(t);
        if (!eng::Template::Load(path))
            eng::Log::Error("UI error window " + EnumUITypeName(t) + " (" + path + "): no template");
    }
}

}  // namespace hexpop
