/*
 * Keeps one shared pointer to the metrics in use, with a fallback built on first need. Both ways
 * of changing metrics bump the generation and the render serial, so text laid out earlier can be
 * recognised as stale.
 */
#include "engine/core/FontMetrics.h"

#include "engine/core/FontApproxMetrics.h"
#include "engine/core/Node.h"

namespace eng {
namespace {
FontMetrics* g_installed = nullptr;
uint32_t g_generation = 1;
}  // namespace

FontMetrics& FontMetrics::Current() {
    if (g_installed) return *g_installed;
    static FontApproxMetrics approx;
    return approx;
}

void FontMetrics::Install(FontMetrics* metrics) {
    g_installed = metrics;
    ++g_generation;
    Node::TouchRender();
}

void FontMetrics::MetricsChanged() {
    ++g_generation;
    Node::TouchRender();
}

uint32_t FontMetrics::Generation() {
    return g_generation;
}

}  // namespace eng
