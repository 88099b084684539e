/*
 * Opens the system panels from their templates and works them by taps, checking labels, pictures,
 * stored settings and what lies on top of the panel stack afterwards. The helpers look up paths
 * inside the top panel, so the same path, such as bg/title, reads a different panel once another
 * opens or closes. Panels hand their choices on through DataManager and LevelManager flags, which
 * tests set before opening and read after tapping. Taps are followed by a settling time unless a
 * test has to look at the state before a closing panel has finished.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/LevelManager.h"
#include "game/ui/ExitUIPanel.h"
#include "game/ui/NoticePanel.h"
#include "game/ui/QuitUIPanel.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UIComponents.h"
#include "game/ui/playingScript.h"
#include "game/ui/set1Panel.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

// The system screens built from their shipped templates, driven by taps on their buttons.
class SystemScreens : public UiFixture {
protected:
    // Components are registered before any panel is built, and the text tables are loaded and the
    // language fixed to English because the tests compare literal labels.
    void SetUp() override {
        UiFixture::SetUp();
        UIComponents::Register();
        canvas_->AddComponent<eng::Canvas>();
        DataManager::Instance().LocalStaticLoadData();
        BaseUIAnimation::Language = BaseUIAnimation::kEnglish;
    }
    // An opener set by a test may hold references to that test's local variables, so it is dropped
    // before the next test can call it.
    void TearDown() override {
        eng::Application::SetUrlOpener(nullptr);
        UiFixture::TearDown();
    }

    // Opens a panel and lets it settle.
    BasePanel* Open(UIPanelType t) {
        UI::Instance().OpenPanel(t);
        Seconds(0.4);
        return UI::Instance().TopPanel();
    }
    // Looks a node up by its path below the top panel's root. With no panel open or no such node
    // it records a failure naming the path and returns null.
    eng::Node* Part(const std::string& path) {
        BasePanel* top = UI::Instance().TopPanel();
        eng::Node* n = top ? top->node()->Find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    std::string TextOf(const std::string& path) {
        eng::Node* n = Part(path);
        auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
    // Sends a press and a release at the node's position turned into screen coordinates, so the
    // button is reached through the input path rather than by calling its handler. Passing false
    // for settle returns right after the release step, for checks that must come before a closing
    // panel is gone.
    void Tap(const std::string& path, bool settle = true) {
        eng::Node* n = Part(path);
        if (!n) return;
        const eng::Vec2 at = eng::Canvas::CanvasToScreen(n->position().xy());
        world_->Step({{eng::InputEvent::Type::PointerDown, at.x, at.y}});
        world_->Step({{eng::InputEvent::Type::PointerUp, at.x, at.y}});
        if (settle) Seconds(0.5);
    }
    UIPanelType Top() { return UI::Instance().GetTopPanelType(); }
    DataManager& dm() { return DataManager::Instance(); }
};

TEST_F(SystemScreens, SettingsPanelFillsItsLabelsAndUserId) {
    Open(UIPanelType::set1Panel);
    EXPECT_EQ(TextOf("bg/title"), "Settings");
    EXPECT_EQ(TextOf("bg/btnWanfa/Text"), "How to Play");
    EXPECT_EQ(TextOf("bg/uid"), "") << "no store account: no \"UID:\"";
    // The panel is closed and opened again because the id is stored only after the first opening;
    // the second one fills the label from the profile.
    UI::Instance().ClosePanel(false, false);
    dm().SaveUserDate("DB_GoogleID", std::string("g-42"));
    Open(UIPanelType::set1Panel);
    EXPECT_EQ(TextOf("bg/uid"), "UID:g-42");
}

TEST_F(SystemScreens, PushButtonAlternatesTheStoredChoiceAndItsMark) {
    Open(UIPanelType::set1Panel);
    EXPECT_TRUE(Part("bg/btnPush/check")->activeSelf());
    // A fresh profile starts with the mark showing, and the mark shows while the stored value is
    // 0. The taps therefore store 1, 0 and 1, and the mark goes off, on and off.
    for (int expected : {1, 0, 1}) {
        Tap("bg/btnPush", false);
        EXPECT_EQ(dm().GetUserDataI("DBPushState"), expected);
        EXPECT_EQ(Part("bg/btnPush/check")->activeSelf(), expected == 0);
    }
}

TEST_F(SystemScreens, SwitchedOffMusicAndSoundShowTheOffPictures) {
    // Only the music switch is stored as 0. The sound setting keeps its fresh state and its on
    // picture, which shows that the two buttons read separate settings.
    dm().SaveUserDate("DB_MusicSwitch", 0);
    Open(UIPanelType::set1Panel);
    auto* music = Part("bg/btnMusic")->GetComponent<eng::Image>();
    auto* sound = Part("bg/btnSound")->GetComponent<eng::Image>();
    ASSERT_TRUE(music && music->sprite() && sound && sound->sprite());
    EXPECT_EQ(music->sprite()->path(), "Img/setting/setting_btn_sound");
    EXPECT_EQ(sound->sprite()->path(), "Img/setting/setting_btn_effect_on");
}

// A button of the settings panel, the panel type it must open and the title that panel must carry.
// The title matters where two buttons open the same type, as Privacy and Terms do.
struct SubPanelCase {
    const char* name;
    const char* button;
    UIPanelType opens;
    const char* title;
};

class SettingsSubPanels : public SystemScreens, public ::testing::WithParamInterface<SubPanelCase> {};

TEST_P(SettingsSubPanels, ButtonOpensItsPanelAndItsCloseComesBack) {
    const SubPanelCase& c = GetParam();
    Open(UIPanelType::set1Panel);
    Tap(c.button);
    EXPECT_EQ(Top(), c.opens);
    EXPECT_EQ(TextOf("bg/title"), c.title);
    Tap("bg/btnClose");
    EXPECT_EQ(Top(), UIPanelType::set1Panel);
    // The settings panel must take input again once it is back on top, or its buttons would be
    // dead after the first visit to a sub-panel.
    EXPECT_TRUE(UI::Instance().TopPanel()->interactable());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SettingsSubPanels,
    ::testing::Values(SubPanelCase{"Save", "bg/btnSave", UIPanelType::NoticePanel, "Notice"},
                      SubPanelCase{"Load", "bg/btnLoad", UIPanelType::NoticePanel, "Notice"},
                      SubPanelCase{"HowToPlay", "bg/btnWanfa", UIPanelType::wanfaPanel, "How to Play"},
                      SubPanelCase{"Language", "bg/btnYuyan", UIPanelType::yuyanPanel, "Language"},
                      SubPanelCase{"Privacy", "bg/btnZhengce", UIPanelType::zhencePanel, "Privacy Policy"},
                      SubPanelCase{"Terms", "bg/btnFuwu", UIPanelType::zhencePanel, "Terms of Service"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both buttons open the same panel type, and bzhengce tells it which text to show: true for the
// first scroll view, false for the second. The OK tap in between closes the panel, so that
// bg/btnFuwu is found on the settings panel again.
TEST_F(SystemScreens, PolicyPanelShowsOneOfItsTwoTexts) {
    Open(UIPanelType::set1Panel);
    Tap("bg/btnZhengce");
    EXPECT_TRUE(dm().bzhengce);
    EXPECT_TRUE(Part("bg/xinxi1/Select1ScrollView1")->activeSelf());
    EXPECT_FALSE(Part("bg/xinxi1/Select1ScrollView2")->activeSelf());
    Tap("bg/btnOk");
    Tap("bg/btnFuwu");
    EXPECT_FALSE(dm().bzhengce);
    EXPECT_FALSE(Part("bg/xinxi1/Select1ScrollView1")->activeSelf());
    EXPECT_TRUE(Part("bg/xinxi1/Select1ScrollView2")->activeSelf());
}

TEST_F(SystemScreens, NoticeShowsItsNumberedMessage) {
    Open(UIPanelType::set1Panel);
    Tap("bg/btnSave");
    // The button leaves the number 4 for the notice panel, which shows the text stored under
    // NoticeText4.
    EXPECT_EQ(dm().iNoticePanelType, 4);
    EXPECT_EQ(TextOf("bg/message"), BaseUIAnimation::LanguageText("NoticeText4", ""));
    // The answer flag is raised by the tap but lives only until the panel has closed, so it is
    // read without settling first.
    Tap("bg/btnOk", false);
    EXPECT_TRUE(dm().bNoticePanelType);
    Seconds(0.5);
    EXPECT_FALSE(dm().bNoticePanelType) << "cleared again when the panel has closed";
    EXPECT_EQ(Top(), UIPanelType::set1Panel);
}

TEST_F(SystemScreens, NoticeWithoutATextKeepsTheTemplateMessage) {
    // No text exists for this number, so the label keeps what the template gives it, which is
    // empty.
    dm().iNoticePanelType = 99;
    eng::Log::Capture log;
    Open(UIPanelType::NoticePanel);
    EXPECT_EQ(TextOf("bg/message"), "");
}

TEST_F(SystemScreens, HowToPlayTurnsItsPagesThenCloses) {
    Open(UIPanelType::wanfaPanel);
    EXPECT_EQ(TextOf("bg/pages/counter"), "1/12");
    auto* pages = Part("bg/pages")->GetComponent<playingScript>();
    // The panel opens on page 1, so eleven taps reach page 12. One more tap on the same button
    // closes the panel instead of turning past the end.
    for (int page = 2; page <= 12; ++page) {
        Tap("bg/pages/btnNext", false);
        EXPECT_EQ(pages->page(), page);
    }
    EXPECT_EQ(TextOf("bg/pages/counter"), "12/12");
    EXPECT_EQ(TextOf("bg/pages/text"), BaseUIAnimation::LanguageText("SettingsPlaying12", ""))
        << "the last page shows the desktop's controls";
    auto* picture = Part("bg/pages/picture")->GetComponent<eng::Image>();
    EXPECT_EQ(picture->sprite()->path(), "Img/ui/panels/howto_12");
    Tap("bg/pages/btnNext");
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
}

// Every page's text, in both languages, stays inside its box, and the box keeps clear of the
// panel's border (a text running up to the frame reads as clipped).
TEST_F(SystemScreens, HowToPlayTextsFitTheirPagesInBothLanguages) {
    constexpr float kBorderMargin = 40;
    for (const char* language : {BaseUIAnimation::kEnglish, BaseUIAnimation::kChinese}) {
        // The language is switched before the panel opens, so its labels are built in the language
        // under test.
        BaseUIAnimation::Language = language;
        Open(UIPanelType::wanfaPanel);
        auto* pages = Part("bg/pages")->GetComponent<playingScript>();
        eng::Node* box = Part("bg/pages/text");
        eng::Node* picture = Part("bg/pages/picture");
        ASSERT_TRUE(pages && box && picture);
        const float panelWidth = Part("bg")->size().x;
        // The margin is taken off twice, once for each side of the panel.
        EXPECT_LE(box->size().x, panelWidth - 2 * kBorderMargin) << language;
        // The box's top edge must not lie above the picture's bottom edge. Both nodes share the
        // parent bg/pages, so their local positions can be compared directly.
        EXPECT_LE(box->localPosition().y + box->size().y / 2,
                  picture->localPosition().y - picture->size().y / 2)
            << language << ": the text box runs under the picture";
        auto* text = box->GetComponent<eng::Text>();
        for (int page = 1; page <= playingScript::kPages; ++page) {
            pages->ShowPage(page);
            // An empty text would fit any box, so a height above 0 is required first.
            EXPECT_GT(text->preferredHeight(), 0) << language << " page " << page;
            EXPECT_LE(text->preferredHeight(), box->size().y) << language << " page " << page;
        }
        // The panel must be gone before the next round, or the second language would be checked
        // with the first panel still on the stack.
        UI::Instance().ClosePanel();
        Seconds(0.5);
    }
}

TEST_F(SystemScreens, ContactOpensTheSupportMail) {
    std::string opened;
    // The comma expression stores the address and then returns true, so the mail is caught here
    // and nothing is opened on the machine running the test.
    eng::Application::SetUrlOpener([&](const std::string& url) { return opened = url, true; });
    Open(UIPanelType::set1Panel);
    Tap("bg/btnLianxi");
    // The subject and body are percent-encoded as a mailto link requires: %20 is a space and
    // %0D%0A the line break after the dashes.
    EXPECT_EQ(opened, "mailto:" + set1Panel::sSupportMail +
                          "?subject=hexpop%20Support%20Mail&body=--------------------------------%0D%0A");
}

// The restart flag set before quitting, followed by the values expected afterwards in bRstart2 to
// bRstart7 and bExit.
struct QuitCase {
    const char* name;
    bool restart;
    bool r2, r3, r4, r5, r6, r7, exit;
};

class LevelQuit : public SystemScreens, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(LevelQuit, QuittingInTheGameLeavesTheMarkersAndGoesToTheMap) {
    const QuitCase& c = GetParam();
    LevelManager& lm = LevelManager::Instance();
    dm().ChangeSceneType = EnumSceneType::GameScene;
    lm.bRstart = c.restart;
    lm.bRstart5 = lm.bRstart4 = lm.bRstart2 = true;  // left from before: abandon clears them
    Open(UIPanelType::QuitUI);
    EXPECT_EQ(TextOf("bg/title"), c.restart ? "Restart Level?" : "Leave Level?");
    EXPECT_EQ(TextOf("bg/remark"), BaseUIAnimation::LanguageText("QuitUIRemark", ""));
    // The markers are set by the tap itself, so they are read before the panel has closed. The
    // scene change comes only later, hence the wait further down.
    Tap("bg/btnQuit", false);
    EXPECT_EQ(lm.bRstart, c.restart);
    EXPECT_EQ(lm.bRstart2, c.r2);
    EXPECT_EQ(lm.bRstart3, c.r3);
    EXPECT_EQ(lm.bRstart4, c.r4);
    EXPECT_EQ(lm.bRstart5, c.r5);
    EXPECT_EQ(lm.bRstart6, c.r6);
    EXPECT_EQ(lm.bRstart7, c.r7);
    EXPECT_EQ(lm.bExit, c.exit);
    Seconds(0.3);
    EXPECT_EQ(dm().ChangeSceneType, EnumSceneType::MapScene) << "the map follows the closing";
    EXPECT_FALSE(world_->quitRequested());
}

// Abandoning turns the preset markers 2, 4 and 5 to false and leaves 3, 6, 7 and bExit true.
// Restarting ends with 2 to 7 all true and bExit false, so bExit is what sets an abandoned level
// apart from a restarted one, along with the cleared markers.
INSTANTIATE_TEST_SUITE_P(
    Choices, LevelQuit,
    ::testing::Values(QuitCase{"Abandon", false, false, true, false, false, true, true, true},
                      QuitCase{"Restart", true, true, true, true, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemScreens, QuitOutsideTheGameEndsTheApplication) {
    // The same panel acts on the current scene type: anywhere but in the game it shows the
    // QuitGame1 remark, and its quit button asks the world to end instead of going to the map.
    dm().ChangeSceneType = EnumSceneType::MapScene;
    Open(UIPanelType::QuitUI);
    EXPECT_EQ(TextOf("bg/remark"), BaseUIAnimation::LanguageText("QuitGame1", ""));
    Tap("bg/btnQuit", false);
    EXPECT_TRUE(world_->quitRequested());
}

TEST_F(SystemScreens, TwoFastTapsOnContinueCloseTheQuitPanelOnce) {
    LevelManager::Instance().bRstart = true;
    // The settings panel lies underneath as a witness: if the second call closed a panel too, it
    // would be gone at the end.
    Open(UIPanelType::set1Panel);
    Open(UIPanelType::QuitUI);
    auto* quit = static_cast<QuitUIPanel*>(UI::Instance().TopPanel());
    // The handler is called directly, twice with no frame between, so the second call arrives
    // while the first closing is still under way.
    quit->OnButton2();
    quit->OnButton2();
    EXPECT_FALSE(LevelManager::Instance().bRstart);
    Seconds(0.5);
    EXPECT_EQ(Top(), UIPanelType::set1Panel);
}

TEST_F(SystemScreens, ExitPanelQuitEndsTheApplicationAndContinueCloses) {
    Open(UIPanelType::ExitUI);
    EXPECT_EQ(TextOf("bg/remark"), BaseUIAnimation::LanguageText("QuitGame1", ""));
    Tap("bg/btnContinue");
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    EXPECT_FALSE(world_->quitRequested());
    // Continue has closed the first panel, so a new one is opened to try the quit button.
    Open(UIPanelType::ExitUI);
    Tap("bg/btnQuit", false);
    EXPECT_TRUE(world_->quitRequested());
}

}  // namespace
}  // namespace hexpop::test
