#pragma once
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace hexpop {

// One dot of the way from a level's button to the next: lit once the level is passed.
class LevelBtnScriptMin : public eng::Behaviour {
public:
    static constexpr const char* kPassSprite = "Img/levelmap/dot_pass";
    static constexpr const char* kNoPassSprite = "Img/levelmap/dot";

    void SetPassLevel();
    void SetNoPassLevel();
    // Lights the dot fTime seconds from now (the marker passing it).
    void WaitPass(double fTime);
    bool passed() const { return passed_; }

private:
    eng::Task IEWaitPass(double fTime);
    bool passed_ = false;
};

}  // namespace hexpop
