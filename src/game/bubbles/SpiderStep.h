#pragma once
#include <vector>

namespace hexpop {

class BubbleObj;
class BubbleSpawner;

// The spiders' turn (RemoveController::Playzhizhu): on every third shot each spider in the
// lowest rows spins webs onto up to three plain bubbles near it, earlier spiders choosing first;
// a bubble receives at most one web per turn.
class SpiderStep {
public:
    // Is it the spiders' turn after shot number shootIndex (counted from 1)?
    static bool IsSpiderShot(int shootIndex);
    // The bubbles of the board (child order, removal not started) that may receive a web, and
    // the spiders that act: both only in the lowest rows.
    static void Collect(const BubbleSpawner& board, std::vector<BubbleObj*>& targets,
                        std::vector<BubbleObj*>& spiders);
};

}  // namespace hexpop
