#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// The settings page of the settings drawer: the settings panel's buttons, with how to play,
// privacy and terms shown in place, and the language, redemption-code and about screens.
class SetPanelUI : public eng::Behaviour {
public:
    static inline SetPanelUI* action = nullptr;
    static constexpr const char* kSubPages[4] = {"main", "wanfa", "privacy", "terms"};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back to the first view.
    void hideall();
    // Shows one sub-page in place and hides the others.
    void hideother(int page);
    int shownPage() const { return shown_; }

    void OnPush();
    void OnSave();
    void OnLoad();
    void OnLanguage();
    void OnCdkey();
    void OnAbout();

private:
    void ShowPush();
    eng::Ref<eng::Node> pages_[4];
    eng::Ref<eng::Node> pushCheck_;
    eng::Ref<eng::Text> uid_;
    eng::Ref<eng::Image> music_, sound_;
    int shown_ = 0;
};

}  // namespace hexpop
