#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

class Button;
class Canvas;
class Graphic;
class Node;

// The UI's pointer handling for one World, created by the first Canvas. At the start of each
// frame it takes the frame's pointer events in order: a press finds the top-most UI raycast
// target under the pointer (canvases by sorting order, then hierarchy order, the last drawn
// first; subtrees under a CanvasGroup that does not block raycasts are skipped) and presses the
// nearest enabled Button on it or above it; a release over the same button clicks it. The walk
// starts at the outermost canvases, which register themselves when they wake, so the world's
// other objects (the board's bubbles) cost a raycast nothing.
class EventSystem final : public WorldSystem {
public:
    // The event system of the current World; null when it has none (no canvas was made).
    static EventSystem* current();

    void FrameBegin() override;
    // Handles one pointer event (FrameBegin calls it for each of the frame's events).
    void HandlePointer(const InputEvent& e);

    // The top-most raycast-target UI graphic under a screen point (layout pixels, origin
    // bottom-left), or null.
    Graphic* Raycast(Vec2 screen) const;
    // The enabled button that a hit on `g` reaches: on its node or the nearest above it.
    static Button* ButtonFor(const Graphic* g);
    // True when the pointer is over a UI raycast target (the game ignores such touches).
    bool IsPointerOverGameObject() const;
    Button* pressedButton() const;
    // A canvas of this World (Canvas::Awake); a destroyed one drops out by itself.
    void AddCanvas(Canvas* canvas);

private:
    struct Candidate {
        const Graphic* graphic;
        const Node* root;  // the outermost canvas's node
    };
    struct CanvasHits {
        const Canvas* canvas;
        std::vector<Candidate> graphics;
        float scale;  // of the outermost canvas
    };
    void Collect(const Node* n, int canvas, const Node* root, std::vector<CanvasHits>& out) const;
    // The live, enabled canvases under no other enabled canvas, with no inactive node or
    // non-blocking canvas group above them, in hierarchy order.
    std::vector<const Canvas*> OutermostCanvases() const;

    mutable std::vector<Ref<Canvas>> canvases_;
    Ref<Button> pressed_;
    Vec2 pointer_{};
};

}  // namespace eng
