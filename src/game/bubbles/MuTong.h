#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace hexpop {

// One of the five booster barrels along the bottom of the view. Falling bubbles land in it;
// each catch scores and charges it, and a barrel whose booster the level enables is full at
// iScore and can then be tapped (MuTong2) to turn the next shot into its booster.
//
// Scene parts (children of the barrel's node): "body" (the barrel picture), "mask" (the fill
// level: its local y runs from 0, empty, to kFullHeight, full) with the liquid "liquid" and
// the wave "maskObj" on its "surface", "MT" with the ready marker "MT2", the finger "shouzhi", and the touch
// target "touch" (MuTong2).
class MuTong : public eng::Behaviour {
public:
    static constexpr int kBarrels = 5;
    // The barrels, left to right (index 0..4 is booster 1..5); filled as barrels wake.
    static inline std::array<eng::Ref<MuTong>, kBarrels> PowerUp;
    // The barrel (index into PowerUp) that charge kind 1..4 of energy underlays and fill bubbles
    // fills: kinds 3 and 4 both go to the fourth barrel; -1 for any other kind.
    static int ChargeBarrel(int kind);

    // Charge of a full barrel, and the charge a catch adds before the combo multiplier.
    static constexpr int kFullCharge = 800;
    static constexpr int kCatchScore = 100;
    // The first catch after a win scores this, each further one this much more.
    static constexpr int kWinScore = 1000;
    // Height of the fill level of a full barrel, and the drain after a booster was used.
    static constexpr float kFullHeight = 0.66f;
    static constexpr float kDrainSeconds = 1.0f;
    // Catch flash and splash lifetimes; splashes come at most this often.
    static constexpr float kCatchSeconds = 1.2f;
    static constexpr float kSplashSeconds = 2.0f;
    static constexpr float kSplashInterval = 0.2f;
    static constexpr int kEnterInterval = 300;
    // The barrel reads its level flag this long after it is created; its wave starts after a
    // random wait below kWaveStartMax and bobs by kWaveBob over kWaveSeconds each way.
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kWaveStartMax = 0.99f;
    static constexpr float kWaveBob = 0.04f;
    static constexpr float kWaveSeconds = 2.0f;

    // Barrel size in world units (the picture is 144 x 168 px) and the catch area: the top of
    // its opening is kCatchTop above the barrel's centre; the outer barrels' areas reach
    // kOuterReach beyond the view so that nothing falls past them.
    static constexpr float kWidth = 1.44f;
    static constexpr float kHeight = 1.68f;
    static constexpr float kCatchTop = 0.6f;
    static constexpr float kCatchHeight = 0.5f;
    static constexpr float kOuterReach = 10.0f;
    static constexpr float kRimRadius = 0.08f;
    // Depth of the barrels in front of the falling bubbles, relative to the view.
    static constexpr float kBarrelZ = -9.0f;
    static constexpr int kTouchLayer = 18;

    static constexpr const char* kTemplate = "Prefabs/MuTong/MuTong";
    static constexpr const char* rudai = "Prefabs/MuTong/rudai";
    static constexpr const char* Rudai_fz = "Prefabs/MuTong/Rudai_fz";
    static constexpr const char* par_jinenglight = "Prefabs/MuTong/par_jinenglight";

    int mtIndex = 1;
    bool isSkill = false;
    int mtScore = 0;
    int iScore = kFullCharge;
    int iWinScore = kWinScore;
    // Game time of the last splash (seconds); negative before the first.
    double time = -1;
    int mtState = 0;
    // Handed to the booster when the barrel is used.
    eng::Ref<eng::Node> juneng;
    eng::Ref<eng::Node> mask, maskObj, MT, MT2, shouzhi, body;
    // The live full-barrel glow, or null.
    eng::Ref<eng::Node> glow;

    // Builds the five barrels along the bottom of a view of half-height viewHalfHeight, as
    // children of the view's node (they ride with it), with their catch areas, rims and touch
    // targets.
    static void CreateBarrels(eng::Node* view, float viewHalfHeight);
    // Stands the barrels at the bottom of a view of half-height viewHalfHeight again (the view
    // grew on a tall screen).
    static void PlaceBarrels(float viewHalfHeight);
    // The height of the highest catch area's top (the view's bottom without barrels).
    static float CatchLineY();
    // The barrel under world x (the nearest one), or null without barrels.
    static MuTong* Under(float x);

    // A falling bubble has landed in this barrel at pos.
    void RuDai(eng::Vec3 pos);
    // One charge: a caught bubble or an energy orb.
    void AddScore();
    // Fills the barrel at once (a bought booster).
    void AddSkill();
    // Empties the barrel when its booster is used.
    void UseSkill();
    bool IsFull() const { return mtScore >= iScore; }
    // The fill level (mask's local y).
    float FillLevel() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Task StartSequence();
    void SetFill(float level);
    void ShowFull();
    void BindParts();

    eng::Ref<eng::Node> liquid_, surface_;
    float shownFill_ = -1;
};

}  // namespace hexpop
