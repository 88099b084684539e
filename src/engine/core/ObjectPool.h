#pragma once
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define HEXPOP_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEXPOP_POOL_BYPASS 1
#endif
#endif

namespace eng {

// Free lists by size (16-byte steps up to kMaxBytes) for the engine's many small objects that
// come and go together: nodes, components, their life tokens and their child and component
// lists. A freed block goes back to the list of its size and is reused by the next object of
// that size; blocks are never handed back to the system, so memory stays at its peak. Each
// thread has its own lists; a block may be freed on another thread than the one that made it.
// Sanitizer builds go straight to the system allocator, so that use after free is still found.
class ObjectPool {
public:
    static constexpr size_t kMaxBytes = 1024;
#ifdef HEXPOP_POOL_BYPASS
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
    // Blocks are aligned to 16 bytes; bigger sizes go to ::operator new.
    static void* Allocate(size_t bytes);
    // bytes must be the size given to Allocate.
    static void Free(void* p, size_t bytes) noexcept;
};

// A standard allocator over ObjectPool (for std::allocate_shared and containers).
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { ObjectPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace eng
