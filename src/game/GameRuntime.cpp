/*
 * Puts the game's static state back to a recorded baseline, so that several games can run one
 * after another in a process. The Keep functions, grouped by area of the game, register statics in
 * one snapshot, which the first Reset takes before it changes anything. Each Reset then destroys
 * the singletons, clears the state that has its own reset function, and restores the snapshot
 * last. A static that is neither registered here nor cleared by one of those calls carries its
 * value into the next game.
 */
#include "game/GameRuntime.h"

#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundFireController.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/FindPath.h"
#include "game/bubbles/Grid.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/RemoveController.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LanguageLabels.h"
#include "game/data/LevelManager.h"
#include "game/features/BuyDaojuPanel.h"
#include "game/features/BuyGoldUI.h"
#include "game/features/ChinaShopPanel.h"
#include "game/features/ChinaShopUI.h"
#include "game/features/ChinaShopView.h"
#include "game/features/ClickDayTask.h"
#include "game/features/DareUI.h"
#include "game/features/DareWinUI.h"
#include "game/features/DayTaskUI.h"
#include "game/features/FirstPacksUI.h"
#include "game/features/GGqiandaoUI.h"
#include "game/features/GameGuide.h"
#include "game/features/GuideMaxUIPanel.h"
#include "game/features/GuideMinUIPanel.h"
#include "game/features/HuaGame.h"
#include "game/features/HuaShopUI.h"
#include "game/features/LotteryUIPanel.h"
#include "game/features/MapHuaTopUI.h"
#include "game/features/NewTask1Icon.h"
#include "game/features/NewTask1UIPanel.h"
#include "game/features/Qiandao7Panel.h"
#include "game/features/Reward24UIPanel.h"
#include "game/features/RewardBtnUI.h"
#include "game/features/SaleAd2UIPanel.h"
#include "game/features/SaleAdUIPanel.h"
#include "game/features/SignInMap.h"
#include "game/features/SignInMapButtons.h"
#include "game/features/SignReward7UIPanel.h"
#include "game/features/SignRewardUI.h"
#include "game/features/SignRewardUIPanel.h"
#include "game/features/VideoRewardPanel.h"
#include "game/features/Vip7UI.h"
#include "game/features/okbuyPanel.h"
#include "game/features/ttdaypk.h"
#include "game/features/zhuanpan.h"
#include "game/map/BtnManager.h"
#include "game/map/Map1.h"
#include "game/map/MapManagerUI.h"
#include "game/map/MapPanelUI.h"
#include "game/map/MapRewardUIPanel.h"
#include "game/map/MapUI.h"
#include "game/map/rightdown.h"
#include "game/platform/DesktopHost.h"
#include "game/platform/Host.h"
#include "game/platform/HostReceivers.h"
#include "game/platform/HostUpdater.h"
#include "game/platform/InitAndroid.h"
#include "game/play/BuyGangUIPanel.h"
#include "game/play/BuySkillUIChinaPanel.h"
#include "game/play/BuySkillUIPanel.h"
#include "game/play/GameUI.h"
#include "game/play/GuideWindow.h"
#include "game/play/KeyboardAim.h"
#include "game/play/LevelLoadGuard.h"
#include "game/play/LevelRecorder.h"
#include "game/play/LosePanel.h"
#include "game/play/NowBuyBubbleUIPanel.h"
#include "game/play/PackSkillIconUIPanel.h"
#include "game/play/PassLevel.h"
#include "game/play/PauseWindow.h"
#include "game/play/PlayPanel.h"
#include "game/play/PlayWindow.h"
#include "game/play/TipFailPanel.h"
#include "game/play/TipWinPanel.h"
#include "game/play/WinPanel.h"
#include "game/profile/PayManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/rules/HuaTables.h"
#include "game/shooting/ReadyBubble.h"
#include "game/ui/BuyLivesChinaUIPanel.h"
#include "game/ui/BuyLivesUI.h"
#include "game/ui/ExitUIPanel.h"
#include "game/ui/Leftdown.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/MailUI.h"
#include "game/ui/MapHooks.h"
#include "game/ui/NoticePanel.h"
#include "game/ui/QuitUIPanel.h"
#include "game/ui/SetPanelUI.h"
#include "game/ui/SettingPanelUI.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/SoundButtonPictures.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowHooks.h"
#include "game/ui/set1Panel.h"
#include "game/ui/wanfaPanel.h"
#include "game/ui/yuyanPanel.h"
#include "game/ui/zhencePanel.h"

