#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/play/ResultWindowBase.h"

namespace eng {
class Node;
}

namespace hexpop {

// The win window ("Windows/winCanvas", the other editions' win screen), opened once the
// fireworks of a won level are over: it stops the level's music and shooting, settles the coin
// and gem bonus of the window set, shows the score, the best score and the totals, punches in the
// congratulation letters and the stars, and offers next, home and restart. Next counts the win
// towards the bonuses and opens the next level of the simple level list, then goes home.
class WinWindow : public ResultWindowBase {
public:
    static constexpr const char* kLetterPart = "Prefabs/UI/Parts/WinLetter";
    // Wins counted towards the window set's bonuses: every kCoinsEvery wins give kCoinsBonus
    // coins, every kGemsEvery wins kGemsBonus gems.
    static constexpr int kCoinsEvery = 3, kCoinsBonus = 5;
    static constexpr int kGemsEvery = 5, kGemsBonus = 1;
    // The fireworks start at this screen point: half the width, this fraction of the height
    // below the screen's bottom.
    static constexpr float kFireworksDepth = 1.0f / 1.7f;
    // Entrance (seconds): the popup grows in, the letters punch in kLetterGap apart, the stars
    // fade in kStarFadeSeconds each, the footer buttons grow in.
    static constexpr float kPopupSeconds = 0.25f;
    static constexpr float kLetterGap = 0.08f, kLetterSeconds = 0.2f, kLetterPunch = 1.4f;
    static constexpr float kStarFadeSeconds = 0.3f;
    static constexpr float kFooterSeconds = 0.25f;
    // Leaving (seconds): the footer shrinks and the popup drops by half the screen, the cover
    // fades in, then a pause.
    static constexpr float kLeaveSeconds = 0.25f, kCoverSeconds = 0.3f, kPauseSeconds = 0.3f;
    // Numbered sounds: opening, the win, the stars (1..3), closing.
    static constexpr int kSoundOpen = 4, kSoundWin = 0, kSoundClose = 5;

    // The win counts towards the coin and the gem bonus.
    int levelCountingCoins = 0;
    int levelCountingGems = 0;

    void Start() override;
    // The footer buttons: "NextLevelBtn", "HomeBtn" or "RestartBtn".
    void winBtn(const std::string& btn);

protected:
    void OnButton(const std::string& name) override { winBtn(name); }
    eng::Task Leave() override;
    void OnHome() override;

private:
    void StopLevel();
    void PlaceFireworks();
    void SettleBonus();
    void FillTexts();
    void MakeLetters();
    eng::Task Entrance();

    eng::Ref<eng::Node> letters_, stars_;
};

}  // namespace hexpop
