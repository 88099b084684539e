#include "game/shooting/BallIndex.h"

#include <cmath>

namespace hexpop {

int BallIndex::BucketIndex(float y) {
    if (!(y >= kLowY)) return -1;
    const float k = std::floor((y - kLowY) / kBucketHeight);
    if (k >= static_cast<float>(kBucketCount)) return kBucketCount;
    return static_cast<int>(k);
}

void BallIndex::Clear() {
    slots_.clear();
    for (auto& b : buckets_) b.clear();
    outside_.clear();
    count_ = 0;
}

void BallIndex::Insert(const Slot& s) {
    std::vector<Entry>& b = BucketRef(s.bucket);
    auto at = b.end();
    while (at != b.begin() && (at - 1)->order > s.order) --at;
    b.insert(at, Entry{s.pos, s.order, s.bubble});
}

void BallIndex::Erase(const Slot& s) {
    std::vector<Entry>& b = BucketRef(s.bucket);
    for (auto it = b.begin(); it != b.end(); ++it) {
        if (it->order == s.order) {
            b.erase(it);
            return;
        }
    }
}

void BallIndex::Move(Slot& s, eng::Vec2 pos) {
    const int bucket = BucketIndex(pos.y);
    if (bucket == s.bucket) {
        for (Entry& e : BucketRef(bucket)) {
            if (e.order == s.order) {
                e.pos = pos;
                break;
            }
        }
        s.pos = pos;
        return;
    }
    Erase(s);
    s.bucket = bucket;
    s.pos = pos;
    Insert(s);
}

void BallIndex::Sync(const eng::Node& ball) {
    // Children only ever leave the layer or join it at the end, so a walk that matches the
    // children against the slots in order keeps every survivor and finds the newcomers at the
    // tail. A reordering shows up as a run of unmatched slots; they are dropped and their nodes
    // come back as newcomers, so the result is right in every case.
    if (ball.id() != layer_) {
        Clear();
        layer_ = ball.id();
    }
    const size_t n = ball.ChildCount();
    const size_t old = slots_.size();
    size_t read = 0, write = 0;
    for (size_t c = 0; c < n; ++c) {
        const eng::Node* ch = ball.Child(c);
        const uint64_t id = ch->id();
        while (read < old && (slots_[read].node != ch || slots_[read].id != id)) {
            if (slots_[read].bubble) {
                Erase(slots_[read]);
                --count_;
            }
            ++read;
        }
        if (read < old) {
            Slot& s = slots_[read++];
            if (s.bubble) {
                const eng::Vec2 p = ch->position().xy();
                if (p.x != s.pos.x || p.y != s.pos.y) Move(s, p);
            }
            if (write != read - 1) slots_[write] = s;
            ++write;
            continue;
        }
        Slot s;
        s.node = ch;
        s.id = id;
        s.order = nextOrder_++;
        s.bubble = ch->GetComponent<BubbleObj>();
        if (s.bubble) {
            s.pos = ch->position().xy();
            s.bucket = BucketIndex(s.pos.y);
            Insert(s);
            ++count_;
        }
        if (write < slots_.size()) {
            slots_[write] = s;
        } else {
            slots_.push_back(s);
        }
        ++write;
    }
    for (; read < old; ++read) {
        if (slots_[read].bubble) {
            Erase(slots_[read]);
            --count_;
        }
    }
    slots_.resize(write);
}

}  // namespace hexpop
