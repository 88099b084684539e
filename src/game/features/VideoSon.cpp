/*
 * Shows one row of the video rewards. Init draws what stays fixed, the number, icon and amount,
 * and ends with Refresh, which can be repeated cheaply to move the marks.
 */
#include "game/features/VideoSon.h"

#include <exception>

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/features/VideoReward.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "VideoSon";
}

void VideoSon::Init(int i) {
    index = i;
    const PanelBind b(node(), kOwner);
    if (eng::Text* t = b.Text("Number")) t->SetText(std::to_string(index));
    try {
        int code = 0, amount = 0;
        VideoReward::Reward(index, code, amount);
        if (eng::Image* icon = b.Image("Icon")) icon->SetSprite(kIconBase + std::to_string(code));
        if (eng::Text* t = b.Text("Text")) t->SetText("x" + std::to_string(amount));
    } catch (const std::exception& e) {
        // The exception stops here, so the number stays and the marks are still set below.
        eng::Log::Error(std::string("VideoSon: ") + e.what());
    }
    Refresh();
}

void VideoSon::Refresh() {
    const PanelBind b(node(), kOwner);
    const int next = VideoReward::Index();
    // With row 4 next, rows 1 to 3 are marked done, row 4 glows and the rest show neither. When
    // the index returns to 1, every done mark goes off again.
    if (eng::Node* n = b.Node("ysbg")) n->SetActive(index == next);
    if (eng::Node* n = b.Node("Done")) n->SetActive(index < next);
}

}  // namespace hexpop
