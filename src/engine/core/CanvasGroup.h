#pragma once
#include "engine/core/Component.h"

namespace eng {

// Controls a UI subtree as a whole: its alpha multiplies the alpha of every graphic below it
// (nested groups multiply), `interactable` false disables every button below it, and
// `blocksRaycasts` false lets the pointer pass through everything below it.
class CanvasGroup : public Component {
public:
    RenderRole renderRole() const final { return RenderRole::CanvasGroup; }
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace eng
