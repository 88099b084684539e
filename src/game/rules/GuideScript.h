#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/ConfigTable.h"

namespace hexpop {

// One thing a step of a tutorial does: one clause of a "do" cell of the guide tables.
struct GuideAction {
    enum class Op {
        Small,         // small KEY: the small panel shows the text of KEY
        Big,           // big KEY PICTURE: the large panel shows KEY's text and TutImgArray[PICTURE]
        CloseSmall,    // closesmall: the small guide window and panel close
        Shoot,         // shoot on|off
        Finger,        // finger show|hide: the swap finger
        Arrow,         // arrow X Y [turned|DEGREES] [add3]: the arrow at local (X, Y, 0), turned
        ArrowButton,   // arrowbutton N: the arrow turned, over in-level booster button N
        ArrowHide,     // arrow hide
        BarrelFinger,  // barrelfinger show|hide K...: the fingers of barrels PowerUp[K]
        Fill,          // fill K...: the barrels PowerUp[K] are filled at once
        OwnFinger,     // ownfinger hide K...: the barrels' own fingers (MuTong.shouzhi)
        MaxGuide,      // maxguide: closing the large panel runs the script (bopenMaxGuide)
        Step,          // step N: iGuideStep = N
        Later,         // later SECONDS: the rest of the cell runs that much later
    };
    Op op = Op::Shoot;
    std::string key;
    int number = 0;  // Big: the picture; Step: the step; ArrowButton: the button 1..3
    bool on = false;
    eng::Vec2 at{};
    float rotation = 0;  // Arrow: degrees about the screen axis ("turned" is 180)
    bool add3 = false;
    std::vector<int> barrels;
    double seconds = 0;
};

// What a game event does to a level's script, at one step (or any step) of it.
struct GuideHookRule {
    enum class Event { Shoot, Swap, SkillOk, UseSkill, OpenSkillUI, DownSkill };
    enum class Next { Keep, Set, Plus };
    static constexpr int kAnyStep = -1;

    Event event = Event::Shoot;
    int level = 0;
    int step = kAnyStep;
    Next next = Next::Keep;
    int nextStep = 0;
    bool run = false;
    std::vector<GuideAction> actions;
};

// The tutorial scripts of the levels, compiled from two tables:
// - "GameGuide" (id, level, step, do): what step N of level L does, one row per step;
// - "GameGuideHook" (id, event, level, step, next, run, do): the hook rules, in file order,
//   each for one event, a level, a step ("*" any), the next step ("", N or "+1"), whether the
//   script then runs the new step, and what else it does.
// A cell that cannot be read is a fault naming the file, the row and the column; a level with a
// fault has no script at all (it is played unguided) rather than half of one.
class GuideScript {
public:
    static constexpr const char* kStepTable = "GameGuide";
    static constexpr const char* kHookTable = "GameGuideHook";

    // Compiles the tables. `language`, when given, must hold every text key in both columns;
    // pictures are 0 .. pictures-1.
    static GuideScript Compile(const ConfigTable& steps, const ConfigTable& hooks,
                               const ConfigTable* language, int pictures, std::vector<std::string>& faults);

    bool HasScript(int level) const { return levels_.count(level) > 0; }
    // The actions of step `step` of level `level`; null when that step has no row.
    const std::vector<GuideAction>* Step(int level, int step) const;
    const std::vector<GuideHookRule>& Rules(GuideHookRule::Event e) const;
    // The levels whose scripts were dropped for a fault.
    const std::vector<int>& brokenLevels() const { return broken_; }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::map<int, std::map<int, std::vector<GuideAction>>> levels_;
    std::map<GuideHookRule::Event, std::vector<GuideHookRule>> rules_;
    std::vector<int> broken_;
    std::vector<std::string> faults_;
};

}  // namespace hexpop
