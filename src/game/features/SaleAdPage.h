#pragma once
#include <string>

namespace eng {
class Node;
}

namespace hexpop {

// What the two offer panels share: the page of one offer (its poster "Img/sale_ad/" + key at
// 684 x 836, its title "SaleAdTitle_" + key and the price on its buy button), the store purchase
// of its product, and where the game goes when the panel closes.
class SaleAdPage {
public:
    static constexpr const char* kPictureBase = "Img/sale_ad/";
    static constexpr float kPictureWidth = 684, kPictureHeight = 836;

    // Fills the page under `root` ("bg", "bg/title", "bg/btnBuy/Text"); false (logged) when the
    // key names no offer the game can show.
    static bool Show(eng::Node* root, const std::string& key, const std::string& owner);
    // Starts the store purchase of the offer's product.
    static void Buy(const std::string& key);
    // After an offer closes: one opened before a level (PlayGameOpenSale) starts the selected
    // level (LevelEntry::Start: without a life the lives panel opens instead); when a result
    // screen chose it (SaleChangeMapWin or SaleChangeMapLose) both marks are cleared, every
    // window closes and the game goes back to the map (to the garden after a boss level played
    // from the game scene, SceneManagers::ChangeScene).
    static void AfterClose();
};

}  // namespace hexpop
