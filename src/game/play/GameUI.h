#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/play/PopupPlacer.h"

namespace eng {
class Image;
class Text;
class SpriteRenderer;
}  // namespace eng

namespace hexpop {

// The in-game HUD: the camera fit, the level title, shots left, the goal icon and counter, the
// score bar and stars, score pop-ups, the combo banner and glow, game texts, the low-shots tip and
// the buy-more-shots button, the pause button, and the in-game windows opened by name. One per
// game scene, published as instance (callers check that it exists). Its widgets come from the
// template kHudTemplate, built under the scene root as the scene's "Canvas" when the HUD wakes.
class GameUI : public eng::Behaviour {
public:
    static inline GameUI* instance = nullptr;

    static constexpr const char* kHudTemplate = "Prefabs/GameUI/Canvas";
    static constexpr const char* kScorePopup = "Prefabs/GameUI/ScoreObj";
    static constexpr const char* kScoreDigit = "Prefabs/GameUI/ScoreNumberObj";
    static constexpr const char* kComboGlow = "Prefabs/GameUI/fx_combleObj";
    static constexpr const char* kGameText = "Prefabs/GameUI/ShowGameTextObj";
    // Game text 1 brings the fire tip effect, game text 2 the ribbon effect, for kTipSeconds.
    static constexpr const char* kTipFire = "Prefabs/GameUI/fx_tips_fire";
    static constexpr const char* kTipRibbon = "Prefabs/GameUI/fx_tips_ribbon";
    static constexpr float kTipSeconds = 5.0f;
    static constexpr const char* kBuyBubbleButton = "Prefabs/GameUI/BuyBubbleBtnObj";
    static constexpr const char* kBackground = "Img/game/bg";
    static constexpr const char* kDigitSprite = "Img/combo/game_score_";

    // Design size of the board view (world units) and the tall-screen adaptation.
    static constexpr float devWidth = 7.2f;
    static constexpr float devHeight = 12.8f;
    static constexpr float kDesignOrthoSize = 6.4f;
    static constexpr float kDesignAspect = 0.5628f;
    static constexpr float kTallReferencePerAspect = 2232.1428f;
    static constexpr float kTallOrthoPerAspect = 11.1607f;
    static constexpr float kReferenceHeight = 1280.0f;
    // Score pop-ups: one event adds at most this much; the pop-up lives this long (seconds), in
    // front of the board at this depth.
    static constexpr int kMaxScoreEvent = 9999;
    static constexpr float kPopupSeconds = 3.0f;
    static constexpr float kPopupZ = -11.0f;
    // Star bar spans: the first threshold fills 48 %, the second 80 %; the star marks stand
    // there and at the bar's end, and light when their star is earned.
    static constexpr float kFill1 = 48, kFill2 = 80;
    // Combo banner travel (layout pixels) and the combo that starts the banner and glow.
    static constexpr float kComboIn = 252, kComboSettle = 242;
    static constexpr int kComboShow = 5;
    // The title and the music rotation.
    static constexpr const char* kTitleKey = "GameUILevel";
    static constexpr const char* kMusicKey = "Music";
    static constexpr int kMusicTracks = 4;
    static constexpr int kShotsTip = 10;

    // --- state --------------------------------------------------------------------------------
    // Won latch: the result window has been asked for (Part of the result request).
    bool gameIsWin = false;
    // A pre-level booster presentation is running.
    bool bUseSkill = false;
    // The level score shown on the HUD and the star thresholds it is measured against.
    int iSkillCountText = 0;
    float iStar1 = 0, iStar2 = 0, iStar3 = 0;
    // Star marks already lit.
    bool star1 = false, star2 = false, star3 = false;
    int iLastCombo = 0;
    int iNoComboCount = 0;
    // The low-shots tip has not been shown yet.
    bool bBubbleBuyTipText = true;
    // Per-level counters and flag of the shot offers.
    int buyBuShuCount = 0;
    int buyBuyBuShu = 0;
    bool isZhiJieBoFang = false;
    // One-shot guards of the development keys "l" and "u".
    bool b = true, bl = true;
    bool adbuy = true, bui_winstar1 = true, bui_winstar2 = true, bui_winstar3 = true;
    int iBossHp = 100;
    // Barrel whose purchase panel is open; the barrel charge's draw (boosters).
    int iGangType = 0;
    int skilliRand = 0;
    // Pre-level boosters 0, 1, 2 and 3 taken for this level.
    bool bGangSkill = false, bMaxLine = false, bBubble3 = false, bAddBubble = false;
    // Booster templates: the in-level button, the pre-level banner and presentation effects.
    static constexpr const char* SkillObj = "Prefabs/GameUI/SkillView";
    static constexpr const char* SkillImgObj = "Prefabs/GameUI/Skill/SkillImgObj";
    static constexpr const char* fx_prop1_MaxLine = "Prefabs/GameUI/Skill/fx_prop1_MaxLine";
    static constexpr const char* fx_prop2_Bubble3 = "Prefabs/GameUI/Skill/fx_prop2_Bubble3";
    static constexpr const char* fx_prop3_addBubble = "Prefabs/GameUI/Skill/fx_prop3_addBubble";
    // The canvas height the tall-screen adaptation asks for (layout pixels).
    float canvasReferenceHeight = kReferenceHeight;

