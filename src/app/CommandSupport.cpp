/*
 * Groundwork that the subcommands share around a run: vetting the content root before it, logging
 * while it lasts, letting go of process-wide pieces after it. CheckContentRoot reports through its
 * return value and error text and prints nothing itself, so each command words its own message.
 * RunLog and ReleaseSession act on global state, not on an object of their own.
 */
#include "app/CommandSupport.h"

#include <filesystem>

#include "engine/core/Audio.h"
#include "game/profile/TestScript.h"
#include "game/ui/Edition.h"

namespace app {

std::vector<std::string> EditionNames() {
    std::vector<std::string> names;
    for (hexpop::Edition::Kind k : hexpop::Edition::kKinds) names.emplace_back(hexpop::Edition::Name(k));
    return names;
}

void ApplyEdition(const std::string& name) {
    // A name that Parse does not know changes no flag.
    if (const auto kind = hexpop::Edition::Parse(name)) hexpop::Edition::Apply(*kind);
}

namespace fs = std::filesystem;

std::string OneLine(std::string s) {
    // Each break becomes its own space, so "a\r\nb" ends up with two spaces between the letters.
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void ReleaseSession() {
    eng::Audio::Uninstall();
    if (auto* t = hexpop::TestScript::Existing()) t->Close();
}

bool CheckContentRoot(const std::string& root, std::string& error) {
    std::error_code ec;
    const std::string name = "the content folder " + root;
    if (!fs::exists(root, ec)) {
        error = name + " does not exist";
    } else if (!fs::is_directory(root, ec)) {
        // An iterator that failed to open also equals the end iterator, so ec tells an unreadable
        // folder from an empty one.
        error = name + " is not a folder";
    } else if (fs::directory_iterator(root, ec) == fs::directory_iterator()) {
        error = ec ? name + " cannot be read: " + ec.message() : name + " is empty";
    } else if (!fs::is_directory(fs::path(root) / "Data", ec)) {
        error = name + " holds no Data folder of tables";
    } else {
        return true;
    }
    return false;
}

RunLog::RunLog(const std::string& file, const std::string& profile, eng::LogLevel stderrLevel) {
    eng::Log::SetStderrLevel(stderrLevel);
    // An explicit file wins; otherwise profile "p/x.db" gives "p/hexpop.log".
    const fs::path path = !file.empty()     ? fs::path(file)
                          : profile.empty() ? fs::temp_directory_path() / "hexpop.log"
                                            : fs::path(profile).parent_path() / "hexpop.log";
    std::error_code ec;
    // The result in ec is ignored because a folder that could not be made shows up as a failed
    // OpenFile.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (!eng::Log::OpenFile(path.string()))
        eng::Log::Warning("hexpop: cannot write the log file " + path.string());
}

RunLog::~RunLog() {
    eng::Log::CloseFile();
}

}  // namespace app
