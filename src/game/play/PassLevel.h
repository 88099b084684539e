#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace hexpop {

class BubbleObj;

// The level flow of one attempt: the goal and its counter, the rescued elves flying to the goal
// icon, the shot changes of the plus- and minus-shots bubbles, the goal's completion, the
// settle-then-continue step of challenge chains, the counters stored on a win, and the
// character's moods. One per game scene, published as action.
//
// The goal pieces: the HUD's BallsContainer holds one inactive-looking piece per goal unit still
// to be collected (at least one, so a target of 0 completes with the first rescue; one piece for
// the flying elf of a flying-elf level). When the goal is met the pieces give way to a single
// win-bonus piece, which the win bonus removes once it has cleared the board on ordinary levels.
// The HUD's result request therefore opens the win window exactly when the level is won and its
// board has been cleared; challenge and boss levels keep the piece and end through their chain.
class PassLevel : public eng::Behaviour {
public:
    static inline PassLevel* action = nullptr;
    // The level is already won; no further shot is accepted while it is set.
    static inline bool bWin = false;

    static constexpr const char* kElfTemplate = "Prefabs/GameUI/BallFlyObj";
    static constexpr const char* kElfStar = "Prefabs/GameUI/elf_starObj";
    static constexpr const char* kSweat = "Prefabs/GameUI/hanObj";
    static constexpr const char* kShotBurst = "Prefabs/GameUI/fx_prop3_addBubble";
    static constexpr const char* kLevelUp = "Prefabs/GameUI/levelUP";
    static constexpr const char* kPlusSprite = "Img/bubble_add3_3";
    static constexpr const char* kMinusSprite = "Img/bubble_minus3_3";
    static constexpr const char* kGoalIcon1 = "Img/gameui/game_icon_elf_1";
    static constexpr const char* kGoalIcon2 = "Img/gameui/game_icon_elf_2";
    static constexpr const char* kWinPieceName = "WinBonus";
    static constexpr const char* kHero = "Prefabs/GameUI/hero";

    // Shots a plus- or minus-shots bubble changes, and how long its copy is shown (seconds).
    static constexpr int kShotChange = 3;
    static constexpr float kShotChangeSeconds = 0.6f;
    // The goal text moves this far left (layout pixels) for targets of 9 or less.
    static constexpr float kShortGoalShift = 20;
    // The rescued elf's flight to the goal icon (seconds) and the sparkle's life.
    static constexpr float kElfFlightSeconds = 0.9f;
    static constexpr float kFlyElfSeconds = 1.0f;
    static constexpr float kSparkleSeconds = 3.0f;
    // Shots left at which the sweat icon appears.
    static constexpr int kSweatShots = 5;
    // Idle mood: the timer starts here, counts once a second and fires at kIdleFire.
    static constexpr int kIdleStart = -15;
    static constexpr int kIdleFire = 10;
    // The settle wait of the challenge chain: polls and poll interval.
    static constexpr int kCheckDownPolls = 11;
    static constexpr double kCheckDownPoll = 0.01;
    static constexpr float kLevelUpSeconds = 1.5f;

    bool bGameStart = false;
    int iMubiaoType = 0;
    int iMubiaoSum = 0;
    int iNowMubiaoCount = 0;
    int iKillBubbleCount = 0;
    int iDownGangCount = 0;
    int icount = 0;
    // Fill bubbles' tokens sent to their barrels.
    int idiaoluoCount = 0;
    // Miss streak of the character's moods.
    int iFaultCombo = 0;
    // An elf was rescued by the current shot; the lively mark of the current shot.
    bool bThisOnePlayAni = false;
    bool bLively = false;
    // The idle timer (seconds since the last action, from kIdleStart).
    int iIdleTime = kIdleStart;
    // The mood last announced (for the character and for tests).
    std::string sMood;

