/*
 * Checks loading from a data address, here a temporary directory, where files arrive only after a
 * delay. Each test writes the remote files, starts a load and steps the world by hand; nothing
 * arrives until enough steps have run.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "unit/game/data/DataTestSupport.h"

namespace hexpop {
namespace {

using test::TempContent;

// The development source: the same files read from a directory named by --data-url, each
// arriving 2 s after its sequence started.
class RemoteData : public test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        DataManager::UseDataUrl("file://" + remote.Dir() + "/");
    }
    void TearDown() override {
        // Both addresses are static, so they must be put back or later tests would read from this
        // test's directory.
        DataManager::Net_Address = LevelManager::Net_Address = "file://content";
        DataTest::TearDown();
    }
    void Seconds(double s) {
        // Runs 60 steps per second; adding 0.5 rounds to the nearest step, so 1.9 s is 114 steps.
        for (int k = 0; k < static_cast<int>(s * 60 + 0.5); ++k) world.Step();
    }
    eng::World world;
    TempContent remote;
    TempContent local{true};  // the packaged content; the resources read from here
};

TEST_F(RemoteData, TablesArriveTwoSecondsLaterAndTheRestLoadsAtOnce) {
    remote.Write("Data/Language.txt", "h\nkey|English|\nFrom|remote|\n");
    remote.Write("Data/LanguageStyle_English.txt", "h\nkey,FaceTexture2D,\nFrom,Bold,\n");
    remote.Write("Data/GameGuide.txt", "h\nid,remark,\n");
    for (int k = 1; k <= 4; ++k) remote.Write("Data/hua" + std::to_string(k) + ".txt", "h\nid,v,\nr,1,\n");
    DataManager& dm = DataManager::Instance();
    eng::Log::Capture log;
    dm.LocalStaticLoadData();
    EXPECT_TRUE(dm.dBubble.Has("A")) << "local tables are ready at once";
    EXPECT_FALSE(dm.dDataLanguage.Has("From"));
    // Stops just short of the two seconds, and the next call passes them.
    Seconds(1.9);
    EXPECT_FALSE(dm.dDataLanguage.Has("From"));
    Seconds(0.2);
    EXPECT_EQ(dm.dDataLanguage.Cell("From", "English"), "remote");
    EXPECT_EQ(dm.dDataLanguageStyle.Cell("From", "FaceTexture2D"), "Bold");
    EXPECT_TRUE(log.Contains("dDataLanguageFrom:"));
    EXPECT_TRUE(dm.dDataHua1.Has("r"));
    EXPECT_FALSE(dm.dDataHua2.Has("r")) << "the flower tables come one after another";
    // The four flower tables take two seconds each, so the last is due at 8 s; this brings the
    // total to 8.2 s.
    Seconds(6.1);
    EXPECT_TRUE(dm.dDataHua4.Has("r"));
}

TEST_F(RemoteData, AMissingRemoteTableIsLoggedAndLeavesTheFieldAlone) {
    eng::Log::Capture log;
    DataManager::Instance().LocalStaticLoadData();
    Seconds(2.1);
    EXPECT_TRUE(
        log.Contains("remote data: nothing downloaded from file://" + remote.Dir() + "/Data/Language.txt"));
    EXPECT_TRUE(DataManager::Instance().dDataLanguage.Empty());
}

TEST_F(RemoteData, LevelsComeFromTheRemoteDirectory) {
    // Copies the packaged level, so the remote document is a sound one.
    remote.Write("Data/level/Level_5.txt", eng::Resources::LoadText("Data/level/Level_5"));
    LevelManager& lm = LevelManager::Instance();
    eng::Log::Capture log;
    lm.LoadLevelData(5);
    // The call returns before the file has arrived.
    EXPECT_FALSE(lm.bLoadOver);
    Seconds(2.1);
    EXPECT_TRUE(lm.bLoadOver) << lm.sLoadError;
    EXPECT_FALSE(lm.LTbubble.empty());
    EXPECT_TRUE(log.Contains("iLev=5"));
    EXPECT_TRUE(log.Contains("url=file://" + remote.Dir() + "/Data/level/Level_5.txt"));

    // The first character that is not valid is the "b" in column 3, as the message must say.
    remote.Write("Data/level/Level_6.txt", "{ broken");
    lm.LoadLevelData(6);
    Seconds(2.1);
    EXPECT_FALSE(lm.bLoadOver);
    EXPECT_NE(lm.sLoadError.find("Level_6.txt line 1, column 3: not valid JSON"), std::string::npos)
        << lm.sLoadError;
}

}  // namespace
}  // namespace hexpop
