#pragma once
// A routine: a C++20 coroutine run by a RoutineHost, one stretch at a time. It reads top to bottom,
// one co_await per waiting step:
//     Engine::Routine Blink(Engine::Node& lamp) {
//         for (;;) {
//             lamp.SetActive(!lamp.ActiveSelf());
//             co_await Engine::WaitSeconds{0.5};
//         }
//     }
//     host.StartRoutine(Blink(lamp));   // runs up to the first wait before returning
// A routine can await: the waits of Waits.h, an IWait (by reference, or owned as std::unique_ptr),
// a Task<T> (its result comes back), or another Routine, which then runs to its end (its first
// stretch at once) before the awaiting one continues. An exception leaving a
// nested routine is rethrown in its parent; leaving the outermost, it ends that routine and is logged.
// The stack grows with the nesting depth of routines, not with how many run one after another.
// Nothing else can be awaited. A routine that is never started does nothing; dropping it frees it.
#include "platform/engine/IWait.h"
#include "platform/engine/Task.h"
#include "platform/engine/Waits.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Engine {

namespace detail {

struct RoutineState;

enum class WaitKind : std::uint8_t { None, Frame, ScaledSeconds, RealSeconds, FixedStep, EndOfFrame, Poll, Task };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    IWait* poll = nullptr;
    const TaskStateBase* task = nullptr;
};

// Defined by the scheduler: records what the suspending routine waits for.
void SuspendRoutine(RoutineState* state, std::coroutine_handle<> leaf, const WaitRequest& request);
// Defined by the scheduler: the outermost coroutine of a routine has ended.
void FinishRoutine(RoutineState* state) noexcept;

}  // namespace detail

class Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return _handle && _handle.done(); }

    // For the scheduler.
    Handle GetHandle() const { return _handle; }
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

namespace detail {

struct WaitAwaiter {
    RoutineState* state;
    WaitRequest request;

    bool await_ready() const noexcept { return false; }
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer does not follow coroutine frames
    void await_suspend(std::coroutine_handle<> leaf) { SuspendRoutine(state, leaf, request); }
    void await_resume() const noexcept {}
};

class PredicateWait final : public IWait {
public:
    PredicateWait(std::function<bool()> predicate, bool waitWhileTrue)
        : _predicate(std::move(predicate)), _waitWhileTrue(waitWhileTrue) {
        if (!_predicate) throw std::invalid_argument("WaitUntil/WaitWhile without a predicate");
    }
    bool KeepWaiting() override { return _predicate() == _waitWhileTrue; }

private:
    std::function<bool()> _predicate;
    bool _waitWhileTrue;
};

struct PredicateAwaiter {
    RoutineState* state;
    PredicateWait wait;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> leaf) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer does not follow coroutine frames
        SuspendRoutine(state, leaf, {WaitKind::Poll, 0, &wait, nullptr});
    }
    void await_resume() const noexcept {}
};

struct OwnedWaitAwaiter {
    RoutineState* state;
    std::unique_ptr<IWait> wait;

    bool await_ready() const {
        if (!wait) throw std::invalid_argument("Null wait object yielded");
        return false;
    }
    void await_suspend(std::coroutine_handle<> leaf) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer does not follow coroutine frames
        SuspendRoutine(state, leaf, {WaitKind::Poll, 0, wait.get(), nullptr});
    }
    void await_resume() const noexcept {}
};

template <class T>
struct TaskAwaiter {
    RoutineState* state;
    std::shared_ptr<TaskState<T>> task;

    bool await_ready() const {
        if (!task) throw std::logic_error("An empty Task was awaited");
        return task->IsCompleted();
    }
    void await_suspend(std::coroutine_handle<> leaf) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer does not follow coroutine frames
        SuspendRoutine(state, leaf, {WaitKind::Task, 0, nullptr, task.get()});
    }
    T await_resume() const {
        task->RethrowIfFaulted();
        if constexpr (!std::is_void_v<T>) return task->Value();
    }
};

