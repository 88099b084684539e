/*
 * Gets a file's bytes through mmap where available and otherwise through SDL_LoadFile, and
 * remembers which, because each needs its own release call.
 */
#include "engine/sdl/MappedFile.h"

#include <SDL.h>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define HEXPOP_HAVE_MMAP 1
#endif

namespace eng {

MappedFile::MappedFile(const std::string& path) {
#ifdef HEXPOP_HAVE_MMAP
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        // A mapping of length zero is an error, so an empty file takes the SDL path, as does a
        // failed open or mapping. A mapping stays valid after its descriptor is closed.
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data_ = p;
                size_ = static_cast<size_t>(st.st_size);
                mapped_ = true;
            }
        }
        ::close(fd);
        if (mapped_) return;
    }
#endif
    size_t n = 0;
    if (void* p = SDL_LoadFile(path.c_str(), &n)) {
        data_ = p;
        size_ = n;
    }
}

MappedFile::~MappedFile() {
#ifdef HEXPOP_HAVE_MMAP
    if (mapped_) {
        ::munmap(data_, size_);
        return;
    }
#endif
    SDL_free(data_);
}

}  // namespace eng
