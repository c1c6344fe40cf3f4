#pragma once
// The JSON form of the engine's integer vectors in level-related files: {"x": 1, "y": 2} (and "z" for three
// components). A null reads as the zero vector; other keys are ignored. Written as null when the converter
// does not take the vector's type.
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"
#include "platform/render/Vector2Int.h"

namespace Tidewell {

class VectorIntConverter {
public:
    VectorIntConverter() = default;
    VectorIntConverter(bool enableVector2, bool enableVector3)
        : EnableVector2(enableVector2), EnableVector3(enableVector3) {}

    bool EnableVector2 = true;
    bool EnableVector3 = true;

    // False when the type is not enabled (the reader then fails on the value).
    bool Read(Json::Reader& reader, Render::Vector2Int& value) const;
    bool Read(Json::Reader& reader, Render::Vector3Int& value) const;
    void Write(Json::Writer& writer, const Render::Vector2Int* value) const;
    void Write(Json::Writer& writer, const Render::Vector3Int* value) const;
};

}  // namespace Tidewell

namespace Render {

// Through a converter with both types enabled.
void DecodeValue(Json::Reader& reader, Vector2Int& value);
void EncodeValue(Json::Writer& writer, const Vector2Int& value);
void DecodeValue(Json::Reader& reader, Vector3Int& value);
void EncodeValue(Json::Writer& writer, const Vector3Int& value);

}  // namespace Render
