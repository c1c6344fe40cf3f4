#pragma once
// How the interface's value types read and write in layout data:
//   Render::Vector2  [x, y] (or {"x": .., "y": ..})
//   Render::Color    "#RRGGBB", "#RRGGBBAA", a colour name, [r, g, b] or [r, g, b, a] with 0..1 floats
// Declared in the types' own namespace so the JSON layer finds them.
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"
#include "platform/render/Color.h"
#include "platform/render/Vector2.h"

namespace Render {

void DecodeValue(Json::Reader& reader, Vector2& value);
void EncodeValue(Json::Writer& writer, const Vector2& value);
void DecodeValue(Json::Reader& reader, Color& value);
void EncodeValue(Json::Writer& writer, const Color& value);

}  // namespace Render
