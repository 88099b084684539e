#pragma once
#include <string>

namespace hexpop {

// Texts of the desktop host's own screens (the purchase question, its buttons, the video). They
// come from the "Language" table in the current language like every text of the game; while the
// table is not loaded (tools and tests that bring up the host without the game's tables) they
// are the English texts the caller gives.
class HostLanguage {
public:
    // The text of `key`, or `english` while the table is empty. A loaded table without the key
    // is a content fault: logged with the key, and the English text is shown.
    static std::string LanguageText(const char* key, const char* english);
    // The same with "A1" and "A2" in the text replaced by `a1` and `a2`.
    static std::string LanguageText(const char* key, const char* english, const std::string& a1,
                                    const std::string& a2);
};

}  // namespace hexpop
