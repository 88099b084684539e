#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace eng {

class Node;
struct Collision2D;
class Collider2D;

// Something attached to a node. Behaviours are components with per-frame hooks; they run in
// creation order: FixedUpdate at the fixed step (50 per second) before physics, Update once a
// frame, then timed sequences, then tweens, then LateUpdate.
class Component : public Object {
public:
    ~Component() override;
    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an active node.
    bool isActiveAndEnabled() const;

    // Starts a timed sequence owned by this component: it runs at once up to its first wait and
    // ends when the component or its node is destroyed or the node is deactivated.
    TaskHandle StartCoroutine(Task task);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    // Physics contacts, delivered after the physics step that found them.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    // Application state (window focus, minimise, quit).
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Behaviours take part in the frame hooks; plain components (renderers, colliders) do not.
    virtual bool IsBehaviour() const { return false; }
    // What the render list looks for on every node each frame, told without a type test.
    enum class RenderRole : uint8_t { None, Graphic, Canvas, CanvasGroup };
    virtual RenderRole renderRole() const { return RenderRole::None; }

private:
    friend class Node;
    friend class World;
    // Awake (once), then OnEnable when enabled; queues Start for a behaviour not started yet.
    void RunEnable();
    void RunDisable();
    size_t slot_ = SIZE_MAX;  // index in the World's behaviour list
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool enabledCalled_ = false;
};

class Behaviour : public Component {
public:
    bool IsBehaviour() const final { return true; }
};

}  // namespace eng
