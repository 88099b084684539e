#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace eng {
class Node;
}

namespace hexpop {

// The settings drawer of the domestic edition's map: a bar at the bottom with three tabs (the
// map list, mail, settings) and a handle that folds the bar away. Pressing a tab and releasing
// on a tab opens the drawer with that tab's page; a press anywhere else closes it. The fold
// state of the bar persists in "DB_HideSettingBtnUI".
class SettingPanelUI : public eng::Behaviour {
public:
    static inline SettingPanelUI* action = nullptr;
    // The drawer is open / a tab of it is pressed (read by the map's drag rule and the window
    // manager's stacking guard).
    static inline bool bSettingPanelUIOpen = false;
    static inline bool bSettingPanelUIReadyOpen = false;

    enum Tab { MapTab = 0, MailTab = 1, SettingTab = 2 };
    static constexpr const char* kTabNames[3] = {"MapBtn", "MailBtn", "SettingBtn"};
    static constexpr const char* kPageNames[3] = {"MapPage", "MailUI", "SetPanelUI"};
    // The bar's animator states.
    static constexpr int kShown = 6, kFolded = 5;
    static constexpr float kFoldSeconds = 0.25f;
    static constexpr float kDrawerSeconds = 0.25f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenDrawer();
    // Shows the bar and opens the drawer on a tab's page, as a press and release on the tab do.
    void OpenTab(int tab);
    void CloseDrawer();
    // The map list picked a map: close the drawer.
    void ChangeMapCloseSetting() { CloseDrawer(); }
    void ShowQQQun();
    void HideQQQun();
    // Refreshes the mail counter from the mail page.
    void ShowMailCount();

    bool BarShown() const { return stateInt == kShown; }
    int SelectedTab() const { return selected_; }

private:
    enum class Hit { None, Tab, Background, Handle, Drawer };
    Hit HitAt(eng::Vec2 screen, int& tab) const;
    void SetBarState(int state, bool animate);
    void Highlight(int tab);
    eng::Task CloseAfterDelay();

    int stateInt = kShown;
    int selected_ = -1;
    int pressTab_ = -1;
    bool pressOnTab_ = false, windowAtPress_ = false;
    eng::Vec2 pressAt_{};
    eng::Ref<eng::Node> bar_, background_, handle_, mask_, drawer_, qqGroup_, mailCount_;
    std::array<eng::Ref<eng::Node>, 3> tabs_, pages_;
    float barShownY_ = 0, drawerOpenY_ = 0;
};

}  // namespace hexpop
