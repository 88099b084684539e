#pragma once

namespace hexpop {

// The sign-in screens' components for the templates.
class SignComponents {
public:
    // Registers the components (once per process).
    static void Register();
};

}  // namespace hexpop