    // --- scene objects (bound from the HUD template and the game scene) ------------------------
    eng::Ref<eng::Node> canvas;  // the HUD's "Canvas"
    eng::Ref<eng::Node> fade;
    eng::Ref<eng::Node> mainCamera;
    eng::Ref<eng::Node> QiuPos;  // the shooter anchor: the launcher's place on the design view
    eng::Ref<eng::Node> gameBG;
    eng::Ref<eng::Node> TopBg, TopBgBoss;
    eng::Ref<eng::Image> LevelGameBossHp;
    eng::Ref<eng::Node> mubiaoiCon1, mubiaoiCon2;
    eng::Ref<eng::Text> levelTxt;
    eng::Ref<eng::Text> BubbleCountText;
    eng::Ref<eng::Text> ballsCounter;
    eng::Ref<eng::Node> BallsContainer;
    eng::Ref<eng::Text> scoreTxt;
    eng::Ref<eng::Image> ScoreImg;
    eng::Ref<eng::Node> ScoreImgBG;
    std::array<eng::Ref<eng::Node>, 3> emptyStar;
    eng::Ref<eng::Node> ComboViewObj;
    eng::Ref<eng::Text> ComboText, ComboNumbText;
    eng::Ref<eng::Node> PauseBtnObj;
    eng::Ref<eng::Node> TipBubbleObj, TipBubbleObjNumber;
    eng::Ref<eng::Node> _BuyBubbleBtnObj;
    // Parent of the game texts.
    eng::Ref<eng::Node> ShowGameTextObj;
    eng::Ref<eng::Node> windowsKeeper;
    eng::Ref<eng::Node> FlyBg;
    eng::Ref<eng::Node> fx_combleObj_Father, _fx_combleObj;
    eng::Ref<eng::SpriteRenderer> bgImage;
    // The in-level booster buttons and their parent; the shooter's base on the HUD, the target of
    // the pre-level presentations (they are placed under its parent).
    std::array<eng::Ref<eng::Node>, 3> LSelectSkillObj;
    eng::Ref<eng::Node> SkillFather, DownBgObj;

    // --- set-up -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Chooses the top bar (ordinary or boss levels) and sets up the boss health.
    void CheckBossLevel();
    // The goal icon of flying-elf levels (mubiaoiCon2) or of the others (mubiaoiCon1).
    void ShowGoalIcon(bool flyLevel);
    // Fits the camera so the board's 7.2 units always fit the screen's width.
    void FitCamera();
    // Tall screens (taller than 1280 layout pixels): a taller canvas (its reference height),
    // a larger view, the launcher raised.
    void AutoShipei();
    // On a canvas taller than the design's, the top bar keeps to its top edge and the bottom
    // pieces (booster buttons, the launcher's base) to its bottom edge, like the launcher.
    void AnchorHudEdges();
    static constexpr const char* kTopAnchored[] = {"TopBg",    "TopBgBoss", "top",
                                                   "levelTxt", "PauseBtn",  "FlyBg"};
    static constexpr const char* kBottomAnchored[] = {"bottom"};
    // On a view taller than the design's the barrels stand at its bottom and the launcher
    // waits below it, as on the design view (the launcher's place in play follows the view's
    // bottom too: BubbleSpawner::StartPlay).
    void FitViewBottom();
    // Scales the board background to the view's height.
    void setBg();

    // --- shots ----------------------------------------------------------------------------------
    // Shows the shots left (a negative count is stored and shown as 0; hidden once the level is
    // won with none left).
    void LoadBubbleCount(bool binit = false);
    void ShowBubbleCountText();
    // Low-shots tip: slides in, its number pulses, slides out 2.5 s later.
    void ShowTipBubbleObj();
    // A shot was spent (LevelManager::CutBubble): the counter, and at 10 and at 5 shots left the
    // tip with the offer of shots and the girl's sweat.
    void ShotSpent();
    void CreateNowBuyBubble();
    void KillNowBuyBubble();

    // --- score and stars ------------------------------------------------------------------------
    void InitStarData();
    void SetScoreText(int iScore);
    // The one way the level score grows.
    void AddScore(int iScore);
    // Adds a score (at most 9999) with a pop-up of its digits at obj; isMuTong: the barrel
    // variant; bShow: the deferred path of boss levels after dtime; bPos: the pop-up is scattered.
    void ShowScore(int iScore, eng::Node* obj, bool isMuTong, bool bShow, float dtime, bool bPos);
    // A bubble left on the board of a won level: its score is added at once, and the bubbles
    // cleared in one frame share one pop-up of their sum (one per bubble would be a wall of
    // digits).
    void ShowBoardBonus(int iScore, eng::Node* obj);
    // Stars and bar fill from the score; lights the marks of the stars earned.
    void setStars();
    void initStar(int n);
    // The bar fill (0..1) and the stars (0..3) a score stands for, against thresholds t1 < t2 <
    // t3: 0..48 % up to t1, 48..80 % up to t2, 80..100 % up to t3; a score equal to a threshold
    // does not earn it yet.
    static float StarFill(float s, float t1, float t2, float t3, int& stars);
    // Where digit k of a score pop-up stands (x, world units) and its scale. Sums of the win
    // bonus may have five digits or more; they stand at the four-digit pitch.
    struct DigitPlace {
        float x = 0;
        float scale = 1;
    };
    static DigitPlace PopupDigitPlace(int iScore, int k);
    // Reacts to the combo counter after every resolved shot.
    void BubbleCombo(int iCombo);
    // The combo glow when the goal is met.
    void WinCombo();

