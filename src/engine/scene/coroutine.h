#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace orvenfold {

class Component;
class Scheduler;
struct Task;

// What a `Routine` can `co_await`, beside a `Coroutine` and another `Routine`.
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
/// Scaled time; at least one frame.
struct WaitForSeconds {
    explicit WaitForSeconds(float duration) : seconds(duration) {}
    float seconds;
};

/// The handle of a started routine. Awaiting it goes on once that has ended, failed or been stopped.
class Coroutine {
public:
    Coroutine() = default;

    bool isRunning() const;
    /// Final, and safe from inside the routine, whose step then runs on to its next wait.
    void Stop() const;

private:
    friend class Routine;
    friend class Scheduler;

    explicit Coroutine(std::shared_ptr<Task> task) : task_(std::move(task)) {}

    std::shared_ptr<Task> task_;
};

/// Timed behaviour that reads from top to bottom. It does nothing until `StartCoroutine` takes it, or until another
/// routine awaits it, which runs it as a part of that one. Its arguments are taken by value; do not make one of a
/// lambda that captures.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Scheduler;
    friend struct Task;

    using Frame = std::coroutine_handle<promise_type>;

    struct Pause {
        bool await_ready() const noexcept { return skip; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
        bool skip = false;
    };
    struct Nested;

    explicit Routine(Frame frame) : frame_(frame) {}

    static void Pin(const Component* maker, int change);

    Frame frame_;
};

/// Awaiting a routine. An error in it goes on into the routine that waits.
struct Routine::Nested : Pause {
    void await_resume() const;
    Routine inner;
};

class Routine::promise_type {
public:
    promise_type() = default;
    /// The routine of a component keeps that component's storage, so its `this` is good on any host.
    template <class Self, class... Args>
    explicit promise_type(Self&& self, Args&...) {
        // Not a constraint: g++ 12 hands `*this` over as a type that none accepts.
        if constexpr (std::is_convertible_v<decltype(&self), const Component*>) maker_ = &self;
        Pin(maker_, +1);
    }
    ~promise_type() { Pin(maker_, -1); }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    Pause await_transform(NextFrame);
    Pause await_transform(WaitForEndOfFrame);
    Pause await_transform(WaitForFixedUpdate);
    Pause await_transform(WaitForSeconds wait);
    Pause await_transform(const Coroutine& other);
    Nested await_transform(Routine inner);

private:
    friend class Scheduler;
    friend struct Nested;

    const Component* maker_ = nullptr;
    Task* task_ = nullptr;
    Frame outer_;  // the routine that awaits this one
    int depth_ = 0;
    std::exception_ptr error_;
};

}  // namespace orvenfold

template <class First, class... Rest>
struct std::coroutine_traits<orvenfold::Routine, First, Rest...> {
    static_assert((!std::is_reference_v<Rest> && ...), "a routine outlives its call: take arguments by value");
    using promise_type = orvenfold::Routine::promise_type;
};
