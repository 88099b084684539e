#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// Values of process-wide variables, taken once and put back on Restore().
class Snapshot {
public:
    template <class T>
    void Keep(T& var) {
        restores_.push_back([&var, value = var] { var = value; });
    }
    // A value behind a getter and a setter.
    template <class Get, class Set>
    void Keep(Get get, Set set) {
        restores_.push_back([set, value = get()] { set(value); });
    }
    void Restore() const {
        for (const auto& r : restores_) r();
    }

private:
    std::vector<std::function<void()>> restores_;
};

// The engine's process-wide state. Reset() destroys every Singleton, forgets the registered
// scenes, drops the template, sprite and clip caches, uninstalls the audio device, the font
// metrics, the URL opener and the locale reader, restores the random streams, the system
// clock, the default animator sprite setter, the log's stderr settings (and closes its file),
// and puts the content root and the screen size back to what the first Reset() found. No World
// may be alive.
// Tests run it before and after every case, so that no case sees what another left.
class Runtime {
public:
    static void Reset();
};

}  // namespace eng
