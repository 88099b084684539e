/*
 * Checks the template files in the content root as a whole instead of one screen at a time. One
 * test runs the template checker over each file in the listed folders; the other builds the
 * registered panels and windows that have a file and looks for the base component the UI managers
 * work with. Component types must be registered before either starts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Template.h"
#include "game/map/MapScene.h"
#include "game/play/PlayComponents.h"
#include "game/ui/BasePanel.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIComponents.h"
#include "game/ui/UIPathDefines.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

namespace fs = std::filesystem;

class ShippedTemplates : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UIComponents::Register();
        PlayComponents::Register();
        MapScene::Register();
    }
};

TEST_F(ShippedTemplates, EveryTemplateBuildsWithoutAnError) {
    // HEXPOP_CONTENT must be set, as a path cannot be made from a null pointer.
    const fs::path root = fs::path(std::getenv("HEXPOP_CONTENT"));
    int n = 0;
    for (const char* dir : {"Prefabs/UI", "Prefabs/Hua", "Prefabs/Map", "Windows"}) {
        if (!fs::is_directory(root / dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
            if (e.path().extension() != ".json") continue;
            const std::string path = fs::relative(e.path(), root).replace_extension().string();
            SCOPED_TRACE(path);
            for (const std::string& error : eng::Template::Check(path)) ADD_FAILURE() << error;
            ++n;
        }
    }
    // Absent folders are skipped above, so this minimum keeps a wrong or empty content root from
    // passing.
    EXPECT_GT(n, 20);
}

TEST_F(ShippedTemplates, EveryShippedPanelIsAPanelAndEveryWindowAWindow) {
    for (const auto& [type, path] : UI::Instance().PanelPaths()) {
        // A registered type without a template file is passed over, not failed.
        if (!eng::Resources::Resolve(path, {".json"})) continue;
        SCOPED_TRACE(path);
        eng::Node* n = eng::Instantiate(path, canvas_);
        ASSERT_NE(n, nullptr);
        EXPECT_NE(n->GetComponent<BasePanel>(), nullptr);
        // Each instance is removed at once, so the next is built on an empty canvas.
        world_->DestroyImmediate(n);
    }
    for (int t = 0; t < kEnumUITypeCount; ++t) {
        const std::string path = UIPathDefines::GetPrefabPathByType(static_cast<EnumUIType>(t));
        if (!eng::Resources::Resolve(path, {".json"})) continue;
        SCOPED_TRACE(path);
        eng::Node* n = eng::Instantiate(path, canvas_);
        ASSERT_NE(n, nullptr);
        EXPECT_NE(n->GetComponent<BaseUI>(), nullptr);
        world_->DestroyImmediate(n);
    }
}

}  // namespace
}  // namespace hexpop::test
