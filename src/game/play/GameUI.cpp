/*
 * Runs the in-game HUD from waking to teardown. Awake builds the canvas from its template, binds
 * the widgets and installs the hooks through which the level data and the profile call back into
 * the HUD; Start then resets the per-level state and fits the view. The fitting steps depend on
 * their order, since the later ones read the camera size and canvas scale that the earlier ones
 * set. Update polls the goal pieces and requests the win window when none is left. Named windows
 * go through showWindow, which applies the pause, lose and start rules before anything is opened,
 * and gameIsWin and PassLevel's start flag tie these paths together.
 */
#include "game/play/GameUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Button.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/MuTong.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/KeyboardAim.h"
#include "game/play/LevelKeys.h"
#include "game/play/LevelPrewarm.h"
#include "game/play/LevelRecorder.h"
#include "game/play/PassLevel.h"
#include "game/play/PlayComponents.h"
#include "game/play/ReadyGoWindow.h"
#include "game/play/ResultScreens.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/TestScript.h"
#include "game/ui/BackKey.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/RewardDisplay.h"
#include "game/ui/ScreenToast.h"
#include "game/ui/UI.h"
#include "game/ui/UIStacking.h"

namespace hexpop {

namespace {

constexpr float kFadeSeconds = 1.0f;
// The combo glow rides with the camera, between the background and the board.
constexpr float kGlowZ = 50.0f;
// Domestic edition: levels above this count as a play of this login.
constexpr int kLoginPlayLevel = 20;
// The pause button's press.
constexpr float kPressScale = 0.9f, kPressSeconds = 0.08f;

// In-game windows by name and their templates. The result requests go through ResultScreens,
// which shows the edition's screens (the win and lose windows, or the result panels).
struct NamedWindow {
    const char* name;
    const char* path;
};
constexpr NamedWindow kWindows[] = {
    {"ReadyGoWindow", "Windows/ReadyGoCanvas"},     {"GuideWindow", "Windows/GuideCanvas"},
    {"PauseWindow", "Windows/PauseCanvas"},         {"WinWindow", "Windows/winCanvas"},
    {"NoMoreBubbles", "Windows/NoMoreMovesWindow"}, {"LoseWindow", "Windows/LoseCanvas"},
};

// The windows whose end starts play (the start banner and the window set's notice and guide).
bool StartsPlay(const std::string& wd) {
    return wd == "ReadyGoWindow" || wd == "NoMoreBubbles" || wd == "GuideWindow";
}

// Looks up a widget by path and wraps its component. A null root, a missing node or a missing
// component all give an empty reference, which is why users of the bound widgets test get() first.
template <class T>
eng::Ref<T> Bind(eng::Node* root, const char* path) {
    eng::Node* n = root ? root->Find(path) : nullptr;
    return n ? eng::Ref<T>(n->GetComponent<T>()) : eng::Ref<T>();
}

}  // namespace

void GameUI::Awake() {
    instance = this;
    // The level adapts to the device's shape (AutoShipei): it takes the whole screen.
    eng::Screen::UseFullScreen(true);
    // First, so that the level's seed is fixed before anything of the level draws.
    if (!node()->GetComponent<LevelRecorder>()) node()->AddComponent<LevelRecorder>();
    // The desktop's keys: the aim and shot, and the level's other controls.
    if (!node()->GetComponent<KeyboardAim>()) node()->AddComponent<KeyboardAim>();
    if (!node()->GetComponent<LevelKeys>()) node()->AddComponent<LevelKeys>();
    PlayComponents::Register();
    eng::World& world = eng::World::Current();
    // A canvas that is already set is kept; otherwise the HUD would be built a second time under
    // the scene root.
    if (!canvas) canvas = eng::Instantiate(kHudTemplate, world.sceneRoot());
    BindHud();
    InstallHooks();
}

// Resolves the widget paths once, so later code works from references. A path absent from the
// template leaves its reference empty and only that widget's updates are skipped.
void GameUI::BindHud() {
    eng::World& world = eng::World::Current();
    eng::Node* c = canvas.get();
    auto find = [c](const char* path) { return c ? c->Find(path) : nullptr; };
    fade = find("fade");
    TopBg = find("TopBg");
    TopBgBoss = find("TopBgBoss");
    LevelGameBossHp = Bind<eng::Image>(c, "TopBgBoss/LevelGameBossHp");
    mubiaoiCon1 = find("top/goal/mubiaoiCon1");
    mubiaoiCon2 = find("top/goal/mubiaoiCon2");
    levelTxt = Bind<eng::Text>(c, "levelTxt");
    BubbleCountText = Bind<eng::Text>(c, "top/shots/BubbleCountText");
    ballsCounter = Bind<eng::Text>(c, "ballsCounter");
    BallsContainer = find("BallsContainer");
    scoreTxt = Bind<eng::Text>(c, "top/scoreTxt");
    ScoreImgBG = find("top/ScoreImgBG");
    ScoreImg = Bind<eng::Image>(c, "top/ScoreImgBG/ScoreImg");
    for (int k = 0; k < 3; ++k)
        emptyStar[k] = find(("top/ScoreImgBG/emptyStar" + std::to_string(k + 1)).c_str());
    ComboViewObj = find("ComboViewObj");
    ComboText = Bind<eng::Text>(c, "ComboViewObj/ComboText");
    ComboNumbText = Bind<eng::Text>(c, "ComboViewObj/ComboNumbText");
    PauseBtnObj = find("PauseBtn");
    TipBubbleObj = find("TipBubbleObj");
    TipBubbleObjNumber = find("TipBubbleObj/TipBubbleObjNumber");
    ShowGameTextObj = find("gameTexts");
    windowsKeeper = find("windowsKeeper");
    FlyBg = find("FlyBg");
    // Falls back to the canvas, then to the HUD's own node, so that windows have a parent.
    // CheckOpenPauseUI allows for the canvas case, where the children are ordinary widgets and not
    // windows.
    if (!windowsKeeper) windowsKeeper = c ? c : node();

    mainCamera = world.Find("Main Camera");
    if (eng::Node* cam = mainCamera.get()) {
        // The shooter anchor: where the launcher stands on the design view.
        if (!(QiuPos = cam->FindChild("QiuPos"))) {
            // Created only when the camera has no such child. It has to exist before AutoShipei,
            // which raises it on tall screens.
            eng::Node* q = eng::Node::Create("QiuPos", cam);
            q->SetLocalPosition({0, BubbleSpawner::kLauncherY, 0});
            QiuPos = q;
        }
        gameBG = cam->FindChild("gameBG");
        if (eng::Node* bg = gameBG.get()) bgImage = bg->GetComponent<eng::SpriteRenderer>();
        eng::Node* father = eng::Node::Create("fx_combleObj_Father", cam);
        father->SetLocalPosition({0, 0, kGlowZ});
        fx_combleObj_Father = father;
    }
    if (eng::Node* pause = PauseBtnObj.get())
        if (auto* btn = pause->GetComponent<eng::Button>()) {
            // The listener keeps a Ref and tests it on each click instead of using a raw this.
            eng::Ref<GameUI> self(this);
            btn->onClick.AddListener([self] {
                if (GameUI* ui = self.get()) ui->showWindow("PauseWindow");
            });
        }
}

// Connects the level data and the profile to this HUD. Each callback tests its Ref before use, and
// ClearHooks must reset whatever is installed here, so a new hook needs a line in both methods.
void GameUI::InstallHooks() {
    eng::Ref<GameUI> self(this);
    LevelManager::Hooks.CheckBossLevel = [self] {
        if (GameUI* ui = self.get()) ui->CheckBossLevel();
    };
    LevelManager::Hooks.GoalIcons = [self](bool fly) {
        if (GameUI* ui = self.get()) ui->ShowGoalIcon(fly);
    };
    LevelManager::Hooks.InitStarData = [self] {
        if (GameUI* ui = self.get()) ui->InitStarData();
    };
    LevelManager::Hooks.ShotSpent = [self] {
        if (GameUI* ui = self.get()) ui->ShotSpent();
    };
    // Shots bought or rewarded: the level goes on with them.
    ProfileHooks::Get().AddShots = [self](int shots) {
        GameUI* ui = self.get();
        if (!ui) return;
        LevelManager& lm = LevelManager::Instance();
        // A negative count is raised to 0 before the addition, so the player gets the full amount:
        // with -1 stored, 5 added shots give 5 and not 4.
        lm.iBubbleCount = std::max(0, lm.iBubbleCount) + shots;
        lm.iBubbleUseCount = 0;
        if (PassLevel* flow = PassLevel::action) flow->KillLiuhan();
        if (BubbleSpawner* board = BubbleSpawner::Instance) board->initReadyBubble(true, false);
        ui->LoadBubbleCount();
        ui->KillNowBuyBubble();
        // The level no longer stands lost, so LoseShown answers false until a lose window is
        // accepted again.
        ui->loseShown_ = false;
    };
    // Rewards credited during the level (the boss's, a bundle bought) show over the HUD.
    RewardDisplay::Install();
}

// Also clears LoadSkill and ChargeBucket, the booster-stock hooks of the profile, which
// InstallHooks does not set.
void GameUI::ClearHooks() {
    LevelManager::Hooks.CheckBossLevel = nullptr;
    LevelManager::Hooks.GoalIcons = nullptr;
    LevelManager::Hooks.InitStarData = nullptr;
    LevelManager::Hooks.ShotSpent = nullptr;
    ProfileHooks::Get().AddShots = nullptr;
    ProfileHooks::Get().LoadSkill = nullptr;
    ProfileHooks::Get().ChargeBucket = nullptr;
    RewardDisplay::Uninstall();
}

void GameUI::OnDestroy() {
    // When another HUD has already published itself as instance, the hooks and the full-screen
    // setting are its own, and this older one must leave them alone.
    if (instance == this) {
        instance = nullptr;
        ClearHooks();
        eng::Screen::UseFullScreen(false);
    }
}

void GameUI::Start() {
    instance = this;
    if (eng::Node* f = fade.get()) {
        f->SetActive(true);
        if (auto* img = f->GetComponent<eng::Image>()) {
            img->SetAlpha(1);
            // The completion callback tests a Ref to the node. Switching the node off at the end
            // takes the faded image out of the scene's active objects instead of leaving it there
            // at alpha 0.
            eng::Ref<eng::Node> ref(f);
            eng::DOFade(img, 0, kFadeSeconds)->SetTarget(f)->OnComplete([ref] {
                if (eng::Node* n = ref.get()) n->SetActive(false);
            });
        }
    }
    if (UI::Instance().GetPanelCount() > 0) UI::Instance().ClosePanel();
    LevelPrewarm::Request(*this);

    LevelManager& lm = LevelManager::Instance();
    DataManager& dm = DataManager::Instance();
    ShowGoalIcon(lm.bflylevel);
    CheckBossLevel();
    // Order matters from here. AutoShipei sets the camera size outright, replacing FitCamera's
    // result on tall screens; AnchorHudEdges needs the canvas reference height it chose, and
    // FitViewBottom and the later setBg need the final camera size.
    FitCamera();
    if (!(dm.bChinaIos && !dm.bGooglePay)) AutoShipei();
    AnchorHudEdges();
    FitViewBottom();

    dm.StarGameFlage = false;
    dm.isUpdateWinData = false;
    if (eng::Image* bar = ScoreImg.get()) bar->SetFillAmount(0);
    const bool challenge = LevelManager::IsChallengeLevel(lm.iNowSelectLevelIndex);
    if (eng::Node* frame = ScoreImgBG.get()) frame->SetActive(!challenge);
    // A challenge level starts from the score carried in iDareScore, other levels from 0. Both the
    // HUD's score and the level manager's take this value before the score text is drawn.
    iSkillCountText = challenge ? dm.iDareScore : 0;
    // The level's score starts with the HUD, not with the last level's (the result screens read it).
    lm.iNowScore = iSkillCountText;
    InitStarData();
    // The first child of each mark is switched off so the level begins with no star shown; a mark
    // without children is skipped.
    for (auto& mark : emptyStar)
        if (eng::Node* m = mark.get(); m && m->ChildCount() > 0) m->Child(0)->SetActive(false);
    SetScoreText(iSkillCountText);
    LoadBubbleCount();
    LoadSkill();
    if (eng::Node* combo = ComboViewObj.get()) combo->SetActive(false);
    if (LoadingSceneUI* overlay = LoadingSceneUI::action) overlay->ChangeCanvasCamera(eng::Camera::main());

    if (eng::Text* t = levelTxt.get()) {
        if (LevelManager::IsBossLevel(lm.iNowSelectLevelIndex))
            BaseUIAnimation::SetLanguageFont("BossLevelTitle", t, "");
        else
            BaseUIAnimation::SetLanguageFont(kTitleKey, t, std::to_string(lm.iNowSelectLevelIndex));
    }
    // The comparison is strict, so level 20 does not count and level 21 is the first that does.
    if (InitGame::bChinaVersion && lm.iNowSelectLevelIndex > kLoginPlayLevel &&
        TestScript::Instance().IsOpen()) {
        dm.SaveUserDate("DB_ThisLoginPlay", 0);
        dm.SaveUserDate("DB_ThisLoginEnterGame", dm.GetUserDataI("DB_ThisLoginEnterGame") + 1);
    }
    lm.RBubbleSum = 0;
    buyBuShuCount = 0;
    buyBuyBuShu = 0;
    isZhiJieBoFang = false;
    setBg();
    RotateMusic();
}

void GameUI::RotateMusic() {
    TestScript& prefs = TestScript::Instance();
    if (!prefs.IsOpen()) return;
    // Tracks cycle 1, 2, 3, 1: a stored 3 gives (3 + 1) % 4 = 0, which is moved to 1, so the
    // rotation does not pick 0. With nothing stored the default 0 leads to track 1. The choice is
    // saved even when no sound controller exists.
    int m = (prefs.GetInt(kMusicKey, 0) + 1) % kMusicTracks;
    if (m == 0) m = 1;
    if (SoundController* s = SoundController::instance) s->playMusic(m);
    prefs.SetInt(kMusicKey, m);
}

void GameUI::ShowGoalIcon(bool flyLevel) {
    if (eng::Node* a = mubiaoiCon1.get()) a->SetActive(!flyLevel);
    if (eng::Node* b2 = mubiaoiCon2.get()) b2->SetActive(flyLevel);
}

// Hides both bars before showing one, so a repeated call cannot leave the two visible together.
// Both Start and the level data's hook come here.
void GameUI::CheckBossLevel() {
    if (eng::Node* t = TopBg.get()) t->SetActive(false);
    if (eng::Node* t = TopBgBoss.get()) t->SetActive(false);
    const bool boss = LevelManager::IsBossLevel(LevelManager::Instance().iNowSelectLevelIndex);
    eng::Node* shown = boss ? TopBgBoss.get() : TopBg.get();
    if (shown) shown->SetActive(true);
    if (boss) bossHpInit();
    if (DataManager::Instance().bLiuhai && shown && !notchApplied_) {
        // Latched because this method runs more than once; without it each further call would
        // lower the bar by another 65 units.
        notchApplied_ = true;
        constexpr float kNotchDrop = 65;
        eng::Vec3 p = shown->localPosition();
        shown->SetLocalPosition({p.x, p.y - kNotchDrop, p.z});
    }
}

void GameUI::FitCamera() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const float a = eng::Screen::width() / eng::Screen::height();
    // The visible width is twice the orthographic size times the aspect. On a 600 by 1200 screen
    // the aspect is 0.5, so a size of 6.4 shows 6.4 units, less than 7.2, and the size becomes 7.2
    // / (2 * 0.5) = 7.2. A view already wide enough is untouched.
    if (devWidth > 2 * cam->orthographicSize() * a) cam->SetOrthographicSize(devWidth / (2 * a));
}

