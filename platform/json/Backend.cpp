// The one translation unit that sees the JSON backend: Reader and Writer over nlohmann's ordered
// documents (member order as in the text, and as written).
#include "platform/json/Reader.h"
#include "platform/json/Value.h"
#include "platform/json/Writer.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace Json {
namespace {

using Document = nlohmann::ordered_json;

// Deeper documents are refused before parsing, so nothing that walks them recursively can overflow.
constexpr std::size_t kMaxDepth = 512;

Document ToDocument(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Bool:
            return value.AsBool();
        case Value::Kind::Int:
            return value.AsInt();
        case Value::Kind::Double:
            return value.AsDouble();
        case Value::Kind::String:
            return value.AsString();
        case Value::Kind::Array: {
            Document array = Document::array();
            for (const Value& element : value.AsArray()) array.push_back(ToDocument(element));
            return array;
        }
        case Value::Kind::Object: {
            Document object = Document::object();
            for (const auto& [key, member] : value.AsObject()) object[key] = ToDocument(member);
            return object;
        }
    }
    return nullptr;
}

Value FromDocument(const Document& document) {
    switch (document.type()) {
        case Document::value_t::boolean:
            return Value(document.get<bool>());
        case Document::value_t::number_integer:
            return Value(document.get<std::int64_t>());
        case Document::value_t::number_unsigned: {
            const auto number = document.get<std::uint64_t>();
            // An Int is a signed 64-bit number: 9223372036854775807 stays an Int,
            // 9223372036854775808 becomes a double, and larger numbers may lose low digits.
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return Value(static_cast<std::int64_t>(number));
            }
            return Value(static_cast<double>(number));
        }
        case Document::value_t::number_float:
            return Value(document.get<double>());
        case Document::value_t::string:
            return Value(document.get_ref<const std::string&>());
        case Document::value_t::array: {
            Value array = Value::MakeArray();
            auto& elements = array.AsArray();
            elements.reserve(document.size());
            for (const Document& element : document) elements.push_back(FromDocument(element));
            return array;
        }
        case Document::value_t::object: {
            Value object = Value::MakeObject();
            auto& members = object.AsObject();
            for (const auto& [key, member] : document.items()) members.Set(key, FromDocument(member));
            return object;
        }
        default:
            return Value();
    }
}

struct Position {
    std::size_t Line = 1;
    std::size_t Column = 1;
};

// Line and column (from 1) of the byte at `offset`.
Position PositionOf(std::string_view text, std::size_t offset) {
    Position position;
    offset = std::min(offset, text.size());
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.Line;
            position.Column = 1;
        } else {
            ++position.Column;
        }
    }
    return position;
}

// The offset of the first bracket nested deeper than kMaxDepth, or npos.
std::size_t FindTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash hides the next byte, so an escaped quote does not end the string and
            // brackets after it stay uncounted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With the limit at 512, the 512th nested bracket passes and the offset of the 513th
            // is returned.
            if (++depth > kMaxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets at depth 0 are left to the parser; decrementing an unsigned
            // zero would wrap to a huge depth.
            --depth;
        }
    }
    return std::string_view::npos;
}

// nlohmann's text without its "[json.exception...] parse error at line 1, column 2: " prefix.
std::string ParseErrorDetail(const std::string& what) {
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

const char* KindName(const Document& document) {
    switch (document.type()) {
        case Document::value_t::null:
            return "null";
        case Document::value_t::boolean:
            return "boolean";
        case Document::value_t::string:
            return "string";
        case Document::value_t::array:
            return "array";
        case Document::value_t::object:
            return "object";
        default:
            return "number";
    }
}

}  // namespace

// Reader

struct Reader::State {
    // One step on the path from the root to the current node. Node and Key point into Root, so
    // Root must not change once a child has been entered. Index counts only when IsElement is
    // true, Key only when it is false.
    struct Frame {
        const Document* Node;
        std::string_view Key;
        std::size_t Index;
        bool IsElement;
    };

    Document Root;
    Naming Rule = Naming::Exact;
    // Frames[0] is the root and is never popped, which keeps Current valid.
    std::vector<Frame> Frames;
    bool Failed = false;
    std::string Error;
    std::size_t Line = 0;
    std::size_t Column = 0;

    const Document& Current() const { return *Frames.back().Node; }

