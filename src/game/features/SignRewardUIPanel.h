#pragma once
#include "engine/core/Object.h"
#include "game/ui/BasePanel.h"

namespace hexpop {

class SignRewardBoard;

// The 31-day board as a panel (panel type SignRewardUI, motion STATIC): the board
// (SignRewardBoard) and a close button. Offline it closes as soon as it opens.
class SignRewardUIPanel : public BasePanel {
public:
    static inline SignRewardUIPanel* panel = nullptr;

    UIType GetUIType() override { return UIType::STATIC; }
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnCloseButton();
    SignRewardBoard* board() const;

private:
    eng::Ref<SignRewardBoard> board_;
};

}  // namespace hexpop
