/*
 * Sends pointer events through the world's input step and checks which button is clicked, how it
 * looks and what the event system reports. The fixture lays out two overlapping buttons on a
 * canvas and counts clicks on each. Test points are written in canvas pixels, turned into screen
 * pixels, and handed to a world step, which raycasts and runs listeners. A table covers press and
 * release sequences under different settings; the single tests cover canvas order, pressed looks
 * and listeners that throw or destroy their button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"

namespace {
using namespace eng;
using T = InputEvent::Type;

// A canvas with button A (200 x 100 at the centre, with a label child) and button B
// (200 x 100 at x = 150, drawn over A's right half). Points are canvas pixels.
class ButtonTest : public ::testing::Test {
public:
    World world;
    Node* canvas = nullptr;
    Button *a = nullptr, *b = nullptr;
    int clicksA = 0, clicksB = 0;

    ButtonTest() {
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        a = MakeButton("A", canvas, {0, 0});
        b = MakeButton("B", canvas, {150, 0});
        // The label is a graphic of its own lying over A with no Button on it, so a press there
        // has to be passed up to the parent.
        Node* label = Node::Create("Label", a->node());
        label->SetSize({100, 40});
        label->AddComponent<Text>()->SetText("Play");
        a->onClick.AddListener([this] { ++clicksA; });
        b->onClick.AddListener([this] { ++clicksB; });
    }
    // The Image gives the pointer something to hit, and is also the graphic that the button tints
    // or swaps.
    Button* MakeButton(const char* name, Node* parent, Vec2 at, Vec2 size = {200, 100}) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition({at.x, at.y, 0});
        n->SetSize(size);
        n->AddComponent<Image>();
        return n->AddComponent<Button>();
    }
    // Events carry screen pixels, so a canvas point passed without this conversion would land
    // elsewhere whenever the two scales or origins differ.
    static InputEvent At(T type, Vec2 canvasPoint) {
        const Vec2 s = Canvas::CanvasToScreen(canvasPoint);
        return {type, s.x, s.y};
    }
    // Everything in the list reaches the same step, in list order. The default empty list gives a
    // frame without input.
    void Frame(std::vector<InputEvent> events = {}) { world.Step(events); }
    void Tap(Vec2 p) {
        Frame({At(T::PointerDown, p)});
        Frame({At(T::PointerUp, p)});
    }
};

// A covers x from -100 to 100 and B from 50 to 250, both with y from -50 to 50. So -80 hits A
// alone, 80 hits both, 200 hits B alone, and y = 400 misses both. The 100 x 40 label reaches to y
// = 20, so (0, 10) lies on it.
constexpr Vec2 kOnlyA{-80, 0}, kOverlap{80, 0}, kOnlyB{200, 0}, kNowhere{0, 400}, kLabel{0, 10};

struct ClickCase {
    const char* name;
    // May be null, for cases that use the fixture as it is; otherwise it runs before the first
    // event.
    std::function<void(ButtonTest&)> setup;
    std::vector<std::pair<T, Vec2>> events;  // one frame each
    int clicksA, clicksB;
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonClickTest : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClicksOnReleaseOverTheSameInteractableButton) {
    const ClickCase& c = GetParam();
    if (c.setup) c.setup(*this);
    for (const auto& [type, p] : c.events) Frame({At(type, p)});
    EXPECT_EQ(clicksA, c.clicksA) << c.name;
    EXPECT_EQ(clicksB, c.clicksB) << c.name;
    // Holds for all cases, including a release over nothing or over another button: a press must
    // not stay remembered after the pointer goes up.
    EXPECT_EQ(EventSystem::current()->pressedButton(), nullptr);
}

// The overlap cases separate blocking from clicking. If B stops blocking raycasts, isn't a raycast
// target or is inactive, A below gets the click. If B is merely disabled or not interactable, it
// still takes the hit and nobody is clicked. In the scaled case A shrinks to x from -50 to 50, so
// a tap at -80 misses it. Case names become test names, so they must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClickTest,
    ::testing::Values(
        ClickCase{"Tap", nullptr, {{T::PointerDown, kOnlyA}, {T::PointerUp, kOnlyA}}, 1, 0},
        ClickCase{"TopMostWins", nullptr, {{T::PointerDown, kOverlap}, {T::PointerUp, kOverlap}}, 0, 1},
        ClickCase{
            "ChildLabelReachesItsButton", nullptr, {{T::PointerDown, kLabel}, {T::PointerUp, kLabel}}, 1, 0},
        ClickCase{"ReleasedElsewhere", nullptr, {{T::PointerDown, kOnlyA}, {T::PointerUp, kNowhere}}, 0, 0},
        ClickCase{
            "ReleasedOnAnotherButton", nullptr, {{T::PointerDown, kOnlyA}, {T::PointerUp, kOnlyB}}, 0, 0},
        ClickCase{"PressedElsewhere", nullptr, {{T::PointerDown, kNowhere}, {T::PointerUp, kOnlyA}}, 0, 0},
        ClickCase{"DraggedOutAndBack",
                  nullptr,
                  {{T::PointerDown, kOnlyA},
                   {T::PointerMove, kNowhere},
                   {T::PointerMove, kOnlyA},
                   {T::PointerUp, kOnlyA}},
                  1,
                  0},
        ClickCase{"NotInteractable",
                  [](ButtonTest& t) { t.a->SetInteractable(false); },
                  {{T::PointerDown, kOnlyA}, {T::PointerUp, kOnlyA}},
                  0,
                  0},
        ClickCase{"GroupPassesRaycastsThrough",
                  [](ButtonTest& t) { t.b->node()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
                  {{T::PointerDown, kOverlap}, {T::PointerUp, kOverlap}},
                  1,
                  0},
        ClickCase{"GroupNotInteractableStillBlocks",
                  [](ButtonTest& t) { t.b->node()->AddComponent<CanvasGroup>()->SetInteractable(false); },
                  {{T::PointerDown, kOverlap}, {T::PointerUp, kOverlap}},
                  0,
                  0},
        ClickCase{"DisabledButtonBlocksButDoesNotClick",
                  [](ButtonTest& t) { t.b->SetEnabled(false); },
                  {{T::PointerDown, kOverlap}, {T::PointerUp, kOverlap}},
                  0,
                  0},
        ClickCase{"NonTargetImagePassesThrough",
                  [](ButtonTest& t) { t.b->node()->GetComponent<Image>()->SetRaycastTarget(false); },
                  {{T::PointerDown, kOverlap}, {T::PointerUp, kOverlap}},
                  1,
                  0},
        ClickCase{"InactiveButtonIsNotHit",
                  [](ButtonTest& t) { t.b->node()->SetActive(false); },
                  {{T::PointerDown, kOverlap}, {T::PointerUp, kOverlap}},
                  1,
                  0},
        ClickCase{"ScaledButtonIsHitWhereItIsDrawn",
                  [](ButtonTest& t) { t.a->node()->SetLocalScale(0.5f); },
                  {{T::PointerDown, {-80, 0}}, {T::PointerUp, {-80, 0}}},
                  0,
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// A quick tap can put both events into one step. They must be handled one after the other; keeping
// only the final pointer state would lose the click.
TEST_F(ButtonTest, PressAndReleaseInOneFrameClicks) {
    Frame({At(T::PointerDown, kOnlyA), At(T::PointerUp, kOnlyA)});
    EXPECT_EQ(clicksA, 1);
}

TEST_F(ButtonTest, ButtonMadeNotInteractableWhilePressedDoesNotClick) {
    Frame({At(T::PointerDown, kOnlyA)});
    // The press was accepted while A was interactable, so this shows that the state is tested
    // again on release.
    a->SetInteractable(false);
    Frame({At(T::PointerUp, kOnlyA)});
    EXPECT_EQ(clicksA, 0);
}

TEST_F(ButtonTest, HigherCanvasWinsWhateverItsPlaceInTheHierarchy) {
    Node* top = Node::Create("Top");
    top->AddComponent<Canvas>()->SetSortingOrder(10);
    // As first sibling, this canvas would lie under the other by hierarchy alone, so only its
    // sorting order of 10 can put it on top.
    top->SetSiblingIndex(0);
    // T covers x from -100 to -60, entirely within A, so both buttons are under the tapped point
    // and the canvas order decides.
    Button* t = MakeButton("T", top, kOnlyA, {40, 40});
    int clicksT = 0;
    t->onClick.AddListener([&] { ++clicksT; });
    Tap(kOnlyA);
    EXPECT_EQ(clicksT, 1);
    EXPECT_EQ(clicksA, 0);
    // Dropping below the other canvas sends the same tap to A, which shows that the order is read
    // afresh and not fixed at creation.
    top->GetComponent<Canvas>()->SetSortingOrder(-1);
    Tap(kOnlyA);
    EXPECT_EQ(clicksT, 1);
    EXPECT_EQ(clicksA, 1);
}

TEST_F(ButtonTest, PressedLookFollowsThePointer) {
    // A keeps its default transition, which scales to 0.92 while pressed, so one test covers both
    // the scaling and the tinting look.
    b->SetTransition(Button::Transition::ColorTint);
    Graphic* bImage = b->targetGraphic();
    Frame({At(T::PointerDown, kOnlyA)});
    EXPECT_FLOAT_EQ(a->node()->localScale().x, 0.92f);
    Frame({At(T::PointerMove, kNowhere)});
    EXPECT_FLOAT_EQ(a->node()->localScale().x, 1.0f);
    Frame({At(T::PointerMove, kOnlyA)});
    EXPECT_FLOAT_EQ(a->node()->localScale().x, 0.92f);
    Frame({At(T::PointerUp, kOnlyA)});
    EXPECT_FLOAT_EQ(a->node()->localScale().x, 1.0f);

    Frame({At(T::PointerDown, kOnlyB)});
    EXPECT_EQ(bImage->tint(), b->pressedColor());
    Frame({At(T::PointerUp, kOnlyB)});
    EXPECT_EQ(bImage->tint(), Color::White());
    b->SetInteractable(false);
    // No frame runs between the call and this check, so the look has to change inside
    // SetInteractable and not at the next step.
    EXPECT_EQ(bImage->tint(), b->disabledColor());
    EXPECT_EQ(bImage->color(), Color::White()) << "the tint leaves the game's colour alone";
}

TEST_F(ButtonTest, SpriteSwapShowsThePressedPicture) {
    Image* img = a->node()->GetComponent<Image>();
    img->SetSprite("Img/ui/btn_green");
    a->SetTransition(Button::Transition::SpriteSwap);
    a->SetPressedSprite("Img/ui/btn_green_pressed");
    Frame({At(T::PointerDown, kOnlyA)});
    // Stops the test here if there is no sprite, since the next line dereferences it.
    ASSERT_TRUE(img->sprite());
    EXPECT_EQ(img->sprite()->path(), "Img/ui/btn_green_pressed");
    Frame({At(T::PointerUp, kOnlyA)});
    EXPECT_EQ(img->sprite()->path(), "Img/ui/btn_green");
}

TEST_F(ButtonTest, RaycastReportsWhatIsUnderThePointer) {
    EventSystem* es = EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->Raycast(Canvas::CanvasToScreen(kOverlap)), b->node()->GetComponent<Graphic>());
    EXPECT_EQ(es->Raycast(Canvas::CanvasToScreen(kNowhere)), nullptr);
    // Raycast answers for the point it is given, but IsPointerOverGameObject depends on the last
    // pointer position, so a move event has to be processed first.
    Frame({At(T::PointerMove, kOnlyA)});
    EXPECT_TRUE(es->IsPointerOverGameObject());
    Frame({At(T::PointerMove, kNowhere)});
    EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST_F(ButtonTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
    // Added after the fixture's counting listener and before the one below, so the throw falls
    // between two listeners that must both run.
    a->onClick.AddListener([] { throw std::runtime_error("boom"); });
    int after = 0;
    const int id = a->onClick.AddListener([&] { ++after; });
    Log::Capture cap;
    Tap(kOnlyA);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(cap.Contains("onClick error in Canvas/A: boom"));
    // The returned id removes just that listener. The second tap leaves its count at 1, while the
    // throwing one stays in place.
    a->onClick.RemoveListener(id);
    Tap(kOnlyA);
    EXPECT_EQ(after, 1);
}

TEST_F(ButtonTest, AListenerMayDestroyItsButton) {
    // The button is destroyed while its own click is being delivered. From then on the fixture's
    // pointer to A is dangling, so the checks below look A up through the canvas and tap by
    // position only.
    a->onClick.AddListener([this] { world.DestroyImmediate(a->node()); });
    Tap(kOnlyA);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(canvas->FindChild("A"), nullptr);
    Tap(kOnlyA);
    EXPECT_EQ(clicksA, 1);
}

}  // namespace
