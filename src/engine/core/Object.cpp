/*
 * Gives objects their increasing ids, their pooled storage and a token made on demand, whose
 * pointer the destructor clears so that Refs read as null. Destroy merely passes a request to the
 * current World and does nothing when there is none.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"

namespace eng {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++) {}

LifeHandle LifeHandle::Make(Object* obj) {
    LifeHandle h;
    h.t_ = new (ObjectPool::Allocate(sizeof(LifeToken))) LifeToken{obj, 1};
    return h;
}

void LifeHandle::Free(LifeToken* t) noexcept {
    t->~LifeToken();
    ObjectPool::Free(t, sizeof(LifeToken));
}

void Object::MakeLife() const {
    life_ = LifeHandle::Make(const_cast<Object*>(this));
}

void* Object::operator new(std::size_t bytes) {
    return ObjectPool::Allocate(bytes);
}
// Pool blocks are aligned to 16 bytes, so over-aligned types bypass the pool here and in the
// matching delete.
void* Object::operator new(std::size_t bytes, std::align_val_t align) {
    return ::operator new(bytes, align);
}
void Object::operator delete(void* p, std::size_t bytes) noexcept {
    ObjectPool::Free(p, bytes);
}
void Object::operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
    ::operator delete(p, align);
}

Object::~Object() {
    if (life_) life_->object = nullptr;
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    if (World::HasCurrent()) {
        World::Current().RequestDestroy(obj, delaySeconds);
    }
}

}  // namespace eng
