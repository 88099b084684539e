/*
 * Collects the veil and the puffs under its node once, then turns a clip name into tweens on them.
 * A "_static" name puts each puff back at its rest place and lets it sway; an "_unlock" name
 * drives the puffs outward and fades them together with the veil. Awake has to run before Play,
 * which works only on what Awake collected. An accepted clip first kills the tweens already
 * running on the puffs and the veil, so two clips do not pull on the same puff.
 */
#include "game/map/MapCloud.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/Ease.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace hexpop {
namespace {

// n of a clip name "map" + n + suffix, 0 when the name is not one.
int ClipNumber(const std::string& clip, const std::string& suffix) {
    // The length test rejects "map_static", which has no digits, and keeps the positions used
    // below inside the string.
    if (clip.rfind("map", 0) != 0 || clip.size() <= 3 + suffix.size()) return 0;
    if (clip.compare(clip.size() - suffix.size(), suffix.size(), suffix) != 0) return 0;
    const std::string digits = clip.substr(3, clip.size() - 3 - suffix.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    const int n = std::atoi(digits.c_str());
    // Clip numbers start at 1, which leaves 0 free to mean "no such clip": "map7_static" gives 7,
    // "map21_static" gives 0.
    return n >= 1 && n <= MapCloud::kVariants ? n : 0;
}

}  // namespace

std::string MapCloud::StaticClip(int iMapID) {
    // Map 0 gives "map1_static", maps 1 and 2 both "map3_static", and every map from 19 on
    // "map20_static".
    int n = std::min(iMapID + 1, kVariants);
    if (n == 2) n = 3;
    return "map" + std::to_string(n) + "_static";
}

std::string MapCloud::UnlockClip(int iMapID) {
    return "map" + std::to_string(std::min(iMapID + 1, kVariants)) + "_unlock";
}

void MapCloud::Awake() {
    for (size_t i = 0; i < node()->ChildCount(); ++i) {
        eng::Node* c = node()->Child(i);
        if (c->name() == kVeil)
            veil_ = c->GetComponent<eng::Image>();
        else if (c->name().rfind("puff", 0) == 0)
            puffs_.push_back({c, c->localPosition()});
    }
}

void MapCloud::Stop() {
    for (Puff& p : puffs_) {
        if (!p.node) continue;
        eng::KillTweens(p.node.get());
        if (auto* img = p.node->GetComponent<eng::Image>()) eng::KillTweens(img);
    }
    if (veil_) eng::KillTweens(veil_.get());
}

bool MapCloud::Play(const std::string& clip, bool loop, std::function<void()> onEnd) {
    const int still = ClipNumber(clip, "_static"), part = ClipNumber(clip, "_unlock");
    if (!still && !part) {
        eng::Log::Error("MapCloud: no clip \"" + clip + "\"");
        return false;
    }
    // An unknown name has returned by now, so it leaves the running clip and clip_ as they were.
    Stop();
    clip_ = clip;
    if (still) {
        // Each puff drifts sideways and back from its place, the later ones slower, the map's
        // number shifting who starts which way.
        for (size_t i = 0; i < puffs_.size(); ++i) {
            Puff& p = puffs_[i];
            if (!p.node) continue;
            p.node->SetLocalPosition(p.rest);
            const float dir = ((i + still) % 2 == 0) ? 1.0f : -1.0f;
            // For clip 1, puff 0 starts to the left and takes 3.65 s one way; puff 4 wraps round
            // to 3.2 s.
            const float seconds = kDriftSeconds + kDriftStepSeconds * ((i + still) % 5);
            eng::DOLocalMove(p.node.get(), p.rest + eng::Vec3{dir * kDriftPixels, 0, 0}, seconds)
                ->SetEase(eng::Ease::InOutSine)
                ->SetLoops(loop ? -1 : 2, eng::LoopType::Yoyo);
        }
        return true;
    }
    // The bank parts: each puff leaves away from the centre and fades, the veil thins out.
    for (Puff& p : puffs_) {
        if (!p.node) continue;
        eng::Vec3 away = p.node->localPosition();
        // The floor of 1 avoids a division by zero for a puff at the centre, which then fades
        // where it is. A puff at (300, 400) has length 500 and moves by (540, 720).
        const float len = std::max(1.0f, std::sqrt(away.x * away.x + away.y * away.y));
        const eng::Vec3 to = away + eng::Vec3{away.x / len * kPartPixels, away.y / len * kPartPixels, 0};
        eng::DOLocalMove(p.node.get(), to, kPartSeconds)->SetEase(eng::Ease::InSine);
        if (auto* img = p.node->GetComponent<eng::Image>()) eng::DOFade(img, 0, kPartSeconds);
    }
    if (veil_) eng::DOFade(veil_.get(), 0, kVeilFadeSeconds);
    if (onEnd) {
        eng::Ref<MapCloud> self(this);
        auto done = std::make_shared<std::function<void()>>(std::move(onEnd));
        // This tween moves nothing and serves as a timer. Its 1.5 s outlast the puffs' 1.4 s and
        // the veil's 1 s, so the callback comes after the fades, and it is dropped if the cloud is
        // gone by then.
        eng::DOTo(
            this, [] { return 0.0f; }, [](float) {}, 1.0f, kUnlockSeconds)
            ->OnComplete([self, done] {
                if (self) (*done)();
            });
    }
    return true;
}

}  // namespace hexpop
