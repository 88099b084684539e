#pragma once
#include "engine/core/Object.h"
#include "game/ui/BaseUI.h"

namespace hexpop {

class SignRewardBoard;

// The 31-day board as a window (window type SignRewardUI, from the reward chooser): the same
// board, but while today can be claimed its close button is hidden, a claim refused closes the
// window, and a release outside a square hides the preview. Offline the board is not built.
// When it closes the window manager may open the 7-day gift (WindowFollowUps).
class SignRewardUI : public BaseUI {
public:
    static inline SignRewardUI* action = nullptr;

    EnumUIType GetUIType() override { return EnumUIType::SignRewardUI; }
    void Awake() override;
    void OnDestroy() override;
    void OnStart() override;
    SignRewardBoard* board() const;

private:
    eng::Ref<SignRewardBoard> board_;
};

}  // namespace hexpop