void GameUI::AutoShipei() {
    if (eng::Screen::height() <= kReferenceHeight) return;
    const float a = eng::Screen::width() / eng::Screen::height();
    const float d = kDesignAspect - a;
    // Both adaptations grow linearly with d, the shortfall from the design aspect. For 720 by
    // 1560, a is about 0.4615 and d about 0.1013, which gives a reference height near 1506 and a
    // camera size near 7.53; the anchor rises by about 1.13.
    canvasReferenceHeight = d * kTallReferencePerAspect + kReferenceHeight;
    if (eng::Canvas* c = canvas ? canvas->GetComponent<eng::Canvas>() : nullptr)
        c->SetReferenceHeight(canvasReferenceHeight);
    if (eng::Camera* cam = eng::Camera::main())
        cam->SetOrthographicSize(d * kTallOrthoPerAspect + kDesignOrthoSize);
    if (eng::Node* q = QiuPos.get()) {
        eng::Vec3 p = q->localPosition();
        q->SetLocalPosition({p.x, p.y + d * kTallOrthoPerAspect, p.z});
    }
}

void GameUI::AnchorHudEdges() {
    eng::Node* c = canvas.get();
    const eng::Canvas* cv = c ? c->GetComponent<eng::Canvas>() : nullptr;
    if (!cv) return;
    // Half the canvas height beyond 1280, less what was moved before: a canvas 1506 units tall
    // gives 113 on the first call and 0 on the next. Keeping the running total in edgeShift_ makes
    // repeated calls harmless to the layout.
    const float extra = (eng::Screen::height() / cv->scaleFactor() - kReferenceHeight) / 2 - edgeShift_;
    if (std::abs(extra) < 1e-4f) return;
    edgeShift_ += extra;
    auto shift = [c](const char* name, float dy) {
        if (eng::Node* n = c->FindChild(name)) {
            const eng::Vec3 p = n->localPosition();
            n->SetLocalPosition({p.x, p.y + dy, p.z});
        }
    };
    // Top pieces move up and bottom pieces down by the same amount, because the extra height is
    // split evenly about the canvas centre. Names that are not direct children of the canvas are
    // skipped.
    for (const char* name : kTopAnchored) shift(name, extra);
    for (const char* name : kBottomAnchored) shift(name, -extra);
}

