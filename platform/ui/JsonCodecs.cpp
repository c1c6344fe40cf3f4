/*
 * Converts 2D vectors and colours to and from layout data. Each decoder reads one raw JSON value,
 * tries the shapes it accepts, and assigns the result once its numbers or text have been
 * understood. Input that fits no shape ends in the reader's Fail with the target left as it was.
 * The encoders write plain arrays, which the decoders accept back.
 */
#include "platform/ui/JsonCodecs.h"

#include "platform/json/Value.h"

#include <optional>

namespace Render {

namespace {

// Takes a pointer so that a missing object member (a null from Find) and a value of the wrong type
// both come back as nullopt.
std::optional<float> Number(const Json::Value* value) {
    if (value == nullptr || !value->IsNumber()) return std::nullopt;
    return static_cast<float>(value->AsDouble());
}

}  // namespace

void DecodeValue(Json::Reader& reader, Vector2& value) {
    Json::Value raw;
    reader.ReadRaw(raw);
    if (raw.IsArray() && raw.Size() == 2) {
        const auto x = Number(&raw.AsArray()[0]);
        const auto y = Number(&raw.AsArray()[1]);
        if (x && y) {
            value = {*x, *y};
            return;
        }
    } else if (raw.IsObject()) {
        const auto x = Number(raw.Find("x"));
        const auto y = Number(raw.Find("y"));
        if (x && y) {
            value = {*x, *y};
            return;
        }
    }
    reader.Fail("expected [x, y]");
}

void EncodeValue(Json::Writer& writer, const Vector2& value) {
    writer.BeginArray();
    writer.WriteFloat(value.x);
    writer.WriteFloat(value.y);
    writer.EndArray();
}

void DecodeValue(Json::Reader& reader, Color& value) {
    Json::Value raw;
    reader.ReadRaw(raw);
    if (raw.IsString()) {
        if (auto parsed = Color::Parse(raw.AsString())) {
            value = *parsed;
            return;
        }
    } else if (raw.IsArray() && (raw.Size() == 3 || raw.Size() == 4)) {
        const auto& items = raw.AsArray();
        const auto r = Number(&items[0]);
        const auto g = Number(&items[1]);
        const auto b = Number(&items[2]);
        // Three items mean an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1). A fourth item
        // that is not a number fails the whole colour.
        const auto a = items.size() == 4 ? Number(&items[3]) : std::optional<float>(1.0f);
        if (r && g && b && a) {
            value = {*r, *g, *b, *a};
            return;
        }
    }
    reader.Fail("expected a colour (\"#RRGGBB\", \"#RRGGBBAA\", a name, or [r, g, b, a])");
}

void EncodeValue(Json::Writer& writer, const Color& value) {
    // Floats, so a copied tree keeps its colours exactly.
    writer.BeginArray();
    writer.WriteFloat(value.r);
    writer.WriteFloat(value.g);
    writer.WriteFloat(value.b);
    writer.WriteFloat(value.a);
    writer.EndArray();
}

}  // namespace Render
