/*
 * Declares the start and close flow of a two-view panel, with its content left to InitUI.
 */
#pragma once
#include "game/ui/BasePanel.h"
#include "game/ui/zhencePanelDetail.h"

namespace hexpop {

// The policy panel's shared part.
class zhencePanelBase : public BasePanel {
public:
    // Paths are relative to the panel's node; the labels add "/Text".
    static constexpr const char* kPrivacyView = "bg/xinxi1/Select1ScrollView1";
    static constexpr const char* kTermsView = "bg/xinxi1/Select1ScrollView2";

    zhencePanelDetail detail;

    void Start() override;
    virtual void InitUI() {}
    virtual void OnCloseButton();
};

}  // namespace hexpop
