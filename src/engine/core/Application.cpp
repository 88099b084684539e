/*
 * Passes URL requests to one process-wide opener callback, which the host sets through
 * SetUrlOpener. OpenURL returns true only when that callback does; an empty callback logs a
 * warning, a failed one an error.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace eng {
namespace {

Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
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

}  // namespace eng
