#pragma once
#include <functional>
#include <cstddef>
#include <string>

namespace eng {
class Text;
}

namespace hexpop {

// The labels filled from the language tables, so that a change of language refills every live
// one at once. Each label keeps how it was filled (key, level text, table, style rule), the
// text it was given and its font size before any fitting.
class LanguageLabels {
public:
    // How a label's text was fetched (BaseUIAnimation::ApplyLanguageText's arguments).
    struct Fill {
        std::string key;
        std::string LEVELID;
        bool isLoginData = false;
        bool needStyle = false;
    };
    // The smallest font a one-line label shrinks to.
    static constexpr int kMinFitSize = 16;

    // Puts `text` on `label` and remembers the fill. The label's font size when it was first
    // filled is its size; a one-line label (horizontal overflow) shrinks from it to fit its width.
    static void Show(eng::Text* label, const Fill& fill, const std::string& text);
    // Puts what `make` composes (a table text with numbers put in) on `label` and composes it
    // again on every language switch, for as long as the label shows what it last composed.
    static void Compose(eng::Text* label, std::function<std::string()> make);
    // Fills every live remembered label again under the current language. A label whose text
    // code has replaced since (a counter, a timer) is forgotten and left as it is.
    static void Refill();
    // Remembered labels, live or not yet pruned.
    static size_t Count();
    // Forgets every label (a fresh runtime).
    static void Clear();
};

}  // namespace hexpop
