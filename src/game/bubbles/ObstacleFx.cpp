/*
 * Answers two questions for the obstacle rules: how far down the bubbles reach, and whether a key
 * is a plain colour.
 */
#include "game/bubbles/ObstacleFx.h"

#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"

namespace hexpop {

int ObstacleFx::LowestRow(const BubbleSpawner& board) {
    const eng::Node* ball = board.BallParent.get();
    int lowest = -1;
    if (!ball) return lowest;
    for (size_t i = 0; i < ball->ChildCount(); ++i) {
        // Children without a BubbleObj are skipped; an empty layer leaves -1.
        const BubbleObj* b = ball->Child(i)->GetComponent<BubbleObj>();
        if (b && b->mBubbleData.row > lowest) lowest = b->mBubbleData.row;
    }
    return lowest;
}

bool ObstacleFx::IsPlainKey(std::string_view key) {
    return key == "A" || key == "B" || key == "C" || key == "D" || key == "E";
}

}  // namespace hexpop
