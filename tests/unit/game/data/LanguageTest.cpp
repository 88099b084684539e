/*
 * Follows a text from the language tables to a label: a key and the current
 * BaseUIAnimation::Language pick a cell, placeholders in it are replaced, and the result is put
 * into the label. The fixture writes two small tables, so the expected texts are fixed here and
 * not by the shipped content. Language is static and shared by all callers, so the tests set it
 * before they read a text. The later cases cover the choice of the language itself: at the start,
 * at a switch, and as stored under DB_Language.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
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
    // The base SetUp has to come first: it drops the singletons, and tables loaded before it would
    // be lost with the old DataManager.
    void SetUp() override {
        DataTest::SetUp();
        // The language tables separate their columns with "|", while the style table written by
        // some tests uses commas. "Win" holds both placeholders, "Plain" none, and "Twice" has
        // LEVELID two times in its English cell.
        content.Write("Data/Language.txt",
                      "h\nkey|English|Simplified_Chinese|\n"
                      "Win|Level LEVELID<BR>complete|第LEVELID关<BR>完成|\n"
                      "Plain|Hello|你好|\n"
                      "Twice|LEVELID and LEVELID|LEVELID|\n");
        content.Write("Data/LanguageLogin.txt",
                      "h\nkey|English|Simplified_Chinese|\nLogin|Log<BR>in|登录|\n");
        DataManager& dm = DataManager::Instance();
        // Tables are loaded one by one because this root lacks the others the full start-up load
        // reads. The style table stays empty until a test loads it.
        dm.dDataLanguage = dm.LoadData(DataManager::path, "Language");
        dm.LocalStaticLoadDataForLogin();
    }
    // Constructed with the fixture, before SetUp runs, so the root already points to the temporary
    // folder when the tables are written and read. It is destroyed after TearDown and then puts
    // the previous root back.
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
    // With id "12" the English cell "Level LEVELID<BR>complete" becomes "Level 12", a line break
    // and "complete"; an empty id leaves LEVELID standing. The "Twice" case passes LEVELID as its
    // own replacement, so a substitution that searched its own output again would never end.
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
        // The login flag selects the LanguageLogin table; "Login" has no row in the Language
        // table.
        EXPECT_EQ(BaseUIAnimation::LanguageText(c.key, c.levelId, c.login), c.shown)
            << c.key << " " << c.language;
    }
}

// What a label shows after each form fills it, and what the log says when it cannot.
TEST_F(Language, LabelFillingKeepsTheOldTextOnFailure) {
    content.Write("Data/LanguageStyle_Simplified_Chinese.txt", "h\nkey,FaceTexture2D,\nWin,Bold,\n");
    // The style table gets a row for "Win" alone, so "Plain" can be filled by the unstyled form
    // and is refused by the styled one.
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
        // A new capture for each case, so the count of one line below covers this case alone.
        eng::Log::Capture log;
        const bool set = BaseUIAnimation::ApplyLanguageText(c.key, "12", false, c.styled,
                                                            [&](const std::string& t) { label = t; });
        EXPECT_EQ(label, c.shown) << c.key;
        // The return value and the log must agree: a filled label gives true and no expected line,
        // a refused key gives false and one line.
        EXPECT_EQ(set, c.logged == nullptr) << c.key;
        if (c.logged) {
            ASSERT_EQ(log.lines().size(), 1u) << c.key;
            EXPECT_EQ(log.lines()[0].text, c.logged);
        }
    }
    // A null key is refused as well: the call returns false and the label keeps its text.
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
    // The three-argument form needs a row in the style table, and "Plain" has none, so the label
    // is not touched.
    BaseUIAnimation::SetLanguageFont("Plain", label, "");
    EXPECT_EQ(label->text(), "old") << "not in the style table";
    // The five-argument form fills the same key without a style row.
    BaseUIAnimation::SetLanguageFont("Plain", label, "", false, false);
    EXPECT_EQ(label->text(), "你好");
    BaseUIAnimation::SetLanguageFont("Win", label, "30");
    EXPECT_EQ(label->text(), "第30关\n完成");
    // "Login" has no style row either, yet it is filled: in this form a fourth argument of true
    // does not bring the style check back.
    BaseUIAnimation::SetLanguageFont("Login", label, "", true, true);
    EXPECT_EQ(label->text(), "登录");
    eng::Log::Capture log;
    // A null label is logged together with its key instead of being written to.
    BaseUIAnimation::SetLanguageFont("Win", nullptr, "");
    EXPECT_TRUE(log.Contains("Fontno labelkey = Win"));
}

TEST_F(Language, GetLanguageReturnsTheCellUnchanged) {
    BaseUIAnimation::Language = "English";
    // GetLanguage leaves LEVELID and <BR> in place; replacing them is the work of LanguageText.
    EXPECT_EQ(BaseUIAnimation::GetLanguage("Win"), "Level LEVELID<BR>complete");
    // The cast gives the null a definite pointer type for the overload. A null key yields an empty
    // string, whereas an unknown key throws.
    EXPECT_EQ(BaseUIAnimation::GetLanguage(static_cast<const char*>(nullptr)), "");
    EXPECT_THROW(BaseUIAnimation::GetLanguage("Nope"), TableError);
    // The language is used as the column name, so a language the table lacks throws just as a
    // missing row does.
    BaseUIAnimation::Language = "Klingon";
    EXPECT_THROW(BaseUIAnimation::GetLanguage("Win"), TableError);
}

// The start's language: the stored choice when it is a language, else the system locale's,
// which is stored; --language changes the run, never the stored choice.
TEST_F(Language, StartLanguageIsTheStoredChoiceOrTheSystemLocales) {
    struct Case {
        const char* stored;
        const char* locale;
        const char* setting;  // --language, or null
        const char* language;
        const char* storedAfter;
        bool logged;
    };
    // Any zh locale with a region or script maps to the one Chinese column, but "zha" does not:
    // two matching letters are not enough. Stored names are compared with their case, so "english"
    // is logged as an error and the locale decides. With nothing stored, locale zh_CN and
    // --language English, the run is in English while Simplified_Chinese is stored.
    const Case cases[] = {
        {"", "zh_CN", nullptr, "Simplified_Chinese", "Simplified_Chinese", false},
        {"", "zh_TW", nullptr, "Simplified_Chinese", "Simplified_Chinese", false},
        {"", "zh-Hant", nullptr, "Simplified_Chinese", "Simplified_Chinese", false},
        {"", "en_US", nullptr, "English", "English", false},
        {"", "zha", nullptr, "English", "English", false},
        {"", "", nullptr, "English", "English", false},
        {"English", "zh_CN", nullptr, "English", "English", false},
        {"Simplified_Chinese", "en_US", nullptr, "Simplified_Chinese", "Simplified_Chinese", false},
        {"Klingon", "zh_CN", nullptr, "Simplified_Chinese", "Simplified_Chinese", true},
        {"english", "", nullptr, "English", "English", true},
        {"", "zh_CN", "English", "English", "Simplified_Chinese", false},
        {"Simplified_Chinese", "", "English", "English", "Simplified_Chinese", false},
    };
    DataManager& dm = DataManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.locale);
        dm.SaveUserDate("DB_Language", std::string(c.stored));
        const std::string locale = c.locale;
        // The reader captures its own copy of the locale, so it does not depend on the loop's
        // local variable.
        eng::Application::SetLocaleReader([locale] { return locale; });
        // LanguageSetting is static, so a case without --language must clear what an earlier case
        // left there.
        if (c.setting)
            BaseUIAnimation::LanguageSetting = c.setting;
        else
            BaseUIAnimation::LanguageSetting.reset();
        // Opened after the stored value is written, so the error count belongs to
        // ApplyStartLanguage alone.
        eng::Log::Capture log;
        BaseUIAnimation::ApplyStartLanguage();
        EXPECT_EQ(BaseUIAnimation::Language, c.language);
        EXPECT_EQ(dm.GetUserDataS("DB_Language"), c.storedAfter);
        EXPECT_EQ(log.Errors(), c.logged ? 1 : 0);
        if (c.logged) EXPECT_TRUE(log.Contains(std::string("\"") + c.stored + "\""));
    }
    // TearDown resets LanguageSetting but not the locale reader, so the test's lambda is taken out
    // here before other tests run.
    eng::Application::SetLocaleReader(nullptr);
}

// A switch refills every live label filled from the tables, by either form, at once; a label
// that code has given another text since, or that is gone, is left alone.
TEST_F(Language, SwitchRefillsTheLiveLabelsAndIsStored) {
    // The styled form used for "Win" below needs this row.
    content.Write("Data/LanguageStyle_Simplified_Chinese.txt", "h\nkey,FaceTexture2D,\nWin,Bold,\n");
    DataManager& dm = DataManager::Instance();
    dm.dDataLanguageStyle = dm.LoadData(DataManager::path, "LanguageStyle_Simplified_Chinese");
    eng::World world;
    auto label = [](const char* name) { return eng::Node::Create(name)->AddComponent<eng::Text>(); };
    eng::Text* styled = label("styled");
    eng::Text* plain = label("plain");
    eng::Text* login = label("login");
    eng::Text* counter = label("counter");
    eng::Text* gone = label("gone");
    BaseUIAnimation::Language = BaseUIAnimation::kEnglish;
    BaseUIAnimation::SetLanguageFont("Win", styled, "12");
    BaseUIAnimation::SetLanguageFont("Plain", plain, "", false, false);
    BaseUIAnimation::SetLanguageFont("Login", login, "", false, true);
    BaseUIAnimation::SetLanguageFont("Plain", counter, "", false, false);
    // The text no longer matches what the table gave, and that is how this label differs from
    // "plain", which was filled with the same key.
    counter->SetText("42");
    BaseUIAnimation::SetLanguageFont("Plain", gone, "", false, false);
    // Destroyed before the switch, so the refill must cope with a label it once filled that no
    // longer exists.
    world.DestroyImmediate(gone->node());

    BaseUIAnimation::SwitchLanguage(BaseUIAnimation::kChinese);
    EXPECT_EQ(BaseUIAnimation::Language, BaseUIAnimation::kChinese);
    EXPECT_EQ(dm.GetUserDataS("DB_Language"), BaseUIAnimation::kChinese);
    // The refill uses the level id of the first fill: "12" appears again although SwitchLanguage
    // is not given it.
    EXPECT_EQ(styled->text(), "第12关\n完成");
    EXPECT_EQ(plain->text(), "你好");
    EXPECT_EQ(login->text(), "登录");
    EXPECT_EQ(counter->text(), "42");

    eng::Log::Capture log;
    // An unknown language gives one error and changes neither the current language nor the stored
    // one.
    BaseUIAnimation::SwitchLanguage("Klingon");
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(BaseUIAnimation::Language, BaseUIAnimation::kChinese);
    EXPECT_EQ(dm.GetUserDataS("DB_Language"), BaseUIAnimation::kChinese);
    BaseUIAnimation::SwitchLanguage(BaseUIAnimation::kEnglish);
    // The way back works because a refill starts from the key; the Chinese text on the label no
    // longer contains LEVELID or the English words.
    EXPECT_EQ(styled->text(), "Level 12\ncomplete");
    EXPECT_EQ(login->text(), "Log\nin");
}

// One-line labels shrink to fit their width and take their own size again when a shorter text
// comes, so both languages fit the same button.
TEST_F(Language, OneLineLabelsShrinkToFitAndGrowBack) {
    // Replaces the table the fixture wrote, so Language must be loaded again before "Long" can be
    // found.
    content.Write("Data/Language.txt",
                  "h\nkey|English|Simplified_Chinese|\nLong|A longer button label|短|\n");
    DataManager& dm = DataManager::Instance();
    dm.dDataLanguage = dm.LoadData(DataManager::path, "Language");
    eng::World world;
    eng::Node* n = eng::Node::Create("button");
    n->SetSize({200, 60});
    eng::Text* t = n->AddComponent<eng::Text>();
    t->SetFontSize(40);
    // With horizontal overflow the text does not wrap, so a smaller font is what makes it fit the
    // width of 200.
    t->SetHorizontalOverflow(eng::HorizontalWrapMode::Overflow);
    BaseUIAnimation::Language = BaseUIAnimation::kEnglish;
    BaseUIAnimation::SetLanguageFont("Long", t, "", false, false);
    EXPECT_LT(t->fontSize(), 40);
    // The half unit leaves room for rounding in the measured width.
    EXPECT_LE(t->preferredWidth(), 200.5f);
    BaseUIAnimation::SwitchLanguage(BaseUIAnimation::kChinese);
    EXPECT_EQ(t->text(), "短");
    // The full 40 returns only if the label's own size is kept apart from the shrunken one;
    // shrinking from the current size would leave it small.
    EXPECT_EQ(t->fontSize(), 40);
}

TEST_F(Language, LoadLanguageStoresEnglish) {
    BaseUIAnimation::Language = "Simplified_Chinese";
    // Whatever language is current, this call sets English and also overwrites the stored choice.
    BaseUIAnimation::LoadLanguage();
    EXPECT_EQ(BaseUIAnimation::Language, "English");
    EXPECT_EQ(DataManager::Instance().GetUserDataS("DB_Language"), "English");
}

// Every text the game shows exists in both languages in the shipped table.
TEST_F(Language, ShippedTextsHaveBothLanguages) {
    // A second root on top of the fixture's. It is destroyed first, at the end of the test, and
    // hands the fixture's root back, so the two unwind in reverse order.
    test::TempContent shipped(true);
    DataManager& dm = DataManager::Instance();
    dm.dDataLanguage = dm.LoadData(DataManager::path, "Language");
    for (int type = 1; type <= 10; ++type) {
        for (const char* lang : {"English", "Simplified_Chinese"}) {
            BaseUIAnimation::Language = lang;
            const std::string key = "KillBubble" + std::to_string(type);
            // A missing key would throw here; the check itself catches a row whose cell is empty
            // in one language.
            EXPECT_FALSE(BaseUIAnimation::GetLanguage(key).empty()) << key << " " << lang;
        }
    }
    BaseUIAnimation::Language = "English";
    // The argument named for a level id replaces LEVELID whatever number it carries: "70" becomes
    // the "+70" of this text.
    EXPECT_EQ(BaseUIAnimation::LanguageText("KillBubble7", "70"), "Great!\n+70");
    EXPECT_FALSE(BaseUIAnimation::GetLanguage("ReadGoUI").empty());
    EXPECT_FALSE(BaseUIAnimation::GetLanguage("SettingsBtn5").empty());
}

}  // namespace
}  // namespace hexpop
