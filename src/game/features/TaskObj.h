#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace hexpop {

// One entry of the daily tasks window (template "Prefabs/UI/Parts/TaskObj"): the task's title,
// description, progress and reward, and its button: "claim" once the task is done, else "go" to
// the place its link names.
class TaskObj : public eng::Behaviour {
public:
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";

    std::string TaskID;  // the task number
    int iSumCount = 0;   // target
    int iCount = 0;      // progress
    bool bover = false;  // done
    eng::Ref<eng::Text> TaskTitle, Remark, CountText, ingText, btnText;
    eng::Ref<eng::Image> PassLine, TaskIcon;
    // Called after a claim removed the entry (the window stacks its entries again).
    std::function<void()> onRemoved;

    void Awake() override;
    // Fills the entry from the n-th task (0-based) of today's list. A task claimed already
    // removes the entry; false then (and for an n past the list).
    bool InitTaskData(int n);
    // Claims a done task (its reward shown, the entry removed), or follows the task's link:
    // "OpenUI" closes the window and opens the next level's window, "Shop2" closes it and
    // opens the shop on its items.
    void ClickLink();

private:
    int task_ = 0;
};

}  // namespace hexpop
