#pragma once
// The writing side of the field visitor: builds one JSON document and gives its text or Value.
#include "platform/json/Naming.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Json {

class Value;

struct WriteOptions {
    // Record members whose value is null (absent optionals, null Values) are left out; map entries stay.
    bool SkipNulls = false;
    // Two-space indentation instead of compact text.
    bool Indented = false;
};

class Writer {
public:
    Writer(Naming naming, WriteOptions options);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    Naming GetNaming() const;
    bool SkipNulls() const;

    void WriteNull();
    void WriteBool(bool value);
    void WriteSigned(std::int64_t value);
    void WriteUnsigned(std::uint64_t value);
    // Written with the shortest digits that read back as the same float ("0.1", not "0.10000000149").
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value);
    void WriteRaw(const Value& value);

    void BeginArray();
    void EndArray();
    void BeginObject();
    // A record member: the declared name, renamed by the naming rule.
    void Member(std::string_view name);
    // A map key, written as it stands.
    void Key(std::string_view key);
    void EndObject();

    std::string TakeText();
    Value TakeValue();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Json
