// The map scene built from its template: which map it shows, the buttons' looks, locked maps,
// arrows, taps, drags, the wheel and the double tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "game/map/LevelBtnScriptMin.h"
#include "game/map/MapCloud.h"
#include "game/rules/MapLayout.h"
#include "unit/game/map/MapFixture.h"

namespace hexpop::test {
namespace {

class MapView : public MapFixture {};

std::string TextOf(const eng::Node* n) {
    const auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
    return t ? t->text() : "<no text>";
}

// Coming back from abandoning the first level of a map: the background, the buttons, the title
// and the header all show that map.
TEST_F(MapView, EveryComponentShowsTheSameMap) {
    Passed(10);
    BackFrom(11);
    lm().bExit = lm().bRstart3 = lm().bRstart6 = lm().bRstart7 = true;
    Load();
    EXPECT_EQ(MapUI::instance->iMapIndex, 1);
    EXPECT_EQ(View().iMapIndex, 1);
    EXPECT_EQ(Buttons().iMapIndex, 1);
    EXPECT_EQ(Map1::instance->shownPath(), "Map/mapmax/map_02");
    ASSERT_NE(Button(11), nullptr);
    EXPECT_EQ(TextOf(At("Canvas/Header/CNMapNameRemark")), "Whispering Forest");
    EXPECT_EQ(TextOf(At("Canvas/Header/LevelRange")), "Levels 11-20");
    EXPECT_EQ(TextOf(At("Canvas/Header/StarText")), "0/30");
    EXPECT_FALSE(lm().bRstart6) << "the markers a component reads are used up";
}

// The scene entered every way the game enters it, 30 levels passed (map 2 current): each
// component shows the map the entry asks for (a quit shows the map of the level left).
struct EntryCase {
    const char* name;
    bool startUp;
    int played;
    bool lost, quit;
    int expected;
};

class MapEntryScene : public MapFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MapEntryScene, EveryComponentShowsTheEntrysMap) {
    const EntryCase& c = GetParam();
    Passed(30);
    if (c.startUp) {
        lm().bFirstInMap = true;
    } else {
        BackFrom(c.played);
        lm().bLoseGame = c.lost;
        lm().bExit = lm().bRstart2 = lm().bRstart3 = lm().bRstart4 = lm().bRstart5 = lm().bRstart6 = c.quit;
    }
    Load();
    Seconds(0.5);
    EXPECT_EQ(MapUI::instance->iMapIndex, c.expected);
    EXPECT_EQ(View().iMapIndex, c.expected);
    EXPECT_EQ(Buttons().iMapIndex, c.expected);
    EXPECT_EQ(Map1::instance->shownPath(), MapLayout::BackgroundPath(c.expected));
    EXPECT_NE(Button(MapLayout::LevelsBefore(c.expected) + 1), nullptr) << "an open map shows its buttons";
}

INSTANTIATE_TEST_SUITE_P(Entries, MapEntryScene,
                         ::testing::Values(EntryCase{"StartUp", true, 0, false, false, 2},
                                           EntryCase{"AWinOfAMapsLastLevel", false, 20, false, false, 2},
                                           EntryCase{"ALossOfAMapsLastLevel", false, 20, true, false, 1},
                                           EntryCase{"AQuitOfAMapsFirstLevel", false, 21, false, true, 2},
                                           EntryCase{"AChallengeLevel", false, 10004, false, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapView, ButtonsShowStarsLocksDotsAndTheMarker) {
    Passed(2, 3);
    dm().SaveUserDate("DB_LevelStar_1", 1);
    BackFrom(2);
    Load();
    Seconds(0.5);
    struct Expect {
        int level, stars;
        bool open;
    } rows[] = {{1, 1, true}, {2, 3, true}, {3, 0, true}, {4, 0, false}};
    for (const Expect& e : rows) {
        SCOPED_TRACE(e.level);
        LevelBtnScript* b = Button(e.level);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->node()->name(), "Level" + std::to_string(e.level));
        EXPECT_EQ(b->istarNb, e.stars);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(b->node()->Find("Stars/star" + std::to_string(k))->activeSelf(), k <= e.stars);
        EXPECT_EQ(b->node()->GetComponent<eng::Button>()->interactable(), e.open);
        EXPECT_EQ(b->node()->Find("Text")->activeSelf(), e.open);
        EXPECT_EQ(TextOf(b->node()->Find("Text")), std::to_string(e.level));
        EXPECT_EQ(b->node()->GetComponent<eng::Image>()->sprite()->path(),
                  e.open ? LevelBtnScript::kOpenSprite : LevelBtnScript::kLockedSprite);
        // The dots towards the next button are lit once the level is passed.
        for (const auto& dot : Buttons().LBtnObjMin[e.level - 1]) {
            if (dot) {
                EXPECT_EQ(dot->passed(), e.stars > 0);
            }
        }
    }
    ASSERT_NE(Buttons().Girl(), nullptr);
    EXPECT_FLOAT_EQ(Buttons().Girl()->localPosition().x, Button(3)->node()->localPosition().x);
    EXPECT_FLOAT_EQ(Buttons().Girl()->localPosition().y,
                    Button(3)->node()->localPosition().y + BtnManager::kGirlLift);
    EXPECT_FLOAT_EQ(View().scale(), View().NowMapSaleMax) << "the usual view is the closest";
}

// The run's first display ends zoomed in on the marker's button, clear of the map header, also
// when it is the top button of its map.
class OpeningView : public MapFixture, public ::testing::WithParamInterface<int> {};

TEST_P(OpeningView, EndsOnTheMarkersButtonBelowTheHeader) {
    const int passed = GetParam();
    Passed(passed);
    lm().bFirstInMap = true;
    dm().iFirstLoginGameLoadCloud = 0;
    Load();
    ASSERT_TRUE(RunUntil([&] { return !View().clearing(); }, 5));
    const int level = std::min(passed + 1, LevelManager::iMaxLevelID);
    LevelBtnScript* b = Button(level);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(View().scale(), View().NowMapSaleMax);
    const eng::Node* header = At("Canvas/Header");
    const float headerBottom = header->position().y - header->size().y / 2;
    const float y = b->node()->position().y;
    const float radius = b->node()->size().y / 2 * b->node()->localScale().y * View().scale();
    EXPECT_GT(radius, 20);
    EXPECT_LT(y + radius, headerBottom) << "level " << level << " under the header";
    EXPECT_GT(y - radius, -eng::Canvas::kReferenceHeight / 2);
}

INSTANTIATE_TEST_SUITE_P(Markers, OpeningView, ::testing::Values(0, 5, 9, 19, 349, 599, 600));

// The heads-up buttons at the map's sides stand in the 136 outermost layout pixels of each side
// (|x| from 224 to 360), the columns the level buttons keep clear of (MapTablesTest); the map,
// the header and the counters above it are not side buttons.
TEST_F(MapView, TheSideButtonsStayInTheirColumns) {
    Passed(30);
    Load();
    const eng::Node* canvas = At("Canvas");
    ASSERT_NE(canvas, nullptr);
    int side = 0;
    for (size_t i = 0; i < canvas->ChildCount(); ++i) {
        const eng::Node* part = canvas->Child(i);
        if (part->name() == "MapManager" || part->name() == "Header" || part->name().rfind("Top", 0) == 0)
            continue;
        std::vector<eng::Button*> buttons;
        part->GetComponentsInChildren<eng::Button>(buttons);
        for (const eng::Button* b : buttons) {
            const eng::Node* n = b->node();
            const float x = std::abs(n->position().x), half = n->size().x * n->lossyScale().x / 2;
            if (x < 200) continue;  // not at a side
            ++side;
            EXPECT_GE(x - half, 224) << n->name();
        }
    }
    EXPECT_GE(side, 8) << "the wheel, tasks, garden, menus, sign-in, challenge and arrows";
}

TEST_F(MapView, ThreeDigitLevelsTakeTheSmallerFont) {
    Passed(99);
    BackFrom(99);
    lm().bLoseGame = true;
    Load();
    EXPECT_EQ(Button(99)->node()->Find("Text")->GetComponent<eng::Text>()->fontSize(),
              LevelBtnScript::kFontSize);
    EXPECT_EQ(Button(100)->node()->Find("Text")->GetComponent<eng::Text>()->fontSize(),
              LevelBtnScript::kSmallFontSize);
}

// The map after the player's shows its cloud and no buttons; the arrows stop at both ends.
TEST_F(MapView, ALockedMapShowsItsCloudAndNoButtonsAndTheArrowsStopAtTheEnds) {
    Passed(40);
    BackFrom(40);
    lm().bLoseGame = true;
    Load();
    ASSERT_EQ(MapUI::instance->iMapIndex, 3);
    EXPECT_EQ(View().cloud(), nullptr);
    MapUI::instance->GoRightMap();
    Seconds(0.5);
    EXPECT_EQ(MapUI::instance->iMapIndex, 4);
    EXPECT_TRUE(Buttons().LBtnObj.empty());
    ASSERT_NE(View().cloud(), nullptr);
    EXPECT_EQ(View().cloud()->currentClip(), "map5_static");
    EXPECT_EQ(Map1::instance->shownPath(), "Map/mapmax/map_05");
    MapUI::instance->GoMap(MapLayout::kMapCount - 1);
    MapUI::instance->GoRightMap();
    Seconds(0.5);
    EXPECT_EQ(MapUI::instance->iMapIndex, MapLayout::kMapCount - 1);
    EXPECT_FALSE(At("Canvas/ArrowRight")->activeSelf());
    EXPECT_EQ(View().cloud()->currentClip(), "map20_static") << "clouds past the 20th repeat the 20th";
    MapUI::instance->GoMap(0);
    EXPECT_FALSE(At("Canvas/ArrowLeft")->activeSelf());
    EXPECT_EQ(View().cloud(), nullptr);
}

TEST(MapCloudClips, NameTheMapsCloudAnimations) {
    EXPECT_EQ(MapCloud::StaticClip(0), "map1_static");
    EXPECT_EQ(MapCloud::StaticClip(1), "map3_static") << "the second map's bank is the third's";
    EXPECT_EQ(MapCloud::UnlockClip(1), "map2_unlock");
    EXPECT_EQ(MapCloud::StaticClip(24), "map20_static");
    EXPECT_EQ(MapCloud::UnlockClip(25), "map20_unlock");
}

// P = 10: level 11 opens its window, level 12 does nothing; a drag that ends on a button opens
// nothing.
TEST_F(MapView, OnlyTheOpenLevelsOpenTheirWindowAndADragOpensNothing) {
    Passed(10);
    BackFrom(11);
    lm().bLoseGame = true;
    Load();
    Seconds(0.5);
    TapLevel(12);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "locked";
    const eng::Vec2 at = ScreenOf(Button(11)->node());
    Drag({at.x, at.y - 40}, {0, 40}, 4);
    Seconds(0.3);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "10 px a frame disarms the buttons";
    TapLevel(11);
    EXPECT_EQ(Top(), UIPanelType::Play);
    EXPECT_EQ(lm().iNowSelectLevelIndex, 11);
}

TEST_F(MapView, ADragMovesTheMapAndStopsAtThePicturesEdges) {
    Passed(60);
    BackFrom(60);
    lm().bLoseGame = true;
    Load();
    Seconds(0.5);
    const float y0 = View().container()->localPosition().y;
    Drag({360, 640}, {0, -200}, 10);
    EXPECT_NEAR(View().container()->localPosition().y, y0 - 200, 0.5f);
    // Far down: the picture's top edge stops at the screen's.
    const float h = static_cast<float>(MapLayout::PictureHeight(25));
    for (int i = 0; i < 8; ++i) Drag({360, 900}, {0, -700}, 8);
    EXPECT_FLOAT_EQ(View().container()->localPosition().y, -(h / 2 * View().scale() - 640));
    EXPECT_FLOAT_EQ(View().container()->localPosition().x, 0) << "the picture is the screen's width";
    // A heads-up element does not drag the map.
    const eng::Vec3 before = View().container()->localPosition();
    Drag(ScreenOf(At("Canvas/TopLeft")), {0, 300}, 6);
    EXPECT_EQ(View().container()->localPosition().y, before.y);
}

TEST_F(MapView, TheWheelZoomsWithinTheMapsLimits) {
    Passed(60);
    BackFrom(60);
    lm().bLoseGame = true;
    Load();
    Seconds(0.5);
    auto wheel = [&](float notches) { world_->Step({{eng::InputEvent::Type::Wheel, 0, notches}}); };
    EXPECT_FLOAT_EQ(View().scale(), View().NowMapSaleMax);
    wheel(1);
    EXPECT_FLOAT_EQ(View().scale(), View().NowMapSaleMax) << "no closer than the most";
    wheel(-2);
    EXPECT_NEAR(View().scale(), View().NowMapSaleMax / 1.21f, 1e-4);
    for (int i = 0; i < 20; ++i) wheel(-1);
    EXPECT_FLOAT_EQ(View().scale(), View().NowMapSaleMin);
    EXPECT_LT(View().NowMapSaleMin, View().NowMapSale);
}

// Two presses on the map within 249 ms and 50 px reset the zoom, by the monotonic clock, so a
// minute turning between them changes nothing.
TEST_F(MapView, ADoubleTapGoesBackToTheDefaultZoom) {
    Passed(60);
    BackFrom(60);
    lm().bLoseGame = true;
    Load();
    Seconds(0.5);
    clock_->SetLocal(2026, 7, 15, 10, 59, 59);
    clock_->AdvanceMillis(900);
    const eng::Vec2 empty = EmptyMapPoint();
    auto press = [&](eng::Vec2 at) {
        world_->Step({{eng::InputEvent::Type::PointerDown, at.x, at.y}});
        world_->Step({{eng::InputEvent::Type::PointerUp, at.x, at.y}});
    };
    press(empty);
    clock_->AdvanceMillis(300);
    press(empty);
    EXPECT_FLOAT_EQ(View().scale(), View().NowMapSaleMax) << "too slow";
    clock_->AdvanceMillis(150);
    press(empty + eng::Vec2{0, 20});
    EXPECT_FLOAT_EQ(View().scale(), View().NowMapSale);
    EXPECT_FLOAT_EQ(View().container()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(View().container()->localPosition().y, 0);
    // Zoomed out already: nothing.
    View().SetScale(View().NowMapSaleMin);
    clock_->AdvanceMillis(500);
    press(empty);
    clock_->AdvanceMillis(100);
    press(empty);
    EXPECT_FLOAT_EQ(View().scale(), View().NowMapSaleMin);
}

}  // namespace
}  // namespace hexpop::test
