/*
 * Writes small JSON templates to a temporary content root, instantiates them and checks that
 * drawing and UI components received their properties. The root links to the real Img folder, so
 * sprites load from the built pictures while the Prefabs folder holds only what a test wrote. A
 * test calls Write first and then Template::Instantiate with the matching Prefabs path. The last
 * test needs no template and sets sprites directly on nodes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Animator.h"
#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RenderComponents.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"

namespace fs = std::filesystem;

namespace {
using namespace eng;

// Templates in a temporary content root that shares the built pictures.
class UiTemplateTest : public ::testing::Test {
public:
    World world;
    fs::path root;
    std::string savedRoot = Resources::Root();

    UiTemplateTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Tests within one process reuse the name, so the destructor has to remove the
        // folder before the next one starts.
        root = fs::temp_directory_path() / ("hexpop-uitemplate-" + std::to_string(getpid()));
        fs::create_directories(root / "Prefabs");
        // HEXPOP_CONTENT must name the content folder. Creating the link throws if one is already
        // there.
        fs::create_symlink(fs::path(std::getenv("HEXPOP_CONTENT")) / "Img", root / "Img");
        Resources::SetRoot(root.string());
        // Both caches may hold entries loaded under the previous root, and the same relative path
        // can mean a different file here.
        Template::ClearCache();
        Sprite::ClearCache();
    }
    ~UiTemplateTest() override {
        // The root is restored before the caches are emptied, so nothing loaded from the temporary
        // folder remains for later tests.
        Resources::SetRoot(savedRoot);
        Template::ClearCache();
        Sprite::ClearCache();
        // Removes the Img link itself and does not follow it, so the real pictures stay.
        fs::remove_all(root);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight away. A name should be written before its first load, because templates are
    // cached.
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(root / "Prefabs" / (name + ".json")) << json;
    }
};

// One template holds every component under test, nested so that the group's setting also reaches
// the button below it. Each check reads a value back through the component's own getter, which
// shows that the JSON name or choice was mapped to the right property.
TEST_F(UiTemplateTest, BuildsTheDrawingAndUiComponentsWithTheirProperties) {
    Write("panel", R"({
      "components": [{"type": "Canvas", "sortingOrder": 3}],
      "children": [
        {"name": "Group", "components": [{"type": "CanvasGroup", "alpha": 0.5, "interactable": false}],
         "children": [
           {"name": "Bar", "size": [480, 36],
            "components": [{"type": "Image", "sprite": "Img/loading/bar_fill", "imageType": "filled",
                            "fillMethod": "vertical", "fillAmount": 0.25, "fillOrigin": 1,
                            "color": "#ff8000", "raycastTarget": false}]},
           {"name": "Ok", "components": [
              {"type": "Image", "sprite": "Img/ui/btn_green", "nativeSize": true},
              {"type": "Button", "transition": "spriteSwap", "pressedSprite": "Img/ui/btn_green_pressed"}]},
           {"name": "Title", "size": [300, 60],
            "components": [{"type": "Text", "text": "Hi 你好", "fontSize": 40, "alignment": "middleCenter",
                            "verticalOverflow": "truncate", "outline": {"color": "#000000", "width": 3}}]}
         ]},
        {"name": "Bubble", "components": [{"type": "SpriteRenderer", "sprite": "Img/bubble/3", "flipX": true,
                                           "sortingOrder": 7, "drawMode": "sliced", "size": [2, 1]}]}
      ]})");
    Node* n = Template::Instantiate("Prefabs/panel");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetComponent<Canvas>()->sortingOrder(), 3);
    auto* group = n->Find("Group")->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());
    auto* bar = n->Find("Group/Bar")->GetComponent<Image>();
    EXPECT_EQ(bar->sprite()->path(), "Img/loading/bar_fill");
    EXPECT_EQ(bar->type(), Image::Type::Filled);
    EXPECT_EQ(bar->fillMethod(), Image::FillMethod::Vertical);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    // The template gives the origin as the number 1, which for a vertical fill means the top.
    EXPECT_EQ(bar->fillOrigin(), Image::kOriginTop);
    EXPECT_FALSE(bar->raycastTarget());
    // Hex 80 is 128, so green is 128 / 255, about 0.502. The colour has no alpha digits and comes
    // out opaque.
    EXPECT_EQ(bar->color(), (Color{1, 128 / 255.0f, 0, 1}));
    Node* ok = n->Find("Group/Ok");
    // The template gives this node no size; nativeSize takes it from the picture.
    EXPECT_EQ(ok->size(), (Vec2{240, 104}));
    EXPECT_EQ(ok->GetComponent<Button>()->transition(), Button::Transition::SpriteSwap);
    // The border is not in the template either, it comes with the sprite.
    EXPECT_EQ(ok->GetComponent<Image>()->sprite()->border(), (SpriteBorder{48, 48, 48, 48}));
    EXPECT_FALSE(ok->GetComponent<Button>()->IsInteractable()) << "its group is not interactable";
    auto* title = n->Find("Group/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text(), "Hi 你好");
    EXPECT_EQ(title->fontSize(), 40);
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(title->verticalOverflow(), VerticalWrapMode::Truncate);
    EXPECT_FLOAT_EQ(title->layout().outlineWidth(), 3);
    auto* bubble = n->Find("Bubble")->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(bubble->flipX());
    EXPECT_EQ(bubble->sortingOrder(), 7);
    EXPECT_EQ(bubble->drawMode(), SpriteRenderer::DrawMode::Sliced);
    // This is the renderer's own size, set inside the component entry, unlike the size that Bar
    // and Title set on their nodes.
    EXPECT_EQ(bubble->size(), (Vec2{2, 1}));
}

// The template has two faults in one component. Both must be reported, so a missing picture may
// not end the check of the remaining properties.
TEST_F(UiTemplateTest, AMissingPictureOrBadValueIsAnErrorNamingItsPlace) {
    Write("broken", R"({"children": [{"name": "Pic", "components": [
        {"type": "Image", "sprite": "Img/nothing/here", "imageType": "filled", "fillMethod": "spiral"}]}]})");
    Log::Capture cap;
    EXPECT_EQ(Template::Instantiate("Prefabs/broken"), nullptr);
    EXPECT_TRUE(cap.Contains("Prefabs/broken.json")) << "the file";
    EXPECT_TRUE(cap.Contains("Img/nothing/here")) << "the missing picture";
    // Either wording will do: the message may quote the wrong value or list a permitted one.
    EXPECT_TRUE(cap.Contains("spiral") || cap.Contains("radial360")) << "the bad choice";
}

// SetNodeSprite works on whichever of the two components the node has, SpriteRenderer or Image,
// and returns whether it could set the sprite.
TEST_F(UiTemplateTest, AnimatorSpriteFramesShowOnSpritesAndImages) {
    Node* a = Node::Create("a");
    auto* s = a->AddComponent<SpriteRenderer>();
    Node* b = Node::Create("b");
    auto* img = b->AddComponent<Image>();
    EXPECT_TRUE(SetNodeSprite(*a, "Img/bubble/4"));
    EXPECT_TRUE(SetNodeSprite(*b, "Img/bubble/5"));
    // A bare node has neither component, so the call reports false even though the picture exists.
    EXPECT_FALSE(SetNodeSprite(*Node::Create("c"), "Img/bubble/5"));
    EXPECT_EQ(s->sprite()->path(), "Img/bubble/4");
    EXPECT_EQ(img->sprite()->path(), "Img/bubble/5");
}

}  // namespace