void GameUI::FitViewBottom() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    // Only growth not yet applied counts. A camera size of 7.53 gives 1.13 on the first call; a
    // second call at the same size finds 0 and returns before the launcher block could be lowered
    // twice.
    const float grown = cam->orthographicSize() - kDesignOrthoSize - viewGrown_;
    if (std::abs(grown) < 1e-5f) return;
    viewGrown_ += grown;
    MuTong::PlaceBarrels(cam->orthographicSize());
    // The launcher waits below the view's bottom edge, as far as on the design view.
    if (BubbleSpawner* board = BubbleSpawner::Instance)
        if (eng::Node* block = board->moveObj.get(); block && !board->initReady) {
            // Reached only while initReady is false. After that the block's place belongs to play,
            // and moving it here would displace the launcher.
            const eng::Vec3 p = block->localPosition();
            block->SetLocalPosition({p.x, p.y - grown, p.z});
        }
}

void GameUI::setBg() {
    eng::SpriteRenderer* bg = bgImage.get();
    eng::Camera* cam = eng::Camera::main();
    if (!bg || !cam || !bg->sprite()) return;
    const float h = bg->LocalBounds().h;
    if (h <= 0) return;
    // The view is twice the orthographic size high, so a sprite 6.4 units tall under a camera size
    // of 6.4 is scaled by 12.8 / 6.4 = 2. The check above keeps a sprite of no height from causing
    // a division by zero.
    const float s = 2 * cam->orthographicSize() / h;
    bg->node()->SetLocalScale(eng::Vec3{s, s, 0});
}

