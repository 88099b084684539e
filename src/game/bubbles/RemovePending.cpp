// Operations the removal rules call whose own rules are not built yet: the obstacles,
// the boosters and the fill bubbles' tokens.
// Each stands in here, doing the least that keeps a level playable, until its owner's file
// defines it (and deletes it here).
#include <algorithm>

#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjRemove.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/LevelManager.h"
#include "game/features/GameGuide.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"

namespace hexpop {

// --- the tutorial ----------------------------------------------------------------

void GameGuide::SkillOk() {}
void GameGuide::useSkill() {}
void GameGuide::OpenSkillUI() {}
void GameGuide::usedownSkill() {}

}  // namespace hexpop
