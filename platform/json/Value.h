#pragma once
// Any JSON value, kept verbatim: null, bool, integer, double, text, array, or an object whose members
// keep their order. Read and written like any other field; game code inspects it without the backend.
#include "platform/json/OrderedMap.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Json {

class Value {
public:
    enum class Kind { Null, Bool, Int, Double, String, Array, Object };
    using ArrayType = std::vector<Value>;
    using ObjectType = OrderedMap<Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Value(T value) : _data(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T value) : _data(static_cast<std::int64_t>(value)) {}
    Value(double value) : _data(value) {}
    Value(float value) : _data(static_cast<double>(value)) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(std::string_view value) : _data(std::string(value)) {}
    Value(const char* value) : _data(std::string(value)) {}
    Value(ArrayType value) : _data(std::move(value)) {}
    Value(ObjectType value) : _data(std::move(value)) {}

    static Value MakeArray() { return Value(ArrayType{}); }
    static Value MakeObject() { return Value(ObjectType{}); }

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsDouble() const { return GetKind() == Kind::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Readers give `fallback` (or an empty text, array or object) when the value is of another kind.
    bool AsBool(bool fallback = false) const;
    // An integer, or a double cut toward zero when it fits in 64 bits.
    std::int64_t AsInt(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    const std::string& AsString() const;
    const ArrayType& AsArray() const;
    const ObjectType& AsObject() const;

    // Mutable access: a null value becomes an empty array or object first; any other kind is a
    // programming error (std::logic_error).
    ArrayType& AsArray();
    ObjectType& AsObject();

    // The member `key` of an object, or null when there is none (or this is no object).
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    // The member `key`, appended as null when missing.
    Value& operator[](std::string_view key) { return AsObject()[key]; }
    void Append(Value value) { AsArray().push_back(std::move(value)); }
    // Elements of an array or members of an object; 0 otherwise.
    std::size_t Size() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, ArrayType, ObjectType> _data;
};

}  // namespace Json
