/*
 * Drives coroutines and timed invokes from the frame's calls. Resume steps a task to its next wait
 * and Park files it under that wait, where BeginFrame or ResumeAll later picks it up. A task or
 * invocation is shared between its host and a queue, and a cleared host marks it as over. Queues
 * therefore need no search when something is stopped: the dead entry is skipped when its turn
 * comes, or pruned.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/holdings.h"
#include "engine/core/time.h"
#include "engine/scene/member_ref.h"

namespace orvenfold {
namespace {

// A negative delay counts as none: at game time 10, both -2 and 0 give 10.
double TimeIn(float seconds) { return Global<Clock>().gameTime() + (seconds > 0 ? seconds : 0); }

}  // namespace

Scheduler::Scheduler() {
    Holdings& holdings = Global<Holdings>();
    holdings.Count("running coroutines", [this] { return running_; });
    holdings.Count("pending invokes", [this] {
        // Called-off invocations can stay in the queue for a while, so only those that still have
        // a host are counted.
        return invocations_.CountIf([](const std::shared_ptr<Invocation>& invocation) { return !!invocation->host; });
    });
}

Coroutine Scheduler::Start(MonoBehaviour& host, Routine routine, std::string_view startedAs) {
    // Copied out first, since the move into the task below takes the routine's contents.
    const Routine::Frame frame = routine.frame_;
    if (!frame) throw ArgumentError("this routine has been started already");
    if (!host.gameObject()->activeInHierarchy() || host.isDestroyed()) {
        Debug::LogWarning("a coroutine cannot start on an inactive object", &host);
        return {};
    }
    auto task = std::make_shared<Task>(Task{std::move(routine), frame, &host, startedAs, ++lastSerial_});
    frame.promise().task_ = task.get();
    host.tasks_.push_back(task);
    ++running_;
    // The first step runs inside Start, up to the first wait, so the returned coroutine may
    // already have ended.
    Resume(task);
    return Coroutine(std::move(task));
}

void Scheduler::Stop(Task& task) {
    // Waiters of a stopped task go on in the next frame, whereas Resume steps those of a task that
    // ended by itself at once.
    for (auto& waiter : End(task)) nextFrame_.push_back(std::move(waiter));
}

Scheduler::Tasks Scheduler::End(Task& task) {
    Tasks waiters = std::move(task.waiters);
    // The frames go last, since their destructors can do anything.
    const std::optional<Routine> frames = task.isStepping ? std::nullopt : std::exchange(task.routine, std::nullopt);
    // A task stopped during its own step is ended twice: first by Stop, which must leave the
    // executing frames alone, then by Resume, which destroys them after the step. The host is null
    // the second time, so running_ drops only once.
    if (MonoBehaviour* const host = std::exchange(task.host, nullptr)) {
        --running_;
        std::erase_if(host->tasks_, [&](const std::shared_ptr<Task>& other) { return other.get() == &task; });
    }
    return waiters;
}

void Scheduler::BeginFrame() {
    due_.swap(nextFrame_);
    sleeping_.TakeDue(Global<Clock>().gameTime(), due_);
    sleeping_.Prune([](const std::shared_ptr<Task>& task) { return !task->host; });
}

void Scheduler::ResumeAll(Tasks& queue) {
    // The queue receives the empty batch, so tasks that park in it during this run wait for the
    // next one.
    batch_.swap(queue);
    // Serials rise with each start, so tasks resume in the order they were started, not the order
    // in which they began to wait.
    std::ranges::sort(batch_, {}, [](const std::shared_ptr<Task>& task) { return task->serial; });
    for (std::shared_ptr<Task>& task : batch_) Resume(std::move(task));
    batch_.clear();
}

void Scheduler::Resume(std::shared_ptr<Task> task) {
    Tasks released;
    // A work list instead of recursion: if a task ends with waiters B and C, both are appended and
    // stepped in turn, and any waiters they release follow them.
    for (size_t next = 0;; task = std::move(released[next++])) {
        // The host is tested before the step for a task stopped while it was queued, and after it
        // for one stopped by its own step.
        if (task->host && Step(*task) && task->host) {
            Park(task);
        } else {
            for (auto& waiter : End(*task)) released.push_back(std::move(waiter));
        }
        if (next == released.size()) return;
    }
}

bool Scheduler::Step(Task& task) {
    task.isStepping = true;
    task.wait = Task::Wait::None;
    Guard(task.host, [&] {
        // One step may resume several frames. An unfinished frame with no wait set means going on
        // with whatever is innermost now; a finished one hands over to its outer routine. Only the
        // outermost routine's error is rethrown here, for Guard to handle.
        while (task.wait == Task::Wait::None) {
            const Routine::Frame frame = task.innermost;
            frame.resume();
            if (!frame.done()) continue;
            task.innermost = frame.promise().outer_;
            if (task.innermost) continue;
            if (frame.promise().error_) std::rethrow_exception(frame.promise().error_);
            break;
        }
    });
    task.isStepping = false;
    return task.wait != Task::Wait::None;
}

void Scheduler::Park(const std::shared_ptr<Task>& task) {
    switch (task->wait) {
        case Task::Wait::Seconds: return sleeping_.Add(TimeIn(task->seconds), task);
        case Task::Wait::FixedUpdate: return afterFixedUpdate_.push_back(task);
        case Task::Wait::EndOfFrame: return atEndOfFrame_.push_back(task);
        // No queue holds this task; it rests in the awaited task's list until End gives it back.
        case Task::Wait::OtherTask: return task->awaited->waiters.push_back(task);
        default: return nextFrame_.push_back(task);
    }
}

void Scheduler::Invoke(MonoBehaviour& host, const Operation& operation, float delay, float interval) {
    const auto invocation = std::make_shared<Invocation>(Invocation{&host, &operation, TimeIn(delay), interval});
    host.invocations_.push_back(invocation);
    invocations_.Add(invocation->dueTime, invocation);
}

void Scheduler::RunInvokes() {
    const double now = Global<Clock>().gameTime();
    // Due entries are moved out first, so an invoke added by one of these calls waits for the next
    // run, even with no delay.
    invocations_.TakeDue(now, firing_);
    for (const std::shared_ptr<Invocation>& invocation : firing_) {
        MonoBehaviour* const host = invocation->host.get();
        if (!host) continue;
        // With interval 1 and a due time of 5, a run at 5.3 sets 6, while a late run at 8 sets
        // just after 8 and drops the missed beats. Twice the slack puts the new time beyond what
        // TakeDue accepts at an unchanged clock.
        if (invocation->interval > 0) {
            // A repeat keeps its beat, but saves up no calls and rests while time does.
            invocation->dueTime = std::max(invocation->dueTime + invocation->interval, now + 2 * invocations_.slack);
            invocations_.Add(invocation->dueTime, invocation);
        } else {
            std::erase(host->invocations_, invocation);
        }
        // The call comes after the bookkeeping, so the operation finds its host's list and the
        // queue up to date.
        Guard(host, [&] { MemberRef::CallOperation(*host, *invocation->operation, {}); });
    }
    firing_.clear();
    invocations_.Prune([](const std::shared_ptr<Invocation>& invocation) { return !invocation->host; });
}

}  // namespace orvenfold
