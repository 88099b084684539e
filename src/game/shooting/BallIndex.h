#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/bubbles/BubbleObj.h"

namespace hexpop {

// The bubbles under the board layer ("-Ball") bucketed by the height of their position, each
// bucket in child order. The shot's touch search asks it for the first bubble in child order
// that lies within reach of a ray point, testing only the few buckets that can reach it instead
// of every board bubble.
//
// The index is kept across shots: Sync walks the layer's children once, keeps the entries whose
// node and position are unchanged, drops the children that left and appends the ones that came,
// so that a search after Sync answers exactly what a scan of the children in order would.
// Children without a BubbleObj have no bubble data and are never touched. One index per World
// serves every launcher of the scene (World::GetSystem<BallIndex>()).
class BallIndex : public eng::WorldSystem {
public:
    // Farthest a bubble centre can be from a ray point and still be touched (world units).
    static constexpr float kMaxReach = 0.6f;
    // Squared distance beyond which no reach can touch (with a margin for rounding).
    static constexpr float kSearchHalfHeight = kMaxReach * 1.001f;
    static constexpr float kPrefilter = kSearchHalfHeight * kSearchHalfHeight;

    struct Entry {
        eng::Vec2 pos;
        uint32_t order = 0;  // increases with child order
        BubbleObj* bubble = nullptr;
    };

    // Brings the index in line with the children of `ball` and their current positions (a
    // different layer than last time starts the index afresh).
    void Sync(const eng::Node& ball);
    // Forgets everything (the next Sync rebuilds from scratch).
    void Clear();

    // The first entry in child order whose centre is nearer to q than `reach(entry)` and that
    // `accept(entry)` takes; null when there is none. reach must never exceed kMaxReach.
    template <class Reach, class Accept>
    const Entry* FirstTouched(eng::Vec2 q, Reach&& reach, Accept&& accept) const {
        const Entry* best = nullptr;
        auto scan = [&](const std::vector<Entry>& bucket) {
            for (const Entry& e : bucket) {
                if (best && e.order > best->order) return;
                const eng::Vec2 d = e.pos - q;
                if (d.x * d.x + d.y * d.y >= kPrefilter) continue;
                // The same distance a plain scan computes, so that boundary cases agree.
                if (eng::Vec2::Distance(q, e.pos) < reach(e) && accept(e)) {
                    best = &e;
                    return;
                }
            }
        };
        const int lo = std::max(0, BucketIndex(q.y - kSearchHalfHeight));
        const int hi = std::min(kBucketCount - 1, BucketIndex(q.y + kSearchHalfHeight));
        for (int k = lo; k <= hi; ++k) scan(buckets_[k]);
        scan(outside_);
        return best;
    }

    // Bubbles indexed (children with a BubbleObj).
    size_t size() const { return count_; }
    // Every indexed entry in child order is visited by fn (for whole-layer questions such as the
    // lowest row).
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Slot& s : slots_)
            if (s.bubble) fn(*s.bubble);
    }

private:
    // Bucketed world heights: [kLowY, kLowY + kBucketCount * kBucketHeight); anything else goes
    // to the outside list, which every search tests.
    static constexpr float kLowY = -96.0f;
    static constexpr float kBucketHeight = 0.5f;
    static constexpr int kBucketCount = 224;

    // One child of the layer, in child order.
    struct Slot {
        const eng::Node* node = nullptr;
        uint64_t id = 0;
        BubbleObj* bubble = nullptr;  // null: not a bubble
        eng::Vec2 pos;
        uint32_t order = 0;
        int bucket = -1;  // kBucketCount: outside
    };

    // Bucket for height y; -1 below the range (or not a number), kBucketCount above it.
    static int BucketIndex(float y);
    std::vector<Entry>& BucketRef(int b) { return b >= 0 && b < kBucketCount ? buckets_[b] : outside_; }
    void Insert(const Slot& s);
    void Erase(const Slot& s);
    // Re-files a slot whose bubble has moved to pos.
    void Move(Slot& s, eng::Vec2 pos);

    std::vector<Slot> slots_;
    std::vector<std::vector<Entry>> buckets_ = std::vector<std::vector<Entry>>(kBucketCount);
    std::vector<Entry> outside_;
    uint32_t nextOrder_ = 0;
    size_t count_ = 0;
    uint64_t layer_ = 0;  // id of the layer node last synced
};

}  // namespace hexpop
