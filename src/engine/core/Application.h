#pragma once
#include <functional>
#include <string>

namespace eng {

// Services of the host system the game asks for by name: opening a web page or a mail link in
// the system's browser or mail program. The platform installs the opener; without one (headless
// runs) the request is logged and nothing opens.
class Application {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
    // Opens url; false when there is no opener or it failed (logged).
    static bool OpenURL(const std::string& url);
};

}  // namespace eng
