/*
 * Runs a World's frames and controls the lifetime of the nodes and behaviours inside it.
 * Behaviours register in components_, wait in pendingStart_ for their Start and are then called
 * once per phase through Guarded. Destruction is normally deferred: RequestDestroy queues life
 * tokens, and ProcessDestroys frees the due objects once the frame's hooks have run. Scene changes
 * follow and use the same node teardown. g_current points at this World during Step and the
 * destructor, so a hook that asks for World::Current() gets the World that is calling it.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace eng {
namespace {
World* g_current = nullptr;

// Built on first call, so a scene may be registered from a static initialiser in another source
// file, whatever the initialisation order.
std::map<std::string, World::SceneBuilder>& Scenes() {
    static std::map<std::string, World::SceneBuilder> s;
    return s;
}

// A std::exception thrown by one hook is logged with the node's path and stops here, so the
// remaining behaviours still get their call.
void Guarded(const char* what, Component* c, void (Component::*hook)()) {
    try {
        (c->*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " error in " + (c->node() ? c->node()->Path() : std::string("?")) + ": " +
                   e.what());
    }
}
}  // namespace

World::World() : previous_(g_current) {
    g_current = this;
    sceneRootOwner_.reset(new Node("Scene"));
    persistentRootOwner_.reset(new Node("Persistent"));
    sceneRoot_ = sceneRootOwner_.get();
    persistentRoot_ = persistentRootOwner_.get();
    sceneRoot_->world_ = this;
    persistentRoot_->world_ = this;
}

World::~World() {
    World* saved = g_current;
    // OnDestroy hooks run below and may use World::Current(), so this World is made current even
    // if another one is. Nodes go first, while the tasks, tweens and systems their hooks may call
    // still exist.
    g_current = this;
    for (Node* root : {sceneRoot_, persistentRoot_}) {
        while (root->ChildCount() > 0) DestroyNodeNow(root->Child(root->ChildCount() - 1));
    }
    tasks_.Clear();
    tweens_.Clear();
    sceneRootOwner_.reset();
    persistentRootOwner_.reset();
    systemOrder_.clear();
    systems_.clear();
    // If this World was the current one, the World it replaced takes over again; otherwise the
    // current one stays.
    g_current = (saved == this) ? previous_ : saved;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no World is running");
    return *g_current;
}
bool World::HasCurrent() { return g_current != nullptr; }

void World::DontDestroyOnLoad(Node* n) {
    if (n && n->world() == this && n->parent() != persistentRoot_) n->SetParent(persistentRoot_, true);
}

Node* World::Find(const std::string& path) const {
    if (Node* n = sceneRoot_->Find(path)) return n;
    return persistentRoot_->Find(path);
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { Scenes()[name] = std::move(builder); }
bool World::HasScene(const std::string& name) { return Scenes().count(name) > 0; }
void World::ClearScenes() { Scenes().clear(); }

void World::LoadScene(const std::string& name) { pendingScene_ = name; }

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    asyncLoad_ = std::make_shared<SceneLoad>();
    asyncLoad_->scene = name;
    return asyncLoad_;
}

void World::ComponentAttached(Component* c) {
    if (!c->IsBehaviour()) return;
    // The slot is the index in components_, which lets ComponentDetached find the entry without a
    // search.
    c->slot_ = components_.size();
    components_.push_back(c);
    ++liveComponents_;
}

void World::ComponentDetached(Component* c) {
    // The entry is set to null, not erased, so loops running over components_ keep their
    // positions. A second call does nothing, because SIZE_MAX fails the range check.
    if (c->slot_ < components_.size() && components_[c->slot_] == c) {
        components_[c->slot_] = nullptr;
        --liveComponents_;
    }
    c->slot_ = SIZE_MAX;
}

void World::QueueStart(Component* c) { pendingStart_.push_back(Ref<Component>(c)); }

void World::RunBehaviours(void (Component::*hook)()) {
    const char* what = hook == &Component::Update ? "Update" : hook == &Component::FixedUpdate ? "FixedUpdate" : "LateUpdate";
    // Hooks may attach behaviours and make the vector reallocate, so the loop uses indices and a
    // count taken beforehand. Additions are not visited in this pass.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabled_ && c->node_->activeInHierarchy()) Guarded(what, c, hook);
    }
}

void World::StartPending() {
    // Start may add behaviours, which start next frame.
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (const Ref<Component>& ref : batch) {
        Component* c = ref.get();
        // A behaviour that is inactive now leaves the queue without starting and needs another
        // QueueStart to get its Start.
        if (!c || c->destroying_ || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded("Start", c, &Component::Start);
    }
}

void World::ForEachComponent(const std::function<void(Component*)>& fn) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) fn(c);
}

void World::DispatchApplicationEvents(const std::vector<InputEvent>& events) {
    bool& focused = focused_;
    bool& minimized = minimized_;
    for (const InputEvent& e : events) {
        // Pause means unfocused or minimized, and only a change of that result is reported.
        // FocusLost then Minimized gives one OnApplicationPause(true); Restored alone changes
        // nothing, and the FocusGained after it gives OnApplicationPause(false).
        const bool wasPaused = !focused || minimized;
        switch (e.type) {
            case InputEvent::Type::FocusLost:
            case InputEvent::Type::FocusGained: {
                focused = e.type == InputEvent::Type::FocusGained;
                ForEachComponent([&](Component* c) { c->OnApplicationFocus(focused); });
                break;
            }
            case InputEvent::Type::Minimized: minimized = true; break;
            case InputEvent::Type::Restored: minimized = false; break;
            case InputEvent::Type::Quit:
                Quit();
                continue;
            default: continue;
        }
        const bool paused = !focused || minimized;
        if (paused != wasPaused) ForEachComponent([&](Component* c) { c->OnApplicationPause(paused); });
    }
}

void World::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
}

void World::Step(const std::vector<InputEvent>& events) {
    World* saved = g_current;
    g_current = this;
    time_.Advance();
    tasks_.SetNow(time_.frame(), time_.scaledTicks(), time_.unscaledTicks());
    input_.BeginFrame(events);
    DispatchApplicationEvents(events);
    // Indexed because a FrameBegin may create a system through GetSystem, which appends to
    // systemOrder_; the new system is then reached in this same loop.
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FrameBegin();

    const int steps = time_.TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        RunBehaviours(&Component::FixedUpdate);
        for (WorldSystem* s : systemOrder_) s->FixedStep(GameTime::kFixedSeconds);
    }
    StartPending();
    RunBehaviours(&Component::Update);
    tasks_.RunFrame(time_.frame(), time_.scaledTicks(), time_.unscaledTicks());
    tweens_.Update(time_.frameScaledTicks(), GameTime::kFrameTicks);
    RunBehaviours(&Component::LateUpdate);
    for (WorldSystem* s : systemOrder_) s->LateFrame();
    ProcessDestroys();

    if (asyncLoad_) {
        // Progress goes 0.3, 0.6, 0.9 on successive frames, so the switch comes on the third at
        // the earliest. It then stays at 0.9 until activation is allowed.
        asyncLoad_->progress = std::min(0.9f, asyncLoad_->progress + 0.3f);
        if (asyncLoad_->progress >= 0.9f && asyncLoad_->allowSceneActivation) {
            auto load = asyncLoad_;
            // Cleared before the switch, so a load that the scene builder starts is kept; the
            // local pointer keeps this one alive to be marked done.
            asyncLoad_.reset();
            SwitchScene(load->scene);
            load->progress = 1;
            load->isDone = true;
        }
    }
    if (!pendingScene_.empty()) {
        std::string name;
        // Emptied first, so a LoadScene call made by the builder stays pending for the next frame.
        name.swap(pendingScene_);
        SwitchScene(name);
    }
    // Compact the behaviour list once it is mostly holes.
    if (components_.size() > 64 && liveComponents_ * 2 < components_.size()) {
        // Each survivor gets its new index as slot_, or ComponentDetached would miss it. This must
        // stay outside the behaviour loops, which rely on fixed positions. With 100 entries, 49
        // live ones trigger it and 50 do not.
        std::vector<Component*> live;
        live.reserve(liveComponents_);
        for (Component* c : components_)
            if (c) {
                c->slot_ = live.size();
                live.push_back(c);
            }
        components_.swap(live);
    }
    g_current = saved;
}

void World::RequestDestroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    if (obj == sceneRoot_ || obj == persistentRoot_) return;
    // Only an undelayed request marks the object at once; a delayed one leaves it in normal use
    // until it is due.
    if (delaySeconds <= 0) obj->destroying_ = true;
    // The delay counts in scaled time, rounded to the nearest tick, and a negative one counts as
    // zero.
    const int64_t at = time_.scaledTicks() +
                       static_cast<int64_t>(std::max(0.0f, delaySeconds) * GameTime::kTicksPerSecond + 0.5f);
    destroys_.push_back(PendingDestroy{obj->life(), at});
}

void World::ProcessDestroys() {
    // OnDestroy hooks may request further destroys, which are handled in another round. After 64
    // rounds the rest wait for the next frame, so a chain that keeps feeding itself cannot hang
    // this one.
    for (int guard = 0; guard < 64 && !destroys_.empty(); ++guard) {
        std::vector<PendingDestroy> due, later;
        for (auto& d : destroys_) (d.atTicks <= time_.scaledTicks() ? due : later).push_back(std::move(d));
        destroys_.swap(later);
        if (due.empty()) break;
        // The token's object is null if something else, such as a parent's teardown, has already
        // destroyed it.
        for (auto& d : due)
            if (d.token && d.token->object) DestroyImmediate(d.token->object);
    }
}

void World::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (auto* n = dynamic_cast<Node*>(obj)) {
        if (n != sceneRoot_ && n != persistentRoot_) DestroyNodeNow(n);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    }
}

void World::DestroyNodeNow(Node* n) {
    // Tell every component of the subtree, then free it in one go.
    if (n->tearingDown_) return;
    // The list grows while it is walked, giving parents before children. All nodes are marked
    // before the first hook runs.
    std::vector<Node*> subtree{n};
    for (size_t i = 0; i < subtree.size(); ++i) {
        Node* s = subtree[i];
        s->destroying_ = true;
        s->tearingDown_ = true;
        for (size_t k = 0; k < s->ChildCount(); ++k) subtree.push_back(s->Child(k));
    }
    for (Node* s : subtree) {
        for (size_t k = 0; k < s->components_.size(); ++k) {
            Component* c = s->components_[k].get();
            c->destroying_ = true;
            c->RunDisable();
            if (c->awoken_) Guarded("OnDestroy", c, &Component::OnDestroy);
            tasks_.StopOwnedBy(c);
            ComponentDetached(c);
        }
        tasks_.StopOwnedBy(s);
    }
    // Taking the node from its parent hands over ownership, and the reset frees the whole subtree
    // after all its hooks have run.
    std::unique_ptr<Node> owned = n->DetachFromParent();
    owned.reset();
    Node::TouchRender();
}

void World::DestroyComponentNow(Component* c) {
    Node* n = c->node();
    if (!n) return;
    c->destroying_ = true;
    c->RunDisable();
    if (c->awoken_) Guarded("OnDestroy", c, &Component::OnDestroy);
    tasks_.StopOwnedBy(c);
    ComponentDetached(c);
    auto& v = n->components_;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].get() == c) {
            // Erasing the owning entry frees the component, so c must not be used after this.
            v.erase(v.begin() + i);
            break;
        }
    }
    Node::TouchRender();
}

void World::SwitchScene(const std::string& name) {
    auto it = Scenes().find(name);
    // An unknown name is rejected before anything is torn down, so the present scene keeps
    // running.
    if (it == Scenes().end()) {
        Log::Error("LoadScene: unknown scene \"" + name + "\"");
        return;
    }
    for (WorldSystem* s : systemOrder_) s->SceneUnloading();
    while (sceneRoot_->ChildCount() > 0) DestroyNodeNow(sceneRoot_->Child(sceneRoot_->ChildCount() - 1));
    sceneName_ = name;
    it->second(*this);
}

}  // namespace eng
