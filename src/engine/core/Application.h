#pragma once
#include <functional>
#include <string>

namespace eng {

// Services of the host system the game asks for by name: opening a web page or a mail link in
// the system's browser or mail program, and the user's preferred locale. The platform installs
// the opener and the locale reader; without an opener (headless runs) a request is logged and
// nothing opens, without a reader the locale is unknown ("").
class Application {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
    // Opens url; false when there is no opener or it failed (logged).
    static bool OpenURL(const std::string& url);

    // Answers the user's preferred locale as "language[_COUNTRY]" ("zh_CN", "en"), or "".
    using LocaleReader = std::function<std::string()>;
    static void SetLocaleReader(LocaleReader reader);
    // The installed reader's answer; "" when none is installed.
    static std::string PreferredLocale();
    // The locale the POSIX environment names: the first of LC_ALL, LC_MESSAGES and LANG that is
    // set, without its ".codeset" and "@modifier"; "" when none is set or it is "C" or "POSIX".
    static std::string EnvironmentLocale();
};

}  // namespace eng
