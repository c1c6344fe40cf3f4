#pragma once
// One step of a scripted tutorial as the tutorial overlay shows it. A new record has every field false or absent.
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Enum.h"
#include "platform/json/Fields.h"
#include "platform/json/Reader.h"
#include "platform/json/Value.h"
#include "platform/json/Writer.h"
#include "platform/render/Vector2.h"

namespace Tidewell {

// The side of the element from which the pointer points.
enum class PointerOrientation { Top = 0, Right = 1, Bottom = 2, Left = 3 };
JSON_ENUM_NAMES(PointerOrientation, Top, Right, Bottom, Left)

// A point stored as {"x": 1.5, "y": 2}, as the tutorial files hold the narrator's position.
struct PointMembers {
    Render::Vector2& Point;

    friend void DecodeValue(Json::Reader& reader, PointMembers& value) {
        Json::Value raw;
        reader.ReadRaw(raw);
        if (!raw.IsObject()) {
            reader.Fail("expected {\"x\": number, \"y\": number}");
            return;
        }
        for (auto [name, component] : {std::pair{"x", &value.Point.x}, std::pair{"y", &value.Point.y}}) {
            const Json::Value* number = raw.Find(name);
            if (number != nullptr && number->IsNumber()) *component = static_cast<float>(number->AsDouble());
        }
    }
    friend void EncodeValue(Json::Writer& writer, const PointMembers& value) {
        writer.BeginObject();
        writer.Key("x");
        writer.WriteFloat(value.Point.x);
        writer.Key("y");
        writer.WriteFloat(value.Point.y);
        writer.EndObject();
    }
};

struct NarratorData {
    std::string Speech;        // already translated by the script
    Render::Vector2 Position;  // the zero vector: no bubble
    std::string ConfirmText;
    std::string Image;  // resource path of the narrator's picture; empty for none

    template <class JsonVisitor>
    void Fields(JsonVisitor& jsonVisitor) {
        PointMembers position{Position};
        jsonVisitor("Speech", Speech);
        jsonVisitor("Position", position);
        jsonVisitor("ConfirmText", ConfirmText);
        jsonVisitor("Image", Image);
    }
};

struct ElementPointerData {
    PointerOrientation Orientation = PointerOrientation::Top;
    std::string Element;  // the tag of the scene element pointed at
    JSON_FIELDS(Orientation, Element)
};

struct PulledElementData {
    std::string Element;  // the tag of a scene element lifted above the dimming layer
    bool Interactive = false;
    JSON_FIELDS(Element, Interactive)
};

struct TutorialOptions {
    bool WithPause = false;
    bool Blackout = false;  // the dimming layer at opacity 0.5, else 0
    std::optional<NarratorData> Narrator;
    std::optional<ElementPointerData> ElementPointer;  // absent: the pointer is hidden
    std::optional<std::vector<PulledElementData>> PulledElements;

    JSON_FIELDS(WithPause, Blackout, Narrator, ElementPointer, PulledElements)

    TutorialOptions() = default;
    TutorialOptions(const TutorialOptions&) = default;
    TutorialOptions(TutorialOptions&&) = default;
    TutorialOptions& operator=(const TutorialOptions&) = default;
    TutorialOptions& operator=(TutorialOptions&&) = default;
    virtual ~TutorialOptions() = default;  // the game-scene tutorials extend it
};

}  // namespace Tidewell