void GameUI::Update() {
    // Once gameIsWin is set the polling stops, so the win window is not requested again every
    // frame.
    if (!gameIsWin) ResultRequest();
    BackKey();
    DevKeys();
}

// Returns -1 when there is no container, which differs from 0, an existing container with no
// active piece. Inactive children are not counted.
int GameUI::GoalPieceCount() const {
    const eng::Node* box = BallsContainer.get();
    if (!box) return -1;
    int n = 0;
    for (size_t i = 0; i < box->ChildCount(); ++i)
        if (box->Child(i)->activeSelf()) ++n;
    return n;
}

void GameUI::ResultRequest() {
    const int left = GoalPieceCount();
    // A missing container must not pass as a met goal: without this return, -1 would satisfy the
    // test below and win the level.
    if (left < 0) return;
    if (eng::Text* t = ballsCounter.get()) t->SetText(std::to_string(left));
    if (left <= 0) {
        // The latch follows the request, so code run inside showWindow can still find gameIsWin
        // false. From the next frame Update skips this method, and a later LoseWindow request is
        // refused.
        showWindow("WinWindow");
        gameIsWin = true;
    }
}

void GameUI::BackKey() {
    // The namespace must be spelled out, because inside the class the plain name BackKey finds
    // this method and hides the type.
    hexpop::BackKey::Handle(hexpop::BackKey::Scene::Level);
}

