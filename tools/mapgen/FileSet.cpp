/*
 * Brings a folder on disk into line with a set of files held in memory, or reports how the two
 * differ. Both ways rest on the same two checks: a byte comparison of each held file with its copy
 * on disk, and a listing of the owned folders for files the set lacks. The set must be complete
 * before either runs.
 */
#include "FileSet.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace mapgen {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::vector<std::string> FileSet::Strays(const std::string& root) const {
    std::vector<std::string> out;
    for (const std::string& folder : owned_) {
        // With the error code given, a folder that does not exist yet yields no strays instead of
        // throwing.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(fs::path(root) / folder, ec)) {
            // Built with a forward slash, so files must be added as folder/name to be recognised
            // here.
            const std::string rel = folder + "/" + e.path().filename().string();
            if (e.is_regular_file() && !files_.count(rel)) out.push_back(rel);
        }
    }
    return out;
}

int FileSet::Write(const std::string& root) const {
    int changed = 0;
    for (const auto& [rel, text] : files_) {
        const fs::path p = fs::path(root) / rel;
        // An empty optional never equals a string, so a missing file is written even when its text
        // is empty.
        if (Read(p) == text) continue;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        ++changed;
    }
    for (const std::string& rel : Strays(root)) {
        fs::remove(fs::path(root) / rel);
        ++changed;
    }
    return changed;
}

std::vector<std::string> FileSet::Compare(const std::string& root) const {
    std::vector<std::string> out;
    for (const auto& [rel, text] : files_) {
        const std::optional<std::string> have = Read(fs::path(root) / rel);
        if (!have)
            out.push_back(rel + ": missing");
        else if (*have != text)
            out.push_back(rel + ": differs from what mapgen makes");
    }
    for (const std::string& rel : Strays(root)) out.push_back(rel + ": not made by mapgen");
    return out;
}

}  // namespace mapgen
