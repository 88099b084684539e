#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/TemplateProps.h"

namespace eng {

class Component;

// Maps the component names templates use ("Rigidbody2D", "Animator", "BubbleFall") to the code
// that adds the component to a node and reads its properties. The engine's own components are
// registered on first use; the game registers its behaviours by name at start-up, before the
// first template that uses them is instantiated. A name registered twice keeps the last loader;
// templates loaded before a registration are compiled again on their next use.
//
// A template's component properties are read once, when the template is loaded: each
// registration compiles a component object into an Apply step, which adds the component and
// sets the values read. Steps run while the new tree is still inactive: Awake and OnEnable come
// after every component of the tree is built and its properties are set.
class ComponentRegistry {
public:
    // Adds the component to node with the values compiled at load and returns it (null when it
    // could not be made, with the reason in errors). May throw; the message becomes an error
    // of the template.
    using Apply = std::function<Component*(Node& node, std::vector<std::string>& errors)>;
    // Reads a component object of a template at load, recording every fault in props, and
    // returns its Apply step.
    using Compiler = std::function<Apply(TemplateProps& props)>;
    // Adds the component to node, reads props and returns the component (null when it could
    // not be made; the loader records why in props). A loader registered in this form reads
    // the JSON again at every instantiate, so its faults show when a template is built.
    using Loader = std::function<Component*(Node& node, TemplateProps& props)>;

    static void Register(const std::string& name, Loader loader);
    static void RegisterCompiled(const std::string& name, Compiler compile);
    // Registers T under name: AddComponent<T>() and then read(component, props). With a
    // reader, T is made once at load outside any node (no Awake, no World) so that read can
    // check the properties then; at each instantiate read runs again on the new component.
    template <class T>
    static void Register(const std::string& name, std::function<void(T&, TemplateProps&)> read = {});
    // The compiler of a name, or null.
    static const Compiler* Find(const std::string& name);
    static std::vector<std::string> Names();
    // Bumped by every registration: templates compiled under an older value are stale.
    static uint64_t Generation();

private:
    static Apply Rereading(std::function<Component*(Node&, TemplateProps&)> read, TemplateProps& props);
};

// The compiled form of one component of type T: the properties a template gives, read at load
// in the order of the calls, and set in that order on every new instance. A property the
// template leaves out keeps the component's default.
template <class T>
class ComponentSteps {
public:
    explicit ComponentSteps(TemplateProps& p) : p_(p) {}
    TemplateProps& props() { return p_; }

    // When key is given, reads it with get(props, key) now and calls set(component, value) at
    // each instantiate.
    template <class Get, class Set>
    void Read(std::string_view key, Get get, Set set) {
        if (!p_.Has(key)) return;
        auto v = get(p_, key);
        steps_.push_back([v = std::move(v), set](T& c) { std::invoke(set, c, v); });
    }
    // The same for a choice among names (TemplateProps::Enum): s.Enum<Mode>("mode", {...}, set).
    template <class E, class Set>
    void Enum(std::string_view key, std::initializer_list<std::pair<const char*, E>> names, Set set) {
        if (!p_.Has(key)) return;
        const E v = p_.Enum(key, names, E{});
        steps_.push_back([v, set](T& c) { std::invoke(set, c, v); });
    }
    // A step of its own.
    void Add(std::function<void(T&)> step) { steps_.push_back(std::move(step)); }

    // The Apply step: AddComponent<T>() and the recorded steps.
    ComponentRegistry::Apply Build() && {
        return [steps = std::move(steps_)](Node& n, std::vector<std::string>&) -> Component* {
            T* c = n.AddComponent<T>();
            for (const auto& s : steps) s(*c);
            return c;
        };
    }

private:
    TemplateProps& p_;
    std::vector<std::function<void(T&)>> steps_;
};

// Getters for ComponentSteps::Read.
namespace props {
inline float Float(TemplateProps& p, std::string_view k) {
    return p.Float(k, 0);
}
inline int Int(TemplateProps& p, std::string_view k) {
    return p.Int(k, 0);
}
inline bool Bool(TemplateProps& p, std::string_view k) {
    return p.Bool(k, false);
}
inline std::string String(TemplateProps& p, std::string_view k) {
    return p.String(k);
}
inline Vec2 GetVec2(TemplateProps& p, std::string_view k) {
    return p.GetVec2(k, {});
}
inline Color GetColor(TemplateProps& p, std::string_view k) {
    return p.GetColor(k, {});
}
}  // namespace props

template <class T>
void ComponentRegistry::Register(const std::string& name, std::function<void(T&, TemplateProps&)> read) {
    if (!read) {
        RegisterCompiled(name, [](TemplateProps&) -> Apply {
            return [](Node& node, std::vector<std::string>&) -> Component* { return node.AddComponent<T>(); };
        });
        return;
    }
    RegisterCompiled(name, [read](TemplateProps& props) -> Apply {
        {
            T probe;
            read(probe, props);
        }
        return Rereading(
            [read](Node& node, TemplateProps& p) -> Component* {
                T* c = node.AddComponent<T>();
                read(*c, p);
                return c;
            },
            props);
    });
}

}  // namespace eng
