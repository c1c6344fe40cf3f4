/*
 * Keeps typed preferences in memory and mirrors them to a JSON file. Loading happens once, in the
 * constructor; getters then read only the map, and setters go through Put and Changed, which
 * decide whether to write at once, at the end of the frame or when a batch closes. Write turns the
 * whole map into text and replaces the file, clearing the unsaved mark only on success. A file
 * that cannot be understood is moved aside; one that can be neither read nor moved turns writing
 * off, so its contents are not lost.
 */
#include "platform/engine/PreferenceStore.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Engine {

// The file: {"format":1,"values":{"<key>":{"type":"int","value":3}, ...}}. Types: "int", "float", "string",
// "int-array", "string-array". A float that is not finite is the text "NaN", "Infinity" or "-Infinity". A string
// that is not valid UTF-8 (JSON can only hold text) is an object {"base64":"..."}.
namespace {

using Json = nlohmann::json;
// Written by Write and required by Load: a file with another number is treated as unreadable and
// kept aside, so raising it needs a way to read the old layout.
constexpr int Format = 1;

// Well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    const auto size = text.size();
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    while (i < size) {
        unsigned char c = byte(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        // These bounds apply to the second byte only; later bytes use the plain 0x80 to 0xBF
        // range.
        unsigned char low = 0x80, high = 0xBF;
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // The narrowed bounds reject E0 80 80, which is overlong, and ED A0 80, which would be
            // the surrogate U+D800.
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            // In the same way F0 80 80 80 is overlong, and F4 90 80 80 would be U+110000, just
            // past the last code point.
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before its missing bytes are read.
        if (size - i < length) return false;
        if (byte(i + 1) < low || byte(i + 1) > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return false;
        i += length;
    }
    return true;
}

constexpr char Base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Adding to i rather than subtracting from the size keeps texts shorter than three bytes from
    // wrapping around.
    for (; i + 2 < bytes.size(); i += 3) {
        // Three bytes become four 6-bit indices: 4D 61 6E splits into 19, 22, 5 and 46, written as
        // "TWFu".
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                     static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out += Base64Digits[(n >> shift) & 63];
    }
    if (i < bytes.size()) {
        // One or two bytes are left, and the missing ones count as zero bits. A lone 4D gives
        // indices 19 and 16 and then padding: "TQ==".
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += Base64Digits[(n >> 18) & 63];
        out += Base64Digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? Base64Digits[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// On failure out may hold part of the result, so it is only meaningful when this returns true.
bool FromBase64(std::string_view text, std::string& out) {
    if (text.size() % 4 != 0) return false;
    out.clear();
    unsigned n = 0;
    int bits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '=') {
            // Padding is accepted only in the last two positions.
            if (i + 2 < text.size()) return false;
            continue;
        }
        // The explicit length of 64 leaves out the array's terminating zero, so a zero byte in the
        // text is not taken for a digit.
        const char* at = std::char_traits<char>::find(Base64Digits, 64, c);
        if (at == nullptr) return false;
        // Old high bits fall off the unsigned value harmlessly, since at most the low 12 bits are
        // still needed.
        n = n << 6 | static_cast<unsigned>(at - Base64Digits);
        bits += 6;
        // A byte is emitted whenever eight bits are available. For "TQ==" the count goes 6, then
        // 12, which yields one byte and leaves 4 padding bits that are dropped.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((n >> bits) & 0xFF);
        }
    }
    return true;
}

// Thrown only while reading a file; never leaves this file.
struct BadStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Json TextToJson(std::string_view text) {
    // Text that is not UTF-8 has to be wrapped, because dump throws on invalid strings.
    if (IsUtf8(text)) return std::string(text);
    return Json{{"base64", ToBase64(text)}};
}

std::string TextFromJson(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    // The object must have exactly this one member. Anything else throws, which makes Load reject
    // the whole file.
    if (json.is_object() && json.size() == 1 && json.contains("base64") && json["base64"].is_string()) {
        std::string bytes;
        if (FromBase64(json["base64"].get_ref<const std::string&>(), bytes)) return bytes;
    }
    throw BadStore("a text value is neither a string nor base64");
}

int IntFromJson(const Json& json) {
    // The parser stores non-negative integers as unsigned and negative ones as signed, so both are
    // range checked. 3000000000 is refused rather than wrapped, and 1.0 is refused because it is a
    // floating-point number.
    if (json.is_number_unsigned()) {
        if (json.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()})
            return static_cast<int>(json.get<std::uint64_t>());
    } else if (json.is_number_integer()) {
        auto value = json.get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    }
    throw BadStore("an int value is not an int");
}

