/*
 * Turns JSON node trees into live nodes in two stages. Loading parses and checks a file, compiles
 * each component's properties into a callable step and caches the outcome, failures included.
 * Building replays those steps onto new nodes and fetches nested templates through the same cache.
 * Both stages collect messages in a list, so one faulty component does not hide the faults of the
 * next. The tree stays inactive until it is complete, and an error recorded while building
 * destroys the whole of it.
 */
#include "engine/core/Template.h"

#include <unordered_map>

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
    // After LoadEntry has finished with an entry, either tpl is set and errors is empty, or tpl is
    // null and errors says why.
    struct Entry {
        std::shared_ptr<const Template> tpl;
        std::vector<std::string> errors;
        uint64_t generation = 0;  // of the component registry it was compiled with
    };

    // Looked up by any string form of the path, so that callers with a literal make no string.
    struct PathHash {
        using is_transparent = void;
        // Stored strings and looked-up views both hash as string_view, so equal text lands in the
        // same bucket; std::equal_to<> then compares the two types directly.
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using EntryMap = std::unordered_map<std::string, Entry, PathHash, std::equal_to<>>;
    // Entries keep their address until the cache is cleared.
    static EntryMap& Cache() {
        static EntryMap cache;
        return cache;
    }

    // "Prefabs/fx/fx_pop" gives "fx_pop"; a path without a slash comes back whole.
    static std::string LastPart(const std::string& path) {
        const size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    static std::string Where(const std::string& file, const std::string& jsonPath, const std::string& name) {
        return file + ": " + jsonPath + (name.empty() ? "" : " \"" + name + "\"");
    }

    // Reads one node object and compiles its components. componentName names the node in the
    // messages about its components when it has no name of its own (the root's path name).
    static Template::NodeDef ParseNode(const nlohmann::json& j, const std::string& file,
                                       const std::string& jsonPath, std::vector<std::string>& errors,
                                       const std::string& componentName = {}) {
        Template::NodeDef def;
        def.jsonPath = jsonPath;
        if (!j.is_object()) {
            errors.push_back(file + ": " + jsonPath + ": expected a node object");
            return def;
        }
        // Read straight from the JSON because the context callback below needs the name before p
        // has read anything. A name that is not a string stays empty here and is reported by
        // p.String.
        std::string shownName;
        if (auto it = j.find("name"); it != j.end() && it->is_string()) shownName = it->get<std::string>();
        TemplateProps p(
            j, [&] { return Where(file, jsonPath, shownName); }, jsonPath, errors);
        // The Has tests keep an absent key as an empty optional instead of a default. Fields
        // relies on this: an instance that gives only "scale" leaves the position set by its
        // nested template alone.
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
                    // For a non-object, type is only a placeholder; the is_object test comes first
                    // below, so it is not dereferenced.
                    auto type = c.is_object() ? c.find("type") : c.end();
                    if (!c.is_object() || type == c.end() || !type->is_string()) {
                        errors.push_back(p.where() + ": " + cpath + ": a component needs a \"type\" string");
                        continue;
                    }
                    // Stores the address of c, not a copy. It points into the Template's own doc_,
                    // which is filled before any node is parsed and not changed afterwards, so it
                    // lives as long as the Template. The apply step stays empty until Compile sets
                    // it.
                    def.components.push_back({type->get<std::string>(), cpath, &c, {}, true});
                }
            }
        }
        const std::string& owner = shownName.empty() ? componentName : shownName;
        for (Template::ComponentDef& cd : def.components) Compile(cd, Where(file, jsonPath, owner), errors);
        if (const nlohmann::json* kids = p.Raw("children")) {
            if (!kids->is_array()) {
                p.Error("children", "expected an array of nodes");
            } else {
                // The path grows with the depth, as in "$.children[1].children[0]". componentName
                // is not passed on, so a nameless child is identified by its path alone.
                for (size_t i = 0; i < kids->size(); ++i)
                    def.children.push_back(ParseNode(
                        (*kids)[i], file, jsonPath + ".children[" + std::to_string(i) + "]", errors));
            }
        }
        // Has to come after the last read, or keys still to be read would be reported as unknown.
        p.ReportUnread();
        return def;
    }

    // Reads a component object once: its registry compiler checks the properties and makes the
    // step that builds it.
    static void Compile(Template::ComponentDef& cd, const std::string& nodeWhere,
                        std::vector<std::string>& errors) {
        auto cwhere = [&] { return nodeWhere + ", component \"" + cd.type + "\" (" + cd.jsonPath + ")"; };
        const ComponentRegistry::Compiler* compile = ComponentRegistry::Find(cd.type);
        // Leaves apply empty. The recorded error keeps LoadEntry from publishing the template, so
        // Fill does not meet an empty step; the same holds when the compiler throws.
        if (!compile) {
            errors.push_back(cwhere() + ": unknown component");
            return;
        }
        TemplateProps props(*cd.props, cwhere, cd.jsonPath, errors);
        // The result is dropped on purpose: asking for the key marks it as read, so ReportUnread
        // does not call it unknown.
        props.Raw("type");
        cd.enabled = props.Bool("enabled", true);
        try {
            cd.apply = (*compile)(props);
        } catch (const std::exception& ex) {
            errors.push_back(cwhere() + ": " + ex.what());
        }
        props.ReportUnread();
    }

    // Returns a reference into the cache, valid until the cache is cleared. A reload overwrites
    // the entry in place, so code that goes on using a template while others may load must hold
    // its shared_ptr.
    static const Entry& LoadEntry(std::string_view pathView) {
        auto& cache = Cache();
        const uint64_t generation = ComponentRegistry::Generation();
        auto it = cache.find(pathView);
        // A failure is a hit too: a missing file is not looked for again until the registry's
        // generation changes or the cache is cleared.
        if (it != cache.end() && it->second.generation == generation) return it->second;
        // New, or compiled before a component was registered: (re)load it.
        const std::string path(pathView);
        Entry& e = it != cache.end() ? it->second : cache.emplace(path, Entry{}).first->second;
        // Resetting the entry and stamping the generation before the first early return is what
        // makes failures cacheable.
        e = Entry{};
        e.generation = generation;
        auto file = Resources::Resolve(path, {".json"});
        std::optional<std::string> text;
        if (file) text = Resources::ReadFile(*file);
        if (!file || !text) {
            e.errors.push_back("missing template \"" + path + "\" (content root " + Resources::Root() + ")");
            return e;
        }
        // The constructor is private and open to this struct as a friend; std::make_shared could
        // not reach it.
        std::shared_ptr<Template> tpl(new Template());
        tpl->path_ = path;
        tpl->file_ = *file;
        try {
            tpl->doc_ = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::parse_error& ex) {
            e.errors.push_back(TemplateProps::DescribeParseError(*file, *text, ex));
            return e;
        }
        tpl->root_ = ParseNode(tpl->doc_, *file, "$", e.errors, LastPart(path));
        // Guarantees that a published template has a root name, which BuildTree dereferences
        // unchecked.
        if (!tpl->root_.name) tpl->root_.name = LastPart(path);
        if (e.errors.empty()) e.tpl = std::move(tpl);
        return e;
    }

    // Builds one node's fields, components and children into n. The root's active flag is
    // handed back instead of applied, so that the tree stays inactive while it is built.
    struct Build {
        // The template paths being built, innermost first, for cycles.
        struct Frame {
            std::string_view path;
            const Frame* outer;
        };
        std::vector<std::string>& errors;

        // For an instance this runs twice on one node, first with the nested root's fields and
        // then with the instance's, so the later value wins: layer 5 inside and 2 outside ends as
        // 2.
        static void Fields(const Template::NodeDef& d, Node* n, std::optional<bool>* rootActive) {
            if (d.name && n->name() != *d.name) n->SetName(*d.name);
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

        // Applies a definition to an existing node: nested template first, then own fields,
        // components and children. This order makes the outer keys override and the outer
        // components and children come last.
        void Fill(const Template& t, const Template::NodeDef& d, Node* n, std::optional<bool>* rootActive,
                  const Frame& frame) {
            auto where = [&] { return Where(t.file(), d.jsonPath, d.name.value_or("")); };
            if (d.templatePath) {
                const std::string& inner = *d.templatePath;
                bool cycle = false;
                // If A contains B and B names A, the chain is B, A and the second A matches. Two B
                // instances side by side are no cycle, since neither is in the other's chain.
                for (const Frame* f = &frame; f && !cycle; f = f->outer) cycle = f->path == inner;
                if (cycle) {
                    errors.push_back(where() + ": template \"" + inner + "\" includes itself");
                } else {
                    const Entry& e = LoadEntry(inner);
                    if (!e.tpl) {
                        errors.push_back(where() + ": template \"" + inner + "\" cannot be used:");
                        for (const std::string& err : e.errors) errors.push_back("  " + err);
                    } else {
                        // Keeps the template alive while it is walked, even if its cache entry is
                        // replaced meanwhile.
                        const std::shared_ptr<const Template> keep = e.tpl;
                        // Passes the same node and active slot, so the nested root becomes this
                        // node instead of a child of it.
                        Fill(*keep, keep->root(), n, rootActive, Frame{inner, &frame});
                    }
                }
            }
            Fields(d, n, rootActive);
            for (const Template::ComponentDef& cd : d.components) {
                try {
                    Component* c = cd.apply(*n, errors);
                    if (c && !cd.enabled) c->SetEnabled(false);
                } catch (const std::exception& ex) {
                    errors.push_back(where() + ", component \"" + cd.type + "\" (" + cd.jsonPath +
                                     "): " + ex.what());
                }
            }
            // A child without a name that instantiates "Other/Path" is created with an empty name
            // and then takes the nested root's name. Children pass no active slot, so their flag
            // is applied at once under the inactive root.
            for (const Template::NodeDef& cd : d.children)
                Fill(t, cd, Node::Create(cd.name.value_or(""), n), nullptr, frame);
        }
    };

    // Builds the tree inactive; returns its root, or null with the errors recorded.
    static Node* BuildTree(std::string_view path, Node* parent, std::vector<std::string>& errors, bool keep,
                           bool activate = true) {
        const Entry& e = LoadEntry(path);
        if (!e.tpl) {
            errors.insert(errors.end(), e.errors.begin(), e.errors.end());
            return nullptr;
        }
        if (!World::HasCurrent()) {
            errors.push_back("template \"" + std::string(path) + "\": no World is running to build it in");
            return nullptr;
        }
        Node* root = Node::Create(*e.tpl->root().name, parent);
        // Comes before any component is added, so that none wakes in a half-built tree.
        root->SetActive(false);
        const std::shared_ptr<const Template> tpl = e.tpl;
        Build b{errors};
        std::optional<bool> active;
        b.Fill(*tpl, tpl->root(), root, &active, Build::Frame{path, nullptr});
        // The list must be empty on entry, because an earlier message in it would also discard the
        // tree.
        if (!errors.empty() || !keep) {
            World::Current().DestroyImmediate(root);
            return nullptr;
        }
        if (!activate) return root;
        // Awake and OnEnable of the whole tree; a throwing one is reported like any hook.
        try {
            // Without an "active" key the root is switched on; with false it stays off and is
            // still returned. A throw here is only logged, and the tree is kept.
            root->SetActive(active.value_or(true));
        } catch (const std::exception& ex) {
            Log::Error("Awake error in " + root->Path() + " (template \"" + std::string(path) +
                       "\"): " + ex.what());
        }
        return root;
    }
};

// Nested templates are not followed, so a non-null result can still fail to instantiate.
std::shared_ptr<const Template> Template::Load(const std::string& path) {
    const TemplateLoader::Entry& e = TemplateLoader::LoadEntry(path);
    for (const std::string& err : e.errors) Log::Error(err);
    return e.tpl;
}

Node* Template::Instantiate(std::string_view path, Node* parent) {
    std::vector<std::string> errors;
    Node* n = TemplateLoader::BuildTree(path, parent, errors, true);
    for (const std::string& err : errors) Log::Error(err);
    return n;
}

Node* Template::InstantiateInactive(std::string_view path, Node* parent) {
    std::vector<std::string> errors;
    Node* n = TemplateLoader::BuildTree(path, parent, errors, true, false);
    for (const std::string& err : errors) Log::Error(err);
    return n;
}

// Needs a running World: without one, even a sound template yields an error.
std::vector<std::string> Template::Check(const std::string& path) {
    std::vector<std::string> errors;
    TemplateLoader::BuildTree(path, nullptr, errors, false);
    return errors;
}

void Template::ClearCache() {
    TemplateLoader::Cache().clear();
    AnimatorData::ClearCache();
}

}  // namespace eng
