/*
 * Runs the map scene. Awake picks the map and the selected level, Start binds the heads-up
 * buttons, fills the counters and installs the MapHooks callbacks, and Update serves the back key,
 * the one-second refresh and the press flag. Arrow presses wait out the button animation and end
 * in GoMap, which moves view, background, level buttons and header together. The callbacks reach
 * the controller through the static instance, which OnDestroy clears. The shop, lives and reward
 * buttons ask HudTaps before they act, and the level window asks ScreenUp.
 */
#include "game/map/MapUI.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Button.h"
#include "engine/core/Camera.h"
#include "engine/core/Ease.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Graphic.h"
#include "engine/core/Image.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/BtnManager.h"
#include "game/map/Map1.h"
#include "game/map/MapEntry.h"
#include "game/map/MapManagerUI.h"
#include "game/profile/PayManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/UserManager.h"
#include "game/ui/Leftdown.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/MapBackKey.h"
#include "game/ui/MapHooks.h"
#include "game/ui/PanelBind.h"
#include "game/ui/RewardDisplay.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/ScreenToast.h"
#include "game/ui/SettingPanelUI.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISound.h"
#include "game/ui/UIStacking.h"

namespace hexpop {
namespace {

// The windows the map opens by name, with their templates.
constexpr const char* kSettingsWindow = "Windows/SettingsCanvas";
constexpr const char* kPlayWindow = "Windows/PlayCanvas";

}  // namespace

// With iNowPassLevelID at 12, a first entry selects level 13; once the last level is passed,
// std::min holds the selection at iMaxLevelID. On later entries the selection is left as it was.
void MapUI::Awake() {
    instance = this;
    LevelManager& lm = LevelManager::Instance();
    UserManager& user = UserManager::Instance();
    user.LoadNowPassLevelNumber();
    iMapIndex = MapEntry::ChooseMap();
    lm.bRstart6 = false;
    // From start-up the selected level is the next one to play, as the marker shows.
    if (lm.bFirstInMap)
        lm.iNowSelectLevelIndex = std::min(user.iNowPassLevelID + 1, LevelManager::iMaxLevelID);
}

void MapUI::OnDestroy() {
    // If a newer controller has already taken over the instance, the hooks belong to it, so an
    // older one leaves without touching them.
    if (instance != this) return;
    instance = nullptr;
    RewardDisplay::Uninstall();
    MapHooks::OpenLevelWindow = nullptr;
    MapHooks::ShowWindow = nullptr;
    MapHooks::FadeCoverIn = nullptr;
    MapHooks::HideCover = nullptr;
    MapHooks::RefreshCounters = nullptr;
    // A press still held when the scene goes would never reach the release check in MarkHudPress,
    // and the flag left set would keep SimpleMove::Blocked true.
    MapHooks::bClickUI = false;
}

void MapUI::Start() {
    DataManager& dm = DataManager::Instance();
    // Resets DB_Skill_Select_0 to DB_Skill_Select_3, so booster picks from an earlier visit do not
    // carry over.
    for (int k = 0; k < kBoosterPicks; ++k) dm.SaveUserDate("DB_Skill_Select_" + std::to_string(k), 0);
    if (InitGame::bChinaVersion) UserManager::Instance().ClearBackSkill();
    // Must come before the FadeCover call at the end of Start, which gives up at once when there
    // is no cover.
    cover_ = PanelBind(node(), "MapScene").Image("cover");
    BindHud();
    RefreshBalances();
    RefreshLives();
    SetMapName(iMapIndex);
    RefreshArrows();
    RewardDisplay::Install();
    // The selected level is read when the hook is called, not when it is installed.
    MapHooks::OpenLevelWindow = [] { OpenLevelWindow(LevelManager::Instance().iNowSelectLevelIndex); };
    // These hooks go through the static instance instead of capturing this, so a call without a
    // controller gives false or 0 rather than using a dead object.
    MapHooks::ShowWindow = [](const std::string& name) { return instance && instance->showWindows(name); };
    MapHooks::FadeCoverIn = [](float s) { return instance ? instance->FadeCoverIn(s) : 0.0f; };
    MapHooks::HideCover = [] {
        if (instance) instance->HideCover();
    };
    MapHooks::RefreshCounters = [] {
        if (!instance) return;
        instance->RefreshBalances();
        instance->RefreshLives();
    };
    // The map passes its camera to the loading overlay, as the level's HUD does.
    if (LoadingSceneUI* overlay = LoadingSceneUI::action) overlay->ChangeCanvasCamera(eng::Camera::main());
    StartCoroutine(FadeCover(coverDelay));
    if (!MapHooks::OpenOnStart.empty()) StartCoroutine(OpenRequested());
}

void MapUI::BindHud() {
    const PanelBind b(node(), "MapScene");
    b.Button(kLives, [] {
        if (!HudTaps()) return;
        if (InitGame::bChinaVersion)
            UI::Instance().OpenPanel(UIPanelType::BuyLivesChinaUI);
        else
            UIManager::Instance().OpenUI(EnumUIType::BuyLivesUI);
    });
    eng::Button* gold = b.Button(kGold, [] { OpenShop(false); });
    eng::Button* diamonds = b.Button(kDiamonds, [] { OpenShop(true); });
    // While the shop is not built, both balance buttons are switched off and their plus signs
    // marked. OpenShop tests the same condition itself, since it can also be called from outside.
    if (!Leftdown::Built(UIPanelType::ChinaShop)) {
        for (eng::Button* button : {gold, diamonds}) {
            if (!button) continue;
            button->SetInteractable(false);
            Leftdown::ShowUnbuilt(button->node()->FindChild("plus"));
        }
    }
    b.Button("ArrowLeft", [this] { GoLeftMap(); });
    b.Button("ArrowRight", [this] { GoRightMap(); });
    // The map reward button shows in the domestic edition only.
    if (eng::Node* reward = b.Node(std::string(kHeader) + "/mapRewardIconClick")) {
        reward->SetActive(InitGame::bChinaVersion);
        if (auto* button = reward->GetComponent<eng::Button>())
            button->onClick.AddListener([this] {
                if (!HudTaps()) return;
                // Reward ids count from 1 and iMapIndex from 0, so the first map asks for reward
                // 1. The id is set before the panel opens.
                DataManager::Instance().iSelectMapRewardID = iMapIndex + 1;
                UI::Instance().OpenPanel(UIPanelType::MapRewardUI);
            });
    }
}

// Stricter than ScreenUp in two ways: a walking marker or bClickButton being false also refuses
// the tap. It does not ask UIStacking::Top, which ScreenUp does.
bool MapUI::HudTaps() {
    return !DataManager::Instance().bGrilMoveing && UI::Instance().GetPanelCount() == 0 &&
           !Util::GetNowOpenUI() && !DataManager::Instance().bUiIsOpen && BaseUIAnimation::bClickButton;
}

void MapUI::OpenShop(bool diamonds) {
    if (!HudTaps() || !Leftdown::Built(UIPanelType::ChinaShop)) return;
    DataManager& dm = DataManager::Instance();
    // Exactly one of the two flags is true, and both are written before the panel opens, so
    // neither keeps a value from an earlier visit.
    dm.ChinaShopOpenZuanshi = diamonds;
    dm.ChinaShopOpendaoju = !diamonds;
    UI::Instance().OpenPanel(UIPanelType::ChinaShop);
}

void MapUI::Update() {
    // A frame that handled the back key does nothing else. The refresh below works from a
    // deadline, so it is only put off to the next frame.
    if (MapBackKey::Handle()) return;
    // The lives and their countdown, once a second, and the balances with them (a change that
    // no screen announced shows within a second).
    const double now = node()->world()->time().unscaledTime();
    // The deadline starts at 0, so the first pass refreshes at once. The next one counts from now,
    // not from the old deadline, so a long stall leads to one refresh and not a burst.
    if (now >= nextLivesTick_) {
        nextLivesTick_ = now + 1.0;
        RefreshLives();
        RefreshBalances();
    }
    MarkHudPress();
}

void MapUI::MarkHudPress() {
    // The release is handled before the press, so if one frame carries both, the new press decides
    // the flag.
    if (eng::Input::GetMouseButtonUp()) MapHooks::bClickUI = false;
    if (!eng::Input::GetMouseButtonDown()) return;
    // A press on anything but the map itself (its buttons, or the empty map) is a heads-up press:
    // the map does not drag under it.
    eng::EventSystem* es = eng::EventSystem::current();
    const eng::Graphic* hit = es ? es->Raycast(eng::Input::mousePosition()) : nullptr;
    if (!hit) return;
    // The double-tap area is recognised by its name; anything else counts as map only when it sits
    // under the view's container. Without a view, every other hit is a heads-up press.
    const eng::Node* at = hit->node();
    const MapManagerUI* view = MapManagerUI::instance;
    const bool onMap =
        at->name() == MapManagerUI::kDoubleTapArea || (view && at->IsChildOf(view->container()));
    if (!onMap) MapHooks::bClickUI = true;
}

// The one place where the shown map changes. An index out of range is clamped, so -1 shows map 0,
// and the view, background or buttons are skipped when the scene lacks them.
void MapUI::GoMap(int index) {
    if (DataManager::Instance().bGrilMoveing) return;
    index = std::clamp(index, 0, MapLayout::kMapCount - 1);
    // Written before the updates below because RefreshArrows reads iMapIndex, not the argument.
    iMapIndex = index;
    if (MapManagerUI* view = MapManagerUI::instance) view->GoMap(index, false);
    if (Map1* bg = Map1::instance) bg->GoMap(index);
    if (BtnManager* buttons = BtnManager::instance) buttons->GoMap(index);
    SetMapName(index);
    ResRewardMap(index);
    RefreshArrows();
}

void MapUI::GoLeftMap() {
    // GoMap refuses during a walk too, but testing here also keeps the click sound and the arrow's
    // punch from playing.
    if (DataManager::Instance().bGrilMoveing) return;
    Arrow(-1, "ArrowLeft");
}

void MapUI::GoRightMap() {
    if (DataManager::Instance().bGrilMoveing) return;
    Arrow(1, "ArrowRight");
}

// The target is worked out at the press, while iMapIndex changes only after the wait. Two quick
// presses on map 2 therefore both aim at map 3. The sound plays even when the press is then
// refused.
void MapUI::Arrow(int step, const char* name) {
    UISound::Play("ButtonClick");
    if (!BaseUIAnimation::bClickButton) return;
    const int to = iMapIndex + step;
    if (to < 0 || to >= MapLayout::kMapCount) return;
    if (eng::Node* arrow = node()->FindChild(name)) {
        // A second press may come in mid-punch. Stopping the old tween and going back to scale 1
        // keeps the arrow from settling at a partly grown size.
        eng::KillTweens(arrow);
        arrow->SetLocalScale(eng::Vec3{1, 1, 1});
        // Two yoyo loops of half btnAnimationTime each, out and back, so the arrow is at rest
        // about when LaterGoMap switches the map.
        eng::DOScale(arrow, eng::Vec3{1 + kArrowPunch, 1 + kArrowPunch, 1},
                     BaseUIAnimation::btnAnimationTime / 2)
            ->SetLoops(2, eng::LoopType::Yoyo);
    }
    StartCoroutine(LaterGoMap(to));
}

void MapUI::GoMapLater(int index) {
    StartCoroutine(LaterGoMap(index));
}

eng::Task MapUI::LaterGoMap(int index) {
    co_await eng::Wait(BaseUIAnimation::btnAnimationTime);
    // The marker may have started walking during the wait; GoMap tests for that again and then
    // ignores the request.
    GoMap(index);
}

void MapUI::RefreshArrows() {
    if (eng::Node* left = node()->FindChild("ArrowLeft")) left->SetActive(iMapIndex > 0);
    if (eng::Node* right = node()->FindChild("ArrowRight"))
        right->SetActive(iMapIndex < MapLayout::kMapCount - 1);
}

void MapUI::ShowLodingUI() {
    eng::Image* cover = cover_.get();
    if (!cover) return;
    // A fade still running would go on lowering the alpha that is set to 1 here. FadeCover then
    // holds the cover for 0.5 seconds and fades it over 0.3.
    eng::KillTweens(cover);
    cover->node()->SetActive(true);
    cover->SetAlpha(1);
    StartCoroutine(FadeCover(kCoverSeconds));
}

eng::Task MapUI::FadeCover(double delay) {
    eng::Image* cover = cover_.get();
    if (!cover) co_return;
    cover->node()->SetActive(true);
    // The cover stops taking raycasts before the wait, so presses reach the map even while it is
    // still visible.
    cover->SetRaycastTarget(false);
    if (delay > 0) co_await eng::Wait(delay);
    // The image may have gone during the wait, so the reference is read again instead of using the
    // pointer from before it. The completion callback keeps a Ref for the same reason.
    eng::Ref<eng::Image> ref = cover_;
    if (!ref) co_return;
    eng::DOFade(ref.get(), 0, kCoverFadeSeconds)->OnComplete([ref] {
        if (ref) ref->node()->SetActive(false);
    });
}

void MapUI::ChangeScenceGame() {
    StartCoroutine(LaterChangeScene());
}

eng::Task MapUI::LaterChangeScene() {
    co_await eng::Wait(kChangeSceneDelay);
    SceneManagers::Instance().ChangeScene(EnumSceneType::GameScene);
}

void MapUI::ReturnClick() {
    MapBackKey::ReturnClick();
}

// An unknown name gives null silently, while a template that fails to open is logged and shown to
// the player as a toast. OpenLevelWindow relies on the null to fall back to the panel.
eng::Node* MapUI::showWindows(const std::string& name) {
    const char* path = name == "SettingsWindow" ? kSettingsWindow
                       : name == "PlayWindow"   ? kPlayWindow
                                                : nullptr;
    if (!path) return nullptr;
    eng::Node* keeper = node()->FindChild("windowsKeeper");
    // The window goes under windowsKeeper, or straight under this node when the scene has none.
    eng::Node* w = eng::Instantiate(path, keeper ? keeper : node());
    if (!w) {
        eng::Log::Error("MapScene: the window " + name + " (" + path + ") cannot be opened");
        ScreenToast::Unavailable();
        return nullptr;
    }
    UIStacking::Raise(w);
    return w;
}

// The caller can wait for the returned time before going on. With no cover there is no fade, and
// the answer is 0.
float MapUI::FadeCoverIn(float seconds) {
    eng::Image* cover = cover_.get();
    if (!cover) return 0;
    eng::KillTweens(cover);
    cover->node()->SetActive(true);
    cover->SetAlpha(0);
    eng::DOFade(cover, 1, seconds);
    return seconds;
}

void MapUI::HideCover() {
    if (eng::Image* cover = cover_.get()) {
        // Stops a fade in progress, so that it does not go on changing the alpha of a hidden
        // cover.
        eng::KillTweens(cover);
        cover->node()->SetActive(false);
    }
}

bool MapUI::ScreenUp() {
    return UI::Instance().GetPanelCount() > 0 || Util::GetNowOpenUI() || DataManager::Instance().bUiIsOpen ||
           UIStacking::Top();
}

bool MapUI::OpenLevelWindow(int level) {
    // Not over another screen: a panel, a window (the garden's announcement) or a raised screen.
    if (ScreenUp()) return false;
    // Stored before anything opens, as the windows are opened without being told the level.
    LevelManager::Instance().iNowSelectLevelIndex = level;
    CloseSideMenus();
    // Outside the domestic edition the map's pre-level window stands for the pre-level panel.
    if (!InitGame::bChinaVersion && instance && instance->showWindows("PlayWindow")) return true;
    UI::Instance().OpenPanel(UIPanelType::Play);
    // Asks whether the panel is really open instead of assuming that OpenPanel worked, so the
    // caller gets the true outcome.
    return UI::Instance().IsPanelOpen(UIPanelType::Play);
}

void MapUI::OpenSignOrPlay() {
    // Neither the daily sign-in nor the level window opens over a screen the player is reading.
    if (ScreenUp()) return;
    if (PayManager::action) {
        PayManager::OpenSignOrPlay();
        return;
    }
    if (UI::Instance().GetPanelCount() == 0) UI::Instance().OpenPanel(UIPanelType::Play);
}

bool MapUI::OfferLives(bool btype) {
    // False means no offer was made and nothing changed, so the caller can go on to the level
    // window.
    if (!BaseUIAnimation::BuyLiveSale(btype)) return false;
    DataManager::Instance().EBuyLiveSale = static_cast<int>(EnumUIType::PlayUI);
    UI::Instance().OpenPanel(UIPanelType::BuyLivesChinaUI);
    return true;
}

void MapUI::CloseSideMenus() {
    if (Leftdown::action) Leftdown::action->Fold();
    MapHooks::Call(MapHooks::CloseRightMenu);
}

eng::Task MapUI::OpenRequested() {
    co_await eng::NextFrame();  // every screen of the scene has started
    // The list is copied and then cleared, so the next map start does not open the same screens
    // again. The copy also serves to pass on what is left when another scene takes over.
    const std::vector<std::string> names = MapHooks::OpenOnStart;
    MapHooks::OpenOnStart.clear();
    for (const std::string& name : names) {
        if (name == "Leftdown") {
            if (Leftdown::action) Leftdown::action->Clickopen();
        } else if (name.rfind("SettingPanelUI", 0) == 0) {
            // "SettingPanelUI" or "SettingPanelUI:<tab>" (0 maps, 1 mail, 2 settings).
            const int tab = name.size() > 15 ? std::atoi(name.c_str() + 15) : SettingPanelUI::SettingTab;
            // The name takes 14 characters and the colon one more, so the tab number starts at
            // offset 15: "SettingPanelUI:1" gives 1, and the bare name gives SettingTab.
            if (SettingPanelUI::action) SettingPanelUI::action->OpenTab(tab);
        } else if (name.rfind("ChinaShop", 0) == 0 && name.find(':') != std::string::npos) {
            // "ChinaShop:<tab>" or "ChinaShopUI:<tab>" (1 gift packs, 2 items, 3 diamonds).
            const size_t colon = name.find(':');
            // atoi gives 0 for text that is not a number; both flags are then false, just as for
            // tab 1.
            const int tab = std::atoi(name.c_str() + colon + 1);
            DataManager& dm = DataManager::Instance();
            dm.ChinaShopOpendaoju = tab == 2;
            dm.ChinaShopOpenZuanshi = tab == 3;
            // Only the part before the colon is compared: "ChinaShop:2" opens the panel and
            // "ChinaShopUI:2" the window, both on items. A name without a colon is left to the
            // general lookups at the end of the chain.
            if (name.compare(0, colon, "ChinaShopUI") == 0)
                UIManager::Instance().OpenUI(EnumUIType::ChinaShopUI);
            else
                UI::Instance().OpenPanel(UIPanelType::ChinaShop);
        } else if (name.rfind("SaleAd", 0) == 0 && name.find(':') != std::string::npos) {
            // "SaleAdUI:<product key>" or "SaleAd2UI:<product key>": that offer.
            const size_t colon = name.find(':');
            // Splits at the first colon, so any later colon stays part of the key.
            DataManager::Instance().sale_adKey = name.substr(colon + 1);
            UI::Instance().OpenPanel(name.compare(0, colon, "SaleAd2UI") == 0 ? UIPanelType::SaleAd2UI
                                                                              : UIPanelType::SaleAdUI);
        } else if (const auto scene = MapHooks::OpenScenes.find(name); scene != MapHooks::OpenScenes.end()) {
            // Another scene, with the rest of the list opened there.
            const auto at = std::find(names.begin(), names.end(), name);
            // From the list A, scene, B the scene receives only B. std::find returns the first
            // match, which is the current entry, because the loop ends at the first scene name it
            // meets.
            scene->second(std::vector<std::string>(at + 1, names.end()));
            co_return;
        } else if (auto panel = ParseUIPanelType(name)) {
            UI::Instance().OpenPanel(*panel);
        } else if (auto window = ParseEnumUIType(name)) {
            UIManager::Instance().OpenUI(*window);
        } else {
            // A name nobody knows is logged and skipped; the rest of the list still opens.
            eng::Log::Error("--open: no panel or window is called \"" + name + "\"");
        }
    }
}

}  // namespace hexpop
