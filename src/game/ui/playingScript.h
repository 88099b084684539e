#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace hexpop {

// The how-to-play pages: page n shows its text "SettingsPlaying" + n, the counter "n/12" and its
// picture; "next" turns the page, and on the last page closes the panel. Eleven pages of the
// rules and a twelfth of the desktop's controls.
class playingScript : public eng::Behaviour {
public:
    static constexpr int kRulePages = 11;
    static constexpr int kPages = kRulePages + 1;
    static constexpr const char* kPicture = "Img/ui/panels/howto_";

    void Start() override;
    void ShowPage(int n);
    void OnNext();
    int page() const { return page_; }

private:
    eng::Ref<eng::Text> text_, counter_;
    eng::Ref<eng::Image> picture_;
    int page_ = 1;
};

}  // namespace hexpop
