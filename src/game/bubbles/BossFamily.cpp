/*
 * Sorts bubble keys into fixed families and draws replacements from them at random. Lookups
 * compare key text, and a key found in no family falls through to a default.
 */
#include "game/bubbles/BossFamily.h"

#include <algorithm>

#include "engine/core/Rng.h"
#include "game/bubbles/BubbleObjKinds.h"

namespace hexpop {

namespace {

bool In(std::span<const char* const> family, const std::string& key) {
    return std::any_of(family.begin(), family.end(), [&](const char* k) { return key == k; });
}

}  // namespace

std::string BossFamily::Any(std::span<const char* const> family) {
    return family[eng::Random::Game().Below(static_cast<uint32_t>(family.size()))];
}

std::span<const char* const> BossFamily::ChangeFamily(const std::string& key) {
    if (In(kGems, key)) return kGems;
    if (In(kBoosterShots, key)) return kBoosterShots;
    return {};
}

// Redraws until the key differs, so the number of random draws varies; a family holding nothing
// but key would loop forever.
std::string BossFamily::OtherThan(std::span<const char* const> family, const std::string& key) {
    for (;;) {
        std::string k = Any(family);
        if (k != key) return k;
    }
}

std::string BossFamily::RefillKey(const std::string& layoutKey) {
    const BubbleObjKinds::Kind* k = BubbleObjKinds::Instance().Find(layoutKey);
    // The kind's type decides first, so a coloured elf key also becomes a plain colour here,
    // unlike in ShuffleColour.
    if (k && BubbleObjKinds::IsColourType(k->type)) return Any(kColours);
    if (std::span<const char* const> f = ChangeFamily(layoutKey); !f.empty()) return Any(f);
    return layoutKey;
}

std::string BossFamily::ShuffleColour(const std::string& key) {
    // Elves are tested before the plain-colour fallback: "CJ" may become "EJ" but not "C".
    if (In(kElves, key)) return Any(kElves);
    if (In(kBigElves, key)) return Any(kBigElves);
    return Any(kColours);
}

}  // namespace hexpop
