#pragma once
// The reading side of the field visitor: a cursor over a parsed JSON document. The templates of
// Codec.h drive it; a custom type can too (see Codec.h). The first failure sticks: later calls do
// nothing and the result carries the path of the value that failed ("Stats.Health.Value: expected number").
#include "platform/json/Naming.h"
#include "platform/json/Result.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Json {

class Value;

class Reader {
public:
    // Parses `text`; a syntax error fails the reader at once with its line and column.
    Reader(std::string_view text, Naming naming);
    Reader(const Value& root, Naming naming);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    Naming GetNaming() const;
    bool Failed() const;
    // Fails at the current value: "<path>: <message>".
    void Fail(std::string_view message);
    Result TakeResult();

    // The value at the cursor. Each reader checks the kind and fails ("expected number") when it differs.
    bool IsNull() const;
    bool IsString() const;
    bool ReadBool(bool& out);
    bool ReadSigned(std::int64_t& out, std::int64_t min, std::int64_t max);
    bool ReadUnsigned(std::uint64_t& out, std::uint64_t max);
    bool ReadFloat(float& out);
    bool ReadDouble(double& out);
    bool ReadString(std::string& out);
    void ReadRaw(Value& out);

    // Containers: Begin* checks the kind and gives the size; Enter*/Leave move the cursor in and out.
    bool BeginArray(std::size_t& size);
    void EnterElement(std::size_t index);
    bool BeginObject(std::size_t& size);
    // Enters the member that the naming rule matches to the declared `name`; false (cursor unmoved) when absent.
    bool EnterMember(std::string_view name);
    // The key of member `index` as written in the text, and entering it (for maps).
    std::string_view KeyAt(std::size_t index) const;
    void EnterMemberAt(std::size_t index);
    void Leave();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Json
