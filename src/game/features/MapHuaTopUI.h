#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// The garden scene's header: the way back to the map, the lives with their refill countdown or
// the infinite-lives time (as the map shows them; a tap opens the lives purchase) and the flower
// coins (a tap opens the flower shop). Refreshed once a second and when the profile says so.
class MapHuaTopUI : public eng::Behaviour {
public:
    static inline MapHuaTopUI* action = nullptr;
    static constexpr double kRefreshSeconds = 1.0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    static void OpenShop();

private:
    double next_ = 0;
};

}  // namespace hexpop
