#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace eng {

class Node;

// A node tree stored as a JSON resource ("Prefabs/fx/fx_pop" is Prefabs/fx/fx_pop.json under
// the content root), parsed once and kept. A node object has the optional keys
//   name, active, position [x, y(, z)], scale (n or [x, y(, z)]), rotation (degrees),
//   size [w, h] and pivot [x, y] (UI, layout pixels), layer (0..31), tag,
//   components [{"type": "Name", ...properties}], children [node, ...],
//   template "Other/Path" (the node is an instance of that template; the keys given here
//   override its root's, its components and children are added after the template's own).
// Each component object may also say "enabled": false. Keys starting with "//" are comments.
// The root's name defaults to the last part of the path.
//
// Loading checks the nodes and compiles each component's properties (ComponentRegistry), so an
// instantiate only makes the nodes and components and sets the values read at load; a template
// with a faulty node, component or property fails at load, and every use reports the faults
// again. Nested templates are looked up when a tree is built.
class Template {
public:
    // The parsed and compiled template of a path (cached, a failure too); null after logging the
    // errors when it is missing or malformed, or a component or property of it is.
    static std::shared_ptr<const Template> Load(const std::string& path);
    // Builds the tree under parent (the scene root when null), with the root's transform
    // local to parent. Awake and OnEnable run after the whole tree is built. On any error
    // (missing template, unknown component, bad property) every error is logged, nothing is
    // left in the scene and the result is null.
    static Node* Instantiate(std::string_view path, Node* parent = nullptr);
    // The same tree left inactive: no Awake or OnEnable has run, so no behaviour of it does
    // anything until the caller activates it (or destroys it, and none ever runs).
    static Node* InstantiateInactive(std::string_view path, Node* parent);
    // Every error instantiating the template would report (it is built inactive and thrown
    // away); empty when it is sound.
    static std::vector<std::string> Check(const std::string& path);
    // Forgets every parsed template and animation data (content root changes, tests).
    static void ClearCache();

    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }

    struct ComponentDef {
        std::string type;
        std::string jsonPath;
        const nlohmann::json* props = nullptr;  // the component object, inside doc_
        ComponentRegistry::Apply apply;         // adds it with the properties read at load
        bool enabled = true;
    };
    struct NodeDef {
        std::string jsonPath;
        std::optional<std::string> name, tag, templatePath;
        std::optional<bool> active;
        std::optional<Vec3> position, scale;
        std::optional<float> rotation;
        std::optional<Vec2> size, pivot;
        std::optional<int> layer;
        std::vector<ComponentDef> components;
        std::vector<NodeDef> children;
    };
    const NodeDef& root() const { return root_; }

private:
    Template() = default;
    std::string path_, file_;
    nlohmann::json doc_;
    NodeDef root_;
    friend struct TemplateLoader;
};

// Template::Instantiate, the way the game writes it.
inline Node* Instantiate(std::string_view path, Node* parent = nullptr) {
    return Template::Instantiate(path, parent);
}

}  // namespace eng
