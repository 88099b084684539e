#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Node.h"

namespace hexpop {

class BubbleObj;

// How bubbles show themselves: effect templates, the sprite of the board's sprite list, and
// the named animations and skins of markers and overlays.
class BubbleObjFx {
public:
    // A new instance of an effect template under parent.
    static eng::Node* Spawn(std::string_view tmpl, eng::Node* parent);
    // The content path of sprite `index` (0-based) of the board's sprite list.
    static std::string SpritePath(int index);
    static void SetSprite(eng::Node* render, const std::string& path);
    // SetSprite with the picture of SpritePath(index), found once per path while the sprite
    // cache stands.
    static void SetBubbleSprite(eng::Node* render, int index);
    // Animations of a template instance: queue a clip after the current one, loop a clip now,
    // or play a clip once now and call onEnd when it ends (false, and onEnd never runs, when
    // the instance has no animator or no such clip).
    static void Queue(eng::Node* obj, const std::string& clip, bool loop);
    static void Loop(eng::Node* obj, const std::string& clip);
    static bool PlayOnce(eng::Node* obj, const std::string& clip, std::function<void()> onEnd);
    // Shows skin `skin` on the part `part` of an instance (the whole instance when part is empty).
    static void SetSkin(eng::Node* obj, const std::string& part, const std::string& skin);
    // One effect at a bubble: placed after 0.02 s under the board's effect layer, destroyed
    // after fxtime; with isRemove the bubble goes 0.02 s after the effect is placed.
    static void Play(BubbleObj* bubble, const std::string& tmpl, float fxtime, bool isRemove);
};

}  // namespace hexpop
