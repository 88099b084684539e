#pragma once
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "engine/core/Task.h"

namespace eng {

class Object;

// Runs the timed sequences of one World. Time is in ticks of 1/300 s (see GameTime), so
// waits are exact and never drift.
class TaskRunner {
public:
    TaskRunner();
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // The runner of the current World.
    static TaskRunner& Current();

    // Starts a task owned by owner (null: owned by nobody; it runs until it ends or the runner
    // is cleared). The task runs at once up to its first wait.
    TaskHandle Start(Task task, Object* owner = nullptr);
    bool IsRunning(uint64_t id) const;
    void Stop(uint64_t id);
    // Stops every task the object owns.
    void StopOwnedBy(Object* owner);
    // Stops every task.
    void Clear();

    // One frame's resumption: due frame waits, scaled and unscaled time waits, then the
    // Until checks, each group in the order the waits began.
    void RunFrame(int64_t frame, int64_t scaledTicks, int64_t unscaledTicks);

    size_t RunningCount() const { return running_; }

    // Used by the awaiters.
    void WaitTicks(uint64_t id, std::coroutine_handle<> leaf, double seconds, bool scaled);
    void WaitFrames(uint64_t id, std::coroutine_handle<> leaf, int frames);
    void WaitUntil(uint64_t id, std::coroutine_handle<> leaf, std::function<bool()> pred);
    void RootDone(uint64_t id);

    // The clock as seen by waits started now.
    void SetNow(int64_t frame, int64_t scaledTicks, int64_t unscaledTicks) {
        frame_ = frame;
        scaledNow_ = scaledTicks;
        unscaledNow_ = unscaledTicks;
    }

private:
    struct Slot {
        Task::Handle root;
        uint32_t gen = 1;
        bool live = false;
        int depth = 0;  // > 0 while the task is executing
        bool stopRequested = false;
        bool done = false;
        Object* owner = nullptr;
    };
    struct Entry {
        int64_t wake;
        uint64_t seq;
        int64_t startFrame;
        uint64_t id;
        std::coroutine_handle<> leaf;
        bool operator>(const Entry& o) const { return wake != o.wake ? wake > o.wake : seq > o.seq; }
    };
    struct Poll {
        uint64_t id;
        int64_t startFrame;
        std::coroutine_handle<> leaf;
        std::function<bool()> pred;
    };
    using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;

    Slot* Find(uint64_t id);
    const Slot* Find(uint64_t id) const;
    void Resume(uint64_t id, std::coroutine_handle<> leaf);
    void Finish(uint32_t index);
    void DrainHeap(Heap& heap, int64_t now);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    Heap frames_, scaled_, unscaled_;
    std::vector<Poll> polls_;
    uint64_t seq_ = 0;
    size_t running_ = 0;
    int64_t frame_ = 0, scaledNow_ = 0, unscaledNow_ = 0;
};

}  // namespace eng
