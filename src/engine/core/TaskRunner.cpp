/*
 * Runs coroutine tasks on the frame loop. Start puts a task's root frame in a slot and runs it to
 * its first wait; each wait files the innermost suspended frame, under the root's id, in a heap or
 * in the poll list, and RunFrame resumes those that are due. Ending a task leaves its filed waits
 * behind, and they are skipped because their id no longer matches the slot. A root frame is
 * destroyed only when none of its steps is on the call stack.
 */
#include "engine/core/TaskRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace eng {
namespace {
uint32_t IndexOf(uint64_t id) { return static_cast<uint32_t>(id & 0xffffffffu); }
uint32_t GenOf(uint64_t id) { return static_cast<uint32_t>(id >> 32); }
// The generation is the high half and the slot index the low half: index 3 in generation 2 gives
// 0x200000003. Id 0 means no task.
uint64_t MakeId(uint32_t index, uint32_t gen) { return (static_cast<uint64_t>(gen) << 32) | index; }
}  // namespace

// --- Task -----------------------------------------------------------------------------

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A finished child hands control straight to its parent. Its error stays in the promise for
    // the parent's await_resume to rethrow, so only an error that leaves the root is logged here.
    if (p.continuation) return p.continuation;
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Task error: ") + e.what());
        } catch (...) {
            Log::Error("Task error: unknown exception");
        }
    }
    // The root is only marked done, since its frame is still in use here. The no-op coroutine
    // returns control to Resume, which then destroys it.
    if (World::HasCurrent()) World::Current().tasks().RootDone(p.taskId);
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
    h_.promise().continuation = parent;
    // Waits inside the child are filed under the root's id, so stopping the root covers them.
    // Returning h_ starts the child at once.
    h_.promise().taskId = parent.promise().taskId;
    return h_;
}

void Task::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

bool TaskHandle::IsRunning() const {
    return id_ != 0 && World::HasCurrent() && World::Current().tasks().IsRunning(id_);
}

void TaskHandle::Stop() {
    if (id_ != 0 && World::HasCurrent()) World::Current().tasks().Stop(id_);
}

namespace detail {
void TimeAwaiter::await_suspend(Task::Handle h) {
    TaskRunner::Current().WaitTicks(h.promise().taskId, h, seconds, kind == WaitKind::Scaled);
}
void FrameAwaiter::await_suspend(Task::Handle h) { TaskRunner::Current().WaitFrames(h.promise().taskId, h, frames); }
void UntilAwaiter::await_suspend(Task::Handle h) {
    TaskRunner::Current().WaitUntil(h.promise().taskId, h, std::move(pred));
}
}  // namespace detail

detail::UntilAwaiter TweenDone(std::shared_ptr<Tween> tween) {
    // The lambda shares ownership of the tween, so it outlives the wait; a null tween counts as
    // done.
    return Until([t = std::move(tween)] { return !t || !t->IsActive(); });
}

// --- TaskRunner -------------------------------------------------------------------------

TaskRunner::TaskRunner() = default;
TaskRunner::~TaskRunner() { Clear(); }

TaskRunner& TaskRunner::Current() { return World::Current().tasks(); }

TaskRunner::Slot* TaskRunner::Find(uint64_t id) {
    const uint32_t i = IndexOf(id);
    if (i >= slots_.size()) return nullptr;
    Slot& s = slots_[i];
    // The generation tells an old id from the task that now uses the same slot.
    return (s.live && s.gen == GenOf(id)) ? &s : nullptr;
}
const TaskRunner::Slot* TaskRunner::Find(uint64_t id) const { return const_cast<TaskRunner*>(this)->Find(id); }

TaskHandle TaskRunner::Start(Task task, Object* owner) {
    // Takes the frame from the Task, whose destructor would otherwise destroy it on return.
    Task::Handle h = task.Release();
    if (!h) return {};
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.root = h;
    s.live = true;
    s.depth = 0;
    s.stopRequested = false;
    s.done = false;
    s.owner = owner;
    const uint64_t id = MakeId(index, s.gen);
    h.promise().taskId = id;
    ++running_;
    if (owner) {
        if (!owner->tasks_) owner->tasks_ = std::make_unique<std::vector<uint64_t>>();
        auto& list = *owner->tasks_;
        // Drops ended ids once the list reaches 16, so an owner that starts many short tasks does
        // not gather them without end.
        if (list.size() >= 16) {
            list.erase(std::remove_if(list.begin(), list.end(), [this](uint64_t t) { return !IsRunning(t); }),
                       list.end());
        }
        list.push_back(id);
    }
    // Runs last, with the id already in the owner's list, so StopOwnedBy works even during this
    // first step. The step may grow slots_, so s must not be used after it.
    Resume(id, h);
    return TaskHandle(id);
}

bool TaskRunner::IsRunning(uint64_t id) const {
    const Slot* s = Find(id);
    // A task stopped in the middle of its step reads as not running at once, though its frame
    // lives until the step returns.
    return s && !s->done && !s->stopRequested;
}