    // --- texts ------------------------------------------------------------------------------------
    // The localized text "KillBubble" + iType at local (x, y, z) of the HUD, animated by type;
    // adds score to the level score (also when 0).
    void ShowGameText(int iType, float x, float y, float z, int score);

    // --- boss -------------------------------------------------------------------------------------
    void bossHpInit();
    void CutHp(int iHp);
    // Boss win: random rewards from the "hua6" rows, shown together, then the flower garden.
    void BossReward();

    // --- windows ----------------------------------------------------------------------------------
    // Opens an in-game window by name under windowsKeeper ("ReadyGoWindow", "PauseWindow",
    // "WinWindow", "LoseWindow", ...); other names open nothing.
    void showWindow(const std::string& wd);
    // The names showWindow knows, in table order, and the template of one (empty for any other
    // name).
    static std::vector<std::string> WindowNames();
    static std::string WindowTemplate(const std::string& wd);
    // A shop, reward, result or feature window is open (aiming is refused then).
    bool CheckOpenUI();
    bool CheckOpenPauseUI();
    // Shows or hides the flying-layer background of flying-elf levels.
    void ShowFlyBg(bool show);
    // Builds the window template `path` under windowsKeeper; null (logged with the name) when
    // it cannot be built.
    eng::Node* OpenNamedWindow(const std::string& wd, const std::string& path);

    // --- boosters (GameUISkill.cpp) --------------------------------------------------------------
    // The three in-level booster buttons under SkillFather, and the booster-stock hooks of the
    // profile (refresh, charge a bought barrel) while the HUD exists.
    void LoadSkill();
    // Refreshes in-level button i (1..3; 4..6 name the same buttons; 100 all three).
    void ResSkillCount(int i);
    // At the start banner's opening: the barrel charge's draw, then the free boosters that
    // failure assistance granted.
    void UseFreeSkill();
    // At the start banner's end: takes the chosen pre-level boosters and starts their
    // presentations, one at a time in the order 1, 2, 3, 0.
    void InitUserSkillAni();
    void GameOutUseSkill();
    // Presentations of pre-level boosters 1 (long aim line), 2 (third slot), 3 (ten shots) and
    // 0 (barrel charge); each starts the next one taken when it ends.
    void Skill1();
    void Skill2();
    void Skill3();
    void Skill4();

    // Name of the last window asked for (empty when none).
    const std::string& LastWindow() const { return lastWindow_; }
    // The level stands lost: the lose window was asked for and no shots were added since.
    bool LoseShown() const { return loseShown_; }
    // Pause requests are allowed now (the shooter is in place, nothing open, not won).
    bool PauseAllowed() const;
    // The fill amount the bar shows and the stars it stands for (for tests and the sim).
    float BarFill() const;

    // The goal counter pieces under BallsContainer: one per goal unit still to be collected, or
    // the single piece of the win bonus once the goal is met.
    int GoalPieceCount() const;

private:
    void BindHud();
    void InstallHooks();
    void ClearHooks();
    void ResultRequest();
    void BackKey();
    void DevKeys();
    void RotateMusic();
    eng::Task DeferredBossScore(int iScore, eng::Ref<eng::Node> obj, float dtime, bool bPos);
    // A pop-up of iScore's digits at world (x, y) of `at`; while the win bonus runs it takes a
    // place that covers no other pop-up still on show.
    void SpawnScorePopup(int iScore, eng::Vec3 at, bool isMuTong, bool bPos);
    eng::Task ShowBoardBonusPopup();
    void SlideCombo();
    void ShowComboGlow();

    std::string lastWindow_;
    bool comboBannerShowing_ = false;
    bool notchApplied_ = false;
    // The boss's health is set up once per attempt (the HUD's start and the level load both ask).
    bool bossHpSet_ = false;
    // What AnchorHudEdges and FitViewBottom have moved so far (canvas units, world units).
    float edgeShift_ = 0, viewGrown_ = 0;
    bool loseShown_ = false;
    float barFill_ = 0;
    PopupPlacer popups_;
    // The board bonus of this frame, waiting for its pop-up: sum and summed positions.
    int boardBonus_ = 0, boardBonusCount_ = 0;
    eng::Vec3 boardBonusAt_{};
};

}  // namespace hexpop
