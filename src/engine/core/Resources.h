#pragma once
#include <optional>
#include <stdexcept>
#include <string>

namespace eng {

// A resource that does not exist or cannot be read; the message names the path.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Resources are addressed by a path relative to the content root, without extension, the way
// the game writes them ("Data/Bubble", "Img/pointer/pointer1"). The root is set once at start
// (`--content`); tests point it at the build's content directory.
class Resources {
public:
    static void SetRoot(const std::string& dir);
    static const std::string& Root();

    // The file a resource path resolves to for the given extensions (tried in order, the bare
    // path first when it names a file); nullopt when none exists.
    static std::optional<std::string> Resolve(const std::string& path, std::initializer_list<const char*> exts);
    // A text resource (.txt, .json or bare); throws ResourceError naming the path.
    static std::string LoadText(const std::string& path);
    static std::optional<std::string> TryLoadText(const std::string& path);
    // Reads any file by absolute or working-directory path; nullopt when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& file);
};

}  // namespace eng
