#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"
#include "game/core/EnumUIType.h"

namespace eng {
class Text;
}

namespace hexpop {

// The text side of the common panel base: screen texts by key from the language tables under
// the current language, with the two in-text conventions ("<BR>" is a line break, "LEVELID" the
// caller's level text).
class BaseUIAnimation {
public:
    static constexpr const char* kEnglish = "English";
    static constexpr const char* kChinese = "Simplified_Chinese";

    // Profile key of the player's language.
    static constexpr const char* kLanguageKey = "DB_Language";
    // The languages the game ships, by their column names.
    static constexpr const char* kLanguages[] = {kEnglish, kChinese};

    // The current language: the column read from the language tables.
    static inline std::string Language = kEnglish;
    // The language the player asked for on the command line (--language): it replaces the
    // stored choice for the run and is not stored.
    static inline std::optional<std::string> LanguageSetting;

    static bool IsLanguage(const std::string& name);
    // The language of a system locale ("zh_CN", "en_US", ...): Simplified_Chinese for every
    // "zh" locale, English for any other and for none.
    static std::string LanguageForLocale(const std::string& locale);
    // The start's language step: the stored "DB_Language" when it names a language; otherwise
    // (first start, or a stored value that is no language, which is logged) the system locale's
    // language, stored. The run then uses LanguageSetting when it is set, else that choice.
    static void ApplyStartLanguage();
    // The language panels' switch: the current language becomes `language` at once, is
    // stored in "DB_Language", and every live label filled from the tables is filled again.
    // A name that is no language is logged and changes nothing.
    static void SwitchLanguage(const std::string& language);

    // dDataLanguage[key][Language], unchanged; "" for a null key. A missing row or column
    // throws TableError.
    static std::string GetLanguage(const char* key);
    static std::string GetLanguage(const std::string& key);

    // The text of `key` from "Language" (or "LanguageLogin" with `isLoginData`) under the
    // current language, with "<BR>" turned into a line break and, when `LEVELID` is not empty,
    // every "LEVELID" replaced by it. Throws TableError for a missing row or column.
    static std::string LanguageText(const std::string& key, const std::string& LEVELID,
                                    bool isLoginData = false);

    // The text steps shared by the two label-filling forms: fetch `key` from "Language" (or
    // "LanguageLogin"), substitute, and, with `needStyle`, require the key in the style table.
    // On success `setText` receives the text; any failure is caught and logged as
    // "Font" + message + "key = " + key, and nothing is set (the label keeps its text).
    // Returns whether the text was set. A null key does nothing.
    static bool ApplyLanguageText(const char* key, const std::string& LEVELID, bool isLoginData,
                                  bool needStyle, const std::function<void(const std::string&)>& setText);

    // Fills `label` with the text of `key` from "Language", substituted; the key must also be
    // in the style table. The label is drawn with the game's one font, which is the panel font.
    // On any failure the label keeps its text and the failure is logged as above. Both forms
    // shrink one-line labels to fit and remember the fill for a change of language
    // (LanguageLabels).
    static void SetLanguageFont(const char* key, eng::Text* label, const std::string& LEVELID);
    // The same from "LanguageLogin" when `isLoginData`, else "Language", without the style
    // table; `isMaxFont` has no effect.
    static void SetLanguageFont(const char* key, eng::Text* text, const std::string& LEVELID, bool isMaxFont,
                                bool isLoginData);

    // Sets Language to English and stores it under "DB_Language".
    static void LoadLanguage();

    // The lives offer the map makes before a level window (src/game/profile/Lives.cpp).
    static bool BuyLiveSale(bool btype);

    // The reward display (src/game/profile/BaseUIAnimationReward.cpp): shows what a claim
    // credited, its (reward code, amount) pairs together, with the sound "ui_reward", through
    // the profile's ShowProp entry (the scene's reward display; nothing where none is installed).
    // Crediting is the caller's (ChinaPay::addRewardAll).
    static void ShowProp(const std::vector<std::pair<int, int>>& rewards);
    // One credited pair.
    static void ShowProp_2(int code, int amount);

    // The substitutions on an already fetched text.
    static std::string Substitute(std::string text, const std::string& LEVELID);

    // Windows (src/game/ui/BaseUIAnimationWindows.cpp).
    // Seconds between a tap on a heads-up or drawer button and its action.
    static inline float btnAnimationTime = 0.1f;
    // Heads-up buttons act only while this is set.
    static inline bool bClickButton = true;
    // Close sequence of a window: waits for its close animation (0.8 s for the level, lose and
    // win windows, 0.5 s for the others), closes it by type and runs the first follow-up rule
    // that applies.
    static eng::Task IEEnd(EnumUIType type, bool bDouble, bool bOpenOther, bool bChangeScenes);
    // The close sequence without the wait (windows that close at once).
    static void EndWindow(EnumUIType type, bool bDouble, bool bOpenOther, bool bChangeScenes);
    // The settings drawer's part of the open-window gate: set at once on opening, cleared 0.2 s
    // after closing; both refresh the map's invitation marker.
    static void OpenSettingPanelUI();
    static void CloseSettingPanelUI();
};

}  // namespace hexpop
