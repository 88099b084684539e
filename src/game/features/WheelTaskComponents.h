#pragma once

namespace hexpop {

// The lottery wheel's and the tasks' components for the templates, and what the profile asks of
// their screens.
class WheelTaskComponents {
public:
    // Registers the components (once per process).
    static void Register();
    // The wheel's refresh after a token credit or a token spin (Addlvye): the panel's token row
    // and price, the map icon's glow. The scenes install it with the other hooks.
    static void InstallHooks();
};

}  // namespace hexpop
