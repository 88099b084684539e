/*
 * Runs clips frame by frame: Play or Queue picks a clip, Begin binds its tracks to nodes, Update
 * advances the clock and fires events, and Apply writes the pose for the current time. Callbacks
 * run in the middle of this and may replace the clip or destroy the animator, so every Begin and
 * Stop bumps generation_, and Update checks it before going on. Skins and frame tracks both show
 * pictures through one sprite setter that all animators share.
 */
#include "engine/core/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/core/Graphic.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RenderComponents.h"
#include "engine/core/World.h"

namespace eng {
namespace {

constexpr double kTicks = GameTime::kTicksPerSecond;
constexpr double kEpsilonTicks = 1e-6;

Animator::SpriteSetter& Setter() {
    static Animator::SpriteSetter setter = &SetNodeSprite;
    return setter;
}

using Property = AnimationTrack::Property;

// The track's value at t seconds: held before the first key and after the last.
void Sample(const AnimationTrack& tr, double t, float out[3]) {
    const auto& k = tr.keys;
    // Finds the first key later than t. Of several keys at the same time the last one wins, which
    // lets a track jump; it also means b.time is above a.time below, so the division cannot be by
    // zero.
    auto next = std::upper_bound(k.begin(), k.end(), t,
                                 [](double v, const AnimationTrack::Key& key) { return v < key.time; });
    if (next == k.begin()) {
        std::copy(k.front().v, k.front().v + 3, out);
        return;
    }
    if (next == k.end()) {
        std::copy(k.back().v, k.back().v + 3, out);
        return;
    }
    const AnimationTrack::Key& a = *(next - 1);
    const AnimationTrack::Key& b = *next;
    // Visibility has no in-between values, so the earlier key holds until the next one.
    if (tr.property == Property::Visible) {
        std::copy(a.v, a.v + 3, out);
        return;
    }
    // With keys 0 at 0 s and 10 at 2 s, t = 0.5 gives a fraction of 0.25, which a linear ease
    // turns into 2.5.
    const float f = Evaluate(tr.ease, static_cast<float>((t - a.time) / (b.time - a.time)));
    for (int i = 0; i < 3; ++i) out[i] = Lerp(a.v[i], b.v[i], f);
}

std::string WithSkin(const std::string& frame, const std::string& skin) {
    const size_t at = frame.find("{skin}");
    if (at == std::string::npos) return frame;
    // Only the first "{skin}" is replaced, and 6 is its length: "hero_{skin}_01" with skin "red"
    // becomes "hero_red_01".
    return frame.substr(0, at) + skin + frame.substr(at + 6);
}

}  // namespace

void Animator::SetSpriteSetter(SpriteSetter setter) {
    Setter() = setter ? std::move(setter) : SpriteSetter(&SetNodeSprite);
}

void Animator::SetData(std::shared_ptr<const AnimatorData> data) {
    Stop();
    data_ = std::move(data);
}

bool Animator::LoadData(const std::string& path) {
    auto d = AnimatorData::Load(path);
    if (!d) return false;
    SetData(std::move(d));
    return true;
}

const AnimationClip* Animator::FindClip(const std::string& clip) const {
    const AnimationClip* c = data_ ? data_->Clip(clip) : nullptr;
    if (!c)
        Log::Error("Animator " + (node() ? node()->Path() : std::string("?")) + ": no clip \"" + clip + "\"" +
                   (data_ ? " in " + data_->source() : " (no animation data)"));
    return c;
}

// Stays silent on an unknown clip, because Play looks the name up again through FindClip, which
// logs it.
bool Animator::ClipLoops(const std::string& clip) const {
    const AnimationClip* c = data_ ? data_->Clip(clip) : nullptr;
    return c && c->loop;
}

double Animator::time() const {
    return ticks_ / kTicks;
}

bool Animator::Play(const std::string& clip, bool loop, std::function<void()> onEnd) {
    const AnimationClip* c = FindClip(clip);
    if (!c) return false;
    // The queue is dropped only once the clip is known to exist, so a wrong name leaves the
    // current playback alone.
    queue_.clear();
    Begin(Entry{c, loop, std::move(onEnd)}, 0);
    return true;
}

bool Animator::Queue(const std::string& clip, bool loop, std::function<void()> onEnd) {
    if (!playing_) return Play(clip, loop, std::move(onEnd));
    const AnimationClip* c = FindClip(clip);
    if (!c) return false;
    queue_.push_back(Entry{c, loop, std::move(onEnd)});
    return true;
}

// Keeps current_.clip and ticks_, so the held clip can still be named and posed. The end callback
// is discarded without being called, and the new generation makes an Update that is waiting on a
// callback return.
void Animator::Stop() {
    playing_ = false;
    queue_.clear();
    current_.onEnd = nullptr;
    ++generation_;
}

// An empty path means the animator's own node; other paths are looked up from it.
Node* Animator::Slot(const std::string& path) {
    if (!node()) return nullptr;
    return path.empty() ? node() : node()->Find(path);
}

bool Animator::ApplySprite(Node* n, const std::string& path) {
    if (!Setter()) {
        static bool told = false;
        if (!told)
            Log::Error("Animator: sprite frames and skins need a sprite setter; no renderer installed one");
        told = true;
        return false;
    }
    if (Setter()(*n, path)) return true;
    Log::Error("Animator " + node()->Path() + ": node " + n->Path() + " has no picture to show \"" + path +
               "\"");
    return false;
}

void Animator::Begin(Entry e, double ticks) {
    current_ = std::move(e);
    ticks_ = ticks;
    playing_ = true;
    nextEvent_ = 0;
    ++generation_;
    const AnimationClip& clip = *current_.clip;
    // Targets run parallel to the clip's tracks. A track that cannot be bound keeps a null node
    // and Apply passes over it, so its error is logged once per start and not every frame.
    targets_.assign(clip.tracks.size(), Target{});
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& tr = clip.tracks[i];
        Node* n = Slot(tr.target);
        if (!n) {
            Log::Error(data_->source() + ": clip \"" + clip.name + "\": no node \"" + tr.target +
                       "\" under " + node()->Path());
            continue;
        }
        if (tr.property == Property::Alpha && !n->GetComponent<Graphic>()) {
            Log::Error(data_->source() + ": clip \"" + clip.name + "\": node " + n->Path() +
                       " has no graphic for its alpha track");
            continue;
        }
        targets_[i].node = n;
    }
    // The first pose is in place before the start callback runs. The callback comes last because
    // it may replace this clip or destroy the animator.
    Apply();
    if (onStart_) onStart_(clip.name);
}

