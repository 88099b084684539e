/*
 * Keeps two process-wide callbacks, one that opens links and one that reports the locale, and
 * forwards requests to them. Both start empty, so OpenURL and PreferredLocale test them before
 * calling. EnvironmentLocale uses neither and reads the environment variables directly.
 */
#include "engine/core/Application.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {
namespace {

Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}

Application::LocaleReader& Reader() {
    static Application::LocaleReader reader;
    return reader;
}

}  // namespace

void Application::SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

bool Application::OpenURL(const std::string& url) {
    if (!Opener()) {
        Log::Warning("OpenURL: no browser in this run: " + url);
        return false;
    }
    if (!Opener()(url)) {
        Log::Error("OpenURL: the system could not open " + url);
        return false;
    }
    return true;
}

void Application::SetLocaleReader(LocaleReader reader) {
    Reader() = std::move(reader);
}

std::string Application::PreferredLocale() {
    return Reader() ? Reader()() : std::string();
}

std::string Application::EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string locale(value);
        // "zh_CN.UTF-8" becomes "zh_CN"; with neither mark present, substr keeps the whole string.
        locale = locale.substr(0, locale.find_first_of(".@"));
        // Ends the search: LC_ALL=C gives "" even when LANG names a language.
        if (locale == "C" || locale == "POSIX") return {};
        return locale;
    }
    return {};
}

}  // namespace eng
