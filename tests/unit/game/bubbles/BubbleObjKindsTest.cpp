/*
 * Checks the lookup from a bubble's key to its table row: each test puts a Bubble table into
 * DataManager, calls Refresh and queries Find. Table and lookup are both reached through
 * singletons, so the fixture resets the registry around each test to keep rows from carrying over.
 */
#include <gtest/gtest.h>

#include "engine/core/Singleton.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/data/DataManager.h"

namespace hexpop::test {
namespace {

class Kinds : public ::testing::Test {
protected:
    void SetUp() override { eng::SingletonRegistry::ResetAll(); }
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }

    static void AddKind(ConfigTable& t, const std::string& key, int type) {
        t.AddRow(key, {{"type", std::to_string(type)},
                       {"img", "1"},
                       {"attributes", "0"},
                       {"shape", "0"},
                       {"down", "0"}});
    }
};

// Keys of every length the lookup treats apart (one character, packed two to four, longer),
// many of them so that the packed table's probes wrap, and near misses of each.
TEST_F(Kinds, EveryKeyIsFoundByItsOwnTextOnly) {
    ConfigTable t("Bubble");
    std::vector<std::string> keys = {"A", "Z", "A1", "BJ", "JC", "BBB", "HBoss", "Suo", "GR01", "GR012"};
    for (int i = 0; i < 300; ++i) keys.push_back("K" + std::to_string(i));
    // The type is the position plus one, so no two keys share it and a hit on the wrong row shows:
    // "A" gets 1, "GR012" gets 10, "K0" gets 11.
    for (size_t i = 0; i < keys.size(); ++i) AddKind(t, keys[i], static_cast<int>(i) + 1);
    DataManager::Instance().dBubble = t;
    BubbleObjKinds& kinds = BubbleObjKinds::Instance();
    kinds.Refresh();
    for (size_t i = 0; i < keys.size(); ++i) {
        const BubbleObjKinds::Kind* k = kinds.Find(keys[i]);
        ASSERT_NE(k, nullptr) << keys[i];
        EXPECT_EQ(k->type, static_cast<int>(i) + 1) << keys[i];
    }
    for (const char* missing : {"B", "A2", "BJJ", "K300", "GR0", "GR0123", "", "HBos"})
        EXPECT_EQ(kinds.Find(missing), nullptr) << missing;
    // The explicit length keeps the zero byte in the view. A plain literal would end before it and
    // find "A".
    EXPECT_EQ(kinds.Find(std::string_view("A\0", 2)), nullptr) << "an embedded zero is its own key";
}

TEST_F(Kinds, RefreshSeesEveryChangeOfTheTable) {
    ConfigTable t("Bubble");
    AddKind(t, "A", 1);
    DataManager::Instance().dBubble = t;
    BubbleObjKinds& kinds = BubbleObjKinds::Instance();
    kinds.Refresh();
    ASSERT_NE(kinds.Find("A"), nullptr);

    // The row goes into the table DataManager already holds, so no new table is assigned before
    // Refresh.
    AddKind(DataManager::Instance().dBubble, "QQ", 7);
    kinds.Refresh();
    ASSERT_NE(kinds.Find("QQ"), nullptr) << "a row added since is seen";
    EXPECT_EQ(kinds.Find("QQ")->type, 7);

    ConfigTable other("Bubble");
    AddKind(other, "A", 3);
    DataManager::Instance().dBubble = other;
    kinds.Refresh();
    EXPECT_EQ(kinds.Find("A")->type, 3) << "a replaced table is seen";
    EXPECT_EQ(kinds.Find("QQ"), nullptr);
}

}  // namespace
}  // namespace hexpop::test
