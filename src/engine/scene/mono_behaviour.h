#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/coroutine.h"
#include "engine/scene/game_object.h"

namespace orvenfold {

struct Invocation;

/// The base of the game's components: a behaviour that can host coroutines and timed invokes.
class MonoBehaviour : public Behaviour {
public:
    /// Runs the routine's first step inside the call. The routine stops when this component's object is deactivated or
    /// the component is destroyed, not when it is merely disabled. On an inactive object it is dropped with a warning.
    Coroutine StartCoroutine(Routine routine);
    /// Starts a listed operation by its name.
    Coroutine StartCoroutine(std::string_view operation, const Value& argument = {});
    /// Stops only those that were started by this name.
    void StopCoroutine(std::string_view operation);
    void StopCoroutine(const Coroutine& coroutine) { coroutine.Stop(); }
    void StopAllCoroutines();

    /// Calls a listed operation after `delay` seconds of scaled time, even while disabled or inactive.
    void Invoke(std::string_view operation, float delay) { InvokeRepeating(operation, delay, 0); }
    /// Then again every `interval` seconds, at most once a frame. An interval of 0 does not repeat.
    void InvokeRepeating(std::string_view operation, float delay, float interval);
    /// Without a name, these two mean every operation.
    void CancelInvoke(std::string_view operation = {});
    bool IsInvoking(std::string_view operation = {}) const;

    REFLECT(MonoBehaviour, Behaviour, StopAllCoroutines)

protected:
    MonoBehaviour() = default;

private:
    friend class Scheduler;

    void Suspend() final;

    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::shared_ptr<Invocation>> invocations_;
};

}  // namespace orvenfold
