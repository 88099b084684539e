// Opening a window or panel over a level: from the tap to its first animated frame.
//
// BM_OpenInLevel/NAME, for every name of the HUD's window table (GameUI::showWindow) and every
// panel of the catalogue (UI::OpenPanel) whose template exists: each iteration builds the game
// scene of shipped level kLevel afresh on an off-screen 450 x 800 software surface, with the
// template cache cleared, and plays it until shooting starts, so that fonts, text and pictures
// are loaded only as far as the level itself needed them, as on a window's first opening in a
// run. Then the window is opened as its button's tap opens it, and frames run until the first
// one that draws a pixel of it. Time: the CPU of the opening and of every frame up to and with
// that one (the entry delays between them are not CPU time and are left out); counter `frames`:
// those frames. A window that stays hidden while the game finishes something first (the win
// window waits for the fireworks) is timed from the frame that shows it; counter `waited`: the
// frames before. Names whose template does not exist yet, or that do not open over a level in
// play, are printed and skipped, so the list grows as the windows are built. The offer panels
// show a real offer: SaleAdUI as the win panel's Next opens it (the offer chosen at the tap and
// its poster prepared while that panel slides out, untimed: the player watches the slide),
// SaleAd2UI as a tap on the map's offer button opens it (nothing prepared). The large guide
// panel opens over kGuideLevel, whose tutorial shows it after play has started, as the guide's
// step opens it (with that step's text and picture).
//
// Under valgrind --tool=callgrind --collect-atstart=no only the timed work is counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchLevels.h"
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif
#include "engine/core/Graphic.h"
#include "engine/core/RenderList.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/data/DataManager.h"
#include "game/features/GameGuide.h"
#include "game/play/GameUI.h"
#include "game/play/LevelPrewarm.h"
#include "game/rules/GuideBook.h"
#include "game/ui/BasePanel.h"
#include "game/ui/GameScenes.h"
#include "game/ui/UI.h"

namespace {
using namespace hexpop;
using Clock = std::chrono::steady_clock;

constexpr int kLevel = 12;
// Frames after the opening within which its first pixel must be drawn (the win window waits for
// the fireworks of the win bonus).
constexpr int kMaxFrames = 1200;
// The offers shown, and the frames of the win panel's closing slide before SaleAdUI opens.
constexpr const char* kResultOffer = "Bubble_LB3";
constexpr const char* kMapOffer = "First_Pay";
constexpr int kClosingFrames = static_cast<int>(BasePanel::kMoveSeconds * 60);
constexpr int kGuideLevel = 11;
constexpr int kGuideSteps = 16;

// The first large-panel step of the level's tutorial, or null.
const GuideAction* BigGuideStep(int level) {
    const GuideScript& script = GuideBook::Instance().Script();
    for (int step = 1; step <= kGuideSteps; ++step)
        if (const std::vector<GuideAction>* actions = script.Step(level, step))
            for (const GuideAction& a : *actions)
                if (a.op == GuideAction::Op::Big) return &a;
    return nullptr;
}

double Since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

bool TemplateExists(const std::string& path) {
    return eng::Resources::Resolve(path, {".json"}).has_value();
}

void CollectGraphics(const eng::Node* n, std::unordered_set<uint64_t>& ids) {
    for (size_t i = 0; i < n->ComponentCount(); ++i)
        if (n->ComponentAt(i)->renderRole() == eng::Component::RenderRole::Graphic)
            ids.insert(n->ComponentAt(i)->id());
    for (size_t i = 0; i < n->ChildCount(); ++i) CollectGraphics(n->Child(i), ids);
}

// True when a graphic of `root`'s subtree is enabled on an active node.
bool Shown(const eng::Node* n) {
    if (!n->activeInHierarchy()) return false;
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
        const eng::Component* c = n->ComponentAt(i);
        if (c->renderRole() == eng::Component::RenderRole::Graphic && c->enabled()) return true;
    }
    for (size_t i = 0; i < n->ChildCount(); ++i)
        if (Shown(n->Child(i))) return true;
    return false;
}

// True when the last frame drew a graphic of `root`'s subtree.
bool Drawn(eng::App& app, const eng::Node* root) {
    std::unordered_set<uint64_t> ids;
    CollectGraphics(root, ids);
    for (const eng::DrawItem& item : app.renderer()->lastList().items())
        if (ids.count(item.id)) return true;
    return false;
}

struct Target {
    std::string name;
    bool window = false;  // else a panel of the catalogue
    UIPanelType panel = UIPanelType::NONE;
};

