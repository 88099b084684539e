/*
 * Converts between world units and layout pixels from the camera node's position, the orthographic
 * size and the current Screen size. Screen state is global, and constructed cameras register in a
 * shared list that main() searches. The setters call Node::TouchRender after a change.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"

namespace eng {
namespace {
float g_w = Screen::kDesignWidth, g_h = Screen::kDesignHeight;
// While false, width() and height() report the design size, and g_w and g_h keep the device's
// layout for later.
bool g_full = false;
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> v;
    return v;
}
}  // namespace

float Screen::width() {
    return g_full ? g_w : kDesignWidth;
}
float Screen::height() {
    return g_full ? g_h : kDesignHeight;
}
void Screen::SetSize(float w, float h) {
    g_w = w;
    g_h = h;
    Node::TouchRender();
}
void Screen::UseFullScreen(bool full) {
    if (full == g_full) return;
    g_full = full;
    Node::TouchRender();
}
bool Screen::fullScreen() {
    return g_full;
}

Vec2 Screen::LayoutFor(int ow, int oh) {
    if (ow <= 0 || oh <= 0) return {kDesignWidth, kDesignHeight};
    // A 1080 x 2340 output gives 720 x 1560; 1920 x 1080 gives 405, which the max below raises to
    // 1280.
    const float tall = std::round(kDesignWidth * static_cast<float>(oh) / static_cast<float>(ow));
    return {kDesignWidth, std::max(kDesignHeight, tall)};
}

Camera::Camera() {
    Cameras().push_back(this);
}
Camera::~Camera() {
    auto& v = Cameras();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Camera::SetOrthographicSize(float s) {
    // The floor keeps PixelsPerUnit from dividing by zero.
    orthoSize_ = s > 0.01f ? s : 0.01f;
    Node::TouchRender();
}
void Camera::SetBackgroundColor(Color c) {
    background_ = c;
    Node::TouchRender();
}

// With a 1280 screen, size 6.4 and the camera at the origin, (1, 2) maps to (460, 840).
Vec2 Camera::WorldToScreenPoint(Vec3 w) const {
    const Vec3 c = node() ? node()->position() : Vec3{};
    const float ppu = PixelsPerUnit();
    return {(w.x - c.x) * ppu + Screen::width() / 2, (w.y - c.y) * ppu + Screen::height() / 2};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 s, float z) const {
    const Vec3 c = node() ? node()->position() : Vec3{};
    const float ppu = PixelsPerUnit();
    return {(s.x - Screen::width() / 2) / ppu + c.x, (s.y - Screen::height() / 2) / ppu + c.y, z};
}

Rect Camera::ViewRect() const {
    const Vec3 c = node() ? node()->position() : Vec3{};
    const float hw = Screen::width() / PixelsPerUnit() / 2, hh = orthoSize_;
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

// Disabled cameras are skipped even when tagged; the fallback is the earliest constructed one
// still enabled.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->node()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace eng
