#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/BackKey.h"

namespace eng {
class Node;
}

namespace hexpop {

class PlaySkillSelect;

// The pre-level window ("Windows/PlayCanvas"), opened by the map's level buttons in the
// editions without the pre-level panel: the title, the stars (filled below
// "ReachLevel"), the four pre-level booster tiles, the arrow over the tile of a gift level and
// the shaking play button. Play (once the arrow's tile is chosen) closes the window, fades the
// map's cover in and starts the level through LevelEntry; without a life the lives panel opens
// over the window instead. Closing it without playing clears the boosters chosen.
class PlayWindow : public eng::Behaviour, public BackKeyHandler {
public:
    static constexpr const char* kTemplate = "Windows/PlayCanvas";
    static constexpr int kSoundOpen = 4, kSoundClose = 5;
    // Opening and closing (seconds), and the list's cover before the level.
    static constexpr float kPopupIn = 0.25f, kPopupOut = 0.25f, kCoverFadeIn = 0.5f;

    static inline PlayWindow* instance = nullptr;

    // The level the window is for.
    int level = 0;
    std::array<eng::Ref<PlaySkillSelect>, 4> tiles;
    eng::Ref<eng::Node> ArrowGuide, PowerUpsParents;

    // The arrow shows while its tile is not chosen.
    void RefreshArrow();
    void OnPlay();
    // Close without playing.
    void OnClose();
    void OnBackKey() override { OnClose(); }
    bool closing() const { return closing_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Close(bool play);
    void Closed(bool play);

    eng::Ref<eng::Node> popup_;
    int arrowTile_ = -1;
    bool closing_ = false;
};

}  // namespace hexpop
