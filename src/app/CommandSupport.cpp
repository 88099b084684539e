/*
 * Flattens messages for one-line error output, and uninstalls the audio device before closing the
 * profile, if a TestScript exists.
 */
#include "app/CommandSupport.h"

#include "engine/core/Audio.h"
#include "game/profile/TestScript.h"

namespace app {

std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void ReleaseSession() {
    eng::Audio::Uninstall();
    if (auto* t = hexpop::TestScript::Existing()) t->Close();
}

}  // namespace app
