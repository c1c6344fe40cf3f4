#pragma once
// A whole-number member that reads only within [Min, Max], handed to the field visitor over the member (an
// adaptor, see Codec.h):
//     template <class V> void Fields(V& v) { Json::Bounded<int, 0, 100> level{Level}; v("Level", level); }
// A number outside fails the read at that member ("Level: 250 is outside 0..100") and the member keeps its
// value; it is written as the member stands. For numbers from outside that later arithmetic must not overflow.
#include "platform/json/Codec.h"
#include "platform/json/Reader.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace Json {

template <std::integral T, T Min, T Max>
requires(std::is_signed_v<T> && !std::same_as<T, bool> && Min <= Max) struct Bounded {
    T& member;
    using Stored = T;
    Stored Save() const { return member; }
    void Load(Stored value) { member = value; }
};

// Chosen over the adaptors' own reading: the bounds are checked before the member is touched.
template <std::integral T, T Min, T Max>
void DecodeValue(Reader& reader, Bounded<T, Min, Max>& field) {
    std::int64_t number = 0;
    if (!reader.ReadSigned(number, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()))
        return;
    if (number < Min || number > Max) {
        reader.Fail(std::to_string(number) + " is outside " + std::to_string(Min) + ".." + std::to_string(Max));
        return;
    }
    field.Load(static_cast<T>(number));
}

}  // namespace Json
