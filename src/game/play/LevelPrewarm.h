#pragma once
#include <string>

namespace hexpop {

class GameUI;

// The windows of a level's result and the large guide panels of its tutorial, their pictures
// loaded while it starts (eng::Prewarm), and the offer its win panel chooses.
class LevelPrewarm {
public:
    static void Request(GameUI& hud);
    // The offer panel as it will open with `key` once the result panel has closed (its poster
    // is only known when the offer is chosen).
    static void Offer(const std::string& key);
};

}  // namespace hexpop
