#pragma once
#include <cstddef>
#include <string>

namespace eng {

// A whole file's bytes, read-only, for as long as the object lives: mapped where the system maps
// files (pages are read as they are first touched and shared with the system's file cache),
// read in whole elsewhere. ok() is false when the file cannot be read.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool ok() const { return data_ != nullptr; }
    const void* data() const { return data_; }
    size_t size() const { return size_; }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace eng
