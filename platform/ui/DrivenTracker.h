#pragma once
// A record of the rect transform properties a layout component drives (a layout group its children's
// positions and sizes, a fitter its own size or scale), so anyone can ask a rect who controls what.
// A driver keeps one tracker, clears it at the start of each layout pass and adds what it drives;
// the record ends with the tracker.
//     _tracker.Clear();
//     _tracker.Add(this, rect, UI::DrivenProperties::SizeDeltaY);
#include "platform/engine/Ref.h"

#include <cstdint>
#include <vector>

namespace UI {

class RectTransform;

enum class DrivenProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 0,
    AnchoredPositionY = 1u << 1,
    AnchorMinX = 1u << 2,
    AnchorMinY = 1u << 3,
    AnchorMaxX = 1u << 4,
    AnchorMaxY = 1u << 5,
    SizeDeltaX = 1u << 6,
    SizeDeltaY = 1u << 7,
    PivotX = 1u << 8,
    PivotY = 1u << 9,
    Rotation = 1u << 10,
    ScaleX = 1u << 11,
    ScaleY = 1u << 12,
    ScaleZ = 1u << 13,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
    Scale = ScaleX | ScaleY | ScaleZ,
};

constexpr DrivenProperties operator|(DrivenProperties a, DrivenProperties b) {
    return static_cast<DrivenProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DrivenProperties operator&(DrivenProperties a, DrivenProperties b) {
    return static_cast<DrivenProperties>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool Any(DrivenProperties properties) { return properties != DrivenProperties::None; }

class DrivenTracker {
public:
    DrivenTracker() = default;
    ~DrivenTracker() { Clear(); }
    DrivenTracker(const DrivenTracker&) = delete;
    DrivenTracker& operator=(const DrivenTracker&) = delete;

    // `driver` names who drives (for the record; usually the component itself).
    void Add(const void* driver, RectTransform& rect, DrivenProperties properties);
    // Forgets everything this tracker recorded.
    void Clear();

private:
    std::vector<Engine::Ref<RectTransform>> _rects;
};

}  // namespace UI
