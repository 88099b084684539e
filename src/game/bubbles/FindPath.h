#pragma once

namespace hexpop {

// The flying elf's path search on flying-elf levels. While a search or an elf move runs the
// launcher and the guide line stand still.
class FindPath {
public:
    static inline bool bpath = false;
    static inline bool bpath2 = false;
};

}  // namespace hexpop
