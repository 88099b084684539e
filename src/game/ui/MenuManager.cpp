/*
 * Builds a path of level buttons from the level documents it finds, scrolls it under the pointer
 * and opens levels from it. Start loads the progress, binds the scene's parts and builds the list
 * before it scrolls or starts a coroutine, since those steps use the reach_, buttons_ and scroll
 * limits that BuildList sets. Update turns pointer movement into scrolling and shares dragging_
 * with OnLevelButton, which ignores clicks while it is set. A chosen level is passed on through
 * iNowSelectLevelIndex, written before its window or panel opens.
 */
#include "game/ui/MenuManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Button.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Ease.h"
#include "engine/core/Image.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/HuaGame.h"
#include "game/play/LevelEntry.h"
#include "game/play/PlayWindow.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "game/ui/Leftdown.h"
#include "game/ui/LivesLabel.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/MapBackKey.h"
#include "game/ui/MapHooks.h"
#include "game/ui/PanelBind.h"
#include "game/ui/RewardDisplay.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/ScreenToast.h"
#include "game/ui/SettingPanelUI.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIStacking.h"

namespace hexpop {
namespace {

constexpr float kScrollMargin = 260;  // content kept on screen above the top and below the bottom
constexpr float kFling = 0.92f;       // velocity kept from one frame to the next after a drag
constexpr float kMarkerLift = 86;     // marker above its button

// Height of the top button inside the content. Ten levels give -380 + 9 * 170 = 1150.
float ListTop(int count) {
    return MenuManager::kFirstRowY + (count - 1) * MenuManager::kRowPitch;
}

}  // namespace

void MenuManager::Awake() {
    instance = this;
}

void MenuManager::OnDestroy() {
    // A menu that has been replaced leaves instance and the hooks alone, because they may already
    // serve its successor.
    if (instance != this) return;
    instance = nullptr;
    RewardDisplay::Uninstall();
    MapHooks::OpenLevelWindow = nullptr;
}

// Counting stops at the first number without a document, so levels behind a gap stay out of the
// list. The name gains a suffix from 102 on: level 101 is looked up as Level_101, level 102 as
// Level_102_1.
int MenuManager::CountLevels() {
    int n = 0;
    while (n < kMaxLevels) {
        const int level = n + 1;
        const std::string doc = "Data/level/Level_" + std::to_string(level) + (level >= 102 ? "_1" : "");
        if (!eng::Resources::Resolve(doc, {".txt", ".json"})) break;
        ++n;
    }
    return n;
}

int MenuManager::NextLevelToPlay(int count) {
    const int passed = DataManager::Instance().GetUserDataI("DB_iNowPassLevelID");
    const int reach = TestScript::Instance().GetInt("ReachLevel", 1);
    // The inner max keeps the upper bound at 1 or more when there are no levels, as std::clamp
    // needs ordered bounds. With 10 levels, 7 passed and ReachLevel 1 the result is 8; with all 10
    // passed it stays 10.
    return std::clamp(std::max(passed + 1, reach), 1, std::max(1, count));
}

void MenuManager::Start() {
    const PanelBind b(node(), "MenuScene");
    content_ = b.Node("List/Content");
    cover_ = b.Image("cover");
    UserManager::Instance().LoadNowPassLevelNumber();
    RewardDisplay::Install();
    // The hook reads instance when it is called instead of capturing this, so it acts on the
    // current menu and does nothing without one.
    MapHooks::OpenLevelWindow = [] {
        if (MenuManager* m = instance) m->OpenLevelWindow(LevelManager::Instance().iNowSelectLevelIndex);
    };
    // The lives counter: the domestic edition opens its lives panel, the others the buy-lives window.
    b.Button("TopBar/Lives", [] {
        if (!TopBarTaps()) return;
        if (InitGame::bChinaVersion)
            UI::Instance().OpenPanel(UIPanelType::BuyLivesChinaUI);
        else
            UIManager::Instance().OpenUI(EnumUIType::BuyLivesUI);
    });
    // The balances open the shop: the gold counter on its items, the diamond counter on its
    // diamonds. Until the shop is built both show disabled.
    eng::Button* gold = b.Button(kGoldCounter, [] { OpenShop(false); });
    eng::Button* diamonds = b.Button(kDiamondCounter, [] { OpenShop(true); });
    if (!Leftdown::Built(UIPanelType::ChinaShop)) {
        for (eng::Button* button : {gold, diamonds}) {
            // A counter missing from the template comes back as null; skipping it still lets the
            // other one be disabled.
            if (!button) continue;
            button->SetInteractable(false);
            Leftdown::ShowUnbuilt(button->node()->FindChild("plus"));
        }
    }
    RefreshBalances();
    RefreshLives();
    // The map passes its camera to the loading overlay, as the level's HUD does.
    if (LoadingSceneUI* overlay = LoadingSceneUI::action) overlay->ChangeCanvasCamera(eng::Camera::main());
    BuildList();
    ScrollTo(reach_);
    StartCoroutine(FadeCover());
    StartCoroutine(PlaceMarker());
    if (!OpenOnStart.empty()) StartCoroutine(OpenRequested());
    // Asking for the level also clears the request, so it is read once here and handed to the
    // coroutine as an argument.
    if (const int level = LevelToReopen()) StartCoroutine(ReopenLevel(level));
}

int MenuManager::LevelToReopen() {
    LevelManager& lm = LevelManager::Instance();
    DataManager& dm = DataManager::Instance();
    int level = 0;
    // A win comes before a pending restart: winning level 7 asks for level 8, a restart of 7 asks
    // for 7 again. The win counts only if the player neither exited nor is marked as first in the
    // map or going to the next one.
    if (lm.bLastWin && !lm.bExit && !lm.bFirstInMap && !lm.bGoNextMap) {
        lm.bLastWin = false;
        level = lm.iNowSelectLevelIndex + 1;
    } else if (lm.bRstart || dm.bopenMaxGuide) {
        level = lm.iNowSelectLevelIndex;
    }
    // Both restart flags go whichever case was chosen, so a restart left over from before a win
    // cannot reopen a level on the next visit.
    if (level) {
        lm.bRstart = false;
        dm.bopenMaxGuide = false;
    }
    return level;
}

eng::Task MenuManager::ReopenLevel(int level) {
    co_await eng::Wait(kReopenDelay);
    // LevelToReopen does not know how long the list is. After a win on the last of 10 levels it
    // asks for 11, which is dropped here, as is a level that is still locked.
    if (level < 1 || level > std::min(reach_, LevelCount())) co_return;
    OpenLevelWindow(level);
}

bool MenuManager::OpenLevelWindow(int level) {
    if (UI::Instance().GetPanelCount() > 0 || Util::GetNowOpenUI()) return false;
    // This must be set before anything opens, because showWindows copies it into the play window.
    LevelManager::Instance().iNowSelectLevelIndex = level;
    // If the window cannot be created, showWindows returns null and the pre-level panel is tried
    // instead. The panel's own state then decides the result.
    if (!InitGame::bChinaVersion && showWindows("PlayWindow")) return true;
    UI::Instance().OpenPanel(UIPanelType::Play);
    return UI::Instance().IsPanelOpen(UIPanelType::Play);
}

void MenuManager::BuildList() {
    if (!content_) return;
    const int count = CountLevels();
    if (count == 0) eng::Log::Error("MenuScene: no level documents under Data/level");
    reach_ = NextLevelToPlay(count);
    UserManager& user = UserManager::Instance();
    buttons_.clear();
    // The path's dots go under the buttons.
    eng::Node* dots = eng::Node::Create("Dots", content_.get());
    // The column repeats every four rows while the height grows steadily: index 5 (level 6) lies
    // at x = 160, y = -380 + 5 * 170 = 470.
    auto place = [](int i) { return eng::Vec3{kColumnX[i % 4], kFirstRowY + i * kRowPitch, 0}; };
    for (int i = 1; i < count; ++i) {
        for (int k = 1; k <= kDotsBetween; ++k) {
            // With two dots and an end share of 0.4 the dots land at 0.4 and 0.6 of the way, 68
            // and 102 above the lower button. The max in the divisor avoids a division by zero if
            // kDotsBetween is set to 1.
            if (eng::Node* dot = eng::Instantiate(kDotTemplate, dots))
                dot->SetLocalPosition(
                    eng::Vec3::Lerp(place(i - 1), place(i),
                                    kDotsEndShare + (1 - 2 * kDotsEndShare) * (k - 1) /
                                                        float(std::max(1, kDotsBetween - 1))));
        }
    }
    for (int i = 0; i < count; ++i) {
        const int level = i + 1;
        const eng::Vec3 at = place(i);
        eng::Node* btn = eng::Instantiate(kButtonTemplate, content_.get());
        // Without the template the list ends here. LevelCount reports the buttons actually built,
        // which may be fewer than count.
        if (!btn) break;
        btn->SetName("Level" + std::to_string(level));
        btn->SetLocalPosition(at);
        eng::Text* label = btn->Find("Text") ? btn->Find("Text")->GetComponent<eng::Text>() : nullptr;
        if (label) label->SetText(std::to_string(level));
        eng::Button* button = btn->GetComponent<eng::Button>();
        // -1 hides the star row, so an unpassed level shows no stars at all rather than three
        // empty ones.
        ShowStars(btn, level <= user.iNowPassLevelID ? user.GetLevelStar(level) : -1);
        // A locked level gets no click listener in addition to being disabled, and its number is
        // hidden behind the locked picture.
        if (level > reach_) {
            if (button) button->SetInteractable(false);
            if (auto* img = btn->GetComponent<eng::Image>()) img->SetSprite(std::string(kLockedSprite));
            if (label) label->node()->SetActive(false);
        } else if (button) {
            eng::Ref<eng::Text> read(label);
            // The label must stay a plain number, since std::stoi throws on other text. The
            // captured level is used only when there is no label.
            button->onClick.AddListener([this, read, level] {
                // The level is the label of the button pressed.
                OnLevelButton(read ? std::stoi(read->text()) : level);
            });
        }
        buttons_.emplace_back(btn);
    }
    // The view shows the rows around y = 0; the content moves down to bring higher rows in.
    maxScroll_ = 0;
    // The lowest offset leaves the top button at y = 260. Ten levels give -(1150 - 260) = -890;
    // four levels, with their top at 130, give 0, so a short list does not scroll.
    minScroll_ = std::min(0.0f, -(ListTop(count) - kScrollMargin));
}

void MenuManager::ShowStars(eng::Node* button, int stars) {
    eng::Node* row = button->Find("Stars");
    if (!row) return;
    row->SetActive(stars >= 0);
    // Stars fill from the left: a value of 2 fills star1 and star2 and leaves star3 empty.
    for (int k = 1; k <= 3; ++k)
        if (eng::Node* star = row->Find("star" + std::to_string(k)))
            if (auto* img = star->GetComponent<eng::Image>())
                img->SetSprite(std::string(k <= stars ? kStarSprite : kStarEmptySprite));
}

eng::Node* MenuManager::LevelButton(int level) const {
    // Levels count from 1 and the vector from 0; a number outside the list gives null, which
    // callers must check.
    if (level < 1 || level > static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[level - 1].get();
}

float MenuManager::Scroll() const {
    return content_ ? content_->localPosition().y : 0;
}

void MenuManager::SetScroll(float y) {
    if (!content_) return;
    const eng::Vec3 p = content_->localPosition();
    // Every scroll change passes through this clamp, so drags, flings and ScrollTo may ask for
    // offsets beyond the ends.
    content_->SetLocalPosition({p.x, std::clamp(y, minScroll_, maxScroll_), p.z});
}

void MenuManager::ScrollTo(int level) {
    const int i = std::clamp(level, 1, std::max(1, LevelCount())) - 1;
    // Puts the level's button at y = -120 in the view where the limits allow. Level 5 sits at 300,
    // so the offset is -420; level 1 would need 260 and is held at 0.
    SetScroll(-(kFirstRowY + i * kRowPitch) - 120);
}

eng::Task MenuManager::OpenRequested() {
    co_await eng::NextFrame();  // every screen of the scene has started
    for (const std::string& name : OpenOnStart) {
        if (name == "Leftdown") {
            if (Leftdown::action) Leftdown::action->Clickopen();
        } else if (name.rfind("SettingPanelUI", 0) == 0) {
            // "SettingPanelUI" or "SettingPanelUI:<tab>" (0 maps, 1 mail, 2 settings).
            const int tab = name.size() > 15 ? std::atoi(name.c_str() + 15) : SettingPanelUI::SettingTab;
            if (SettingPanelUI::action) SettingPanelUI::action->OpenTab(tab);
        } else if (name.rfind("ChinaShop", 0) == 0 && name.find(':') != std::string::npos) {
            // "ChinaShop:<tab>" or "ChinaShopUI:<tab>" (1 gift packs, 2 items, 3 diamonds).
            const size_t colon = name.find(':');
            const int tab = std::atoi(name.c_str() + colon + 1);
            DataManager& dm = DataManager::Instance();
            // Both flags are written before the shop opens, so one left from an earlier visit does
            // not remain; tab 1 clears both.
            dm.ChinaShopOpendaoju = tab == 2;
            dm.ChinaShopOpenZuanshi = tab == 3;
            if (name.compare(0, colon, "ChinaShopUI") == 0)
                UIManager::Instance().OpenUI(EnumUIType::ChinaShopUI);
            else
                UI::Instance().OpenPanel(UIPanelType::ChinaShop);
        } else if (name.rfind("SaleAd", 0) == 0 && name.find(':') != std::string::npos) {
            // "SaleAdUI:<product key>" or "SaleAd2UI:<product key>": that offer.
            const size_t colon = name.find(':');
            DataManager::Instance().sale_adKey = name.substr(colon + 1);
            UI::Instance().OpenPanel(name.compare(0, colon, "SaleAd2UI") == 0 ? UIPanelType::SaleAd2UI
                                                                              : UIPanelType::SaleAdUI);
        } else if (name == "HuaScene") {
            // The garden, with the rest of the list opened there.
            HuaGame::OpenOnStart.assign(OpenOnStart.begin() + (&name - OpenOnStart.data()) + 1,
                                        OpenOnStart.end());
            OpenOnStart.clear();
            HuaGame::Enter();
            co_return;
        } else if (auto panel = ParseUIPanelType(name)) {
            UI::Instance().OpenPanel(*panel);
        } else if (auto window = ParseEnumUIType(name)) {
            UIManager::Instance().OpenUI(*window);
        } else {
            eng::Log::Error("--open: no panel or window is called \"" + name + "\"");
        }
    }
    OpenOnStart.clear();
}

eng::Task MenuManager::FadeCover() {
    if (!cover_) co_return;
    cover_->node()->SetActive(true);
    // The cover lets presses through to the buttons below while it is still visible.
    cover_->SetRaycastTarget(false);
    co_await eng::Wait(coverDelay);
    // The callback holds its own reference and checks it, so it does not depend on this menu when
    // the fade ends.
    eng::Ref<eng::Image> cover = cover_;
    eng::DOFade(cover_.get(), 0, static_cast<float>(kCoverFadeSeconds))->OnComplete([cover] {
        if (cover) cover->node()->SetActive(false);
    });
}

eng::Task MenuManager::PlaceMarker() {
    co_await eng::Wait(kMarkerDelay);
    // reach_ is at least 1 even when no button was built, so the lookup can still give null.
    eng::Node* btn = LevelButton(std::min(reach_, LevelCount()));
    if (!btn || !content_) co_return;
    // As a child of the content the marker scrolls along with its button.
    eng::Node* flag = eng::Instantiate(kFlagTemplate, content_.get());
    if (!flag) co_return;
    marker_ = flag;
    const eng::Vec3 p = btn->localPosition();
    flag->SetLocalPosition({p.x, p.y + kMarkerLift, p.z});
    flag->SetLocalScale(0.0f);
    eng::DOScale(flag, 1.0f, static_cast<float>(kMarkerScaleSeconds))->SetEase(eng::Ease::OutBack);
}

void MenuManager::OnLevelButton(int level) {
    // dragging_ stays set through the fling after a drag, so a click during that time opens
    // nothing.
    if (dragging_ || level < 1 || level > reach_) return;
    if (UI::Instance().GetPanelCount() > 0 || Util::GetNowOpenUI() || DataManager::Instance().bUiIsOpen ||
        SettingPanelUI::bSettingPanelUIOpen)
        return;
    LevelManager::Instance().iNowSelectLevelIndex = level;
    // Outside the domestic edition the list's pre-level window stands for the pre-level panel.
    if (!InitGame::bChinaVersion && showWindows("PlayWindow")) return;
    // The pre-level panel starts the level; without it the level starts at once.
    UI::Instance().OpenPanel(UIPanelType::Play);
    // The level starts directly only when the panel did not open; otherwise it would start behind
    // the panel.
    if (!UI::Instance().IsPanelOpen(UIPanelType::Play)) LevelEntry::Start(level);
}

eng::Node* MenuManager::showWindows(const std::string& name) {
    const char* path = name == "SettingsWindow" ? SettingsWindow::kTemplate
                       : name == "PlayWindow"   ? PlayWindow::kTemplate
                                                : nullptr;
    if (!path) return nullptr;
    // Without a windowsKeeper node the window hangs directly under the menu.
    eng::Node* keeper = node()->FindChild("windowsKeeper");
    eng::Node* w = eng::Instantiate(path, keeper ? keeper : node());
    if (!w) {
        eng::Log::Error("MenuScene: the window " + name + " (" + path + ") cannot be opened");
        ScreenToast::Unavailable();
        return nullptr;
    }
    // Only the play window carries a level, so the selection must be made before this call.
    if (auto* play = w->GetComponent<PlayWindow>())
        play->level = LevelManager::Instance().iNowSelectLevelIndex;
    UIStacking::Raise(w);
    return w;
}

float MenuManager::FadeCoverIn(float seconds) {
    eng::Image* cover = cover_.get();
    // With no cover there is nothing to wait for, so the returned time is 0.
    if (!cover) return 0;
    // A fade-out from FadeCover may still be running; it would pull against this fade and hide the
    // cover when it completes.
    eng::KillTweens(cover);
    cover->node()->SetActive(true);
    cover->SetAlpha(0);
    eng::DOFade(cover, 1, seconds);
    return seconds;
}

void MenuManager::HideCover() {
    if (eng::Image* cover = cover_.get()) {
        eng::KillTweens(cover);
        cover->node()->SetActive(false);
    }
}

bool MenuManager::TopBarTaps() {
    return UI::Instance().GetPanelCount() == 0 && !Util::GetNowOpenUI() && !DataManager::Instance().bUiIsOpen;
}

void MenuManager::OpenShop(bool diamonds) {
    if (!TopBarTaps() || !Leftdown::Built(UIPanelType::ChinaShop)) return;
    // Exactly one of the two flags is set, and before the panel opens, so the shop never sees both
    // requests.
    DataManager& dm = DataManager::Instance();
    dm.ChinaShopOpenZuanshi = diamonds;
    dm.ChinaShopOpendaoju = !diamonds;
    UI::Instance().OpenPanel(UIPanelType::ChinaShop);
}

void MenuManager::RefreshBalances() {
    const PanelBind b(node(), "MenuScene");
    DataManager& dm = DataManager::Instance();
    if (eng::Text* t = b.Text(std::string(kGoldCounter) + "/Text"))
        t->SetText(std::to_string(dm.GetUserDataI("DB_GB")));
    if (eng::Text* t = b.Text(std::string(kDiamondCounter) + "/Text"))
        t->SetText(std::to_string(dm.GetUserDataI("DB_GOLD")));
}

void MenuManager::RefreshLives() {
    const PanelBind b(node(), "MenuScene");
    LivesLabel::Show(b.Text("TopBar/Lives/Text"), b.Text("TopBar/Lives/Time"));
}

void MenuManager::Update() {
    // A frame in which the back key was pressed does nothing else, so the same frame cannot also
    // drag the list.
    if (MapBackKey::Handle()) return;
    // The lives and their countdown, once a second (MapUI.CalcTime), and the balances with them
    // (a change that no screen announced shows within a second).
    const double now = node()->world()->time().unscaledTime();
    if (now >= nextLivesTick_) {
        // The next refresh counts from now, so a long pause leads to one refresh and not a burst.
        // The initial 0 makes the first frame refresh at once.
        nextLivesTick_ = now + 1.0;
        RefreshLives();
        RefreshBalances();
    }
    const eng::Vec2 at = eng::Canvas::ScreenToCanvas(eng::Input::mousePosition());
    const bool blocked =
        UI::Instance().GetPanelCount() > 0 || SettingPanelUI::bSettingPanelUIOpen || UIStacking::Top();
    // Open screens block only a new press; a drag already under way continues until release.
    // Pressing also stops a running fling by clearing the velocity.
    if (eng::Input::GetMouseButtonDown() && !blocked) {
        pressed_ = true;
        dragging_ = false;
        pressAt_ = lastAt_ = at;
        velocity_ = 0;
    }
    if (pressed_ && eng::Input::GetMouseButton()) {
        if (!dragging_ && std::fabs(at.y - pressAt_.y) > kDragThreshold) dragging_ = true;
        if (dragging_) {
            // The step is measured from the last frame and not from the press, so the list does
            // not jump by the threshold when a drag begins. Holding still before release brings
            // the velocity to 0 and prevents a fling.
            velocity_ = at.y - lastAt_.y;
            SetScroll(Scroll() + velocity_);
        }
        lastAt_ = at;
    }
    if (eng::Input::GetMouseButtonUp()) pressed_ = false;
    if (!pressed_) {
        // The fling fades per frame, not per second: a velocity of 20 falls below 0.5 after 45
        // frames. Only then is dragging_ cleared and clicks count again.
        if (std::fabs(velocity_) > 0.5f) {
            SetScroll(Scroll() + velocity_);
            velocity_ *= kFling;
        } else {
            velocity_ = 0;
            dragging_ = false;
        }
    }
}

}  // namespace hexpop
