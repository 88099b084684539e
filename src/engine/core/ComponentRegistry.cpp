#include "engine/core/ComponentRegistry.h"

#include <map>
#include <mutex>

#include "engine/core/Animator.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/CircleCollider2D.h"
#include "engine/core/RenderComponents.h"
#include "engine/core/Rigidbody2D.h"

namespace eng {
namespace {

std::map<std::string, ComponentRegistry::Loader, std::less<>>& Loaders() {
    static std::map<std::string, ComponentRegistry::Loader, std::less<>> m;
    return m;
}

void ReadMaterial(TemplateProps& p, const std::function<void(PhysicsMaterial2D)>& set) {
    p.Object("material", [&](TemplateProps& m) {
        PhysicsMaterial2D mat;
        mat.friction = m.Float("friction", mat.friction);
        mat.bounciness = m.Float("bounciness", mat.bounciness);
        set(mat);
    });
}

void ReadCollider(Collider2D& c, TemplateProps& p) {
    c.SetOffset(p.GetVec2("offset", c.offset()));
    c.SetTrigger(p.Bool("isTrigger", c.isTrigger()));
    ReadMaterial(p, [&](PhysicsMaterial2D m) { c.SetSharedMaterial(m); });
}

void ReadAnimator(Animator& a, TemplateProps& p) {
    std::shared_ptr<const AnimatorData> data;
    if (const nlohmann::json* d = p.Raw("data")) {
        if (d->is_string()) {
            std::vector<std::string> errors;
            data = AnimatorData::Load(d->get<std::string>(), errors);
            if (!data) {
                std::string why;
                for (const std::string& e : errors) why += "\n  " + e;
                p.Error("data", "animation data \"" + d->get<std::string>() + "\" cannot be used:" + why);
            }
        } else if (d->is_object()) {
            data = AnimatorData::ParseInline(
                *d, [&] { return p.where() + ": property \"data\""; }, std::string(p.jsonPath()) + ".data",
                p.errors());
        } else {
            p.Error("data", "expected a resource path or an object of clips");
        }
    } else {
        p.Error("data", "missing (a resource path or an object of clips)");
    }
    if (data) a.SetData(data);
    const std::string skin = p.String("skin");
    if (!skin.empty()) {
        if (data && !data->Skin(skin)) p.Error("skin", "no skin \"" + skin + "\" in the animation data");
        a.SetSkinOnAwake(skin);
    }
    const std::string clip = p.String("play");
    std::optional<bool> loop;
    if (p.Has("loop")) loop = p.Bool("loop", false);
    if (!clip.empty()) {
        if (data && !data->Clip(clip)) p.Error("play", "no clip \"" + clip + "\" in the animation data");
        a.PlayOnAwake(clip, loop);
    }
    a.SetSpeed(p.Float("speed", a.speed()));
    a.SetUnscaled(p.Bool("unscaled", a.unscaled()));
}

void RegisterEngineComponents() {
    auto& m = Loaders();
    auto add = [&m](const std::string& name, ComponentRegistry::Loader l) { m.emplace(name, std::move(l)); };
    auto reg = [&add]<class T>(const std::string& name, std::function<void(T&, TemplateProps&)> read) {
        add(name, [read](Node& node, TemplateProps& props) -> Component* {
            T* c = node.AddComponent<T>();
            read(*c, props);
            return c;
        });
    };
    reg.operator()<Camera>("Camera", [](Camera& c, TemplateProps& p) {
        c.SetOrthographicSize(p.Float("orthographicSize", c.orthographicSize()));
        c.SetBackgroundColor(p.GetColor("backgroundColor", c.backgroundColor()));
    });
    reg.operator()<Animator>("Animator", ReadAnimator);
    RegisterRenderComponents(add);
    reg.operator()<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& rb, TemplateProps& p) {
        rb.SetBodyType(p.Enum("bodyType",
                              {{"dynamic", RigidbodyType2D::Dynamic},
                               {"kinematic", RigidbodyType2D::Kinematic},
                               {"static", RigidbodyType2D::Static}},
                              rb.bodyType()));
        rb.SetGravityScale(p.Float("gravityScale", rb.gravityScale()));
        rb.SetMass(p.Float("mass", rb.mass()));
        rb.SetDrag(p.Float("drag", rb.drag()));
        rb.SetAngularDrag(p.Float("angularDrag", rb.angularDrag()));
        rb.SetFreezeRotation(p.Bool("freezeRotation", rb.freezeRotation()));
        rb.SetSleepingAllowed(p.Bool("sleepingAllowed", rb.sleepingAllowed()));
        rb.SetSimulated(p.Bool("simulated", rb.simulated()));
        rb.SetVelocity(p.GetVec2("velocity", rb.velocity()));
        ReadMaterial(p, [&](PhysicsMaterial2D m) { rb.SetSharedMaterial(m); });
    });
    reg.operator()<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, TemplateProps& p) {
        c.SetRadius(p.Float("radius", c.radius()));
        ReadCollider(c, p);
    });
    reg.operator()<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, TemplateProps& p) {
        c.SetSize(p.GetVec2("size", c.size()));
        ReadCollider(c, p);
    });
}

void EnsureEngineComponents() {
    static std::once_flag once;
    std::call_once(once, RegisterEngineComponents);
}

}  // namespace

void ComponentRegistry::Register(const std::string& name, Loader loader) {
    EnsureEngineComponents();
    Loaders()[name] = std::move(loader);
}

const ComponentRegistry::Loader* ComponentRegistry::Find(const std::string& name) {
    EnsureEngineComponents();
    auto it = Loaders().find(name);
    return it == Loaders().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    EnsureEngineComponents();
    std::vector<std::string> v;
    for (auto& [k, l] : Loaders()) v.push_back(k);
    return v;
}

}  // namespace eng
