/*
 * Converts between world units and layout pixels for orthographic cameras, and keeps the screen
 * size and the list of live cameras as process-wide state. Setters that change the picture call
 * Node::TouchRender.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"

namespace eng {
namespace {
float g_w = 720, g_h = 1280;
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> v;
    return v;
}
}  // namespace

float Screen::width() { return g_w; }
float Screen::height() { return g_h; }
void Screen::SetSize(float w, float h) {
    g_w = w;
    g_h = h;
    Node::TouchRender();
}

// Cameras are listed from construction to destruction, so the list's order is creation order,
// which decides the fallback in main().
Camera::Camera() { Cameras().push_back(this); }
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

// With the default screen and size, 1280 / 12.8 gives 100 pixels per unit, so a camera at the
// origin maps world (1, 2) to (460, 840).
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
