#pragma once
#include "engine/core/Component.h"
#include "game/ui/SlideMenu.h"

namespace hexpop {

// The map's lower-right corner menu: a toggle that slides the feature buttons (the shop, the
// sign-ins, the offers, the video rewards, the 24-hour gift: ClickBtnFun; the novice, one-yuan,
// first-purchase and VIP offers and the bag: MapOfferButton) out of the corner and
// back; a release anywhere but on the toggle folds it, as do the screens that close the side
// menus (MapHooks::CloseRightMenu).
class rightdown : public eng::Behaviour {
public:
    static inline rightdown* action = nullptr;
    static constexpr const char* kToggleName = "rightdownBtn";
    static constexpr const char* kButtons[] = {"shangdian",      "qiandao",      "qiandao31", "haohualibao",
                                               "shipingjiangli", "Time24libao",  "xinshou",   "yiyuanlibao",
                                               "shouchong",      "Vip7BtnClick", "BeibaoBtn"};

    float ftime = 0.25f;  // seconds of a fold or unfold

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Clickopen();
    void Fold();
    bool IsOpen() const { return menu_.open(); }

private:
    SlideMenu menu_;
};

}  // namespace hexpop
