#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// A template's own label text: fills the Text on its node with the text of `key` (the
// three-argument SetLanguageFont) when the template is built, so templates name Language keys
// instead of holding display texts. A screen built before the tables are loaded (the boot's
// overlay) is filled on the first frame that has them.
class LanguageLabel : public eng::Behaviour {
public:
    std::string key;

    // Registers the component for templates ("LanguageLabel", property "key").
    static void Register();

    void Awake() override;
    void Update() override;

private:
    // True once the label is filled (or can never be: no Text on the node).
    bool TryFill();
};

}  // namespace hexpop
