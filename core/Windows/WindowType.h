#pragma once
// A window's type as the stack knows it: the C++ type of its window component and the layout the window is
// made from, which the window class names once:
//     class AlertWindow : public Window {
//     public:
//         static constexpr const char* Layout = "Layouts/Windows/AlertWindow";
//     ...
//     push->Fire(WindowType<AlertWindow>(), options);
//     pop->Fire(WindowTypeKey{});   // closes whatever is on top
// A window type without a layout does not compile. A default-made key is null, which the pop signal reads as
// "the top window". Every window type the program names in WindowType<T>() is in All() before main, so a test
// can load each one's layout.
#include <concepts>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/inject/TypeId.h"

namespace Tidewell {

// A window class that names its layout.
template <class T>
concept WindowWithLayout = requires {
    { T::Layout } -> std::convertible_to<const char*>;
};

class WindowTypeKey {
public:
    WindowTypeKey() = default;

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
    // "Layouts/Windows/AlertWindow"; "" for the null key.
    const char* Layout() const { return _layout; }

    // The window types the program names, each once, in no set order.
    static const std::vector<WindowTypeKey>& All() { return Known(); }

    friend bool operator==(const WindowTypeKey& a, const WindowTypeKey& b) {
        if (a._type == nullptr || b._type == nullptr) return a._type == b._type;
        return *a._type == *b._type;
    }

private:
    template <WindowWithLayout T>
    friend WindowTypeKey WindowType();

    WindowTypeKey(const std::type_info& type, const char* layout) : _type(&type), _layout(layout) {}

    static std::vector<WindowTypeKey>& Known() {
        static std::vector<WindowTypeKey> known;
        return known;
    }
    static bool Note(WindowTypeKey key) {
        Known().push_back(key);
        return true;
    }
    // Initialised before main for every T that WindowType<T>() is made for.
    template <class T>
    static const bool Listed;

    const std::type_info* _type = nullptr;
    const char* _layout = "";
};

template <class T>
const bool WindowTypeKey::Listed = WindowTypeKey::Note(WindowTypeKey(typeid(T), T::Layout));

template <WindowWithLayout T>
WindowTypeKey WindowType() {
    static_assert(T::Layout[0] != '\0', "a window names the layout it is made from");
    static_cast<void>(WindowTypeKey::Listed<T>);
    return WindowTypeKey(typeid(T), T::Layout);
}

}  // namespace Tidewell
