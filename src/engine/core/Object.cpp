#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace eng {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : life_(std::make_shared<LifeToken>()), id_(g_nextId++) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    if (World::HasCurrent()) {
        World::Current().RequestDestroy(obj, delaySeconds);
    }
}

}  // namespace eng
