/*
 * Steps a world by hand to check that tweens of an image's fill and a group's alpha reach their
 * end values and vanish with their node.
 */
#include <gtest/gtest.h>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

TEST(UiTween, FillAmountAndGroupFadeReachTheirEndsAndDieWithTheirNode) {
    World world;
    Node* n = Node::Create("bar");
    auto* img = n->AddComponent<Image>();
    img->SetFillAmount(0);
    auto* group = n->AddComponent<CanvasGroup>();
    int done = 0;
    DOFillAmount(img, 1, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] { ++done; });
    DOFade(group, 0, 0.5f)->SetEase(Ease::Linear);
    for (int i = 0; i < 15; ++i) world.Step();  // a quarter second
    EXPECT_NEAR(img->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    // Makes 35 steps, about 0.58 s and past the 0.5 s duration, so the end values must hold and
    // the callback must run once.
    for (int i = 0; i < 20; ++i) world.Step();
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_EQ(done, 1);

    // Lasts a full second, so two steps cannot finish it; it leaves the active count because its
    // node is destroyed.
    DOFillAmount(img, 0, 1);
    Object::Destroy(n);
    world.Step();
    world.Step();
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

}  // namespace
