/*
 * Fills the notice's labels with the message chosen in DataManager and runs okAction once if the
 * player confirms.
 */
#include "game/ui/NoticePanel.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void NoticePanel::Awake() {
    panel = this;
}

void NoticePanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void NoticePanel::InitUI() {
    const PanelBind b(node(), "NoticePanel");
    b.Label("bg/title", "NoticeText1");
    b.Label("bg/btnOk/Text", "NoticeText2");
    b.Label("bg/message", "NoticeText" + std::to_string(DataManager::Instance().iNoticePanelType));
}

void NoticePanel::OnOkBtn() {
    DataManager::Instance().bNoticePanelType = true;
    // The action is taken out first because OnExit drops okAction. Running it last, from a local
    // copy, lets it store a new okAction.
    std::function<void()> then = std::move(okAction);
    okAction = nullptr;
    UI::Instance().ClosePanel(true, false);
    if (then) then();
}

void NoticePanel::OnExit() {
    DataManager::Instance().bNoticePanelType = false;
    okAction = nullptr;
}

}  // namespace hexpop
