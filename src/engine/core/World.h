#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameTime.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/Tween.h"

namespace eng {

class Node;
class Component;
class Object;

// A per-World service with hooks into the frame (physics, audio, ...). Created on first use
// through World::GetSystem<T>() and destroyed with the World.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Once per frame, after the frame's input and application events, before the fixed steps
    // (the UI's pointer events).
    virtual void FrameBegin() {}
    // Once per fixed step, after the behaviours' FixedUpdate.
    virtual void FixedStep(double dt) {}
    // Once per frame, after LateUpdate.
    virtual void LateFrame() {}
    // Before the scene's nodes are destroyed by a scene change.
    virtual void SceneUnloading() {}
};

// Progress of a scene change started with LoadSceneAsync.
struct SceneLoad {
    std::string scene;
    float progress = 0;  // 0 .. 0.9 while loading, 1 when done
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Everything that runs: the scene and persistent roots, game time, timed sequences, tweens,
// input and the systems. One World is current at a time (the program has one; each test
// makes its own). Step() runs one frame in this order: input; systems' FrameBegin (the UI's
// pointer events); fixed steps (FixedUpdate, then the systems' FixedStep: physics and its
// contact events); Start of new behaviours; Update; timed sequences; tweens; LateUpdate;
// systems' LateFrame; deferred destroys; scene change.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    Node* sceneRoot() const { return sceneRoot_; }
    Node* persistentRoot() const { return persistentRoot_; }
    // Moves a top-level node to the persistent root, where it survives scene changes.
    void DontDestroyOnLoad(Node* n);
    // A node by path from the top level of either root ("Canvas/Panel").
    Node* Find(const std::string& path) const;

    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    TaskRunner& tasks() { return tasks_; }
    TweenManager& tweens() { return tweens_; }
    Input& input() { return input_; }

    template <class T>
    T& GetSystem() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it == systems_.end()) {
            auto s = std::make_unique<T>();
            T* raw = s.get();
            systems_.emplace(std::type_index(typeid(T)), std::move(s));
            systemOrder_.push_back(raw);
            return *raw;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* FindSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Scenes are built by code registered under a name.
    using SceneBuilder = std::function<void(World&)>;
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    // Forgets every registered scene (a fresh runtime registers its own).
    static void ClearScenes();
    // Changes scene at the end of this frame.
    void LoadScene(const std::string& name);
    // Changes scene a few frames later, reporting progress; the change waits for
    // allowSceneActivation.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // One frame with the given input events.
    void Step(const std::vector<InputEvent>& events = {});
    int64_t frame() const { return time_.frame(); }

    void RequestDestroy(Object* obj, float delaySeconds);
    // Destroys a node or component now (tests and scene changes).
    void DestroyImmediate(Object* obj);

    // Ends the run after this frame; the first request tells every enabled behaviour
    // (OnApplicationQuit), as a quit from the platform does.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Component bookkeeping (called by Node and Component).
    void ComponentAttached(Component* c);
    void ComponentDetached(Component* c);
    void QueueStart(Component* c);
    size_t BehaviourCount() const { return liveComponents_; }

private:
    void RunBehaviours(void (Component::*hook)());
    void StartPending();
    void ProcessDestroys();
    void DestroyNodeNow(Node* n);
    void DestroyComponentNow(Component* c);
    void SwitchScene(const std::string& name);
    void DispatchApplicationEvents(const std::vector<InputEvent>& events);
    void ForEachComponent(const std::function<void(Component*)>& fn);

    GameTime time_;
    TaskRunner tasks_;
    TweenManager tweens_;
    Input input_;
    std::map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;

    std::unique_ptr<Node> sceneRootOwner_, persistentRootOwner_;
    Node* sceneRoot_ = nullptr;
    Node* persistentRoot_ = nullptr;

    std::vector<Component*> components_;  // creation order; null once destroyed
    size_t liveComponents_ = 0;
    std::vector<Ref<Component>> pendingStart_;  // a destroyed one reads as null

    struct PendingDestroy {
        LifeHandle token;
        int64_t atTicks;
    };
    std::vector<PendingDestroy> destroys_;

    std::string sceneName_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> asyncLoad_;
    bool quitRequested_ = false;
    bool focused_ = true, minimized_ = false;
    World* previous_ = nullptr;
};

}  // namespace eng
