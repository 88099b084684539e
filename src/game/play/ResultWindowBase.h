#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/ui/BackKey.h"

namespace eng {
class Node;
}

namespace hexpop {

class PanelBind;

// The shared part of the result windows opened by name (win and lose windows): the choice of
// the footer buttons and the way out. Restart needs a life: without one the lives panel opens
// and the window steps aside (hidden) until it is closed, so the player can still go home.
// Otherwise the window plays its leaving motion (Leave) and then restarts the level or goes to
// the map, through LevelEntry. The back key, once the footer is up, goes home.
class ResultWindowBase : public eng::Behaviour, public BackKeyHandler {
public:
    // The choice made.
    bool Restart = false;
    bool Home = false;

    bool leaving() const { return Restart || Home; }
    // The footer has appeared (the buttons take taps).
    bool ready() const { return ready_; }
    void OnBackKey() override {
        if (ready_) OnButton("HomeBtn");
    }

protected:
    // Binds the window's parts: "popup", its "footer" and each footer button `names` to
    // OnButton with its name.
    void BindFooter(const PanelBind& b, std::initializer_list<const char*> names);
    virtual void OnButton(const std::string& name) = 0;
    // "RestartBtn" or "HomeBtn" was chosen.
    void Choose(bool restart);
    // The window's leaving motion, ending when it has been played.
    virtual eng::Task Leave() = 0;
    // Called once the player goes home, before the scene changes.
    virtual void OnHome() {}
    // Fades the HUD's cover in over `seconds`.
    static void FadeCover(float seconds);

    eng::Ref<eng::Node> popup_, footer_;
    bool ready_ = false;

private:
    eng::Task LeaveThenGo();
    eng::Task StepAside();
    bool aside_ = false;
};

}  // namespace hexpop
