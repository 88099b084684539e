/*
 * Times the building of node trees from JSON templates and the reading and parsing of such a
 * template. Each benchmark first makes a Content, which writes a generated panel to a temporary
 * directory and points the process-wide resource root there, so every template path below resolves
 * inside that directory. The two instantiating benchmarks then build and destroy one tree per
 * iteration in a single World, while the parsing one empties the template cache before each load.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

// Both fields are filled from the item's JSON by the reader that Content registers, so building an
// item includes reading a string and an integer property.
struct PanelDetail : Behaviour {
    std::string title;
    int index = 0;
};

// A panel-sized template: a root with 10 rows of 5 items (61 nodes), each row with an
// animator, each item with a game behaviour.
std::string PanelJson() {
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < 10; ++r) {
        nlohmann::json items = nlohmann::json::array();
        for (int i = 0; i < 5; ++i)
            items.push_back({{"name", "item" + std::to_string(i)},
                             {"position", {i * 120, 0}},
                             {"size", {100, 100}},
                             {"components", {{{"type", "PanelDetail"}, {"title", "Item"}, {"index", i}}}}});
        // Rows are 110 apart, so row 9 sits at y = 990. The looping clip takes item0 of its own
        // row from scale 1 to 1.1 at 0.5 and back to 1 at 1.
        rows.push_back({{"name", "row" + std::to_string(r)},
                        {"position", {0, r * 110}},
                        {"components",
                         {{{"type", "Animator"},
                           {"play", "bob"},
                           {"data",
                            {{"clips",
                              {{"bob",
                                {{"loop", true},
                                 {"tracks",
                                  {{{"target", "item0"},
                                    {"property", "scale"},
                                    {"keys", {{0, 1}, {0.5, 1.1}, {1, 1}}}}}}}}}}}}}}},
                        {"children", items}});
    }
    return nlohmann::json{{"name", "ShopPanel"}, {"children", rows}}.dump(2);
}

struct Content {
    // Initialised before the constructor body runs, so it holds the root that was set before
    // SetRoot replaces it.
    std::string saved = Resources::Root();
    Content() {
        namespace fs = std::filesystem;
        const fs::path root = fs::temp_directory_path() / "hexpop_bench_templates";
        fs::create_directories(root / "Prefabs/UI");
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything loads it.
        std::ofstream(root / "Prefabs/UI/ShopPanel.json") << PanelJson();
        Resources::SetRoot(root.string());
        // The registered name must equal the "type" that PanelJson writes for each item.
        ComponentRegistry::Register<PanelDetail>("PanelDetail", [](PanelDetail& d, TemplateProps& p) {
            d.title = p.String("title");
            d.index = p.Int("index", 0);
        });
        Template::ClearCache();
    }
    ~Content() {
        // Templates are cached across benchmarks, so the cache is emptied before the old root
        // returns; a path must not yield a tree read from the temporary directory.
        Template::ClearCache();
        Resources::SetRoot(saved);
    }
};

// Instantiating a parsed template (and destroying the tree again).
void BM_InstantiatePanel(benchmark::State& state) {
    Content content;
    // Declared after content, so it is destroyed first, while the temporary root is still set.
    World world;
    for (auto _ : state) {
        Node* n = Instantiate("Prefabs/UI/ShopPanel");
        benchmark::DoNotOptimize(n);
        // Without this the trees would pile up and later iterations would run in an ever larger
        // world.
        world.DestroyImmediate(n);
    }
}
BENCHMARK(BM_InstantiatePanel)->Unit(benchmark::kMicrosecond);

// Reading and parsing the template the first time it is used.
void BM_ParsePanel(benchmark::State& state) {
    Content content;
    for (auto _ : state) {
        // Without clearing, only the first iteration would read the file.
        Template::ClearCache();
        benchmark::DoNotOptimize(Template::Load("Prefabs/UI/ShopPanel"));
    }
}
BENCHMARK(BM_ParsePanel)->Unit(benchmark::kMicrosecond);

// A small effect spawned per popped bubble: a root and one child with an animator.
void BM_InstantiateEffect(benchmark::State& state) {
    Content content;
    {
        nlohmann::json fx = {
            {"children", {{{"name", "glow"}}}},
            {"components",
             {{{"type", "Animator"},
               {"play", "pop"},
               {"data",
                {{"clips",
                  {{"pop",
                    {{"tracks",
                      {{{"target", "glow"}, {"property", "scale"}, {"keys", {{0, 1}, {0.3, 0}}}}}}}}}}}}}}}};
        // Needs the Content above: Root() is now the temporary directory, where Prefabs already
        // exists as the parent of Prefabs/UI.
        std::ofstream(std::filesystem::path(Resources::Root()) / "Prefabs/fx_pop.json") << fx.dump();
    }
    World world;
    for (auto _ : state) {
        Node* n = Instantiate("Prefabs/fx_pop");
        benchmark::DoNotOptimize(n);
        world.DestroyImmediate(n);
    }
}
BENCHMARK(BM_InstantiateEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
