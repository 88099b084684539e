/*
 * Checks how a text key becomes the text on a label: the row is looked up in a language table, the
 * column is chosen by the static BaseUIAnimation::Language, and then placeholders and line breaks
 * are replaced. The fixture writes two small tables into a temporary content root and loads them,
 * so the cases know every cell. Later cases cover the failure paths, the choice of language at
 * boot, the value stored in the profile and the shipped table.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "unit/game/data/DataTestSupport.h"

namespace hexpop {
namespace {

class Language : public test::DataTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first: it drops all singletons, and tables loaded before it
        // would go with the old DataManager.
        DataTest::SetUp();
        content.Write("Data/Language.txt",
                      "h\nkey|English|Simplified_Chinese|\n"
                      "Win|Level LEVELID<BR>complete|第LEVELID关<BR>完成|\n"
                      "Plain|Hello|你好|\n"
                      "Twice|LEVELID and LEVELID|LEVELID|\n");
        content.Write("Data/LanguageLogin.txt",
                      "h\nkey|English|Simplified_Chinese|\nLogin|Log<BR>in|登录|\n");
        DataManager& dm = DataManager::Instance();
        dm.dDataLanguage = dm.LoadData(DataManager::path, "Language");
        dm.LocalStaticLoadDataForLogin();
    }
    // Built with the fixture object, so the temporary root is in place before SetUp runs, and
    // removed only after TearDown.
    test::TempContent content;
};

TEST_F(Language, SubstitutionsAsTheTextConventionsSay) {
    struct Case {
        const char* key;
        const char* language;
        const char* levelId;
        bool login;
        const char* shown;
    };
    // <BR> becomes a line break, and LEVELID is replaced unless the given id is empty, in which
    // case the word stays. An id that is itself LEVELID has to come out unchanged; a replacement
    // that scanned its own output again would never finish. The Login row exists only in the login
    // table, so it needs the login flag.
    const Case cases[] = {
        {"Win", "English", "12", false, "Level 12\ncomplete"},
        {"Win", "English", "", false, "Level LEVELID\ncomplete"},
        {"Win", "Simplified_Chinese", "7", false, "第7关\n完成"},
        {"Twice", "English", "LEVELID", false, "LEVELID and LEVELID"},
        {"Plain", "English", "3", false, "Hello"},
        {"Login", "English", "", true, "Log\nin"},
    };
    for (const Case& c : cases) {
        BaseUIAnimation::Language = c.language;
        EXPECT_EQ(BaseUIAnimation::LanguageText(c.key, c.levelId, c.login), c.shown)
            << c.key << " " << c.language;
    }
}

// What a label shows after each form fills it, and what the log says when it cannot.
TEST_F(Language, LabelFillingKeepsTheOldTextOnFailure) {
    // Only Win gets a style row, so Plain has a text but fails when the style is required. This
    // table is consulted although the language is English.
    content.Write("Data/LanguageStyle_Simplified_Chinese.txt", "h\nkey,FaceTexture2D,\nWin,Bold,\n");
    DataManager::Instance().dDataLanguageStyle =
        DataManager::Instance().LoadData(DataManager::path, "LanguageStyle_Simplified_Chinese");
    BaseUIAnimation::Language = "English";
    struct Case {
        const char* key;
        bool styled;  // the three-argument form: the key must be in the style table
        const char* shown;
        const char* logged;
    };
    const Case cases[] = {
        {"Win", true, "Level 12\ncomplete", nullptr},
        {"Plain", false, "Hello", nullptr},
        {"Plain", true, "old", "Fonttable LanguageStyle_Simplified_Chinese: no row \"Plain\"key = Plain"},
        {"Nope", false, "old", "Fonttable Language: no row \"Nope\"key = Nope"},
    };
    for (const Case& c : cases) {
        std::string label = "old";
        eng::Log::Capture log;
        // A new capture for each case keeps earlier lines out of the count below.
        const bool set = BaseUIAnimation::ApplyLanguageText(c.key, "12", false, c.styled,
                                                            [&](const std::string& t) { label = t; });
        EXPECT_EQ(label, c.shown) << c.key;
        // The return value and the log have to agree: true without a message, or false with
        // exactly one line and the old label text kept.
        EXPECT_EQ(set, c.logged == nullptr) << c.key;
        if (c.logged) {
            ASSERT_EQ(log.lines().size(), 1u) << c.key;
            EXPECT_EQ(log.lines()[0].text, c.logged);
        }
    }
    std::string label = "old";
    EXPECT_FALSE(BaseUIAnimation::ApplyLanguageText(nullptr, "", false, false,
                                                    [&](const std::string& t) { label = t; }));
    EXPECT_EQ(label, "old");
}

TEST_F(Language, BothFormsFillATextLabel) {
    eng::World world;
    eng::Text* label = eng::Node::Create("label")->AddComponent<eng::Text>();
    content.Write("Data/LanguageStyle_Simplified_Chinese.txt", "h\nkey,FaceTexture2D,\nWin,Bold,\n");
    DataManager& dm = DataManager::Instance();
    dm.dDataLanguageStyle = dm.LoadData(DataManager::path, "LanguageStyle_Simplified_Chinese");
    BaseUIAnimation::Language = "Simplified_Chinese";
    label->SetText("old");
    // Without the two flags the style row is required, so Plain leaves the label alone; passing
    // false for both lifts that condition.
    BaseUIAnimation::SetLanguageFont("Plain", label, "");
    EXPECT_EQ(label->text(), "old") << "not in the style table";
    BaseUIAnimation::SetLanguageFont("Plain", label, "", false, false);
    EXPECT_EQ(label->text(), "你好");
    BaseUIAnimation::SetLanguageFont("Win", label, "30");
    EXPECT_EQ(label->text(), "第30关\n完成");
    // Login has no row in the style table written above, yet with both flags set its text still
    // reaches the label.
    BaseUIAnimation::SetLanguageFont("Login", label, "", true, true);
    EXPECT_EQ(label->text(), "登录");
    eng::Log::Capture log;
    BaseUIAnimation::SetLanguageFont("Win", nullptr, "");
    EXPECT_TRUE(log.Contains("Fontno labelkey = Win"));
}

TEST_F(Language, GetLanguageReturnsTheCellUnchanged) {
    // The raw cell keeps LEVELID and <BR>; replacing them is left to LanguageText. A null key
    // gives an empty string, but an unknown key or a language without a column throws.
    BaseUIAnimation::Language = "English";
    EXPECT_EQ(BaseUIAnimation::GetLanguage("Win"), "Level LEVELID<BR>complete");
    EXPECT_EQ(BaseUIAnimation::GetLanguage(static_cast<const char*>(nullptr)), "");
    EXPECT_THROW(BaseUIAnimation::GetLanguage("Nope"), TableError);
    BaseUIAnimation::Language = "Klingon";
    EXPECT_THROW(BaseUIAnimation::GetLanguage("Win"), TableError);
}

TEST_F(Language, BootEndsInChineseUnlessTheSettingSaysOtherwise) {
    // With no setting present, the language passed in does not win. Once LanguageSetting holds a
    // value it decides, even when the argument is empty.
    BaseUIAnimation::ApplyBootLanguage("English");
    EXPECT_EQ(BaseUIAnimation::Language, "Simplified_Chinese");
    BaseUIAnimation::LanguageSetting = "English";
    BaseUIAnimation::ApplyBootLanguage("");
    EXPECT_EQ(BaseUIAnimation::Language, "English");
}

TEST_F(Language, LoadLanguageStoresEnglish) {
    BaseUIAnimation::Language = "Simplified_Chinese";
    BaseUIAnimation::LoadLanguage();
    EXPECT_EQ(BaseUIAnimation::Language, "English");
    // The profile starts empty for each case, so this value can only come from LoadLanguage.
    EXPECT_EQ(DataManager::Instance().GetUserDataS("DB_Language"), "English");
}

// Every text the game shows exists in both languages in the shipped table.
TEST_F(Language, ShippedTextsHaveBothLanguages) {
    // This second root takes over from the fixture's one and hands it back when the test ends. The
    // table has to be loaded again, because SetUp filled it from the small test file.
    test::TempContent shipped(true);
    DataManager& dm = DataManager::Instance();
    dm.dDataLanguage = dm.LoadData(DataManager::path, "Language");
    for (int type = 1; type <= 10; ++type) {
        for (const char* lang : {"English", "Simplified_Chinese"}) {
            BaseUIAnimation::Language = lang;
            const std::string key = "KillBubble" + std::to_string(type);
            EXPECT_FALSE(BaseUIAnimation::GetLanguage(key).empty()) << key << " " << lang;
        }
    }
    BaseUIAnimation::Language = "English";
    // The level id argument can carry another number too: here 70 ends up behind the plus sign.
    EXPECT_EQ(BaseUIAnimation::LanguageText("KillBubble7", "70"), "Great!\n+70");
    EXPECT_FALSE(BaseUIAnimation::GetLanguage("ReadGoUI").empty());
    EXPECT_FALSE(BaseUIAnimation::GetLanguage("SettingsBtn5").empty());
}

}  // namespace
}  // namespace hexpop
