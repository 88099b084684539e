/*
 * Writes the lives count and picks one of three texts for the line below it.
 */
#include "game/ui/LivesLabel.h"

#include <string>

#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/profile/Lives.h"
#include "game/profile/UserManager.h"

namespace hexpop {

void LivesLabel::Show(eng::Text* count, eng::Text* time) {
    DataManager& dm = DataManager::Instance();
    const int infinite = UserManager::Instance().getLoveInfinite();
    const int toNext = Lives::CalcTime(dm.iLoveMaxAll);
    if (count) count->SetText(std::to_string(Lives::Available()));
    if (!time) return;
    // Infinite time wins over the other states. With 3 of 5 lives and toNext at 0, the second test
    // still shows the countdown, not the full label.
    if (infinite > 0)
        time->SetText(Lives::FormatInfinite(infinite));
    else if (toNext > 0 || Lives::Available() < dm.iLoveMaxAll)
        time->SetText(Lives::FormatNextLife(toNext));
    else
        BaseUIAnimation::SetLanguageFont("MapLivesFull", time, "");
}

}  // namespace hexpop
