#pragma once
#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/core/Util.h"
#include "game/platform/HostUpdater.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {

// The map scene of the game on a fake clock, for the screens its buttons open; Online() starts
// the desktop host, whose server date makes the device online.
class MapScreenFixture : public UiFixture {
protected:
    static constexpr int64_t kNow = 1'800'000'000;

    void SetUp() override {
        UiFixture::SetUp();
        UseGameScenes();
        clock_->SetSeconds(kNow);
        world_->LoadScene("MapScene");
        Frames(2);
    }
    void Online() {
        ASSERT_TRUE(HostUpdater::Start("auto", ""));
        Seconds(1.5);
        ASSERT_TRUE(Util::CheckOnline());
    }
    DataManager& dm() { return DataManager::Instance(); }
    int Stored(const std::string& key) { return dm().GetUserDataI(key); }
    void Set(const std::string& key, int v) { dm().SaveUserDate(key, v); }
    void TapNode(eng::Node* n, double settle = 0.4) {
        ASSERT_NE(n, nullptr);
        TapAt(eng::Canvas::CanvasToScreen(n->position().xy()), settle);
    }
    static std::string TextOf(eng::Node* n) {
        auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
};

}  // namespace hexpop::test
