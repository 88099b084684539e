/*
 * Sets up an off-screen scene for drawing tests and measures how far two pictures differ.
 * OffscreenScene opens the platform, installs its fonts, puts a renderer on its device and adds a
 * camera and a canvas; its helpers then add nodes, and Draw renders and reads the pixels back.
 * Compare turns two such pictures into a PixelDiff. Scenes should not overlap in time, because
 * each one sets and clears the same global font metrics.
 */
#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/FontMetrics.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderDevice.h"

namespace eng::test {

// An off-screen software output with its fonts installed, and helpers to build scenes on it.
struct OffscreenScene {
    // The order of these members matters: they are destroyed in reverse, so the renderer goes
    // before the platform whose device it was built on, and the world goes last.
    World world;
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Renderer> renderer;
    Node* canvas = nullptr;

    OffscreenScene(int w, int h) {
        std::string error;
        platform = SdlPlatform::OpenOffscreen(w, h, error);
        // Thrown before the metrics are installed, so nothing needs undoing although the
        // destructor will not run.
        if (!platform) throw std::runtime_error(error);
        FontMetrics::Install(&platform->fontMetrics());
        renderer = std::make_unique<Renderer>(platform->device());
        Node* cam = Node::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->SetBackgroundColor({0.15f, 0.2f, 0.4f});
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Runs before the members are destroyed, so the installed pointer is cleared while the fonts
    // still exist.
    ~OffscreenScene() { FontMetrics::Install(nullptr); }

    SpriteRenderer* Sprite(const char* path, Vec3 at, Node* parent = nullptr) {
        Node* n = Node::Create(path, parent);
        n->SetLocalPosition(at);
        auto* s = n->AddComponent<SpriteRenderer>();
        s->SetSprite(path);
        return s;
    }
    // A null path gives a rectangle without a sprite, for the caller to colour.
    Image* Ui(const char* path, Vec2 at, Vec2 size) {
        Node* n = Node::Create(path ? path : "solid", canvas);
        n->SetLocalPosition({at.x, at.y, 0});
        n->SetSize(size);
        auto* img = n->AddComponent<Image>();
        if (path) img->SetSprite(path);
        return img;
    }
    Text* Label(const std::string& text, Vec2 at, Vec2 size, int fontSize) {
        Node* n = Node::Create("label", canvas);
        n->SetLocalPosition({at.x, at.y, 0});
        n->SetSize(size);
        auto* t = n->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(fontSize);
        t->SetAlignment(TextAnchor::MiddleCenter);
        return t;
    }
    // Draws the frame (whole when `whole`) and returns the output's pixels.
    RgbaImage Draw(bool whole) {
        // Without Invalidate the renderer is free to redraw just the regions changed since its
        // last frame.
        if (whole) renderer->Invalidate();
        renderer->Render(world);
        RgbaImage img;
        platform->device().ReadPixels(img);
        return img;
    }
};

// Largest per-channel difference and the share of pixels differing by more than `loose`.
struct PixelDiff {
    int maxDiff = 0;
    double meanDiff = 0;
    double shareOver = 0;
    int firstX = -1, firstY = -1;
};
inline PixelDiff Compare(const RgbaImage& a, const RgbaImage& b, int loose) {
    PixelDiff d;
    if (a.width != b.width || a.height != b.height) {
        // Pictures of different size count as wholly different through maxDiff and shareOver.
        // meanDiff stays 0 and the position -1, so a caller must not rely on the mean alone.
        d.maxDiff = 255;
        d.shareOver = 1;
        return d;
    }
    long over = 0;
    double sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int m = 0;
            // A pixel's difference is the largest over its first three channels, alpha left out:
            // (10, 20, 30) against (12, 20, 25) gives 5.
            for (int c = 0; c < 3; ++c) m = std::max(m, std::abs(int(a.At(x, y)[c]) - int(b.At(x, y)[c])));
            sum += m;
            if (m > loose) ++over;
            // Strictly greater, so the position ends on the first pixel, in row order, that has
            // the largest difference.
            if (m > d.maxDiff) {
                d.maxDiff = m;
                d.firstX = x;
                d.firstY = y;
            }
        }
    d.meanDiff = sum / (double(a.width) * a.height);
    d.shareOver = double(over) / (double(a.width) * a.height);
    return d;
}

}  // namespace eng::test
