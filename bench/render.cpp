// Rendering cost with SDL's software renderer.
//
// Reference scene (720 x 1280): a background, 250 alpha-blended 64 px sprites and 30 text
// labels, drawn whole every frame by the engine and by a bare SDL loop drawing the same
// textures at the same places; the ratio is reported by BM_ReferenceEngine*.
//
// Play-like scene (450 x 800, the default window): a background, a board of 132 bubbles and a
// HUD; one frame with nothing changed, and one in which 30 small (20 px) sprites move. In a
// window when DISPLAY is set (run under Xvfb), else on an off-screen surface.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/FontMetrics.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/RenderDiff.h"
#include "engine/core/Renderer.h"
#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderDevice.h"

namespace {
using namespace eng;

constexpr int kSprites = 250, kLabels = 30, kLabelFont = 32;
constexpr const char* kLabelText = "Score 123456";

// Where the reference scene's things are, in output pixels of a 720 x 1280 output.
struct ReferenceLayout {
    struct Item {
        int sprite;  // 1..5
        float x, y;  // top-left
    };
    std::vector<Item> sprites;
    std::vector<Vec2> labels;  // centres
    ReferenceLayout() {
        Rng rng(42);
        for (int i = 0; i < kSprites; ++i)
            sprites.push_back({1 + static_cast<int>(rng.Below(5)), std::floor(rng.Range(0.0f, 656.0f)),
                               std::floor(rng.Range(0.0f, 1216.0f))});
        for (int i = 0; i < kLabels; ++i) labels.push_back({i % 2 ? 540.0f : 180.0f, 40.0f + 40 * i});
    }
};
const ReferenceLayout& Layout() {
    static ReferenceLayout l;
    return l;
}

void UseContent() {
    Resources::SetRoot(HEXPOP_CONTENT_DIR);
}

// The reference scene in the engine, on an off-screen software output.
struct EngineReference {
    World world;
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Renderer> renderer;
    std::vector<Node*> sprites;

    EngineReference() {
        UseContent();
        std::string error;
        platform = SdlPlatform::OpenOffscreen(720, 1280, error);
        FontMetrics::Install(&platform->fontMetrics());
        renderer = std::make_unique<Renderer>(platform->device());
        Node::Create("Main Camera")->AddComponent<Camera>();
        // The background is a world sprite far behind; the sprites and labels go on top.
        Node* bg = Node::Create("bg");
        bg->SetLocalPosition({0, 0, 10});
        bg->AddComponent<SpriteRenderer>()->SetSprite("Img/loading/bg");
        for (const auto& s : Layout().sprites) {
            Node* n = Node::Create("b");
            // Output top-left (x, y) of a 64 px sprite -> world centre.
            n->SetLocalPosition({(s.x + 32 - 360) / 100, (640 - s.y - 32) / 100, 0});
            n->AddComponent<SpriteRenderer>()->SetSprite("Img/bubble/" + std::to_string(s.sprite));
            sprites.push_back(n);
        }
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        for (Vec2 c : Layout().labels) {
            Node* n = Node::Create("label", canvas);
            n->SetLocalPosition({c.x - 360, 640 - c.y, 0});
            n->SetSize({320, 40});
            auto* t = n->AddComponent<Text>();
            t->SetText(kLabelText);
            t->SetFontSize(kLabelFont);
            t->SetAlignment(TextAnchor::MiddleCenter);
        }
        world.Step();
        renderer->Render(world);
    }
    ~EngineReference() { FontMetrics::Install(nullptr); }
};

// The same scene drawn by a bare SDL loop.
struct BareReference {
    SDL_Surface* target = nullptr;
    SDL_Renderer* r = nullptr;
    SDL_Texture* bg = nullptr;
    SDL_Texture* bubbles[6] = {};
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> labelRects;