// Opens the target; returns the root of what opened, or null.
eng::Node* Open(const Target& t) {
    if (t.window) {
        GameUI* hud = GameUI::instance;
        eng::Node* keeper = hud ? hud->windowsKeeper.get() : nullptr;
        if (!keeper) return nullptr;
        // The result windows open from the result screens, once the fireworks are over or the
        // out-of-shots offer is declined: timed from that opening.
        if (t.name == "WinWindow" || t.name == "LoseWindow")
            return hud->OpenNamedWindow(t.name, GameUI::WindowTemplate(t.name));
        const size_t before = keeper->ChildCount();
        hud->showWindow(t.name);
        return keeper->ChildCount() > before ? keeper->Child(keeper->ChildCount() - 1) : nullptr;
    }
    UI& ui = UI::Instance();
    ui.OpenPanel(t.panel);
    BasePanel* top = ui.TopPanel();
    return top && ui.GetTopPanelType() == t.panel ? top->node() : nullptr;
}

void BM_OpenInLevel(benchmark::State& state, Target target) {
    int64_t frames = 0, waited = 0;
    for (auto _ : state) {
        eng::Template::ClearCache();
        const bool guide = target.panel == UIPanelType::GuideMaxPanel;
        bench::RenderedLevel level(guide ? kGuideLevel : kLevel);
        if (!level.error().empty()) {
            state.SkipWithError(level.error().c_str());
            return;
        }
        eng::App& app = level.loop();
        if (target.panel == UIPanelType::SaleAdUI) {
            DataManager::Instance().sale_adKey = kResultOffer;
            LevelPrewarm::Offer(kResultOffer);
            for (int i = 0; i < kClosingFrames; ++i) app.RunFrame();
        } else if (target.panel == UIPanelType::SaleAd2UI) {
            DataManager::Instance().sale_adKey = kMapOffer;
        } else if (guide) {
            const GuideAction* big = BigGuideStep(kGuideLevel);
            GameGuide* g = GameGuide::Instance;
            if (!big || !g) {
                state.SkipWithError("no large guide panel in the tutorial of the guide level");
                return;
            }
            g->BiggMessage = big->key;
            g->TutImg = g->TutImgArray.at(static_cast<size_t>(big->number));
        }
        CALLGRIND_TOGGLE_COLLECT;
        const auto t0 = Clock::now();
        eng::Node* root = Open(target);
        double cpu = Since(t0);
        CALLGRIND_TOGGLE_COLLECT;
        if (!root) {
            std::printf("skipped: %s does not open over level %d in play\n", target.name.c_str(), kLevel);
            state.SkipWithError("does not open over a level in play");
            return;
        }
        const eng::Ref<eng::Node> ref(root);
        int n = 0, hidden = 0;
        bool drawn = false;
        while (!drawn && n + hidden < kMaxFrames && ref) {
            CALLGRIND_TOGGLE_COLLECT;
            const auto t1 = Clock::now();
            app.RunFrame();
            const double frame = Since(t1);
            CALLGRIND_TOGGLE_COLLECT;
            if (!ref) break;
            if (!Shown(ref.get())) {
                ++hidden;
                continue;
            }
            cpu += frame;
            ++n;
            drawn = Drawn(app, ref.get());
        }
        if (!drawn) {
            state.SkipWithError("nothing of it was drawn");
            return;
        }
        state.SetIterationTime(cpu);
        frames += n;
        waited += hidden;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["waited"] = benchmark::Counter(static_cast<double>(waited) / state.iterations());
}

std::vector<Target> Targets() {
    std::vector<Target> out;
    for (const std::string& name : GameUI::WindowNames()) {
        const std::string path = GameUI::WindowTemplate(name);
        if (TemplateExists(path))
            out.push_back({name, true});
        else
            std::printf("skipped: window %s (%s is not built yet)\n", name.c_str(), path.c_str());
    }
    UI& ui = UI::Instance();
    ui.ParseUIPanelTypeJson();
    for (const auto& [type, path] : ui.PanelPaths()) {
        const std::string name = UIPanelTypeName(type);
        if (TemplateExists(path))
            out.push_back({name, false, type});
        else
            std::printf("skipped: panel %s (%s is not built yet)\n", name.c_str(), path.c_str());
    }
    eng::SingletonRegistry::ResetAll();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    eng::Resources::SetRoot(HEXPOP_CONTENT_DIR);
    // Every component and scene of the game, as the program registers them at start.
    hexpop::GameScenes::Register();
    for (const Target& t : Targets())
        benchmark::RegisterBenchmark(("BM_OpenInLevel/" + t.name).c_str(), BM_OpenInLevel, t)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
