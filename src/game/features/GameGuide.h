#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/rules/GuideScript.h"
#include "game/ui/UIPanelType.h"

namespace eng {
class Node;
}

namespace hexpop {

class MuTong2;

// The tutorial guide of the game scene, published as Instance. It runs the level's script
// (GuideBook): hints in the small and large guide panels, a finger on the swap control, an
// arrow, the barrels' fingers, barrels filled for the player, and shooting (with the guide line)
// forbidden until the player has done what the current step asks. The game tells it of every
// shot, swap, barrel that becomes ready, barrel used, barrel tapped and in-level booster tapped.
class GameGuide : public eng::Behaviour {
public:
    static inline GameGuide* Instance = nullptr;

    static constexpr const char* kFingerTemplate = "Prefabs/Guide/shouzhi";
    static constexpr const char* kArrowTemplate = "Prefabs/Guide/jiantou";
    // The pictures of the large panel are kPicturePath + index.
    static constexpr const char* kPicturePath = "Img/guide/tut_";
    // The small panel's icon, and the boss hint's (its own picture).
    static constexpr const char* kTipIcon = "Img/guide/tip";
    static constexpr int kBossPicture = 24;
    static constexpr const char* kBossText = "GuideTipBoss";
    // The profile key of the boss hint (1 once shown).
    static constexpr const char* kBossKey = "DB_BossGuide";
    // The arrow's animation on each of its parts.
    static constexpr const char* kArrowClip = "add3";
    // The arrow at a booster button stands this far to its right (world units), pointing at it.
    static constexpr float kArrowBesideButton = 1.05f;
    static constexpr float kArrowAtButtonRotation = 90.0f;

    // Current step of the level's script; 1 when the guide is created.
    int iGuideStep = 1;
    // Shooting and the guide line are allowed; false until the guide has started.
    bool isCanShoot = false;
    // The pointing finger at the swap control, and the arrow (local positions under the view).
    eng::Ref<eng::Node> shouzhi, jiantou;
    // The barrels' touch targets, left to right (their fingers are BoxShouzhi).
    std::array<eng::Ref<MuTong2>, 5> PowerUp;
    // The Language keys of the small and large panels' texts, the large panel's picture and the
    // small panel's icon; they keep the scene's values until a step replaces them.
    std::string MiniMessage = kBossText;
    std::string BiggMessage;
    std::vector<std::string> TutImgArray;
    std::string TutImg;
    std::string MiniIcon = kTipIcon;

    GameGuide();

    // The scene's parts: the finger over the swap control in the launcher block, the arrow under
    // the view, the barrels' touch targets. Called once when the scene is built.
    void Bind(eng::Node* view, eng::Node* launcherBlock);

    // The level's start (every attempt), once the start banner has played: step 1.
    void initGuide();
    // Runs the current step of the level's script; a level without a script may shoot at once.
    void nextGuide();
    // Times initGuide ran on this guide (one per attempt).
    int starts() const { return starts_; }

    // The game's events (each checks the level's hook rules in order).
    void shootBubble();
    void changeBubble();
    void SkillOk();
    void useSkill();
    void OpenSkillUI();
    void usedownSkill();

    // Closes the small guide window and the small panel when it is on top.
    static void CloseSmallGuides();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Hook(GuideHookRule::Event event);
    void Run(const std::vector<GuideAction>& actions, size_t from);
    void Do(const GuideAction& a);
    void OpenPanel(UIPanelType type);
    eng::Task OpenWhenFree(UIPanelType type);
    void ShowArrow(eng::Vec2 at, float rotation, bool add3);
    void ArrowAtButton(int button);
    // Hides the finger, the arrow and the barrels' fingers.
    void HidePointers();
    void BossHint(int level);
    eng::Task RunLater(std::vector<GuideAction> actions, size_t from, double seconds);

    int starts_ = 0;
};

}  // namespace hexpop
