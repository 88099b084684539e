/*
 * Looks up template parts by path below root_ and the component asked for on them, logging through
 * Missing when either step fails.
 */
#include "game/ui/PanelBind.h"

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"

namespace hexpop {

void PanelBind::Missing(const std::string& path, const char* what) const {
    eng::Log::Error("UI error " + owner_ + ": the template has no " + what + " at \"" + path + "\"");
}

eng::Node* PanelBind::Node(const std::string& path) const {
    // A null root is treated like a missing part, so the caller gets a log entry and null.
    eng::Node* n = root_ ? root_->Find(path) : nullptr;
    if (!n) Missing(path, "node");
    return n;
}

eng::Text* PanelBind::Text(const std::string& path) const {
    eng::Node* n = root_ ? root_->Find(path) : nullptr;
    // A missing node and a node without a label both end as null, and one message covers both.
    eng::Text* t = n ? n->GetComponent<eng::Text>() : nullptr;
    if (!t) Missing(path, "text label");
    return t;
}

eng::Image* PanelBind::Image(const std::string& path) const {
    eng::Node* n = root_ ? root_->Find(path) : nullptr;
    eng::Image* i = n ? n->GetComponent<eng::Image>() : nullptr;
    if (!i) Missing(path, "image");
    return i;
}

eng::Button* PanelBind::Button(const std::string& path, std::function<void()> onClick) const {
    eng::Node* n = root_ ? root_->Find(path) : nullptr;
    eng::Button* b = n ? n->GetComponent<eng::Button>() : nullptr;
    if (!b) {
        Missing(path, "button");
        return nullptr;
    }
    // An empty onClick only fetches the button. Listeners add up, so binding the same button twice
    // runs both.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

eng::Text* PanelBind::Label(const std::string& path, const std::string& key,
                            const std::string& LEVELID) const {
    eng::Text* t = Text(path);
    // Text has already logged the miss, so nothing more is reported here.
    if (!t) return t;
    BaseUIAnimation::SetLanguageFont(key.c_str(), t, LEVELID);
    return t;
}

}  // namespace hexpop