    // The first failure wins; later ones cannot replace its message or path. The path comes from
    // the frames after the root: member items, element 2, member name gives "items[2].name: "
    // before the message.
    void Fail(std::string_view message) {
        if (Failed) return;
        Failed = true;
        std::string path;
        for (std::size_t i = 1; i < Frames.size(); ++i) {
            const Frame& frame = Frames[i];
            if (frame.IsElement) {
                path += '[';
                path += std::to_string(frame.Index);
                path += ']';
            } else {
                if (!path.empty()) path += '.';
                path += frame.Key;
            }
        }
        Error = path.empty() ? std::string(message) : path + ": " + std::string(message);
    }

    // Gate for the typed reads: after a failure it refuses without a new message, and the read
    // leaves its output untouched. Otherwise a mismatch gives, for example, "expected boolean,
    // found string".
    bool Expect(bool ok, const char* expected) {
        if (Failed) return false;
        if (!ok) {
            Fail(std::string("expected ") + expected + ", found " + KindName(Current()));
            return false;
        }
        return true;
    }
};

Reader::Reader(std::string_view text, Naming naming) : _state(std::make_unique<State>()) {
    _state->Rule = naming;
    // Pushed before the early return below, so Current works even on a failed reader. The frame
    // points at the Root member itself, which the parse assigns in place.
    _state->Frames.push_back({&_state->Root, {}, 0, false});
    const std::size_t tooDeep = FindTooDeep(text);
    if (tooDeep != std::string_view::npos) {
        const Position position = PositionOf(text, tooDeep);
        _state->Failed = true;
        _state->Line = position.Line;
        _state->Column = position.Column;
        _state->Error = "Malformed JSON at line " + std::to_string(position.Line) + ", column " +
                        std::to_string(position.Column) + ": nested deeper than " + std::to_string(kMaxDepth) +
                        " levels";
        return;
    }
    try {
        _state->Root = Document::parse(text.begin(), text.end());
    } catch (const Document::parse_error& error) {
        const Position position = PositionOf(text, error.byte > 0 ? error.byte - 1 : 0);
        _state->Failed = true;
        _state->Line = position.Line;
        _state->Column = position.Column;
        _state->Error = "Malformed JSON at line " + std::to_string(position.Line) + ", column " +
                        std::to_string(position.Column) + ": " + ParseErrorDetail(error.what());
    } catch (const Document::exception& error) {
        // Takes the backend's other errors, such as a number too large for a double (1e999). They
        // carry no byte, so Line and Column stay 0.
        _state->Failed = true;
        _state->Error = std::string("Malformed JSON: ") + error.what();
    }
}

Reader::Reader(const Value& root, Naming naming) : _state(std::make_unique<State>()) {
    _state->Rule = naming;
    _state->Root = ToDocument(root);
    _state->Frames.push_back({&_state->Root, {}, 0, false});
}

Reader::~Reader() = default;

Naming Reader::GetNaming() const { return _state->Rule; }
bool Reader::Failed() const { return _state->Failed; }
void Reader::Fail(std::string_view message) { _state->Fail(message); }

// Moves the message out but leaves Failed set, so take the result once: a second call still fails,
// with unspecified text.
Result Reader::TakeResult() {
    if (!_state->Failed) return Result();
    return Result::Failure(std::move(_state->Error), _state->Line, _state->Column);
}

bool Reader::IsNull() const { return _state->Current().is_null(); }
bool Reader::IsString() const { return _state->Current().is_string(); }

bool Reader::ReadBool(bool& out) {
    if (!_state->Expect(_state->Current().is_boolean(), "boolean")) return false;
    out = _state->Current().get<bool>();
    return true;
}

// Accepts a whole number however it was written: 3 and 3.0 both give 3, while 3.5 fails. `out` is
// written only on success.
bool Reader::ReadSigned(std::int64_t& out, std::int64_t min, std::int64_t max) {
    const Document& node = _state->Current();
    if (!_state->Expect(node.is_number(), "integer")) return false;
    if (node.is_number_unsigned()) {
        const auto number = node.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) {
            _state->Fail("number out of range");
            return false;
        }
        out = static_cast<std::int64_t>(number);
        return true;
    }
    // is_number_integer is also true for unsigned numbers, so this test must follow the one above;
    // read as signed, a value above 2^63-1 would come out negative.
    if (node.is_number_integer()) {
        const auto number = node.get<std::int64_t>();
        if (number < min || number > max) {
            _state->Fail("number out of range");
            return false;
        }
        out = number;
        return true;
    }
    const double number = node.get<double>();
    // NaN is unequal to itself, so one carried in by a Value also fails here, before the cast,
    // which is undefined for it.
    if (number != std::trunc(number)) {
        _state->Fail("expected integer, found " + node.dump());
        return false;
    }
    // static_cast<double>(max) + 1 is exact for every limit up to 2^63.
    if (number < static_cast<double>(min) || number >= static_cast<double>(max) + 1.0) {
        _state->Fail("number out of range");
        return false;
    }
    out = static_cast<std::int64_t>(number);
    return true;
}

