#include "engine/core/ObjectPool.h"

#include <cstdint>

namespace eng {
namespace {

constexpr size_t kStep = 16;
constexpr size_t kClasses = ObjectPool::kMaxBytes / kStep;
// A refill takes this much from the system at once (or one block of 8 objects when bigger).
constexpr size_t kChunkBytes = 16 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// The lists of one thread. Never destroyed: objects of static lifetime may be freed after the
// thread's other objects are gone.
struct Lists {
    FreeBlock* head[kClasses] = {};
};

thread_local Lists* t_lists = nullptr;

// The slow paths stay out of line, so that taking a block from a list saves no registers.
[[gnu::noinline]] Lists& NewThreadLists() {
    t_lists = new Lists();
    return *t_lists;
}

Lists& ThreadLists() {
    if (!t_lists) [[unlikely]]
        return NewThreadLists();
    return *t_lists;
}

[[gnu::noinline]] FreeBlock* Refill(size_t cls) {
    const size_t size = (cls + 1) * kStep;
    const size_t count = kChunkBytes / size >= 8 ? kChunkBytes / size : 8;
    char* chunk = static_cast<char*>(::operator new(size* count));
    FreeBlock* first = nullptr;
    for (size_t i = count; i-- > 1;) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + i * size);
        b->next = first;
        first = b;
    }
    // The chunk's first block is handed out by the caller.
    ThreadLists().head[cls] = first;
    return reinterpret_cast<FreeBlock*>(chunk);
}

}  // namespace

void* ObjectPool::Allocate(size_t bytes) {
#ifdef HEXPOP_POOL_BYPASS
    return ::operator new(bytes);
#else
    if (bytes == 0) bytes = 1;
    if (bytes > kMaxBytes) return ::operator new(bytes);
    const size_t cls = (bytes - 1) / kStep;
    Lists& l = ThreadLists();
    if (FreeBlock* b = l.head[cls]) {
        // Blocks freed by a teardown lie anywhere: fetch the next one while this one is used.
        FreeBlock* next = b->next;
        if (next) __builtin_prefetch(next, 1);
        l.head[cls] = next;
        return b;
    }
    return Refill(cls);
#endif
}

void ObjectPool::Free(void* p, size_t bytes) noexcept {
    if (!p) return;
#ifdef HEXPOP_POOL_BYPASS
    ::operator delete(p);
#else
    if (bytes == 0) bytes = 1;
    if (bytes > kMaxBytes) {
        ::operator delete(p);
        return;
    }
    const size_t cls = (bytes - 1) / kStep;
    Lists& l = ThreadLists();
    auto* b = static_cast<FreeBlock*>(p);
    b->next = l.head[cls];
    l.head[cls] = b;
#endif
}

}  // namespace eng
