#pragma once
#include <vector>

namespace hexpop {

class BubbleObj;
class BubbleSpawner;

// Which chains the locks still hold. A chain lasts while it is connected, through neighbouring
// chained bubbles, to a bubble that still has its lock; the lock check after every shot
// (RemoveController::FindSuo) breaks the others.
class LockCheck {
public:
    // The chained bubbles in the grid that no lock holds, row by row. Bubbles whose removal has
    // started neither hold nor pass on a hold.
    static std::vector<BubbleObj*> UnheldChains(const BubbleSpawner& board);
};

}  // namespace hexpop
