#pragma once
// The generic tween: any value read by a getter and written by a setter, from its value when the
// tween starts (after its delay; inside a sequence, when the sequence reaches it) to an end value.
// The value type is the getter's; the end converts to it.
//     float volume = 1;
//     Tween::To([&] { return volume; }, [&](float v) { volume = v; }, 0, 0.5).SetTarget(source);
//     Tween::To([&] { return shown; }, [&](int n) { label.SetText(fmt::format("{0}", n)); }, score, 2.5);
// Types: see ValueTraits.h (float, double, int, Engine::Vector3, Tween::Color4 built in). An int tween
// rounds, and calls its setter only when the rounded value changes (so once per value at most; a
// long frame may pass over some).
// The getter and setter run on the main thread while the tween lives and its target (SetTarget)
// lives, never after. Without a target, whatever they capture must outlive the tween.
#include "platform/tween/Handle.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTraits.h"
#include "platform/tween/detail/LeafTween.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Tween {

template <class T>
class ValueTween final : public detail::LeafTween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double seconds)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(std::move(end)) {
        if (!_getter || !_setter) throw std::invalid_argument("A value tween needs a getter and a setter");
        duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    }

    void MakeFrom(bool relative) override {
        if (moved) throw std::logic_error("From must be set before the tween starts");
        T current = _getter();
        _start = relative ? ValueTraits<T>::Add(current, _end) : _end;
        _end = std::move(current);
        _relative = false;
        _captured = true;
        Set(_start);
    }

    void MakeRelative(bool relative) override {
        if (moved) throw std::logic_error("SetRelative must be set before the tween starts");
        if (!_captured) _relative = relative;
    }

protected:
    void Prepare() override {
        if (_captured) return;
        _start = _getter();
        if (_relative) _end = ValueTraits<T>::Add(_start, _end);
        _captured = true;
    }

    void Apply(double eased, std::int64_t loop) override {
        Set(ValueTraits<T>::Lerp(_start, _end, static_cast<double>(loop) + eased));
    }

private:
    void Set(T value) {
        if constexpr (ValueTraits<T>::SetOnChangeOnly) {
            if (_last && *_last == value) return;
            _last = value;
        }
        _setter(std::move(value));
    }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
    bool _relative = false;
    bool _captured = false;
    std::optional<T> _last;
};

// A tween of the value getter() reads, to end over seconds; see above.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
requires std::invocable<Setter&, T> Handle To(Getter getter, Setter setter, std::type_identity_t<T> end,
                                              double seconds) {
    return TweenManager::Require().Add(std::make_unique<ValueTween<T>>(
        std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), std::move(end), seconds));
}

}  // namespace Tween
