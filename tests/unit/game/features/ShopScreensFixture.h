#pragma once
// The map of the game's own scenes with the desktop host approving every purchase and
// video, on a fake clock: the shop's and the offers' screens are built from their templates and
// driven by taps.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Text.h"
#include "game/map/MapUI.h"
#include "game/platform/HostUpdater.h"
#include "game/profile/PayManager.h"
#include "game/ui/BasePanel.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {

class ShopScreensFixture : public UiFixture {
protected:
    static constexpr int64_t kNow = 1'800'000'000;

    void SetUp() override {
        UiFixture::SetUp();
        UseGameScenes();
        clock_->SetSeconds(kNow);
        PayManager::Paying = false;
        world_->LoadScene("MapScene");
        ASSERT_TRUE(HostUpdater::Start("auto", ""));
        Seconds(1.5);
        ASSERT_NE(MapUI::instance, nullptr);
    }
    DataManager& dm() { return DataManager::Instance(); }
    int Stored(const char* key) { return dm().GetUserDataI(key); }
    void Set(const char* key, int v) { dm().SaveUserDate(key, v); }
    void TapNode(eng::Node* n, double settle = 0.5) {
        ASSERT_NE(n, nullptr);
        TapAt(eng::Canvas::CanvasToScreen(n->position().xy()), settle);
    }
    // The part at `path` of the top panel, which must be of type `type`.
    eng::Node* PanelPart(UIPanelType type, const std::string& path) {
        BasePanel* p = UI::Instance().TopPanel();
        EXPECT_EQ(UI::Instance().GetTopPanelType(), type);
        eng::Node* n = p ? p->node()->Find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    static std::string TextOf(eng::Node* n) {
        auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
};

}  // namespace hexpop::test
