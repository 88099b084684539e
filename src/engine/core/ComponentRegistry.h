#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/TemplateProps.h"

namespace eng {

class Component;

// Maps the component names templates use ("Rigidbody2D", "Animator", "BubbleFall") to the code
// that adds the component to a node and reads its properties. The engine's own components are
// registered on first use; the game registers its behaviours by name at start-up, before the
// first template that uses them is instantiated. A name registered twice keeps the last loader.
//
// Loaders run while the new tree is still inactive: Awake and OnEnable come after every
// component of the tree is built and its properties are set.
class ComponentRegistry {
public:
    // Adds the component to node, reads props and returns the component (null when it could
    // not be made; the loader records why in props).
    using Loader = std::function<Component*(Node& node, TemplateProps& props)>;

    static void Register(const std::string& name, Loader loader);
    // Registers T under name: AddComponent<T>() and then read(component, props).
    template <class T>
    static void Register(const std::string& name, std::function<void(T&, TemplateProps&)> read = {}) {
        Register(name, [read](Node& node, TemplateProps& props) -> Component* {
            T* c = node.AddComponent<T>();
            if (read) read(*c, props);
            return c;
        });
    }
    // The loader of a name, or null.
    static const Loader* Find(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace eng
