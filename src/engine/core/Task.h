#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

class Tween;

// A timed sequence: a C++20 coroutine that waits with `co_await Wait(s)`, `NextFrame()`,
// `Until(pred)`, `TweenDone(t)` or `co_await OtherTask()` (a child: the parent resumes when
// the child ends). Started with Component::StartCoroutine (owned by the component) or
// TaskRunner::Start; it runs at once up to its first wait. An exception that leaves a task is
// logged as "Task error: <message>" and ends that task.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        uint64_t taskId = 0;  // the root task this frame runs in
        std::exception_ptr error;
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() {
        if (h_) h_.destroy();
    }
    bool valid() const { return static_cast<bool>(h_); }

    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle Release() { return std::exchange(h_, {}); }

private:
    explicit Task(Handle h) : h_(h) {}
    Handle h_;
};

// Identifies a started task; stays valid (reading as not running) after the task ends.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(uint64_t id) : id_(id) {}
    bool IsRunning() const;
    void Stop();
    uint64_t id() const { return id_; }

private:
    uint64_t id_ = 0;
};

namespace detail {
enum class WaitKind { Scaled, Unscaled };
struct TimeAwaiter {
    double seconds;
    WaitKind kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};
struct FrameAwaiter {
    int frames;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};
struct UntilAwaiter {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first frame whose game time (scaled) has reached `seconds` after the wait
// began; never in the frame it began.
inline detail::TimeAwaiter Wait(double seconds) { return {seconds, detail::WaitKind::Scaled}; }
// The same on unscaled time (runs while the game is paused).
inline detail::TimeAwaiter WaitRealtime(double seconds) { return {seconds, detail::WaitKind::Unscaled}; }
inline detail::FrameAwaiter NextFrame() { return {1}; }
inline detail::FrameAwaiter WaitFrames(int n) { return {n < 1 ? 1 : n}; }
// Checks pred once a frame, starting with the next frame, and resumes when it holds.
inline detail::UntilAwaiter Until(std::function<bool()> pred) { return {std::move(pred)}; }
// Resumes once the tween has completed or been killed.
detail::UntilAwaiter TweenDone(std::shared_ptr<Tween> tween);

}  // namespace eng
