#pragma once
#include <string>

#include "game/play/BoosterBuyPanelDetail.h"
#include "game/ui/BasePanel.h"

namespace hexpop {

// The shared part of the in-level purchase panels (a booster, a barrel): the quick buttons pay
// 20 coins or 2 gems (the window set's "Coins" and "Gems"), the third pays diamonds at the
// panel's "SystemConfig" price. Too few coins or gems does nothing; too few diamonds opens the
// diamond shop instead.
class BoosterBuyPanelBase : public BasePanel {
public:
    static constexpr int kCoinPrice = 20;
    static constexpr int kGemPrice = 2;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr const char* kCoinsKey = "Coins";
    static constexpr const char* kGemsKey = "Gems";

    BoosterBuyPanelDetail detail;

    void Start() override;
    // Fills the panel's texts and icons.
    virtual void InitUI() {}
    // The "SystemConfig" row of the diamond price ("GameSkill4", "Gang1", ...).
    virtual std::string PriceRow() const = 0;
    // Whether what the panel sells can be delivered now (checked before anything is paid).
    virtual bool CanDeliver() const { return true; }
    // Pays diamonds (the diamond button) and credits what was bought, in one profile operation.
    virtual void Deliver(bool diamonds) = 0;
    // Whether the panel closes after a diamond payment (the quick buttons always close it).
    virtual bool CloseAfterDiamonds() const = 0;

    // The diamond price, or -1 (logged) when the table has no usable row.
    int DiamondPrice() const;
    void OnCoins();
    void OnGems();
    void OnDiamonds();
    void OnCloseButton();
    // Shows the coins and gems held.
    void ShowBalances();
    // A purchase panel (top of the stack) fades out in kFadeSeconds, taking no input, then
    // leaves the stack.
    static void FadeOutAndClose(BasePanel& panel);

protected:
    // The panel fades out, then leaves the stack.
    void FadeClose();

private:
    void PayQuick(const char* key, int price, const char* shortMessage);
    bool closing_ = false;
};

}  // namespace hexpop
