#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sprite.h"

namespace eng {

class Graphic;

// A clickable UI element. The pointer hits the raycast-target graphics of the button's node or
// its children (see EventSystem); a press shows the pressed look, and releasing the pointer over
// the same button, while it is interactable, calls onClick's listeners once.
class Button : public Component {
public:
    // How the button shows that it is pressed (and, with ColorTint, disabled).
    enum class Transition { None, ColorTint, Scale, SpriteSwap };

    // The click listeners, called in the order they were added.
    class ClickedEvent {
    public:
        int AddListener(std::function<void()> fn);
        void RemoveListener(int id);
        void RemoveAllListeners() { listeners_.clear(); }
        size_t ListenerCount() const { return listeners_.size(); }
        // Calls every listener; an exception in one is logged and the others still run.
        void Invoke(const std::string& context = "Button") const;

    private:
        std::vector<std::pair<int, std::function<void()>>> listeners_;
        int nextId_ = 1;
    };
    ClickedEvent onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, enabled on an active node, and no canvas group above it forbids it.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    // The graphic the tint or sprite swap applies to; by default the first graphic on the node.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    Color pressedColor() const { return pressedColor_; }
    void SetPressedColor(Color c) { pressedColor_ = c; }
    Color disabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color c) { disabledColor_ = c; }
    float pressedScale() const { return pressedScale_; }
    void SetPressedScale(float s) { pressedScale_ = s; }
    // The picture shown while pressed (SpriteSwap), by resource path.
    void SetPressedSprite(const std::string& path);

    // True between a press on the button and its release.
    bool isPressed() const { return pressed_; }

    // Pointer callbacks from the EventSystem.
    void PointerDown();
    // The pointer, still held, moved onto (true) or off the button.
    void PointerOver(bool over);
    // The pointer was released, over the button or not; clicks when over and interactable.
    void PointerUp(bool over);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPressed(bool on);
    void ApplyState();

    bool interactable_ = true;
    Transition transition_ = Transition::Scale;
    Ref<Graphic> target_;
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale_ = 0.92f;
    SpritePtr pressedSprite_, normalSprite_;
    Vec3 normalScale_{1, 1, 1};
    bool pressed_ = false;
    bool shown_ = false;  // the pressed look is applied
};

}  // namespace eng
