#pragma once
// Runs work in a forked child process and kills it with SIGKILL after a delay: the
// reliability tests' writer that dies at a random moment.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

namespace testsupport {

// The child runs `work(report)` for ever; `report(n)` tells the parent that operation n has
// returned. After `delayUs` the child is killed. Returns the last reported operation (or
// `none`), or nullopt when the child was not killed (it ended or could not start).
template <class Work>
std::optional<int> KillChildAfter(uint32_t delayUs, int none, Work work) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        close(fds[0]);
        try {
            work([fd = fds[1]](int n) {
                if (write(fd, &n, sizeof n) != sizeof n) _exit(3);
            });
        } catch (...) {
        }
        _exit(4);  // never back into the test runner
    }
    close(fds[1]);
    usleep(delayUs);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    int last = none, n;
    while (read(fds[0], &n, sizeof n) == sizeof n) last = n;
    close(fds[0]);
    if (!WIFSIGNALED(status)) return std::nullopt;
    return last;
}

}  // namespace testsupport
