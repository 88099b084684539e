#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("hexpop %s\n", HEXPOP_VERSION);
            return 0;
        }
    }
    eng::Log::Error("hexpop: the game is not built yet");
    return 1;
}
