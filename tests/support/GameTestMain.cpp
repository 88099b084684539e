#include "engine/core/Runtime.h"
#include "game/GameRuntime.h"
#include "support/TestMain.h"

int main(int argc, char** argv) {
    return hexpop::test::RunTests(argc, argv, [] {
        // The game's singletons first: they may hold the engine's resources.
        hexpop::GameRuntime::Reset();
        eng::Runtime::Reset();
    });
}
