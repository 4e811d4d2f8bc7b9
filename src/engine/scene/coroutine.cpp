/*
 * Records on a routine's Task what each co_await waits for. Nested routines share the Task of the
 * outermost one and are chained through outer_, with innermost set to the newest frame.
 */
#include "engine/scene/coroutine.h"

#include "engine/core/global.h"
#include "engine/scene/scheduler.h"

namespace orvenfold {
namespace {

constexpr int deepestNesting = 400;

}  // namespace

bool Coroutine::isRunning() const { return task_ && task_->host; }

void Coroutine::Stop() const {
    if (isRunning()) Global<Scheduler>().Stop(*task_);
}

void Routine::Pin(const Component* maker, int change) {
    if (maker) maker->pins_ += change;
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
    task_->wait = Task::Wait::NextFrame;
    return {};
}

Routine::Pause Routine::promise_type::await_transform(WaitForEndOfFrame) {
    task_->wait = Task::Wait::EndOfFrame;
    return {};
}

Routine::Pause Routine::promise_type::await_transform(WaitForFixedUpdate) {
    task_->wait = Task::Wait::FixedUpdate;
    return {};
}

Routine::Pause Routine::promise_type::await_transform(WaitForSeconds wait) {
    task_->wait = Task::Wait::Seconds;
    task_->seconds = wait.seconds;
    return {};
}

Routine::Pause Routine::promise_type::await_transform(const Coroutine& other) {
    // A task that was stopped from inside must halt here even when there is nothing to wait for.
    if (!other.isRunning() && task_->host) return {.skip = true};
    task_->wait = Task::Wait::OtherTask;
    // Null for an empty handle, which gets this far only when the task has lost its host.
    task_->awaited = other.task_.get();
    return {};
}

Routine::Nested Routine::promise_type::await_transform(Routine inner) {
    // A routine that was moved from has a null frame.
    if (!inner.frame_) throw ArgumentError("this routine has been started already");
    // The outermost routine has depth 0, so 400 levels fit below it and the next one throws.
    if (depth_ >= deepestNesting) throw RecursionError("runaway recursion");
    promise_type& promise = inner.frame_.promise();
    promise.task_ = task_;
    promise.outer_ = Frame::from_promise(*this);
    promise.depth_ = depth_ + 1;
    task_->innermost = inner.frame_;
    // The awaiter owns the inner routine, which keeps its frame alive until await_resume has read
    // the error.
    return {{}, std::move(inner)};
}

void Routine::Nested::await_resume() const {
    // Runs in the awaiting routine, which can therefore catch the error around its co_await.
    if (const std::exception_ptr error = inner.frame_.promise().error_) std::rethrow_exception(error);
}

}  // namespace orvenfold
