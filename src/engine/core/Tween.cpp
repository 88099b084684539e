/*
 * Moves values, node positions and whole timelines forward in integer ticks. The factory functions
 * build a tween and register it with the current World's manager, whose Update calls Goto on each
 * running one; Goto leads through ApplyAt and ApplyInner to Apply, which writes the value. A
 * Sequence replaces ApplyInner so that its own time is spread over child tweens and callbacks, and
 * its children are marked nested so that the manager leaves them alone. Start values are read when
 * the delay has passed, so options such as relative mode must be set before then.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/core/Graphic.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// Zero and negative times become 0 ticks. The product is formed in double and rounded to the
// nearest tick, which keeps long times exact to the tick better than float would.
int64_t ToTicks(float seconds) {
    return seconds <= 0 ? 0 : static_cast<int64_t>(std::llround(static_cast<double>(seconds) * GameTime::kTicksPerSecond));
}

// Has no general body, so a value type needs its own specialisation. The float and Vec3 forms do
// not clamp t and so extrapolate outside 0..1; 10 to 20 at 0.25 gives 12.5.
template <class V>
V LerpValue(const V& a, const V& b, float t);
template <>
float LerpValue(const float& a, const float& b, float t) { return a + (b - a) * t; }
template <>
Vec3 LerpValue(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
template <>
Color LerpValue(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
template <class V>
V AddValue(const V& a, const V& b) { return a + b; }
// Adds channel by channel, alpha included, without clamping.
template <>
Color AddValue(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Reads the start value through get_ once and writes through set_ on each step.
template <class V>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<V()> get, std::function<void(V)> set, V end, int64_t ticks)
        : Tween(ticks), get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void Startup() override {
        // Read at the start and not at creation, so a delayed or sequenced tween continues from
        // whatever value it finds then.
        from_ = get_();
        // Turns the offset into an absolute end: from 5 with 3 gives 8. It overwrites end_, so it
        // must run only once, which started_ in ApplyAt ensures.
        if (relative_) end_ = AddValue(from_, end_);
    }
    void Apply(float t) override { set_(LerpValue(from_, end_, t)); }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V from_{};
    V end_;
};

// Changes nothing and only lets time pass until its completion callback; DelayedCall is built on
// it.
class CallTween final : public Tween {
public:
    explicit CallTween(int64_t ticks) : Tween(ticks) { ease_ = Ease::Linear; }

protected:
    void Apply(float) override {}
};

// Moves a node along a smooth curve at a speed set by the ease alone. A table of curve lengths
// turns the eased fraction of the distance into the curve parameter, since equal steps of the
// parameter do not cover equal distances.
class PathTween final : public Tween {
public:
    PathTween(Node* n, std::vector<Vec3> wp, int64_t ticks, bool local, int resolution)
        : Tween(ticks), node_(n), waypoints_(std::move(wp)), local_(local), resolution_(std::max(1, resolution)) {}

protected:
    void Startup() override {
        Node* n = node_.get();
        if (!n) return;
        points_.clear();
        // The node's position at the start becomes the first point, so the waypoints need not
        // contain it.
        points_.push_back(local_ ? n->localPosition() : n->position());
        for (const Vec3& p : waypoints_) points_.push_back(p);
        // Arc-length table over the whole curve.
        const int samples = resolution_ * static_cast<int>(std::max<size_t>(1, points_.size() - 1));
        // Both tables begin at 0 and grow together: us_[i] is the parameter at which the length
        // lengths_[i] is reached. Three waypoints at resolution 10 give 30 samples and 31 entries.
        // The lengths never decrease, as the binary search in Apply requires.
        us_.assign(1, 0.0f);
        lengths_.assign(1, 0.0f);
        Vec3 prev = points_.front();
        for (int i = 1; i <= samples; ++i) {
            const float u = static_cast<float>(i) / samples;
            const Vec3 p = CatmullRom(points_, u);
            lengths_.push_back(lengths_.back() + (p - prev).Length());
            us_.push_back(u);
            prev = p;
        }
    }
    void Apply(float t) override {
        Node* n = node_.get();
        if (!n || points_.empty()) return;
        float u = t;
        const float total = lengths_.back();
        // A path with practically no length has nothing to divide by, so t is used directly.
        if (total > 1e-6f) {
            const float d = std::clamp(t, 0.0f, 1.0f) * total;
            // Finds the table step that contains d and interpolates in it. With lengths 0, 2, 6
            // and parameters 0, 0.5, 1, t = 0.5 gives d = 3, a quarter of the way through the
            // second step, so u = 0.625.
            auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
            // At d = 0 the search returns entry 0, which has no left neighbour, hence the minimum
            // of 1.
            size_t i = static_cast<size_t>(std::max<ptrdiff_t>(1, it - lengths_.begin()));
            if (i >= lengths_.size()) i = lengths_.size() - 1;
            const float l0 = lengths_[i - 1], l1 = lengths_[i];
            // Two samples at the same place have equal lengths; the test avoids dividing by zero.
            const float f = l1 > l0 ? (d - l0) / (l1 - l0) : 0.0f;
            u = us_[i - 1] + (us_[i] - us_[i - 1]) * f;
            if (t > 1) u = 1;
        }
        const Vec3 p = CatmullRom(points_, u);
        if (local_)
            n->SetLocalPosition(p);
        else
            n->SetPosition(p);
    }

private:
    Ref<Node> node_;
    std::vector<Vec3> waypoints_;
    bool local_;
    int resolution_;
    std::vector<Vec3> points_;
    std::vector<float> us_, lengths_;
};

// The manager shares ownership with the caller. Without a current World the tween is still
// returned, but no manager advances it.
template <class T>
std::shared_ptr<T> Register(std::shared_ptr<T> t, Object* target) {
    if (target) t->SetTarget(target);
    if (World::HasCurrent()) World::Current().tweens().Add(t);
    return t;
}
}  // namespace

// --- Tween ------------------------------------------------------------------------------

Tween::Tween(int64_t durationTicks) : duration_(std::max<int64_t>(0, durationTicks)) {}

// Like the other setters it returns the tween itself for chaining. That uses shared_from_this, so
// a tween must already be owned by a shared_ptr.
TweenPtr Tween::SetEase(Ease e) {
    ease_ = e;
    return shared_from_this();
}
// The delay passes once, before the first loop, and is not repeated between loops.
TweenPtr Tween::SetDelay(float seconds) {
    delay_ = ToTicks(seconds);
    return shared_from_this();
}
// A count of 0 is read as 1, and a negative count repeats without end.
TweenPtr Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return shared_from_this();
}
// Called from Goto after each finished loop, the last time before OnComplete. Complete and a
// parent Sequence go straight to ApplyAt and therefore skip it.
TweenPtr Tween::OnStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return shared_from_this();
}
// ValueTween reads this once in Startup, so a change after the start has no effect.
TweenPtr Tween::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}
// Keeps the target's life record and not a bare pointer, so a destroyed target can be noticed.
// hasTarget_ separates a tween whose target is gone from one that never had any.
TweenPtr Tween::SetTarget(Object* target) {
    hasTarget_ = target != nullptr;
    target_ = target ? target->life() : nullptr;
    return shared_from_this();
}

Object* Tween::target() const { return target_ ? target_->object : nullptr; }
bool Tween::TargetGone() const { return hasTarget_ && (!target_ || !target_->object); }
float Tween::Duration() const { return static_cast<float>(duration_) / GameTime::kTicksPerSecond; }
float Tween::Elapsed() const { return static_cast<float>(position_) / GameTime::kTicksPerSecond; }

// Returns -1 for an endless tween. A delay of 10 and three loops of 20 give 70.
int64_t Tween::TotalTicks() const { return loops_ < 0 ? -1 : delay_ + duration_ * loops_; }

// The flag is set before the callback runs, so a nested Finish does nothing. The callback is moved
// out first, which lets it safely assign a new one while it runs.
void Tween::Finish() {
    if (completed_ || killed_) return;
    completed_ = true;
    if (onComplete_) {
        auto fn = std::move(onComplete_);
        onComplete_ = nullptr;
        fn();
    }
}

// Writes the state for position p, counted from the beginning of the delay. It neither finishes
// the tween nor counts loops, which is why a Sequence can use it to place a child at will.
void Tween::ApplyAt(int64_t p) {
    if (p < delay_) return;
    if (!started_) {
        started_ = true;
        // Startup comes before the start callback, so the start value is already read when the
        // callback runs.
        Startup();
        if (onStart_) onStart_();
    }
    const int64_t local = p - delay_;
    if (duration_ <= 0) {
        // A tween without duration goes straight to its end, because ApplyInner then uses t = 1.
        ApplyInner(0, 0);
    } else {
        int loop;
        int64_t inner;
        // Holds the end of the last loop. With two loops of 100, position 200 must be loop 1 at
        // 100; plain division would give loop 2 at 0 and jump back to the start.
        if (loops_ >= 0 && local >= duration_ * loops_) {
            loop = loops_ - 1;
            inner = duration_;
        } else {
            loop = static_cast<int>(local / duration_);
            inner = local % duration_;
        }
        // Odd loops run mirrored: 30 ticks into a loop of 100 becomes 70. The time is mirrored
        // before easing, so the ease runs backwards too. An even number of Yoyo loops therefore
        // ends at the start value.
        const bool back = loopType_ == LoopType::Yoyo && (loop % 2 == 1);
        ApplyInner(back ? duration_ - inner : inner, loop);
    }
    if (onUpdate_) onUpdate_();
}

void Tween::ApplyInner(int64_t inner, int) {
    const float t = duration_ > 0 ? static_cast<float>(inner) / static_cast<float>(duration_) : 1.0f;
    Apply(Evaluate(ease_, t));
}

// Returns true once the tween is over, which tells Update to clean up its list. Activity is
// checked again after callbacks, since they may kill or complete the tween.
bool Tween::Goto(int64_t p) {
    if (!IsActive()) return true;
    position_ = p;
    ApplyAt(p);
    if (!IsActive()) return true;  // a callback ended it
    if (p >= delay_ && onStepComplete_) {
        const int64_t local = p - delay_;
        int done = duration_ > 0 ? static_cast<int>(local / duration_) : loops_;
        if (loops_ >= 0) done = std::min(done, loops_);
        // A long step that crosses several loops calls back once for each of them.
        while (lastLoop_ < done) {
            ++lastLoop_;
            onStepComplete_();
            if (!IsActive()) return true;
        }
    }
    const int64_t total = TotalTicks();
    if (total >= 0 && p >= total) {
        Finish();
        return true;
    }
    return false;
}

// Without complete, the value stays where it is and OnComplete does not run.
void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) Complete();
    killed_ = true;
}

// Goes through ApplyAt, so a tween that was still waiting out its delay is started first and has a
// start value to work from.
void Tween::Complete() {
    if (!IsActive()) return;
    const int64_t total = TotalTicks();
    // An endless tween completes at the end of its current loop.
    const int64_t end = total >= 0 ? total : delay_ + duration_ * (std::max<int64_t>(0, (position_ - delay_)) / std::max<int64_t>(1, duration_) + 1);
    position_ = end;
    ApplyAt(end);
    Finish();
}

// --- Sequence ---------------------------------------------------------------------------

Sequence::Sequence() : Tween(0) { ease_ = Ease::Linear; }

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

// Marks the child as nested, so the manager, where its factory registered it, no longer advances
// it. An endless child counts as one loop. The child's length is read now: a delay or loop count
// changed later does not lengthen the sequence. With a duration of 60, a child of 30 at 50 extends
// it to 80.
void Sequence::Add(int64_t start, TweenPtr t) {
    if (!t) return;
    t->nested_ = true;
    const int64_t total = t->loops_ < 0 ? t->delay_ + t->duration_ : t->TotalTicks();
    duration_ = std::max(duration_, start + total);
    items_.push_back(Item{start, std::move(t), nullptr});
}

SequencePtr Sequence::Append(TweenPtr t) {
    // Stored before Add extends the duration, so that a following Join starts together with this
    // tween.
    lastStart_ = duration_;
    Add(duration_, std::move(t));
    return Self();
}
SequencePtr Sequence::Join(TweenPtr t) {
    Add(lastStart_, std::move(t));
    return Self();
}
SequencePtr Sequence::Insert(float atSeconds, TweenPtr t) {
    lastStart_ = ToTicks(atSeconds);
    Add(lastStart_, std::move(t));
    return Self();
}
// Leaves lastStart_ alone: a Join after it still lines up with the previous tween.
SequencePtr Sequence::AppendInterval(float seconds) {
    duration_ += ToTicks(seconds);
    return Self();
}
SequencePtr Sequence::PrependInterval(float seconds) {
    const int64_t d = ToTicks(seconds);
    // Callbacks are items as well and shift along with the tweens.
    for (Item& i : items_) i.start += d;
    duration_ += d;
    return Self();
}
// Takes no time, so the next appended tween starts on the same tick.
SequencePtr Sequence::AppendCallback(std::function<void()> fn) {
    items_.push_back(Item{duration_, nullptr, std::move(fn)});
    return Self();
}
SequencePtr Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    const int64_t at = ToTicks(atSeconds);
    // Extends the timeline if needed, or a callback beyond its end would not be reached.
    duration_ = std::max(duration_, at);
    items_.push_back(Item{at, nullptr, std::move(fn)});
    return Self();
}

bool Sequence::TargetGone() const { return Tween::TargetGone(); }

// Moves the timeline from lastLocal_ to local and updates the items that the step touches. Moving
// to the same place does nothing, so no callback is repeated.
void Sequence::Place(int64_t local) {
    const int64_t from = lastLocal_;
    if (local == from) return;
    const bool forward = local > from;
    const int64_t lo = std::min(from, local), hi = std::max(from, local);
    auto applyItem = [&](Item& it) {
        // An earlier item's callback may have ended the sequence; the remaining items are then
        // left untouched.
        if (!IsActive()) return;
        // The range excludes the old position and includes the new one, so a callback at 10 fires
        // once in steps 0 to 10 to 20, in the first.
        if (it.callback) {
            // Callbacks fire when the timeline passes them going forward.
            if (forward && it.start > from && it.start <= local) it.callback();
            return;
        }
        Tween& t = *it.tween;
        // Only this child is skipped; the others go on, and the timeline keeps its length.
        if (t.killed_ || t.TargetGone()) return;
        const int64_t total = t.loops_ < 0 ? t.delay_ + t.duration_ : t.TotalTicks();
        const int64_t s = it.start, e = it.start + total;
        if (e < lo || s > hi) return;        // this step does not touch the item
        if (forward && local < s) return;    // not reached yet
        if (!forward && from < s) return;
        // A step beyond the child's end still lands exactly on its final state: a child of 30
        // starting at 20 gets 30 when local is 70.
        const int64_t p = std::clamp<int64_t>(local - s, 0, total);
        t.ApplyAt(p);
        // ApplyAt does not finish the child, so its completion callback is called here. It is
        // kept, not moved out, and can run again on the next loop.
        if (forward && local >= e && from < e && t.onComplete_) t.onComplete_();
    };
    if (forward) {
        for (size_t i = 0; i < items_.size(); ++i) applyItem(items_[i]);
    } else {
        // Backwards the items go in reverse order, so where two write the same property, the
        // earlier one has the last word.
        for (size_t i = items_.size(); i-- > 0;) applyItem(items_[i]);
    }
    lastLocal_ = local;
}

void Sequence::ApplyInner(int64_t inner, int loop) {
    int64_t eased = inner;
    if (ease_ != Ease::Linear && duration_ > 0) {
        // Eases the whole timeline and rounds back to ticks, since items are placed in ticks.
        eased = static_cast<int64_t>(std::llround(Evaluate(ease_, static_cast<float>(inner) / duration_) * duration_));
    }
    // A step may cross loop ends. Each loop left behind is first played to its end, so its
    // remaining callbacks and child tweens are not lost. From 90 to loop 1 at 20, with a duration
    // of 100 and Restart, it places 100, rewinds, then places 20.
    while (curLoop_ < loop) {
        // Finish the loop we were in, then start the next one.
        const bool wasBack = loopType_ == LoopType::Yoyo && (curLoop_ % 2 == 1);
        Place(wasBack ? 0 : duration_);
        ++curLoop_;
        // One tick before 0, so that items starting at 0 count as newly reached. A Yoyo loop
        // instead continues from where it turned.
        if (loopType_ == LoopType::Restart) lastLocal_ = -1;
    }
    Place(eased);
}

// --- TweenManager -----------------------------------------------------------------------

TweenManager& TweenManager::Current() { return World::Current().tweens(); }

void TweenManager::Add(TweenPtr t) { tweens_.push_back(std::move(t)); }

void TweenManager::Update(int64_t scaledTicks, int64_t unscaledTicks) {
    // The count is fixed up front: tweens added by callbacks wait for the next Update. The loop
    // uses indexes because adding may reallocate the vector.
    const size_t n = tweens_.size();
    bool anyDone = false;
    for (size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (!t->IsActive()) {
            anyDone = true;
            continue;
        }
        if (t->nested_) continue;
        // A tween whose target was destroyed ends silently, without its completion callback.
        if (t->TargetGone()) {
            t->killed_ = true;
            anyDone = true;
            continue;
        }
        if (t->paused_) continue;
        if (t->Goto(t->position_ + (t->unscaled_ ? unscaledTicks : scaledTicks))) anyDone = true;
    }
    if (anyDone || n != tweens_.size()) {
        // Removal waits until the loop is over so that indexes stay valid. Nested tweens leave the
        // list too; their sequence keeps them alive.
        tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                     [](const TweenPtr& t) { return !t->IsActive() || t->nested_; }),
                      tweens_.end());
    }
}

int TweenManager::Kill(Object* obj, bool complete) {
    // Tweens without a target also report null, so a null obj would otherwise match them.
    if (!obj) return 0;
    int n = 0;
    // Copy: completing a tween may start others.
    std::vector<TweenPtr> snapshot = tweens_;
    for (auto& t : snapshot) {
        // Children of a sequence are passed over; to stop them, the sequence itself has to be
        // killed.
        if (t->IsActive() && !t->nested_ && t->target() == obj) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

void TweenManager::Clear() {
    // Marks them before dropping them, because callers or sequences may still hold a pointer. No
    // callbacks run.
    for (auto& t : tweens_) t->killed_ = true;
    tweens_.clear();
}

// --- factories ----------------------------------------------------------------------------

TweenPtr DOTo(Object* target, std::function<float()> get, std::function<void(float)> set, float end, float seconds) {
    return Register(std::make_shared<ValueTween<float>>(std::move(get), std::move(set), end, ToTicks(seconds)), target);
}
TweenPtr DOTo(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float seconds) {
    return Register(std::make_shared<ValueTween<Vec3>>(std::move(get), std::move(set), end, ToTicks(seconds)), target);
}
TweenPtr DOTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
              float seconds) {
    return Register(std::make_shared<ValueTween<Color>>(std::move(get), std::move(set), end, ToTicks(seconds)),
                    target);
}

namespace {
// Getters and setters hold a Ref so that a tween never touches a destroyed node.
template <class F>
auto Guard(Node* n, F f) {
    // If the node is gone, the result is a default value of f's return type, or nothing for a
    // setter. The null call sits inside decltype and is never executed.
    return [r = Ref<Node>(n), f](auto... args) {
        if (Node* p = r.get()) return f(p, args...);
        return decltype(f(static_cast<Node*>(nullptr), args...))();
    };
}

// One coordinate of the world or local position.
TweenPtr DOAxis(Node* n, int axis, bool world, float to, float s) {
    auto get = [axis, world](Node* p) {
        const Vec3 v = world ? p->position() : p->localPosition();
        return axis == 0 ? v.x : v.y;
    };
    auto set = [axis, world](Node* p, float value) {
        // Reads the position afresh and replaces one coordinate, so an x and a y tween can run on
        // the same node together.
        Vec3 v = world ? p->position() : p->localPosition();
        (axis == 0 ? v.x : v.y) = value;
        if (world)
            p->SetPosition(v);
        else
            p->SetLocalPosition(v);
    };
    // The explicit std::function types select the DOTo overload; the guarded lambda accepts any
    // arguments and does not settle it alone.
    return DOTo(n, std::function<float()>(Guard(n, get)), std::function<void(float)>(Guard(n, set)), to, s);
}
}  // namespace

TweenPtr DOMove(Node* n, Vec3 to, float s) {
    return DOTo(n, std::function<Vec3()>(Guard(n, [](Node* p) { return p->position(); })),
                std::function<void(Vec3)>(Guard(n, [](Node* p, Vec3 v) { p->SetPosition(v); })), to, s);
}
TweenPtr DOMoveX(Node* n, float x, float s) { return DOAxis(n, 0, true, x, s); }
TweenPtr DOMoveY(Node* n, float y, float s) { return DOAxis(n, 1, true, y, s); }
TweenPtr DOLocalMove(Node* n, Vec3 to, float s) {
    return DOTo(n, std::function<Vec3()>(Guard(n, [](Node* p) { return p->localPosition(); })),
                std::function<void(Vec3)>(Guard(n, [](Node* p, Vec3 v) { p->SetLocalPosition(v); })), to, s);
}
TweenPtr DOLocalMoveX(Node* n, float x, float s) { return DOAxis(n, 0, false, x, s); }
TweenPtr DOLocalMoveY(Node* n, float y, float s) { return DOAxis(n, 1, false, y, s); }
TweenPtr DOScale(Node* n, Vec3 to, float s) {
    return DOTo(n, std::function<Vec3()>(Guard(n, [](Node* p) { return p->localScale(); })),
                std::function<void(Vec3)>(Guard(n, [](Node* p, Vec3 v) { p->SetLocalScale(v); })), to, s);
}
TweenPtr DOScale(Node* n, float to, float s) { return DOScale(n, Vec3{to, to, to}, s); }
// Interpolates the plain number and does not look for the shorter way round: from 350 to 10 it
// turns back through 340 degrees.
TweenPtr DORotate(Node* n, float deg, float s) {
    return DOTo(n, std::function<float()>(Guard(n, [](Node* p) { return p->rotation(); })),
                std::function<void(float)>(Guard(n, [](Node* p, float v) { p->SetRotation(v); })), deg, s);
}
TweenPtr DOLocalRotate(Node* n, float deg, float s) {
    return DOTo(n, std::function<float()>(Guard(n, [](Node* p) { return p->localRotation(); })),
                std::function<void(float)>(Guard(n, [](Node* p, float v) { p->SetLocalRotation(v); })), deg, s);
}
TweenPtr DOFade(Graphic* g, float alpha, float s) {
    // The lambdas hold a Ref, so a destroyed graphic reads as 0 and is not written to.
    Ref<Graphic> r(g);
    return DOTo(g, std::function<float()>([r] { return r ? r->alpha() : 0.0f; }),
                std::function<void(float)>([r](float a) {
                    if (r) r->SetAlpha(a);
                }),
                alpha, s);
}
TweenPtr DOColor(Graphic* g, Color to, float s) {
    Ref<Graphic> r(g);
    return DOTo(g, std::function<Color()>([r] { return r ? r->color() : Color(); }),
                std::function<void(Color)>([r](Color c) {
                    if (r) r->SetColor(c);
                }),
                to, s);
}
TweenPtr DOPath(Node* n, std::vector<Vec3> waypoints, float s, bool local, int resolution) {
    return Register(std::make_shared<PathTween>(n, std::move(waypoints), ToTicks(s), local, resolution), n);
}
// Has no target, so KillTweens cannot reach it; keep the returned tween to cancel it. A time of 0
// does not call at once but on the manager's next Update.
TweenPtr DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    auto t = Register(std::make_shared<CallTween>(ToTicks(seconds)), nullptr);
    t->OnComplete(std::move(fn));
    t->SetUnscaled(unscaled);
    return t;
}
// Registered immediately, so it should be filled before the next Update: an empty sequence has
// length 0 and would complete there.
SequencePtr NewSequence() { return Register(std::make_shared<Sequence>(), nullptr); }
int KillTweens(Object* target, bool complete) {
    return World::HasCurrent() ? World::Current().tweens().Kill(target, complete) : 0;
}

// The curve passes through all the points, and each segment takes an equal share of u. Four points
// make three segments, so u = 0.5 gives f = 1.5, halfway through the second. No points give a zero
// vector, one point is returned as it is.
Vec3 CatmullRom(const std::vector<Vec3>& pts, float u) {
    if (pts.empty()) return {};
    if (pts.size() == 1) return pts[0];
    const int segs = static_cast<int>(pts.size()) - 1;
    u = std::clamp(u, 0.0f, 1.0f);
    const float f = u * segs;
    // At u = 1 this stays on the last segment with t = 1 and does not step past it.
    int i = std::min(static_cast<int>(f), segs - 1);
    const float t = f - i;
    // The ends need a neighbour outside the list, made by mirroring: before 0 and 10 comes -10.
    // Two points therefore give a straight, even line.
    auto at = [&](int k) {
        if (k < 0) return pts[0] * 2 - pts[1];
        if (k > segs) return pts[segs] * 2 - pts[segs - 1];
        return pts[k];
    };
    const Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 this reduces to p1 and at t = 1 to p2, so neighbouring segments meet at their
    // shared point.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace eng
