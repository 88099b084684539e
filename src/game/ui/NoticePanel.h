#pragma once
#include "game/ui/NoticePanelBase.h"

namespace hexpop {

// The notice panel: one numbered message ("NoticeText" + DataManager.iNoticePanelType).
class NoticePanel : public NoticePanelBase {
public:
    static inline NoticePanel* panel = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    void OnOkBtn() override;
    void OnExit() override;
};

}  // namespace hexpop
