/*
 * Keeps the video button in step with VideoReward and starts a request on a tap. Refresh sets
 * `bfree` and the looks together; it runs on Awake, about once a second from Update and at the
 * start of each click. A click does not ask the host itself: it opens the notice, whose OK action
 * calls VideoReward::Request, and that checks availability again.
 */
#include "game/features/VideoRewardButton.h"

#include <exception>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/features/VideoReward.h"
#include "game/platform/Host.h"
#include "game/ui/NoticePanel.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "VideoRewardButton";
constexpr eng::Color kOn{1, 1, 1, 1}, kOff{0.62f, 0.62f, 0.66f, 1};
}  // namespace

void VideoRewardButton::Awake() {
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { ClickAdReward(); });
    Refresh();
}

void VideoRewardButton::Update() {
    // Unscaled time keeps the countdown going whatever the game's time scale is.
    const double now = node()->world()->time().unscaledTime();
    if (now < nextTick_) return;
    // Counted from now and not from the missed tick, so a long frame causes one refresh and no
    // burst.
    nextTick_ = now + kTickSeconds;
    Refresh();
}

void VideoRewardButton::Refresh() {
    const PanelBind b(node(), kOwner);
    const int left = VideoReward::SecondsLeft();
    // `bfree` covers the wait only. Without a host a free button still gets the green sprite, but
    // greyed and not tappable.
    bfree = left == 0;
    const bool host = Host::Current() != nullptr;
    if (auto* image = node()->GetComponent<eng::Image>()) {
        image->SetSprite(bfree ? kFreeSprite : kWaitSprite);
        image->SetColor(host ? kOn : kOff);
    }
    if (auto* button = node()->GetComponent<eng::Button>()) {
        button->SetPressedSprite(std::string(bfree ? kFreeSprite : kWaitSprite) + "_pressed");
        button->SetInteractable(bfree && host);
    }
    if (bfree) {
        b.Label("Text", "AdRewardText1");
    } else if (left >= VideoReward::kShownFromSeconds) {
        // With 30 seconds left the label shows 30; with 1 left it falls through to the blank text
        // until the reward is free.
        b.Label("Text", "AdRewardSeconds", std::to_string(left));
    } else if (eng::Text* t = b.Text("Text")) {
        t->SetText("");
    }
    try {
        int code = 0, amount = 0;
        VideoReward::Reward(VideoReward::Index(), code, amount);
        if (eng::Image* i = b.Image("adicon")) i->SetSprite(kIconBase + std::to_string(code));
        if (eng::Text* t = b.Text("adrewardcounttext")) t->SetText("x" + std::to_string(amount));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("shop video: ") + e.what());
    }
}

void VideoRewardButton::ClickAdReward() {
    // The last tick may be almost a second old, so the state is renewed before it is tested.
    Refresh();
    if (!bfree || !Host::Current()) return;
    UISound::Play("ButtonClick");
    DataManager::Instance().iNoticePanelType = kNotice;
    // Set before the panel opens. The lambda captures nothing, so it does not depend on this
    // button still existing when OK is pressed.
    NoticePanel::okAction = [] { VideoReward::Request(); };
    UI::Instance().OpenPanel(UIPanelType::NoticePanel);
}

}  // namespace hexpop
