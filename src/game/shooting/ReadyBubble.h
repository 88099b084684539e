#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/shooting/ShotMarch.h"

namespace hexpop {

class BubbleObj;
class BubbleSpawner;

// The launcher behaviour of the front bubble of the shot queue. It follows the pointer, decides
// whether a release fires, fixes the landing cell at once by the one-pass march, flies the
// bubble along the same folded path at the fixed step, and when the flight is over enters it
// into the grid and hands it to the board's landing sequence. Each shot bubble carries its own;
// the queue enables it only on the front bubble, and it switches itself off at landing.
class ReadyBubble : public eng::Behaviour {
public:
    // Speed of the "movepos" marker once the behaviour runs (world units per second).
    static constexpr float kMarkerSpeed = 20.0f;
    // A release fires only while the aim rises at least this much (about 17.5 degrees above the
    // horizontal) and below this share of the screen height.
    static constexpr float kMinRise = 0.3f;
    static constexpr float kTopOfScreen = 0.95f;
    // Aim vectors shorter than this give no direction.
    static constexpr float kNoAim = 0.00001f;
    // The flight: a fifth of the aim direction per fixed step (20 units per second at 50 steps),
    // starting this long after firing, drawn at the flight depth.
    static constexpr float kFlightDivisor = 2.5f;
    static constexpr double kFlightDelay = 0.01;
    static constexpr float kFlightZ = -20.0f;
    // The flight ends this near the touched bubble's cell, found in hundredths of a direction.
    static constexpr float kArrive = 0.64f;
    static constexpr float kRefineDivisor = 100.0f;
    static constexpr int kRefineLimit = 1000;
    // The landing tween starts a third of a direction past the stop point.
    static constexpr float kLandLeadDivisor = 3.0f;
    // Bubbles within this distance of the flying shot are hit by the contact scan.
    static constexpr float kContactReach = 0.64f;
    // Magic arrow: score of each pierced bubble before the combo factor, and the combo bands.
    static constexpr int kArrowScore = 250;
    static constexpr int kArrowComboMid = 5;
    static constexpr int kArrowComboHigh = 10;
    // The magic elf picks its colour from bubbles lower than this many rows above the lowest.
    static constexpr int kElfRows = 11;

    // --- state --------------------------------------------------------------------------------
    float m_speed = 1.0f;
    bool move = false;  // fired; never cleared
    eng::Vec3 direction;
    eng::Vec2 endpos;
    eng::Vec2 starpos;
    eng::Vec3 nowPos;
    eng::Vec3 oldPos;
    eng::Vec3 targetDirection;
    bool isQuick = false;
    bool isReady = true;
    eng::Ref<eng::Node> moveObj;
    bool isMoveEnd = false;
    bool canMove = false;
    int row = 0, col = 0;    // the landing cell
    int _row = 0, _col = 0;  // the touched bubble's cell; -1, -1 for the top row
    int mrow = 0;            // the lowest bubble row at firing
    eng::Vec3 oldmovepos;
    eng::Vec2 oldmovepos2;
    // Magic arrow: no boss cell has been pierced yet in the current flight.
    static inline bool bjljian = true;
    // Development scripts (hexpop sim): while set, every aim of the launcher and of the guide is
    // exactly this direction, wherever the pointer is; the release still passes every gate.
    static inline std::optional<eng::Vec3> forcedAim;

    // --- operations ---------------------------------------------------------------------------
    // The queue made this bubble the front bubble.
    void Ready() { isReady = true; }
    // The march: fixes the touched and landing cells and starts the flight. False (and nothing
    // changes) when no cell of the board is free for the shot.
    bool CheckCollisionRowAndCol();
    // Starts the flight 0.01 s later.
    eng::Task MovePos();
    // The flight is over.
    bool checkCollision() const { return isMoveEnd; }
    // The landing: enters the shot into the grid (or resolves an arrow) and advances the queue.
    bool disposeBubble();

    // The aim direction toward a pointer position (layout screen points) from a launcher at
    // world position `launcher`: the depth of the launcher in front of the camera counts in the
    // length, so the planar direction is slightly shorter than 1.
    static eng::Vec3 AimDirection(eng::Vec2 pointer, eng::Vec3 launcher);
    // Whether an aim may fire: rising enough, game not paused, pointer not on the top of the
    // screen. The guide line hides itself under the same conditions.
    static bool AimCanFire(eng::Vec3 dir, eng::Vec2 pointer);
    // A window other than the small guide panel is open.
    static bool WindowBlocksShooting();
    // The pointer as the launcher and the guide line read it: the level flow's (the desktop's
    // keyboard aim stands in for the pointer there), else the engine's pointer.
    static eng::Vec2 AimPointer();
    static bool AimHeld();
    static bool AimReleased();
    // The pointer (layout screen points) is on an enabled UI button, such as a booster button of
    // the HUD: a release there is the button's, never a shot.
    static bool OnUiButton(eng::Vec2 pointer);

    // What the flying shot does to one board bubble within reach.
    struct Contact {
        BubbleObj* bubble = nullptr;
        int score = 0;        // added before the removal (pierced by an arrow)
        bool bskill = false;  // the removal may damage a boss
    };
    // The bubbles under "-Ball" within reach of the shot at `at`, in child order, and what the
    // shot does to each: an arrow pierces every bubble (scored by the combo, the first boss cell
    // of a flight with bskill); any other shot pops touch-pop bubbles.
    std::vector<Contact> Contacts(const BubbleSpawner& board, eng::Vec2 at);

    // The plan of the last march, and the colour a magic-elf shot chose at landing.
    const ShotPlan& Plan() const { return plan_; }
    const std::string& ElfKey() const { return elfKey_; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    BubbleObj* Shot() const;
    // The release passed every gate: march, then spend and announce the shot.
    void Fire(eng::Vec2 releasePoint);
    eng::Node* MovePosMarker();
    // The bubbles within reach of the flying shot at endpos react to it.
    void ContactScan(const BubbleSpawner& board);
    // The colour a magic-elf shot clears.
    std::string MagicElfKey(BubbleSpawner& board);
    // An ice-booster shot that is not the third of three.
    bool FreeIceShot(const BubbleObj& shot, const BubbleSpawner& board) const;

    ShotPlan plan_;
    std::string elfKey_;
};

}  // namespace hexpop
