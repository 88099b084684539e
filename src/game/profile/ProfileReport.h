#pragma once
#include <ostream>

#include "engine/core/Prefs.h"

namespace hexpop {

// The support views of a profile database.
class ProfileReport {
public:
    // One line per stored key, sorted: key, type and value separated by tabs. Strings are
    // written as JSON strings so that empty values, spaces and control characters show; a key
    // that holds a tab, a line break or another control character is quoted the same way.
    static void Show(const eng::Prefs& prefs, std::ostream& out);
    // The integrity check: "ok" with the key count, or one line per problem. True when sound.
    static bool Check(const eng::Prefs& prefs, std::ostream& out);
};

}  // namespace hexpop
