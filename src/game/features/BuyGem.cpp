/*
 * Connects the button on its own node to the purchase of `key`, which is read at each tap, so the
 * owner may set it after Awake.
 */
#include "game/features/BuyGem.h"

#include "engine/core/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/profile/PayManager.h"
#include "game/ui/UISound.h"

namespace hexpop {

void BuyGem::Awake() {
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { BuyGems(); });
    else
        eng::Log::Error("BuyGem on " + node()->name() + ": no button to press");
}

void BuyGem::BuyGems() {
    // A button without a product stays silent.
    if (key.empty()) return;
    UISound::Play("ButtonClick");
    PayManager::Pay(key);
}

}  // namespace hexpop
