#pragma once
// Type identity without registration: one address per type, and a readable name for errors.
#include <string>
#include <typeinfo>

namespace Inject {

using TypeKey = const void*;

namespace detail {
template <class T>
struct TypeTag {
    static constexpr char id = 0;
};
std::string Demangle(const char* mangled);

// The compiler's own signature naming T: unlike typeid it needs no complete type, and a constructor may ask
// for an Optional<T> of a type that is only declared where the consumer is.
template <class T>
constexpr const char* SignatureNaming() {
    return __PRETTY_FUNCTION__;
}
// "Game" from SignatureNaming<Tidewell::Game::Game>().
std::string NameInSignature(const char* signature);
}  // namespace detail

template <class T>
constexpr TypeKey TypeOf() {
    return &detail::TypeTag<T>::id;
}

// "Tidewell::ApplicationStartSignal" -> "ApplicationStartSignal": errors name the type as the game knows it.
std::string ShortTypeName(const std::string& full);

// The same from a type's identity, for code that keeps the identity rather than instantiating per type.
std::string NameOf(const std::type_info& type);

template <class T>
std::string TypeName() {
    return NameOf(typeid(T));
}

}  // namespace Inject
