/*
 * Turns pointer callbacks into a pressed look and click notifications. pressed_ says that a press
 * began here and is still held, while shown_ says that the look is applied, so dragging off hides
 * the look without ending the press. ShowPressed applies and undoes the look for the current
 * transition, and ApplyState sets the tint from the interactable and shown state.
 */
#include "engine/core/Button.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/Graphic.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace eng {

int Button::ClickedEvent::AddListener(std::function<void()> fn) {
    listeners_.emplace_back(nextId_, std::move(fn));
    // Ids start at 1 and are not reused, even after RemoveAllListeners, so an old id cannot remove
    // a newer listener.
    return nextId_++;
}

void Button::ClickedEvent::RemoveListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->first == id) {
            listeners_.erase(it);
            return;
        }
}

void Button::ClickedEvent::Invoke(const std::string& context) const {
    // A listener may add or remove listeners (or destroy the button): call a copy.
    const auto copy = listeners_;
    for (const auto& [id, fn] : copy) {
        try {
            if (fn) fn();
        } catch (const std::exception& e) {
            Log::Error("onClick error in " + context + ": " + e.what());
        }
    }
}

void Button::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    if (!on && pressed_) {
        ShowPressed(false);
        pressed_ = false;
    }
    ApplyState();
}

bool Button::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // The walk starts at the button's own node and goes up to the root; a disabled group is passed
    // over.
    for (const Node* n = node(); n; n = n->parent())
        if (const auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable())
            return false;
    return true;
}

void Button::SetTransition(Transition t) {
    if (t == transition_) return;
    // The look must be undone while the old transition is still set, since ShowPressed picks what
    // to restore by it. A leftover tint is then reset to white, because ApplyState does nothing
    // for the other transitions.
    ShowPressed(false);
    if (Graphic* g = targetGraphic(); g && transition_ == Transition::ColorTint) g->SetTint(Color::White());
    transition_ = t;
    ApplyState();
}

Graphic* Button::targetGraphic() const {
    // An explicit target wins; without one the node's own graphic is looked up on each call.
    if (Graphic* g = target_.get()) return g;
    return node() ? node()->GetComponent<Graphic>() : nullptr;
}

void Button::SetTargetGraphic(Graphic* g) {
    ShowPressed(false);
    target_ = g;
    ApplyState();
}

void Button::SetPressedSprite(const std::string& path) {
    pressedSprite_ = path.empty() ? nullptr : Sprite::Find(path);
}

void Button::ApplyState() {
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    if (!interactable_)
        g->SetTint(disabledColor_);
    else
        g->SetTint(shown_ ? pressedColor_ : Color::White());
}

void Button::ShowPressed(bool on) {
    // Repeated calls stop here. Otherwise a second press would save the already shrunken scale, or
    // the pressed sprite, as the normal one.
    if (on == shown_) return;
    shown_ = on;
    switch (transition_) {
        case Transition::None:
            break;
        case Transition::ColorTint:
            ApplyState();
            break;
        case Transition::Scale:
            if (on) {
                // The scale is saved at press time: a node at 2 shrinks to 1.84 with the default
                // 0.92 and returns to 2.
                normalScale_ = node()->localScale();
                node()->SetLocalScale(normalScale_ * pressedScale_);
            } else {
                node()->SetLocalScale(normalScale_);
            }
            break;
        case Transition::SpriteSwap:
            if (auto* img = dynamic_cast<Image*>(targetGraphic()); img && pressedSprite_) {
                if (on) {
                    normalSprite_ = img->sprite();
                    img->SetSprite(pressedSprite_);
                } else {
                    img->SetSprite(normalSprite_);
                }
            }
            break;
    }
}

void Button::PointerDown() {
    if (!IsInteractable()) return;
    pressed_ = true;
    ShowPressed(true);
}

void Button::PointerOver(bool over) {
    if (pressed_) ShowPressed(over);
}

void Button::PointerUp(bool over) {
    if (!pressed_) return;
    // The press ends before the listeners run, and nothing touches the button after Invoke, since
    // a listener may destroy it.
    pressed_ = false;
    ShowPressed(false);
    if (over && IsInteractable()) onClick.Invoke(node() ? node()->Path() : std::string("Button"));
}

void Button::OnEnable() {
    ApplyState();
}

void Button::OnDisable() {
    // A button disabled in mid-press gets its normal look back, and the later release does not
    // click.
    ShowPressed(false);
    pressed_ = false;
}

}  // namespace eng
