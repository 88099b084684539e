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
    uint32_t holders = 0;
};

// A counted hold on a LifeToken; the token goes back to the pool with its last holder. Objects
// and Refs live on the main thread only, so the count is a plain integer.
class LifeHandle {
public:
    LifeHandle() = default;
    LifeHandle(std::nullptr_t) {}
    LifeHandle(const LifeHandle& o) : t_(o.t_) {
        if (t_) ++t_->holders;
    }
    LifeHandle(LifeHandle&& o) noexcept : t_(o.t_) { o.t_ = nullptr; }
    LifeHandle& operator=(const LifeHandle& o) {
        if (o.t_) ++o.t_->holders;
        Release();
        t_ = o.t_;
        return *this;
    }
    LifeHandle& operator=(LifeHandle&& o) noexcept {
        if (this != &o) {
            Release();
            t_ = o.t_;
            o.t_ = nullptr;
        }
        return *this;
    }
    ~LifeHandle() { Release(); }

    // A new token for obj, held once by the result.
    static LifeHandle Make(Object* obj);

    LifeToken* get() const { return t_; }
    LifeToken* operator->() const { return t_; }
    explicit operator bool() const { return t_ != nullptr; }
    void reset() {
        Release();
        t_ = nullptr;
    }

private:
    void Release() {
        if (t_ && --t_->holders == 0) Free(t_);
    }
    static void Free(LifeToken* t) noexcept;
    LifeToken* t_ = nullptr;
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
    const LifeHandle& life() const {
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
    // Ids of the timed sequences owned by this object; made with the first (most objects own none).
    std::unique_ptr<std::vector<uint64_t>> tasks_;

private:
    void MakeLife() const;
    mutable LifeHandle life_;
    uint64_t id_;
};

// A weak reference that reads as null once its object is destroyed. T derives from Object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) {
        if (obj) life_ = obj->life();
    }
    template <class U>
    Ref(const Ref<U>& o) : life_(o.token()) {
        // Checks that U* converts to T*.
        [[maybe_unused]] T* check = static_cast<U*>(nullptr);
    }

    T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return life_ && life_->object; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { life_.reset(); }
    const LifeHandle& token() const { return life_; }

private:
    LifeHandle life_;
};

}  // namespace eng
