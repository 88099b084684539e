#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace eng {

class Node;
class Renderer;

// Pictures of windows loaded before their first showing. A scene asks, while it loads, for the
// templates it may open later; after each drawn frame the App takes one request: the template is
// built inactive (no Awake or OnEnable: no behaviour of it runs) under the node it will open
// under, `dress` (when given) sets it up as its opening will (a picture chosen at run time), the
// output loads every picture its draw list needs at the sizes it draws them
// (Renderer::Prepare), and the tree is destroyed. The textures stay with the output as those of
// any drawn picture do. A request whose parent is gone by then is dropped; without an output the
// requests are dropped.
class Prewarm {
public:
    using Dress = std::function<void(Node& root)>;
    static void Request(std::string templatePath, Node* parent, Dress dress = {});
    static size_t Pending();
    static void Clear();
    // Runs the oldest request whose parent still exists; false when there was none.
    static bool RunOne(Renderer& renderer);
};

}  // namespace eng
