#pragma once
// How each kind of C++ value maps to JSON. `Decode` and `Encode` dispatch to the `DecodeValue` and
// `EncodeValue` overloads below, found by argument-dependent lookup; a type of its own gets its
// mapping by declaring both in its namespace:
//
//     void DecodeValue(Json::Reader& reader, Vector2Int& value);
//     void EncodeValue(Json::Writer& writer, const Vector2Int& value);
//
// Supported: bool, integers, float, double, std::string, enums (numbers, or names with a name table),
// std::vector, std::optional (absent = null), std::map keyed by text, integers or named enums,
// OrderedMap, Json::Value (verbatim), records declaring JSON_FIELDS, and adaptors (below).
// A type of its own may also leave its record member out, whatever the write options, by declaring
// `bool IsAbsent(const T& value)` beside its type; a member for which it holds is not written.
// A null read into a value that cannot be absent leaves it as it was (a record field keeps its
// initial value); only std::optional and Json::Value take the null.
//
// A member whose JSON form is another type is handed to the visitor through an adaptor, a small object
// over the member that reads and writes exactly as its `Stored` type would (nulls, skipped nulls and
// failures included) and converts on the way:
//
//     struct SlotField {
//         Book*& slot;
//         using Stored = std::optional<Json::Value>;  // the whole book, or null
//         Stored Save() const;
//         void Load(Stored stored);                   // only once the whole of it read
//     };
//     template <class V> void Fields(V& v) { SlotField slot{ActiveBook}; v("ActiveBook", slot); }
#include "platform/json/Enum.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Reader.h"
#include "platform/json/Value.h"
#include "platform/json/Writer.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Json {

template <class T>
concept Adaptor = requires(T& adaptor, const T& constant) {
    typename T::Stored;
    { constant.Save() } -> std::same_as<typename T::Stored>;
    adaptor.Load(std::declval<typename T::Stored>());
};

namespace Detail {

struct FieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <>
struct IsNullable<Value> : std::true_type {};

template <class T>
bool HoldsNull(const T&) {
    return false;
}
template <class T>
bool HoldsNull(const std::optional<T>& value) {
    return !value.has_value();
}
inline bool HoldsNull(const Value& value) { return value.IsNull(); }

template <Adaptor T>
struct IsNullable<T> : IsNullable<typename T::Stored> {};
template <Adaptor T>
bool HoldsNull(const T& adaptor) {
    return HoldsNull(adaptor.Save());
}

template <class T>
bool LeftOut(const T& value) {
    if constexpr (requires { IsAbsent(value); }) {
        return IsAbsent(value);
    } else {
        return false;
    }
}

}  // namespace Detail

template <class T>
concept Record = requires(T& record, Detail::FieldProbe& probe) {
    record.Fields(probe);
};

template <class T>
void Decode(Reader& reader, T& value) {
    if constexpr (!Detail::IsNullable<T>::value) {
        if (reader.IsNull()) return;
    }
    DecodeValue(reader, value);
}

template <class T>
void Encode(Writer& writer, const T& value) {
    EncodeValue(writer, value);
}

// Scalars

inline void DecodeValue(Reader& reader, bool& value) { reader.ReadBool(value); }
inline void DecodeValue(Reader& reader, float& value) { reader.ReadFloat(value); }
inline void DecodeValue(Reader& reader, double& value) { reader.ReadDouble(value); }
inline void DecodeValue(Reader& reader, std::string& value) { reader.ReadString(value); }
inline void DecodeValue(Reader& reader, Value& value) { reader.ReadRaw(value); }

template <std::integral T>
requires(!std::same_as<T, bool>) void DecodeValue(Reader& reader, T& value) {
    if constexpr (std::is_signed_v<T>) {
        std::int64_t number = 0;
        if (reader.ReadSigned(number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())) {
            value = static_cast<T>(number);
        }
    } else {
        std::uint64_t number = 0;
        if (reader.ReadUnsigned(number, std::numeric_limits<T>::max())) value = static_cast<T>(number);
    }
}

