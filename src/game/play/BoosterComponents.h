#pragma once

namespace hexpop {

// Registers the booster behaviours that templates name (the HUD buttons, the pre-level panel and
// its tiles, the purchase panels). Safe to call more than once.
class BoosterComponents {
public:
    static void Register();
};

}  // namespace hexpop
