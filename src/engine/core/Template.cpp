#include "engine/core/Template.h"

#include <algorithm>
#include <map>

#include "engine/core/AnimatorData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateProps.h"
#include "engine/core/World.h"

namespace eng {

struct TemplateLoader {
    struct Entry {
        std::shared_ptr<const Template> tpl;
        std::vector<std::string> errors;
    };

    static std::map<std::string, Entry>& Cache() {
        static std::map<std::string, Entry> cache;
        return cache;
    }

    static std::string LastPart(const std::string& path) {
        const size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    static std::string Where(const std::string& file, const std::string& jsonPath, const std::string& name) {
        return file + ": " + jsonPath + (name.empty() ? "" : " \"" + name + "\"");
    }

    static Template::NodeDef ParseNode(const nlohmann::json& j, const std::string& file,
                                       const std::string& jsonPath, std::vector<std::string>& errors) {
        Template::NodeDef def;
        def.jsonPath = jsonPath;
        if (!j.is_object()) {
            errors.push_back(file + ": " + jsonPath + ": expected a node object");
            return def;
        }
        std::string shownName;
        if (auto it = j.find("name"); it != j.end() && it->is_string()) shownName = it->get<std::string>();
        TemplateProps p(
            j, [&] { return Where(file, jsonPath, shownName); }, jsonPath, errors);
        if (p.Has("name")) def.name = p.String("name");
        if (p.Has("tag")) def.tag = p.String("tag");
        if (p.Has("template")) def.templatePath = p.String("template");
        if (p.Has("active")) def.active = p.Bool("active", true);
        if (p.Has("position")) def.position = p.GetVec3("position", {});
        if (p.Has("scale")) def.scale = p.GetVec3("scale", {1, 1, 1});
        if (p.Has("rotation")) def.rotation = p.Float("rotation", 0);
        if (p.Has("size")) def.size = p.GetVec2("size", {});
        if (p.Has("pivot")) def.pivot = p.GetVec2("pivot", {0.5f, 0.5f});
        if (p.Has("layer")) {
            const int layer = p.Int("layer", 0);
            if (layer < 0 || layer > 31)
                p.Error("layer", "must be 0..31");
            else
                def.layer = layer;
        }
        if (const nlohmann::json* comps = p.Raw("components")) {
            if (!comps->is_array()) {
                p.Error("components", "expected an array of components");
            } else {
                for (size_t i = 0; i < comps->size(); ++i) {
                    const nlohmann::json& c = (*comps)[i];
                    const std::string cpath = jsonPath + ".components[" + std::to_string(i) + "]";
                    auto type = c.is_object() ? c.find("type") : c.end();
                    if (!c.is_object() || type == c.end() || !type->is_string()) {
                        errors.push_back(p.where() + ": " + cpath + ": a component needs a \"type\" string");
                        continue;
                    }
                    def.components.push_back({type->get<std::string>(), cpath, &c});
                }
            }
        }
        if (const nlohmann::json* kids = p.Raw("children")) {
            if (!kids->is_array()) {
                p.Error("children", "expected an array of nodes");
            } else {
                for (size_t i = 0; i < kids->size(); ++i)
                    def.children.push_back(ParseNode(
                        (*kids)[i], file, jsonPath + ".children[" + std::to_string(i) + "]", errors));
            }
        }
        p.ReportUnread();
        return def;
    }

    static const Entry& LoadEntry(const std::string& path) {
        auto& cache = Cache();
        if (auto it = cache.find(path); it != cache.end()) return it->second;
        Entry e;
        auto file = Resources::Resolve(path, {".json"});
        std::optional<std::string> text;
        if (file) text = Resources::ReadFile(*file);
        if (!file || !text) {
            e.errors.push_back("missing template \"" + path + "\" (content root " + Resources::Root() + ")");
            return cache.emplace(path, std::move(e)).first->second;
        }
        std::shared_ptr<Template> tpl(new Template());
        tpl->path_ = path;
        tpl->file_ = *file;
        try {
            tpl->doc_ = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::parse_error& ex) {
            e.errors.push_back(TemplateProps::DescribeParseError(*file, *text, ex));
            return cache.emplace(path, std::move(e)).first->second;
        }
        tpl->root_ = ParseNode(tpl->doc_, *file, "$", e.errors);
        if (!tpl->root_.name) tpl->root_.name = LastPart(path);
        if (e.errors.empty()) e.tpl = std::move(tpl);
        return cache.emplace(path, std::move(e)).first->second;
    }

    // Builds one node's fields, components and children into n. The root's active flag is
    // handed back instead of applied, so that the tree stays inactive while it is built.
    struct Build {
        std::vector<std::string>& errors;
        std::vector<std::string> stack;  // template paths being built, for cycles

        void Fields(const Template::NodeDef& d, Node* n, std::optional<bool>* rootActive) {
            if (d.name) n->SetName(*d.name);
            if (d.tag) n->SetTag(*d.tag);
            if (d.layer) n->SetLayer(*d.layer);
            if (d.position) n->SetLocalPosition(*d.position);
            if (d.scale) n->SetLocalScale(*d.scale);
            if (d.rotation) n->SetLocalRotation(*d.rotation);
            if (d.size) n->SetSize(*d.size);
            if (d.pivot) n->SetPivot(*d.pivot);
            if (d.active) {
                if (rootActive)
                    *rootActive = *d.active;
                else
                    n->SetActive(*d.active);
            }
        }

        void Fill(const Template& t, const Template::NodeDef& d, Node* n, std::optional<bool>* rootActive) {
            auto where = [&] { return Where(t.file(), d.jsonPath, d.name.value_or("")); };
            if (d.templatePath) {
                const std::string& inner = *d.templatePath;
                if (std::find(stack.begin(), stack.end(), inner) != stack.end()) {
                    errors.push_back(where() + ": template \"" + inner + "\" includes itself");
                } else {
                    const Entry& e = LoadEntry(inner);
                    if (!e.tpl) {
                        errors.push_back(where() + ": template \"" + inner + "\" cannot be used:");
                        for (const std::string& err : e.errors) errors.push_back("  " + err);
                    } else {
                        stack.push_back(inner);
                        Fill(*e.tpl, e.tpl->root(), n, rootActive);
                        stack.pop_back();
                    }
                }
            }
            Fields(d, n, rootActive);
            for (const Template::ComponentDef& cd : d.components) {
                auto cwhere = [&] {
                    return where() + ", component \"" + cd.type + "\" (" + cd.jsonPath + ")";
                };
                const ComponentRegistry::Loader* loader = ComponentRegistry::Find(cd.type);
                if (!loader) {
                    errors.push_back(cwhere() + ": unknown component");
                    continue;
                }
                TemplateProps props(*cd.props, cwhere, cd.jsonPath, errors);
                props.Raw("type");
                const bool enabled = props.Bool("enabled", true);
                try {
                    Component* c = (*loader)(*n, props);
                    if (c && !enabled) c->SetEnabled(false);
                } catch (const std::exception& ex) {
                    errors.push_back(cwhere() + ": " + ex.what());
                }
                props.ReportUnread();
            }
            for (const Template::NodeDef& cd : d.children)
                Fill(t, cd, Node::Create(cd.name.value_or(""), n), nullptr);
        }
    };

    // Builds the tree inactive; returns its root, or null with the errors recorded.
    static Node* BuildTree(const std::string& path, Node* parent, std::vector<std::string>& errors,
                           bool keep) {
        const Entry& e = LoadEntry(path);
        if (!e.tpl) {
            errors.insert(errors.end(), e.errors.begin(), e.errors.end());
            return nullptr;
        }
        if (!World::HasCurrent()) {
            errors.push_back("template \"" + path + "\": no World is running to build it in");
            return nullptr;
        }
        Node* root = Node::Create(*e.tpl->root().name, parent);
        root->SetActive(false);
        Build b{errors, {path}};
        std::optional<bool> active;
        b.Fill(*e.tpl, e.tpl->root(), root, &active);
        if (!errors.empty() || !keep) {
            World::Current().DestroyImmediate(root);
            return nullptr;
        }
        // Awake and OnEnable of the whole tree; a throwing one is reported like any hook.
        try {
            root->SetActive(active.value_or(true));
        } catch (const std::exception& ex) {
            Log::Error("Awake error in " + root->Path() + " (template \"" + path + "\"): " + ex.what());
        }
        return root;
    }
};

std::shared_ptr<const Template> Template::Load(const std::string& path) {
    const TemplateLoader::Entry& e = TemplateLoader::LoadEntry(path);
    for (const std::string& err : e.errors) Log::Error(err);
    return e.tpl;
}

Node* Template::Instantiate(const std::string& path, Node* parent) {
    std::vector<std::string> errors;
    Node* n = TemplateLoader::BuildTree(path, parent, errors, true);
    for (const std::string& err : errors) Log::Error(err);
    return n;
}

std::vector<std::string> Template::Check(const std::string& path) {
    std::vector<std::string> errors;
    TemplateLoader::BuildTree(path, nullptr, errors, false);
    return errors;
}

void Template::ClearCache() {
    TemplateLoader::Cache().clear();
}

}  // namespace eng
