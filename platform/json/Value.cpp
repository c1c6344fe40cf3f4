/*
 * Reads and edits the variant that holds a JSON value, testing which alternative is stored on
 * access. Const readers answer a mismatch with a fallback or a shared empty text, array or object,
 * so lookups can be chained over unexpected input. The mutable accessors turn null into a
 * container and throw on any other mismatch.
 */
#include "platform/json/Value.h"

#include <cmath>
#include <stdexcept>

namespace Json {
namespace {
// The const readers return references, so a mismatch needs something to refer to that outlives the
// call.
const std::string kEmptyString;
const Value::ArrayType kEmptyArray;
const Value::ObjectType kEmptyObject;
}  // namespace

bool Value::AsBool(bool fallback) const {
    if (const bool* value = std::get_if<bool>(&_data)) return *value;
    return fallback;
}

std::int64_t Value::AsInt(std::int64_t fallback) const {
    if (const std::int64_t* value = std::get_if<std::int64_t>(&_data)) return *value;
    if (const double* value = std::get_if<double>(&_data)) {
        // 2^63 is exactly representable; anything at or beyond it does not fit.
        if (std::isfinite(*value) && *value >= -9223372036854775808.0 && *value < 9223372036854775808.0) {
            // The range test must come first, because converting an out-of-range double is
            // undefined. 2.9 gives 2 and -2.9 gives -2, while NaN and 1e19 give the fallback.
            return static_cast<std::int64_t>(*value);
        }
    }
    return fallback;
}

double Value::AsDouble(double fallback) const {
    if (const double* value = std::get_if<double>(&_data)) return *value;
    // Integers beyond 2^53 can round: 9007199254740993 becomes 9007199254740992.
    if (const std::int64_t* value = std::get_if<std::int64_t>(&_data)) return static_cast<double>(*value);
    return fallback;
}

const std::string& Value::AsString() const {
    if (const std::string* value = std::get_if<std::string>(&_data)) return *value;
    return kEmptyString;
}

const Value::ArrayType& Value::AsArray() const {
    if (const ArrayType* value = std::get_if<ArrayType>(&_data)) return *value;
    return kEmptyArray;
}

const Value::ObjectType& Value::AsObject() const {
    if (const ObjectType* value = std::get_if<ObjectType>(&_data)) return *value;
    return kEmptyObject;
}

Value::ArrayType& Value::AsArray() {
    // Only null is replaced, so an existing array keeps its elements.
    if (IsNull()) _data = ArrayType{};
    if (ArrayType* value = std::get_if<ArrayType>(&_data)) return *value;
    throw std::logic_error("Json::Value is not an array");
}

Value::ObjectType& Value::AsObject() {
    if (IsNull()) _data = ObjectType{};
    if (ObjectType* value = std::get_if<ObjectType>(&_data)) return *value;
    throw std::logic_error("Json::Value is not an object");
}

// A member holding JSON null gives a pointer to a null Value, which tells it apart from a missing
// one.
const Value* Value::Find(std::string_view key) const {
    if (const ObjectType* object = std::get_if<ObjectType>(&_data)) return object->Find(key);
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    if (ObjectType* object = std::get_if<ObjectType>(&_data)) return object->Find(key);
    return nullptr;
}

// Text counts as 0, whatever its length.
std::size_t Value::Size() const {
    if (const ArrayType* array = std::get_if<ArrayType>(&_data)) return array->size();
    if (const ObjectType* object = std::get_if<ObjectType>(&_data)) return object->Size();
    return 0;
}

}  // namespace Json
