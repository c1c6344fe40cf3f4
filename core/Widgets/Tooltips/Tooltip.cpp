/*
 * Builds the opening and closing animations as tween sequences on the unscaled clock. Awake looks
 * up the canvas group once, and Show and Hide then choose between fading with scaling and scaling
 * alone.
 */
#include "core/Widgets/Tooltips/Tooltip.h"

#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<Tooltip> registration;
}  // namespace

void Tooltip::Awake() {
    BaseTooltip::Awake();
    _canvasGroup = GetComponent<UI::CanvasGroup>();
}

Tween::Handle Tooltip::Fade(float to, double seconds) {
    // Callers check _canvasGroup first: a null group would be dereferenced here.
    UI::CanvasGroup* group = _canvasGroup;
    return Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, to, seconds)
        .SetTarget(*group);
}

Tween::Handle Tooltip::Show() {
    Engine::Node& node = GetNode();
    node.SetLocalScale({0.7f, 0.7f, 1});
    Tween::Sequence show = Tween::NewSequence();
    show.Append(Tween::Scale(node, 1.1f, 0.12));
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(0.1f);
        // Join runs the fade beside the scale appended just before it, so the settling scale below
        // starts at 0.12 s and the opening lasts 0.2 s in all.
        show.Join(Fade(1, 0.12));
    }
    show.Append(Tween::Scale(node, 1.0f, 0.08));
    show.SetClock(Tween::Clock::Unscaled).SetTarget(node);
    return show;
}

Tween::Handle Tooltip::Hide() {
    Engine::Node& node = GetNode();
    // The closing starts from full size, whatever scale the node had when it was asked to hide.
    node.SetLocalScale({1, 1, 1});
    Tween::Sequence hide = Tween::NewSequence();
    hide.Append(Tween::Scale(node, 1.1f, 0.08));
    if (_canvasGroup != nullptr) hide.Append(Fade(0.1f, 0.12)).Join(Tween::Scale(node, 0.7f, 0.12));
    else hide.Append(Tween::Scale(node, 0.7f, 0.12));
    hide.SetClock(Tween::Clock::Unscaled).SetTarget(node);
    return hide;
}

}  // namespace Tidewell
