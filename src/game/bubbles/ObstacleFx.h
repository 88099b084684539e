#pragma once
#include <string_view>

namespace hexpop {

class BubbleSpawner;

// The templates and timings of the obstacles: clearing clouds and webs, locks, dots, spiders,
// dyeing and the fill bubbles' tokens. The rules wait for these times, so they are rules, not
// looks.
struct ObstacleFx {
    // Effect templates (content paths).
    static constexpr const char* fx_cloud_remove = "Prefabs/Obstacles/fx_cloud_remove";
    static constexpr const char* fx_ganran_remove = "Prefabs/Obstacles/fx_ganran_remove";
    static constexpr const char* fx_dost_fly = "Prefabs/Obstacles/fx_dost_fly";
    static constexpr const char* fx_dost_remove = "Prefabs/Obstacles/fx_dost_remove";
    static constexpr const char* fx_zhizhu_play = "Prefabs/Obstacles/fx_zhizhu_play";
    static constexpr const char* tianchongfly1 = "Prefabs/Obstacles/tianchongfly1";
    // The dye splash and the dye finish of colour type k are entry k - 1.
    static constexpr const char* fx_ranse_ball[5] = {
        "Prefabs/Obstacles/fx_ranse_ball1", "Prefabs/Obstacles/fx_ranse_ball2",
        "Prefabs/Obstacles/fx_ranse_ball3", "Prefabs/Obstacles/fx_ranse_ball4",
        "Prefabs/Obstacles/fx_ranse_ball5"};
    static constexpr const char* fx_ranse_remove[5] = {
        "Prefabs/Obstacles/fx_ranse_remove1", "Prefabs/Obstacles/fx_ranse_remove2",
        "Prefabs/Obstacles/fx_ranse_remove3", "Prefabs/Obstacles/fx_ranse_remove4",
        "Prefabs/Obstacles/fx_ranse_remove5"};

    // Seconds each presentation lives.
    static constexpr float kCloudRemoveSeconds = 0.876f;
    static constexpr float kWebRemoveSeconds = 1.0f;
    static constexpr float kDotRemoveSeconds = 1.0f;
    static constexpr float kRanseSeconds = 1.0f;
    static constexpr float kTokenRest = 0.2f;

    // Overlays sit this much nearer the viewer than their bubble.
    static constexpr float kOverlayNearer = 1.0f;

    // Only the lowest rows take part in the dot's and the spiders' choices: rows R - kLowRows
    // .. R, R being the lowest row that holds a bubble.
    static constexpr int kLowRows = 10;

    // The lock check runs this long after the check that started it (plus the view's travel).
    static constexpr float kLockCheckDelay = 0.1f;

    // Dyeing: the splash and the change on the neighbours, and on the six cells two steps away
    // in a straight line (seconds after the dye starts).
    static constexpr float kDyeSplashNear = 0.2f;
    static constexpr float kDyeChangeNear = 0.7f;
    static constexpr float kDyeSplashFar = 0.32f;
    static constexpr float kDyeChangeFar = 0.72f;

    // The dot: wait before it looks for a target, its flight to the target, the bend of that
    // flight (a fifteenth of half the distance), and the fall resolution that follows its start.
    static constexpr float kDotStartWait = 0.01f;
    static constexpr float kDotFlightSeconds = 0.5f;
    static constexpr float kDotBendDivisor = 15.0f;
    static constexpr float kDotFallWait = 2.0f;
    static constexpr float kDotNearer = 3.0f;

    // Spiders act on every kSpiderShots-th shot, each webbing up to kWebsPerSpider bubbles; a
    // web flies at kWebSpeed units per second.
    static constexpr int kSpiderShots = 3;
    static constexpr int kWebsPerSpider = 3;
    static constexpr float kWebSpeed = 5.0f;
    static constexpr float kWebNearer = 3.0f;

    // The fill token: the start nudge of its flight, the bend (a fifth of half the distance),
    // and its time: (d - kTokenDistance) / kTokenSpeed + kTokenBase seconds for a flight of d
    // layout pixels.
    static constexpr float kTokenNudgeX = -0.2f;
    static constexpr float kTokenNudgeY = 0.1f;
    static constexpr float kTokenBendDivisor = 5.0f;
    static constexpr float kTokenDistance = 300.0f;
    static constexpr float kTokenSpeed = 2000.0f;
    static constexpr float kTokenBase = 1.5f;
    static constexpr float kPixelsPerUnit = 100.0f;

    // The largest row of the bubbles on the board (the children of its bubble layer; bubbles
    // being removed or falling have left it), or -1 without any.
    static int LowestRow(const BubbleSpawner& board);
    // Is `key` one of the five plain colour keys?
    static bool IsPlainKey(std::string_view key);
};

}  // namespace hexpop
