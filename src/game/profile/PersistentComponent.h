#pragma once
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace hexpop {

// For components that survive scene changes: the first one claims `slot` and its node moves to
// the persistent root; a later copy destroys its node. False for such a copy.
template <class T>
bool ClaimPersistent(T* self, T*& slot) {
    if (slot && slot != self) {
        eng::Object::Destroy(self->node());
        return false;
    }
    slot = self;
    eng::Node* n = self->node();
    if (n->world() && n->parent() == n->world()->sceneRoot()) n->world()->DontDestroyOnLoad(n);
    return true;
}

}  // namespace hexpop
