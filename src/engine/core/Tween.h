#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Node;
class Graphic;
class Image;
class CanvasGroup;
class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType { Restart, Yoyo };

// A change of some value over time. Created by the DO... functions below and run by the
// World's TweenManager once a frame, after the timed sequences. A tween with a target dies
// with it. OnComplete runs exactly once, when the last loop ends, and never for a killed tween.
// Time is counted in ticks of 1/300 s, so a tween's value at a given frame is exact.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    TweenPtr SetEase(Ease e);
    TweenPtr SetDelay(float seconds);
    // loops < 0: forever.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr OnComplete(std::function<void()> fn);
    TweenPtr OnUpdate(std::function<void()> fn);
    TweenPtr OnStepComplete(std::function<void()> fn);
    TweenPtr OnStart(std::function<void()> fn);
    // Runs on unscaled time (while the game is paused).
    TweenPtr SetUnscaled(bool unscaled = true);
    // The end value is relative to the start value.
    TweenPtr SetRelative(bool relative = true);
    // The tween dies with this object.
    TweenPtr SetTarget(Object* target);

    // Stops the tween; with complete, it first jumps to its end (and runs OnComplete).
    void Kill(bool complete = false);
    // Jumps to the end of the last loop and runs OnComplete.
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !killed_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool IsPlaying() const { return IsActive() && !paused_; }
    // Seconds of one loop (without delay).
    float Duration() const;
    // Seconds played so far, delay included.
    float Elapsed() const;
    Object* target() const;
    Ease ease() const { return ease_; }

protected:
    friend class TweenManager;
    friend class Sequence;
    explicit Tween(int64_t durationTicks);

    // Called once, when the tween starts after its delay: capture start values here.
    virtual void Startup() {}
    // Applies the eased fraction of one loop.
    virtual void Apply(float easedT) = 0;
    virtual bool TargetGone() const;

    // Applies the state at position p ticks since the tween was created (delay included).
    void ApplyAt(int64_t p);
    // One loop's state at `inner` ticks into the loop (already reversed on a yoyo return).
    virtual void ApplyInner(int64_t inner, int loop);
    // Standalone playing: ApplyAt plus loop callbacks and completion. True when complete.
    bool Goto(int64_t p);
    int64_t TotalTicks() const;  // delay + all loops; < 0 when infinite
    void Finish();

    int64_t duration_;
    int64_t delay_ = 0;
    int64_t position_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    int lastLoop_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool unscaled_ = false;
    bool relative_ = false;
    bool nested_ = false;
    bool hasTarget_ = false;
    LifeHandle target_;
    std::function<void()> onComplete_, onUpdate_, onStepComplete_, onStart_;
};

// Tweens placed on a timeline: appended one after another, inserted at a time, joined with
// the previous one, with intervals and callbacks in between. The default ease is linear.
class Sequence final : public Tween {
public:
    SequencePtr Append(TweenPtr t);
    SequencePtr Join(TweenPtr t);
    SequencePtr Insert(float atSeconds, TweenPtr t);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> fn);
    SequencePtr InsertCallback(float atSeconds, std::function<void()> fn);
    SequencePtr PrependInterval(float seconds);

    Sequence();

protected:
    void Apply(float) override {}
    void ApplyInner(int64_t inner, int loop) override;
    bool TargetGone() const override;

private:
    struct Item {
        int64_t start;
        TweenPtr tween;  // a nested tween, or
        std::function<void()> callback;
    };
    SequencePtr Self();
    void Add(int64_t start, TweenPtr t);
    // Moves the timeline from lastLocal_ to `local`, applying the items it crosses.
    void Place(int64_t local);
    std::vector<Item> items_;
    int64_t lastStart_ = 0;
    int64_t lastLocal_ = -1;
    int curLoop_ = 0;
};

// Runs the tweens of one World.
class TweenManager {
public:
    static TweenManager& Current();
    void Add(TweenPtr t);
    // Advances every playing tween by this frame's time.
    void Update(int64_t scaledTicks, int64_t unscaledTicks);
    // Kills every tween whose target is obj.
    int Kill(Object* obj, bool complete = false);
    void Clear();
    size_t ActiveCount() const { return tweens_.size(); }

private:
    std::vector<TweenPtr> tweens_;
};

// A tween of any float, Vec3 or Color value through a getter and a setter.
TweenPtr DOTo(Object* target, std::function<float()> get, std::function<void(float)> set, float end, float seconds);
TweenPtr DOTo(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float seconds);
TweenPtr DOTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
              float seconds);

TweenPtr DOMove(Node* n, Vec3 to, float seconds);
TweenPtr DOMoveX(Node* n, float x, float seconds);
TweenPtr DOMoveY(Node* n, float y, float seconds);
TweenPtr DOLocalMove(Node* n, Vec3 to, float seconds);
TweenPtr DOLocalMoveX(Node* n, float x, float seconds);
TweenPtr DOLocalMoveY(Node* n, float y, float seconds);
TweenPtr DOScale(Node* n, Vec3 to, float seconds);
TweenPtr DOScale(Node* n, float to, float seconds);
TweenPtr DORotate(Node* n, float degrees, float seconds);
TweenPtr DOLocalRotate(Node* n, float degrees, float seconds);
TweenPtr DOFade(Graphic* g, float alpha, float seconds);
TweenPtr DOColor(Graphic* g, Color to, float seconds);
// A UI image's fill amount (defined with Image) and a canvas group's alpha (with CanvasGroup).
TweenPtr DOFillAmount(Image* image, float to, float seconds);
TweenPtr DOFade(CanvasGroup* group, float alpha, float seconds);
// Moves through the waypoints along a Catmull-Rom curve that starts at the current position,
// at constant speed (resolution: samples per segment for the arc length).
TweenPtr DOPath(Node* n, std::vector<Vec3> waypoints, float seconds, bool local = false, int resolution = 10);
// A tween that does nothing for `seconds` and then runs fn.
TweenPtr DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);
SequencePtr NewSequence();
int KillTweens(Object* target, bool complete = false);

// The point at u in [0, 1] of the Catmull-Rom curve through points (end tangents mirrored).
Vec3 CatmullRom(const std::vector<Vec3>& points, float u);

}  // namespace eng
