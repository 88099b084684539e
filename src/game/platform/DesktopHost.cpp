/*
 * Turns purchase and video requests into reports queued in `answers_`, which Update later posts to
 * the HostInbox, so no reward runs inside the call that asked for it. The mode decides whether a
 * report is queued at once or from a screen's callback; both ways pass through Answer, which
 * stamps the source and the frame. Update posts the clock report first, then the queued answers,
 * then the script reports due on that frame.
 */
#include "game/platform/DesktopHost.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/data/DataManager.h"
#include "game/platform/HostInbox.h"
#include "game/platform/HostLanguage.h"

namespace hexpop {

DesktopHost::DesktopHost(Mode mode) : mode_(mode) {}

bool DesktopHost::ParseMode(const std::string& text, Mode& mode) {
    if (text == "auto") return mode = Mode::Auto, true;
    if (text == "dialog") return mode = Mode::Dialog, true;
    return false;
}

bool DesktopHost::AddScript(const std::string& file) {
    auto script = std::make_unique<HostScript>(file);
    if (!script->Open()) return false;
    // Replaced only after the new file has opened, so a failed call keeps the earlier script.
    script_ = std::move(script);
    return true;
}

std::string DesktopHost::NextTransactionId() {
    // Unique across runs, since the profile keeps every credited id.
    return "desktop-" + std::to_string(eng::WallClock::Get().UnixMillis()) + "-" +
           std::to_string(++transactions_);
}

void DesktopHost::Answer(HostReport report) {
    report.source = mode_ == Mode::Auto ? "host auto" : "host dialog";
    report.frame = frame_;
    answers_.push_back(std::move(report));
}

std::string DesktopHost::Question(const PayRequest& request) {
    return HostLanguage::LanguageText("HostPayQuestion", "Buy A1 for A2?", request.key, PriceOf(request));
}

std::string DesktopHost::PriceOf(const PayRequest& request) {
    // The game's own price first: the dialog must ask what the tapped row showed.
    if (!request.shownPrice.empty()) return request.shownPrice;
    const auto& prices = DataManager::Instance().CommodityPricesDic;
    // A product without a store identifier is not looked up in the store's list but quoted from
    // its amount: 6 becomes "6.00".
    if (const auto it = prices.find(request.storeId); !request.storeId.empty() && it != prices.end())
        return it->second;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", request.price);
    return buf;
}

void DesktopHost::Pay(const PayRequest& request) {
    const std::string key = request.key;
    if (mode_ == Mode::Auto) {
        Answer({"onPaySuccessChina", {key, NextTransactionId()}});
        return;
    }
    if (!screens.Confirm) {
        eng::Log::Error("store: no purchase dialog to ask \"" + Question(request) +
                        "\"; the purchase failed");
        Answer({"PayError", {key}});
        return;
    }
    // The answer may come after Pay has returned, so the callback holds its own copy of the key
    // instead of the request reference.
    screens.Confirm(Question(request), [this, key](bool buy) {
        if (buy) {
            Answer({"onPaySuccessChina", {key, NextTransactionId()}});
        } else {
            Answer({"PayError", {key}});
        }
    });
}

void DesktopHost::ShowRewardedVideo(VideoPlacement placement) {
    auto report = [placement]() -> HostReport {
        switch (placement) {
            case VideoPlacement::PreLevel:
                return {"InitAndroid.AdReward", {"true"}};
            case VideoPlacement::OutOfShots:
                return {"NowBuyBubbleUIPanel.AdReward", {}};
            case VideoPlacement::Shop:
                return {"InitAndroid.voidvideoReward", {}};
        }
        return {};
    };
    if (mode_ == Mode::Auto) {
        Answer(report());
        return;
    }
    if (!screens.Video) {
        eng::Log::Error("rewarded video: no video screen; nothing is rewarded");
        return;
    }
    screens.Video([this, report](bool watched) {
        if (watched) Answer(report());
    });
}

void DesktopHost::Update(int64_t frame) {
    frame_ = frame;
    HostInbox& inbox = HostInbox::Instance();
    if (!started_) {
        started_ = true;
        char now[24];
        // Padded to ten digits because HostText::ParseServerTime takes a shorter text as "no
        // server time".
        std::snprintf(now, sizeof now, "%010lld", static_cast<long long>(eng::WallClock::NowSeconds()));
        inbox.Post({"InitGame.InitTimeChina", {now}, 0, "host clock"});
    }
    // Each report is moved out and popped before it is posted, so a request made during delivery
    // can append to the queue; this same loop then posts its answer too.
    while (!answers_.empty()) {
        HostReport r = std::move(answers_.front());
        answers_.pop_front();
        inbox.Post(std::move(r));
    }
    if (script_)
        for (HostReport& r : script_->Poll(frame)) inbox.Post(std::move(r));
}

}  // namespace hexpop