bool Reader::ReadUnsigned(std::uint64_t& out, std::uint64_t max) {
    const Document& node = _state->Current();
    if (!_state->Expect(node.is_number(), "integer")) return false;
    if (node.is_number_unsigned()) {
        const auto number = node.get<std::uint64_t>();
        if (number > max) {
            _state->Fail("number out of range");
            return false;
        }
        out = number;
        return true;
    }
    if (node.is_number_integer()) {
        // A signed number may still be a positive one (layout data is re-read from parsed values).
        const auto number = node.get<std::int64_t>();
        // The sign is tested first: cast to unsigned, -1 would become 2^64-1 and could pass as a
        // large number.
        if (number < 0 || static_cast<std::uint64_t>(number) > max) {
            _state->Fail("number out of range");
            return false;
        }
        out = static_cast<std::uint64_t>(number);
        return true;
    }
    const double number = node.get<double>();
    if (number != std::trunc(number)) {
        _state->Fail("expected integer, found " + node.dump());
        return false;
    }
    // For max 2^64-1 the cast already rounds up to 2^64 and adding 1 changes nothing, so >=
    // refuses 2^64 itself and the cast below stays in range.
    if (number < 0 || number >= static_cast<double>(max) + 1.0) {
        _state->Fail("number out of range");
        return false;
    }
    out = static_cast<std::uint64_t>(number);
    return true;
}

bool Reader::ReadFloat(float& out) {
    double number = 0;
    if (!ReadDouble(number)) return false;
    // Casting a double beyond float's range is undefined, so 1e39 fails here; surplus precision is
    // rounded away without a failure.
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        _state->Fail("number out of range");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool Reader::ReadDouble(double& out) {
    if (!_state->Expect(_state->Current().is_number(), "number")) return false;
    out = _state->Current().get<double>();
    return true;
}

bool Reader::ReadString(std::string& out) {
    if (!_state->Expect(_state->Current().is_string(), "string")) return false;
    out = _state->Current().get_ref<const std::string&>();
    return true;
}

void Reader::ReadRaw(Value& out) {
    if (_state->Failed) return;
    out = FromDocument(_state->Current());
}

// Enters nothing: it checks the kind and reports the size. The caller then pairs EnterElement with
// Leave for each index it reads.
bool Reader::BeginArray(std::size_t& size) {
    if (!_state->Expect(_state->Current().is_array(), "array")) return false;
    size = _state->Current().size();
    return true;
}

void Reader::EnterElement(std::size_t index) {
    const Document& array = _state->Current();
    // at() throws on an index outside the array instead of failing the reader, so stay below
    // BeginArray's size.
    _state->Frames.push_back({&array.at(index), {}, index, true});
}

bool Reader::BeginObject(std::size_t& size) {
    if (!_state->Expect(_state->Current().is_object(), "object")) return false;
    size = _state->Current().size();
    return true;
}

// True means the member was entered and needs a matching Leave; false means no frame was pushed. A
// missing member is not recorded as a failure, so the caller decides whether it was required.
bool Reader::EnterMember(std::string_view name) {
    if (_state->Failed || !_state->Current().is_object()) return false;
    const auto& members = _state->Current().get_ref<const Document::object_t&>();
    const Naming rule = _state->Rule;
    std::string renamed;
    std::string_view wanted = name;
    if (rule == Naming::SnakeCase || rule == Naming::SnakeCaseEachCapital) {
        renamed = ApplyNaming(rule, name);
        wanted = renamed;
    }
    const auto enter = [&](const auto& member) {
        _state->Frames.push_back({&member.second, member.first, 0, false});
        return true;
    };
    // The exact pass covers all members before the loose one starts: with members Name and name, a
    // search for name finds the second, though the first matches when case is ignored.
    for (const auto& member : members) {
        if (member.first == wanted) return enter(member);
    }
    if (rule == Naming::Exact) return false;
    for (const auto& member : members) {
        if (EqualsIgnoreCase(member.first, wanted)) return enter(member);
    }
    return false;
}

// The index must be below BeginObject's size, as no bounds are checked. The view points into the
// reader's document and must not outlive it.
std::string_view Reader::KeyAt(std::size_t index) const {
    const auto& members = _state->Current().get_ref<const Document::object_t&>();
    return (members.begin() + static_cast<std::ptrdiff_t>(index))->first;
}

void Reader::EnterMemberAt(std::size_t index) {
    const auto& members = _state->Current().get_ref<const Document::object_t&>();
    const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(index));
    _state->Frames.push_back({&member.second, member.first, 0, false});
}

