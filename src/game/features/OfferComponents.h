#pragma once

namespace hexpop {

// The components of the gift and store screens (24-hour gift, first-purchase gift, VIP week,
// the global edition's store and buy-lives windows) for their templates.
class OfferComponents {
public:
    // Registers the components (once per process).
    static void Register();
};

}  // namespace hexpop
