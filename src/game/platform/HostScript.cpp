/*
 * Reads a script without blocking the frame loop and hands out its reports when their frame comes.
 * Poll drains the descriptor into a text buffer, cuts it into whole lines, parses each into the
 * pending queue, then takes due reports from the front. Open must succeed first, otherwise Poll
 * has nothing to read.
 */
#include "game/platform/HostScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace hexpop {

HostScript::HostScript(std::string file) : file_(std::move(file)) {}

HostScript::~HostScript() {
    if (fd_ >= 0) close(fd_);
}

bool HostScript::Open() {
    // O_NONBLOCK lets a pipe open with no writer yet, and makes an empty one return from read
    // instead of stalling the game.
    fd_ = open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        eng::Log::Error("host script " + file_ + ": cannot open: " + std::strerror(errno));
        return false;
    }
    struct stat st {};
    pipe_ = fstat(fd_, &st) == 0 && S_ISFIFO(st.st_mode);
    return true;
}

void HostScript::TakeLine(std::string_view line) {
    ++line_;
    std::string error;
    auto report = HostReport::Parse(line, file_ + ":" + std::to_string(line_), error);
    if (report) {
        pending_.push_back(std::move(*report));
    } else if (!error.empty()) {
        eng::Log::Error("host script " + file_ + ":" + std::to_string(line_) + ": " + error);
    }
}

void HostScript::ReadAvailable() {
    if (fd_ < 0 || eof_) return;
    char buf[8192];
    for (;;) {
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n > 0) {
            partial_.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n == 0 && !pipe_) eof_ = true;  // a pipe with no writer now may get one later
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    size_t start = 0;
    for (size_t nl; (nl = partial_.find('\n', start)) != std::string::npos; start = nl + 1)
        TakeLine(std::string_view(partial_).substr(start, nl - start));
    // A line cut off by the read stays here until its newline arrives.
    partial_.erase(0, start);
    // A regular file may end without a newline; its last line is taken here.
    if (eof_ && !partial_.empty()) {
        TakeLine(partial_);
        partial_.clear();
    }
}

std::vector<HostReport> HostScript::Poll(int64_t frame) {
    ReadAvailable();
    std::vector<HostReport> due;
    // With frames 10 then 0 in the queue, neither is due at frame 5 and both are at 10.
    while (!pending_.empty() && pending_.front().frame <= frame) {
        due.push_back(std::move(pending_.front()));
        pending_.pop_front();
    }
    return due;
}

bool HostScript::Finished() const {
    return eof_ && pending_.empty();
}

}  // namespace hexpop
