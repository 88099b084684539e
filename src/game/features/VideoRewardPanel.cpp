/*
 * Builds a grid of reward rows and keeps their marks current. Start creates one VideoSon per row
 * and stores it in `rows_`; OnUpdate then refreshes them about once a second, which is how a
 * change of the stored index reaches the screen.
 */
#include "game/features/VideoRewardPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/features/VideoReward.h"
#include "game/features/VideoSon.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "VideoRewardPanel";
}

void VideoRewardPanel::Awake() {
    panel = this;
}

void VideoRewardPanel::OnDestroy() {
    // Clears the pointer only if it is still this panel's, so a newer panel that has taken it over
    // is kept.
    if (panel == this) panel = nullptr;
}

void VideoRewardPanel::Start() {
    const PanelBind b(node(), kOwner);
    b.Label("bg/title", "VideoRewardTitle");
    b.Label("bg/message", "VideoRewardText");
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    eng::Node* rows = b.Node("bg/rows");
    if (!rows) return;
    for (int i = 1; i <= VideoReward::kRows; ++i) {
        eng::Node* n = eng::Instantiate(kRowTemplate, rows);
        if (!n) {
            eng::Log::Error(std::string("VideoRewardPanel: ") + kRowTemplate + " could not be built");
            return;
        }
        const int column = (i - 1) % kPerLine, line = (i - 1) / kPerLine;
        n->SetLocalPosition({(column - 1) * kPitch, (1 - line) * kPitch, 0});
        auto* son = n->GetComponent<VideoSon>();
        if (son) son->Init(i);
        // May store a null when the template lacks the component; OnUpdate tests each entry.
        rows_.emplace_back(son);
    }
}

void VideoRewardPanel::OnUpdate() {
    const double now = node()->world()->time().unscaledTime();
    if (now < nextTick_) return;
    nextTick_ = now + kTickSeconds;
    for (const auto& r : rows_)
        if (VideoSon* son = r.get()) son->Refresh();
}

void VideoRewardPanel::OnCloseButton() {
    // The close call names no panel, so it is made only while this one is on top and not already
    // leaving.
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::VideoRewardPanel)
        UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
