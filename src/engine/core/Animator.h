#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AnimatorData.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"

namespace eng {

// Plays named clips on a node and its descendants: keyframed position, scale, rotation, alpha
// and visibility, and sprite frames; swaps skins and attachments. It stands in for a
// skeletal animation runtime, so its names are that kind's: a clip plays looped or once,
// further clips wait in a queue, a once clip calls its end callback when it reaches its
// duration, and every clip reports "start" when it begins and "complete" at the end of each
// pass. Time is game time (scaled, or unscaled when asked) times speed. Callbacks may play,
// queue, stop or destroy anything.
class Animator final : public Behaviour {
public:
    // Out of line, so that making one does not zero the whole object first (every member has
    // its initializer); boards make hundreds at once.
    Animator();

    using ClipCallback = std::function<void(const std::string& clip)>;
    using EventCallback = std::function<void(const std::string& clip, const std::string& event)>;
    // Applies a sprite path to a node's picture (a sprite renderer or UI image); false when the
    // node has none. The default is eng::SetNodeSprite; tests may set their own (empty restores
    // the default).
    using SpriteSetter = std::function<bool(Node& node, const std::string& spritePath)>;

    void SetData(std::shared_ptr<const AnimatorData> data);
    // Loads the data of a resource path; false (logged) when it cannot be used.
    bool LoadData(const std::string& path);
    const std::shared_ptr<const AnimatorData>& data() const { return data_; }

    // Plays a clip now, dropping the queue; onEnd runs once when a once clip reaches its
    // duration (never for a loop, nor when the clip is replaced or stopped). False (logged)
    // for an unknown clip, which changes nothing.
    bool Play(const std::string& clip, bool loop, std::function<void()> onEnd = {});
    // Plays a clip with its own loop flag.
    bool Play(const std::string& clip) { return Play(clip, ClipLoops(clip)); }
    // Plays a clip after the current one: after a once clip ends, or at the end of the current
    // pass of a loop. Plays at once when nothing is playing.
    bool Queue(const std::string& clip, bool loop, std::function<void()> onEnd = {});
    // Stops playing (the pose stays) and drops the queue.
    void Stop();

    // The clip playing (or held at its end), empty when none.
    const std::string& currentClip() const { return current_.clip ? current_.clip->name : empty_; }
    bool IsPlaying(const std::string& clip) const { return playing_ && currentClip() == clip; }
    bool isPlaying() const { return playing_; }
    size_t QueuedCount() const { return queue_.size(); }
    // Seconds into the current pass.
    double time() const;

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s < 0 ? 0 : s; }
    bool unscaled() const { return unscaled_; }
    void SetUnscaled(bool u) { unscaled_ = u; }

    void OnStart(ClipCallback fn) { onStart_ = std::move(fn); }
    void OnComplete(ClipCallback fn) { onComplete_ = std::move(fn); }
    void OnEvent(EventCallback fn) { onEvent_ = std::move(fn); }

    // Applies a skin: each of its slots (node paths) shows its sprite, and frame tracks use
    // the skin's name for "{skin}". False (logged) for an unknown skin.
    bool SetSkin(const std::string& skin);
    const std::string& skin() const { return skin_; }
    // Shows a sprite on a slot node (and shows the node); an empty path hides the slot.
    bool SetAttachment(const std::string& slot, const std::string& spritePath);
    void ShowAttachment(const std::string& slot, bool visible);

    // What Awake does first: apply this skin and play this clip (templates set these, since
    // the nodes the clip moves exist only once the whole tree is built). Without a clip here,
    // Awake plays the data's default clip.
    void SetSkinOnAwake(std::string skin) { awakeSkin_ = std::move(skin); }
    void PlayOnAwake(std::string clip, std::optional<bool> loop = std::nullopt) {
        awakeClip_ = std::move(clip);
        awakeLoop_ = loop;
    }

    static void SetSpriteSetter(SpriteSetter setter);

    void Awake() override;
    void Update() override;

private:
    struct Entry {
        const AnimationClip* clip = nullptr;
        bool loop = false;
        std::function<void()> onEnd;
    };
    bool ClipLoops(const std::string& clip) const;
    const AnimationClip* FindClip(const std::string& clip) const;
    // Makes e current at `ticks` into it, resolves its targets and applies its first pose.
    void Begin(Entry e, double ticks);
    void Apply();
    Node* Slot(const std::string& path);
    bool ApplySprite(Node* n, const std::string& path);

    std::shared_ptr<const AnimatorData> data_;
    Entry current_;
    std::vector<Entry> queue_;  // a handful at most; an empty one allocates nothing
    bool playing_ = false;
    double ticks_ = 0;  // position in the current pass, in 1/300 s
    size_t nextEvent_ = 0;
    uint64_t generation_ = 0;  // bumped by every change of clip, so callbacks can tell
    // Per track of the current clip: the node it moves and the sprite frame it last showed.
    struct Target {
        Ref<Node> node;
        int lastFrame = -1;
    };
    std::vector<Target, PoolAllocator<Target>> targets_;
    float speed_ = 1;
    bool unscaled_ = false;
    std::string skin_;
    std::string awakeSkin_, awakeClip_;
    std::optional<bool> awakeLoop_;
    ClipCallback onStart_, onComplete_;
    EventCallback onEvent_;
    static inline const std::string empty_;
};

}  // namespace eng
