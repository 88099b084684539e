// The development data source: tables and level documents read from DataManager::Net_Address
// through timed sequences (download, wait 2 s, use the text) on the process-wide runner.
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/World.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelDocument.h"
#include "game/data/LevelManager.h"

namespace hexpop {
namespace {

// Starts a sequence that must outlive the scene that asked for it.
void StartPersistent(eng::Task task, const char* what) {
    // Without a world there is no runner to hold the sequence, so the request is dropped with a
    // log line and its target keeps what it held.
    if (!eng::World::HasCurrent()) {
        eng::Log::Error(std::string("remote data: no running world for ") + what);
        return;
    }
    eng::World::Current().tasks().Start(std::move(task));
}

// A table fetched, parsed and stored in its field; nothing is stored when the download or the
// text fails.
eng::Task FetchTable(std::string name, ConfigTable DataManager::*field, bool logText) {
    // The name is a by-value parameter because the coroutine must own it: a caller's temporary,
    // such as the composed style name, is gone by the time the wait ends.
    const std::string url = DataManager::Net_Address + "/Data/" + name + ".txt";
    std::optional<std::string> text = DataManager::Download(url);
    co_await eng::Wait(LevelManager::kRemoteWaitSeconds);
    if (!text) co_return;
    try {
        DataManager& dm = DataManager::Instance();
        // Parsing into a local first means that a throw leaves the old table in the field. With a
        // null field, as for "GameGuide", the text is still parsed, so its errors are logged, but
        // the result is discarded.
        ConfigTable table = dm.LoadData(DataManager::path, name, true, *text);
        if (field) {
            dm.*field = std::move(table);
            if (logText) eng::Log::Debug("dDataLanguage" + (dm.*field).ToText());
        }
    } catch (const std::exception& e) {
        // Catching here also lets FetchHua go on to its next table after a bad one.
        eng::Log::Error("remote table " + url + ": " + e.what());
    }
}

eng::Task FetchHua() {
    const std::pair<const char*, ConfigTable DataManager::*> kHua[] = {{"hua1", &DataManager::dDataHua1},
                                                                       {"hua2", &DataManager::dDataHua2},
                                                                       {"hua3", &DataManager::dDataHua3},
                                                                       {"hua4", &DataManager::dDataHua4}};
    // The tables are fetched one after another, each with its own wait, so at 2 s apiece hua4
    // arrives about 8 s after the start.
    for (auto [name, field] : kHua) co_await FetchTable(name, field, false);
}

eng::Task LoadAsset(int iLev) {
    LevelManager& lm = LevelManager::Instance();
    const std::string url =
        LevelManager::Net_Address + "/Data/level/" + LevelDocument::FileName(iLev) + ".txt";
    // Raised before the wait, so the flag is already set while the document is on its way, and it
    // stays set if the download fails.
    if (LevelManager::IsBossLevel(iLev)) lm.bBossHuang = true;
    std::optional<std::string> text = DataManager::Download(url);
    co_await eng::Wait(LevelManager::kRemoteWaitSeconds);
    if (!text) {
        // LoadNetData has long returned by now, so a failure is left in sLoadError for the level
        // flow to find instead of being thrown.
        LevelManager::Instance().sLoadError = "remote level " + url + ": no text";
        co_return;
    }
    try {
        JsonDocument doc = LevelDocument::Parse(*text, url);
        std::string joined = *text;
        // Only the logged copy loses its CR LF pairs, to put the document on one line; the parser
        // was given the text as read.
        for (size_t at; (at = joined.find("\r\n")) != std::string::npos;) joined.erase(at, 2);
        LevelManager& now = LevelManager::Instance();
        // Stored before the level is built, so the new document stays here even if LoadLevelData
        // throws.
        now.dJsonData = doc;
        eng::Log::Debug("iLev=" + std::to_string(iLev));
        eng::Log::Debug("url=" + url);
        eng::Log::Debug("dJsonData=" + joined);
        now.LoadLevelData(iLev, true, doc);
    } catch (const std::exception& e) {
        LevelManager::Instance().sLoadError = e.what();
        eng::Log::Error(std::string("LoadLevelData ") + std::to_string(iLev) + ": " + e.what());
    }
}

}  // namespace

std::optional<std::string> DataManager::Download(const std::string& url) {
    constexpr std::string_view kFile = "file://";
    if (url.rfind(kFile, 0) != 0) {
        eng::Log::Error("remote data: only file:// addresses are read, not " + url);
        return std::nullopt;
    }
    std::optional<std::string> text = eng::Resources::ReadFile(url.substr(kFile.size()));
    // An empty file counts as a failed download.
    if (!text || text->empty()) {
        eng::Log::Error("remote data: nothing downloaded from " + url);
        return std::nullopt;
    }
    return text;
}

void DataManager::UseDataUrl(const std::string& url) {
    std::string base = url;
    while (base.size() > 7 && base.back() == '/') base.pop_back();
    Net_Address = base;
    LevelManager::Net_Address = base;
    // LocalStaticLoadData tests this flag, so the call has to come before the load to affect its
    // tables.
    LevelManager::bWwwDataFlag = true;
}

void DataManager::StartRemoteTables() {
    StartPersistent(FetchTable("GameGuide", nullptr, false), "GameGuide");
    // The language is read once, at this call; a later change of language does not fetch other
    // styles here.
    StartPersistent(
        FetchTable("LanguageStyle_" + BaseUIAnimation::Language, &DataManager::dDataLanguageStyle, false),
        "the language styles");
    StartPersistent(FetchTable("Language", &DataManager::dDataLanguage, true), "Language");
    StartPersistent(FetchHua(), "hua1..hua4");
}

void LevelManager::LoadNetData(int iLev) {
    StartPersistent(LoadAsset(iLev), "a level");
}

}  // namespace hexpop
