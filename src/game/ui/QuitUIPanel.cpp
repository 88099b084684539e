/*
 * Serves as level exit, level restart or application exit, chosen by GetGameScene and
 * LevelManager's bRstart. In a level, the quit button records flags, sets bexitExit and closes the
 * panel; the scene change itself waits for OnExit.
 */
#include "game/ui/QuitUIPanel.h"

#include "engine/core/Image.h"
#include "engine/core/World.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/SoundButtonPictures.h"
#include "game/ui/UI.h"
#include "game/ui/UIAnalytics.h"

namespace hexpop {

void QuitUIPanel::Awake() {
    panel = this;
}

void QuitUIPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void QuitUIPanel::InitUI() {
    bexitExit = false;
    const PanelBind b(node(), "QuitUIPanel");
    const bool restart = LevelManager::Instance().bRstart;
    b.Label("bg/btnContinue/Text", "QuitUIContinuebtn");
    b.Label("bg/title", restart ? "QuitUIRestart1" : "QuitUITitle");
    b.Label("bg/btnQuit/Text", restart ? "QuitUIRestart2" : "QuitUIQuitbtn");
    b.Label("bg/remark", SceneManagers::Instance().GetGameScene() ? "QuitUIRemark" : "QuitGame1");
    SoundButtonPictures::Apply(detail.music.get(), detail.sound.get());
}

void QuitUIPanel::OnButton2() {
    // Cleared before the guard, so even an ignored repeat press drops the restart request. The
    // close button comes through here too.
    LevelManager::Instance().bRstart = false;
    if (!bcontinue) return;
    bcontinue = false;
    UI::Instance().ClosePanel(true, false);
}

void QuitUIPanel::OnButton1() {
    // Outside the game scene no level flag is touched.
    if (!SceneManagers::Instance().GetGameScene()) {
        eng::World::Current().Quit();
        return;
    }
    LevelManager& lm = LevelManager::Instance();
    if (lm.bRstart) {
        UIAnalytics::LevelEvent("rstart", lm.iNowSelectLevelIndex);
        lm.bRstart2 = lm.bRstart3 = lm.bRstart4 = lm.bRstart5 = lm.bRstart6 = lm.bRstart7 = true;
    } else {
        // Leaving differs from restarting in flags 2, 4 and 5, which are cleared here, and in
        // bExit, which a restart leaves as it was.
        lm.bRstart7 = true;
        lm.bRstart6 = true;
        lm.bRstart5 = false;
        lm.bRstart2 = false;
        lm.bRstart3 = true;
        lm.bRstart4 = false;
        lm.bExit = true;
    }
    // Set before ClosePanel because OnExit reads it; closing by the continue button leaves it
    // false and the scene stays.
    bexitExit = true;
    UI::Instance().ClosePanel(true, false);
}

void QuitUIPanel::OnExit() {
    if (bexitExit) SceneManagers::Instance().ChangeScene(EnumSceneType::MapScene);
}

}  // namespace hexpop
