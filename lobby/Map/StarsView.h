#pragma once
// The stars under a level chip: as many lit as the level's best result.
#include "core/Views/View.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"

namespace Tidewell::Meta {

class StarsView : public View {
public:
    static constexpr double ShowSeconds = 0.1;

    void SetStars(int stars);
    // Transparent at once.
    void Hide();
    // Back to opaque over ShowSeconds.
    void Show();
    // Opaque at once: a pooled chip shown for another level.
    void Reset();

    JSON_FIELDS(_stars, _star1, _star2, _star3)

private:
    // The group of the three, faded as one.
    UI::LayoutMember<UI::CanvasGroup> _stars;
    UI::LayoutMember<UI::Image> _star1;
    UI::LayoutMember<UI::Image> _star2;
    UI::LayoutMember<UI::Image> _star3;
    Tween::Handle _fade;
};

}  // namespace Tidewell::Meta
