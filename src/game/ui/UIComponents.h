#pragma once

namespace hexpop {

// Registers the components of the window systems, the system screens and the scene flow with
// the template loader (once per process).
class UIComponents {
public:
    static void Register();
};

}  // namespace hexpop
