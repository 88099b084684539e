#pragma once
// One round of the profile's reliability tests: a writer process that dies at a random moment.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/profile/TestScript.h"
#include "support/KillChild.h"

namespace testsupport {

// Closes this process's profile connection, runs op(next), op(next + 1), ... in a child that opens
// the profile `file` itself (then runs `setup`) and is killed after `delayUs`, and opens the profile
// here again. Returns the last operation that returned in the child (next - 1 when none), or
// nullopt when the child was not killed.
template <class Op, class Setup>
std::optional<int> KillProfileWriter(uint32_t delayUs, const std::string& file, int next, Op op, Setup setup) {
    hexpop::TestScript::Instance().Close();  // the child opens its own connection
    const std::optional<int> killed = KillChildAfter(delayUs, next - 1, [&](auto report) {
        eng::Log::MuteStderr(true);
        hexpop::TestScript::Instance().Open(file);
        setup();
        for (int n = next;; ++n) {
            op(n);
            report(n);
        }
    });
    hexpop::TestScript::Instance().Open(file);
    return killed;
}

template <class Op>
std::optional<int> KillProfileWriter(uint32_t delayUs, const std::string& file, int next, Op op) {
    return KillProfileWriter(delayUs, file, next, op, [] {});
}

}  // namespace testsupport
