/*
 * Hosts coroutines and timed invokes for a component, and leaves running them to the global
 * `Scheduler`. Operations are looked up by name when they are requested, so an unknown name fails
 * there and not when the call falls due. The component's own lists of tasks and invocations are
 * what the stop and cancel methods search.
 */
#include "engine/scene/mono_behaviour.h"

#include "engine/core/text.h"
#include "engine/scene/register.h"
#include "engine/scene/scheduler.h"

namespace orvenfold {

REGISTER(MonoBehaviour)

namespace {

bool IsNamed(const Invocation& invocation, std::string_view operation) {
    return operation.empty() || invocation.operation->name == operation;
}

}  // namespace

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return Global<Scheduler>().Start(*this, std::move(routine));
}

Coroutine MonoBehaviour::StartCoroutine(std::string_view operation, const Value& argument) {
    const Operation& found = classInfo().RequireOperation(operation);
    // Passing the name on is what lets `StopCoroutine` find this task by `startedAs` later.
    if (found.makeRoutine) return Global<Scheduler>().Start(*this, found.makeRoutine(*this, argument), found.name);
    found.call(*this, argument);
    return {};
}

void MonoBehaviour::StopCoroutine(std::string_view operation) {
    // Loops over a copy, so that a change to `tasks_` during `Stop` cannot upset the iteration. An
    // empty name stops nothing here, whereas in `CancelInvoke` it matches every operation.
    for (const std::shared_ptr<Task>& task : std::vector(tasks_)) {
        if (!operation.empty() && task->startedAs == operation) Global<Scheduler>().Stop(*task);
    }
}

void MonoBehaviour::StopAllCoroutines() {
    for (const std::shared_ptr<Task>& task : std::exchange(tasks_, {})) Global<Scheduler>().Stop(*task);
}

void MonoBehaviour::Suspend() { StopAllCoroutines(); }

void MonoBehaviour::InvokeRepeating(std::string_view operation, float delay, float interval) {
    Global<Scheduler>().Invoke(*this, classInfo().RequireOperation(operation), delay, interval);
}

void MonoBehaviour::CancelInvoke(std::string_view operation) {
    for (const std::shared_ptr<Invocation>& invocation : invocations_) {
        // The invocation is shared, so clearing its host also marks it as cancelled for other
        // holders, which erasing it from this list would not do.
        if (IsNamed(*invocation, operation)) invocation->host = nullptr;
    }
    std::erase_if(invocations_, [](const std::shared_ptr<Invocation>& invocation) { return !invocation->host; });
}

bool MonoBehaviour::IsInvoking(std::string_view operation) const {
    return std::ranges::any_of(invocations_, [&](const auto& invocation) { return IsNamed(*invocation, operation); });
}

}  // namespace orvenfold