Json FloatToJson(float value) {
    // JSON has no notation for these values, and the library would write them as null, which
    // FloatFromJson refuses.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Widening to double is exact, so a finite float comes back unchanged after a save and load.
    return static_cast<double>(value);
}

float FloatFromJson(const Json& json) {
    // Whole numbers are accepted too, so a hand-written 3 reads as 3.0.
    if (json.is_number()) return static_cast<float>(json.get<double>());
    if (json == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (json == "Infinity") return std::numeric_limits<float>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
    throw BadStore("a float value is not a number");
}

// Floats by their bits, so that NaN equals itself and -0 differs from 0.
template <class Value>
bool Same(const Value& a, const Value& b) {
    // With plain comparison a stored NaN would differ from itself and be written again on every
    // set, while a change from 0 to -0 would be missed.
    if (std::holds_alternative<float>(a) && std::holds_alternative<float>(b))
        return std::bit_cast<std::uint32_t>(std::get<float>(a)) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// Joins several lambdas into one callable, letting std::visit choose the one that matches the
// stored type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

PreferenceStore::~PreferenceStore() {
    // A store that may never be written said so when it opened.
    if (_unsaved && _writable) (void)Write();
}

void PreferenceStore::WriteAtFrameEnds(Runtime& runtime) {
    // Remembering the current state means that a runtime already paused now does not count as just
    // having paused.
    _paused = runtime.IsPaused();
    _frameEnds = runtime.AddFrameEndHook([this, &runtime] {
        // After a failed write the next change tries again, not every frame; going to the background tries at once.
        const bool pausedNow = runtime.IsPaused() && !_paused;
        _paused = runtime.IsPaused();
        // The flag is set by a change and cleared by Write whatever the outcome, while _unsaved
        // survives a failure. So a failed write is repeated on the next change or on the step into
        // pause.
        if (_writeAtFrameEnd || (pausedNow && _unsaved)) (void)Write();
    });
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    // A key held with another type gives null, just like a missing key. The pointer refers into
    // the map and is good only until that entry changes.
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    // A value stored as a float is not converted: reading it as an int returns the default.
    auto* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PreferenceStore::GetBool(std::string_view key, bool defaultValue) const {
    auto* value = Find<int>(key);
    // Booleans share the int type, so any stored non-zero int reads as true.
    return value ? *value != 0 : defaultValue;
}

std::vector<int> PreferenceStore::GetIntArray(std::string_view key, std::vector<int> defaultValue) const {
    auto* value = Find<std::vector<int>>(key);
    return value ? *value : defaultValue;
}

std::vector<std::string> PreferenceStore::GetStringArray(std::string_view key,
                                                         std::vector<std::string> defaultValue) const {
    auto* value = Find<std::vector<std::string>>(key);
    return value ? *value : defaultValue;
}

FileStatus PreferenceStore::SetInt(std::string_view key, int value) { return Put(key, value); }
FileStatus PreferenceStore::SetFloat(std::string_view key, float value) { return Put(key, value); }
FileStatus PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Put(key, std::string(value));
}
// Passing 1 or 0 picks the int alternative, which is the one GetBool looks for.
FileStatus PreferenceStore::SetBool(std::string_view key, bool value) { return Put(key, value ? 1 : 0); }
FileStatus PreferenceStore::SetIntArray(std::string_view key, std::span<const int> values) {
    return Put(key, std::vector<int>(values.begin(), values.end()));
}
FileStatus PreferenceStore::SetStringArray(std::string_view key, std::span<const std::string> values) {
    return Put(key, std::vector<std::string>(values.begin(), values.end()));
}

FileStatus PreferenceStore::Put(std::string_view key, Value value) {
    // Keys come from code, never from outside; JSON keeps only text.
    if (!IsUtf8(key)) throw std::invalid_argument("Preference key is not valid UTF-8");
    // Reached only with a valid key; a bad one has thrown before anything was modified.
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        // The same value again changes nothing on disk.
        if (Same(it->second, value) && !_unsaved) return {};
        // Also reached with an equal value while something is unsaved, so setting it again gives a
        // failed write another chance. The new value may have a different type from the old one.
        it->second = std::move(value);
    }
    return Changed();
}

FileStatus PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // Deleting a missing key counts as success and causes no write.
    if (it == _values.end()) return {};
    _values.erase(it);
    return Changed();
}

