#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// A short message over everything of the scene, drawn in code (it must show when a screen's
// template is what failed): a dark plate with one line of text that fades in, stays a moment
// and fades out. One at a time: a new toast replaces the one showing.
class ScreenToast : public eng::Behaviour {
public:
    static constexpr const char* kNodeName = "ScreenToast";
    static constexpr const char* kUnavailableKey = "ScreenUnavailable";
    // Above the screens and the loading overlay, below the host's dialogs.
    static constexpr int kSortingOrder = 950;
    // Seconds: fade in, stay, fade out.
    static constexpr float kFadeInSeconds = 0.15f;
    static constexpr float kStaySeconds = 1.8f;
    static constexpr float kFadeOutSeconds = 0.3f;

    // Shows the localized text of `key`.
    static ScreenToast* Show(const std::string& key);
    // The screen asked for cannot be shown.
    static ScreenToast* Unavailable() { return Show(kUnavailableKey); }
    // The toast showing now, or null.
    static ScreenToast* Current();

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace hexpop
