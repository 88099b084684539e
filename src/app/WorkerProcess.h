#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace app {

// A child process whose standard output and error the parent reads through pipes, line by
// line, without blocking (for a pool of workers watched with poll). The child dies with its
// object: a worker still running at the end is killed (by its own process id) and reaped.
class WorkerProcess {
public:
    // Bytes of standard error kept for a fault message.
    static constexpr size_t kErrTail = 2048;

    WorkerProcess() = default;
    WorkerProcess(const WorkerProcess&) = delete;
    WorkerProcess& operator=(const WorkerProcess&) = delete;
    ~WorkerProcess();

    // Starts `program` with `args` (args[0] is the program's name for itself); the child's
    // address space is limited to `memoryLimit` bytes. False, with `error`, when it cannot start.
    bool Start(const std::string& program, const std::vector<std::string>& args, size_t memoryLimit,
               std::string& error);

    // The pipe ends to poll (-1 once the child closed them).
    int outFd() const { return out_; }
    int errFd() const { return err_; }
    bool running() const { return pid_ > 0; }

    // Reads what is waiting on standard output; each complete line goes to `lines`.
    void ReadOut(std::vector<std::string>& lines);
    // Reads what is waiting on standard error; each complete line goes to `lines`, and the last
    // kErrTail bytes are kept for tail().
    void ReadErr(std::vector<std::string>& lines);
    // Both pipes have been closed by the child.
    bool Drained() const { return out_ < 0 && err_ < 0; }
    const std::string& tail() const { return tail_; }

    // Kills the child (SIGKILL).
    void Kill();
    // Waits for the child's end: "exit N" or "signal N"; `clean` is true for exit 0 or 1 (1 is a
    // game with a fault, which its own line reports).
    std::string Wait(bool& clean);

private:
    // Reads fd into buf; complete lines go to `lines`. Closes fd at its end.
    void Read(int& fd, std::string& buf, std::vector<std::string>* lines);

    pid_t pid_ = -1;
    int out_ = -1, err_ = -1;
    std::string outBuf_, errBuf_, tail_;
};

}  // namespace app