    // Pictures in the formats the software blitters handle fastest: ARGB, or the target's own
    // format for opaque ones.
    static SDL_Texture* Load(SDL_Renderer* r, const std::string& path, bool opaque = false) {
        SDL_Surface* raw = IMG_Load((std::string(HEXPOP_CONTENT_DIR) + "/" + path + ".png").c_str());
        SDL_Surface* s =
            SDL_ConvertSurfaceFormat(raw, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        return t;
    }
    BareReference() {
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
        target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888);
        r = SDL_CreateSoftwareRenderer(target);
        bg = Load(r, "Img/loading/bg", true);
        for (int i = 1; i <= 5; ++i) bubbles[i] = Load(r, "Img/bubble/" + std::to_string(i));
        TTF_Font* font = TTF_OpenFont(SdlFonts::kDefaultFont, kLabelFont);
        for (Vec2 c : Layout().labels) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, kLabelText, {255, 255, 255, 255});
            labels.push_back(SDL_CreateTextureFromSurface(r, s));
            labelRects.push_back(
                {static_cast<int>(c.x) - s->w / 2, static_cast<int>(c.y) - s->h / 2, s->w, s->h});
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(font);
    }
    ~BareReference() {
        for (SDL_Texture* t : labels) SDL_DestroyTexture(t);
        for (SDL_Texture* t : bubbles)
            if (t) SDL_DestroyTexture(t);
        SDL_DestroyTexture(bg);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(target);
        TTF_Quit();
    }
    void Frame() {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, bg, nullptr, nullptr);
        for (const auto& s : Layout().sprites) {
            const SDL_Rect d{static_cast<int>(s.x), static_cast<int>(s.y), 64, 64};
            SDL_RenderCopy(r, bubbles[s.sprite], nullptr, &d);
        }
        for (size_t i = 0; i < labels.size(); ++i) SDL_RenderCopy(r, labels[i], nullptr, &labelRects[i]);
        SDL_RenderFlush(r);
    }
};

void BM_ReferenceBareSdl(benchmark::State& state) {
    BareReference bare;
    for (auto _ : state) bare.Frame();
}
BENCHMARK(BM_ReferenceBareSdl)->Unit(benchmark::kMillisecond);

// The engine's frame: the World's step, the draw list, and the whole frame drawn.
void BM_ReferenceEngineWhole(benchmark::State& state) {
    EngineReference e;
    for (auto _ : state) {
        e.world.Step();
        e.renderer->Invalidate();
        e.renderer->Render(e.world);
    }
    state.counters["items"] = static_cast<double>(e.renderer->stats().items);
}
BENCHMARK(BM_ReferenceEngineWhole)->Unit(benchmark::kMillisecond);

// Every sprite moves a pixel each frame: the changed regions cover the screen and merge into
// one whole redraw.
void BM_ReferenceEngineAllMoving(benchmark::State& state) {
    EngineReference e;
    float d = 0.01f;
    for (auto _ : state) {
        for (Node* n : e.sprites) {
            Vec3 p = n->localPosition();
            n->SetLocalPosition({p.x + d, p.y, p.z});
        }
        d = -d;
        e.world.Step();
        e.renderer->Render(e.world);
    }
    state.counters["whole"] = e.renderer->stats().whole ? 1 : 0;
}
BENCHMARK(BM_ReferenceEngineAllMoving)->Unit(benchmark::kMillisecond);

// Both in one run, interleaved, so machine noise hits both alike: the ratio of the engine's
// whole frame to the bare loop's.
void BM_ReferenceEngineOverBare(benchmark::State& state) {
    EngineReference e;
    BareReference bare;
    double engine = 0, raw = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bare.Frame();
        auto t1 = std::chrono::steady_clock::now();
        e.world.Step();
        e.renderer->Invalidate();
        e.renderer->Render(e.world);
        auto t2 = std::chrono::steady_clock::now();
        raw += std::chrono::duration<double>(t1 - t0).count();
        engine += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["bare_ms"] = raw * 1000 / state.iterations();
    state.counters["engine_ms"] = engine * 1000 / state.iterations();
    state.counters["ratio"] = engine / raw;
}
BENCHMARK(BM_ReferenceEngineOverBare)->Unit(benchmark::kMillisecond)->Iterations(200);

// With HEXPOP_BENCH_SHOTS=DIR, writes both reference frames as PNGs, to check they match.
void WriteReferenceShots() {
    const char* dir = std::getenv("HEXPOP_BENCH_SHOTS");
    if (!dir) return;
    EngineReference e;
    std::string error;
    e.renderer->Screenshot(e.world, std::string(dir) + "/reference_engine.png", error);
    BareReference bare;
    bare.Frame();
    RgbaImage img;
    img.width = 720;
    img.height = 1280;
    img.pixels.resize(720 * 1280 * 4);
    SDL_RenderReadPixels(bare.r, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), 720 * 4);
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    e.platform->device().SavePng(img, std::string(dir) + "/reference_bare.png", error);
}
const bool kShots = (WriteReferenceShots(), true);

// Moves its node round a small circle, one step a frame.
struct Drifter : Behaviour {
    Vec3 centre;
    float phase = 0;
    void Update() override {
        phase += 0.05f;
        node()->SetLocalPosition({centre.x + 0.3f * std::cos(phase), centre.y + 0.3f * std::sin(phase), 0});
    }
};

