#pragma once
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace hexpop {

// The first scene's way out: once the start-up sequence has finished, the map scene follows.
class StartToMap : public eng::Behaviour {
public:
    void Start() override;

private:
    eng::Task WaitForStart();
};

}  // namespace hexpop
