#pragma once
#include "engine/core/Singleton.h"
#include "game/rules/GuideScript.h"

namespace hexpop {

// The shipped tutorial scripts of the run: the guide tables read from the content once, on
// first use. A table that cannot be read, and every faulty row, is logged once; the levels
// concerned are played unguided.
class GuideBook : public eng::Singleton<GuideBook> {
public:
    static const char* TypeName() { return "GuideBook"; }
    // Pictures of the large guide ("Img/guide/tut_0" ..).
    static constexpr int kPictures = 25;

    const GuideScript& Script();
    // The faults found when the tables were read (empty until Script ran).
    const std::vector<std::string>& faults() const { return faults_; }
    // Reads the tables of the content root into a script; the faults are appended (the
    // content check uses this too).
    static GuideScript Read(std::vector<std::string>& faults);

private:
    bool loaded_ = false;
    GuideScript script_;
    std::vector<std::string> faults_;
};

}  // namespace hexpop