// The play-like scene on the default 450 x 800 output, driven by the program loop.
struct PlayScene {
    World world;
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<App> app;
    std::vector<Drifter*> drifters;
    bool windowed = false;

    explicit PlayScene(int moving) {
        UseContent();
        std::string error;
        if (std::getenv("DISPLAY")) {
            SdlPlatform::WindowOptions o;
            o.renderer = SdlPlatform::RendererChoice::Software;
            platform = SdlPlatform::OpenWindow(o, error);
            windowed = platform != nullptr;
        }
        if (!platform) platform = SdlPlatform::OpenOffscreen(450, 800, error);
        Node::Create("Main Camera")->AddComponent<Camera>();
        Node* bg = Node::Create("bg");
        bg->SetLocalPosition({0, 0, 10});
        bg->AddComponent<SpriteRenderer>()->SetSprite("Img/loading/bg");
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 11; ++col) {
                Node* n = Node::Create("bubble");
                n->SetLocalPosition({-3.2f + 0.64f * col + (row % 2) * 0.32f, 5.5f - 0.554f * row, 0});
                n->AddComponent<SpriteRenderer>()->SetSprite("Img/bubble/" +
                                                             std::to_string(1 + (row + col) % 5));
            }
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < 3; ++i) {
            Node* n = Node::Create("hud", canvas);
            n->SetLocalPosition({-220.0f + 220 * i, 600, 0});
            n->SetSize({200, 50});
            auto* t = n->AddComponent<Text>();
            t->SetText(i == 0 ? "Level 12" : i == 1 ? "Score 4500" : "Shots 17");
            t->SetFontSize(30);
            t->SetAlignment(TextAnchor::MiddleCenter);
        }
        Rng rng(7);
        for (int i = 0; i < moving; ++i) {
            Node* n = Node::Create("shard");
            auto* s = n->AddComponent<SpriteRenderer>();
            s->SetSprite("Img/fx/shard_" + std::to_string(1 + i % 5));
            auto* d = n->AddComponent<Drifter>();
            d->centre = {rng.Range(-3.0f, 3.0f), rng.Range(-5.5f, 5.5f), 0};
            d->phase = rng.Range(0.0f, 6.28f);
            drifters.push_back(d);
        }
        app = std::make_unique<App>(world, *platform);
        for (int i = 0; i < 3; ++i) app->RunFrame();
    }
};

void BM_Play450NothingChanged(benchmark::State& state) {
    PlayScene s(0);
    for (auto _ : state) s.app->RunFrame();
    state.SetLabel(s.windowed ? "window" : "offscreen");
    state.counters["presented"] = s.app->renderer()->stats().skipped ? 0 : 1;
}
BENCHMARK(BM_Play450NothingChanged)->Unit(benchmark::kMicrosecond);

void BM_Play450ThirtySmallSpritesMoving(benchmark::State& state) {
    PlayScene s(30);
    int64_t regions = 0, pixels = 0;
    for (auto _ : state) {
        s.app->RunFrame();
        regions += static_cast<int64_t>(s.app->renderer()->stats().regions);
        pixels += s.app->renderer()->stats().pixels;
    }
    state.SetLabel(s.windowed ? "window" : "offscreen");
    state.counters["regions"] = static_cast<double>(regions) / state.iterations();
    state.counters["pixels"] = static_cast<double>(pixels) / state.iterations();
}
BENCHMARK(BM_Play450ThirtySmallSpritesMoving)->Unit(benchmark::kMicrosecond);

// The dirty-region merge alone on N rectangles of changed graphics, as an effect over ten rows
// of the board gives (the fire chain gives 200 to 1,500 a frame): 10 to 70 px sprites and
// particles in a 450 x 350 band of a 450 x 800 output, a quarter of them in the pairs of old and
// new place a moved graphic gives.
void BM_DirtyMerge(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Rng rng(11);
    std::vector<RectI> input;
    while (static_cast<int>(input.size()) < n) {
        const int w = 10 + static_cast<int>(rng.Below(61));
        const RectI r{static_cast<int>(rng.Below(450 - w)), 300 + static_cast<int>(rng.Below(350 - w)), w, w};
        input.push_back(r);
        if (input.size() % 4 == 1) input.push_back({r.x + 3, r.y - 2, w, w});
    }
    input.resize(n);
    size_t out = 0;
    for (auto _ : state) {
        std::vector<RectI> rects = input;
        RenderDiff::Merge(rects, {0, 0, 450, 800});
        out = rects.size();
        benchmark::DoNotOptimize(rects.data());
    }
    state.counters["regions"] = static_cast<double>(out);
}
BENCHMARK(BM_DirtyMerge)->Arg(100)->Arg(500)->Arg(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
