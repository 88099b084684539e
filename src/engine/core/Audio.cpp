/*
 * Keeps the process's one audio device and a cache of clips keyed by resource path. Install must
 * come before Device or LoadClip, which throw std::logic_error without a device.
 */
#include "engine/core/Audio.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/Resources.h"

namespace eng {
namespace {
struct State {
    std::unique_ptr<AudioDevice> device;
    std::unordered_map<std::string, ClipPtr> clips;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Audio::Install(std::unique_ptr<AudioDevice> device) {
    // Cached clips belong to the old device, so the cache lets go of them before that device is
    // destroyed.
    S().clips.clear();
    S().device = std::move(device);
}

bool Audio::Installed() {
    return S().device != nullptr;
}

AudioDevice& Audio::Device() {
    if (!S().device) throw std::logic_error("no audio device installed");
    return *S().device;
}

void Audio::Uninstall() {
    Install(nullptr);
}

ClipPtr Audio::LoadClip(const std::string& path) {
    auto it = S().clips.find(path);
    if (it != S().clips.end()) return it->second;
    AudioDevice& device = Device();
    auto file = Resources::Resolve(path, {".wav", ".ogg"});
    if (!file) throw ResourceError("missing sound \"" + path + "\" (content root " + Resources::Root() + ")");
    ClipPtr clip = device.LoadClip(path, *file);
    // Reached only after a successful load: a failure throws earlier and leaves no entry, so the
    // next call tries again.
    S().clips.emplace(path, clip);
    return clip;
}

}  // namespace eng
