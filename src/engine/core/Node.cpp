/*
 * Implements the scene tree: each node owns its children and components, and points back at its
 * parent. Transform changes only mark a subtree dirty, and world values are worked out when next
 * read. Active state goes the other way and is pushed down at once, running component callbacks
 * and stopping tasks as it travels. Changes that can affect the picture bump one serial shared by
 * all nodes.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// One counter for all nodes: a new value says that something changed, not what.
uint64_t g_renderSerial = 1;
}

uint64_t Node::RenderSerial() { return g_renderSerial; }
void Node::TouchRender() { ++g_renderSerial; }

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() {
    // Components first: they may look at the node's children while they go.
    components_.clear();
    children_.clear();
}

// The parent's list owns the new node and the returned pointer is only borrowed. A null parent
// means the current World's scene root.
Node* Node::Create(std::string name, Node* parent) {
    World& w = World::Current();
    Node* p = parent ? parent : w.sceneRoot();
    std::unique_ptr<Node> n(new Node(std::move(name)));
    n->world_ = &w;
    n->parent_ = p;
    // Copied without callbacks, as the node has no components yet.
    n->activeInHierarchy_ = p->activeInHierarchy_;
    Node* raw = n.get();
    p->children_.push_back(std::move(n));
    TouchRender();
    return raw;
}

void Node::SetName(std::string name) { name_ = std::move(name); }

void Node::SetTag(std::string tag) {
    // Clearing a tag that was never set allocates nothing.
    if (tag.empty() && !tag_) return;
    if (!tag_) tag_ = std::make_unique<std::string>();
    *tag_ = std::move(tag);
}

const std::string& Node::NoTag() {
    static const std::string none;
    return none;
}

// Searches the parent's list, so the cost grows with the number of siblings. A node without a
// parent gives 0.
int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& v = parent_->children_;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    const int cur = SiblingIndex();
    if (cur < 0) return;
    std::unique_ptr<Node> self = std::move(v[cur]);
    v.erase(v.begin() + cur);
    // The index counts among the other siblings, since this node is already out of the list. In A
    // B C, moving A to 1 gives B A C. Negative values mean first, and large ones last.
    const size_t at = std::min<size_t>(static_cast<size_t>(std::max(0, index)), v.size());
    v.insert(v.begin() + at, std::move(self));
    TouchRender();
}

// Starts at the parent, so a node is not a child of itself.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

// Hands ownership to the caller and leaves parent_ as it was, so the caller must set the new
// parent.
std::unique_ptr<Node> Node::DetachFromParent() {
    if (!parent_) return nullptr;
    auto& v = parent_->children_;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].get() == this) {
            std::unique_ptr<Node> self = std::move(v[i]);
            v.erase(v.begin() + i);
            return self;
        }
    }
    return nullptr;
}

void Node::SetParent(Node* newParent, bool keepWorld) {
    if (!world_) return;
    if (!newParent) newParent = world_->sceneRoot();
    // A node placed under its own subtree would form a loop that no root owns and that walks up
    // the parents would never leave.
    if (newParent == this || newParent->IsChildOf(this)) {
        Log::Error("Node::SetParent: " + Path() + " cannot become a child of its own descendant");
        return;
    }
    Vec3 wp;
    float wr = 0;
    Vec2 ws;
    // Read before detaching, because these values are computed through the old parent.
    if (keepWorld) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    std::unique_ptr<Node> self = DetachFromParent();
    if (!self) return;
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    // Needed even if the local values stay equal, since the setters below would then return
    // without marking anything.
    MarkTransformDirty();
    if (keepWorld) {
        const Vec2 ps = newParent->lossyScale();
        // World scale 2 under a parent scale of 4 needs a local 0.5. Where the parent's scale is
        // 0, no local value can restore it, so the world scale is stored as it is.
        SetLocalScale(Vec3{ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, localScale_.z});
        SetRotation(wr);
        SetPosition(wp);
    }
    UpdateActiveInHierarchy(newParent->activeInHierarchy_);
    TouchRender();
}

Node* Node::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    size_t start = 0;
    while (n && start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view part = path.substr(start, slash - start);
        // Empty parts are skipped, so a//b finds the same node as a/b.
        if (!part.empty()) n = n->FindChild(part);
        start = slash + 1;
        if (slash == path.size()) break;
    }
    // A path without any names never leaves this node and counts as not found.
    return n == this ? nullptr : const_cast<Node*>(n);
}

std::string Node::Path() const {
    std::string p = name_;
    // Stops below the topmost ancestor, so its name is left out: Button in Menu under the root
    // gives Menu/Button.
    for (const Node* n = parent_; n && n->parent_; n = n->parent_) p = n->name_ + "/" + p;
    return p;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent the effective state stays false, so no callbacks run until the
    // parent becomes active.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    TouchRender();
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Descendants depend on this flag and their own, so if it has not changed, nothing below has
    // either.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Components may add or remove components while they are told; walk by index.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) {
            c->RunEnable();
        } else {
            c->RunDisable();
            // Tasks are stopped after the disable callback, so those it starts for this component
            // are stopped as well.
            if (world_) world_->tasks().StopOwnedBy(c);
        }
    }
    if (!now && world_) world_->tasks().StopOwnedBy(this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(now);
}

void Node::MarkTransformDirty() {
    if (worldDirty_) return;  // its whole subtree is dirty already
    worldDirty_ = true;
    for (auto& c : children_) c->MarkTransformDirty();
}

void Node::SetLocalPosition(Vec3 p) {
    if (p == localPos_) return;
    localPos_ = p;
    MarkTransformDirty();
    TouchRender();
}
void Node::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkTransformDirty();
    TouchRender();
}
void Node::SetLocalRotation(float degrees) {
    if (degrees == localRot_) return;
    localRot_ = degrees;
    MarkTransformDirty();
    TouchRender();
}
// Size and pivot are not part of the matrix, so only rendering is marked stale and not the
// transform.
void Node::SetSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    TouchRender();
}
void Node::SetPivot(Vec2 p) {
    if (p == pivot_) return;
    pivot_ = p;
    TouchRender();
}

// Recomputes on demand, parents first. A clean node therefore has only clean ancestors, which is
// what lets MarkTransformDirty stop at a node already dirty.
const Affine& Node::worldMatrix() const {
    if (worldDirty_) {
        const Affine local = Affine::Trs(localPos_.xy(), localRot_, {localScale_.x, localScale_.y});
        if (parent_) {
            worldM_ = parent_->worldMatrix() * local;
            // Depth simply adds up and is not touched by the parent's scale or rotation.
            worldZ_ = parent_->worldZ() + localPos_.z;
        } else {
            worldM_ = local;
            worldZ_ = localPos_.z;
        }
        worldDirty_ = false;
    }
    return worldM_;
}

float Node::worldZ() const {
    // Called for its side effect: it refreshes worldZ_ along with the matrix.
    worldMatrix();
    return worldZ_;
}

Vec3 Node::position() const {
    const Affine& m = worldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Node::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    // Takes the world point back into the parent's space. If the parent is scaled to zero, Inverse
    // gives the identity and x and y are used as they are.
    const Vec2 l = parent_->worldMatrix().Inverse().Apply(p.xy());
    SetLocalPosition({l.x, l.y, p.z - parent_->worldZ()});
}

// A plain sum of degrees that is not wrapped: 300 on the parent and 90 here give 390.
float Node::rotation() const {
    float r = localRot_;
    for (const Node* n = parent_; n; n = n->parent_) r += n->localRot_;
    return r;
}

void Node::SetRotation(float degrees) {
    float pr = 0;
    for (const Node* n = parent_; n; n = n->parent_) pr += n->localRot_;
    // For 45 degrees in the world under ancestors adding up to 30, the local angle becomes 15.
    SetLocalRotation(degrees - pr);
}

// Multiplies the scales up the tree, which keeps the signs that Affine::ScaleX loses.
Vec2 Node::lossyScale() const {
    Vec2 s{localScale_.x, localScale_.y};
    for (const Node* n = parent_; n; n = n->parent_) {
        s.x *= n->localScale_.x;
        s.y *= n->localScale_.y;
    }
    return s;
}

void Node::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer and the list entry are in place before the world is told and the enable
    // callback runs, so both can already reach the node.
    raw->node_ = this;
    components_.push_back(std::move(c));
    if (world_) world_->ComponentAttached(raw);
    if (activeInHierarchy_) raw->RunEnable();
    TouchRender();
}

}  // namespace eng
