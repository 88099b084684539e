#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/ui/UIPanelType.h"

namespace hexpop {

// One button of the map's right-hand menu, by kind: the shop ("shangdian"), the 7-day sign-in
// ("qiandao"), the 31-day sign-in ("qiandao31"), the luxury offer ("haohualibao"), the video
// rewards ("shipingjiangli") and the 24-hour gift ("Time24libao"). A button whose screen is not
// built yet shows disabled.
class ClickBtnFun : public eng::Behaviour {
public:
    std::string kind;

    void Start() override;
    void ClickBtn();
    // The panel a kind opens (for the luxury offer, the one of the current offer); none for an
    // unknown kind.
    static std::optional<UIPanelType> PanelOf(const std::string& kind);
};

}  // namespace hexpop
