#pragma once
#include <functional>

#include "game/ui/NoticePanelBase.h"

namespace hexpop {

// The notice panel: one numbered message ("NoticeText" + DataManager.iNoticePanelType).
class NoticePanel : public NoticePanelBase {
public:
    static inline NoticePanel* panel = nullptr;
    // What the opener does once the player confirms (the shop's notice leads to its video); run
    // after the panel closed, once. Closing without OK drops it.
    static inline std::function<void()> okAction;

    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    void OnOkBtn() override;
    void OnExit() override;
};

}  // namespace hexpop
