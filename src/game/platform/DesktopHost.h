#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "game/platform/Host.h"
#include "game/platform/HostReport.h"
#include "game/platform/HostScript.h"

namespace hexpop {

// The host application of the desktop program: it plays the store and the rewarded videos and
// reports back the way the phone's host does.
// - Auto: every purchase is approved and every video watched at once (`--host auto`).
// - Dialog: the store asks "Buy <product> for <price>?" and a video plays as a short countdown
//   screen, through the screens installed in `Screens` (`--host dialog`, the default).
// - Reports can also come from a JSON-lines file or pipe (`--host-script FILE`) in every mode.
// At its first update it reports the server date from the wall clock, as the phone's host does.
class DesktopHost : public Host {
public:
    enum class Mode { Auto, Dialog };

    // The in-game screens of the dialog mode. `Confirm` shows the purchase question and calls
    // back once with the player's answer; `Video` shows the countdown and calls back once when
    // it ends (true) or is closed early (false).
    struct Screens {
        std::function<void(const std::string& question, std::function<void(bool buy)> answer)> Confirm;
        std::function<void(std::function<void(bool watched)> done)> Video;
    };
    static inline Screens screens;

    explicit DesktopHost(Mode mode);
    // Reads reports from `file` too; false (logged) when it cannot be opened.
    bool AddScript(const std::string& file);

    void Pay(const PayRequest& request) override;
    void ShowRewardedVideo(VideoPlacement placement) override;
    // Hands the reports that are due on this frame to the HostInbox, which delivers them at
    // once or, while the boot holds it, when the boot is ready. Called once per frame by the
    // main loop.
    void Update(int64_t frame);

    // "Buy <product> for <price>?" (text "HostPayQuestion") with PriceOf(request).
    static std::string Question(const PayRequest& request);
    // The price the game showed for the product (`shownPrice`), else the store's displayed
    // price when the store sent one, else the request's amount.
    static std::string PriceOf(const PayRequest& request);
    // Parses a `--host` value ("auto", "dialog").
    static bool ParseMode(const std::string& text, Mode& mode);

private:
    void Answer(HostReport report);
    std::string NextTransactionId();

    Mode mode_;
    std::unique_ptr<HostScript> script_;
    std::deque<HostReport> answers_;
    bool started_ = false;
    int64_t frame_ = 0;
    int transactions_ = 0;
};

}  // namespace hexpop
