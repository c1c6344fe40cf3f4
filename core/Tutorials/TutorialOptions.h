#pragma once
// One step of a scripted tutorial as the tutorial overlay shows it. A new record has every field false or absent.
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Vector2.h"

namespace Tidewell {

// The side of the element from which the pointer points.
enum class PointerOrientation { Top = 0, Right = 1, Bottom = 2, Left = 3 };

struct NarratorData {
    std::string Speech;        // already translated by the script
    Render::Vector2 Position;  // the zero vector: no bubble
    std::string ConfirmText;
    std::string Image;  // resource path of the narrator's picture; empty for none
};

struct ElementPointerData {
    PointerOrientation Orientation = PointerOrientation::Top;
    std::string Element;  // the tag of the scene element pointed at
};

struct PulledElementData {
    std::string Element;  // the tag of a scene element lifted above the dimming layer
    bool Interactive = false;
};

struct TutorialOptions {
    bool WithPause = false;
    bool Blackout = false;  // the dimming layer at opacity 0.5, else 0
    std::optional<NarratorData> Narrator;
    std::optional<ElementPointerData> ElementPointer;  // absent: the pointer is hidden
    std::optional<std::vector<PulledElementData>> PulledElements;

    virtual ~TutorialOptions() = default;  // the game-scene tutorials extend it
};

}  // namespace Tidewell
