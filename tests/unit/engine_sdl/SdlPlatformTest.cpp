/*
 * Feeds hand-made SDL events through a hidden window and checks the input events that come out,
 * first from the platform alone and then through the application loop. The fixture opens the
 * window, its static helpers build and queue SDL events, and Poll returns what the platform made
 * of them. Tests that compare a whole event list poll once beforehand to drop what opening the
 * window left in the queue. The loop tests run an App on the same platform and look at held keys,
 * full screen, clicks and recorded frames.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/App.h"
#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderDevice.h"

namespace {
using namespace eng;
using T = InputEvent::Type;

// A real SDL window on the dummy video driver (no display needed); events are pushed into
// SDL's queue as the desktop would deliver them.
class SdlPlatformTest : public ::testing::Test {
public:
    // Null when the window failed to open. An expectation in the constructor does not stop the
    // test, so each test asserts p before using it.
    std::unique_ptr<SdlPlatform> p;
    SdlPlatformTest() {
        // Set before the window opens, because SDL chooses its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlPlatform::WindowOptions o;
        o.hidden = true;
        std::string error;
        p = SdlPlatform::OpenWindow(o, error);
        EXPECT_NE(p, nullptr) << error;
    }
    // SDL copies the event into its queue, so passing the address of a parameter is fine.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button data are different members of SDL's event union, so the position must
        // go into the one that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> out;
        p->PollEvents(out);
        return out;
    }
};

TEST_F(SdlPlatformTest, WindowIsSoftwareRenderedAndLetterboxesTheLayout) {
    ASSERT_TRUE(p);
    EXPECT_EQ(p->device().kind(), SdlRenderDevice::Kind::SoftwareWindow);
    EXPECT_EQ(p->device().width(), 450);
    EXPECT_EQ(p->device().height(), 800);
    // 450 / 720 and 800 / 1280 both give 0.625, so the layout fills this window with no bars.
    EXPECT_FLOAT_EQ(p->device().scale(), 0.625f);
    EXPECT_TRUE(p->realTime());
    EXPECT_EQ(SDL_GetWindowTitle(p->window()), std::string("hexpop"));
}

TEST_F(SdlPlatformTest, MouseIsTheFingerInLayoutPoints) {
    ASSERT_TRUE(p);
    Poll();
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    Push(Mouse(SDL_MOUSEMOTION, 100, 100));
    Push(Mouse(SDL_MOUSEMOTION, 225, 400));  // moves in one frame come as the last one
    Push(Mouse(SDL_MOUSEBUTTONUP, 449, 799));
    const auto ev = Poll();
    ASSERT_EQ(ev.size(), 3u);
    // Layout y grows upwards: the window's top left is (0, 1280), and (225, 400) / 0.625 gives the
    // centre (360, 640). One window pixel is 1.6 points, so the tolerance of 1 is finer than a
    // pixel.
    EXPECT_EQ(ev[0].type, T::PointerDown);
    EXPECT_NEAR(ev[0].x, 0, 1);
    EXPECT_NEAR(ev[0].y, 1280, 1);
    EXPECT_EQ(ev[1].type, T::PointerMove);
    EXPECT_NEAR(ev[1].x, 360, 1);
    EXPECT_NEAR(ev[1].y, 640, 1);
    EXPECT_EQ(ev[2].type, T::PointerUp);
    EXPECT_NEAR(ev[2].x, 720, 1);
    EXPECT_NEAR(ev[2].y, 0, 1);
}

TEST_F(SdlPlatformTest, KeysWindowStateAndQuit) {
    ASSERT_TRUE(p);
    Poll();
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));  // auto-repeat is not a new press
    Push(Key(SDL_KEYUP, SDLK_ESCAPE));
    Push(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    const auto ev = Poll();
    // Nine events go in and eight come out: the repeat is dropped, and the back key arrives as
    // Escape.
    const std::vector<InputEvent> want = {{T::KeyDown, 0, 0, Key::Escape},
                                          {T::KeyUp, 0, 0, Key::Escape},
                                          {T::KeyDown, 0, 0, Key::Escape},
                                          {T::FocusLost},
                                          {T::Minimized},
                                          {T::Restored},
                                          {T::FocusGained},
                                          {T::Quit}};
    EXPECT_EQ(ev, want);
}

TEST_F(SdlPlatformTest, ShiftsAreKeysAndF11SwitchesFullScreenThroughTheLoop) {
    ASSERT_TRUE(p);
    World world;
    // Declared after the world it works on, so it is destroyed before it.
    App app(world, *p);
    app.RunFrame();
    Push(Key(SDL_KEYDOWN, SDLK_LSHIFT));
    Push(Key(SDL_KEYDOWN, SDLK_RSHIFT));
    Push(Key(SDL_KEYDOWN, SDLK_F11));
    app.RunFrame();
    EXPECT_TRUE(world.input().keyHeld(Key::LeftShift));
    EXPECT_TRUE(world.input().keyHeld(Key::RightShift));
    EXPECT_TRUE(p->fullscreen());
    // The release makes the next F11 a new press; both reach the loop in the same frame.
    Push(Key(SDL_KEYUP, SDLK_F11));
    Push(Key(SDL_KEYDOWN, SDLK_F11));
    app.RunFrame();
    EXPECT_FALSE(p->fullscreen()) << "a second press goes back to the window";
    // Three frames ran but two are recorded: nothing was pushed before the first.
    EXPECT_EQ(app.recording().frames().size(), 2u) << "the keys are recorded as any others";
}

TEST_F(SdlPlatformTest, TheLoopClicksAButtonAndQuitsOnTheQuitEvent) {
    ASSERT_TRUE(p);
    World world;
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* n = Node::Create("Play", canvas);
    // The node stays at the canvas centre, which is window pixel (225, 400) where the press lands.
    n->SetSize({200, 100});
    n->AddComponent<Image>();
    int clicks = 0;
    n->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    App app(world, *p);
    EXPECT_TRUE(app.RunFrame());
    EXPECT_EQ(app.presentedFrames(), 1);
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 225, 400));
    EXPECT_TRUE(app.RunFrame());
    // Five pixels are 8 points, so the release is still well inside the 200 by 100 button.
    Push(Mouse(SDL_MOUSEBUTTONUP, 230, 405));
    EXPECT_TRUE(app.RunFrame());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(app.recording().frames().size(), 2u);
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    EXPECT_EQ(app.Run(100), 1) << "the loop stops on the quit event";
}

}  // namespace