void Reader::Leave() {
    if (_state->Frames.size() > 1) _state->Frames.pop_back();
}

// Writer

struct Writer::State {
    Naming Rule = Naming::Exact;
    WriteOptions Options;
    Document Root;
    // Containers begun and not yet ended, outermost first, as pointers into Root. They stay valid
    // because only the innermost grows: a parent gets its next child, which may move its storage,
    // after the inner one is closed.
    std::vector<Document*> Open;
    // Stays set after use, so call Member or Key before each value in an object; otherwise the
    // value replaces the previous one.
    std::string PendingKey;

    // Puts a value at the root when nothing is open, at the end of an open array, or under
    // PendingKey in an open object. Returns the address of the stored node, not of the argument,
    // so BeginArray and BeginObject can open it.
    Document* Place(Document value) {
        if (Open.empty()) {
            Root = std::move(value);
            return &Root;
        }
        Document& container = *Open.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        Document& slot = container[PendingKey];
        slot = std::move(value);
        return &slot;
    }
};

Writer::Writer(Naming naming, WriteOptions options) : _state(std::make_unique<State>()) {
    _state->Rule = naming;
    _state->Options = options;
}

Writer::~Writer() = default;

Naming Writer::GetNaming() const { return _state->Rule; }
// Only reports the option: WriteNull still places a null, so the caller has to test this and leave
// the member out.
bool Writer::SkipNulls() const { return _state->Options.SkipNulls; }

void Writer::WriteNull() { _state->Place(nullptr); }
void Writer::WriteBool(bool value) { _state->Place(value); }
void Writer::WriteSigned(std::int64_t value) { _state->Place(value); }
void Writer::WriteUnsigned(std::uint64_t value) { _state->Place(value); }

// Writes the shortest digits that give back the same float. A direct cast would print 0.1f as
// 0.10000000149011612; going through the text "0.1" makes it print as 0.1.
void Writer::WriteFloat(float value) {
    if (!std::isfinite(value)) {
        _state->Place(static_cast<double>(value));  // written as null
        return;
    }
    char digits[32];
    // One byte of the buffer is held back for the terminator that strtod needs, since to_chars
    // writes none.
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits) - 1, value);
    if (error != std::errc()) {
        _state->Place(static_cast<double>(value));
        return;
    }
    *end = '\0';
    _state->Place(std::strtod(digits, nullptr));
}

void Writer::WriteDouble(double value) { _state->Place(value); }
void Writer::WriteString(std::string_view value) { _state->Place(std::string(value)); }
void Writer::WriteRaw(const Value& value) { _state->Place(ToDocument(value)); }

void Writer::BeginArray() { _state->Open.push_back(_state->Place(Document::array())); }
// EndArray and EndObject both pop the innermost container whatever its kind, so calls must nest;
// with none open they do nothing.
void Writer::EndArray() {
    if (!_state->Open.empty()) _state->Open.pop_back();
}
void Writer::BeginObject() { _state->Open.push_back(_state->Place(Document::object())); }
void Writer::Member(std::string_view name) { _state->PendingKey = ApplyNaming(_state->Rule, name); }
void Writer::Key(std::string_view key) { _state->PendingKey.assign(key); }
void Writer::EndObject() {
    if (!_state->Open.empty()) _state->Open.pop_back();
}

// Bytes that are not valid UTF-8 come out as the replacement character, where the default handler
// would throw. The document is kept, and with nothing written the text is "null".
std::string Writer::TakeText() {
    return _state->Root.dump(_state->Options.Indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

Value Writer::TakeValue() { return FromDocument(_state->Root); }

}  // namespace Json
