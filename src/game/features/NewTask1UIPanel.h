#pragma once
#include <string>

#include "game/ui/BasePanel.h"

namespace hexpop {

// The novice tasks panel (panel type NewTask1UI): the ten days' countdown, seven day tabs (the
// days not open yet locked), and for the day shown its main task and its extra task with their
// progress, two rewards each and claim buttons; the extra task shows the time left to claim it
// in full, or that its rewards have dropped to 1 each. The rules are NewTask1Days'. Without a
// network date, or once the ten days are over, it closes as soon as it opens.
class NewTask1UIPanel : public BasePanel {
public:
    static inline NewTask1UIPanel* panel = nullptr;
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    static constexpr double kTickSeconds = 1.0;

    int iNowDay = 1;                          // the latest open day
    int iNowIndex_ = 1;                       // the day shown
    bool bReward1 = false, bReward2 = false;  // the shown day's main / extra task is done
    bool bnowOver = false;                    // the shown day's extra task no longer pays in full
    std::string ImgSelect = "Img/task/tab_select";
    std::string ImgNoSelect = "Img/task/tab";

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnUpdate() override;

    void InitUI();
    // Shows day d (only an open day).
    void GoTaskFor(int d);
    // Claim the shown day's main / extra task.
    void Reward1();
    void Reward2();
    void OnCloseButton();

    // Opens the panel unless a tutorial step holds the map (the map's button and --open).
    static void Open();
    // "3d 4h 5m 6s" in the current language.
    static std::string Countdown(int64_t seconds);

private:
    void ShowTabs();
    void ShowTask(const std::string& block, bool extra);
    void ShowTimes();
    bool CloseIfUnavailable();
    double nextTick_ = 0;
};

}  // namespace hexpop
