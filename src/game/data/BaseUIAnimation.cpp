/*
 * Turns text keys into screen texts and puts them on labels. The shared Language string names the
 * column read by the look-ups, so it has to be settled before labels are filled. A label fill
 * passes through ApplyLanguageText, which fetches and substitutes the text, then hands it to
 * LanguageLabels. Plain look-ups throw on a missing row or column, while the label-filling forms
 * catch and log it.
 */
#include "game/data/BaseUIAnimation.h"

#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"
#include "game/data/LanguageLabels.h"

namespace hexpop {
namespace {

// Scanning resumes after the inserted text, so a replacement that contains the searched word is
// not expanded again and the loop ends. The searched word must not be empty, since an empty string
// matches at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

}  // namespace

bool BaseUIAnimation::IsLanguage(const std::string& name) {
    for (const char* l : kLanguages)
        if (name == l) return true;
    return false;
}

std::string BaseUIAnimation::LanguageForLocale(const std::string& locale) {
    // The third character must not be a letter: "zh" and "zh_CN" match, "zha" does not. The casts
    // matter because a negative char is undefined in these character functions.
    const bool chinese = locale.size() >= 2 && std::tolower(static_cast<unsigned char>(locale[0])) == 'z' &&
                         std::tolower(static_cast<unsigned char>(locale[1])) == 'h' &&
                         (locale.size() == 2 || !std::isalpha(static_cast<unsigned char>(locale[2])));
    return chinese ? kChinese : kEnglish;
}

void BaseUIAnimation::ApplyStartLanguage() {
    DataManager& dm = DataManager::Instance();
    std::string chosen = dm.GetUserDataS(kLanguageKey);
    if (!IsLanguage(chosen)) {
        const std::string locale = eng::Application::PreferredLocale();
        const std::string fromLocale = LanguageForLocale(locale);
        // An empty value is the ordinary first start and is not logged.
        if (!chosen.empty())
            eng::Log::Error("Profile: \"" + std::string(DataManager::SDBNO) + kLanguageKey + "\" holds \"" +
                            chosen + "\", which is no language of the game; it becomes " + fromLocale +
                            " (system locale \"" + locale + "\")");
        chosen = fromLocale;
        dm.SaveUserDate(kLanguageKey, chosen);
    }
    // The command-line language is applied after the save, so a later run without it returns to
    // the stored choice.
    Language = LanguageSetting ? *LanguageSetting : chosen;
}

void BaseUIAnimation::SwitchLanguage(const std::string& language) {
    if (!IsLanguage(language)) {
        eng::Log::Error("SwitchLanguage: \"" + language + "\" is no language of the game");
        return;
    }
    Language = language;
    DataManager::Instance().SaveUserDate(kLanguageKey, language);
    LanguageLabels::Refill();
}

std::string BaseUIAnimation::GetLanguage(const char* key) {
    if (!key) return {};
    return GetLanguage(std::string(key));
}

std::string BaseUIAnimation::GetLanguage(const std::string& key) {
    return DataManager::Instance().dDataLanguage.Cell(key, Language);
}

std::string BaseUIAnimation::Substitute(std::string text, const std::string& LEVELID) {
    // Line breaks are replaced first, so a break mark inside the level text stays as written.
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
        // The cell is discarded; the look-up is here for its throw when the style row is missing.
        // It must precede setText so that a failure leaves the label untouched.
        if (needStyle) (void)DataManager::Instance().dDataLanguageStyle.Cell(key, "FaceTexture2D");
        setText(text);
        return true;
    } catch (const std::exception& e) {
        eng::Log::Debug(std::string("Font") + e.what() + "key = " + key);
        return false;
    }
}

void BaseUIAnimation::SetLanguageFont(const char* key, eng::Text* label, const std::string& LEVELID) {
    ApplyLanguageText(key, LEVELID, false, true, [&](const std::string& t) {
        // Thrown inside the callback, so ApplyLanguageText catches and logs it as it does a
        // missing key.
        if (!label) throw std::runtime_error("no label");
        LanguageLabels::Show(label, {key, LEVELID, false, true}, t);
    });
}

void BaseUIAnimation::SetLanguageFont(const char* key, eng::Text* text, const std::string& LEVELID,
                                      bool /*isMaxFont*/, bool isLoginData) {
    ApplyLanguageText(key, LEVELID, isLoginData, false, [&](const std::string& t) {
        if (!text) throw std::runtime_error("no label");
        LanguageLabels::Show(text, {key, LEVELID, isLoginData, false}, t);
    });
}

void BaseUIAnimation::LoadLanguage() {
    Language = kEnglish;
    DataManager::Instance().SaveUserDate(kLanguageKey, std::string(Language));
}

}  // namespace hexpop
