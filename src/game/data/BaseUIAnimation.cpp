/*
 * Looks up interface texts by key in the column of the current Language and puts them on labels.
 * LanguageText picks the table and passes the cell through Substitute, and ApplyLanguageText wraps
 * that lookup and the label change in one try block. Both SetLanguageFont overloads go through it,
 * so a failed lookup or missing label ends in a debug log line. Language is shared state: a change
 * affects later lookups, while nothing here refreshes labels already set.
 */
#include "game/data/BaseUIAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"

namespace hexpop {
namespace {

// The search resumes after the inserted text, so a replacement that contains the token is not
// expanded again. The token must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

}  // namespace

void BaseUIAnimation::ApplyBootLanguage(const std::string& storedLanguage) {
    if (!storedLanguage.empty()) Language = storedLanguage;
    Language = LanguageSetting ? *LanguageSetting : kChinese;
}

// The null check has to come before the conversion, because building a std::string from a null
// pointer is undefined.
std::string BaseUIAnimation::GetLanguage(const char* key) {
    if (!key) return {};
    return GetLanguage(std::string(key));
}

std::string BaseUIAnimation::GetLanguage(const std::string& key) {
    return DataManager::Instance().dDataLanguage.Cell(key, Language);
}

// Line breaks are replaced first, so a <BR> inside LEVELID itself stays as written. With an empty
// LEVELID the placeholder remains in the text.
std::string BaseUIAnimation::Substitute(std::string text, const std::string& LEVELID) {
    ReplaceAll(text, "<BR>", "\n");
    if (!LEVELID.empty()) ReplaceAll(text, "LEVELID", LEVELID);
    return text;
}

std::string BaseUIAnimation::LanguageText(const std::string& key, const std::string& LEVELID,
                                          bool isLoginData) {
    DataManager& dm = DataManager::Instance();
    const ConfigTable& table = isLoginData ? dm.dLoginDataLanguage : dm.dDataLanguage;
    return Substitute(table.Cell(key, Language), LEVELID);
}

bool BaseUIAnimation::ApplyLanguageText(const char* key, const std::string& LEVELID, bool isLoginData,
                                        bool needStyle,
                                        const std::function<void(const std::string&)>& setText) {
    if (!key) return false;
    try {
        const std::string text = LanguageText(key, LEVELID, isLoginData);
        // The value is discarded, but an exception from this lookup skips setText and makes the
        // call return false.
        if (needStyle) (void)DataManager::Instance().dDataLanguageStyle.Cell(key, "FaceTexture2D");
        setText(text);
        return true;
    } catch (const std::exception& e) {
        eng::Log::Debug(std::string("Font") + e.what() + "key = " + key);
        return false;
    }
}

void BaseUIAnimation::SetLanguageFont(const char* key, eng::Text* label, const std::string& LEVELID) {
    ApplyLanguageText(key, LEVELID, false, true, [label](const std::string& t) {
        // Thrown inside the callback so that ApplyLanguageText catches and logs it together with
        // the key.
        if (!label) throw std::runtime_error("no label");
        label->SetText(t);
    });
}

// Unlike the overload above, this one can read the login table and does no style lookup.
void BaseUIAnimation::SetLanguageFont(const char* key, eng::Text* text, const std::string& LEVELID,
                                      bool /*isMaxFont*/, bool isLoginData) {
    ApplyLanguageText(key, LEVELID, isLoginData, false, [text](const std::string& t) {
        if (!text) throw std::runtime_error("no label");
        text->SetText(t);
    });
}

void BaseUIAnimation::LoadLanguage() {
    Language = kEnglish;
    // Saves the value just assigned, so the assignment has to come first.
    DataManager::Instance().SaveUserDate("DB_Language", std::string(Language));
}

}  // namespace hexpop