void GameUI::DevKeys() {
    // The guard is cleared on the first press, so the key acts once per HUD. bWin is set before
    // FlyOver is called, and stays set even if there is no flow to call.
    if (b && eng::Input::GetKeyDown(eng::Key::L)) {
        b = false;
        PassLevel::bWin = true;
        if (PassLevel* flow = PassLevel::action) flow->FlyOver();
    }
    if (bl && eng::Input::GetKeyDown(eng::Key::U)) {
        bl = false;
        hexpop::BackKey::Press(hexpop::BackKey::Scene::Level);
    }
}

bool GameUI::CheckOpenUI() {
    return Util::GetNowOpenUI();
}

bool GameUI::CheckOpenPauseUI() {
    const eng::Node* keeper = windowsKeeper.get();
    // Children of the keeper count as open windows only when it is not the canvas itself, whose
    // ordinary widgets would otherwise make this true all the time.
    const bool window = keeper && keeper != canvas.get() && keeper->ChildCount() > 0;
    return Util::GetNowOpenUI() || UI::Instance().GetPanelCount() > 0 || window;
}

bool GameUI::PauseAllowed() const {
    // Not during the start banner: its end starts the shooting, which a pause must not do.
    const PassLevel* flow = PassLevel::action;
    if (flow && !flow->bGameStart) return false;
    // A lesson's small tip stays up until the player acts; it must not keep the level from pausing.
    UI& ui = UI::Instance();
    // The small tip is tolerated only on its own: with a second panel beneath it the count is 2
    // and the pause is refused.
    const bool panels = ui.GetPanelCount() == 0 ||
                        (ui.GetPanelCount() == 1 && ui.GetTopPanelType() == UIPanelType::GuideMinPanel);
    return BubbleSpawner::IsWait && panels && !gameIsWin && !PassLevel::bWin && !DataManager::Instance().bUiIsOpen &&
           BaseUIAnimation::bClickButton;
}

