/*
 * Checks that a recorded game survives being written as JSON text and read back, and that unusable
 * text is refused with an exception. One sample recording feeds nearly everything: the round trip
 * compares it field by field, and the other cases change or remove a single key of its JSON.
 * Because the rest of that text stays valid, a refusal can be put down to the altered key.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/play/ReplayFile.h"

namespace hexpop::test {
namespace {

// The values are picked to expose lossy storage. The seed is above the signed 64-bit range and has
// more digits than a double can hold, the height differs from the 1280 used when none is stored,
// and the profile has one entry of each value type: int, float and string.
ReplayFile Sample() {
    ReplayFile r;
    r.content = "00000000deadbeef";
    r.level = 7;
    r.seed = 0xfedcba9876543210ull;
    r.phase = 3;
    r.screenWidth = 720;
    r.screenHeight = 1560;
    r.unixMillis = 1798000000123;
    r.lastFrame = 400;
    r.profile.push_back({"168DB_LoveCount", int32_t{4}});
    r.profile.push_back({"MusicVolume", 0.5f});
    r.profile.push_back({"168DB_Language", std::string("English")});
    eng::InputEvent down{eng::InputEvent::Type::PointerDown, 100.5f, 300.25f};
    eng::InputEvent key{eng::InputEvent::Type::KeyDown, 0, 0, eng::Key::Escape};
    r.input.Add({12, {down}});
    // Two events share frame 13, so their order within the frame has to survive as well.
    r.input.Add({13, {key, {eng::InputEvent::Type::PointerUp, 101, 302}}});
    r.checksums = {{120, 0x1234}, {240, 0xffffffffffffffffull}};
    return r;
}

TEST(ReplayFile, KeepsEverythingThroughItsText) {
    const ReplayFile a = Sample();
    const ReplayFile b = ReplayFile::FromJson(a.ToJson(), "sample");
    EXPECT_EQ(b.content, a.content);
    EXPECT_EQ(b.level, 7);
    EXPECT_EQ(b.seed, a.seed) << "all 64 bits";
    EXPECT_EQ(b.phase, 3);
    EXPECT_FLOAT_EQ(b.screenHeight, 1560) << "the layout it was played on";
    EXPECT_EQ(b.unixMillis, a.unixMillis);
    EXPECT_EQ(b.lastFrame, 400);
    ASSERT_EQ(b.profile.size(), 3u);
    EXPECT_EQ(std::get<int32_t>(b.profile[0].value), 4);
    EXPECT_FLOAT_EQ(std::get<float>(b.profile[1].value), 0.5f);
    EXPECT_EQ(std::get<std::string>(b.profile[2].value), "English");
    ASSERT_EQ(b.input.frames().size(), 2u);
    EXPECT_EQ(b.input.At(12), a.input.At(12));
    EXPECT_EQ(b.input.At(13), a.input.At(13));
    EXPECT_EQ(b.checksums, a.checksums);
}

TEST(ReplayFile, AnOlderFileWithoutItsLayoutWasPlayedOnTheDesignLayout) {
    nlohmann::json j = nlohmann::json::parse(Sample().ToJson());
    // Width and height are stored together under this one key, so removing it makes both fall
    // back, to 720 and 1280.
    j.erase("screen");
    const ReplayFile r = ReplayFile::FromJson(j.dump(), "old");
    EXPECT_FLOAT_EQ(r.screenWidth, 720);
    EXPECT_FLOAT_EQ(r.screenHeight, 1280);
}

struct Broken {
    const char* name;
    // says is a fragment that the error message must contain, not the whole message.
    std::string text, says;
};
// GoogleTest finds this by argument lookup and prints the short name instead of the raw contents
// of the struct.
void PrintTo(const Broken& b, std::ostream* os) {
    *os << b.name;
}
class BrokenReplays : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenReplays, AreRefusedWithTheReason) {
    const Broken c = GetParam();
    // Only std::runtime_error is caught. An exception of the JSON library itself does not derive
    // from it, so one that escaped FromJson would fail the test.
    try {
        ReplayFile::FromJson(c.text, "x.replay");
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("x.replay"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
}

// The value is JSON text and is parsed before it is stored, so a string needs its own quotes, as
// in "\"png\"".
std::string With(const char* key, const char* value) {
    nlohmann::json j = nlohmann::json::parse(Sample().ToJson());
    j[key] = nlohmann::json::parse(value);
    return j.dump();
}

// The two frames of FramesOutOfOrder are both numbered 5: frame numbers must strictly rise, and a
// repeat is already refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenReplays,
    ::testing::Values(Broken{"NotJson", "{nope", "not a replay"},
                      Broken{"OtherFormat", With("format", "\"png\""), "not a hexpop replay"},
                      Broken{"NewerVersion", With("version", "2"), "version 2"},
                      Broken{"BadSeed", With("seed", "\"zz\""), "seed"},
                      Broken{"BadScreen", With("screen", "[720, 0]"), "screen"},
                      Broken{"FramesOutOfOrder",
                             With("frames", R"([[5, [["down", 1, 2]]], [5, [["up", 1, 2]]]])"),
                             "out of order"},
                      Broken{"UnknownEvent", With("frames", R"([[5, [["wiggle", 1, 2]]]])"), "unknown event"},
                      Broken{"BadKey", With("frames", R"([[5, [["keydown", 999]]]])"), "bad key"},
                      Broken{"MissingLevel",
                             [] {
                                 // With can only set a key, so the case of a missing one removes
                                 // it here.
                                 nlohmann::json j = nlohmann::json::parse(Sample().ToJson());
                                 j.erase("level");
                                 return j.dump();
                             }(),
                             "\"level\""}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace hexpop::test
