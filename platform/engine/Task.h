#pragma once
// An asynchronous result that a routine can await, completed on the main thread by whoever owns the
// matching TaskCompletionSource (a net pump, a scene load callback, another routine).
//     Engine::TaskCompletionSource<std::string> source;
//     Engine::Task<std::string> task = source.GetTask();
//     ... inside a routine:  std::string text = co_await task;
//     ... later, on the main thread:  source.SetResult("reply");
// Resumption: a routine that awaits a task already completed continues at once; otherwise it resumes
// in the routine phase after the completion (the same frame's phase if that has not reached it yet),
// never inside SetResult. A routine stopped while it waits simply never resumes.
// Completion is main-thread only: a worker thread Post()s it to the runtime.
// A fault (SetException) is rethrown from the co_await; uncaught, it ends that routine and is logged.
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Engine {

namespace detail {

class TaskStateBase {
public:
    bool IsCompleted() const { return _completed; }
    bool IsFaulted() const { return _exception != nullptr; }
    void RethrowIfFaulted() const {
        if (_exception) std::rethrow_exception(_exception);
    }
    bool TrySetException(std::exception_ptr exception) {
        if (_completed) return false;
        _exception = std::move(exception);
        _completed = true;
        return true;
    }

protected:
    bool _completed = false;
    std::exception_ptr _exception;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    template <class U>
    bool TrySetResult(U&& value) {
        if (_completed) return false;
        _value.emplace(std::forward<U>(value));
        _completed = true;
        return true;
    }
    const T& Value() const { return *_value; }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult() {
        if (_completed) return false;
        _completed = true;
        return true;
    }
};

template <class T>
struct TaskResult {
    using Type = const T&;
};
template <>
struct TaskResult<void> {
    using Type = void;
};

}  // namespace detail

template <class T = void>
class TaskCompletionSource;

template <class T = void>
class Task {
public:
    using ResultType = typename detail::TaskResult<T>::Type;

    // An empty task: awaiting it is a programming error.
    Task() = default;

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->IsCompleted(); }
    bool IsFaulted() const { return _state && _state->IsFaulted(); }

    // The result of a completed task (rethrows its fault). Asking earlier is a programming error.
    ResultType Result() const {
        if (!IsCompleted()) throw std::logic_error("Task result asked before completion");
        _state->RethrowIfFaulted();
        if constexpr (!std::is_void_v<T>) return _state->Value();
    }

    // An already completed task.
    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(std::type_identity_t<U> value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    template <class U = T>
    requires std::is_void_v<U>
    static Task Completed() {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->TrySetResult();
        return Task(std::move(state));
    }

    // For the routine awaiter.
    const std::shared_ptr<detail::TaskState<T>>& State() const { return _state; }

private:
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> _state;
};

// The completing side of one Task. Completing twice is a programming error for Set*, and returns
// false for TrySet*. If the source is dropped uncompleted, its task never completes.
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->IsCompleted(); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(std::type_identity_t<U> value) {
        return _state->TrySetResult(std::move(value));
    }
    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(std::type_identity_t<U> value) {
        if (!_state->TrySetResult(std::move(value))) throw std::logic_error("Task completed twice");
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return _state->TrySetResult(); }
    template <class U = T>
    requires std::is_void_v<U>
    void SetResult() {
        if (!_state->TrySetResult()) throw std::logic_error("Task completed twice");
    }

    bool TrySetException(std::exception_ptr exception) { return _state->TrySetException(std::move(exception)); }
    void SetException(std::exception_ptr exception) {
        if (!_state->TrySetException(std::move(exception))) throw std::logic_error("Task completed twice");
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

}  // namespace Engine
