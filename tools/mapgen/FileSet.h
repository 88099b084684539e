#pragma once
#include <map>
#include <string>
#include <vector>

namespace mapgen {

// The files one run makes, by path relative to the content folder, and the folders it owns
// (every file in them is one of its own).
class FileSet {
public:
    void Add(const std::string& path, std::string text) { files_[path] = std::move(text); }
    void Own(const std::string& folder) { owned_.push_back(folder); }

    // Writes the files that differ and removes files of the owned folders it does not make;
    // returns how many files changed.
    int Write(const std::string& root) const;
    // The differences from what is under root, one line each ("differs", "missing", "not made
    // by mapgen"); empty when the folder holds exactly what the run makes.
    std::vector<std::string> Compare(const std::string& root) const;

private:
    std::vector<std::string> Strays(const std::string& root) const;
    std::map<std::string, std::string> files_;
    std::vector<std::string> owned_;
};

}  // namespace mapgen
