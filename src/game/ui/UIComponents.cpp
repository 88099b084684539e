/*
 * Ties the names used in templates to the component classes of the game's windows and menus, so
 * that a template can ask for a component by its string. Register hands some features over to
 * their own registration functions and lists the other classes itself. Most need only a name; a
 * class with values to read from its template also passes a function that copies them from the
 * template's properties into the new component. It has to run before the first template that uses
 * one of these names is built.
 */
#include "game/ui/UIComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/data/LanguageLabel.h"
#include "game/features/DareUI.h"
#include "game/features/DareWinUI.h"
#include "game/features/HuaScene.h"
#include "game/features/OfferComponents.h"
#include "game/features/ShopComponents.h"
#include "game/features/SignComponents.h"
#include "game/features/WheelTaskComponents.h"
#include "game/features/ttdaypk.h"
#include "game/play/PlayWindow.h"
#include "game/ui/BaseUI.h"
#include "game/ui/BuyLivesChinaUIPanel.h"
#include "game/ui/ExitUIPanel.h"
#include "game/ui/LanguageUI.h"
#include "game/ui/Leftdown.h"
#include "game/ui/LoadingScene.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/MailUI.h"
#include "game/ui/NoticePanel.h"
#include "game/ui/QuitUIPanel.h"
#include "game/ui/RewardDisplay.h"
#include "game/ui/SetPanelUI.h"
#include "game/ui/SettingPanelUI.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/SimplePanel.h"
#include "game/ui/SplashManager.h"
#include "game/ui/StartToMap.h"
#include "game/ui/VolumeSlider.h"
#include "game/ui/aboutChinaUI.h"
#include "game/ui/playingScript.h"
#include "game/ui/set1Panel.h"
#include "game/ui/wanfaPanel.h"
#include "game/ui/yuyanPanel.h"
#include "game/ui/zhencePanel.h"

namespace hexpop {

void UIComponents::Register() {
    // Set before the work starts, so a second call returns at once and no name is registered
    // twice.
    static bool done = false;
    if (done) return;
    done = true;
    using eng::ComponentRegistry;
    LanguageLabel::Register();
    ShopComponents::Register();
    OfferComponents::Register();
    // The map's template holds the garden's button; the garden's windows open over any scene.
    HuaScene::RegisterComponents();
    SignComponents::Register();
    WheelTaskComponents::Register();
    // The challenge: the map's button and its two windows.
    ComponentRegistry::Register<ttdaypk>("ttdaypk");
    ComponentRegistry::Register<DareUI>("DareUI");
    ComponentRegistry::Register<DareWinUI>("DareWinUI");
    // Copies each pair under "labels" into the panel's map: {"bg/title": "TextKey"} becomes
    // labels["bg/title"] = "TextKey". A repeated path would overwrite the earlier value.
    ComponentRegistry::Register<SimplePanel>("SimplePanel", [](SimplePanel& c, eng::TemplateProps& p) {
        p.Object("labels", [&](eng::TemplateProps& o) {
            for (const auto& [path, key] : o.json().items()) c.labels[path] = o.String(path);
        });
    });
    // The string is what a template refers to, the type is what gets created. Renaming a class
    // here must leave its string alone, or the templates that use it no longer match.
    ComponentRegistry::Register<set1Panel>("set1Panel");
    ComponentRegistry::Register<yuyanPanel>("yuyanPanel");
    ComponentRegistry::Register<zhencePanel>("zhencePanel");
    ComponentRegistry::Register<wanfaPanel>("wanfaPanel");
    ComponentRegistry::Register<playingScript>("playingScript");
    ComponentRegistry::Register<NoticePanel>("NoticePanel");
    ComponentRegistry::Register<BuyLivesChinaUIPanel>("BuyLivesChinaUIPanel");
    ComponentRegistry::Register<QuitUIPanel>("QuitUIPanel");
    ComponentRegistry::Register<ExitUIPanel>("ExitUIPanel");
    ComponentRegistry::Register<BaseUI>("BaseUI");
    ComponentRegistry::Register<LanguageUI>("LanguageUI");
    ComponentRegistry::Register<aboutChinaUI>("aboutChinaUI");
    ComponentRegistry::Register<Leftdown>(
        "Leftdown", [](Leftdown& c, eng::TemplateProps& p) { c.ftime = p.Float("ftime", c.ftime); });
    ComponentRegistry::Register<SettingPanelUI>("SettingPanelUI");
    ComponentRegistry::Register<SetPanelUI>("SetPanelUI");
    ComponentRegistry::Register<MailUI>("MailUI");
    ComponentRegistry::Register<LoadingScene>("LoadingScene");
    ComponentRegistry::Register<LoadingSceneUI>("LoadingSceneUI");
    ComponentRegistry::Register<SplashManager>("SplashManager");
    ComponentRegistry::Register<StartToMap>("StartToMap");
    ComponentRegistry::Register<VolumeSlider>("VolumeSlider");
    ComponentRegistry::Register<SettingsWindow>("SettingsWindow");
    ComponentRegistry::Register<PlayWindow>("PlayWindow");
    ComponentRegistry::Register<RewardDisplay>("RewardDisplay");
}

}  // namespace hexpop
