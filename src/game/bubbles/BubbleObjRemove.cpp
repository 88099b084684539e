#include "game/bubbles/BubbleObj.h"

namespace hexpop {

// Removal, scores and the arrow's effects come with the removal rules; until then nothing is
// removed or scored.
void BubbleObj::RemoveBubble(bool isFallBubble, float delaytime, bool bskill, bool bboss3Kill) {}
void BubbleObj::AddScore(int score) {}
void BubbleObj::addfx_mofajian_remove() {}
void BubbleObj::DelG_fx_mofa_light() {}

}  // namespace hexpop
