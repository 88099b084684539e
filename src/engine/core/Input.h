#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Keys the game and the development tools read. Escape is the phone's back key. New keys go
// at the end: replays store keys by number.
enum class Key : int {
    None = 0,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    Count
};

// One input event of a frame. Pointer positions are screen points in layout pixels, origin at
// the bottom left, y up (0..Screen::width, 0..Screen::height). A Wheel event carries the notches
// turned in y (positive away from the user) and leaves the pointer where it is. New types go
// at the end.
struct InputEvent {
    enum class Type : uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        FocusLost,
        FocusGained,
        Minimized,
        Restored,
        Quit,
        Wheel,
    };
    Type type = Type::PointerMove;
    float x = 0, y = 0;
    Key key = Key::None;
    bool operator==(const InputEvent&) const = default;
};

// The input state of the current frame, built from the frame's events. "Down" and "up" hold
// for exactly the frame in which they happened (both, when a press and release share a frame).
class Input {
public:
    void BeginFrame(const std::vector<InputEvent>& events);

    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    Vec2 pointerPosition() const { return pos_; }
    bool keyDown(Key k) const { return keysDown_[static_cast<int>(k)]; }
    bool keyHeld(Key k) const { return keysHeld_[static_cast<int>(k)]; }
    bool keyUp(Key k) const { return keysUp_[static_cast<int>(k)]; }
    bool backPressed() const { return keyDown(Key::Escape); }
    // Wheel notches turned this frame (positive away from the user).
    float wheel() const { return wheel_; }
    const std::vector<InputEvent>& events() const { return events_; }

    // The same, for the current World (Unity-style names the game reads).
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    static float mouseScrollDelta();
    static bool GetKeyDown(Key k);
    static bool GetKey(Key k);
    static bool GetKeyUp(Key k);

private:
    std::vector<InputEvent> events_;
    bool down_ = false, held_ = false, up_ = false;
    Vec2 pos_{};
    float wheel_ = 0;
    bool keysDown_[static_cast<int>(Key::Count)] = {};
    bool keysHeld_[static_cast<int>(Key::Count)] = {};
    bool keysUp_[static_cast<int>(Key::Count)] = {};
};

// Every frame's events, for replays: frames without events are not stored.
class InputRecording {
public:
    void Record(int64_t frame, const std::vector<InputEvent>& events);
    // The events of a frame (empty when none were recorded).
    const std::vector<InputEvent>& At(int64_t frame) const;
    int64_t LastFrame() const { return frames_.empty() ? 0 : frames_.back().frame; }
    bool empty() const { return frames_.empty(); }

    struct Frame {
        int64_t frame;
        std::vector<InputEvent> events;
    };
    const std::vector<Frame>& frames() const { return frames_; }
    void Add(Frame f) { frames_.push_back(std::move(f)); }

private:
    std::vector<Frame> frames_;
};

}  // namespace eng
