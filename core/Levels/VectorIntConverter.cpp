/*
 * Reads and writes integer vectors as JSON objects with one member per component. Each Read checks
 * its enable flag, zeroes the output, then takes the components in order through ReadComponent and
 * stops at the first failure. Each Write emits the same keys, so the objects it makes can be read
 * back. The DecodeValue and EncodeValue functions each use a temporary converter.
 */
#include "core/Levels/VectorIntConverter.h"

#include <cstdint>
#include <limits>

namespace Tidewell {

namespace {

// When there is no member to enter, out keeps the zero its caller put there and the result is
// true, so {"x": 5} reads as (5, 0).
bool ReadComponent(Json::Reader& reader, const char* name, int& out) {
    if (!reader.EnterMember(name)) return true;
    if (!reader.IsNull()) {
        std::int64_t number = 0;
        // The limits passed are those of int, which is what lets the 64-bit number be cast down
        // without loss.
        if (reader.ReadSigned(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
            out = static_cast<int>(number);
    }
    // Pairs with EnterMember and runs after a refused number too; the reader's own state then
    // decides the result.
    reader.Leave();
    return !reader.Failed();
}

}  // namespace

bool VectorIntConverter::Read(Json::Reader& reader, Render::Vector2Int& value) const {
    if (!EnableVector2) {
        reader.Fail("two-component vectors are not enabled");
        return false;
    }
    // Cleared before parsing, so components missing from the JSON do not keep what the caller's
    // object held before.
    value = {};
    if (reader.IsNull()) return true;
    std::size_t size = 0;
    if (!reader.BeginObject(size)) return false;
    return ReadComponent(reader, "x", value.x) && ReadComponent(reader, "y", value.y);
}

bool VectorIntConverter::Read(Json::Reader& reader, Render::Vector3Int& value) const {
    if (!EnableVector3) {
        reader.Fail("three-component vectors are not enabled");
        return false;
    }
    value = {};
    if (reader.IsNull()) return true;
    std::size_t size = 0;
    if (!reader.BeginObject(size)) return false;
    return ReadComponent(reader, "x", value.x) && ReadComponent(reader, "y", value.y) &&
           ReadComponent(reader, "z", value.z);
}

void VectorIntConverter::Write(Json::Writer& writer, const Render::Vector2Int* value) const {
    // A null pointer takes the same path as a disabled type, so a value is written either way.
    if (value == nullptr || !EnableVector2) {
        writer.WriteNull();
        return;
    }
    writer.BeginObject();
    writer.Key("x");
    writer.WriteSigned(value->x);
    writer.Key("y");
    writer.WriteSigned(value->y);
    writer.EndObject();
}

void VectorIntConverter::Write(Json::Writer& writer, const Render::Vector3Int* value) const {
    if (value == nullptr || !EnableVector3) {
        writer.WriteNull();
        return;
    }
    writer.BeginObject();
    writer.Key("x");
    writer.WriteSigned(value->x);
    writer.Key("y");
    writer.WriteSigned(value->y);
    writer.Key("z");
    writer.WriteSigned(value->z);
    writer.EndObject();
}

}  // namespace Tidewell

namespace Render {

// The result of Read can be dropped because the reader itself remembers a failure, as
// ReadComponent relies on.
void DecodeValue(Json::Reader& reader, Vector2Int& value) { Tidewell::VectorIntConverter().Read(reader, value); }
void EncodeValue(Json::Writer& writer, const Vector2Int& value) {
    Tidewell::VectorIntConverter().Write(writer, &value);
}
void DecodeValue(Json::Reader& reader, Vector3Int& value) { Tidewell::VectorIntConverter().Read(reader, value); }
void EncodeValue(Json::Writer& writer, const Vector3Int& value) {
    Tidewell::VectorIntConverter().Write(writer, &value);
}

}  // namespace Render
