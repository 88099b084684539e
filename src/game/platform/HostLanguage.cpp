/*
 * Finds a text for the host's screens, falls back to the caller's English, and only then fills in
 * A1 and A2, so both sources may use the placeholders.
 */
#include "game/platform/HostLanguage.h"

#include "engine/core/Log.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"

namespace hexpop {
namespace {

// "A1" and "A2" replaced in one pass, so neither inserted text is read again.
std::string Fill(const std::string& text, const std::string& a1, const std::string& a2) {
    // "Buy A1 for A2?" with "Set A2" and "6.00" gives "Buy Set A2 for 6.00?". Only one digit is
    // read, so "A12" is A1 followed by "2".
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == 'A' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? a1 : a2;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string HostLanguage::LanguageText(const char* key, const char* english) {
    if (DataManager::Instance().dDataLanguage.Empty()) return english;
    try {
        return BaseUIAnimation::LanguageText(key, "");
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("host screen text \"") + key + "\": " + e.what() + "; shown in English");
        return english;
    }
}

std::string HostLanguage::LanguageText(const char* key, const char* english, const std::string& a1,
                                       const std::string& a2) {
    return Fill(LanguageText(key, english), a1, a2);
}

}  // namespace hexpop
