/*
 * Looks up the text of `key` for the Text on the same node, once, then disables the component.
 * Awake tries first; while the language table is still empty, Update repeats the attempt.
 */
#include "game/data/LanguageLabel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TemplateProps.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"

namespace hexpop {

void LanguageLabel::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::ComponentRegistry::Register<LanguageLabel>(
        "LanguageLabel", [](LanguageLabel& c, eng::TemplateProps& p) { c.key = p.String("key"); });
}

void LanguageLabel::Awake() {
    if (TryFill()) SetEnabled(false);
}

void LanguageLabel::Update() {
    if (TryFill()) SetEnabled(false);
}

bool LanguageLabel::TryFill() {
    auto* text = node()->GetComponent<eng::Text>();
    if (!text) {
        // A missing Text cannot be mended by waiting, so this counts as done; returning false
        // would log the error again on each Update.
        eng::Log::Error("UI error " + node()->Path() + ": LanguageLabel \"" + key + "\" has no Text");
        return true;
    }
    if (DataManager::Instance().dDataLanguage.Empty()) return false;
    BaseUIAnimation::SetLanguageFont(key.c_str(), text, "");
    return true;
}

}  // namespace hexpop
