#pragma once

namespace hexpop {

// The timings and effect templates of a bubble's removal and fall (BubbleObjRemove.cpp). The
// board waits for these times, so they are rules, not looks.
struct BubbleObjRemove {
    // Effect templates (content paths).
    static constexpr const char* fx_pop = "Prefabs/Remove/fx_pop";
    static constexpr const char* fx_muqiu_remove = "Prefabs/Remove/fx_muqiu_remove";
    static constexpr const char* fx_kongqi_remove = "Prefabs/Remove/fx_kongqi_remove";
    static constexpr const char* fx_shitou_remove = "Prefabs/Remove/fx_shitou_remove";
    static constexpr const char* fx_tieci = "Prefabs/Remove/fx_tieci";
    static constexpr const char* fx_guadian_remove = "Prefabs/Remove/fx_guadian_remove";
    static constexpr const char* fx_bing_remove = "Prefabs/Remove/fx_bing_remove";
    static constexpr const char* fx_mfjl_remove = "Prefabs/Remove/fx_mfjl_remove";
    static constexpr const char* fx_elfin_remove = "Prefabs/Remove/fx_elfin_remove";
    static constexpr const char* fx_bigElf_remove = "Prefabs/Remove/fx_bigElf_remove";
    static constexpr const char* fx_suo_1_remove = "Prefabs/Remove/fx_suo_1_remove";
    static constexpr const char* fx_suo_2_remove = "Prefabs/Remove/fx_suo_2_remove";
    static constexpr const char* fx_3skill_ball = "Prefabs/Remove/fx_3skill_ball";
    static constexpr const char* fx_4skill_ball = "Prefabs/Remove/fx_4skill_ball";
    static constexpr const char* fx_end_pop_boom = "Prefabs/Remove/fx_end_pop_boom";
    static constexpr const char* DownBubble_energy_glowFly = "Prefabs/Remove/DownBubble_energy_glowFly";
    // The flying orb of underlay kind k is entry k - 1.
    static constexpr const char* DownBubble_energy_glowFlyObj[4] = {
        "Prefabs/Remove/DownBubble_energy_glowFlyObj1", "Prefabs/Remove/DownBubble_energy_glowFlyObj2",
        "Prefabs/Remove/DownBubble_energy_glowFlyObj3", "Prefabs/Remove/DownBubble_energy_glowFlyObj4"};

    // Seconds each presentation lives.
    static constexpr float kPopSeconds = 0.6f;
    static constexpr float kWoodPopSeconds = 0.733f;
    static constexpr float kAirSeconds = 0.5f;
    static constexpr float kStoneSeconds = 0.933f;
    static constexpr float kSpikeSeconds = 0.93f;
    static constexpr float kHangingPointSeconds = 1.0f;
    static constexpr float kIceBlockSeconds = 0.867f;
    static constexpr float kElfBallSeconds = 3.0f;
    static constexpr float kElfBallVanish = 0.5f;
    static constexpr float kElfSeconds = 1.5f;
    static constexpr float kLockSeconds = 1.0f;
    // Pops of a matched group are staggered by ring; a bubble's cloud and web go this much
    // before its pop.
    static constexpr float kRingStagger = 0.05f;
    static constexpr float kGroundLead = 0.02f;
    static constexpr float kRanseWait = 0.3f;
    static constexpr float kLaserMarkerWait = 0.1f;
    static constexpr float kSpiderRemoveWait = 0.333f;
    static constexpr float kFourElementVanish = 1.0f;
    // Scores before the multiplier: an ordinary pop, an effect victim or bonus bubble.
    static constexpr int kPopScore = 10;
    static constexpr int kEffectScore = 250;
    // A bubble left on the board of a won level scores this instead of its own score.
    static constexpr int kWinBonusScore = 100;
    // An effect bubble is ended by its effect's presentation; if none ends it by then, it goes
    // anyway, so the board never waits for it forever.
    static constexpr float kEffectEndLimit = 8.0f;
    // Throttle of the pop sound (milliseconds).
    static constexpr int kBoomInterval = 10;

    // A falling bubble: Box2D layer, depth, gravity scale, mass (kg), linear drag, radius.
    static constexpr int kFallLayer = 9;
    static constexpr float kFallZ = -8.0f;
    static constexpr float kFallGravityScale = 11.0f;
    static constexpr float kFallMass = 0.5f;
    static constexpr float kFallDrag = 0.3f;
    static constexpr float kFallRadius = 0.3f;
    // Sideways kick of a dropped bubble: the difference of two draws from 0..kFallKick
    // (0..kFlyFallKick on a flying-elf level, where the bubble first lifts).
    static constexpr float kFallKick = 1.0f;
    static constexpr float kFlyFallKick = 4.0f;
    static constexpr float kFlyLift = 1.5f;
    static constexpr float kFlyLiftSeconds = 0.2f;
    // A leftover shot of a won level: upward speed, sideways kick, burst delay range, burst.
    // Fireworks fly on a layer of their own that meets nothing (no barrel, rim or band can
    // catch one), and under a lighter gravity than a falling bubble, so that each one is still
    // rising, on screen above the launcher, when it bursts: 12 / (9.81 x 1.4) = 0.87 s to its
    // top, about the latest burst.
    static constexpr int kFireworkLayer = 10;
    static constexpr float kFireworkGravityScale = 1.4f;
    // Its burst stays this far inside the view's sides and top (world units).
    static constexpr float kFireworkBurstMarginX = 0.6f;
    static constexpr float kFireworkBurstMarginY = 1.5f;
    static constexpr float kFireworkSpeed = 12.0f;
    static constexpr float kFireworkKick = 4.0f;
    static constexpr float kFireworkDelayMin = 0.20f;
    static constexpr float kFireworkDelayMax = 0.89f;
    static constexpr float kFireworkHide = 0.03f;
    static constexpr float kFireworkLinger = 1.6f;
    static constexpr int kFireworkScoreStep = 1000;
    static constexpr int kFireworkScoreMax = 9999;
    // The energy orb of an underlay: wait before it flies, flight, its bend, arrival point.
    static constexpr float kOrbWait = 1.0f;
    static constexpr float kOrbFlight = 1.0f;
    static constexpr float kOrbSide = 1.0f;
    static constexpr float kOrbDrop = 2.0f;
    static constexpr float kOrbArriveY = 0.8f;
    static constexpr float kOrbLinger = 2.0f;
    static constexpr float kOrbNearer = 3.0f;
};

}  // namespace hexpop
