#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

// Blocks of every size class are aligned, do not overlap while held, and keep what was written
// into them; sizes above the pooled range work the same way.
TEST(ObjectPool, BlocksOfEverySizeAreAlignedDisjointAndKeepTheirBytes) {
    struct Held {
        unsigned char* p;
        size_t n;
    };
    std::vector<Held> held;
    for (size_t n : {size_t(0), size_t(1), size_t(15), size_t(16), size_t(17), size_t(280), size_t(872),
                     ObjectPool::kMaxBytes, ObjectPool::kMaxBytes + 1, size_t(64 * 1024)}) {
        for (int k = 0; k < 40; ++k) {
            auto* p = static_cast<unsigned char*>(ObjectPool::Allocate(n));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << n << " bytes";
            std::memset(p, static_cast<int>((n + k) & 0xff), n);
            held.push_back({p, n});
        }
    }
    std::set<uintptr_t> starts;
    for (const Held& h : held) EXPECT_TRUE(starts.insert(reinterpret_cast<uintptr_t>(h.p)).second);
    for (size_t i = 0; i < held.size(); ++i) {
        const Held& h = held[i];
        for (size_t b = 0; b < h.n; ++b) {
            if (h.p[b] != static_cast<unsigned char>((h.n + i % 40) & 0xff)) {
                ADD_FAILURE() << "block of " << h.n << " bytes overwritten at " << b;
                break;
            }
        }
    }
    for (const Held& h : held) ObjectPool::Free(h.p, h.n);
    ObjectPool::Free(nullptr, 16);
}

// A freed block is handed to the next object of its size class.
TEST(ObjectPool, AFreedBlockIsReusedForTheSameSize) {
    if (!ObjectPool::kPooled) GTEST_SKIP() << "sanitizer build: blocks come from the system";
    void* a = ObjectPool::Allocate(200);
    ObjectPool::Free(a, 200);
    void* b = ObjectPool::Allocate(200);
    EXPECT_EQ(a, b);
    ObjectPool::Free(b, 200);
}

struct Marker : Component {};

// Reusing memory must not revive references: a Ref to a destroyed object stays null even when a
// new object of the same type takes its address.
TEST(ObjectPool, ARefToADestroyedObjectStaysNullWhenItsAddressIsReused) {
    World world;
    Node* first = Node::Create("first");
    Marker* m = first->AddComponent<Marker>();
    const Ref<Node> oldNode(first);
    const Ref<Marker> oldMarker(m);
    const void* oldNodeAddress = first;
    Object::Destroy(first);
    world.Step();
    Node* second = Node::Create("second");
    Marker* m2 = second->AddComponent<Marker>();
    EXPECT_FALSE(oldNode);
    EXPECT_FALSE(oldMarker);
    EXPECT_TRUE(Ref<Marker>(m2));
    if (ObjectPool::kPooled) {
        EXPECT_EQ(static_cast<const void*>(second), oldNodeAddress) << "the pool hands the block out again";
    }
}

}  // namespace
