#include "game/play/PassLevel.h"

namespace hexpop {

void PassLevel::Awake() {
    action = this;
}

void PassLevel::OnDestroy() {
    if (action == this) action = nullptr;
}

}  // namespace hexpop