struct NestedAwaiter {
    RoutineState* state;
    Routine& child;

    bool await_ready() const {
        if (!child.IsValid()) throw std::logic_error("An empty Routine was awaited");
        return child.IsDone();
    }
    bool await_suspend(std::coroutine_handle<> parent);
    void await_resume() const;
};

}  // namespace detail

class Routine::promise_type {
public:
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
            promise_type& promise = self.promise();
            if (promise._continuation) {
                // Ended within its parent's co_await: the parent goes on from there, no transfer needed.
                if (promise._startingInline) return std::noop_coroutine();
                return promise._continuation;
            }
            detail::FinishRoutine(promise._state);
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    detail::WaitAwaiter await_transform(WaitFrame) { return {_state, {detail::WaitKind::Frame}}; }
    detail::WaitAwaiter await_transform(WaitSeconds wait) {
        return {_state, {detail::WaitKind::ScaledSeconds, wait.seconds}};
    }
    detail::WaitAwaiter await_transform(WaitRealSeconds wait) {
        return {_state, {detail::WaitKind::RealSeconds, wait.seconds}};
    }
    detail::WaitAwaiter await_transform(WaitFixedStep) { return {_state, {detail::WaitKind::FixedStep}}; }
    detail::WaitAwaiter await_transform(WaitEndOfFrame) { return {_state, {detail::WaitKind::EndOfFrame}}; }
    detail::PredicateAwaiter await_transform(WaitUntil wait) {
        return {_state, detail::PredicateWait(std::move(wait.predicate), false)};
    }
    detail::PredicateAwaiter await_transform(WaitWhile wait) {
        return {_state, detail::PredicateWait(std::move(wait.predicate), true)};
    }
    detail::WaitAwaiter await_transform(IWait& wait) { return {_state, {detail::WaitKind::Poll, 0, &wait}}; }
    detail::WaitAwaiter await_transform(IWait&& wait) { return {_state, {detail::WaitKind::Poll, 0, &wait}}; }
    detail::OwnedWaitAwaiter await_transform(std::unique_ptr<IWait> wait) { return {_state, std::move(wait)}; }
    template <class T>
    detail::TaskAwaiter<T> await_transform(const Task<T>& task) {
        return {_state, task.State()};
    }
    detail::NestedAwaiter await_transform(Routine& child) { return {_state, child}; }
    detail::NestedAwaiter await_transform(Routine&& child) { return {_state, child}; }

    // For the scheduler and nested awaits.
    detail::RoutineState* State() const { return _state; }
    void SetState(detail::RoutineState* state) { _state = state; }
    const std::exception_ptr& Exception() const { return _exception; }

private:
    friend struct detail::NestedAwaiter;

    detail::RoutineState* _state = nullptr;
    std::coroutine_handle<> _continuation;
    std::exception_ptr _exception;
    bool _startingInline = false;
};

namespace detail {

// The child's first stretch runs here, inside the parent's co_await. A child that ends within it lets
// the parent go straight on; one that suspends resumes the parent when it ends, by symmetric transfer.
// So the stack never grows with the number of children awaited in a loop, even in builds where the
// compiler does not turn the transfer into a tail call; only with the nesting depth.
inline bool NestedAwaiter::await_suspend(std::coroutine_handle<> parent) {
    const Routine::Handle handle = child.GetHandle();
    Routine::promise_type& promise = handle.promise();
    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.Assign): the analyzer does not follow coroutine frames
    promise._state = state;
    promise._continuation = parent;
    promise._startingInline = true;
    handle.resume();
    promise._startingInline = false;
    return !handle.done();
}

inline void NestedAwaiter::await_resume() const {
    if (const auto& exception = child.GetHandle().promise().Exception()) std::rethrow_exception(exception);
}

}  // namespace detail

}  // namespace Engine