namespace hexpop {
namespace {

// Registers the board's statics. All the listed values of a class have to go back together: with
// Grid::TCount restored but Grid::Twaypoints left out, the next game would start with one value
// from the baseline and the other from the game before.
void KeepBoard(eng::Snapshot& s) {
    s.Keep(BubbleSpawner::Instance);
    s.Keep(BubbleSpawner::iForcedRandomIndex);
    s.Keep(BubbleSpawner::IsWait);
    s.Keep(BubbleSpawner::iiOverShootBubbleCountIndex);
    s.Keep(MapMoveSpawner::Instance);
    s.Keep(Grid::action);
    s.Keep(Grid::Twaypoints);
    s.Keep(Grid::Tx);
    s.Keep(Grid::Ty);
    s.Keep(Grid::TCount);
    s.Keep(MuTong::PowerUp);
    s.Keep(FindPath::action);
    s.Keep(FindPath::bpath);
    s.Keep(FindPath::bpath2);
    s.Keep(RemoveController::Instance);
    s.Keep(RemoveController::bwhileturestart);
    s.Keep(ReadyBubble::bjljian);
    s.Keep(ReadyBubble::forcedAim);
}

// Registers the statics of play, the guide and sound. The panel and instance pointers name objects
// that belong to one game. When the first Reset finds them null, later ones make them null again,
// so code that tests such a pointer does not take an object of an earlier game for a live one.
void KeepPlay(eng::Snapshot& s) {
    s.Keep(GameUI::instance);
    s.Keep(KeyboardAim::instance);
    s.Keep(PassLevel::action);
    s.Keep(PassLevel::bWin);
    s.Keep(PlayPanel::panel);
    s.Keep(TipWinPanel::panel);
    s.Keep(WinPanel::panel);
    s.Keep(NowBuyBubbleUIPanel::panel);
    s.Keep(TipFailPanel::panel);
    s.Keep(LosePanel::panel);
    s.Keep(PlayWindow::instance);
    s.Keep(GuideWindow::instance);
    s.Keep(PauseWindow::instance);
    s.Keep(BuySkillUIPanel::panel);
    s.Keep(BuySkillUIChinaPanel::panel);
    s.Keep(BuyGangUIPanel::panel);
    s.Keep(PackSkillIconUIPanel::panel);
    s.Keep(LevelRecorder::bRecord);
    s.Keep(LevelRecorder::NextLevelSeed);
    s.Keep(LevelRecorder::Expected);
    s.Keep(LevelRecorder::instance);
    s.Keep(LevelRecorder::OutputPath);
    s.Keep(LevelLoadGuard::bDirectStartReturns);
    s.Keep(LevelLoadGuard::sFault);
    s.Keep(GameGuide::Instance);
    s.Keep(GuideMinUIPanel::panel);
    s.Keep(GuideMaxUIPanel::panel);
    // SoundController::Awake destroys its own node when this pointer already names another
    // controller. A pointer left from an earlier game would therefore make the next game's
    // controller remove itself, and that game would have no sound. OnDestroy also clears the
    // pointer; the restore covers a game that ended without it.
    s.Keep(SoundController::instance);
    s.Keep(SoundFireController::action);
}

// Registers data addresses, language settings, payment state and the platform side. These are
// largely settings rather than object pointers, so a value left over would not crash the next game
// but quietly change what it loads or shows.
void KeepData(eng::Snapshot& s) {
    // SoundController::LoadClips builds clip addresses from this value when it reads local data,
    // so an address set for one game would otherwise redirect the loading of the next.
    s.Keep(DataManager::Net_Address);
    s.Keep(DataManager::iSkillOpenType);
    s.Keep(LevelManager::bWwwDataFlag);
    s.Keep(LevelManager::iDevBossLevel);
    s.Keep(LevelManager::Net_Address);
    s.Keep(LevelManager::Hooks);
    s.Keep(BaseUIAnimation::Language);
    s.Keep(BaseUIAnimation::LanguageSetting);
    s.Keep(BaseUIAnimation::btnAnimationTime);
    s.Keep(BaseUIAnimation::bClickButton);
    s.Keep(PayManager::action);
    s.Keep(PayManager::Static_fPayGOLDCount);
    s.Keep(PayManager::Paying);
    s.Keep(InitAndroid::action);
    s.Keep(InitAndroid::InitOver);
    s.Keep(InitAndroid::IsHouTai);
    s.Keep(HostUpdater::instance);
    s.Keep(DesktopHost::screens);
    // The current host is reached through a pair of functions and not a static member, so the
    // snapshot gets the one that reads it and the one that sets it. Both must deal with the same
    // value for the restore to bring back the host that was found.
    s.Keep(&Host::Current, &Host::Install);
}

// Registers the interface's statics: panels and instances, open and click flags, and the hooks
// through which parts of the interface call each other. If the first Reset ran before the hooks
// were installed, every later one removes them again, so a game has to install its hooks after
// Reset and not before.
void KeepUi(eng::Snapshot& s) {
    s.Keep(UIManager::oldUI);
    s.Keep(UIManager::MemoryUI);
    s.Keep(UI::LoadTemplate);
    // Hooks can refer to objects of the game that installed them. Restoring them keeps the next
    // game from calling into objects that are gone.
    s.Keep(MapHooks::CloseRightMenu);
    s.Keep(MapHooks::RefreshInviteMarker);
    s.Keep(MapHooks::ResetDoubleTap);
    s.Keep(MapHooks::HideMapUI);
    s.Keep(MapHooks::OpenLevelWindow);
    s.Keep(MapHooks::bClickUI);
    s.Keep(WindowHooks::AdvanceGuide);
    s.Keep(WindowHooks::FlowerShopClosed);
    s.Keep(WindowHooks::BossWinReward);
    s.Keep(WindowHooks::FollowUps);
    s.Keep(WindowHooks::PanelFollowUps);
    s.Keep(SettingPanelUI::action);
    s.Keep(SettingPanelUI::bSettingPanelUIOpen);
    s.Keep(SettingPanelUI::bSettingPanelUIReadyOpen);
    s.Keep(SetPanelUI::action);
    s.Keep(MailUI::action);
    s.Keep(MailUI::bTestMail);
    s.Keep(MapHooks::ShowWindow);
    s.Keep(MapHooks::FadeCoverIn);
    s.Keep(MapHooks::HideCover);
    s.Keep(MapHooks::RefreshCounters);
    s.Keep(MapHooks::OpenOnStart);
    s.Keep(MapHooks::OpenScenes);
    s.Keep(LoadingSceneUI::action);
    s.Keep(Leftdown::action);
    s.Keep(InitGame::Action);
    // The baseline is what the first Reset finds, not the initializer in the class. If this is set
    // to true before the first Reset, each later Reset brings back true; if it is set afterwards,
    // the next Reset undoes it.
    s.Keep(InitGame::bChinaVersion);
    s.Keep(InitGame::bEnios);
    s.Keep(InitGame::bVip7);
    s.Keep(InitGame::bHideSign7Task);
    s.Keep(InitGame::bCloseLBForEnIos);
    s.Keep(InitGame::bStartFlag);
    s.Keep(InitGame::IsBackground);
    s.Keep(InitGame::Logstrwww);
    s.Keep(InitGame::netTime);
    s.Keep(InitGame::resultTime);
    s.Keep(InitGame::sNetTime);
    s.Keep(set1Panel::panel);
    s.Keep(set1Panel::sSupportMail);
    s.Keep(SettingsWindow::sPrivacyUrl);
    s.Keep(yuyanPanel::panel);
    s.Keep(zhencePanel::panel);
    s.Keep(wanfaPanel::panel);
    s.Keep(NoticePanel::panel);
    s.Keep(NoticePanel::okAction);
    s.Keep(ChinaShopPanel::panel);
    s.Keep(ChinaShopUI::instance);
    s.Keep(ChinaShopView::live);
    s.Keep(BuyDaojuPanel::panel);
    s.Keep(okbuyPanel::panel);
    s.Keep(VideoRewardPanel::panel);
    s.Keep(SaleAdUIPanel::panel);
    s.Keep(SaleAd2UIPanel::panel);
    s.Keep(Reward24UIPanel::panel);
    s.Keep(FirstPacksUI::instance);
    s.Keep(Vip7UI::instance);
    s.Keep(BuyGoldUI::instance);
    s.Keep(BuyLivesUI::instance);
    s.Keep(QuitUIPanel::panel);
    s.Keep(ExitUIPanel::panel);
    s.Keep(BuyLivesChinaUIPanel::panel);
    s.Keep(LotteryUIPanel::panel);
    s.Keep(zhuanpan::action);
    s.Keep(Qiandao7Panel::panel);
    s.Keep(SignReward7UIPanel::panel);
    s.Keep(SignRewardUIPanel::panel);
    s.Keep(SignRewardUI::action);
    s.Keep(GGqiandaoUI::action);
    s.Keep(RewardBtnUI::action);
    s.Keep(SignInMap::isCanQiandao);
    s.Keep(SignInMap::DotsChanged);
    s.Keep(SignInMapButtons::instance);
    s.Keep(DayTaskUI::instance);
    s.Keep(ClickDayTask::action);
    s.Keep(NewTask1UIPanel::panel);
    s.Keep(NewTask1Icon::action);
}

// Registers the statics of the challenge screens, which follow the same rule as the other panels:
// a new screen of this area with a static pointer needs its own line here.
void KeepChallenge(eng::Snapshot& s) {
    s.Keep(ttdaypk::action);
    s.Keep(DareUI::action);
    s.Keep(DareWinUI::action);
}

// Registers the garden's statics. Besides the screen pointers this includes
// HuaTables::periodCache, so that what one game stored there is not read by the next.
void KeepGarden(eng::Snapshot& s) {
    s.Keep(HuaGame::action);
    s.Keep(HuaGame::OpenOnStart);
    s.Keep(MapHuaTopUI::action);
    s.Keep(HuaShopUI::action);
    s.Keep(HuaTables::periodCache);
}

// Registers the map's statics. The two click flags of BtnManager go back along with its instance
// pointer, so a click the last game left half handled does not affect the first one on a new map.
void KeepMap(eng::Snapshot& s) {
    s.Keep(MapUI::instance);
    s.Keep(MapManagerUI::instance);
    s.Keep(BtnManager::instance);
    s.Keep(BtnManager::bClickBtn);
    s.Keep(BtnManager::bClickTimeDown);
    s.Keep(Map1::instance);
    s.Keep(rightdown::action);
    s.Keep(MapPanelUI::panel);
    s.Keep(MapRewardUIPanel::panel);
}

}  // namespace

void GameRuntime::Reset() {
    // A function-local static is initialized once, on the first call, and before the statements
    // below it. The snapshot therefore holds the state from before any singleton was destroyed,
    // and later calls reuse it. The groups share no static, so the order in which they are
    // captured is free.
    static const eng::Snapshot kept = [] {
        eng::Snapshot s;
        KeepBoard(s);
        KeepPlay(s);
        KeepData(s);
        KeepUi(s);
        KeepGarden(s);
        KeepMap(s);
        KeepChallenge(s);
        return s;
    }();
    // Singletons go first, while the hooks and pointers they may use on the way out are still in
    // place. The calls that follow clear state which is not registered in the snapshot above.
    eng::SingletonRegistry::ResetAll();
    ProfileHooks::Reset();
    BoardHooks::Reset();
    HostReceivers::Reset();
    LanguageLabels::Clear();
    SoundButtonPictures::Forget();
    // Restoring comes last so that it has the final word: a kept static written while the
    // singletons were destroyed or the hooks reset still ends at its baseline value.
    kept.Restore();
}

}  // namespace hexpop
