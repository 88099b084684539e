/*
 * Drives the UI singleton's panel stack by opening and closing panels, stepping the fixture's
 * clock, and reading back position, alpha, mask, counts and queue. UI::LoadTemplate is replaced by
 * a loader that builds bare nodes carrying a TestPanel, so no shipped template takes part. Hook
 * counts live in the fixture under the panel's name and outlast the panel. Several checks run
 * before a frame is stepped, which separates what a call does at once from what waits for the
 * slide. The last suite feeds JSON text straight to UI::ParseCatalogue and needs no world.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "game/ui/BasePanel.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

// Kept outside the panel so that the exit count can still be read after the panel's node has been
// destroyed.
struct Calls {
    int pause = 0, resume = 0, exit = 0, update = 0;
};

// A panel whose motion style and hooks the case chooses.
class TestPanel : public BasePanel {
public:
    UIType style = UIType::POP;
    // The hooks use this pointer without a null check, so the loader has to set it before the
    // panel is opened or updated.
    Calls* calls = nullptr;
    bool throwInUpdate = false;
    UIType GetUIType() override { return style; }
    void OnPause() override { ++calls->pause; }
    void OnResume() override { ++calls->resume; }
    void OnExit() override { ++calls->exit; }
    void OnUpdate() override {
        // Counted before the throw, so a frame that fails still shows up as an update.
        ++calls->update;
        if (throwInUpdate) throw std::runtime_error("boom");
    }
};

class PanelStack : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The loader captures the fixture, so it is valid just as long as the running case.
        UI::LoadTemplate = [this](const std::string& path, eng::Node* parent) -> eng::Node* {
            // Makes this one panel type behave as if its template were absent, for the case that
            // opens it.
            if (path.find("NoticePanel") != std::string::npos)
                throw eng::ResourceError("no template " + path);
            // "Prefabs/UI/Panel/set1Panel" gives "set1Panel". Without a slash, npos + 1 wraps to 0
            // and the whole path becomes the name.
            const std::string name = path.substr(path.rfind('/') + 1);
            eng::Node* n = eng::Node::Create(name, parent);
            // A start position away from the origin shows which axes opening writes: a pop panel
            // keeps x = 12 but gets a new y, a static one is reset to 0, 0, 0, and a down panel
            // keeps 12, 34.
            n->SetLocalPosition({12, 34, 0});
            auto* p = n->AddComponent<TestPanel>();
            // Inserting into a std::map leaves references to its other elements valid, so the
            // pointer holds while more panels are built. A panel rebuilt under the same name goes
            // on counting in the same entry.
            p->calls = &calls[name];
            if (name == "ChinaShop") p->style = UIType::STATIC;
            if (name == "SignReward7UI") p->style = UIType::DOWN;
            // Tells a reused panel (still 1) from one that was built again (2).
            ++built[name];
            return n;
        };
    }
    UI& ui() { return UI::Instance(); }
    // The cast relies on the loader having put a TestPanel on the node. Y() also dereferences the
    // result, so ask just for panels that are on the stack.
    TestPanel* Panel(UIPanelType t) { return static_cast<TestPanel*>(ui().GetPanel(t)); }
    float Y(UIPanelType t) { return Panel(t)->node()->localPosition().y; }

    std::map<std::string, Calls> calls;
    std::map<std::string, int> built;
    // The slide distance: a pop panel waits at y = H above the screen, rests at 0, and leaves to
    // -H when another panel covers it.
    const float H = eng::Screen::height();
};

TEST_F(PanelStack, CatalogueListsEveryPanelType) {
    // An exact count, so adding or removing a catalogue entry means changing this number as well.
    EXPECT_EQ(ui().PanelPaths().size(), 48u);
    EXPECT_EQ(ui().PanelPaths().at(UIPanelType::set1Panel), "Prefabs/UI/Panel/set1Panel");
    EXPECT_EQ(ui().PanelPaths().count(UIPanelType::NONE), 0u);
}

TEST_F(PanelStack, PopPanelSlidesInFromAboveAfterItsDelay) {
    ui().OpenPanel(UIPanelType::set1Panel);
    EXPECT_TRUE(mask_->activeSelf());
    EXPECT_EQ(ui().GetTopPanelType(), UIPanelType::set1Panel);
    // No frame has run yet: opening itself places the panel at its start height and turns the mask
    // on.
    EXPECT_FLOAT_EQ(Y(UIPanelType::set1Panel), H);
    EXPECT_FLOAT_EQ(Panel(UIPanelType::set1Panel)->node()->localPosition().x, 12);
    Frames(5);  // within the 0.1 s delay
    EXPECT_FLOAT_EQ(Y(UIPanelType::set1Panel), H);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Y(UIPanelType::set1Panel), 0);
    EXPECT_FLOAT_EQ(Panel(UIPanelType::set1Panel)->alpha(), 1);
    EXPECT_TRUE(Panel(UIPanelType::set1Panel)->interactable());
}

TEST_F(PanelStack, StaticAndDownPanelsDoNotMove) {
    ui().OpenPanel(UIPanelType::ChinaShop);
    EXPECT_EQ(Panel(UIPanelType::ChinaShop)->node()->localPosition(), eng::Vec3(0, 0, 0));
    ui().OpenPanel(UIPanelType::SignReward7UI);
    EXPECT_EQ(Panel(UIPanelType::SignReward7UI)->node()->localPosition(), eng::Vec3(12, 34, 0));
}

TEST_F(PanelStack, OpeningTheTopPanelAgainDoesNothing) {
    ui().OpenPanel(UIPanelType::set1Panel);
    // The panel has to be at rest first. If the second open restarted the slide, y would jump back
    // to H and the last check would fail.
    Seconds(0.5);
    ui().OpenPanel(UIPanelType::set1Panel);
    EXPECT_EQ(ui().GetPanelCount(), 1);
    EXPECT_EQ(built["set1Panel"], 1);
    EXPECT_FLOAT_EQ(Y(UIPanelType::set1Panel), 0);
}

TEST_F(PanelStack, SecondPanelPausesTheFirstAndClosingItResumesIt) {
    ui().OpenPanel(UIPanelType::set1Panel);
    Seconds(0.5);
    ui().OpenPanel(UIPanelType::wanfaPanel);
    TestPanel* first = Panel(UIPanelType::set1Panel);
    // Input is cut off as soon as the second panel opens, while the move down and the fade take
    // until the slide ends.
    EXPECT_FALSE(first->interactable());
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Y(UIPanelType::set1Panel), -H);
    EXPECT_FLOAT_EQ(first->alpha(), 0);
    EXPECT_EQ(calls["set1Panel"].pause, 1);

    // The first argument asks for the closing slide. The second, when true, leaves the panel below
    // paused.
    ui().ClosePanel(true, false);
    EXPECT_EQ(ui().GetTopPanelType(), UIPanelType::set1Panel);
    EXPECT_TRUE(first->interactable());
    EXPECT_FLOAT_EQ(first->alpha(), 1);
    EXPECT_FLOAT_EQ(Y(UIPanelType::set1Panel), H);  // back in from above
    // OnResume waits for the return slide: input and alpha are back at once, but the count goes
    // from 0 to 1 after the panel reaches y = 0.
    EXPECT_EQ(calls["set1Panel"].resume, 0);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Y(UIPanelType::set1Panel), 0);
    EXPECT_EQ(calls["set1Panel"].resume, 1);
    EXPECT_EQ(calls["wanfaPanel"].exit, 1);
    EXPECT_TRUE(mask_->activeSelf());
}

TEST_F(PanelStack, ClosedPanelSlidesOutAndIsDestroyed) {
    ui().OpenPanel(UIPanelType::set1Panel);
    Seconds(0.5);
    // The reference turns false once the node is destroyed, where a plain pointer would dangle and
    // could not be tested.
    eng::Ref<eng::Node> obj = Panel(UIPanelType::set1Panel)->node();
    ui().ClosePanel(true, false);
    // The panel leaves the stack immediately, but its node lives until the slide is over, so a
    // count of 0 does not mean the node is gone.
    EXPECT_EQ(ui().GetPanelCount(), 0);
    EXPECT_TRUE(obj);
    EXPECT_TRUE(mask_->activeSelf());  // until the slide ends
    Seconds(0.25);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(mask_->activeSelf());
    EXPECT_EQ(calls["set1Panel"].exit, 1);
}

TEST_F(PanelStack, ClosingWithoutTheSlideFinishesAtOnce) {
    ui().OpenPanel(UIPanelType::set1Panel);
    // No frame is stepped afterwards, so OnExit and the hiding of the mask must both happen inside
    // this call.
    ui().ClosePanel(false, false);
    EXPECT_EQ(calls["set1Panel"].exit, 1);
    EXPECT_FALSE(mask_->activeSelf());
}

TEST_F(PanelStack, QueuedPanelOpensWhenTheLastOneCloses) {
    // The win panel opens now and the list waits as [SaleAdUI, Play]. Closing wanfaPanel uncovers
    // WinPanel and leaves the list alone. Closing WinPanel empties the stack, so SaleAdUI opens
    // and [Play] remains. The next close opens Play, and the one after that leaves nothing.
    ui().OpenPanel(UIPanelType::WinPanel, {UIPanelType::SaleAdUI, UIPanelType::Play});
    EXPECT_EQ(ui().GetListUIType().size(), 2u);
    ui().OpenPanel(UIPanelType::wanfaPanel);
    ui().ClosePanel(true, false);  // the win panel comes back, the queue waits
    EXPECT_EQ(ui().GetTopPanelType(), UIPanelType::WinPanel);
    ui().ClosePanel(true, false);
    EXPECT_EQ(ui().GetTopPanelType(), UIPanelType::SaleAdUI);
    EXPECT_EQ(ui().GetListUIType(), std::vector<UIPanelType>{UIPanelType::Play});
    // Long enough for the closed win panel's slide to end. That end must not hide the mask,
    // because SaleAdUI has opened in the meantime.
    Seconds(0.5);
    EXPECT_TRUE(mask_->activeSelf());
    ui().ClosePanel(true, false);
    ui().ClosePanel(true, false);
    EXPECT_EQ(ui().GetPanelCount(), 0);
    EXPECT_TRUE(ui().GetListUIType().empty());
    Seconds(0.5);
    EXPECT_FALSE(mask_->activeSelf());
}

TEST_F(PanelStack, ClearAllUIClosesOnlyTheTop) {
    ui().OpenPanel(UIPanelType::set1Panel, {UIPanelType::Play});
    ui().OpenPanel(UIPanelType::wanfaPanel);
    // With the second argument true, set1Panel becomes the top but stays without input, and the
    // queued Play panel is left waiting.
    ui().ClosePanel(false, true);
    EXPECT_EQ(ui().GetTopPanelType(), UIPanelType::set1Panel);
    EXPECT_FALSE(Panel(UIPanelType::set1Panel)->interactable());  // not resumed
    EXPECT_EQ(ui().GetListUIType().size(), 1u);
}

TEST_F(PanelStack, PanelDeeperInTheStackMovesToTheTop) {
    ui().OpenPanel(UIPanelType::set1Panel);
    ui().OpenPanel(UIPanelType::wanfaPanel);
    // The order [set1Panel, wanfaPanel] becomes [wanfaPanel, set1Panel]. The existing panel is
    // moved rather than built again, so the count stays 2 and one close uncovers wanfaPanel.
    ui().OpenPanel(UIPanelType::set1Panel);
    EXPECT_EQ(ui().GetPanelCount(), 2);
    EXPECT_EQ(built["set1Panel"], 1);
    ui().ClosePanel(false, false);
    EXPECT_EQ(ui().GetTopPanelType(), UIPanelType::wanfaPanel);
    EXPECT_EQ(ui().GetPanelCount(), 1);
}

TEST_F(PanelStack, GuidePanelsHideTheMask) {
    // Switched on beforehand so that the inactive mask below is the work of opening the guide
    // panel and not its starting state.
    mask_->SetActive(true);
    ui().OpenPanel(UIPanelType::GuideMaxPanel);
    EXPECT_FALSE(mask_->activeSelf());
    ui().OpenPanel(UIPanelType::set1Panel);
    EXPECT_TRUE(mask_->activeSelf());
}

TEST_F(PanelStack, MissingTemplateIsLoggedAndChangesNothing) {
    ui().OpenPanel(UIPanelType::set1Panel);
    Seconds(0.5);
    eng::Log::Capture log;
    // The load has to fail before the current panel is paused, otherwise the player would be left
    // with a top panel that takes no input.
    ui().OpenPanel(UIPanelType::NoticePanel);
    EXPECT_TRUE(log.Contains("NoticePanel"));
    EXPECT_TRUE(log.Contains("Prefabs/UI/Panel/NoticePanel"));
    EXPECT_EQ(ui().GetTopPanelType(), UIPanelType::set1Panel);
    EXPECT_TRUE(Panel(UIPanelType::set1Panel)->interactable());
    // Waits past a full slide, to catch a pause that was started but had not yet moved the panel.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Y(UIPanelType::set1Panel), 0);
}

TEST_F(PanelStack, TemplateWithoutAPanelComponentIsRejected) {
    // Builds a real node without a BasePanel. Rejecting it includes removing the node, or "bare"
    // would stay under the canvas.
    UI::LoadTemplate = [](const std::string& path, eng::Node* parent) {
        return eng::Node::Create("bare", parent);
    };
    eng::Log::Capture log;
    ui().OpenPanel(UIPanelType::set1Panel);
    EXPECT_TRUE(log.Contains("set1Panel"));
    EXPECT_TRUE(log.Contains("no panel component"));
    EXPECT_EQ(ui().GetPanelCount(), 0);
    EXPECT_EQ(canvas_->FindChild("bare"), nullptr);
}

TEST_F(PanelStack, ThrowingUpdateIsLoggedAndThePanelKeepsRunning) {
    ui().OpenPanel(UIPanelType::set1Panel);
    Panel(UIPanelType::set1Panel)->throwInUpdate = true;
    eng::Log::Capture log;
    // Three frames give exactly three log entries: the error is caught per frame and does not stop
    // later updates or, as the final position shows, the slide itself.
    Frames(3);
    EXPECT_EQ(log.Count("UI Update error :boom"), 3);
    EXPECT_GE(calls["set1Panel"].update, 3);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Y(UIPanelType::set1Panel), 0);
}

TEST_F(PanelStack, SecondCloseTapDuringTheSlideReachesNothing) {
    ui().OpenPanel(UIPanelType::set1Panel);
    ui().OpenPanel(UIPanelType::wanfaPanel);
    Seconds(0.5);
    // The pointer stays usable after the close because no frame runs in between, and a sliding
    // panel is destroyed when its slide ends.
    TestPanel* top = Panel(UIPanelType::wanfaPanel);
    ui().ClosePanel(true, false);
    EXPECT_FALSE(top->interactable());
    EXPECT_TRUE(top->exiting());
}

TEST_F(PanelStack, SceneChangeLeavesNoDeadPanelsBehind) {
    ui().OpenPanel(UIPanelType::set1Panel);
    ui().OpenPanel(UIPanelType::wanfaPanel);
    // The panels go down with the canvas without ClosePanel being called, so the stack has to drop
    // them by itself.
    world_->DestroyImmediate(canvas_);
    EXPECT_EQ(ui().GetPanelCount(), 0);
    EXPECT_EQ(ui().GetTopPanelType(), UIPanelType::NONE);
    // A new canvas with its own mask is set up before the next open. The build count of 2 then
    // proves that a fresh node was made.
    canvas_ = eng::Node::Create("Canvas");
    eng::Node::Create("Mask", canvas_);
    ui().OpenPanel(UIPanelType::set1Panel);
    EXPECT_EQ(ui().GetPanelCount(), 1);
    EXPECT_EQ(built["set1Panel"], 2);
}

// "entries" is how many rows survive parsing, and "error" is a text the log must contain. An empty
// "error" means that no error may be logged.
struct CatalogueCase {
    const char* name;
    const char* text;
    size_t entries;
    const char* error;
};

class Catalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(Catalogue, BadEntriesAreNamedAndLeftOut) {
    eng::Log::Capture log;
    const auto& c = GetParam();
    EXPECT_EQ(UI::ParseCatalogue(c.text, "UIPanelType").size(), c.entries);
    if (*c.error) {
        EXPECT_TRUE(log.Contains(c.error)) << (log.lines().empty() ? "(no log)" : log.lines().back().text);
    } else {
        EXPECT_EQ(log.Errors(), 0);
    }
}

// A broken row costs just itself: in UnknownType, row 0 is reported by its index while the Play
// row after it is kept, giving 1. Text that is not JSON, or has no "infoList" array, yields an
// empty catalogue.
INSTANTIATE_TEST_SUITE_P(
    Entries, Catalogue,
    ::testing::Values(
        CatalogueCase{
            "Good",
            R"({"infoList":[{"panelTypeString":"Play","path":"a"},{"panelTypeString":"QuitUI","path":"b"}]})",
            2, ""},
        CatalogueCase{"NotJson", "{infoList", 0, "UIPanelType: not JSON"},
        CatalogueCase{"NoList", R"({"list":[]})", 0, "no array \"infoList\""},
        CatalogueCase{
            "UnknownType",
            R"({"infoList":[{"panelTypeString":"Nope","path":"a"},{"panelTypeString":"Play","path":"b"}]})",
            1, "infoList[0]: unknown panel type \"Nope\""},
        CatalogueCase{"NoPath", R"({"infoList":[{"panelTypeString":"Play"}]})", 0,
                      "infoList[0] (Play): no string \"path\""},
        CatalogueCase{"NotAnObject", R"({"infoList":[3]})", 0, "infoList[0]: no string \"panelTypeString\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop::test
