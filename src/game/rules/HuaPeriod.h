#pragma once
#include <string>

namespace hexpop {

// When the flower garden is open: a "hua5" period holds today and the player has passed
// kOpenFromLevel levels, outside the English iOS edition.
class HuaPeriod {
public:
    static constexpr int kOpenFromLevel = 30;
    static constexpr const char* kAnnouncedKey = "iFlagbOpenHuaUI";  // + the period's key

    // Seconds left in the current period; 0 while the garden is closed.
    static int bOpenHua();
    // The current period's row key; "" while the garden is closed.
    static std::string getHuaBuyID();
    // True on the first call in each period (the announcement window); the mark is stored.
    static bool bOpenHuaUI();
};

}  // namespace hexpop