    // Scene objects: the goal icon, the point rescued elves fly to, their parent (world space,
    // riding with the camera) and the parent of shot-change copies.
    eng::Ref<eng::Node> mibiaoIconObj;
    eng::Ref<eng::Node> mubiaoCountText;
    eng::Ref<eng::Node> FlyToObj;
    eng::Ref<eng::Node> FlyFatherObj;
    eng::Ref<eng::Node> AddAndCutObj;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- goal ---------------------------------------------------------------------------------
    // Resets the goal display from the level's goal kind and target.
    void InitMubiao();
    // The removal of a trapped elf: the rescued elf (attributes 100 small, 101 big) flies to the
    // goal icon and counts when it arrives.
    void CreateFlyBubbleObj(eng::Node* obj, int attributes);
    void Fly(eng::Node* obj);
    void DescObj(eng::Node* obj);
    void UpdateMubiao();
    // The goal is met (once per attempt; later calls only announce the mood).
    void FlyOver();
    // Flying-elf levels: the elf's effect flies to the goal icon when its path is complete.
    void CreateFlyBubbleObj2();
    void DescObj2_flyLevel(eng::Node* obj);
    // Rescued elves still on their way to the goal icon.
    int ElvesInFlight() const { return elvesInFlight_; }
    bool GoalMet() const { return goalMet_; }

    // --- shots --------------------------------------------------------------------------------
    // Plus- and minus-shots bubbles: +3 / -3 shots at once, shown for 0.6 s by a copy.
    void AddBushu(eng::Node* obj);
    void UseBushu(eng::Node* obj);
    void BubbleFly(eng::Node* obj, int imoveCount);
    void addMove(eng::Node* obj, int ibubblecount) { BubbleFly(obj, ibubblecount); }
    // The sweat icon at 5 shots left; removed when shots are bought or rewarded.
    void Liuhan();
    void KillLiuhan();
    bool HasSweat() const { return static_cast<bool>(sweat_); }
    // A popped fill bubble sends its token to barrel `index`.
    void playTianChong(BubbleObj* obj, int index);

    // --- the end --------------------------------------------------------------------------------
    // Challenge and boss levels once their board is cleared: wait for the board to settle, then
    // the next challenge level, the challenge-won window or the boss reward.
    eng::Task IECheckWin();
    bool CheckDown() const;
    void huangbosswin();
    // The win bonus has cleared the board of an ordinary level: the result may be asked for.
    void WinBonusDone();
    void SaveKillBubble() { ++iKillBubbleCount; }
    void SaveDownGang() { ++iDownGangCount; }
    // Adds this attempt's counters to the stored totals and reports the won level's tasks.
    void SaveUserTask();

    // --- moods --------------------------------------------------------------------------------
    void BubbleReady();
    void BubbleFire();
    void CancelFireBubble();
    void ChangeBubble();
    void GirlAni_lively1(bool b);
    void GirlAni_happy2(bool b);
    void GirlAni_fault(bool b);
    // Announces a mood to the character (and plays its voice).
    void SwitchoverElfAni(const std::string& name);
    void ResetIdle() { iIdleTime = 0; }

    // The lose request of the settle check: deferred while rescued elves are still flying or
    // the flying elf has a way to fly (either may complete the goal), and dropped once the
    // goal is met.
    bool AllowLose();

private:
    void SetGoalText(const std::string& text);
    // Keeps n goal pieces under the HUD's BallsContainer; the win-bonus piece is apart.
    void SetGoalPieces(int n);
    void SetWinPiece(bool on);
    void ShowSparkle();
    void BounceGoalIcon(eng::Node* icon);
    void ShotChange(eng::Node* obj, bool plus);
    void MoodVoice(const std::string& name);
    eng::Task IdleTimer();
    eng::Task DelayedMood(std::string name, double seconds);
    eng::Task DeferredLose();
    eng::Task CompleteBannerFallback();

    eng::Ref<eng::Node> sweat_;
    eng::Ref<eng::Node> hero_;
    int elvesInFlight_ = 0;
    bool goalMet_ = false;
    bool loseDeferred_ = false;
    bool chainStepped_ = false;
    int shootVoiceCall_ = 0;
    float goalTextX_ = 0;
    bool goalTextPlaced_ = false;
};

}  // namespace hexpop
