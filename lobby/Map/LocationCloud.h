#pragma once
// A cloud over the map that drifts away when its part of the map opens.
#include "core/Views/View.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/JsonCodecs.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Meta {

class LocationCloud : public View {
public:
    static constexpr double OutSeconds = 1.0;

    int CloudType() const { return _type; }
    Render::Vector2 CloudPosition() const { return _position->AnchoredPosition(); }

    // Moves by the out shift in 1 s after the out delay.
    void AnimateOut();
    // Back by the out shift at once.
    void Restore();

    JSON_FIELDS(_position, _outShift, _outDelay, _type)

private:
    UI::LayoutMember<UI::RectTransform> _position;
    Render::Vector2 _outShift;
    float _outDelay = 0;
    int _type = 1;
};

}  // namespace Tidewell::Meta