FileStatus PreferenceStore::DeleteAll() {
    _values.clear();
    return Changed();
}

// Inside a batch, or with the frame-end hook connected, success means only that the change is held
// in memory. Just the last path reports whether it reached the disk.
FileStatus PreferenceStore::Changed() {
    _unsaved = true;
    if (_batchDepth > 0) return {};
    if (_frameEnds.Connected()) {
        _writeAtFrameEnd = true;
        return {};
    }
    return Write();
}

FileStatus PreferenceStore::Save() {
    // The write is left to the end of the batch, so this success does not mean that the data is on
    // disk.
    if (_batchDepth > 0) return {};
    return Write();
}

FileStatus PreferenceStore::Write() {
    // Cleared before the outcome is known, which keeps a failing disk from being tried every
    // frame.
    _writeAtFrameEnd = false;
    if (!_unsaved) return {};
    if (!_writable) {
        auto status = FileStatus::Failure("The preference store " + _file.string() +
                                          " could not be read at start and is kept as it is");
        Log::Error("Unable to save preferences: {0}", status.Error());
        return status;
    }
    // Starts as an object, not null, so that an empty store writes "values":{} and passes the
    // object check in Load.
    Json values = Json::object();
    for (const auto& [key, value] : _values) {
        values[key] = std::visit(Overloaded{
                                     [](int v) {
                                         return Json{{"type", "int"}, {"value", v}};
                                     },
                                     [](float v) {
                                         return Json{{"type", "float"}, {"value", FloatToJson(v)}};
                                     },
                                     [](const std::string& v) {
                                         return Json{{"type", "string"}, {"value", TextToJson(v)}};
                                     },
                                     [](const std::vector<int>& v) {
                                         return Json{{"type", "int-array"}, {"value", v}};
                                     },
                                     [](const std::vector<std::string>& v) {
                                         // An explicit array keeps an empty list as [], since Load
                                         // insists on an array for this type.
                                         Json items = Json::array();
                                         for (const auto& item : v) items.push_back(TextToJson(item));
                                         return Json{{"type", "string-array"}, {"value", std::move(items)}};
                                     },
                                 },
                                 value);
    }
    // One float stored under "a" gives {"format":1,"values":{"a":{"type":"float","value":0.5}}}.
    const std::string text = Json{{"format", Format}, {"values", std::move(values)}}.dump();
    auto status = Files::WriteAtomic(_file, text);
    if (!status) {
        Log::Error("Unable to save preferences: {0}", status.Error());
        return status;
    }
    // Reached only after a successful write; until then the destructor and later calls still see
    // work to do.
    _unsaved = false;
    return status;
}

