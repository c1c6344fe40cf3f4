/*
 * Turns a player into JSON by compile-time dispatch: Value picks a branch from the type it is
 * given, and adaptors, optionals and containers call it again for what they hold. For a record,
 * RecordValue passes the writer itself to Fields, which calls back operator() with a name and a
 * member, and that leads to Value again. The pieces are appended to one string, so the order of
 * calls is the order of the output. The only other state is _first, which decides whether a record
 * member needs a comma.
 */
#include "core/Player/UserStateWriter.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Player/Player.h"
#include "platform/json/Enum.h"
#include "platform/json/Json.h"

namespace Tidewell {
namespace {

// The length of a valid UTF-8 sequence at the start of `text`; 0 when it is not one.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads a byte without a check, so `text` must not be empty. String calls this inside its
    // loop, where at least one byte is left.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) length = 2, point = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, point = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, point = lead & 0x07;
    else return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For E2 82 AC the lead leaves 0x02, then 0x82 makes
        // it 0x82 and 0xAC makes it 0x20AC, the euro sign.
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length: the lowest code point that needs so many bytes. C0 AF decodes to 0x2F,
    // below 0x80, so this overlong form is refused.
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

class TextWriter {
public:
    std::string text;

    void String(std::string_view value) {
        text += '"';
        for (std::size_t i = 0; i < value.size();) {
            const char c = value[i];
            const auto u = static_cast<unsigned char>(c);
            if (u >= 0x80) {
                const std::size_t length = Utf8Length(value.substr(i));
                if (length == 0) {
                    // Only one byte is skipped, so valid text after a bad byte survives. A
                    // sequence cut off after E2 82 gives two replacement characters.
                    text += "\xEF\xBF\xBD";
                    ++i;
                } else {
                    text.append(value.substr(i, length));
                    i += length;
                }
                continue;
            }
            switch (c) {
                case '"':
                    text += "\\\"";
                    break;
                case '\\':
                    text += "\\\\";
                    break;
                case '\n':
                    text += "\\n";
                    break;
                case '\r':
                    text += "\\r";
                    break;
                case '\t':
                    text += "\\t";
                    break;
                case '\b':
                    text += "\\b";
                    break;
                case '\f':
                    text += "\\f";
                    break;
                default:
                    if (u < 0x20) {
                        static constexpr char hex[] = "0123456789abcdef";
                        text += "\\u00";
                        text += hex[u >> 4];
                        text += hex[u & 0xF];
                    } else {
                        text += c;
                    }
            }
            ++i;
        }
        text += '"';
    }

    template <class T>
    void Value(const T& value) {
        // The order of the tests matters. An adaptor's saved form must win over its own shape,
        // bool also satisfies std::integral and would come out as 1 or 0, and a string or map
        // would pass the range test and become an array.
        if constexpr (Json::Adaptor<T>) {
            Value(value.Save());
        } else if constexpr (std::same_as<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (Json::NamedEnum<T>) {
                const std::string_view name = Json::NameOf(value);
                // A value without a name falls through to its number, so it is still written.
                if (!name.empty()) return String(name);
            }
            Number(static_cast<std::int64_t>(value));
        } else if constexpr (std::integral<T>) {
            Number(static_cast<std::int64_t>(value));
        } else if constexpr (std::same_as<T, float>) {
            Float(value);
        } else if constexpr (std::same_as<T, std::string>) {
            String(value);
        } else if constexpr (std::same_as<T, Json::Value>) {
            text += Json::Write(value);
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            if (value) Value(*value);
            else text += "null";
        } else if constexpr (requires {
                                 typename T::key_type;
                                 typename T::mapped_type;
                             }) {
            text += '{';
            bool first = true;
            for (const auto& [key, item] : value) {
                if (!first) text += ',';
                first = false;
                Key(key);
                text += ':';
                Value(item);
            }
            text += '}';
        } else if constexpr (requires {
                                 value.begin();
                                 value.end();
                             }) {
            text += '[';
            bool first = true;
            for (const auto& item : value) {
                if (!first) text += ',';
                first = false;
                Value(item);
            }
            text += ']';
        } else {
            // The last resort, so a type that matches no branch above must have Fields. The cast
            // gives Fields a non-const record, but operator() hands the members to Value as const
            // and nothing is changed.
            RecordValue(const_cast<T&>(value));
        }
    }

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (!_first) text += ',';
        _first = false;
        String(name);
        text += ':';
        Value(member);
    }

private:
    template <class T>
    void RecordValue(T& record) {
        // Saved and restored because records nest. Without the restore, an empty inner record
        // would leave _first true and the outer record's next member would lose its comma.
        const bool outer = _first;
        _first = true;
        text += '{';
        record.Fields(*this);
        text += '}';
        _first = outer;
    }

    template <class K>
    void Key(const K& key) {
        if constexpr (std::same_as<K, std::string>) {
            String(key);
        } else if constexpr (std::is_enum_v<K>) {
            if constexpr (Json::NamedEnum<K>) {
                const std::string_view name = Json::NameOf(key);
                if (!name.empty()) return String(name);
            }
            text += '"';
            Number(static_cast<std::int64_t>(key));
            text += '"';
        } else {
            // JSON keys must be strings, so the number 12 becomes "12".
            text += '"';
            Number(static_cast<std::int64_t>(key));
            text += '"';
        }
    }

    void Number(std::int64_t value) {
        // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot
        // run out of room.
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        text.append(digits, result.ptr);
    }

    void Float(float value) {
        // JSON has no way to write NaN or infinity.
        if (!std::isfinite(value)) {
            text += "null";
            return;
        }
        char digits[32];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        const std::string_view written(digits, static_cast<std::size_t>(result.ptr - digits));
        text.append(written);
        // Keeps a whole number recognisable as a float: 100 becomes 100.0, while 0.5 and 1e+20
        // stay as they are.
        if (written.find_first_of(".eE") == std::string_view::npos) text += ".0";
    }

    bool _first = true;
};

}  // namespace

std::string UserStateWriter::Write(const Player& player) {
    TextWriter writer;
    // Room for 131072 bytes up front saves repeated regrowth; a longer text still grows the
    // string.
    writer.text.reserve(128 * 1024);
    writer.Value(player);
    // A member of a local is not moved on return by itself, so without std::move the whole text
    // would be copied.
    return std::move(writer.text);
}

}  // namespace Tidewell