void TaskRunner::Stop(uint64_t id) {
    Slot* s = Find(id);
    if (!s) return;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a task that stops
    // itself is only flagged.
    if (s->depth > 0) {
        s->stopRequested = true;  // finished when its current step returns
        return;
    }
    Finish(IndexOf(id));
}

void TaskRunner::StopOwnedBy(Object* owner) {
    if (!owner || !owner->tasks_ || owner->tasks_->empty()) return;
    std::vector<uint64_t> ids;
    // The ids are taken out first because destroying a frame runs destructors, which could change
    // the owner's list during the loop.
    ids.swap(*owner->tasks_);
    for (uint64_t id : ids) {
        Slot* s = Find(id);
        if (s && s->owner == owner) Stop(id);
    }
}

void TaskRunner::Clear() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live) {
            if (slots_[i].depth > 0)
                slots_[i].stopRequested = true;
            else
                Finish(i);
        }
    }
    frames_ = Heap();
    scaled_ = Heap();
    unscaled_ = Heap();
    polls_.clear();
}

void TaskRunner::Finish(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.live) return;
    Task::Handle root = s.root;
    s.live = false;
    s.root = {};
    s.owner = nullptr;
    // Makes every id and filed wait of the ended task stale. Zero is skipped below, as slot 0
    // would then produce id 0.
    ++s.gen;
    if (s.gen == 0) s.gen = 1;
    free_.push_back(index);
    --running_;
    // Destroyed last, when the slot is already released, so destructors that call back into the
    // runner find the task gone. Child tasks held in the frame go with it.
    if (root) root.destroy();
}

void TaskRunner::Resume(uint64_t id, std::coroutine_handle<> leaf) {
    const uint32_t index = IndexOf(id);
    // Counts the steps of this task on the call stack; while it is above zero, Stop and Clear only
    // set a flag.
    ++slots_[index].depth;
    leaf.resume();
    // The slot vector may have grown during the step; index again.
    Slot& s = slots_[index];
    --s.depth;
    if (s.gen != GenOf(id)) return;
    if (s.depth == 0 && (s.done || s.stopRequested)) Finish(index);
}

void TaskRunner::RootDone(uint64_t id) {
    if (Slot* s = Find(id)) s->done = true;
}

void TaskRunner::WaitTicks(uint64_t id, std::coroutine_handle<> leaf, double seconds, bool scaled) {
    // Rounded to the nearest whole tick; a negative wait becomes 0 ticks and still lasts until the
    // next frame.
    const int64_t ticks = static_cast<int64_t>(std::llround(std::max(0.0, seconds) * GameTime::kTicksPerSecond));
    Entry e{(scaled ? scaledNow_ : unscaledNow_) + ticks, seq_++, frame_, id, leaf};
    (scaled ? scaled_ : unscaled_).push(e);
}

void TaskRunner::WaitFrames(uint64_t id, std::coroutine_handle<> leaf, int frames) {
    frames_.push(Entry{frame_ + frames, seq_++, frame_, id, leaf});
}

void TaskRunner::WaitUntil(uint64_t id, std::coroutine_handle<> leaf, std::function<bool()> pred) {
    polls_.push_back(Poll{id, frame_, leaf, std::move(pred)});
}

void TaskRunner::DrainHeap(Heap& heap, int64_t now) {
    while (!heap.empty()) {
        const Entry& top = heap.top();
        // A wait begun in this frame ends the drain. Otherwise a loop around Wait(0) would be
        // resumed again and again within one frame.
        if (top.wake > now || top.startFrame >= frame_) break;
        // Copied and popped before resuming: top refers into the heap, and the resumed step may
        // push a new wait onto it.
        const uint64_t id = top.id;
        const auto leaf = top.leaf;
        heap.pop();
        if (IsRunning(id)) Resume(id, leaf);
    }
}

void TaskRunner::RunFrame(int64_t frame, int64_t scaledTicks, int64_t unscaledTicks) {
    // Set first, so that waits begun during this frame are measured from its time.
    SetNow(frame, scaledTicks, unscaledTicks);
    DrainHeap(frames_, frame);
    DrainHeap(scaled_, scaledTicks);
    DrainHeap(unscaled_, unscaledTicks);
    if (!polls_.empty()) {
        // Polls added while this pass runs go into the emptied polls_ and are first checked next
        // frame.
        std::vector<Poll> current;
        current.swap(polls_);
        for (size_t i = 0; i < current.size(); ++i) {
            Poll& p = current[i];
            if (!IsRunning(p.id)) continue;
            // Filed by a task that the heaps resumed earlier in this same frame, so it is carried
            // over unchecked.
            if (p.startFrame >= frame_) {
                polls_.push_back(std::move(p));
                continue;
            }
            bool ready = false;
            try {
                ready = p.pred();
            } catch (const std::exception& e) {
                Log::Error(std::string("Task error: ") + e.what());
                // The task ends without being resumed, so its own code cannot catch what the
                // predicate threw.
                Stop(p.id);
                continue;
            }
            if (ready)
                Resume(p.id, p.leaf);
            else
                polls_.push_back(std::move(p));
        }
    }
}

}  // namespace eng
