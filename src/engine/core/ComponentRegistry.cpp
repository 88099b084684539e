/*
 * Holds the table from component names to compilers and fills in the engine's own entries on first
 * use. Compiling a component object yields an Apply step that later adds the component to a node.
 * The Read functions here record setter steps in a ComponentSteps, so built-ins parse their JSON
 * once; loaders given to Register go through Rereading, which parses again at each build.
 * Registering and looking up both run EnsureEngineComponents first, so a game registration lands
 * on top of the built-ins and can replace one.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <mutex>

#include "engine/core/Animator.h"
#include "engine/core/AnimatorData.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/CircleCollider2D.h"
#include "engine/core/RenderComponents.h"
#include "engine/core/Rigidbody2D.h"

namespace eng {
namespace {

// A function-local static, so the map exists even when a registration runs during static
// initialisation.
std::map<std::string, ComponentRegistry::Compiler, std::less<>>& Compilers() {
    static std::map<std::string, ComponentRegistry::Compiler, std::less<>> m;
    return m;
}

uint64_t g_generation = 1;

// The "material" object of a body or collider, as a step that sets it.
template <class T>
void ReadMaterial(ComponentSteps<T>& s) {
    s.props().Object("material", [&](TemplateProps& m) {
        // Starts from the struct's defaults, so {"bounciness": 1} leaves friction at its default.
        PhysicsMaterial2D mat;
        mat.friction = m.Float("friction", mat.friction);
        mat.bounciness = m.Float("bounciness", mat.bounciness);
        s.Add([mat](T& c) { c.SetSharedMaterial(mat); });
    });
}

template <class T>
void ReadCollider(ComponentSteps<T>& s) {
    s.Read("offset", props::GetVec2, [](T& c, Vec2 v) { c.SetOffset(v); });
    s.Read("isTrigger", props::Bool, [](T& c, bool v) { c.SetTrigger(v); });
    ReadMaterial(s);
}

// Steps replay in the order added: data, then skin, then clip. Faults are recorded in props and
// reading goes on, so one load can report several.
void ReadAnimator(ComponentSteps<Animator>& s) {
    TemplateProps& p = s.props();
    std::shared_ptr<const AnimatorData> data;
    if (const nlohmann::json* d = p.Raw("data")) {
        if (d->is_string()) {
            std::vector<std::string> errors;
            data = AnimatorData::Load(d->get<std::string>(), errors);
            if (!data) {
                std::string why;
                // Folds the loader's messages into one fault, with an indented line for each.
                for (const std::string& e : errors) why += "\n  " + e;
                p.Error("data", "animation data \"" + d->get<std::string>() + "\" cannot be used:" + why);
            }
        } else if (d->is_object()) {
            // Parsed here, once per template load; the compiled step keeps it.
            data = AnimatorData::Parse(*d, p.where() + ": property \"data\"",
                                       std::string(p.jsonPath()) + ".data", p.errors());
        } else {
            p.Error("data", "expected a resource path or an object of clips");
        }
    } else {
        p.Error("data", "missing (a resource path or an object of clips)");
    }
    if (data) s.Add([data](Animator& a) { a.SetData(data); });
    const std::string skin = p.String("skin");
    if (!skin.empty()) {
        // Checked only when the data loaded, so broken data does not also raise a fault for the
        // skin; the clip below works alike.
        if (data && !data->Skin(skin)) p.Error("skin", "no skin \"" + skin + "\" in the animation data");
        s.Add([skin](Animator& a) { a.SetSkinOnAwake(skin); });
    }
    const std::string clip = p.String("play");
    std::optional<bool> loop;
    // Stays empty when the key is absent, so PlayOnAwake can tell "not given" from false.
    if (p.Has("loop")) loop = p.Bool("loop", false);
    if (!clip.empty()) {
        if (data && !data->Clip(clip)) p.Error("play", "no clip \"" + clip + "\" in the animation data");
        s.Add([clip, loop](Animator& a) { a.PlayOnAwake(clip, loop); });
    }
    s.Read("speed", props::Float, [](Animator& a, float v) { a.SetSpeed(v); });
    s.Read("unscaled", props::Bool, [](Animator& a, bool v) { a.SetUnscaled(v); });
}

void ReadRigidbody(ComponentSteps<Rigidbody2D>& s) {
    // Read first, so the body type is set before the mass and velocity steps run.
    s.Enum<RigidbodyType2D>("bodyType",
                            {{"dynamic", RigidbodyType2D::Dynamic},
                             {"kinematic", RigidbodyType2D::Kinematic},
                             {"static", RigidbodyType2D::Static}},
                            [](Rigidbody2D& rb, RigidbodyType2D t) { rb.SetBodyType(t); });
    s.Read("gravityScale", props::Float, [](Rigidbody2D& rb, float v) { rb.SetGravityScale(v); });
    s.Read("mass", props::Float, [](Rigidbody2D& rb, float v) { rb.SetMass(v); });
    s.Read("drag", props::Float, [](Rigidbody2D& rb, float v) { rb.SetDrag(v); });
    s.Read("angularDrag", props::Float, [](Rigidbody2D& rb, float v) { rb.SetAngularDrag(v); });
    s.Read("freezeRotation", props::Bool, [](Rigidbody2D& rb, bool v) { rb.SetFreezeRotation(v); });
    s.Read("sleepingAllowed", props::Bool, [](Rigidbody2D& rb, bool v) { rb.SetSleepingAllowed(v); });
    s.Read("simulated", props::Bool, [](Rigidbody2D& rb, bool v) { rb.SetSimulated(v); });
    s.Read("velocity", props::GetVec2, [](Rigidbody2D& rb, Vec2 v) { rb.SetVelocity(v); });
    ReadMaterial(s);
}

void RegisterEngineComponents() {
    auto& m = Compilers();
    auto add = [&m](const std::string& name, ComponentRegistry::Compiler c) {
        // Writes to the map directly: RegisterCompiled would enter EnsureEngineComponents again
        // inside its own call_once and deadlock.
        m.emplace(name, std::move(c));
    };
    // T cannot be deduced from a lambda argument, so callers name it through operator(); only then
    // does a captureless lambda convert to the function pointer.
    auto reg = [&add]<class T>(const std::string& name, void (*read)(ComponentSteps<T>&)) {
        add(name, [read](TemplateProps& props) {
            ComponentSteps<T> s(props);
            read(s);
            return std::move(s).Build();
        });
    };
    reg.operator()<Camera>("Camera", [](ComponentSteps<Camera>& s) {
        s.Read("orthographicSize", props::Float, [](Camera& c, float v) { c.SetOrthographicSize(v); });
        s.Read("backgroundColor", props::GetColor, [](Camera& c, Color v) { c.SetBackgroundColor(v); });
    });
    reg.operator()<Animator>("Animator", ReadAnimator);
    RegisterRenderComponents(add);
    reg.operator()<Rigidbody2D>("Rigidbody2D", ReadRigidbody);
    reg.operator()<CircleCollider2D>("CircleCollider2D", [](ComponentSteps<CircleCollider2D>& s) {
        s.Read("radius", props::Float, [](CircleCollider2D& c, float v) { c.SetRadius(v); });
        ReadCollider(s);
    });
    reg.operator()<BoxCollider2D>("BoxCollider2D", [](ComponentSteps<BoxCollider2D>& s) {
        s.Read("size", props::GetVec2, [](BoxCollider2D& c, Vec2 v) { c.SetSize(v); });
        ReadCollider(s);
    });
}

void EnsureEngineComponents() {
    static std::once_flag once;
    std::call_once(once, RegisterEngineComponents);
}

}  // namespace

// Keeps a pointer to the JSON object but copies where and path, so the JSON must outlive the
// returned step. A fresh TemplateProps is made at each build to send faults to that build's
// errors.
ComponentRegistry::Apply ComponentRegistry::Rereading(std::function<Component*(Node&, TemplateProps&)> read,
                                                      TemplateProps& props) {
    return [read = std::move(read), obj = &props.json(), where = props.where(),
            path = std::string(props.jsonPath())](Node& node, std::vector<std::string>& errors) {
        TemplateProps p(
            *obj, [&where] { return where; }, path, errors);
        // Marks the two shared keys as read, so ReportUnread does not flag them.
        p.Raw("type");
        p.Raw("enabled");
        return read(node, p);
    };
}

void ComponentRegistry::Register(const std::string& name, Loader loader) {
    // Nothing is read at load: every key is checked when the template is built.
    RegisterCompiled(name, [loader = std::move(loader)](TemplateProps& props) -> Apply {
        // Touches each key so that none counts as unread at load.
        if (props.json().is_object())
            for (auto it = props.json().begin(); it != props.json().end(); ++it) props.Raw(it.key());
        return Rereading(
            [loader](Node& node, TemplateProps& p) {
                Component* c = loader(node, p);
                p.ReportUnread();
                return c;
            },
            props);
    });
}

void ComponentRegistry::RegisterCompiled(const std::string& name, Compiler compile) {
    EnsureEngineComponents();
    // Assignment replaces an earlier entry, and the new generation makes templates compiled before
    // it stale.
    Compilers()[name] = std::move(compile);
    ++g_generation;
}

// The pointer stays valid as names are added, since map nodes do not move; registering the same
// name again changes the compiler behind it.
const ComponentRegistry::Compiler* ComponentRegistry::Find(const std::string& name) {
    EnsureEngineComponents();
    auto it = Compilers().find(name);
    return it == Compilers().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    EnsureEngineComponents();
    std::vector<std::string> v;
    for (auto& [k, l] : Compilers()) v.push_back(k);
    return v;
}

uint64_t ComponentRegistry::Generation() {
    EnsureEngineComponents();
    // Still 1 after the built-ins, which do not bump it; the first registration makes it 2.
    return g_generation;
}

}  // namespace eng
