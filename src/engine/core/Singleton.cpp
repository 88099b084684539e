#include "engine/core/Singleton.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> v;
    return v;
}
}  // namespace

void SingletonRegistry::Register(void (*reset)()) {
    auto& v = Resets();
    if (std::find(v.begin(), v.end(), reset) == v.end()) v.push_back(reset);
}

void SingletonRegistry::ResetAll() {
    // Newest first: later singletons may refer to earlier ones while they go.
    auto& v = Resets();
    for (auto it = v.rbegin(); it != v.rend(); ++it) (*it)();
}

}  // namespace eng