void Animator::Apply() {
    if (!current_.clip) return;
    const AnimationClip& clip = *current_.clip;
    const double t = std::min(ticks_ / kTicks, clip.duration);
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        Node* n = targets_[i].node.get();
        if (!n) continue;
        const AnimationTrack& tr = clip.tracks[i];
        if (tr.property == Property::Frames) {
            const int count = static_cast<int>(tr.frames.size());
            // At the very end show the frame that was showing, not the next pass's first.
            const double ft = t >= clip.duration ? std::max(0.0, clip.duration - 1e-6) : t;
            // The tiny addition keeps a product just under a whole number from showing the frame
            // before. Four frames at 10 fps over 0.4 s end at 0.399999 s, so index 3 shows; 0.4 s
            // itself would give 4 and wrap to 0.
            int idx = static_cast<int>(std::floor(ft * tr.fps + 1e-9));
            // With four frames, a raw index of 6 stays on 3 when held and becomes 2 when cycling.
            idx = tr.hold ? std::min(idx, count - 1) : idx % count;
            // The sprite setter is called only when the frame changes.
            if (idx != targets_[i].lastFrame) {
                targets_[i].lastFrame = idx;
                ApplySprite(n, WithSkin(tr.frames[idx], skin_));
            }
            continue;
        }
        float v[3];
        Sample(tr, t, v);
        switch (tr.property) {
            case Property::Position: {
                const Vec3 p = n->localPosition();
                // The track's first key decides whether z is animated; with two numbers the node
                // keeps its own depth.
                n->SetLocalPosition({v[0], v[1], tr.keys.front().dims == 3 ? v[2] : p.z});
                break;
            }
            case Property::Scale:
                n->SetLocalScale(Vec3{v[0], v[1], n->localScale().z});
                break;
            case Property::Rotation:
                n->SetLocalRotation(v[0]);
                break;
            case Property::Alpha:
                if (Graphic* g = n->GetComponent<Graphic>()) g->SetAlpha(v[0]);
                break;
            case Property::Visible:
                n->SetActive(v[0] > 0.5f);
                break;
            case Property::Frames:
                break;
        }
    }
}

