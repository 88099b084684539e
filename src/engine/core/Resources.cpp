/*
 * Finds content files under a root directory and reads them whole. LoadText and TryLoadText go
 * through Resolve and then ReadFile. The root they share starts from an environment variable, or
 * "content" without one, and SetRoot replaces it for later lookups.
 */
#include "engine/core/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace eng {
namespace {
std::string& RootSlot() {
    static std::string root = [] {
        const char* env = std::getenv("HEXPOP_CONTENT");
        return std::string(env ? env : "content");
    }();
    return root;
}
}  // namespace

void Resources::SetRoot(const std::string& dir) { RootSlot() = dir; }
const std::string& Resources::Root() { return RootSlot(); }

std::optional<std::string> Resources::Resolve(const std::string& path, std::initializer_list<const char*> exts) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(RootSlot()) / path;
    std::error_code ec;
    // The error_code overload makes an unreachable path count as absent instead of throwing.
    if (fs::is_regular_file(base, ec)) return base.string();
    for (const char* ext : exts) {
        fs::path p = base;
        // Appends without replacing an extension: "a.b" becomes "a.b.txt".
        p += ext;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    // Read at once when the size is known; the loop still reads any bytes past it.
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        std::rewind(f);
        // A size of 0 or a failed ftell (-1) leaves all reading to the loop.
        if (size > 0) {
            out.resize(static_cast<size_t>(size));
            // Trims the string to what was really read.
            out.resize(std::fread(out.data(), 1, out.size(), f));
        }
    }
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    const bool bad = std::ferror(f) != 0;
    std::fclose(f);
    // A read error discards the partial content.
    if (bad) return std::nullopt;
    return out;
}

std::optional<std::string> Resources::TryLoadText(const std::string& path) {
    // The .txt file wins when both exist.
    auto file = Resolve(path, {".txt", ".json"});
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::string Resources::LoadText(const std::string& path) {
    auto text = TryLoadText(path);
    // Also thrown when the file exists but cannot be read.
    if (!text) throw ResourceError("missing resource \"" + path + "\" (content root " + RootSlot() + ")");
    return std::move(*text);
}

}  // namespace eng
