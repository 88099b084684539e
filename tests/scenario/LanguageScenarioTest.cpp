/*
 * Boots the game on a stored profile and checks that the language and the sound switches take
 * effect at once and survive a restart. Taps go through the real panels, and results are read back
 * from three places: the texts and pictures on screen, the stored values, and the gains of the
 * audio sources. Restart throws away the world and the managers' state but reopens the same
 * profile file, so what is still set afterwards came from storage. Locale and seeded values have
 * to be in place before Boot, which is when the game reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Audio.h"
#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/null/NullAudioDevice.h"
#include "game/GameRuntime.h"
#include "game/audio/SoundController.h"
#include "game/board/BubbleSpawner.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/map/BtnManager.h"
#include "game/map/MapScene.h"
#include "game/map/MapUI.h"
#include "game/play/GameScene.h"
#include "game/play/GameUI.h"
#include "game/ui/GameScenes.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

// The whole game headless from its boot, on a profile that survives a restart of the game
// (a new world and fresh managers on the same file), with a set system locale.
class LanguageScenario : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The fixture's own canvas is removed, leaving the Canvas/ paths used below to the canvas
        // that the game's scenes build.
        world_->DestroyImmediate(canvas_);
        SetLocale("zh_CN");
        // With the null device the sources' gains can be read on a machine that has no sound
        // output.
        eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
        GameScenes::Register();
        MapScene::Register();
        GameScene::Register();
    }
    void TearDown() override {
        world_.reset();
        UiFixture::TearDown();
    }
    static void SetLocale(std::string locale) {
        // The locale is captured by value because the reader is kept and called after this
        // function has returned.
        eng::Application::SetLocaleReader([locale] { return locale; });
    }
    // Starts the game and waits for the map.
    void Boot() {
        world_->LoadScene(GameScenes::kFirstScene);
        // The first level button must exist too, since tests tap it. If the map is not up within 3
        // s, the boot's own log text is printed.
        ASSERT_TRUE(RunUntil(
            [] { return MapUI::instance && BtnManager::instance && BtnManager::instance->Button(1); }, 3))
            << InitGame::Logstrwww;
        Seconds(1);
    }
    // Closes the game and starts it again on the same profile: the game's state is reset (the
    // current language set to neither language), the machine's (locale, audio device) stays.
    void Restart() {
        // The world goes first, so that its objects are destroyed while the managers they use
        // still hold their state. The new world is made only after the profile has been reopened.
        world_.reset();
        GameRuntime::Reset();
        // With neither language left in the static, a later check for English can pass only if the
        // boot has set it from the profile.
        BaseUIAnimation::Language = "none";
        TestScript::Instance().Open((dir_ / "profile.db").string());
        world_ = std::make_unique<eng::World>();
        Boot();
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Time is counted at 60 steps a second, so 3 s allows 180 steps. The condition is tested
        // before each step and once more after the last, so a condition that already holds costs
        // no step.
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            world_->Step();
        }
        return done();
    }
    void Tap(const std::string& path) {
        eng::Node* n = At(path);
        if (!n) return;
        TapAt(eng::Canvas::CanvasToScreen(n->position().xy()));
    }
    std::string TextAt(const std::string& path) {
        eng::Node* n = At(path);
        auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        // A missing node or component yields a readable marker instead of a crash, and the
        // comparison then fails showing it.
        return t ? t->text() : "<no text>";
    }
    std::string PictureAt(const std::string& path) {
        eng::Node* n = At(path);
        auto* i = n ? n->GetComponent<eng::Image>() : nullptr;
        return i && i->sprite() ? i->sprite()->path() : "<no picture>";
    }
    void OpenSettings() {
        Tap("Canvas/Leftdown/leftdown");
        Tap("Canvas/Leftdown/btnSet");
        ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::set1Panel);
    }
    // The map's own labels and the open settings panel, as the player reads them.
    struct MapTexts {
        std::string settingsTitle, mapsTab, lives, levelRange;
    };
    // The title belongs to the settings panel, so call OpenSettings before relying on that field;
    // the other three are labels of the map itself.
    MapTexts Map() {
        return {TextAt("Canvas/set1Panel/bg/title"), TextAt("Canvas/SettingPanelUI/bar/MapBtn/Text"),
                TextAt("Canvas/TopLeft/Time"), TextAt("Canvas/Header/LevelRange")};
    }
    // Music is spread over two sources and either may be the one playing, so the louder gain
    // stands for the volume heard. Zero means that both are silent.
    static float Loudest(const std::array<std::unique_ptr<eng::AudioSource>, 2>& music) {
        return std::max(music[0]->gain(), music[1]->gain());
    }
    static std::vector<float> EffectGains() {
        std::vector<float> g;
        for (auto& s : SoundController::instance->SfxAudioSource) g.push_back(s->gain());
        return g;
    }
    DataManager& dm() { return DataManager::Instance(); }
};

TEST_F(LanguageScenario, TheSwitchChangesTheMapAndTheLevelAtOnceAndIsKeptAcrossARestart) {
    Boot();
    EXPECT_EQ(BaseUIAnimation::Language, BaseUIAnimation::kChinese) << "first start: the zh_CN locale";
    EXPECT_EQ(dm().GetUserDataS("DB_Language"), BaseUIAnimation::kChinese);
    OpenSettings();
    EXPECT_EQ(Map().settingsTitle, "设置");
    EXPECT_EQ(Map().mapsTab, "地图");
    EXPECT_EQ(Map().lives, "已满");
    EXPECT_EQ(Map().levelRange, "第1-10关");

    Tap("Canvas/set1Panel/bg/btnYuyan");
    ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::yuyanPanel);
    EXPECT_TRUE(At("Canvas/yuyanPanel/bg/btnChinese/check")->activeSelf());
    // The settings panel stays open underneath, so the texts read next show that labels already on
    // screen are rewritten in place.
    Tap("Canvas/yuyanPanel/bg/btnEnglish");
    EXPECT_EQ(BaseUIAnimation::Language, BaseUIAnimation::kEnglish);
    EXPECT_EQ(dm().GetUserDataS("DB_Language"), BaseUIAnimation::kEnglish);
    EXPECT_EQ(TextAt("Canvas/yuyanPanel/bg/title"), "Language");
    EXPECT_EQ(Map().settingsTitle, "Settings");
    EXPECT_EQ(Map().mapsTab, "Maps");
    EXPECT_EQ(Map().lives, "Full");
    EXPECT_EQ(Map().levelRange, "Levels 1-10") << "a text with numbers put in follows the switch too";
    EXPECT_TRUE(At("Canvas/yuyanPanel/bg/btnEnglish/check")->activeSelf());
    EXPECT_FALSE(At("Canvas/yuyanPanel/bg/btnChinese/check")->activeSelf());
    Tap("Canvas/yuyanPanel/bg/btnClose");
    Tap("Canvas/set1Panel/bg/btnClose");

    Tap("Canvas/MapManager/BtnMain/Level1");
    Tap("Canvas/Play/bg/btnPlay");
    ASSERT_TRUE(RunUntil([&] { return GameUI::instance && BubbleSpawner::IsWait; }, 10));
    GameUI& hud = *GameUI::instance;
    EXPECT_EQ(hud.levelTxt->text(), "Level : 1");
    hud.ShowTipBubbleObj();
    const std::string tip = "Canvas/TipBubbleObj/TipText";
    EXPECT_EQ(TextAt(tip), "Shots left");
    // Inside the level the switch is called directly, and the level's title and the open tip must
    // follow without being shown again.
    BaseUIAnimation::SwitchLanguage(BaseUIAnimation::kChinese);
    EXPECT_EQ(hud.levelTxt->text(), "第 1 关");
    EXPECT_EQ(TextAt(tip), "剩余步数");
    // English is put back before the restart because the locale is still zh_CN: only the stored
    // choice can then explain an English start.
    BaseUIAnimation::SwitchLanguage(BaseUIAnimation::kEnglish);

    Restart();
    EXPECT_EQ(BaseUIAnimation::Language, BaseUIAnimation::kEnglish) << "the stored choice, not the locale";
    OpenSettings();
    EXPECT_EQ(Map().settingsTitle, "Settings");
    EXPECT_EQ(Map().mapsTab, "Maps");
}

TEST_F(LanguageScenario, AStoredValueThatIsNoLanguageIsReplacedByTheLocales) {
    dm().SaveUserDate("DB_Language", std::string("Klingon"));
    // Differs from the locale set in SetUp, so the English result can be traced to this reader.
    SetLocale("en_US");
    // Capturing begins before the boot, since that is when the bad value is read; it must be
    // logged exactly once.
    eng::Log::Capture log;
    Boot();
    EXPECT_EQ(BaseUIAnimation::Language, BaseUIAnimation::kEnglish);
    EXPECT_EQ(dm().GetUserDataS("DB_Language"), BaseUIAnimation::kEnglish);
    EXPECT_EQ(log.Count("\"Klingon\""), 1);
    EXPECT_EQ(TextAt("Canvas/SettingPanelUI/bar/MapBtn/Text"), "Maps");
}

TEST_F(LanguageScenario, MusicAndSoundButtonsAreStoredAndHonouredFromTheBootOn) {
    TestScript::Instance().SetInt("FirstTime", 1);
    // A half volume can be told apart from both muted (0) and full (1), so the last check can see
    // that the stored value has come back.
    TestScript::Instance().SetFloat("MusicVolume", 0.5f);
    Boot();
    SoundController* player = SoundController::instance;
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(Loudest(player->curr_nexMusicAudioSource), 0.5f) << "the map's music";
    OpenSettings();
    const std::string music = "Canvas/set1Panel/bg/btnMusic", sound = "Canvas/set1Panel/bg/btnSound";
    EXPECT_EQ(PictureAt(music), "Img/setting/setting_btn_sound_on");

    Tap(music);
    EXPECT_EQ(dm().GetUserDataI("DB_MusicSwitch"), 0);
    EXPECT_EQ(PictureAt(music), "Img/setting/setting_btn_sound");
    EXPECT_FLOAT_EQ(Loudest(player->curr_nexMusicAudioSource), 0.0f);
    // Comparing whole vectors checks the number of effect sources along with each gain.
    EXPECT_EQ(EffectGains(), std::vector<float>(SoundController::kSfxSources, 1.0f)) << "effects still on";
    Tap(sound);
    EXPECT_EQ(dm().GetUserDataI("DB_SoundSwitch"), 0);
    EXPECT_EQ(PictureAt(sound), "Img/setting/setting_btn_effect");
    EXPECT_EQ(EffectGains(), std::vector<float>(SoundController::kSfxSources, 0.0f));

    Restart();
    // The restart destroyed the old world, so the controller has to be fetched again.
    player = SoundController::instance;
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->musicOn());
    EXPECT_FLOAT_EQ(Loudest(player->curr_nexMusicAudioSource), 0.0f) << "silent from the boot on";
    EXPECT_EQ(EffectGains(), std::vector<float>(SoundController::kSfxSources, 0.0f));
    // The volume may change while the music is off, but the gain must stay 0. The next call sets
    // 0.5 again, which is the level expected once the button turns the music back on.
    player->setMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(Loudest(player->curr_nexMusicAudioSource), 0.0f) << "a volume does not unmute";
    player->setMusicVolume(0.5f);
    OpenSettings();
    EXPECT_EQ(PictureAt(music), "Img/setting/setting_btn_sound");
    EXPECT_EQ(PictureAt(sound), "Img/setting/setting_btn_effect");
    Tap(music);
    EXPECT_EQ(dm().GetUserDataI("DB_MusicSwitch"), 1);
    EXPECT_FLOAT_EQ(Loudest(player->curr_nexMusicAudioSource), 0.5f) << "the stored volume again";
    EXPECT_EQ(PictureAt(music), "Img/setting/setting_btn_sound_on");
}

}  // namespace
}  // namespace hexpop::test
