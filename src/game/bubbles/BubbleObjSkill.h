#pragma once

namespace hexpop {

// The effects of special bubbles (BubbleObjSkill.cpp) and of the shots that only exist as
// shots (SkillShots.cpp): their presentations, how long the board waits for each, and the
// delays they give their victims. The board waits for these times, so they are rules.
struct BubbleObjSkill {
    // Effect templates (content paths).
    static constexpr const char* fx_fire_remove = "Prefabs/Effects/fx_fire_remove";
    static constexpr const char* fx_zap_remove = "Prefabs/Effects/fx_zap_remove";
    static constexpr const char* fx_ice_remove = "Prefabs/Effects/fx_ice_remove";
    static constexpr const char* fx_wood_remove = "Prefabs/Effects/fx_wood_remove";
    static constexpr const char* fx_bomb_remove = "Prefabs/Effects/fx_bomb_remove";
    static constexpr const char* fx_fire_removejiguang = "Prefabs/Effects/fx_fire_removejiguang";
    static constexpr const char* fx_3skill_bg = "Prefabs/Effects/fx_3skill_bg";
    static constexpr const char* fx_3skill_remove = "Prefabs/Effects/fx_3skill_remove";
    static constexpr const char* fx_3skill_remove2 = "Prefabs/Effects/fx_3skill_remove2";
    static constexpr const char* fx_4skill_remove = "Prefabs/Effects/fx_4skill_remove";
    static constexpr const char* fx_mofajian_remove = "Prefabs/Effects/fx_mofajian_remove";

    // Seconds each effect's presentation lasts (the board camera waits as long).
    static constexpr float kFireSeconds = 1.52f;
    static constexpr float kZapSeconds = 0.733f;
    static constexpr float kIceSeconds = 1.44f;
    static constexpr float kWoodSeconds = 1.2f;
    static constexpr float kBombSeconds = 0.6f;
    static constexpr float kLaserSeconds = 1.16f;
    // The camera waits of the three- and four-element clears.
    static constexpr float k3SkillCameraWait = 2.1f;
    static constexpr float k4SkillCameraWait = 2.5f;
    // Three elements: the sweep lives this long; its closing flash comes skill3heTime + this
    // after it and lives this long.
    static constexpr float k3SkillSweepSeconds = 1.567f;
    static constexpr float k3SkillFlashLead = 0.5f;
    static constexpr float k3SkillFlashSeconds = 1.667f;
    static constexpr float k4SkillSeconds = 7.0f;

    // Delays given to the victims (seconds).
    static constexpr float kFireRing1Delay = 0.5f;
    static constexpr float kFireRing2Delay = 0.7f;
    static constexpr float kZapDelay = 0.5f;
    static constexpr float kIceDelay = 0.7f;
    static constexpr float kWoodRowDelay = 0.2f;
    static constexpr float kBombDelay = 0.5f;
    static constexpr float kLaserDelay = 0.2f;
    static constexpr float kMultiDelay = 0.5f;
    // Rows the wood effect climbs; rows the three-element clear reaches each side of its row;
    // rows above its own that the four-element clear reaches.
    static constexpr int kWoodRows = 5;
    static constexpr int k3SkillRows = 3;
    static constexpr int k4SkillRowsAbove = 11;

    // Magic elf: the lowest rows it looks at, its delays and its selection marker's scale.
    static constexpr int kElfRows = 12;
    static constexpr float kElfVictimDelay = 1.0f;
    static constexpr float kElfShotDelay = 0.05f;
    static constexpr float kElfSelectScale = 0.64f;

    // Score of a bomb or magic-elf victim, before the combo multiplier.
    static constexpr int kVictimScore = 250;
};

}  // namespace hexpop
