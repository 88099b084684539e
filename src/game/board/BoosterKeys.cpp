/*
 * Maps barrel numbers to shot keys; 3, 0 and negatives reach the default and give an empty string.
 */
#include "game/board/BoosterKeys.h"

namespace hexpop {

std::string BoosterKeys::BarrelKey(int i) {
    switch (i) {
        case 1:
            return "M";
        case 2:
            return "L";
        case 4:
            return "O";
        case 5:
            return "N";
        default:
            return {};
    }
}

}  // namespace hexpop
