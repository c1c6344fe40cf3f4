#pragma once
// A window's type as the stack knows it: the C++ type of its window component. A default-made key is
// null, which the pop signal reads as "the top window".
//     push->Fire(WindowType<AlertWindow>(), options);
//     pop->Fire(WindowTypeKey{});   // closes whatever is on top
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/inject/TypeId.h"

namespace Tidewell {

class WindowTypeKey {
public:
    WindowTypeKey() = default;
    explicit WindowTypeKey(const std::type_info& type) : _type(&type) {}

    bool IsNull() const { return _type == nullptr; }
    explicit operator bool() const { return _type != nullptr; }
    // Whether an object's exact run-time type is this one (a subclass does not match).
    template <class T>
    bool IsTypeOf(const T& object) const {
        return _type != nullptr && typeid(object) == *_type;
    }
    bool Matches(const std::type_index& type) const { return _type != nullptr && std::type_index(*_type) == type; }
    // "AlertWindow"; "null" for the null key.
    std::string Name() const {
        return _type == nullptr ? "null" : Inject::ShortTypeName(Inject::detail::Demangle(_type->name()));
    }

    friend bool operator==(const WindowTypeKey& a, const WindowTypeKey& b) {
        if (a._type == nullptr || b._type == nullptr) return a._type == b._type;
        return *a._type == *b._type;
    }

private:
    const std::type_info* _type = nullptr;
};

template <class T>
WindowTypeKey WindowType() {
    return WindowTypeKey(typeid(T));
}

}  // namespace Tidewell
