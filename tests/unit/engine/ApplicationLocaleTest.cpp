/*
 * Checks how a locale name is derived from the process's environment, and that PreferredLocale()
 * answers through whichever reader is installed. The environment and the reader are shared by the
 * whole process, so the fixture saves and restores the variables around each test and removes the
 * reader afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Application.h"

namespace eng {
namespace {

// Sets the three locale variables for one case and puts the process's values back after it.
class EnvironmentLocale : public ::testing::Test {
protected:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* v = std::getenv(kNames[i]);
            // nullopt keeps an unset variable apart from one set to an empty string, so TearDown
            // restores exactly what was there.
            saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        Application::SetLocaleReader(nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> saved_[3];
};

TEST_F(EnvironmentLocale, FirstSetVariableWithoutCodesetOrModifier) {
    struct Case {
        const char *all, *messages, *lang, *locale;
    };
    // LC_ALL wins over LC_MESSAGES, and that over LANG. An empty LC_ALL counts as unset, so \"fr\"
    // is taken. C and POSIX name no language and give an empty result.
    const Case cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
        {nullptr, nullptr, "en_US.UTF-8@euro", "en_US"},
        {nullptr, "zh_TW.Big5", "en_US.UTF-8", "zh_TW"},
        {"de_DE", "zh_TW", "en_US", "de_DE"},
        {"", nullptr, "fr", "fr"},
        {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, "POSIX", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        Set("LC_ALL", c.all);
        Set("LC_MESSAGES", c.messages);
        Set("LANG", c.lang);
        EXPECT_EQ(Application::EnvironmentLocale(), c.locale) << (c.lang ? c.lang : "(no LANG)");
    }
}

TEST_F(EnvironmentLocale, PreferredLocaleAsksTheInstalledReader) {
    Application::SetLocaleReader(nullptr);
    EXPECT_EQ(Application::PreferredLocale(), "") << "no reader: unknown";
    Application::SetLocaleReader([] { return std::string("zh_CN"); });
    EXPECT_EQ(Application::PreferredLocale(), "zh_CN");
}

}  // namespace
}  // namespace eng
