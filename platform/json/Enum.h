#pragma once
// Enumerations are numbers in JSON unless they opt in to names with a name table, declared next to
// the enum in its own namespace:
//
//     enum class BoosterType { Police = 0, Bomb = 1, Joker = 2 };
//     JSON_ENUM_NAMES(BoosterType, Police, Bomb, Joker)
//
// A named enum is written as its name, read from a name (any case) or a number, and can key a map.
#include "platform/json/Detail/ForEach.h"
#include "platform/json/Naming.h"

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Json {

template <class E>
struct EnumName {
    E Value;
    std::string_view Name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    JsonEnumNames(value);
};

// The name of `value`, or an empty text when the table lacks it.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    for (const auto& entry : JsonEnumNames(value)) {
        if (entry.Value == value) return entry.Name;
    }
    return {};
}

// The value named `name`, matched exactly or, with `ignoreCase`, without regard to (ASCII) case.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    for (const auto& entry : JsonEnumNames(E{})) {
        if (ignoreCase ? EqualsIgnoreCase(entry.Name, name) : entry.Name == name) return entry.Value;
    }
    return std::nullopt;
}

}  // namespace Json

#define JSON_DETAIL_ENUM_ENTRY(Type, name) ::Json::EnumName<Type>{Type::name, #name},
#define JSON_ENUM_NAMES(Type, ...)                                                          \
    constexpr auto JsonEnumNames(Type) {                                                    \
        return std::array{JSON_DETAIL_FOR_EACH(JSON_DETAIL_ENUM_ENTRY, Type, __VA_ARGS__)}; \
    }
