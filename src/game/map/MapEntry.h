#pragma once

namespace hexpop {

// Which map the map scene shows when it starts: one choice for every component of the scene.
//
// From start-up (LevelManager.bFirstInMap) it is the player's current map ("DB_iNowMapID").
// Back from a level it is the map of the level after the one played when that level was won,
// and the map of the level played otherwise: after a loss (bLoseGame), an abandon (bExit) or a
// restart through the level-quit panel (its markers bRstart2..bRstart6), and whenever the next
// level's map is still locked (a level given up through the pause window). A level outside the
// map levels 1..600 (challenge and boss levels) shows the player's current map.
class MapEntry {
public:
    // The 0-based map to show. Reads the flags and the player's progress (UserManager, loaded
    // by the caller); changes nothing.
    static int ChooseMap();
    // The level after the one played (a won level), or the level played; what the map's
    // reopened level window and the choice above start from.
    static int LevelAfterReturn();
};

}  // namespace hexpop