template <std::same_as<bool> T>
void EncodeValue(Writer& writer, T value) {
    writer.WriteBool(value);
}
template <std::integral T>
requires(!std::same_as<T, bool>) void EncodeValue(Writer& writer, T value) {
    if constexpr (std::is_signed_v<T>) {
        writer.WriteSigned(value);
    } else {
        writer.WriteUnsigned(value);
    }
}
template <std::same_as<float> T>
void EncodeValue(Writer& writer, T value) {
    writer.WriteFloat(value);
}
template <std::same_as<double> T>
void EncodeValue(Writer& writer, T value) {
    writer.WriteDouble(value);
}
inline void EncodeValue(Writer& writer, const std::string& value) { writer.WriteString(value); }
inline void EncodeValue(Writer& writer, const Value& value) { writer.WriteRaw(value); }

// Enums

template <class E>
requires std::is_enum_v<E>
void DecodeValue(Reader& reader, E& value) {
    if constexpr (NamedEnum<E>) {
        if (reader.IsString()) {
            std::string name;
            reader.ReadString(name);
            if (auto named = EnumFromName<E>(name, true)) {
                value = *named;
            } else {
                reader.Fail("unknown name \"" + name + "\"");
            }
            return;
        }
    }
    std::underlying_type_t<E> number{};
    DecodeValue(reader, number);
    if (!reader.Failed()) value = static_cast<E>(number);
}

template <class E>
requires std::is_enum_v<E>
void EncodeValue(Writer& writer, E value) {
    if constexpr (NamedEnum<E>) {
        const std::string_view name = NameOf(value);
        if (!name.empty()) {
            writer.WriteString(name);
            return;
        }
    }
    EncodeValue(writer, static_cast<std::underlying_type_t<E>>(value));
}

// Map keys: text as it stands, integers in decimal, named enums by name.

namespace Detail {

template <class K>
bool KeyFromText(std::string_view text, K& key) {
    if constexpr (std::same_as<K, std::string>) {
        key.assign(text);
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (NamedEnum<K>) {
            if (auto named = EnumFromName<K>(text, true)) {
                key = *named;
                return true;
            }
        }
        std::underlying_type_t<K> number{};
        if (!KeyFromText(text, number)) return false;
        key = static_cast<K>(number);
        return true;
    } else {
        static_assert(std::integral<K> && !std::same_as<K, bool>, "map keys are text, integers or enums");
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, key);
        return error == std::errc() && stop == end;
    }
}