void PreferenceStore::Load() {
    if (int removed = Files::RemoveTemporaries(_file); removed > 0)
        Log::Warning("Removed {0} unfinished write(s) of the preference store {1}", removed, _file.string());

    auto text = Files::ReadText(_file);
    if (!text) {
        // No file yet is the normal first start: the map stays empty and writing stays allowed.
        if (text.Code() == std::errc::no_such_file_or_directory) return;
        // Permissions or the disk: the file may be fine, so it stays where it is and is never written over.
        _writable = false;
        Log::Error(
            "The preference store {0} could not be read ({1}); it stays as it is, the preferences start "
            "from their defaults and will not be saved",
            _file.string(), text.Error());
        return;
    }
    try {
        const Json root = Json::parse(text.Value());
        // Membership is checked first because indexing a const JSON object with a missing key is
        // undefined behaviour.
        if (!root.is_object() || !root.contains("format") || !root.contains("values"))
            throw BadStore("not a preference store");
        if (root["format"] != Format) throw BadStore("unknown format " + root["format"].dump());
        const Json& values = root["values"];
        if (!values.is_object()) throw BadStore("no values");
        // One bad entry rejects the whole file; entries are not skipped one by one.
        for (const auto& [key, entry] : values.items()) {
            if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string())
                throw BadStore("the value of \"" + key + "\" has no type");
            const auto& type = entry["type"].get_ref<const std::string&>();
            const Json& value = entry["value"];
            if (type == "int") {
                _values.emplace(key, IntFromJson(value));
            } else if (type == "float") {
                _values.emplace(key, FloatFromJson(value));
            } else if (type == "string") {
                _values.emplace(key, TextFromJson(value));
            } else if (type == "int-array" && value.is_array()) {
                std::vector<int> items;
                for (const auto& item : value) items.push_back(IntFromJson(item));
                _values.emplace(key, std::move(items));
            } else if (type == "string-array" && value.is_array()) {
                std::vector<std::string> items;
                for (const auto& item : value) items.push_back(TextFromJson(item));
                _values.emplace(key, std::move(items));
            } else {
                // An array type whose value is not an array ends up here as well.
                throw BadStore("the value of \"" + key + "\" has an unknown type \"" + type + "\"");
            }
        }
    } catch (const std::exception& e) {  // BadStore or the parser's own
        // Entries read before the error are dropped, so the store starts from defaults and not
        // from half a file.
        _values.clear();
        KeepAside(e.what());
    }
}

void PreferenceStore::KeepAside(const std::string& reason) {
    auto aside = Files::KeepAside(_file);
    if (aside) {
        // Writing stays allowed on this path: the old contents are under another name, so the next
        // write can create a new file at the original path.
        _keptAside = aside.Value();
        Log::Error(
            "The preference store {0} could not be read ({1}); it is kept as {2} and the preferences start "
            "from their defaults",
            _file.string(), reason, _keptAside.string());
        return;
    }
    // Left in place, it must not be overwritten either.
    _writable = false;
    Log::Error(
        "The preference store {0} could not be read ({1}) nor kept aside ({2}); the preferences start from "
        "their defaults and will not be saved",
        _file.string(), reason, aside.Error());
}

// Batches nest by counting. The store is held by pointer and has to outlive the batch.
PreferenceStore::Batch::Batch(PreferenceStore& store) : _store(&store) { ++_store->_batchDepth; }

PreferenceStore::Batch::~Batch() { End(); }

FileStatus PreferenceStore::Batch::End() {
    if (_store == nullptr) return {};
    // Emptying the pointer makes a second End, or the destructor after an explicit End, do
    // nothing, so the depth drops once per batch.
    auto* store = std::exchange(_store, nullptr);
    // With two nested batches the inner one lowers the depth from 2 to 1 and writes nothing; the
    // outer one reaches 0 and writes at once, without waiting for the frame to end.
    if (--store->_batchDepth > 0) return {};
    return store->Write();
}

}  // namespace Engine