void Animator::Update() {
    if (!playing_ || !current_.clip) return;
    const double dt = (unscaled_ ? static_cast<double>(GameTime::kFrameTicks)
                                 : node()->world()->time().frameScaledTicks()) *
                      speed_;
    if (dt <= 0) return;
    ticks_ += dt;
    // A callback may destroy this animator, so the weak check on self must come before any member
    // is read.
    Ref<Animator> self(this);
    auto changed = [&](uint64_t gen) { return !self || gen != generation_; };
    for (int guard = 0; guard < 10000; ++guard) {
        const AnimationClip* clip = current_.clip;
        const double dur = clip->duration * kTicks;
        const uint64_t gen = generation_;
        // Events are sorted by time, so one cursor is enough. It moves on before the callback
        // runs, and events placed after the clip's duration do not fire.
        while (nextEvent_ < clip->events.size() &&
               clip->events[nextEvent_].first * kTicks <= std::min(ticks_, dur) + kEpsilonTicks) {
            const std::string& name = clip->events[nextEvent_++].second;
            if (onEvent_) onEvent_(clip->name, name);
            if (changed(gen)) return;
        }
        if (ticks_ + kEpsilonTicks < dur) break;
        // The pass is over.
        const double carry = std::max(0.0, ticks_ - dur);
        // The clock is set to the exact end so that the complete callback sees the final pose and
        // time. If 153 ticks were reached in a 150 tick clip, the carry of 3 goes to the next pass
        // or clip, so no time is lost.
        ticks_ = dur;
        Apply();
        if (onComplete_) onComplete_(clip->name);
        if (changed(gen)) return;
        if (!current_.loop) {
            // Moved out first, since the callback may call Play and overwrite current_. playing_
            // is still true here, so a Queue call inside it appends, and that clip starts below
            // with the carry.
            auto onEnd = std::move(current_.onEnd);
            current_.onEnd = nullptr;
            if (onEnd) onEnd();
            if (changed(gen)) return;
            if (queue_.empty()) {
                playing_ = false;  // held at its last pose
                return;
            }
        } else if (queue_.empty()) {
            ticks_ = dur > 0 ? carry : 0;
            nextEvent_ = 0;
            if (dur <= 0) break;
            continue;
        }
        Entry next = std::move(queue_.front());
        queue_.erase(queue_.begin());
        Begin(std::move(next), carry);
        if (!self) return;
    }
    Apply();
}

bool Animator::SetSkin(const std::string& skin) {
    const auto* slots = data_ ? data_->Skin(skin) : nullptr;
    if (!slots) {
        Log::Error("Animator " + (node() ? node()->Path() : std::string("?")) + ": no skin \"" + skin + "\"" +
                   (data_ ? " in " + data_->source() : " (no animation data)"));
        return false;
    }
    skin_ = skin;
    for (const auto& [slot, sprite] : *slots) {
        Node* n = Slot(slot);
        if (!n) {
            Log::Error(data_->source() + ": skin \"" + skin + "\": no node \"" + slot + "\" under " +
                       node()->Path());
            continue;
        }
        ApplySprite(n, sprite);
    }
    // Frame tracks pick up the new skin now.
    for (Target& t : targets_) t.lastFrame = -1;
    // Redraws at the same time without firing events. It runs after the slots, so a frame track on
    // a slot's node has the last word.
    if (current_.clip) Apply();
    return true;
}

bool Animator::SetAttachment(const std::string& slot, const std::string& spritePath) {
    Node* n = Slot(slot);
    if (!n) {
        Log::Error("Animator " + node()->Path() + ": no slot \"" + slot + "\"");
        return false;
    }
    if (spritePath.empty()) {
        n->SetActive(false);
        return true;
    }
    n->SetActive(true);
    return ApplySprite(n, spritePath);
}

void Animator::ShowAttachment(const std::string& slot, bool visible) {
    if (Node* n = Slot(slot))
        n->SetActive(visible);
    else
        Log::Error("Animator " + node()->Path() + ": no slot \"" + slot + "\"");
}

void Animator::Awake() {
    if (!data_) return;
    // The skin goes first so that the clip's opening frame already uses its name. The data's
    // default clip yields to one that is already playing.
    if (!awakeSkin_.empty()) SetSkin(awakeSkin_);
    if (!awakeClip_.empty())
        Play(awakeClip_, awakeLoop_.value_or(ClipLoops(awakeClip_)));
    else if (!playing_ && !data_->defaultClip().empty())
        Play(data_->defaultClip());
}

Animator::Animator() = default;

}  // namespace eng
