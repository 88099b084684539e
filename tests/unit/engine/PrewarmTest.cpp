// Pictures of a template loaded before it is shown: what the output is asked to prepare.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RenderTestDevice.h"
#include "engine/core/Canvas.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Prewarm.h"
#include "engine/core/Renderer.h"
#include "engine/core/Resources.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace {
using namespace eng;
namespace fs = std::filesystem;

// Filled by PrewarmProbe::Awake and emptied in the fixture's constructor, so a name in it means
// that a behaviour woke during the current test.
std::vector<std::string> g_woken;

struct PrewarmProbe : Behaviour {
    void Awake() override { g_woken.push_back(node()->name()); }
};

// A window that fades in (its group starts transparent), a picture drawn at twice its size, a
// hidden page with a picture of its own and a probe that would note any Awake.
constexpr const char* kWindow = R"({
  "name": "win", "active": false,
  "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "PrewarmProbe"}],
  "children": [
    {"name": "art", "size": [128, 128], "components": [{"type": "Image", "sprite": "Img/p"}]},
    {"name": "page", "active": false, "size": [64, 64],
     "components": [{"type": "Image", "sprite": "Img/q"}, {"type": "PrewarmProbe"}]}
  ]
})";

// Each test gets its own small content root on disk, and the former root is put back afterwards.
// savedRoot is a member initialiser because it has to be read before the constructor's body calls
// SetRoot.
class PrewarmTest : public ::testing::Test {
protected:
    const std::string savedRoot = Resources::Root();
    // The process id keeps test processes that run at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("hexpop-prewarm-" + std::to_string(::getpid()));
    World world;
    test::RenderTestDevice device{720, 1280};
    Renderer renderer{device};
    Node* canvas = nullptr;

    PrewarmTest() {
        fs::create_directories(dir / "Img");
        fs::create_directories(dir / "Prefabs");
        const fs::path content = std::getenv("HEXPOP_CONTENT");
        fs::copy_file(content / "Img/bubble/1.png", dir / "Img/p.png");  // 64 x 64
        fs::copy_file(content / "Img/loading/bar_fill.png", dir / "Img/q.png");
        std::ofstream(dir / "Prefabs/win.json") << kWindow;
        Resources::SetRoot(dir.string());
        // The caches go by after the root has changed, so that nothing loaded under another root
        // can answer for the paths used here.
        Template::ClearCache();
        Sprite::ClearCache();
        Prewarm::Clear();
        g_woken.clear();
        // The probe takes no properties, so its setter is empty. The name must match the "type" in
        // kWindow.
        ComponentRegistry::Register<PrewarmProbe>("PrewarmProbe", [](PrewarmProbe&, TemplateProps&) {});
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // The body runs before the members are destroyed, so requests are dropped while the world and
    // its canvas still exist.
    ~PrewarmTest() override {
        Prewarm::Clear();
        Template::ClearCache();
        Sprite::ClearCache();
        Resources::SetRoot(savedRoot);
        fs::remove_all(dir);
    }
    // Sprite paths in the order they were prepared. A command without a sprite shows as "?", which
    // makes a comparison fail instead of following a null pointer.
    std::vector<std::string> Prepared() const {
        std::vector<std::string> out;
        for (const DrawCmd& c : device.prepared) out.push_back(c.sprite ? c.sprite->path() : "?");
        return out;
    }
};

TEST_F(PrewarmTest, PreparesWhatTheShownTreeDrawsAndLeavesNothingBehind) {
    Prewarm::Request("Prefabs/win", canvas);
    EXPECT_EQ(Prewarm::Pending(), 1u);
    EXPECT_TRUE(Prewarm::RunOne(renderer));
    EXPECT_EQ(Prewarm::Pending(), 0u);
    // The inactive root is drawn as if shown, its transparent group as opaque; the hidden page
    // is not.
    ASSERT_EQ(Prepared(), std::vector<std::string>{"Img/p"});
    EXPECT_FLOAT_EQ(device.prepared[0].dst.w, 128.0f) << "at the size it is drawn, twice the picture's";
    EXPECT_TRUE(g_woken.empty()) << "no behaviour of the tree ran";
    EXPECT_EQ(canvas->ChildCount(), 0u);
    EXPECT_TRUE(device.draws.empty());
    // With the queue empty there is nothing to run, which the return value tells.
    EXPECT_FALSE(Prewarm::RunOne(renderer));
}

TEST_F(PrewarmTest, DressSetsTheTreeUpAsItsOpeningWill) {
    Prewarm::Request("Prefabs/win", canvas,
                     [](Node& root) { root.Find("art")->GetComponent<Image>()->SetSprite("Img/q"); });
    Prewarm::RunOne(renderer);
    // The one entry comes from "art", whose Img/p was replaced before drawing. The hidden page
    // also holds Img/q, but drawing it too would give two entries.
    EXPECT_EQ(Prepared(), std::vector<std::string>{"Img/q"});
}

TEST_F(PrewarmTest, RequestsWhoseParentIsGoneOrTemplateMissingPrepareNothing) {
    Node* gone = Node::Create("Gone", canvas);
    Prewarm::Request("Prefabs/win", gone);
    // The parent dies while its request is still waiting, so the request has to notice this when
    // its turn comes.
    world.DestroyImmediate(gone);
    EXPECT_FALSE(Prewarm::RunOne(renderer));
    Prewarm::Request("Prefabs/none", canvas);
    Prewarm::RunOne(renderer);
    EXPECT_TRUE(device.prepared.empty());
    EXPECT_EQ(canvas->ChildCount(), 0u);
}

}  // namespace
