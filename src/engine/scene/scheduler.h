#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/mono_behaviour.h"
#include "engine/scene/timer_queue.h"

namespace orvenfold {

/// A started routine.
struct Task {
    enum class Wait { None, NextFrame, Seconds, FixedUpdate, EndOfFrame, OtherTask };

    std::optional<Routine> routine;  ///< Empty once its frames have been destroyed.
    Routine::Frame innermost;        ///< Where the next step goes on, among routines that await one another.
    MonoBehaviour* host;             ///< Null once it has ended.
    std::string_view startedAs;      ///< The operation's name, if it was started by that.
    uint64_t serial;
    bool isStepping = false;

    // What the last step asked for.
    Wait wait = Wait::None;
    float seconds = 0;
    Task* awaited = nullptr;

    std::vector<std::shared_ptr<Task>> waiters;
};

/// A timed call by name.
struct Invocation {
    Ref<MonoBehaviour> host;  ///< Unset once it is over.
    const Operation* operation;
    double dueTime;
    float interval;
};

/// Runs coroutines and invokes. Those that sleep cost nothing.
class Scheduler {
public:
    Scheduler();

    Coroutine Start(MonoBehaviour& host, Routine routine, std::string_view startedAs = {});
    void Stop(Task& task);
    void Invoke(MonoBehaviour& host, const Operation& operation, float delay, float interval);

    // The frame's calls.
    /// Settles which coroutines resume in this frame, so that no wait begun in it can end in it.
    void BeginFrame();
    void ResumeAfterFixedUpdate() { ResumeAll(afterFixedUpdate_); }
    void RunInvokes();
    void ResumeDue() { ResumeAll(due_); }
    void ResumeAtEndOfFrame() { ResumeAll(atEndOfFrame_); }

private:
    using Tasks = std::vector<std::shared_ptr<Task>>;

    void ResumeAll(Tasks& queue);
    /// Steps the task and, if it ends, those that waited for it.
    void Resume(std::shared_ptr<Task> task);
    /// Runs to the next wait. False when the routine has ended or failed.
    static bool Step(Task& task);
    void Park(const std::shared_ptr<Task>& task);
    /// Gives the tasks that waited for it.
    Tasks End(Task& task);

    Tasks due_, nextFrame_, afterFixedUpdate_, atEndOfFrame_, batch_;
    TimerQueue<std::shared_ptr<Task>> sleeping_;
    TimerQueue<std::shared_ptr<Invocation>> invocations_;
    std::vector<std::shared_ptr<Invocation>> firing_;
    uint64_t lastSerial_ = 0;
    long running_ = 0;  // started and not yet ended
};

}  // namespace orvenfold
