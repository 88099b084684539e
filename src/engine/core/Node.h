#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"

namespace eng {

class Graphic;
class World;

// A scene object: a name, a parent, children in creation order, an active flag, a local
// transform (position x, y, z in world units, scale, rotation about z in degrees) and
// components. Nodes are owned by their parent; the scene and persistent roots are owned by the
// World. Re-parenting appends the node after its new siblings.
//
// Depth: smaller z is nearer the viewer. Nodes under a Canvas are UI and use layout pixels.
class Node final : public Object {
public:
    // Creates a node under parent (the current scene root when parent is null).
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    Node* parent() const { return parent_; }
    World* world() const { return world_; }

    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t i) const { return children_[i].get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves this node under newParent (null: the scene root), appended last. With
    // keepWorld the world position, rotation and scale are kept.
    void SetParent(Node* newParent, bool keepWorld = false);
    bool IsChildOf(const Node* ancestor) const;

    // Finds a descendant by a path of child names ("a/b/c"); inactive nodes are found too.
    Node* Find(std::string_view path) const;
    Node* FindChild(std::string_view name) const;
    // Full path from the root ("root/a/b"), for messages.
    std::string Path() const;

    // Active state: activeSelf is this node's flag, activeInHierarchy also needs every ancestor.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Local transform.
    Vec3 localPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    void SetLocalScale(float s) { SetLocalScale(Vec3{s, s, s}); }
    float localRotation() const { return localRot_; }
    void SetLocalRotation(float degrees);

    // World transform (cached; recomputed on demand after a change above).
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotation() const;
    void SetRotation(float degrees);
    Vec2 lossyScale() const;
    const Affine& worldMatrix() const;
    float worldZ() const;
    Vec2 TransformPoint(Vec2 local) const { return worldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return worldMatrix().Inverse().Apply(world); }

    // UI rectangle: size in layout pixels and pivot (0..1, centre by default).
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_ ? *tag_ : NoTag(); }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view t) const { return tag() == t; }

    // Components. AddComponent constructs T(args...) and runs its Awake (and OnEnable when the
    // node is active) before returning.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        // The exact type is the common case and needs no hierarchy walk; the render roles are
        // known from the component itself.
        for (auto& c : components_) {
            Component* p = c.get();
            if constexpr (std::is_same_v<T, Graphic>) {
                if (p->renderRole() == Component::RenderRole::Graphic) return static_cast<T*>(p);
            } else {
                if (typeid(*p) == typeid(T)) return static_cast<T*>(p);
                if (auto* t = dynamic_cast<T*>(p); t) return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t i) const { return components_[i].get(); }

    // Render bookkeeping: bumped by every change that can alter what is drawn.
    static uint64_t RenderSerial();
    static void TouchRender();

private:
    friend class World;
    friend class Component;
    explicit Node(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void MarkTransformDirty();
    void UpdateActiveInHierarchy(bool parentActive);
    void Reparent(Node* newParent);
    std::unique_ptr<Node> DetachFromParent();

    std::string name_;
    Node* parent_ = nullptr;
    World* world_ = nullptr;
    std::vector<std::unique_ptr<Node>, PoolAllocator<std::unique_ptr<Node>>> children_;
    std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>> components_;

    bool activeSelf_ = true;
    bool tearingDown_ = false;
    bool activeInHierarchy_ = true;

    Vec3 localPos_{};
    Vec3 localScale_{1, 1, 1};
    float localRot_ = 0;
    Vec2 size_{0, 0};
    Vec2 pivot_{0.5f, 0.5f};
    int layer_ = 0;
    std::unique_ptr<std::string> tag_;  // few nodes have one
    static const std::string& NoTag();

    mutable bool worldDirty_ = true;
    mutable Affine worldM_;
    mutable float worldZ_ = 0;
};

}  // namespace eng