template <class K>
std::string KeyToText(const K& key) {
    if constexpr (std::same_as<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (NamedEnum<K>) {
            const std::string_view name = NameOf(key);
            if (!name.empty()) return std::string(name);
        }
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

}  // namespace Detail

// Containers

template <class T>
void DecodeValue(Reader& reader, std::vector<T>& value) {
    std::size_t size = 0;
    if (!reader.BeginArray(size)) return;
    // Every element starts as a new T, so a record element keeps its fields' initial values.
    value.clear();
    value.resize(size);
    for (std::size_t i = 0; i < size && !reader.Failed(); ++i) {
        reader.EnterElement(i);
        if constexpr (std::same_as<T, bool>) {
            bool element = false;
            Decode(reader, element);
            value[i] = element;
        } else {
            Decode(reader, value[i]);
        }
        reader.Leave();
    }
}

template <class T>
void EncodeValue(Writer& writer, const std::vector<T>& value) {
    writer.BeginArray();
    for (const auto& element : value) Encode(writer, static_cast<const T&>(element));
    writer.EndArray();
}

template <class T>
void DecodeValue(Reader& reader, std::optional<T>& value) {
    if (reader.IsNull()) {
        value.reset();
        return;
    }
    value.emplace();
    Decode(reader, *value);
}

template <class T>
void EncodeValue(Writer& writer, const std::optional<T>& value) {
    if (value) {
        Encode(writer, *value);
    } else {
        writer.WriteNull();
    }
}

namespace Detail {

template <class Insert>
void DecodeMembers(Reader& reader, Insert insert) {
    std::size_t size = 0;
    if (!reader.BeginObject(size)) return;
    for (std::size_t i = 0; i < size && !reader.Failed(); ++i) insert(i);
}

}  // namespace Detail

template <class K, class T, class C, class A>
void DecodeValue(Reader& reader, std::map<K, T, C, A>& value) {
    value.clear();
    Detail::DecodeMembers(reader, [&](std::size_t i) {
        K key{};
        if (!Detail::KeyFromText(reader.KeyAt(i), key)) {
            reader.Fail("unknown key \"" + std::string(reader.KeyAt(i)) + "\"");
            return;
        }
        T item{};
        reader.EnterMemberAt(i);
        Decode(reader, item);
        reader.Leave();
        value.insert_or_assign(std::move(key), std::move(item));
    });
}

template <class K, class T, class C, class A>
void EncodeValue(Writer& writer, const std::map<K, T, C, A>& value) {
    writer.BeginObject();
    for (const auto& [key, item] : value) {
        writer.Key(Detail::KeyToText(key));
        Encode(writer, item);
    }
    writer.EndObject();
}

template <class T, class K>
void DecodeValue(Reader& reader, OrderedMap<T, K>& value) {
    value.Clear();
    Detail::DecodeMembers(reader, [&](std::size_t i) {
        K key{};
        if (!Detail::KeyFromText(reader.KeyAt(i), key)) {
            reader.Fail("unknown key \"" + std::string(reader.KeyAt(i)) + "\"");
            return;
        }
        T item{};
        reader.EnterMemberAt(i);
        Decode(reader, item);
        reader.Leave();
        value.Set(std::move(key), std::move(item));
    });
}

template <class T, class K>
void EncodeValue(Writer& writer, const OrderedMap<T, K>& value) {
    writer.BeginObject();
    for (const auto& [key, item] : value) {
        writer.Key(Detail::KeyToText(key));
        Encode(writer, item);
    }
    writer.EndObject();
}

// Adaptors

template <Adaptor T>
void DecodeValue(Reader& reader, T& adaptor) {
    typename T::Stored stored{};
    Decode(reader, stored);
    if (!reader.Failed()) adaptor.Load(std::move(stored));
}

template <Adaptor T>
void EncodeValue(Writer& writer, const T& adaptor) {
    Encode(writer, adaptor.Save());
}

// Records

namespace Detail {

class FieldDecoder {
public:
    explicit FieldDecoder(Reader& reader) : _reader(reader) {}
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (_reader.Failed() || !_reader.EnterMember(name)) return;
        Decode(_reader, field);
        _reader.Leave();
    }

private:
    Reader& _reader;
};

class FieldEncoder {
public:
    explicit FieldEncoder(Writer& writer) : _writer(writer) {}
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (LeftOut(field) || (_writer.SkipNulls() && HoldsNull(field))) return;
        _writer.Member(name);
        Encode(_writer, static_cast<const T&>(field));
    }

private:
    Writer& _writer;
};

}  // namespace Detail

template <Record T>
void DecodeValue(Reader& reader, T& record) {
    std::size_t size = 0;
    if (!reader.BeginObject(size)) return;
    Detail::FieldDecoder fields(reader);
    record.Fields(fields);
}

// A record's members, written into the object the writer has open: a caller may write members of its own
// beside them.
template <Record T>
void EncodeMembers(Writer& writer, const T& record) {
    Detail::FieldEncoder fields(writer);
    // The field list is declared once for both directions; encoding only reads the fields.
    const_cast<T&>(record).Fields(fields);
}

template <Record T>
void EncodeValue(Writer& writer, const T& record) {
    writer.BeginObject();
    EncodeMembers(writer, record);
    writer.EndObject();
}

}  // namespace Json
