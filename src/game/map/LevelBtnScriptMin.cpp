/*
 * Switches a path dot between its lit and unlit picture and keeps passed_ in step with it, either
 * at once or after a delay.
 */
#include "game/map/LevelBtnScriptMin.h"

#include <string>

#include "engine/core/Image.h"
#include "engine/core/Node.h"

namespace hexpop {

void LevelBtnScriptMin::SetPassLevel() {
    passed_ = true;
    if (auto* img = node()->GetComponent<eng::Image>()) img->SetSprite(std::string(kPassSprite));
}

void LevelBtnScriptMin::SetNoPassLevel() {
    passed_ = false;
    if (auto* img = node()->GetComponent<eng::Image>()) img->SetSprite(std::string(kNoPassSprite));
}

// Returns at once; passed() stays unchanged until the wait ends.
void LevelBtnScriptMin::WaitPass(double fTime) {
    StartCoroutine(IEWaitPass(fTime));
}

eng::Task LevelBtnScriptMin::IEWaitPass(double fTime) {
    co_await eng::Wait(fTime);
    SetPassLevel();
}

}  // namespace hexpop