void GameUI::ShowFlyBg(bool show) {
    if (eng::Node* f = FlyBg.get()) f->SetActive(show);
}

std::vector<std::string> GameUI::WindowNames() {
    std::vector<std::string> names;
    for (const NamedWindow& k : kWindows) names.push_back(k.name);
    return names;
}

// Matches the name exactly. The empty string for an unknown name is what makes showWindow stop
// without opening anything.
std::string GameUI::WindowTemplate(const std::string& wd) {
    for (const NamedWindow& k : kWindows)
        if (wd == k.name) return k.path;
    return {};
}

void GameUI::showWindow(const std::string& wd) {
    // Recorded before any check, so LastWindow also reports unknown names and requests that are
    // then refused.
    lastWindow_ = wd;
    const std::string path = WindowTemplate(wd);
    if (path.empty()) return;

    // The window set of the simple level list opens a level with its notice and guide window.
    if (wd == "ReadyGoWindow" && !InitGame::bChinaVersion) {
        // The nested call records NoMoreBubbles as the last window. It cannot recurse further, as
        // that name does not meet this condition.
        showWindow("NoMoreBubbles");
        return;
    }
    if (wd == "PauseWindow") {
        if (!PauseAllowed()) return;
        PassLevel* flow = PassLevel::action;
        const bool wasStarted = flow && flow->bGameStart;
        // Must come after PauseAllowed, which refuses while this flag is false. That same rule
        // turns down a second pause request until play is started again. The earlier value is kept
        // for the case where no window opens.
        if (flow) flow->bGameStart = false;
        if (eng::Node* btn = PauseBtnObj.get()) {
            // A press during a running animation would otherwise start from a half-shrunk button,
            // so the old tweens are ended and the scale reset first.
            eng::KillTweens(btn);
            btn->SetLocalScale(1.0f);
            eng::NewSequence()
                ->Append(eng::DOScale(btn, kPressScale, kPressSeconds))
                ->Append(eng::DOScale(btn, 1.0f, kPressSeconds))
                ->SetTarget(btn);
        }
        LevelManager::Instance().bRstart = true;
        isZhiJieBoFang = false;
        // Without a pause window the level must not stay stopped.
        if (!OpenNamedWindow(wd, path) && flow) flow->bGameStart = wasStarted;
        return;
    }
    if (wd == "LoseWindow") {
        if (gameIsWin) return;
        if (PassLevel* flow = PassLevel::action; flow && !flow->AllowLose()) return;
        // Set only after both refusals have been passed, so a rejected request does not mark the
        // level as lost.
        loseShown_ = true;
    }
    if (wd == "WinWindow") {
        if (BubbleSpawner* board = BubbleSpawner::Instance) board->WinFallBubble();
        ResultScreens::Of(*this).RequestWin(path);
    } else if (wd == "LoseWindow") {
        ResultScreens::Of(*this).RequestLose(path);
    } else if (!OpenNamedWindow(wd, path) && StartsPlay(wd)) {
        // A level whose start window cannot be shown still starts, guide and all.
        ReadyGoWindow::StartPlay();
    }
    // Reached only by accepted results, since a refused LoseWindow has already returned above.
    if (wd == "WinWindow" || wd == "LoseWindow")
        if (LevelRecorder* rec = LevelRecorder::instance) rec->Save();
}

// Callers rely on the null result: a failed pause restores the start flag, and a failed start
// window goes straight to StartPlay. The failure is logged and also shown to the player as a
// toast.
eng::Node* GameUI::OpenNamedWindow(const std::string& wd, const std::string& path) {
    eng::Node* keeper = windowsKeeper.get();
    if (!keeper) keeper = node();
    eng::Node* w = eng::Instantiate(path, keeper);
    if (!w) {
        eng::Log::Error("GameUI: the window " + wd + " (" + path + ") cannot be opened");
        ScreenToast::Unavailable();
        return nullptr;
    }
    UIStacking::Raise(w);
    return w;
}

}  // namespace hexpop
