#pragma once
// A level scene built by the board harness, with helpers for the level flow and the HUD.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/board/BubbleSpawner.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "support/BoardHarness.h"

namespace hexpop::test {

// A small board: a few rows of colours with two trapped elves.
inline LevelSpec SmallLevel(int shots = 20, int goal = 2) {
    LevelSpec s;
    s.bubble = R"(
A  B  C  D  E  A  B  C  D  E  A
 B  C  D  E  A  B  C  D  E  A
C  D  AJ E  A  B  C  BJ D  E  A
)";
    s.ballNumber = shots;
    s.levelCount = goal;
    return s;
}

class PlayHarness : public BoardHarness {
protected:
    void SetUp() override {
        BoardHarness::SetUp();
        DataManager::Instance().LocalStaticLoadData();
        BaseUIAnimation::Language = BaseUIAnimation::kEnglish;
        // Keys stay as the fixtures write them.
        BubbleSpawner::iForcedRandomIndex = 0;
    }
    void TearDown() override {
        BoardHarness::TearDown();
        BubbleSpawner::iForcedRandomIndex = -1;
        eng::Screen::SetSize(720, 1280);
    }

    GameUI& Hud() { return *GameUI::instance; }
    PassLevel& Flow() { return *PassLevel::action; }
    LevelManager& Level() { return LevelManager::Instance(); }

    // Builds the level and runs until the start banner has ended.
    BubbleSpawner& Play(const LevelSpec& spec, int level = kFixtureLevel) {
        BubbleSpawner& b = Build(spec, level);
        EXPECT_TRUE(RunUntil([] { return PassLevel::action && PassLevel::action->bGameStart; }, 10))
            << "the start banner never ended";
        return b;
    }

    static std::string TextOf(const eng::Node* n) {
        const auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
    static std::string TextOf(const eng::Ref<eng::Text>& t) {
        return t ? t->text() : std::string("<no text>");
    }

    // A bubble of the board (for the calls the removal makes with one).
    eng::Node* AnyBubble() {
        BubbleSpawner& b = *BubbleSpawner::Instance;
        for (int r = 0; r < BubbleSpawner::rows; ++r)
            for (int c = 0; c < BubbleSpawner::cols; ++c)
                if (BubbleObj* o = b.GetBubble(r, c)) return o->node();
        return nullptr;
    }
    // The first bubble with this key.
    eng::Node* BubbleWithKey(const std::string& key) {
        BubbleSpawner& b = *BubbleSpawner::Instance;
        for (int r = 0; r < BubbleSpawner::rows; ++r)
            for (int c = 0; c < BubbleSpawner::cols; ++c)
                if (BubbleObj* o = b.GetBubble(r, c); o && o->mBubbleData.key == key) return o->node();
        return nullptr;
    }
};

}  // namespace hexpop::test
