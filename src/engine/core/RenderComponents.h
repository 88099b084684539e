#pragma once
#include <functional>
#include <string>

#include "engine/core/ComponentRegistry.h"

namespace eng {

class Node;

// Template loaders of the drawing and UI components: "SpriteRenderer", "Image", "Text",
// "Canvas", "CanvasGroup" and "Button", with their properties under the names of their setters
// ("sprite", "color", "fillAmount", "fontSize", "alignment": "middleCenter", ...; an Image's
// type is "imageType", since "type" names the component), compiled when a template loads.
// Called by the component registry with the engine's other components.
void RegisterRenderComponents(const std::function<void(const std::string&, ComponentRegistry::Compiler)>& add);

// Shows a picture on whatever draws a node's sprite (a SpriteRenderer or a UI Image); false when
// the node has neither. The Animator's sprite frames go through it.
bool SetNodeSprite(Node& node, const std::string& spritePath);

}  // namespace eng
