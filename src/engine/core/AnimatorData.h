#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ease.h"

namespace eng {

// One keyframed property of one node of an animated object.
struct AnimationTrack {
    enum class Property { Position, Scale, Rotation, Alpha, Visible, Frames };
    struct Key {
        double time;  // seconds from the clip's start
        float v[3];   // position x, y(, z); scale x, y; rotation degrees; alpha; visible 0/1
        int dims;     // how many of v were given (position: 2 keeps the node's z)
    };
    std::string target;  // node path below the animator's node; "" is the node itself
    Property property = Property::Position;
    Ease ease = Ease::Linear;  // between consecutive keys
    std::vector<Key> keys;
    // Frames: sprite paths shown one after another at fps; "{skin}" is replaced by the
    // animator's skin name. They cycle over a longer clip unless hold keeps the last.
    std::vector<std::string> frames;
    double fps = 10;
    bool hold = false;
};

struct AnimationClip {
    std::string name;
    double duration = 0;  // seconds
    bool loop = false;    // used when the clip is played without saying
    std::vector<AnimationTrack> tracks;
    std::vector<std::pair<double, std::string>> events;  // (time, name), by time
};

// The clips and skins of an animated object, from a JSON resource or from an Animator's
// properties in a template:
//   {"default": "idle",
//    "skins": {"skill1": {"glow": "Img/fx/energy1"}},          (slot node -> sprite)
//    "clips": {"idle": {"duration": 1.2, "loop": true,
//                       "events": [[0.6, "blink"]],
//                       "tracks": [{"target": "wing", "property": "rotation", "ease": "InOutSine",
//                                   "keys": [[0, -10], [0.6, 10], [1.2, -10]]},
//                                  {"target": "body", "property": "frames", "fps": 12,
//                                   "frames": ["Img/elf/fly1", "Img/elf/fly2"]}]}}}
// Track properties: position ([x, y] or [x, y, z] local), scale (n or [x, y]), rotation
// (degrees), alpha (0..1, the target's Graphic), visible (true/false), frames. A clip's
// duration defaults to its last key or its frames' length.
class AnimatorData {
public:
    // The data of a resource path, parsed once; null after logging the errors.
    static std::shared_ptr<const AnimatorData> Load(const std::string& path);
    // The same, with the errors handed back instead of logged.
    static std::shared_ptr<const AnimatorData> Load(const std::string& path,
                                                    std::vector<std::string>& errors);
    // Parses data given inline; where and jsonPath locate it in messages. Null on any error.
    static std::shared_ptr<const AnimatorData> Parse(const nlohmann::json& j, const std::string& where,
                                                     const std::string& jsonPath,
                                                     std::vector<std::string>& errors);
    // Parse for data inside a template, kept by the JSON value, so each template's data is
    // parsed once (the template cache owns the value; Template::ClearCache drops both).
    static std::shared_ptr<const AnimatorData> ParseInline(const nlohmann::json& j,
                                                           const std::function<std::string()>& where,
                                                           const std::string& jsonPath,
                                                           std::vector<std::string>& errors);
    static void ClearCache();

    const AnimationClip* Clip(const std::string& name) const;
    const std::map<std::string, std::string>* Skin(const std::string& name) const;
    const std::string& defaultClip() const { return defaultClip_; }
    // Where the data came from, for messages.
    const std::string& source() const { return source_; }
    const std::map<std::string, AnimationClip>& clips() const { return clips_; }

private:
    std::map<std::string, AnimationClip> clips_;
    std::map<std::string, std::map<std::string, std::string>> skins_;
    std::string defaultClip_;
    std::string source_;
};

}  // namespace eng
