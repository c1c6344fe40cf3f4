#pragma once
// Constructor injection, declared once in the class:
//
//   class RealTime : public IRealTime {
//   public:
//       INJECT(RealTime(std::shared_ptr<Engine::PreferenceStore> prefs, Net::HttpClient& http, Foo* optional));
//   };
//
// Parameter kinds: std::shared_ptr<T> and T& are required; T* and Inject::Optional<T> may be absent (null);
// Inject::Container& is the container doing the injection. A missing required binding is reported when the
// container starts, naming the type and its consumer.
// Method injection for objects the container does not create (components): declare their parameters,
//   INJECT_METHOD(std::shared_ptr<Foo> foo) { _foo = std::move(foo); }
// which declares `void Construct(...)`, and call container.Inject(object).
#include <memory>
#include <type_traits>

#include "platform/inject/TypeId.h"

#define INJECT(...)                      \
    using InjectSignature = __VA_ARGS__; \
    __VA_ARGS__
#define INJECT_METHOD(...)                           \
    using InjectMethodSignature = void(__VA_ARGS__); \
    void Construct(__VA_ARGS__)

namespace Inject {

class Container;

// An optional dependency held with shared ownership; null when nothing is bound.
template <class T>
class Optional : public std::shared_ptr<T> {
public:
    Optional() = default;
    explicit Optional(std::shared_ptr<T> ptr) : std::shared_ptr<T>(std::move(ptr)) {}
};

namespace detail {

template <class T, class = void>
struct HasInjectSignature : std::false_type {};
template <class T>
struct HasInjectSignature<T, std::void_t<typename T::InjectSignature>> : std::true_type {};

template <class T, class = void>
struct HasInjectMethod : std::false_type {};
template <class T>
struct HasInjectMethod<T, std::void_t<typename T::InjectMethodSignature>> : std::true_type {};

template <class Signature>
struct SignatureArgs;
template <class R, class... Args>
struct SignatureArgs<R(Args...)> {
    using Tuple = std::tuple<Args...>;
};

// What a constructor parameter asks of the container.
template <class P>
struct Param;
template <class T>
struct Param<std::shared_ptr<T>> {
    using Service = std::remove_const_t<T>;
    static constexpr bool optional = false;
};
template <class T>
struct Param<Optional<T>> {
    using Service = std::remove_const_t<T>;
    static constexpr bool optional = true;
};
template <class T>
struct Param<T&> {
    using Service = std::remove_const_t<T>;
    static constexpr bool optional = false;
};
template <class T>
struct Param<T*> {
    using Service = std::remove_const_t<T>;
    static constexpr bool optional = true;
};

template <class P>
inline constexpr bool IsContainerParam = std::is_same_v<std::remove_cvref_t<P>, Container>;

}  // namespace detail
}  // namespace Inject
