/*
 * Maps a window type to its template path: a switch lists the types whose path does not follow the
 * common pattern, and the default case builds the path for the others from the type's name. A type
 * outside the range gives an empty string, so a caller has to be ready for one.
 */
#include "game/ui/UIPathDefines.h"

namespace hexpop {

std::string UIPathDefines::GetPrefabPathByType(EnumUIType type) {
    const int v = static_cast<int>(type);
    // Runs before the switch, because the default case would otherwise build a path for a number
    // that is no window type.
    if (v < 0 || v >= kEnumUITypeCount) return {};
    // These paths are written out in full, so changing UI_PREFAB moves only the windows of the
    // default case. ShopUI, for example, stays at "Prefabs/UI/Shop/ShopUI".
    switch (type) {
        case EnumUIType::TestOne:
            return "Prefabs/UI/TestUIOne";
        case EnumUIType::TestTwo:
            return "Prefabs/UI/TestUITwo";
        case EnumUIType::LoadingbyIn:
            return "Prefabs/UI/LoadingUIByIn";
        case EnumUIType::LoadingbyOut:
            return "Prefabs/UI/LoadingUIByOut";
        case EnumUIType::HuaZhanbu:
            return "Prefabs/UI/HuaZhanbuUI";
        case EnumUIType::GGqiandaoUI:
            return "Prefabs/UI/GGqiandao";
        case EnumUIType::BuyGoldUIByDiamonds:
            return "Prefabs/UI/BuyGoldSonByDiamonds/BuyGoldUIByDiamonds";
        case EnumUIType::SigninUI:
            return "Prefabs/UI/Signin/SigninUI";
        case EnumUIType::ShopUI:
            return "Prefabs/UI/Shop/ShopUI";
        case EnumUIType::NovicepacksUI:
            return "Prefabs/UI/Novicepacks/NovicepacksUI";
        case EnumUIType::FirstPacksUI:
            return "Prefabs/UI/FirstPacks/FirstPacks";
        case EnumUIType::BuyDiamondUI:
            return "Prefabs/UI/BuyDiamondUI/BuyDiamondUI";
        case EnumUIType::EnSuperSale:
            return "Prefabs/UI/SuperSale/SuperSale";
        case EnumUIType::EnBuyLives:
            return "Prefabs/UI/BuyLives/BuyLives";
        case EnumUIType::EnFirstInvite:
            return "Prefabs/UI/FirstInvite/FirstInvite";
        case EnumUIType::EnSendLives:
            return "Prefabs/UI/SendLives/SendLives";
        default:
            return std::string(UI_PREFAB) + EnumUITypeName(type);
    }
}

}  // namespace hexpop
