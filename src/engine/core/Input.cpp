/*
 * Turns a frame's input events into state that can be polled, and keeps such event lists by frame
 * number for replays. BeginFrame clears the one-frame flags and then applies the events in order,
 * while held flags and the pointer position carry over from frame to frame. The static getters
 * forward to the input of World::Current().
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <cstring>

#include "engine/core/World.h"

namespace eng {

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    events_ = events;
    down_ = up_ = false;
    wheel_ = 0;
    std::memset(keysDown_, 0, sizeof keysDown_);
    std::memset(keysUp_, 0, sizeof keysUp_);
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                down_ = held_ = true;
                pos_ = {e.x, e.y};
                break;
            case InputEvent::Type::PointerMove:
                pos_ = {e.x, e.y};
                break;
            case InputEvent::Type::PointerUp:
                up_ = true;
                held_ = false;
                pos_ = {e.x, e.y};
                break;
            case InputEvent::Type::KeyDown: {
                const int k = static_cast<int>(e.key);
                // Rejects None and any number outside the enum, which would index past the key
                // arrays.
                if (k > 0 && k < static_cast<int>(Key::Count)) {
                    // A repeated KeyDown for a key still held is not a new press, so keysDown_
                    // stays false in later frames.
                    if (!keysHeld_[k]) keysDown_[k] = true;
                    keysHeld_[k] = true;
                }
                break;
            }
            case InputEvent::Type::KeyUp: {
                const int k = static_cast<int>(e.key);
                if (k > 0 && k < static_cast<int>(Key::Count)) {
                    keysUp_[k] = true;
                    keysHeld_[k] = false;
                }
                break;
            }
            case InputEvent::Type::Wheel:
                // Notches add up within a frame: events of 1, 1 and -0.5 give 1.5.
                wheel_ += e.y;
                break;
            default:
                break;
        }
    }
}

bool Input::GetMouseButtonDown(int) {
    return World::Current().input().pointerDown();
}
bool Input::GetMouseButton(int) {
    return World::Current().input().pointerHeld();
}
bool Input::GetMouseButtonUp(int) {
    return World::Current().input().pointerUp();
}
Vec2 Input::mousePosition() {
    return World::Current().input().pointerPosition();
}
float Input::mouseScrollDelta() {
    return World::Current().input().wheel();
}
bool Input::GetKeyDown(Key k) {
    return World::Current().input().keyDown(k);
}
bool Input::GetKey(Key k) {
    return World::Current().input().keyHeld(k);
}
bool Input::GetKeyUp(Key k) {
    return World::Current().input().keyUp(k);
}

// Frames must be recorded in ascending order, because At searches them by bisection.
void InputRecording::Record(int64_t frame, const std::vector<InputEvent>& events) {
    if (!events.empty()) frames_.push_back(Frame{frame, events});
}

const std::vector<InputEvent>& InputRecording::At(int64_t frame) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<InputEvent> kNone;
    auto it = std::lower_bound(frames_.begin(), frames_.end(), frame,
                               [](const Frame& f, int64_t v) { return f.frame < v; });
    // With frames 3 and 7 stored, asking for 5 lands on 7, and the equality test turns that into
    // the empty list.
    return (it != frames_.end() && it->frame == frame) ? it->events : kNone;
}

}  // namespace eng
