#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace eng {

class Object;

// Shared by an object and every Ref to it; cleared when the object is really destroyed.
struct LifeToken {
    Object* object = nullptr;
};

// Base of nodes and components. Destroying one is deferred to the end of the frame (see
// World); until then it is still alive and still counts. After that every Ref to it reads as
// null. Objects also own the timed sequences started on their behalf.
//
// Objects and their life tokens are allocated from ObjectPool: a board makes and drops
// thousands of them at once. The life token is made when the first Ref asks for it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static void* operator new(std::size_t bytes);
    static void* operator new(std::size_t bytes, std::align_val_t align);
    static void operator delete(void* p, std::size_t bytes) noexcept;
    static void operator delete(void* p, std::size_t bytes, std::align_val_t align) noexcept;

    // Made on first use: most objects are never referred to.
    const std::shared_ptr<LifeToken>& life() const {
        if (!life_) MakeLife();
        return life_;
    }
    // True once Destroy was requested (the object is still alive until the end of the frame).
    bool IsDestroying() const { return destroying_; }
    uint64_t id() const { return id_; }

    // Requests destruction at the end of this frame (or after delaySeconds of game time).
    static void Destroy(Object* obj, float delaySeconds = 0);

protected:
    friend class World;
    friend class TaskRunner;
    bool destroying_ = false;
    std::vector<uint64_t> tasks_;  // ids of timed sequences owned by this object

private:
    void MakeLife() const;
    mutable std::shared_ptr<LifeToken> life_;
    uint64_t id_;
};

// A weak reference that reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : life_(obj ? obj->life() : nullptr), ptr_(obj) {}
    template <class U>
    Ref(const Ref<U>& o) : life_(o.token()), ptr_(o.get()) {}

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    const std::shared_ptr<LifeToken>& token() const { return life_; }

private:
    std::shared_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

}  // namespace eng
