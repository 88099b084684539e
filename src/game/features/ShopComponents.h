#pragma once

namespace hexpop {

// The shop's components for the templates, and what the profile asks of the shop screens.
class ShopComponents {
public:
    // Registers the components (once per process).
    static void Register();
    // The shop's profile hooks: the remove-ads row and the diamond rows after a purchase. The
    // scenes install them with the others.
    static void InstallHooks();
};

}  // namespace hexpop
