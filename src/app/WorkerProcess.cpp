/*
 * Runs a program as a child and gathers its output by line through two non-blocking pipes. After
 * Start the caller polls the descriptors and calls ReadOut and ReadErr until Drained, then Wait.
 * Wait blocks and closes both pipes, so output not read by then is lost. A positive pid_ means a
 * child not yet reaped, and a descriptor of -1 a closed pipe.
 */
#include "app/WorkerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

namespace {

constexpr size_t kReadChunk = 16384;
// What the child exits with when it cannot run the program.
constexpr int kExecFailed = 127;

// Resets the caller's descriptor, so a second call cannot close an unrelated file that was given
// the same number.
void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

WorkerProcess::~WorkerProcess() {
    if (pid_ > 0) {
        // Without the kill, Wait would block until the child ended by itself.
        Kill();
        bool clean = false;
        Wait(clean);
    }
    CloseFd(out_);
    CloseFd(err_);
}

bool WorkerProcess::Start(const std::string& program, const std::vector<std::string>& args,
                          size_t memoryLimit, std::string& error) {
    int out[2], err[2];
    // Close-on-exec keeps these ends out of other workers, where a stray write end would hold back
    // the end of the pipe. The copies dup2 makes lack the flag and survive exec.
    if (pipe2(out, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return false;
    }
    // Built before the fork because the child must not allocate memory.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        error = std::string("cannot start a worker: ") + std::strerror(errno);
        for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        return false;
    }
    if (pid == 0) {
        // The child: only async-signal-safe calls until exec.
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        const rlimit limit{memoryLimit, memoryLimit};
        setrlimit(RLIMIT_AS, &limit);
        execv(program.c_str(), argv.data());
        // Skips the exit handlers and stdio flushing inherited from the parent.
        _exit(kExecFailed);
    }
    // While the parent held a write end, its reads would never reach the end.
    close(out[1]);
    close(err[1]);
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    fcntl(err[0], F_SETFL, O_NONBLOCK);
    pid_ = pid;
    out_ = out[0];
    err_ = err[0];
    outBuf_.clear();
    errBuf_.clear();
    tail_.clear();
    return true;
}

void WorkerProcess::Read(int& fd, std::string& buf, std::vector<std::string>* lines) {
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n > 0) {
            buf.append(chunk, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // The end of the pipe (or an error, which ends it as well).
        CloseFd(fd);
        // Ends an unfinished last line, so the loop below delivers it too.
        if (!buf.empty() && buf.back() != '\n') buf += '\n';
        break;
    }
    // "a\nb\nc" delivers a and b and keeps c for the next read.
    for (size_t nl; (nl = buf.find('\n')) != std::string::npos;) {
        if (lines) lines->push_back(buf.substr(0, nl));
        buf.erase(0, nl + 1);
    }
}

void WorkerProcess::ReadOut(std::vector<std::string>& lines) {
    if (out_ >= 0) Read(out_, outBuf_, &lines);
}

void WorkerProcess::ReadErr(std::vector<std::string>& lines) {
    if (err_ < 0) return;
    // `lines` may already hold entries; only the new ones belong in the tail.
    const size_t before = lines.size();
    Read(err_, errBuf_, &lines);
    for (size_t i = before; i < lines.size(); ++i) tail_ += lines[i] + "\n";
    if (tail_.size() > kErrTail) tail_.erase(0, tail_.size() - kErrTail);
}

void WorkerProcess::Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
}

std::string WorkerProcess::Wait(bool& clean) {
    clean = false;
    if (pid_ <= 0) return "not running";
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Cleared once reaped, since the system may reuse the number and Kill would then hit another
    // process.
    pid_ = -1;
    CloseFd(out_);
    CloseFd(err_);
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    clean = code == 0 || code == 1;
    if (code == kExecFailed) return "exit " + std::to_string(code) + " (the program could not be run)";
    return "exit " + std::to_string(code);
}

}  // namespace app
